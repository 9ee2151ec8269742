// The four programs of the suite.  Each takes the start arguments (the hand-over values)
// and returns the exit status; a hand-over never returns.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace km {

int RunKm(Console& console, const std::vector<std::string>& args);
int RunKm2(Console& console, const std::vector<std::string>& args);
int RunKm3(Console& console, const std::vector<std::string>& args);
int RunKm4(Console& console, const std::vector<std::string>& args);

}  // namespace km
