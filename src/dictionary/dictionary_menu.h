// Menu 7 of KM4: the kanji dictionaries (adding, correcting and deleting kanji data,
// listing and sorting, the own dictionary and the list of dictionaries).
#pragma once

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// Returns to the main menu.
void RunDictionaryMenu(Console& console, Settings& settings);

}  // namespace km
