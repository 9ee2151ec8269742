// Items 4 to 6 of the dictionary maintenance menu: the review of the own dictionary
// 自分辞書.DAT stroke count by stroke count, making it anew as a copy of another
// dictionary, and the list of dictionaries 辞書.DAT.  Each ends in the main menu.
#pragma once

#include <array>
#include <string>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// Item 4: the review of the own dictionary.
void RunOwnDictionaryReview(Console& console, const Settings& settings,
                            const std::array<std::string, kStrokeKinds>& kindNames);

// Item 5: the own dictionary made anew from another dictionary of the list.
void RunMakeOwnDictionary(Console& console, const Settings& settings);

// Item 6: a name added to the list of dictionaries, or one removed.
void RunDictionaryListEdit(Console& console, const Settings& settings);

}  // namespace km
