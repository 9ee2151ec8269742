// Condition tables: for every sum, the numbers held very good, slightly good, slightly bad
// and very bad; the rating of a sum and the rating line of a name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/category_file.h"
#include "evaluation/sums.h"

namespace km {

class Console;

// The class of a sum: A very good (◎), B slightly good (○), C slightly bad (▲),
// D very bad (×), or none.
enum class RatingClass { kA = 0, kB = 1, kC = 2, kD = 3, kNone = 4 };

// Categories AA..DD are numbered 0..15: sum index (A=0 .. D=3) times 4 plus class index.
inline constexpr int kCategoryCount = 16;
inline constexpr int CategoryIndex(int sumIndex, RatingClass cls) {
  return sumIndex * 4 + static_cast<int>(cls);
}
// Table 1, "テスト用": the table that KM fills anew at random on request.
inline constexpr char kTestTableName[] = "テスト用";
inline constexpr char kTestTableFile[] = "1.RND";

// "AA", "AB", ... "DD".
std::string CategoryName(int category);
// The file of a category: its two letters + the table's suffix ("AA" + "1.RND").
std::string CategoryFile(int category, std::string_view conditionTableFile);

// The mark of a class; no class is a full-width space, so that every mark takes two bytes.
std::string_view RatingMark(RatingClass cls);

class ConditionTable {
 public:
  // Category files keep at most this many numbers; loading reads no more.
  static constexpr int kMaxNumbers = kCategoryRecords;

  ConditionTable() = default;

  // Replaces the numbers of one category, in the given order.  Numbers of 0 or less are
  // kept in the list but never match a sum.
  void SetNumbers(int category, std::vector<int> numbers);
  const std::vector<int>& Numbers(int category) const { return numbers_[category]; }

  // True when the value is a positive number of the category's list.
  bool Contains(int category, int value) const {
    if (value <= 0) return false;
    if (value < kMaskLimit) {
      return (masks_[category][value >> 6] >> (value & 63)) & 1;
    }
    for (int n : numbers_[category]) {
      if (n == value) return true;
    }
    return false;
  }

 private:
  // Values below this limit are looked up in a bit mask; the rare larger ones in the list.
  static constexpr int kMaskLimit = 256;

  std::array<std::vector<int>, kCategoryCount> numbers_;
  std::array<std::array<uint64_t, kMaskLimit / 64>, kCategoryCount> masks_{};
};

// Reads the 16 category files of the table (records of 4 bytes, the number in the first
// two), at most 40 numbers each in record order.  A missing file is created empty and
// gives an empty list.
ConditionTable LoadConditionTable(const std::string& conditionTableFile);

// The class of a value for sum sumIndex (0..3): the first of A, B, C, D whose list holds it.
RatingClass RateSum(const ConditionTable& table, int sumIndex, int value);

// "(" + the four marks + ")" + a space: always 11 bytes in Shift_JIS.
std::string RatingLineText(const ConditionTable& table, const Sums& sums);

enum class Device { kScreen, kPrinter };
// Prints the rating line and ends the line, on the screen in the current colour or on the
// printer.
void PrintRatingLine(Console& console, const ConditionTable& table, const Sums& sums,
                     Device device = Device::kScreen);

}  // namespace km
