// The main menu, the hub of the work: it greets the family by name, offers the eight
// menu items of the suite and returns the item chosen.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// The two decoration symbols for the hour of "HH:MM:SS": "○" "●" from 5 to 17 o'clock,
// "☆" "★" from 18 to 4 o'clock.
std::pair<std::string, std::string> MenuSymbols(const std::string& timeText);

// Draws the menu and asks for an item until the answer is exactly one of 1 to 8.
// beforeDisplay runs before every drawing (KM2 discards its menu-2 work there).
int ShowMainMenu(Console& console, const Settings& settings,
                 const std::function<void()>& beforeDisplay = {});

}  // namespace km
