// The candidate sheet: what the PDF sheet of menu 5 shows, gathered from the candidate
// table and the settings.  The typesetting is done elsewhere (src/sheet, only in KM3);
// this part decides what stands on the sheet and in which order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "candidates/reading_marks.h"
#include "evaluation/condition_table.h"
#include "evaluation/sums.h"
#include "settings/settings.h"

namespace km {

struct SheetName {
  std::vector<std::string> kanji;  // the given name's kanji, one to three
  std::vector<int> strokes;        // their stroke counts under the stroke kind in use
  std::string reading;             // full-width katakana; empty when it is still open
  bool unusualReading = false;     // a reading that the kanji do not generally give
  Sums sums{};
  std::array<RatingClass, 4> ratings{};
  std::array<SumFormation, 4> formation;  // how each sum is formed, for the diagram
};

struct SheetContent {
  std::string family;                    // the family name's characters joined
  std::vector<std::string> familyKanji;  // one to three
  std::vector<int> familyStrokes;        // their stroke counts
  std::string childWord;                 // "男の子" or "女の子"
  std::string date;                      // "2026年12月21日"
  std::string conditionTableName;
  std::string strokeKindName;
  int reductionNumber = 80;
  std::array<std::string, 4> sumNames;
  std::array<std::string, 4> methods;            // each sum's method in one sentence
  std::array<std::vector<SheetName>, 3> groups;  // [0] group 1, the best, first

  int NameCount() const;
};

// The sheet of the candidates (in file order within each group) under the settings;
// date is the clock's "YYYY/MM/DD".  The readings and their marks come from marks (none
// given: every reading open); they are shown in full-width katakana.
SheetContent GatherSheet(const Settings& settings, const ConditionTable& table,
                         const std::vector<Candidate>& candidates, const std::string& date,
                         const CandidateReadingMarks* marks = nullptr);

}  // namespace km
