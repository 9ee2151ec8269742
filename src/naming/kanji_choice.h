// The kanji choice per position, the names formed from the kept kanji, their confirmation
// and their registration in the candidate table.
#pragma once

#include <string>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "settings/settings.h"

namespace km {

struct Km2Session;

// The text without the blanks (half-width and full-width spaces) around it, as a
// typed answer is read where it may be a kanji or a reading.
std::string WithoutBlanks(const std::string& text);

// One dictionary entry in full, as the kanji choice presents it: the heading line, the
// kanji with its stroke count under the kind in use and its six readings, and the note
// (status, old form, the note text written one character at a time).  Ends the line of
// the note; leaves the colour for values.
void ShowKanjiEntry(Console& console, const Settings& settings, const KanjiEntry& entry);

// How the work on a chosen combination ended.
enum class KanjiChoiceEnd {
  kNextCombination,  // back to the choice of a combination
  kMainMenu,         // 900: the work is closed, back to the main menu
};

// The whole work on the combination session.work.currentCombination: the kanji of every
// position, the names they form, their confirmation and registration.
KanjiChoiceEnd ChooseKanji(Console& console, Km2Session& session);

}  // namespace km
