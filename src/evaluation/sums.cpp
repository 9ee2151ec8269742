#include "evaluation/sums.h"

#include <algorithm>

namespace km {

namespace {

// Only positions 1..length count; a length outside 1..3 is held to that range so that
// no stroke count beyond the array is ever read.
int Clamp13(int length) { return std::clamp(length, 1, 3); }

int Reduce(int sum, int reductionNumber) {
  return sum > reductionNumber ? sum - reductionNumber : sum;
}

}  // namespace

Sums ComputeSums(int familyLength, const std::array<int, 3>& familyStrokes, int nameLength,
                 const std::array<int, 3>& givenStrokes, const SumRules& rules) {
  const int L = Clamp13(familyLength);
  const int n = Clamp13(nameLength);

  int familyTotal = 0;
  for (int i = 0; i < L; ++i) familyTotal += familyStrokes[i];
  int givenTotal = 0;
  for (int i = 0; i < n; ++i) givenTotal += givenStrokes[i];
  const int lastFamily = familyStrokes[L - 1];
  const int firstGiven = givenStrokes[0];

  int a = familyTotal + givenTotal;
  if (rules.sumAMethod == 2) a += (L == 1 ? 1 : 0) + (n == 1 ? 1 : 0);

  const int b = lastFamily + firstGiven;

  const int familyFirstPart = L == 3 ? familyStrokes[0] + familyStrokes[1] : familyStrokes[0];
  const int givenLastPart = n == 1   ? givenStrokes[0]
                            : n == 2 ? givenStrokes[1]
                                     : givenStrokes[1] + givenStrokes[2];
  int c = familyFirstPart + givenLastPart;
  if (rules.sumCMethod == 2) {
    c = (L == 1 ? 1 : familyFirstPart) + (n == 1 ? 1 : givenLastPart);
  }

  int d = givenTotal;
  if (rules.sumDMethod == 2 && n == 1) d += 1;
  if (rules.sumDMethod == 3) d = lastFamily + firstGiven + givenTotal;

  const int r = rules.reductionNumber;
  return {Reduce(a, r), b, Reduce(c, r), Reduce(d, r)};
}

std::array<SumFormation, 4> FormSums(int familyLength, const std::array<int, 3>& familyStrokes,
                                     int nameLength, const std::array<int, 3>& givenStrokes,
                                     const SumRules& rules) {
  const int L = Clamp13(familyLength);
  const int n = Clamp13(nameLength);
  using Term = SumFormation::Term;
  std::array<SumFormation, 4> f;
  auto family = [&](int sum, int from, int to) {
    for (int i = from; i < to; ++i) f[sum].terms.push_back(Term{true, i});
  };
  auto given = [&](int sum, int from, int to) {
    for (int i = from; i < to; ++i) f[sum].terms.push_back(Term{false, i});
  };
  // A: every kanji; method 2 adds one for each name of one kanji.
  family(0, 0, L);
  given(0, 0, n);
  if (rules.sumAMethod == 2) f[0].ones = (L == 1 ? 1 : 0) + (n == 1 ? 1 : 0);
  // B: the last kanji of the family name and the first of the given name.
  family(1, L - 1, L);
  given(1, 0, 1);
  // C: the first part of the family name and the last part of the given name; method 2
  // counts a name of one kanji as 1.
  const int familyPartEnd = L == 3 ? 2 : 1;
  const int givenPartStart = n == 1 ? 0 : 1;
  if (rules.sumCMethod == 2 && L == 1) {
    ++f[2].ones;
  } else {
    family(2, 0, familyPartEnd);
  }
  if (rules.sumCMethod == 2 && n == 1) {
    ++f[2].ones;
  } else {
    given(2, givenPartStart, n);
  }
  // D: the given name; method 2 adds one for a given name of one kanji; method 3 adds the
  // last family kanji and the first given kanji besides.
  if (rules.sumDMethod == 3) {
    family(3, L - 1, L);
    given(3, 0, 1);
  }
  given(3, 0, n);
  if (rules.sumDMethod == 2 && n == 1) f[3].ones = 1;

  for (int sum = 0; sum < 4; ++sum) {
    SumFormation& s = f[sum];
    s.total = s.ones;
    for (const Term& t : s.terms) {
      s.total += t.family ? familyStrokes[t.position] : givenStrokes[t.position];
    }
    // Sum B is never reduced.
    s.reducedBy = sum != 1 && s.total > rules.reductionNumber ? rules.reductionNumber : 0;
    s.value = s.total - s.reducedBy;
  }
  return f;
}

}  // namespace km
