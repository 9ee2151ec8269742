#include "evaluation/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "console/console.h"

namespace km {
namespace {

// The mark patterns in the order they are searched (◎ very good, ○ slightly good).
constexpr std::string_view kPatternMarks[16] = {
    "◎◎◎◎", "◎◎◎○", "◎◎○◎", "◎○◎◎", "◎◎○○", "◎○◎○", "◎○○◎", "◎○○○",
    "○◎◎◎", "○◎◎○", "○◎○◎", "○○◎◎", "○◎○○", "○○◎○", "○○○◎", "○○○○",
};

bool Listed(const ConditionTable& table, int category, int value) {
  const auto& numbers = table.Numbers(category);
  return value > 0 && std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

// Every triple of stroke counts evaluated on its own, each pattern's finds sorted into the
// list order, and the limit applied entry by entry.
SearchResult ReferenceSearch(const ConditionTable& table, const std::array<int, 3>& family,
                             int familyLength, int n, const SumRules& rules) {
  SearchResult result;
  const int top2 = n >= 2 ? 26 : 0, top3 = n >= 3 ? 26 : 0;
  for (int k = 1; k <= 16; ++k) {
    std::vector<Combination> found;
    for (int g1 = 1; g1 <= 26; ++g1) {
      for (int g2 = n >= 2 ? 1 : 0; g2 <= top2; ++g2) {
        for (int g3 = n >= 3 ? 1 : 0; g3 <= top3; ++g3) {
          const Sums sums = ComputeSums(familyLength, family, n, {g1, g2, g3}, rules);
          bool good = true;
          for (int i = 0; i < 4; ++i) {
            // Each mark is three bytes of UTF-8; ◎ and ○ differ in the last one.
            const bool veryGood = kPatternMarks[k - 1].substr(3 * i, 3) == "◎";
            good = good && Listed(table, i * 4 + (veryGood ? 0 : 1), sums[i]);
          }
          if (good) found.push_back({g1, g2, g3});
        }
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const Combination& x, const Combination& y) {
      return std::make_tuple(x[0], x[1] + x[2], x[1]) < std::make_tuple(y[0], y[1] + y[2], y[1]);
    });
    for (const Combination& c : found) {
      if (result.combinations.size() == 676) {
        result.searchOverflow = k;
        return result;
      }
      result.combinations.push_back(c);
    }
    result.patternCounts[k - 1] = static_cast<int>(result.combinations.size());
  }
  return result;
}

void ExpectSameResult(const SearchResult& actual, const SearchResult& expected) {
  EXPECT_EQ(actual.searchOverflow, expected.searchOverflow);
  EXPECT_EQ(actual.patternCounts, expected.patternCounts);
  ASSERT_EQ(actual.combinations.size(), expected.combinations.size());
  for (std::size_t i = 0; i < expected.combinations.size(); ++i) {
    ASSERT_EQ(actual.combinations[i], expected.combinations[i]) << "entry " << i + 1;
  }
}

std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int i = from; i <= to; ++i) numbers.push_back(i);
  return numbers;
}

constexpr int AA = 0, AB = 1, BA = 4, BB = 5, CA = 8, CB = 9, DA = 12, DB = 13;
constexpr std::array<int, 3> kFamily{5, 4, 0};

TEST(SearchTest, MatchesTripleByTripleEvaluation) {
  std::mt19937 random(20240611);
  int overflows = 0, complete = 0;
  for (int round = 0; round < 36; ++round) {
    // Densities from a few numbers per list to nearly every sum, so that the limit falls
    // in different patterns or not at all; the same number may stand in several classes.
    const int perList = std::array{2, 6, 12, 25}[round % 4];
    ConditionTable table;
    for (int category = 0; category < 16; ++category) {
      std::vector<int> numbers;
      for (int i = 0; i < perList; ++i)
        numbers.push_back(std::uniform_int_distribution(1, 60)(random));
      if (category % 4 == 0) numbers.push_back(0);
      table.SetNumbers(category, numbers);
    }
    const SumRules rules{1 + round % 2, 1 + round / 2 % 2, 1 + round % 3,
                         std::array{30, 60, 80}[round / 3 % 3]};
    const int familyLength = 1 + round % 3;
    const std::array<int, 3> family{3 + round % 7, 11, 2 + round % 5};
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "round " << round << " n " << n);
      const SearchResult expected = ReferenceSearch(table, family, familyLength, n, rules);
      ExpectSameResult(SearchGoodCombinations(table, family, familyLength, n, rules, nullptr),
                       expected);
      (expected.searchOverflow ? overflows : complete)++;
    }
  }
  EXPECT_GT(overflows, 5);
  EXPECT_GT(complete, 5);
}

TEST(SearchTest, EmptyFirstPatternLeavesItsCountZero) {
  // Only the slightly good lists hold numbers: everything found is ○○○○.
  ConditionTable table;
  for (int category : {AB, BB, CB, DB}) table.SetNumbers(category, Range(1, 40));
  const SearchResult result = SearchGoodCombinations(table, kFamily, 2, 1, SumRules{}, nullptr);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(result.patternCounts[k - 1], 0) << k;
  EXPECT_GT(result.patternCounts[15], 0);
  EXPECT_EQ(result.patternCounts[15], static_cast<int>(result.combinations.size()));
  EXPECT_EQ(result.combinations.front(), (Combination{1, 0, 0}));
  EXPECT_EQ(result.searchOverflow, 0);
}

TEST(SearchTest, ThreeKanjiPairsExpandIntoTheirSplits) {
  // Family 5, 4 under methods 1, 1, 1 and a large R: A = 9 + g1 + t, B = 4 + g1,
  // C = 5 + t, D = g1 + t, with t = g2 + g3.  Each case admits one (g1, t) only.
  const struct {
    int g1, t;
    std::vector<Combination> entries;
  } cases[] = {
      {3, 2, {{3, 1, 1}}},
      {1, 52, {{1, 26, 26}}},
      {7, 3, {{7, 1, 2}, {7, 2, 1}}},
      {2, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.g1 << ", " << c.t);
    ConditionTable table;
    table.SetNumbers(AA, {9 + c.g1 + c.t});
    table.SetNumbers(BA, {4 + c.g1});
    table.SetNumbers(CA, {5 + c.t});
    table.SetNumbers(DA, {c.g1 + c.t});
    const SearchResult result =
        SearchGoodCombinations(table, kFamily, 2, 3, SumRules{1, 1, 1, 500}, nullptr);
    EXPECT_EQ(result.combinations, c.entries);
    EXPECT_EQ(result.patternCounts[0], static_cast<int>(c.entries.size()));
    EXPECT_EQ(result.patternCounts[15], static_cast<int>(c.entries.size()));
  }
  // t = 30 runs from (g1, 4, 26) to (g1, 26, 4).
  ConditionTable table;
  table.SetNumbers(AA, {9 + 5 + 30});
  table.SetNumbers(BA, {4 + 5});
  table.SetNumbers(CA, {5 + 30});
  table.SetNumbers(DA, {5 + 30});
  const SearchResult result =
      SearchGoodCombinations(table, kFamily, 2, 3, SumRules{1, 1, 1, 500}, nullptr);
  ASSERT_EQ(result.combinations.size(), 23u);
  EXPECT_EQ(result.combinations.front(), (Combination{5, 4, 26}));
  EXPECT_EQ(result.combinations.back(), (Combination{5, 26, 4}));
}

TEST(SearchTest, LimitReachedInTheFirstPattern) {
  ConditionTable table;
  for (int category : {AA, AB, BA, BB, CA, CB, DA, DB}) table.SetNumbers(category, Range(1, 81));
  const SearchResult result = SearchGoodCombinations(table, kFamily, 2, 3, SumRules{}, nullptr);
  EXPECT_EQ(result.searchOverflow, 1);
  ASSERT_EQ(result.combinations.size(), 676u);
  EXPECT_EQ(result.patternCounts, PatternCounts{});
  // g1 = 1 alone has 676 splits; the next candidate (2, 1, 1) is the one refused.
  EXPECT_EQ(result.combinations.back(), (Combination{1, 26, 26}));
  // One kanji: 16 patterns of 26 stay under the limit.
  const SearchResult one = SearchGoodCombinations(table, kFamily, 2, 1, SumRules{}, nullptr);
  EXPECT_EQ(one.searchOverflow, 0);
  EXPECT_EQ(one.combinations.size(), 416u);
  EXPECT_EQ(one.patternCounts[0], 26);
  EXPECT_EQ(one.patternCounts[15], 416);
}

TEST(SearchTest, LimitReachedInTheSecondPatternAfterAnEmptyFirst) {
  ConditionTable table;
  for (int category : {AA, BA, CA, DB}) table.SetNumbers(category, Range(1, 81));
  const SearchResult result = SearchGoodCombinations(table, kFamily, 2, 3, SumRules{}, nullptr);
  EXPECT_EQ(result.searchOverflow, 2);
  EXPECT_EQ(result.combinations.size(), 676u);
  EXPECT_EQ(result.patternCounts, PatternCounts{});
}

TEST(SearchTest, ExactlyTheLimitIsNoOverflow) {
  // Pattern 1 accepts all 676 pairs of a two-kanji name and no other pattern accepts any.
  ConditionTable table;
  for (int category : {AA, BA, CA, DA}) table.SetNumbers(category, Range(1, 81));
  auto console = Console::Scripted("", {});
  const SearchResult full = SearchGoodCombinations(table, kFamily, 2, 2, SumRules{}, console.get());
  EXPECT_EQ(full.searchOverflow, 0);
  EXPECT_EQ(full.combinations.size(), 676u);
  EXPECT_EQ(full.combinations.back(), (Combination{26, 26, 0}));
  for (int count : full.patternCounts) EXPECT_EQ(count, 676);
  EXPECT_EQ(console->screen().Text().find("６７６"), std::string::npos);

  // One more pair in a later pattern overflows there, with the message.
  table.SetNumbers(CB, {5 + 7});  // sum C = 5 + g2: g2 = 7
  const SearchResult over = SearchGoodCombinations(table, kFamily, 2, 2, SumRules{}, console.get());
  EXPECT_EQ(over.searchOverflow, 3);
  EXPECT_EQ(over.combinations, full.combinations);
  EXPECT_EQ(over.patternCounts[0], 676);
  EXPECT_EQ(over.patternCounts[1], 676);
  EXPECT_EQ(over.patternCounts[2], 0);
  EXPECT_EQ(console->screen().RowText(1), std::string(kLimitMessage));
}

}  // namespace
}  // namespace km
