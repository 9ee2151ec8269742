#pragma once

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// Said for a menu item whose work is not in this version of the suite yet; the caller
// goes back to the main menu.
void ShowNotReadyNotice(Console& console, const Settings& settings, int item);

}  // namespace km
