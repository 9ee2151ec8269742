#include "evaluation/sums.h"

#include <gtest/gtest.h>

namespace km {
namespace {

struct SumCase {
  int familyLength;
  std::array<int, 3> family;
  int nameLength;
  std::array<int, 3> given;
  SumRules rules;
  Sums expected;
};

// The worked examples of the calculation rules.
TEST(ComputeSumsTest, WorkedExamples) {
  const SumCase cases[] = {
      {2, {5, 4, 0}, 2, {6, 7, 0}, {1, 1, 1, 60}, {22, 10, 12, 13}},
      {2, {5, 4, 0}, 2, {6, 7, 0}, {1, 1, 3, 60}, {22, 10, 12, 23}},
      {1, {8, 0, 0}, 1, {9, 0, 0}, {1, 1, 1, 60}, {17, 17, 17, 9}},
      {1, {8, 0, 0}, 1, {9, 0, 0}, {2, 2, 2, 60}, {19, 17, 2, 10}},
      {1, {8, 0, 0}, 1, {9, 0, 0}, {1, 1, 3, 60}, {17, 17, 17, 26}},
      {1, {10, 0, 0}, 2, {3, 4, 0}, {2, 2, 2, 60}, {18, 13, 5, 7}},
      {3, {2, 3, 4}, 3, {5, 6, 7}, {1, 1, 1, 60}, {27, 9, 18, 18}},
      {3, {2, 3, 4}, 3, {5, 6, 7}, {1, 1, 3, 20}, {7, 9, 18, 7}},
      // 46 becomes 26, not 6: the reduction is applied once.
      {1, {7, 0, 0}, 3, {10, 12, 16}, {2, 1, 1, 20}, {26, 17, 15, 18}},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "family " << c.family[0] << "," << c.family[1] << "," << c.family[2]
                 << " given " << c.given[0] << "," << c.given[1] << "," << c.given[2] << " methods "
                 << c.rules.sumAMethod << c.rules.sumCMethod << c.rules.sumDMethod << " R "
                 << c.rules.reductionNumber);
    EXPECT_EQ(ComputeSums(c.familyLength, c.family, c.nameLength, c.given, c.rules), c.expected);
  }
}

TEST(ComputeSumsTest, StrokesBeyondTheLengthsAreIgnored) {
  const SumRules rules{1, 1, 3, 80};
  EXPECT_EQ(ComputeSums(1, {8, 50, 50}, 1, {9, 50, 50}, rules),
            ComputeSums(1, {8, 0, 0}, 1, {9, 0, 0}, rules));
  EXPECT_EQ(ComputeSums(2, {5, 4, 50}, 2, {6, 7, 50}, rules),
            ComputeSums(2, {5, 4, 0}, 2, {6, 7, 0}, rules));
}

TEST(ComputeSumsTest, MethodTwoVariantsOnlyTouchOneKanjiNames) {
  // Sum C under method 2 is 2 for every one-kanji pair.
  for (int f : {1, 13, 26}) {
    for (int g : {1, 7, 26}) {
      EXPECT_EQ(ComputeSums(1, {f, 0, 0}, 1, {g, 0, 0}, SumRules{1, 2, 1, 80})[2], 2);
    }
  }
  // Method 2 of sums A and D changes nothing for names of two or more kanji.
  const Sums plain = ComputeSums(2, {5, 4, 0}, 3, {6, 7, 8}, SumRules{1, 1, 1, 80});
  EXPECT_EQ(ComputeSums(2, {5, 4, 0}, 3, {6, 7, 8}, SumRules{2, 1, 2, 80}), plain);
  // Sum D method 2 adds one for a one-kanji given name only.
  EXPECT_EQ(ComputeSums(2, {5, 4, 0}, 1, {6, 0, 0}, SumRules{1, 1, 2, 80})[3], 7);
  EXPECT_EQ(ComputeSums(2, {5, 4, 0}, 2, {6, 3, 0}, SumRules{1, 1, 2, 80})[3], 9);
  // Sum A method 2 adds one for the one-kanji family name alone.
  EXPECT_EQ(ComputeSums(1, {5, 0, 0}, 2, {6, 3, 0}, SumRules{2, 1, 1, 80})[0], 15);
}

TEST(ComputeSumsTest, AMethodTheSumDoesNotHaveCountsAsMethodOneAndLengthsAreHeldToOneToThree) {
  const std::array<int, 3> family{8, 0, 0};
  const std::array<int, 3> given{9, 0, 0};
  const Sums methodOne = ComputeSums(1, family, 1, given, SumRules{1, 1, 1, 80});
  for (const SumRules rules :
       {SumRules{0, 0, 0, 80}, SumRules{3, 3, 4, 80}, SumRules{-1, 9, 7, 80}}) {
    SCOPED_TRACE(testing::Message() << rules.sumAMethod << rules.sumCMethod << rules.sumDMethod);
    EXPECT_EQ(ComputeSums(1, family, 1, given, rules), methodOne);
  }
  const SumRules rules{2, 2, 3, 80};
  EXPECT_EQ(ComputeSums(0, {8, 5, 5}, -2, {9, 5, 5}, rules),
            ComputeSums(1, {8, 0, 0}, 1, {9, 0, 0}, rules));
  EXPECT_EQ(ComputeSums(7, {2, 3, 4}, 4, {5, 6, 7}, rules),
            ComputeSums(3, {2, 3, 4}, 3, {5, 6, 7}, rules));
}

TEST(ComputeSumsTest, Reduction) {
  // Family 10, 10 with given 10, 10: A = 40, B = 20, C = 20, D = 20.
  const std::array<int, 3> family{10, 10, 0};
  const std::array<int, 3> given{10, 10, 0};
  struct Case {
    int r;
    Sums expected;
  } cases[] = {
      {40, {40, 20, 20, 20}},  // a sum equal to R stays
      {39, {1, 20, 20, 20}},   // one greater becomes 1
      {19, {21, 20, 1, 1}},    // A = 40 - 19, once only; B is never reduced
      {0, {40, 20, 20, 20}},   // nothing changes
      {-5, {45, 20, 25, 25}},  // a negative R makes A, C and D grow by its magnitude
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(ComputeSums(2, family, 2, given, SumRules{1, 1, 1, c.r}), c.expected);
  }
}

TEST(ComputeSumsTest, ThreeKanjiSumsDependOnFirstAndOnTheRestsTotal) {
  for (const SumRules rules :
       {SumRules{1, 1, 1, 20}, SumRules{2, 2, 2, 20}, SumRules{1, 1, 3, 20}}) {
    const Sums split = ComputeSums(2, {5, 4, 0}, 3, {6, 3, 11}, rules);
    EXPECT_EQ(ComputeSums(2, {5, 4, 0}, 3, {6, 14, 0}, rules), split);
    EXPECT_EQ(ComputeSums(2, {5, 4, 0}, 3, {6, 7, 7}, rules), split);
  }
}

// The formation drawn for a name gives, for every length, method and stroke count, the
// sums that ComputeSums gives: a drawing never tells another sum than the one rated.
TEST(FormSumsTest, AddsUpToTheComputedSumsUnderEveryMethod) {
  const std::array<int, 3> family = {5, 11, 7};
  const std::array<int, 3> given = {9, 16, 4};
  for (int L = 1; L <= 3; ++L) {
    for (int n = 1; n <= 3; ++n) {
      for (int a = 1; a <= 2; ++a) {
        for (int c = 1; c <= 2; ++c) {
          for (int d = 1; d <= 3; ++d) {
            for (int r : {20, 30, 80}) {
              const SumRules rules{a, c, d, r};
              const Sums sums = ComputeSums(L, family, n, given, rules);
              const auto formed = FormSums(L, family, n, given, rules);
              for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(testing::Message() << "L " << L << " n " << n << " methods " << a << c
                                                << d << " R " << r << " sum " << i);
                EXPECT_EQ(formed[i].value, sums[i]);
                for (const auto& t : formed[i].terms) {
                  EXPECT_LT(t.position, t.family ? L : n);
                }
              }
            }
          }
        }
      }
    }
  }
}

// Which kanji each sum adds, as the diagrams show them.
TEST(FormSumsTest, NamesTheKanjiEachSumAdds) {
  // Terms as text: F1 the first family kanji, G2 the second given kanji; then +ones.
  auto text = [](const SumFormation& f) {
    std::string s;
    for (const auto& t : f.terms) s += (t.family ? "F" : "G") + std::to_string(t.position + 1);
    if (f.ones) s += "+" + std::to_string(f.ones);
    return s;
  };
  const struct {
    int L, n;
    SumRules rules;
    std::array<std::string, 4> expected;
  } cases[] = {
      {2, 2, {1, 1, 1, 80}, {"F1F2G1G2", "F2G1", "F1G2", "G1G2"}},
      {3, 3, {1, 1, 3, 80}, {"F1F2F3G1G2G3", "F3G1", "F1F2G2G3", "F3G1G1G2G3"}},
      {1, 1, {2, 2, 2, 80}, {"F1G1+2", "F1G1", "+2", "G1+1"}},
      {1, 2, {2, 2, 1, 80}, {"F1G1G2+1", "F1G1", "G2+1", "G1G2"}},
  };
  for (const auto& c : cases) {
    const auto formed = FormSums(c.L, {3, 5, 7}, c.n, {2, 4, 6}, c.rules);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(formed[i]), c.expected[i]) << c.L << c.n << i;
  }
  // A sum above the reduction number is reduced once; sum B never.
  const auto big = FormSums(3, {20, 20, 20}, 3, {20, 20, 20}, SumRules{1, 1, 1, 80});
  EXPECT_EQ(big[0].total, 120);
  EXPECT_EQ(big[0].reducedBy, 80);
  EXPECT_EQ(big[0].value, 40);
  const auto b = FormSums(1, {26, 0, 0}, 1, {26, 0, 0}, SumRules{1, 1, 1, 30});
  EXPECT_EQ(b[1].reducedBy, 0);
  EXPECT_EQ(b[1].value, 52);
}

}  // namespace
}  // namespace km
