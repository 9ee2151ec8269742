// The names formed from the kept kanji: their count, the list with stroke counts, sums and
// ratings, and the confirmation of the names one by one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "naming/naming_work.h"

namespace km {

// Counts the names of the kept kanji (up to keptEnd of the work table), lists them, asks
// whether to pick among them and confirms them one by one; then ends the work on the
// combination.
KanjiChoiceEnd FormNames(Console& console, Km2Session& session);

enum class NamesPass { kList, kConfirmation };
enum class NamesPassEnd {
  kDone,
  kListStopped,  // 900 at a page break of the list: the combination ends unmarked
  kMainMenu,     // 900 in the confirmation: the work is closed
};
// One pass through all names, in odometer order (the first position running fastest).
NamesPassEnd ShowNames(Console& console, Km2Session& session, NamesPass pass);

// The end of the work on the combination: asks, unless the question was just asked,
// whether to go on with another combination.
KanjiChoiceEnd EndOfCombination(Console& console, Km2Session& session);

// Number of names of the kept kanji: the product of the counts kept at the positions.
int64_t NameCount(const KanjiWork& work);

// Registers the name whose kanji stand in the given work-table slots (one per position;
// positions beyond the name length are ignored) with the note fields of its kanji.
// Refuses a name already in the table and any name once the table holds 300; reports the
// new count, notes the first two names ever registered (LA.DAT), and warns when the
// table is nearly full.  Reads the table at the first registration after menu 2 was
// entered.
void RegisterName(Console& console, Km2Session& session, const std::array<int, 3>& slots,
                  const std::array<std::string, 3>& noteFields);

}  // namespace km
