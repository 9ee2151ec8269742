// A dictionary entry on the screen: its readings in one line, the note written one
// character at a time, and the whole entry as the choice of kanji presents it.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "settings/settings.h"

namespace km {

// The six readings separated by two spaces.
std::string JoinReadings(const KanjiEntry& entry);

// The note text written one character at a time, each after a pause of 20 x displaySpeed
// units.
void PrintNoteSlowly(Console& console, std::string_view note, int displaySpeed);

// One dictionary entry in full: the heading line, the kanji with its stroke count under
// the kind in use and its six readings, and the note (status, old form, the note text
// written one character at a time).  Ends the line of the note; leaves the colour for
// values.
void ShowKanjiEntry(Console& console, const Settings& settings, const KanjiEntry& entry);

}  // namespace km
