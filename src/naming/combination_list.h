// The list of stroke-count combinations of menu 2, the examined marks kept for it in the
// examined-combinations file, the pattern summary of a search, and the choice of one
// combination for the kanji choice.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "evaluation/search.h"
#include "naming/examined_file.h"
#include "naming/naming_work.h"

namespace km {

// The first list after the combinations were made, the pattern summary when they came from
// the search, then ChooseCombination.  True when a combination was chosen (its heading is
// on the screen, the text window is rows 4 to 25); false when the work goes back to the
// main menu.
bool ShowCombinationList(Console& console, Km2Session& session);

// The choice question and the list shown again for the choice.  followsList: the question
// comes right after the end of the first list (it then says when there is only one).
// True when a combination was chosen and ShowChosenCombination has shown it; false when
// the user left menu 2 (the naming work is then reset).
bool ChooseCombination(Console& console, Km2Session& session, bool followsList);

// The heading of the chosen combination (work.currentCombination): its number, its stroke
// counts and its rating.  Sets work.reexamination.  Leaves the text window at rows 4 to 25.
void ShowChosenCombination(Console& console, Km2Session& session);

// The work on the current combination is finished: marks it examined in memory and appends
// its record to the examined-combinations file.  Callers skip it for a re-examination.
void MarkExamined(Km2Session& session);

// The label of mark pattern 1..16 in the pattern summary, e.g. "  ◎◎◎◎が".
std::string PatternLabel(int pattern);

}  // namespace km
