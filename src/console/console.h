// The console services every screen of the suite is built on: the screen model, line
// input, key polling, paced pauses, the printer and the clock.
//
// Two kinds of input stand behind a Console: the real terminal (raw mode, line editing,
// ANSI rendering of the screen model) and the scripted mode used whenever standard input
// is not a terminal (answers read line by line, no escape sequences written).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "console/starter.h"

namespace km {

// Input ended (Ctrl-D, closed standard input).  The program's edge ends with status 3.
class EndOfInput : public std::runtime_error {
 public:
  EndOfInput() : std::runtime_error("end of input") {}
};

// Where the answers come from and where the screen goes.
class ConsoleIo {
 public:
  virtual ~ConsoleIo() = default;
  // Reads one answer line (without its line end), showing the screen first.  The line
  // is edited on the screen at the cursor.  nullopt at end of input.
  virtual std::optional<std::string> ReadLine(Screen& screen) = 0;
  // Waits for one key (scripted: one line).  nullopt at end of input.
  virtual std::optional<std::string> ReadKey(Screen& screen) = 0;
  // The key pressed, or the empty text without waiting.
  virtual std::string PollKey(Screen& screen) = 0;
  // Brings the visible screen up to date with the model.
  virtual void Show(Screen& screen) = 0;
  // Sleeps; keys typed meanwhile stay for the next question.
  virtual void Sleep(long long microseconds) = 0;
  // Sleeps, unless a key is pressed meanwhile: the real terminal then consumes the key and
  // returns true at once.  Scripted answers are never taken here.
  virtual bool SleepUnlessKey(long long microseconds) {
    Sleep(microseconds);
    return false;
  }
  // Gives the terminal back (before an exit or an exec).  Safe to call twice.
  virtual void Restore() = 0;
  // Gives the terminal back before the exec of a hand-over: keys typed and not read yet
  // stay for the next program.
  virtual void RestoreForHandOver() { Restore(); }
  // True for the real terminal.
  virtual bool IsTerminal() const { return false; }
};

class Console {
 public:
  explicit Console(std::unique_ptr<ConsoleIo> io);
  ~Console();

  // The console of the running program: the terminal when standard input is one,
  // the scripted mode otherwise; the environment (KM_SCREEN_LOG, KM_DELAY_UNIT_US,
  // KM_CLOCK, KM_PRINTER) is read here.
  static std::unique_ptr<Console> FromEnvironment();
  // A scripted console over the given answers (for tests); nothing is written to a
  // terminal.  The options are the same as the environment's.
  struct Options {
    std::string screenLog;                // KM_SCREEN_LOG; empty: none
    long long delayUnitUs = 0;            // KM_DELAY_UNIT_US
    std::string clock;                    // KM_CLOCK; empty: the real clock
    std::string printer = "PRINTER.TXT";  // KM_PRINTER
  };
  static std::unique_ptr<Console> Scripted(std::string answers, Options options);
  // A console over any input and output with the given options (tests that watch every
  // screen, pauses included, give their own ConsoleIo).
  Console(std::unique_ptr<ConsoleIo> io, Options options);

  Screen& screen() { return screen_; }
  const Options& options() const { return options_; }

  // Screen (see Screen).
  void ClearWindow() { screen_.ClearWindow(); }
  void SetTextWindow(int top, int bottom) { screen_.SetTextWindow(top, bottom); }
  void SetTextWindow() { screen_.SetTextWindow(); }
  void MoveCursor(int row, int column) { screen_.MoveCursor(row, column); }
  void SetColour(int n) { screen_.SetColour(n); }
  void PrintText(std::string_view utf8) { screen_.PrintText(utf8); }
  void PrintLine(std::string_view utf8 = "") { screen_.PrintLine(utf8); }
  // A number within the line: a blank (or the minus sign), the digits, a blank.
  void PrintNumber(long long n) { screen_.PrintText(NumberText(n)); }
  // n right-aligned in the picture ("##" ... "###,###,###,###"); a number wider than
  // the picture is shown whole.
  void PrintUsing(std::string_view picture, long long n) {
    screen_.PrintText(UsingText(picture, n));
  }

  // Prints the prompt and reads a line.  An empty line is 0.  A line that is not a number
  // (ASCII or full-width digits, a sign, a decimal point) is refused with a short message
  // and asked again.  Throws EndOfInput.
  double AskNumber(std::string_view prompt);
  // Prints the prompt and reads a line of text (empty allowed).  Throws EndOfInput.
  std::string AskText(std::string_view prompt);
  // The key pressed, or the empty text without waiting.
  std::string PollKey();
  // Waits for one key and consumes it (scripted: one line).  Throws EndOfInput.
  std::string WaitKey();

  // A paced pause of the given delay units (KM_DELAY_UNIT_US microseconds each).  In the
  // terminal a key pressed during a pause is consumed and finishes the screen being drawn
  // at once: every pause up to the next question or key pause is passed over.
  void Pause(long long units);
  // Brings the visible screen up to date (done by every question and pause anyway).
  void Flush();

  // Printer (KM_PRINTER, see Printer): appends text (UTF-8); a line ends with a line end.
  // A printer that fails throws PrinterError.
  void PrinterText(std::string_view utf8);
  void PrinterLine(std::string_view utf8 = "");
  // One printout: begun before its first line and ended after its last, when a printer
  // command receives it.  EndPrintout gives the line that tells where the printout went.
  void BeginPrintout();
  std::string EndPrintout();

  // Clock: "HH:MM:SS" and "YYYY/MM/DD" (year in characters 1-4, month 6-7, day 9-10).
  std::string TimeText() const;
  std::string DateText() const;

  // Ends the running program and starts the named program ("KM", "KM2" ...) with the
  // given arguments through the console's starter (by default an ExecStarter: from the
  // directory of the running executable).  The screen is shown and the terminal given
  // back first.  Throws FileError (via the program's edge: status 2) when the program
  // cannot be started, EndOfInput when a signal has asked the program to end.
  [[noreturn]] void StartProgram(const std::string& name, const std::vector<std::string>& args);
  // Puts in another starter (tests record the hand-over with one).
  void SetStarter(std::unique_ptr<ProgramStarter> starter) { starter_ = std::move(starter); }
  // Gives the terminal back; used by the program's edge before any exit.
  void Restore();
  // The last screen stays readable in the terminal after the program ends.
  void KeepScreenAtExit() { keepScreen_ = true; }

  // Texts of PrintNumber and PrintUsing.
  static std::string NumberText(long long n);
  static std::string UsingText(std::string_view picture, long long n);
  // Parses an answer line as AskNumber does; nullopt when it is not a number.
  static std::optional<double> ParseNumber(std::string_view line);

 private:
  std::string ReadAnswer(std::string_view prompt);
  void LogScreen();

  Screen screen_;
  std::unique_ptr<ConsoleIo> io_;
  Options options_;
  std::unique_ptr<ProgramStarter> starter_ = std::make_unique<ExecStarter>();
  bool keepScreen_ = false;
  bool hurried_ = false;  // a key asked to finish the screen being drawn
};

// The program's edge: runs body with the console of the running program, and turns
// FileError into a message and status 2, EndOfInput into status 3, restoring the
// terminal on every way out (signals included).  Returns the exit status.
int RunProgram(int argc, char** argv, int (*body)(Console&, const std::vector<std::string>&));

// True once SIGHUP, SIGTERM or SIGINT asked the program to end.  A question then ends the
// input; work that waits outside a question (a printer command) looks here.
bool EndRequested();

// The directory of the running executable (for StartProgram and the tests).
std::string ExecutableDirectory();

}  // namespace km
