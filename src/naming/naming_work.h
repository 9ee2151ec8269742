// NamingWork: the state of one menu-2 work in KM2, and Km2Session, what KM2 holds for its
// run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/condition_table.h"
#include "evaluation/search.h"
#include "naming/kanji_work.h"
#include "readings/names_file.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {

struct NamingWork {
  int nameLength = 0;                 // n, 1..3
  bool strokesByUser = false;         // the user fixes the stroke counts himself
  std::array<int, 3> fixedStrokes{};  // per position; 0 = left free
  CombinationList combinations;       // the combinations offered for choice
  PatternCounts patternCounts{};      // left by the search, cleared by the pattern summary
  int searchOverflow = 0;             // left by the search, cleared by the pattern summary
  std::string searchStart;            // TimeText at the start of the search
  std::vector<bool> examined;         // one flag per entry of combinations
  int currentCombination = 0;         // the entry chosen (from 1)
  bool reexamination = false;         // the chosen combination was examined before
  bool rechoiceMode = false;          // the list is shown again for a new choice
  bool listSkipped = false;           // the rest of the first list was skipped with 700
  int registrationCount = 0;          // registrations since menu 2 was entered
  KanjiWork kanji;                    // the kanji choice, names and notes

  // The chosen combination; valid while currentCombination is 1..count.
  const Combination& Current() const { return combinations.at(currentCombination - 1); }
};

// Discards the state of the last menu-2 work (the main menu calls it at every display).
inline void ResetNamingWork(NamingWork& work) {
  ResetKanjiWork(work.kanji);
  work.rechoiceMode = false;
}

// What KM2 holds for its run.
struct Km2Session {
  Settings settings;
  // The names file for the readings a registration offers, read at the first registration
  // (none before); an empty one when it cannot be read.
  std::optional<NamesFile> names;
  RegisteredNames registeredNames;
  ConditionTable conditionTable;
  bool conditionTablesLoaded = false;
  NamingWork work;
};

// How the work on a chosen combination ended.
enum class KanjiChoiceEnd {
  kNextCombination,  // back to the choice of a combination
  kMainMenu,         // 900: the work is closed, back to the main menu
};

}  // namespace km
