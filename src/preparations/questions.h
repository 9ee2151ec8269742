// Questions shared by the dialogs of the preparations.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// The answer as a whole number, when it is one that a 16-bit field can hold.
std::optional<int> AsInt16(double answer);

// Asks for a number that is stored in a 16-bit field: an answer that is not a whole number
// from -32768 to 32767 is refused with a message and asked again.  An empty answer is 0.
int AskInt16(Console& console, const Settings& settings, std::string_view prompt);

// The answer as a whole number from first to last, when it is one.
std::optional<int> AsChoice(double answer, int first, int last);

}  // namespace km
