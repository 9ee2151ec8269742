#include "evaluation/search.h"

#include <algorithm>
#include <cstdint>

#include "console/console.h"

namespace km {

namespace {

// The classes of sums A, B, C, D for each pattern, in the order the patterns are searched:
// all very good first, then one slightly good (in D, C, B), two (C and D, B and D, B and C),
// three, and the same eight again with sum A slightly good.
constexpr std::array<std::array<char, 4>, kPatternCount> kPatterns = {{
    {'A', 'A', 'A', 'A'},
    {'A', 'A', 'A', 'B'},
    {'A', 'A', 'B', 'A'},
    {'A', 'B', 'A', 'A'},
    {'A', 'A', 'B', 'B'},
    {'A', 'B', 'A', 'B'},
    {'A', 'B', 'B', 'A'},
    {'A', 'B', 'B', 'B'},
    {'B', 'A', 'A', 'A'},
    {'B', 'A', 'A', 'B'},
    {'B', 'A', 'B', 'A'},
    {'B', 'B', 'A', 'A'},
    {'B', 'A', 'B', 'B'},
    {'B', 'B', 'A', 'B'},
    {'B', 'B', 'B', 'A'},
    {'B', 'B', 'B', 'B'},
}};

// A candidate's good classes as 8 bits: bit 2i is set when sum i is in its very good
// list, bit 2i + 1 when it is in its slightly good list.  A pattern accepts the candidate
// when all four of its bits are set.
uint8_t PatternNeed(int pattern) {
  uint8_t need = 0;
  for (int i = 0; i < 4; ++i) {
    need |= uint8_t{1} << (2 * i + (kPatterns[pattern - 1][i] == 'B' ? 1 : 0));
  }
  return need;
}

constexpr uint8_t kSumBBits = 0b00001100;

// No pattern accepts a candidate with a sum in neither good list.
bool EverySumGood(uint8_t classes) {
  for (int i = 0; i < 4; ++i) {
    if (((classes >> (2 * i)) & 3) == 0) return false;
  }
  return true;
}

uint8_t GoodClasses(const ConditionTable& table, const Sums& sums) {
  uint8_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    if (table.Contains(CategoryIndex(i, RatingClass::kA), sums[i])) bits |= uint8_t{1} << (2 * i);
    if (table.Contains(CategoryIndex(i, RatingClass::kB), sums[i])) {
      bits |= uint8_t{1} << (2 * i + 1);
    }
  }
  return bits;
}

// The candidates of one g1: the second value is g2 (two kanji) or g2 + g3 (three kanji,
// whose sums depend on g1 and g2 + g3 only).  Only candidates whose four sums are all good
// are kept, in increasing order of the second value.
struct Row {
  bool ready = false;
  int size = 0;
  std::array<uint8_t, 2 * kMaxStrokes> second{};
  std::array<uint8_t, 2 * kMaxStrokes> classes{};
};

class Search {
 public:
  Search(const ConditionTable& table, const std::array<int, 3>& familyStrokes, int familyLength,
         int nameLength, const SumRules& rules, Console* console)
      : table_(table),
        familyStrokes_(familyStrokes),
        familyLength_(familyLength),
        nameLength_(nameLength),
        rules_(rules),
        console_(console) {}

  SearchResult Run() {
    result_.combinations.reserve(kMaxCombinations);
    for (int k = 1; k <= kPatternCount; ++k) {
      const uint8_t need = PatternNeed(k);
      for (int g1 = 1; g1 <= kMaxStrokes; ++g1) {
        const Row& row = RowOf(g1);
        for (int i = 0; i < row.size; ++i) {
          if ((row.classes[i] & need) != need) continue;
          if (!Append(g1, row.second[i])) {
            Overflow(k);
            return std::move(result_);
          }
        }
      }
      result_.patternCounts[k - 1] = static_cast<int>(result_.combinations.size());
    }
    return std::move(result_);
  }

 private:
  // The rows are built when first needed: a search cut at the limit early on never
  // evaluates the rest.
  const Row& RowOf(int g1) {
    Row& row = rows_[g1 - 1];
    if (row.ready) return row;
    row.ready = true;
    const int last = nameLength_ == 1 ? 0 : nameLength_ == 2 ? kMaxStrokes : 2 * kMaxStrokes;
    const int first = nameLength_ == 1 ? 0 : 1;
    for (int second = first; second <= last; ++second) {
      const Sums sums =
          ComputeSums(familyLength_, familyStrokes_, nameLength_, {g1, second, 0}, rules_);
      const uint8_t classes = GoodClasses(table_, sums);
      // Sum B is the last family kanji plus g1, the same all along the row: when it is not
      // good, nothing in the row is.
      if ((classes & kSumBBits) == 0) break;
      if (!EverySumGood(classes)) continue;
      row.second[row.size] = static_cast<uint8_t>(second);
      row.classes[row.size] = classes;
      ++row.size;
    }
    return row;
  }

  // Appends the entries of an accepted candidate; false when the limit does not let the
  // next one in.
  bool Append(int g1, int second) {
    auto& list = result_.combinations;
    if (nameLength_ != 3) {
      if (list.size() >= kMaxCombinations) return false;
      list.push_back({g1, second, 0});
      return true;
    }
    // Every split of the total into g2 + g3, both 1..26, in order of increasing g2.
    const int lowest = std::max(1, second - kMaxStrokes);
    const int highest = std::min(kMaxStrokes, second - 1);
    for (int g2 = lowest; g2 <= highest; ++g2) {
      if (list.size() >= kMaxCombinations) return false;
      list.push_back({g1, g2, second - g2});
    }
    return true;
  }

  void Overflow(int pattern) {
    result_.searchOverflow = pattern;
    if (console_ != nullptr) {
      console_->PrintLine(kLimitMessage);
      console_->Pause(kLimitPauseUnits);
    }
  }

  const ConditionTable& table_;
  const std::array<int, 3> familyStrokes_;
  const int familyLength_;
  const int nameLength_;
  const SumRules rules_;
  Console* const console_;
  std::array<Row, kMaxStrokes> rows_{};
  SearchResult result_;
};

}  // namespace

std::array<RatingClass, 4> PatternClasses(int pattern) {
  std::array<RatingClass, 4> classes{};
  for (int i = 0; i < 4; ++i) {
    classes[i] = kPatterns[pattern - 1][i] == 'B' ? RatingClass::kB : RatingClass::kA;
  }
  return classes;
}

int RatedPattern(const ConditionTable& table, const Sums& sums) {
  std::array<RatingClass, 4> classes{};
  for (int i = 0; i < 4; ++i) {
    classes[i] = RateSum(table, i, sums[i]);
    if (classes[i] != RatingClass::kA && classes[i] != RatingClass::kB) return 0;
  }
  for (int k = 1; k <= kPatternCount; ++k) {
    if (PatternClasses(k) == classes) return k;
  }
  return 0;
}

SearchResult SearchGoodCombinations(const ConditionTable& table,
                                    const std::array<int, 3>& familyStrokes, int familyLength,
                                    int nameLength, const SumRules& rules, Console* console) {
  if (nameLength < 1 || nameLength > 3) return {};
  return Search(table, familyStrokes, familyLength, nameLength, rules, console).Run();
}

}  // namespace km
