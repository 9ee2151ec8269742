// The four programs of the suite.  Each takes the start arguments (the hand-over values)
// and returns the exit status; a hand-over never returns.
#pragma once

#include <string>
#include <vector>

#include "candidates/printing.h"
#include "console/console.h"

namespace km {

int RunKm(Console& console, const std::vector<std::string>& args);
int RunKm2(Console& console, const std::vector<std::string>& args);
// sheet typesets the PDF sheet of menu 5 (the KM3 program gives WritePdfSheet).
int RunKm3(Console& console, const std::vector<std::string>& args, SheetWriter sheet = nullptr);
int RunKm4(Console& console, const std::vector<std::string>& args);

}  // namespace km
