// The search for good stroke-count combinations of a given name: every combination whose
// four sums are all very good or slightly good, collected in the fixed order of the 16 mark
// patterns and cut at 676 entries.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "evaluation/condition_table.h"
#include "evaluation/sums.h"

namespace km {

class Console;

// 26 x 26: the combinations of two free positions of 1 to 26 strokes.
inline constexpr int kMaxCombinations = 676;
inline constexpr int kMaxStrokes = 26;
inline constexpr int kPatternCount = 16;

// Stroke counts g1, g2, g3 of the given name's kanji; 0 beyond the name length.
using Combination = std::array<int, 3>;
// Entry i of the list is combinations[i - 1]; at most kMaxCombinations entries.
using CombinationList = std::vector<Combination>;
// Entry k - 1: the list's length after pattern k was searched; 0 for patterns not reached.
using PatternCounts = std::array<int, kPatternCount>;

// The good class (kA or kB) that mark pattern k (1..16) asks of each of sums A..D.
std::array<RatingClass, 4> PatternClasses(int pattern);
// The pattern (1..16) of the marks the sums are rated with, or 0 when a sum is rated
// below ○ or not at all.
int RatedPattern(const ConditionTable& table, const Sums& sums);

struct SearchResult {
  CombinationList combinations;
  PatternCounts patternCounts{};
  // 0, or the pattern during whose search the limit was reached.
  int searchOverflow = 0;
};

// Searches every stroke-count combination of a given name of nameLength (1..3) kanji.
// When the limit is reached, the limit message is printed and the brief fixed pause made
// on the console (skipped when console is null).
SearchResult SearchGoodCombinations(const ConditionTable& table,
                                    const std::array<int, 3>& familyStrokes, int familyLength,
                                    int nameLength, const SumRules& rules, Console* console);

inline SearchResult SearchGoodCombinations(const ConditionTable& table,
                                           const std::array<int, 3>& familyStrokes,
                                           int familyLength, int nameLength,
                                           const NamingConditions& conditions, Console* console) {
  return SearchGoodCombinations(table, familyStrokes, familyLength, nameLength,
                                SumRules::From(conditions), console);
}

// The text printed when the limit is reached.
inline constexpr std::string_view kLimitMessage =
    "組み合わせの数が６７６を超えました。検討対象はここまでとします。";
// The brief fixed pause after it, in delay units, whatever the display speed.
inline constexpr long long kLimitPauseUnits = 5000;

}  // namespace km
