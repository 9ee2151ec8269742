// Menu 6 of KM3: the preparations (boy or girl, dictionary and stroke kind, calculation
// methods, reduction number, condition table and its numbers, display speed and colour).
#pragma once

#include "console/console.h"
#include "evaluation/table_in_use.h"
#include "settings/settings.h"

namespace km {

// Returns to the main menu (or starts KM for the refill of the test table).
void RunSettingsMenu(Console& console, Settings& settings, TableInUse& table);

}  // namespace km
