// The closing screen of menu 8: it ends the work of the suite.
#pragma once

#include <string>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// The ticker text of the closing screen for the time "HH:MM:SS" and the first two
// registered names; extra is set to its extra length (0, 15 or 30).
std::string ClosingTicker(const Settings& settings, const std::string& timeText,
                          const std::string& firstName, const std::string& secondName, int* extra);

// Writes the instruction 0, says goodbye and ends the program (returns the exit status).
int ShowClosingScreen(Console& console, const Settings& settings);

}  // namespace km
