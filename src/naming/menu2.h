// Menu 2 of KM2: names from kanji combinations.
#pragma once

#include <array>

#include "console/console.h"
#include "naming/naming_work.h"

namespace km {

// Enters menu 2 from its beginning, or (resume) right after the explanation of the
// calculation methods.  Loads the condition table first unless it was loaded in this run,
// and sets the registration count to 0.  Returns when the work goes back to the main menu.
// A diagram of the methods is shown by KM3: the hand-over to it does not return.
void EnterMenu2(Console& console, Km2Session& session, bool resume);

// The combinations of fixed stroke counts per position (0 = free) of a name of n kanji: a
// free position runs through 1..26, the earlier free position fastest; positions beyond n
// are 0.
CombinationList BuildFixedCombinations(int n, const std::array<int, 3>& fixedStrokes);

}  // namespace km
