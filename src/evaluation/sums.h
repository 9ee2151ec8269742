// The four stroke-count sums A, B, C, D of a family name and a given name, under the
// calculation methods and the reduction number of the settings.  One computation serves
// the search, the lists of fixed stroke counts and the ratings of registered names.
#pragma once

#include <array>
#include <vector>

#include "settings/settings.h"

namespace km {

// Sums A, B, C, D at indexes 0..3.
using Sums = std::array<int, 4>;

// The parts of NamingConditions that the sums depend on.
struct SumRules {
  int sumAMethod = 1;  // 2: one more for a one-kanji family name and for a one-kanji given name
  int sumCMethod = 1;  // 2: a one-kanji family or given name contributes 1 instead of its strokes
  int sumDMethod =
      1;  // 2: one more for a one-kanji given name; 3: last family + first given + given total
  int reductionNumber = 80;

  static SumRules From(const NamingConditions& conditions) {
    return {conditions.sumAMethod, conditions.sumCMethod, conditions.sumDMethod,
            conditions.reductionNumber};
  }
};

// familyLength L (1..3) and nameLength n (1..3) select how many of the stroke counts are
// used; the others count as 0.  Sums A, C and D greater than the reduction number are
// reduced by it once; sum B never is.
Sums ComputeSums(int familyLength, const std::array<int, 3>& familyStrokes, int nameLength,
                 const std::array<int, 3>& givenStrokes, const SumRules& rules);

inline Sums ComputeSums(int familyLength, const std::array<int, 3>& familyStrokes, int nameLength,
                        const std::array<int, 3>& givenStrokes,
                        const NamingConditions& conditions) {
  return ComputeSums(familyLength, familyStrokes, nameLength, givenStrokes,
                     SumRules::From(conditions));
}

// How one sum is formed, for a drawing of it: the kanji whose stroke counts it adds (each
// position as often as it is added), the ones that a method adds or counts in place of a
// one-kanji name, and the reduction.  value is the sum that ComputeSums gives.
struct SumFormation {
  struct Term {
    bool family = false;  // a kanji of the family name, else of the given name
    int position = 0;     // 0..2 within its name
  };
  std::vector<Term> terms;
  int ones = 0;       // the 1s added to the stroke counts of the terms
  int total = 0;      // the terms' counts and the ones together
  int reducedBy = 0;  // the reduction number taken off the total (0: none)
  int value = 0;      // total - reducedBy
};

// The formation of sums A, B, C, D, by the same rules as ComputeSums.
std::array<SumFormation, 4> FormSums(int familyLength, const std::array<int, 3>& familyStrokes,
                                     int nameLength, const std::array<int, 3>& givenStrokes,
                                     const SumRules& rules);

}  // namespace km
