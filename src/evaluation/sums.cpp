#include "evaluation/sums.h"

#include <algorithm>

#include "evaluation/method_rules.h"

namespace km {

namespace {

int Reduce(int sum, int reductionNumber) {
  return sum > reductionNumber ? sum - reductionNumber : sum;
}

// The four sums for one choice of methods and one length of family and given name, as
// sets of stroke counts (bit i: position i + 1 of the name): those of the family name and
// of the given name added, those of the given name added once more, and the ones added
// besides.  The method rules never add a count more than twice.
struct FourSums {
  std::array<unsigned, 4> family{};
  std::array<unsigned, 4> given{};
  std::array<unsigned, 4> givenAgain{};
  std::array<int, 4> ones{};
};

// Every choice of methods (A, C and D each 1..3, a method a sum does not have being method
// 1) for every length of family and given name, worked out from the method rules when the
// program is compiled.
constexpr int kMethodChoices = 3 * 3 * 3;
using SumTable = std::array<std::array<std::array<FourSums, 3>, 3>, kMethodChoices>;
constexpr SumTable BuildSumTable() {
  SumTable table{};
  for (int choice = 0; choice < kMethodChoices; ++choice) {
    const std::array<int, 4> methods = {choice / 9 + 1, 1, choice / 3 % 3 + 1, choice % 3 + 1};
    for (int L = 1; L <= 3; ++L) {
      for (int n = 1; n <= 3; ++n) {
        FourSums& four = table[choice][L - 1][n - 1];
        for (int sum = 0; sum < 4; ++sum) {
          const SumWeights w = WeightsOf(FormOf(RuleOf(sum, methods[sum]), L, n));
          for (int i = 0; i < 3; ++i) {
            if (w.family[i] > 1 || w.given[i] > 2) throw "a count added more often than sets hold";
            if (w.family[i] >= 1) four.family[sum] |= 1u << i;
            if (w.given[i] >= 1) four.given[sum] |= 1u << i;
            if (w.given[i] >= 2) four.givenAgain[sum] |= 1u << i;
          }
          four.ones[sum] = w.ones;
        }
      }
    }
  }
  return table;
}
constexpr SumTable kSumTable = BuildSumTable();

int MethodIndex(int method) { return method >= 1 && method <= 3 ? method - 1 : 0; }

// The totals of every set of the three counts, by the set's bits.
std::array<int, 8> SetTotals(const std::array<int, 3>& s) {
  return {0, s[0], s[1], s[0] + s[1], s[2], s[0] + s[2], s[1] + s[2], s[0] + s[1] + s[2]};
}

}  // namespace

Sums ComputeSums(int familyLength, const std::array<int, 3>& familyStrokes, int nameLength,
                 const std::array<int, 3>& givenStrokes, const SumRules& rules) {
  // A length outside 1..3 is held to that range, a method outside 1..3 is taken as 1, so
  // that no entry beyond the table is ever read.
  const int L = std::clamp(familyLength, 1, 3);
  const int n = std::clamp(nameLength, 1, 3);
  const int choice = MethodIndex(rules.sumAMethod) * 9 + MethodIndex(rules.sumCMethod) * 3 +
                     MethodIndex(rules.sumDMethod);
  const FourSums& four = kSumTable[choice][L - 1][n - 1];
  const std::array<int, 8> family = SetTotals(familyStrokes);
  const std::array<int, 8> given = SetTotals(givenStrokes);
  const auto sum = [&](int k) {
    return four.ones[k] + family[four.family[k]] + given[four.given[k]] + given[four.givenAgain[k]];
  };
  const int r = rules.reductionNumber;
  // Sum B is never reduced.
  return {Reduce(sum(0), r), sum(1), Reduce(sum(2), r), Reduce(sum(3), r)};
}

std::array<SumFormation, 4> FormSums(int familyLength, const std::array<int, 3>& familyStrokes,
                                     int nameLength, const std::array<int, 3>& givenStrokes,
                                     const SumRules& rules) {
  const int L = std::clamp(familyLength, 1, 3);
  const int n = std::clamp(nameLength, 1, 3);
  const std::array<int, 4> methods = {rules.sumAMethod, 1, rules.sumCMethod, rules.sumDMethod};
  std::array<SumFormation, 4> f;
  for (int sum = 0; sum < 4; ++sum) {
    const SumWeights w = WeightsOf(FormOf(RuleOf(sum, methods[sum]), L, n));
    SumFormation& s = f[sum];
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < w.family[i]; ++k) s.terms.push_back({true, i});
    }
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < w.given[i]; ++k) s.terms.push_back({false, i});
    }
    s.ones = w.ones;
    s.total = s.ones;
    for (const SumFormation::Term& t : s.terms) {
      s.total += t.family ? familyStrokes[t.position] : givenStrokes[t.position];
    }
    // Sum B is never reduced.
    s.value = sum == 1 ? s.total : Reduce(s.total, rules.reductionNumber);
    s.reducedBy = s.total - s.value;
  }
  return f;
}

}  // namespace km
