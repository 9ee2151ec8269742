// The kanji choice per position, the names formed from the kept kanji, their confirmation
// and their registration in the candidate table.
#pragma once

#include "console/console.h"
#include "naming/naming_work.h"

namespace km {

// The whole work on the combination session.work.currentCombination: the kanji of every
// position, the names they form, their confirmation and registration.
KanjiChoiceEnd ChooseKanji(Console& console, Km2Session& session);

}  // namespace km
