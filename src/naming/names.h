// The names formed from the kept kanji: their count, the list with stroke counts, sums and
// ratings, and the confirmation of the names one by one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "naming/kanji_choice.h"
#include "naming/kanji_work.h"

namespace km {

struct Km2Session;

// Counts the names of the kept kanji (K1..K3 of the work table), lists them, asks whether
// to pick among them and confirms them one by one; then ends the work on the combination.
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

// Number of names of the kept kanji: K1 x (K2 - 135) x (K3 - 270).
int64_t NameCount(const KanjiWork& work);

// Shared with the kanji choice: the six readings separated by two spaces, and the note
// text written one character at a time, each after a pause of 20 x displaySpeed units.
std::string JoinReadings(const KanjiEntry& entry);
void PrintNoteSlowly(Console& console, std::string_view note, int displaySpeed);

}  // namespace km
