// The kanji-choice part of NamingWork: the work table of 407 slots, the last examined
// strokes, the kept kanji and the notes of the names being confirmed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "candidates/registration.h"
#include "dictionary/dictionary.h"

namespace km {

// Slots 0..406; slot 0 and slot 406 are never used.
inline constexpr int kWorkSlotCount = 407;
// The part of the table of name position 1, 2, 3 (index 0, 1, 2): its first and its last
// possible slot.  The note field of the entry in slot s is record s of TPBK.RND.
inline constexpr std::array<int, 3> kFirstSlot{1, 136, 271};
inline constexpr std::array<int, 3> kLastSlot{135, 270, 405};

// "Last examined strokes" of a position whose choice has not begun yet.
inline constexpr int kChoiceNotBegun = 100;

struct KanjiWork {
  // Dictionary entries without their note fields (those are in TPBK.RND).
  std::array<KanjiEntry, kWorkSlotCount> slots;
  // The stroke counts of the positions in the combination examined before; 0 none, 100
  // not begun.
  std::array<int, 3> lastStrokes{};
  // Keep, for the position, the kanji chosen in the combination examined before.
  std::array<bool, 3> reuse{};
  // The last slot holding a candidate of the position.
  std::array<int, 3> endSlot{};
  // The last slot holding a kept kanji of the position; position i keeps keptEnd[i] -
  // kFirstSlot[i] + 1 kanji.
  std::array<int, 3> keptEnd{};
  int32_t possibleNames = 0;
  // The note fields of the kanji of the name being confirmed.
  std::array<std::string, 3> noteFields;
  bool selectionMode = false;  // the names are being confirmed one by one
  bool closingAsked = false;   // the question after the confirmation pass was just asked
  // The candidate table, read whole at the first registration after menu 2 was entered
  // and extended by every registration.
  std::vector<KnownCandidate> candidates;
};

// Number of kanji kept at position index p (0..2).
inline int KeptCount(const KanjiWork& work, int p) { return work.keptEnd[p] - kFirstSlot[p] + 1; }

// Empties the work table, the last examined strokes and the notes; clears selectionMode.
inline void ResetKanjiWork(KanjiWork& work) { work = KanjiWork{}; }

}  // namespace km
