/*
 * Rates sums against sixteen lists of numbers, four classes for each of four sums. Loading fills
 * the lists and their bit masks category by category; rating looks a value up class by class, and
 * the rating line joins the four marks for screen or printer.
 */
#include "evaluation/condition_table.h"

#include <algorithm>

#include "console/console.h"
#include "console/files.h"
#include "evaluation/category_file.h"

namespace km {

std::string CategoryName(int category) {
  // Category 7 gives 7 / 4 = 1 and 7 % 4 = 3, so "BD".
  return {static_cast<char>('A' + category / 4), static_cast<char>('A' + category % 4)};
}

std::string CategoryFile(int category, std::string_view conditionTableFile) {
  return CategoryName(category) + std::string(conditionTableFile);
}

std::string_view RatingMark(RatingClass cls) {
  switch (cls) {
    case RatingClass::kA:
      return "◎";
    case RatingClass::kB:
      return "○";
    case RatingClass::kC:
      return "▲";
    case RatingClass::kD:
      return "×";
    case RatingClass::kNone:
      break;
  }
  return "　";
}

void ConditionTable::SetNumbers(int category, std::vector<int> numbers) {
  auto& mask = masks_[category];
  // Without this, numbers of a replaced list would still match.
  mask.fill(0);
  for (int n : numbers) {
    // 200 sets bit 8 of word 3 (200 = 3 * 64 + 8). Numbers of 256 and more stay out of the mask,
    // and Contains searches the list for them.
    if (n > 0 && n < kMaskLimit) mask[n >> 6] |= uint64_t{1} << (n & 63);
  }
  numbers_[category] = std::move(numbers);
}

ConditionTable LoadConditionTable(const std::string& conditionTableFile) {
  ConditionTable table;
  for (int category = 0; category < kCategoryCount; ++category) {
    table.SetNumbers(category, LoadCategoryNumbers(CategoryFile(category, conditionTableFile)));
  }
  return table;
}

RatingClass RateSum(const ConditionTable& table, int sumIndex, int value) {
  // The order settles a number found in several lists: the earlier class wins.
  for (RatingClass cls : {RatingClass::kA, RatingClass::kB, RatingClass::kC, RatingClass::kD}) {
    if (table.Contains(CategoryIndex(sumIndex, cls), value)) return cls;
  }
  return RatingClass::kNone;
}

std::string RatingLineText(const ConditionTable& table, const Sums& sums) {
  std::string text = "(";
  for (int i = 0; i < 4; ++i) text += RatingMark(RateSum(table, i, sums[i]));
  text += ") ";
  return text;
}

void PrintRatingLine(Console& console, const ConditionTable& table, const Sums& sums,
                     Device device) {
  const std::string text = RatingLineText(table, sums);
  if (device == Device::kPrinter) {
    console.PrinterLine(text);
  } else {
    console.PrintLine(text);
  }
}

}  // namespace km
