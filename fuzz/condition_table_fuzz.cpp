// The reader of a condition table: 16 category files of 4-byte records.  The input is
// cut into the contents of the 16 files of table 1 (a missing part: a missing file).
// Properties: no crash; each category holds the numbers of its first 40 whole records,
// in order; a rating is the first class whose list holds the value, and the rating line
// always takes 11 bytes.
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "evaluation/condition_table.h"
#include "fuzz_support.h"

using km::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const auto parts =
      km::fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), "\xFF\xFF", 16);
  for (int c = 0; c < km::kCategoryCount; ++c) {
    const std::string file = km::CategoryFile(c, km::kTestTableFile);
    if (c < static_cast<int>(parts.size())) {
      km::fuzz::WriteFile(file, parts[c]);
    } else {
      km::DeleteFile(file);
    }
  }
  const km::ConditionTable table = km::LoadConditionTable(km::kTestTableFile);
  for (int c = 0; c < km::kCategoryCount; ++c) {
    std::vector<int> expected;
    if (c < static_cast<int>(parts.size())) {
      for (std::size_t at = 0; at + 4 <= parts[c].size() && expected.size() < 40; at += 4) {
        expected.push_back(km::GetInt16(parts[c], at));
      }
    }
    Check(table.Numbers(c) == expected, "a category holds its first 40 records");
    for (int n : expected) Check(table.Contains(c, n) == (n > 0), "a positive number matches");
  }
  for (int value = -2; value < 300; value += value < 40 ? 1 : 37) {
    km::Sums sums{};
    for (int s = 0; s < 4; ++s) {
      const km::RatingClass cls = km::RateSum(table, s, value);
      if (cls != km::RatingClass::kNone) {
        Check(table.Contains(km::CategoryIndex(s, cls), value), "the class holds the value");
      }
      for (int k = 0; k < static_cast<int>(cls) && k < 4; ++k) {
        Check(!table.Contains(km::CategoryIndex(s, static_cast<km::RatingClass>(k)), value),
              "no better class holds the value");
      }
      sums[s] = value;
    }
    Check(km::SjisLength(km::RatingLineText(table, sums)) == 11, "a rating line takes 11 bytes");
  }
  return 0;
}
