// The kanji choice per position, the names formed from the kept kanji, their confirmation
// and their registration in the candidate table.
#pragma once

#include "console/console.h"

namespace km {

struct Km2Session;

// How the work on a chosen combination ended.
enum class KanjiChoiceEnd {
  kNextCombination,  // back to the choice of a combination
  kMainMenu,         // 900: the work is closed, back to the main menu
};

// The whole work on the combination session.work.currentCombination: the kanji of every
// position, the names they form, their confirmation and registration.
KanjiChoiceEnd ChooseKanji(Console& console, Km2Session& session);

}  // namespace km
