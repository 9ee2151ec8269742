// The printer of the suite: where printed lines go (KM_PRINTER).
//
// A file (by default PRINTER.TXT in the work directory) takes every line as it is printed,
// appended in UTF-8.  A setting that begins with "|" names a command of the shell (as
// "|lp"): the lines of one printout are gathered in PRINTJOB.TXT of the work directory and
// piped to the command when the printout ends.  They are gathered in a file, not in memory,
// because one printout of the candidate table passes through two programs (the method
// diagram is printed by KM4 between two parts printed by KM3).
//
// A printer that cannot take the lines throws PrinterError, which ends the program with a
// report naming the printer file or command (status 2 at the program's edge).
#pragma once

#include <string>
#include <string_view>

#include "console/files.h"

namespace km {

// A printer file that cannot be written, or a printer command that failed.
class PrinterError : public FileError {
 public:
  PrinterError(std::string printer, const std::string& message)
      : FileError(std::move(printer), message, WholeMessage{}) {}
};

class Printer {
 public:
  // The lines of a printout for a printer command wait here until the printout ends.
  static constexpr char kJobFile[] = "PRINTJOB.TXT";

  // setting: a file name, or "|" followed by a command.
  explicit Printer(std::string setting);

  bool IsCommand() const { return command_; }
  // A file whose name ends in ".pdf": the PDF sheet that menu 5 typesets in place of the
  // lines (no line can be printed there).
  bool IsSheet() const;
  // The file name, or the command without its "|".
  const std::string& Target() const { return target_; }

  // Prints text (UTF-8; a line carries its own line end).  Throws PrinterError.
  void Append(std::string_view utf8);
  // A printout begins: for a command, lines left from a printout that never ended (its
  // program was killed) are dropped.
  void Begin();
  // The printout ends: a command receives the gathered lines on its standard input, must
  // read them all and end with status 0.  A command still running when the program is
  // asked to end (EndRequested) is ended and waited for.  Throws PrinterError; the
  // gathered lines then stay in kJobFile.
  void End();
  // Where the printout went, as the screen says it after a printout.
  std::string WhereText() const;

 private:
  std::string target_;
  bool command_ = false;
};

// Kills a printer command that is running, with all it started (async-signal-safe: for a
// program that ends at once on a second signal).
void EndPrinterCommandAtOnce();

}  // namespace km
