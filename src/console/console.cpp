#include "console/console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <utility>

#include "console/codec.h"
#include "console/files.h"
#include "console/printer.h"
#include "console/session_lock.h"

namespace km {
namespace {

// An answer line longer than this is cut: no question of the suite needs more.
constexpr std::size_t kMaxAnswerBytes = 1024;

// One delay unit by default: a short pause at the standard speed (3500 units) lasts
// about one second.
constexpr long long kDefaultDelayUnitUs = 285;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Keeps printable characters of an answer: invalid UTF-8 becomes U+FFFD, control
// characters are dropped (a tab counts as a blank).
std::string CleanAnswer(std::string_view raw) {
  std::string clean;
  for (const std::string& ch : Characters(SanitizeUtf8(raw))) {
    if (ch.size() == 1) {
      const auto c = static_cast<unsigned char>(ch[0]);
      if (c == '\t') {
        clean += ' ';
        continue;
      }
      if (c < 0x20 || c == 0x7F) continue;
    }
    if (clean.size() + ch.size() > kMaxAnswerBytes) break;
    clean += ch;
  }
  return clean;
}

// Signals.  SIGHUP, SIGTERM and SIGINT end the program the way the end of input does: the
// handler only notes the signal and wakes the read that waits, which then reports end of
// input, so that every caller keeps what it keeps at end of input before the program ends.
// SIGCONT (after Ctrl-Z, or a stop from outside) asks for raw mode and a whole drawing again.
volatile sig_atomic_t g_endSignal = 0;
volatile sig_atomic_t g_resumed = 0;
int g_wakePipe[2] = {-1, -1};  // written by the handlers, watched by every read

void WakeReader() {
  if (g_wakePipe[1] < 0) return;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(g_wakePipe[1], &byte, 1);
}

void DrainWakePipe() {
  char buffer[64];
  while (::read(g_wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

// Reads one byte from standard input without buffering, so that what a program leaves
// unread stays for the program that the hand-over starts.  -1 at end of input (or when an
// ending signal came), -2 when nothing came within the timeout (-1: wait for good) or a
// signal woke the read.
int ReadByte(int timeoutMs) {
  for (;;) {
    if (g_endSignal != 0) return -1;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
    const int ready = ::poll(fds, g_wakePipe[0] >= 0 ? 2 : 1, timeoutMs);
    if (ready < 0) {
      if (errno != EINTR) return -1;
      if (g_endSignal != 0) return -1;
      if (timeoutMs >= 0) return -2;
      continue;
    }
    if (ready == 0) return -2;
    if (g_wakePipe[0] >= 0 && fds[1].revents != 0) {
      DrainWakePipe();
      if (g_endSignal != 0) return -1;
      if (timeoutMs >= 0) return -2;
    }
    if (fds[0].revents == 0) continue;
    unsigned char c;
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Sleeps; an ending signal cuts the pause short.
void SleepUnlessEnding(long long microseconds) {
  if (microseconds <= 0) return;
  timespec ts{static_cast<time_t>(microseconds / 1000000),
              static_cast<long>((microseconds % 1000000) * 1000)};
  while (g_endSignal == 0 && ::nanosleep(&ts, &ts) < 0 && errno == EINTR) {
  }
}

// ---------------------------------------------------------------------------------------
// Scripted mode: answers line by line from standard input, nothing written to a terminal.

class ScriptIo : public ConsoleIo {
 public:
  explicit ScriptIo(std::string answers = {}, bool fromMemory = false)
      : answers_(std::move(answers)), fromMemory_(fromMemory) {}

  std::optional<std::string> ReadLine(Screen&) override { return NextLine(); }
  std::optional<std::string> ReadKey(Screen&) override { return NextLine(); }
  std::string PollKey(Screen&) override { return ""; }
  void Show(Screen&) override {}
  void Sleep(long long microseconds) override {
    SleepUnlessEnding(std::min(microseconds, 5000000LL));
  }
  void Restore() override {}

 private:
  std::optional<std::string> NextLine() {
    std::string line;
    bool any = false;
    for (;;) {
      int c;
      if (fromMemory_) {
        c = pos_ < answers_.size() ? static_cast<unsigned char>(answers_[pos_++]) : -1;
      } else {
        c = ReadByte(-1);
      }
      if (c < 0) {
        if (!any || g_endSignal != 0) return std::nullopt;
        break;
      }
      any = true;
      if (c == '\n') break;
      if (line.size() < 4 * kMaxAnswerBytes) line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::string answers_;
  std::size_t pos_ = 0;
  bool fromMemory_;
};

// ---------------------------------------------------------------------------------------
// The real terminal: raw mode, the alternate screen, the model rendered in ANSI colours.

// The terminal as the program found it and as it uses it; read by the signal handlers.
struct TerminalState {
  volatile sig_atomic_t owned = 0;   // a TerminalIo uses the terminal (until it gives it back)
  volatile sig_atomic_t active = 0;  // raw mode and the alternate screen are on
  termios saved{};
  termios raw{};
};
TerminalState g_terminal;  // the one process-wide terminal

const char kEnterScreen[] = "\x1b[?1049h\x1b[0m\x1b[2J\x1b[H";
const char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// Puts the terminal's settings back and leaves the alternate screen.  dropTypedKeys
// discards what was typed and not read yet (at the end of the suite); before a hand-over
// those keys stay for the next program.
void LeaveTerminal(bool dropTypedKeys) {
  if (!g_terminal.active) return;
  g_terminal.active = 0;
  ::tcsetattr(STDIN_FILENO, dropTypedKeys ? TCSAFLUSH : TCSANOW, &g_terminal.saved);
  WriteAll(STDOUT_FILENO, kLeaveScreen);
}

void RestoreTerminalNow() { LeaveTerminal(true); }

// Raw mode and the alternate screen (again, after a stop).
void EnterTerminal() {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal.raw);
  g_terminal.active = 1;
  WriteAll(STDOUT_FILENO, kEnterScreen);
}

// Ctrl-Z: the terminal is given back before the process stops, so that the shell's lines
// stand on the normal screen in its own settings.  When the process goes on, the reading
// side takes the terminal again and draws the whole screen (see g_resumed).
void OnStop(int) {
  const int savedErrno = errno;
  LeaveTerminal(false);
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t set, old;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &set, &old);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnStop;
  ::sigaction(SIGTSTP, &action, nullptr);
  g_resumed = 1;
  WakeReader();
  errno = savedErrno;
}

// SIGCONT, also after a stop from outside (SIGSTOP), when the shell may have put its own
// settings back: raw mode and the whole screen are wanted again.
void OnContinue(int) {
  const int savedErrno = errno;
  g_resumed = 1;
  WakeReader();
  errno = savedErrno;
}

// SIGHUP, SIGTERM, SIGINT: noted for the read that waits.  A second one while the first is
// being dealt with ends the program at once (the terminal given back), as SIGQUIT does.
void OnEndSignal(int sig) {
  const int savedErrno = errno;
  if (g_endSignal != 0 || sig == SIGQUIT) {
    EndPrinterCommandAtOnce();  // no printer command outlives the program
    RestoreTerminalNow();
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered when the handler returns
  } else {
    g_endSignal = sig;
    WakeReader();
  }
  errno = savedErrno;
}

void InstallSignalHandlers() {
  if (g_wakePipe[0] < 0 && ::pipe2(g_wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    g_wakePipe[0] = g_wakePipe[1] = -1;
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read returns at once
  action.sa_handler = OnEndSignal;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(sig, &action, nullptr);
}

// After the end of input caused by SIGHUP, SIGTERM or SIGINT, the program ends by that
// signal (its parent sees the usual status, 128 + the signal's number in a shell).
void EndBySignalIfAsked() {
  const int sig = g_endSignal;
  if (sig == 0) return;
  std::cout.flush();
  std::cerr.flush();
  ::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
}

// ANSI SGR of a colour number of the classic PC palette; 16 added is blinking.
std::string Sgr(int colour) {
  static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order to ANSI order
  const int base = colour & 15;
  const int ansi = kAnsi[base & 7] + (base >= 8 ? 90 : 30);
  std::string sgr = "\x1b[0;" + std::to_string(ansi);
  if (colour & 16) sgr += ";5";
  return sgr + "m";
}

class TerminalIo : public ConsoleIo {
 public:
  TerminalIo() {
    ::tcgetattr(STDIN_FILENO, &g_terminal.saved);
    termios raw = g_terminal.saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_terminal.raw = raw;
    g_terminal.owned = 1;
    EnterTerminal();
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnStop;
    ::sigaction(SIGTSTP, &action, nullptr);
    action.sa_handler = OnContinue;
    ::sigaction(SIGCONT, &action, nullptr);
  }
  ~TerminalIo() override { Restore(); }

  std::optional<std::string> ReadLine(Screen& screen) override {
    std::string buffer;
    for (;;) {
      ShowWithAnswer(screen, buffer);
      const std::optional<std::string> key = NextKey(kRedrawMs);
      if (!key) return std::nullopt;
      if (key->empty()) continue;  // nothing typed: look at the terminal's size again
      const std::string& k = *key;
      if (k == "\r" || k == "\n") return buffer;
      if (k == "\x04") {  // Ctrl-D: end of input on an empty line
        if (buffer.empty()) return std::nullopt;
        continue;
      }
      if (k == "\x7f" || k == "\b") {
        const std::vector<std::string> chars = Characters(buffer);
        if (!chars.empty()) buffer.resize(buffer.size() - chars.back().size());
        continue;
      }
      if (k == "\x15") {  // Ctrl-U clears the answer
        buffer.clear();
        continue;
      }
      if (k[0] == '\x1b') continue;  // cursor and function keys have no use here
      const std::string clean = CleanAnswer(k);
      if (buffer.size() + clean.size() <= kMaxAnswerBytes) buffer += clean;
    }
  }

  std::optional<std::string> ReadKey(Screen& screen) override {
    for (;;) {
      Show(screen);
      std::optional<std::string> key = NextKey(kRedrawMs);
      if (key && key->empty()) continue;
      if (key && *key == "\x04") return std::nullopt;
      if (key && *key != "\r" && *key != "\n") TakeReturnAfterKey();
      return key;
    }
  }

  std::string PollKey(Screen& screen) override {
    Show(screen);
    const std::optional<std::string> key = NextKey(0);
    return key.value_or("");
  }

  void Show(Screen& screen) override { Render(screen, screen.row(), screen.column()); }

  void Sleep(long long microseconds) override { SleepUnlessEnding(microseconds); }

  bool SleepUnlessKey(long long microseconds) override {
    if (!pending_.empty()) {  // typed after the last key pause, while this screen was drawn
      pending_.clear();
      return true;
    }
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += static_cast<time_t>(microseconds / 1000000);
    deadline.tv_nsec += static_cast<long>((microseconds % 1000000) * 1000);
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    for (;;) {
      if (g_endSignal != 0) return false;
      timespec now{};
      ::clock_gettime(CLOCK_MONOTONIC, &now);
      long long left =
          (deadline.tv_sec - now.tv_sec) * 1000000000LL + (deadline.tv_nsec - now.tv_nsec);
      if (left <= 0) return false;
      const timespec wait{static_cast<time_t>(left / 1000000000LL),
                          static_cast<long>(left % 1000000000LL)};
      pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
      const int ready = ::ppoll(fds, g_wakePipe[0] >= 0 ? 2 : 1, &wait, nullptr);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (ready == 0) return false;
      if (g_wakePipe[0] >= 0 && fds[1].revents != 0) {
        DrainWakePipe();
        continue;
      }
      if (fds[0].revents == 0) continue;
      // The key is taken: it asked for the rest of the screen at once.  At end of input
      // nothing is taken; the next question sees the end.
      const std::optional<std::string> key = NextKey(0);
      return key.has_value() && !key->empty();
    }
  }

  void Restore() override {
    g_terminal.owned = 0;
    LeaveTerminal(true);
  }
  void RestoreForHandOver() override {
    g_terminal.owned = 0;
    LeaveTerminal(false);
  }
  bool IsTerminal() const override { return true; }

 private:
  // While a question waits, the screen is looked at this often, so that a terminal made
  // large enough shows it again without a key.
  static constexpr int kRedrawMs = 500;

  // How soon a Return must follow a key at a key pause to be part of it.
  static constexpr int kReturnAfterKeyMs = 300;

  // Users used to answers ended by Return press a key and Return at a key pause: the
  // Return that follows at once is taken with the key, so that it does not answer the next
  // question.  Another key that follows stays for the next read.
  void TakeReturnAfterKey() {
    const std::optional<std::string> next = NextKey(kReturnAfterKeyMs);
    if (!next || next->empty() || *next == "\r" || *next == "\n") return;
    pending_ = *next;
  }

  // One key: a whole UTF-8 character, an escape sequence, or a control byte.  The empty
  // text when nothing came within the timeout (0: do not wait, -1: wait); nullopt at
  // end of input.
  std::optional<std::string> NextKey(int timeoutMs) {
    if (!pending_.empty()) return std::exchange(pending_, std::string());
    const int first = ReadByte(timeoutMs);
    if (first == -2) return std::string();
    if (first == -1) return std::nullopt;
    std::string key(1, static_cast<char>(first));
    if (first == 0x1b) {
      // An escape sequence arrives at once; a lone Escape does not.
      for (int c; (c = ReadByte(20)) >= 0;) {
        key += static_cast<char>(c);
        if (key.size() > 2 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '~')) break;
        if (key.size() > 16) break;
      }
      return key;
    }
    int more = 0;
    if ((first & 0xE0) == 0xC0)
      more = 1;
    else if ((first & 0xF0) == 0xE0)
      more = 2;
    else if ((first & 0xF8) == 0xF0)
      more = 3;
    for (int i = 0; i < more; ++i) {
      const int c = ReadByte(50);
      if (c < 0) break;
      key += static_cast<char>(c);
    }
    return key;
  }

  void ShowWithAnswer(Screen& screen, const std::string& answer) {
    if (answer.empty()) {
      Show(screen);
      return;
    }
    Screen copy = screen;
    copy.PrintText(answer);
    Render(copy, copy.row(), copy.column());
  }

  void Render(const Screen& screen, int cursorRow, int cursorColumn) {
    if (g_resumed != 0) {
      // Back from a stop: raw mode again, and every row drawn anew over the shell's lines.
      g_resumed = 0;
      if (g_terminal.owned) {
        EnterTerminal();
        drawn_ = false;
      }
    }
    if (!SizeIsEnough()) return;
    std::string out = "\x1b[?25l";
    int current = -1;
    for (int r = 1; r <= Screen::kRows; ++r) {
      bool changed = !drawn_;
      for (int c = 1; c <= Screen::kColumns && !changed; ++c) {
        const Cell& a = screen.At(r, c);
        const Cell& b = last_.At(r, c);
        changed = a.ch != b.ch || a.colour != b.colour || a.width != b.width;
      }
      if (!changed) continue;
      out += "\x1b[" + std::to_string(r) + ";1H\x1b[0m\x1b[2K";
      current = -1;
      int at = 1;  // where the terminal's cursor stands; 0 when unknown
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const Cell& cell = screen.At(r, c);
        if (cell.width == 0) continue;
        if (cell.ch == " " && (cell.colour & 16) == 0) continue;  // the cleared line is blank
        // Place every character after a gap or a non-ASCII one exactly: terminals
        // disagree on the widths of some characters.
        if (at != c) out += "\x1b[" + std::to_string(r) + ";" + std::to_string(c) + "H";
        at = cell.ch.size() == 1 ? c + 1 : 0;
        if (cell.colour != current) {
          out += Sgr(cell.colour);
          current = cell.colour;
        }
        out += cell.ch;
      }
    }
    out += "\x1b[0m\x1b[" + std::to_string(cursorRow) + ";" + std::to_string(cursorColumn) +
           "H\x1b[?25h";
    WriteAll(STDOUT_FILENO, out);
    last_ = screen;
    drawn_ = true;
  }

  // A terminal smaller than the screen cannot show it: it says so instead, until it is
  // made large enough; then the whole screen is drawn again.
  bool SizeIsEnough() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return true;
    const bool small = ws.ws_col < Screen::kColumns || ws.ws_row < Screen::kRows;
    if (small && !warned_) {
      WriteAll(STDOUT_FILENO,
               "\x1b[0m\x1b[2J\x1b[H端末の大きさが足りません。80桁×25行以上に広げて下さい。\r\n"
               "（Ctrl-C で終了します）\r\n");
    }
    if (small) drawn_ = false;
    warned_ = small;
    return !small;
  }

  Screen last_;
  bool drawn_ = false;
  bool warned_ = false;
  std::string pending_;  // a key read ahead and not used yet
};

// Every answer line goes here as it is read, when KM_SCREEN_LOG names a file.
void AppendToFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << text;
}

// The path of this program's file; "" when the system does not say.
std::string ExecutablePath() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n <= 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

std::string ProgramName() {
  const std::string path = ExecutablePath();
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------

Console::Console(std::unique_ptr<ConsoleIo> io) : Console(std::move(io), Options{}) {}

Console::Console(std::unique_ptr<ConsoleIo> io, Options options)
    : io_(std::move(io)), options_(std::move(options)) {}

Console::~Console() { Restore(); }

std::unique_ptr<Console> Console::FromEnvironment() {
  Options options;
  options.screenLog = Env("KM_SCREEN_LOG");
  const std::string delay = Env("KM_DELAY_UNIT_US");
  options.delayUnitUs = kDefaultDelayUnitUs;
  if (!delay.empty()) {
    char* end = nullptr;
    const long long v = std::strtoll(delay.c_str(), &end, 10);
    if (end && *end == '\0' && v >= 0) options.delayUnitUs = v;
  }
  options.clock = Env("KM_CLOCK");
  const std::string printer = Env("KM_PRINTER");
  if (!printer.empty()) options.printer = printer;
  std::unique_ptr<ConsoleIo> io;
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    io = std::make_unique<TerminalIo>();
  } else {
    io = std::make_unique<ScriptIo>();
  }
  return std::unique_ptr<Console>(new Console(std::move(io), std::move(options)));
}

std::unique_ptr<Console> Console::Scripted(std::string answers, Options options) {
  return std::unique_ptr<Console>(
      new Console(std::make_unique<ScriptIo>(std::move(answers), true), std::move(options)));
}

void Console::LogScreen() {
  if (options_.screenLog.empty()) return;
  AppendToFile(options_.screenLog, "--- screen " + ProgramName() + "\n" + screen_.Text());
}

std::string Console::ReadAnswer(std::string_view prompt) {
  hurried_ = false;  // the screen asks: the next one is drawn at its pace again
  screen_.PrintText(prompt);
  LogScreen();
  const std::optional<std::string> line = io_->ReadLine(screen_);
  if (!line) throw EndOfInput();
  const std::string answer = CleanAnswer(*line);
  screen_.PrintLine(answer);  // the answer stays on the screen as it was typed
  return answer;
}

double Console::AskNumber(std::string_view prompt) {
  for (;;) {
    const std::string answer = ReadAnswer(prompt);
    if (const std::optional<double> n = ParseNumber(answer)) return *n;
    const int saved = screen_.colour();
    screen_.SetColour(7);
    screen_.PrintLine("数字で答えて下さい。");
    screen_.SetColour(saved);
  }
}

std::string Console::AskText(std::string_view prompt) { return ReadAnswer(prompt); }

std::string Console::PollKey() { return io_->PollKey(screen_); }

std::string Console::WaitKey() {
  hurried_ = false;
  LogScreen();
  const std::optional<std::string> key = io_->ReadKey(screen_);
  if (!key) throw EndOfInput();
  return *key;
}

void Console::Pause(long long units) {
  if (units <= 0 || options_.delayUnitUs <= 0 || hurried_) return;
  io_->Show(screen_);
  if (io_->SleepUnlessKey(units * options_.delayUnitUs)) hurried_ = true;
}

void Console::Flush() { io_->Show(screen_); }

void Console::PrinterText(std::string_view utf8) { Printer(options_.printer).Append(utf8); }

void Console::PrinterLine(std::string_view utf8) {
  Printer(options_.printer).Append(std::string(utf8) + "\n");
}

void Console::BeginPrintout() { Printer(options_.printer).Begin(); }

std::string Console::EndPrintout() {
  Printer printer(options_.printer);
  if (!printer.IsCommand()) return printer.WhereText();
  // While the command takes the printout the screen says that the program waits for it;
  // the line goes once the command is done.
  const int row = screen_.row(), column = screen_.column();
  const std::string waiting = "プリンターのコマンドが印刷を終えるのを待っています。";
  screen_.PrintText(waiting);
  Flush();
  printer.End();
  screen_.MoveCursor(row, column);
  screen_.PrintText(std::string(2 * CharCount(waiting), ' '));
  screen_.MoveCursor(row, column);
  return printer.WhereText();
}

namespace {

// The time of the clock: KM_CLOCK when it is set, otherwise the local time.
std::tm ClockTime(const std::string& fixed) {
  std::tm tm{};
  if (!fixed.empty() && ::strptime(fixed.c_str(), "%Y-%m-%d %H:%M:%S", &tm) != nullptr) {
    return tm;
  }
  const std::time_t now = std::time(nullptr);
  ::localtime_r(&now, &tm);
  return tm;
}

std::string Format(const std::tm& tm, const char* format) {
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

}  // namespace

std::string Console::TimeText() const { return Format(ClockTime(options_.clock), "%H:%M:%S"); }

std::string Console::DateText() const { return Format(ClockTime(options_.clock), "%Y/%m/%d"); }

bool EndRequested() { return g_endSignal != 0; }

std::string ExecutableDirectory() {
  const std::string path = ExecutablePath();
  return path.empty() ? "." : path.substr(0, path.find_last_of('/'));
}

void Console::StartProgram(const std::string& name, const std::vector<std::string>& args) {
  // A program asked to end starts no other: the end goes the way of the end of input.
  if (g_endSignal != 0) throw EndOfInput();
  io_->Show(screen_);
  io_->RestoreForHandOver();  // keys typed meanwhile stay for the next program
  std::cout.flush();
  starter_->Start(name, args);
  std::abort();  // no starter returns; the compiler cannot see that through the interface
}

void Console::Restore() {
  if (!io_) return;
  const bool wasActive = g_terminal.active;
  io_->Restore();
  if (keepScreen_ && wasActive && io_->IsTerminal()) {
    // The alternate screen is gone: write the last screen's text on the normal one.
    std::string text = screen_.Text();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t start = text.find_first_not_of('\n');
    if (start != std::string::npos) WriteAll(STDOUT_FILENO, text.substr(start) + "\n");
  }
}

std::string Console::NumberText(long long n) {
  return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " ";
}

std::string Console::UsingText(std::string_view picture, long long n) {
  const bool grouped = picture.find(',') != std::string_view::npos;
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (grouped) {
    std::string withCommas;
    const int len = static_cast<int>(digits.size());
    for (int i = 0; i < len; ++i) {
      if (i > 0 && (len - i) % 3 == 0) withCommas += ',';
      withCommas += digits[static_cast<std::size_t>(i)];
    }
    digits = withCommas;
  }
  if (n < 0) digits = "-" + digits;
  if (digits.size() < picture.size()) digits.insert(0, picture.size() - digits.size(), ' ');
  return digits;
}

std::optional<double> Console::ParseNumber(std::string_view line) {
  // Full-width digits, signs and points count as their ASCII forms; blanks around are
  // ignored, an empty answer is 0.
  std::string ascii;
  for (const std::string& ch : Characters(line)) {
    if (ch == "０" || ch == "１" || ch == "２" || ch == "３" || ch == "４" || ch == "５" ||
        ch == "６" || ch == "７" || ch == "８" || ch == "９") {
      ascii += static_cast<char>('0' + (static_cast<unsigned char>(ch[2]) - 0x90));
    } else if (ch == "－" || ch == "ー" || ch == "−") {
      ascii += '-';
    } else if (ch == "＋") {
      ascii += '+';
    } else if (ch == "．") {
      ascii += '.';
    } else if (ch == "　") {
      ascii += ' ';
    } else {
      ascii += ch;
    }
  }
  const std::size_t first = ascii.find_first_not_of(' ');
  if (first == std::string::npos) return 0.0;
  ascii = ascii.substr(first, ascii.find_last_not_of(' ') - first + 1);
  std::size_t i = 0;
  if (ascii[i] == '+' || ascii[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < ascii.size(); ++i) {
    const char c = ascii[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  const double value = std::strtod(ascii.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// The program's name as the suite knows it ("KM2" for .../bin/KM2).
std::string ProgramName(const std::string& argv0) {
  const std::size_t slash = argv0.rfind('/');
  return slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
}

}  // namespace

int RunProgram(int argc, char** argv, int (*body)(Console&, const std::vector<std::string>&)) {
  std::vector<std::string> args(argv + 1, argv + argc);
  InstallSignalHandlers();
  std::unique_ptr<Console> console;
  int status;
  try {
    // One session per work folder, before any file is read or written.
    const std::string program = ProgramName(argc > 0 ? argv[0] : "");
    if (!OpenSession(program, std::cerr)) return kSessionBusyStatus;
    RemoveAbandonedRewriteFiles();  // only now: no rewrite of another session is under way
    console = Console::FromEnvironment();
    status = body(*console, args);
    console->Flush();
    console->Restore();
  } catch (const FileError& e) {
    if (console) console->Restore();
    // It may quote a file's bytes; its own line ends stay.
    std::cerr << VisibleControls(e.what(), true) << std::endl;
    status = 2;
  } catch (const EndOfInput&) {
    if (console) console->Restore();
    status = 3;
  } catch (const std::exception& e) {
    if (console) console->Restore();
    std::cerr << "異常が起きたため終了します: " << VisibleControls(e.what(), true) << std::endl;
    status = 1;
  }
  EndBySignalIfAsked();
  return status;
}

}  // namespace km
