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

}  // namespace km
