/*
 * Tests rating and loading of condition tables. The rating tests fill a table in memory through
 * SetNumbers and check the class or the printed line; the loading tests write category files into
 * a temporary directory and read them back through LoadConditionTable.
 */
#include "evaluation/condition_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/codec.h"
#include "console/console.h"
#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

// Sum index times 4 plus class index: CD is 2 * 4 + 3 = 11.
constexpr int AA = 0, AB = 1, AC = 2, AD = 3, BA = 4, BB = 5, CA = 8, CD = 11, DB = 13, DD = 15;

TEST(RateSumTest, ClassesAreTestedFromAToD) {
  ConditionTable table;
  table.SetNumbers(AA, {11, 15});
  table.SetNumbers(AB, {15, 16});  // 15 is in AA as well: the better class wins
  table.SetNumbers(AC, {17});
  table.SetNumbers(AD, {18, 16});
  table.SetNumbers(BA, {19});  // another sum's lists never rate sum A
  const struct {
    int value;
    RatingClass expected;
  } cases[] = {
      {11, RatingClass::kA},   {15, RatingClass::kA},    {16, RatingClass::kB},
      {17, RatingClass::kC},   {18, RatingClass::kD},    {19, RatingClass::kNone},
      {0, RatingClass::kNone}, {-3, RatingClass::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RateSum(table, 0, c.value), c.expected);
  }
  // The same table for sum B: 19 is in BA, while 11 stands only in a list of sum A.
  EXPECT_EQ(RateSum(table, 1, 19), RatingClass::kA);
  EXPECT_EQ(RateSum(table, 1, 11), RatingClass::kNone);
}

TEST(RateSumTest, EmptySlotsAndNegativeNumbersNeverMatch) {
  ConditionTable table;
  // 38 slots stay 0, as in a file padded to its fixed size; they must not turn a sum of 0 into a
  // match.
  std::vector<int> slots(ConditionTable::kMaxNumbers, 0);
  slots[0] = 7;
  slots[1] = -4;
  table.SetNumbers(CA, slots);
  EXPECT_EQ(RateSum(table, 2, 7), RatingClass::kA);
  EXPECT_EQ(RateSum(table, 2, 0), RatingClass::kNone);
  EXPECT_EQ(RateSum(table, 2, -4), RatingClass::kNone);
}

TEST(RateSumTest, FortiethAndLargeNumbersTakePart) {
  ConditionTable table;
  std::vector<int> full;
  for (int i = 1; i <= ConditionTable::kMaxNumbers; ++i) full.push_back(i * 3);
  // This replaces 120, the 40th multiple of 3, so 120 must not match below. 700 lies above the
  // mask limit of 256 and exercises the search through the list.
  full.back() = 700;  // beyond the small values of everyday sums
  table.SetNumbers(DD, full);
  EXPECT_EQ(RateSum(table, 3, 3), RatingClass::kD);
  EXPECT_EQ(RateSum(table, 3, 700), RatingClass::kD);
  EXPECT_EQ(RateSum(table, 3, 117), RatingClass::kD);  // the 39th
  EXPECT_EQ(RateSum(table, 3, 120), RatingClass::kNone);
  // Replacing a list forgets its old numbers.
  table.SetNumbers(DD, {5});
  EXPECT_EQ(RateSum(table, 3, 3), RatingClass::kNone);
  EXPECT_EQ(RateSum(table, 3, 700), RatingClass::kNone);
  EXPECT_EQ(RateSum(table, 3, 5), RatingClass::kD);
}

TEST(RatingLineTest, MarksAndFixedWidth) {
  ConditionTable table;
  table.SetNumbers(AA, {10});
  table.SetNumbers(CA, {30});
  table.SetNumbers(CD, {12});
  table.SetNumbers(DB, {40});
  table.SetNumbers(BB, {20});
  // 10 is in AA, 99 in no list of sum B, 30 in CA and 40 in DB, which gives ◎, a full-width space,
  // ◎ and ○.
  EXPECT_EQ(RatingLineText(table, {10, 99, 30, 40}), "(◎　◎○) ");
  EXPECT_EQ(RatingLineText(table, {10, 20, 12, 40}), "(◎○×○) ");
  EXPECT_EQ(RatingLineText(table, {1, 2, 3, 4}), "(　　　　) ");
  for (const Sums& sums : {Sums{10, 99, 30, 40}, Sums{1, 2, 3, 4}, Sums{10, 20, 12, 40}}) {
    // Two brackets, four marks of two bytes and a closing space make 11 bytes, whether or not a
    // sum has a class.
    EXPECT_EQ(SjisLength(RatingLineText(table, sums)), 11u);
  }
}

TEST(RatingLineTest, ScreenAndPrinter) {
  test::TempWorkDir work;
  const std::string printer = (work.path() / "PRINTER.TXT").string();
  ConditionTable table;
  table.SetNumbers(AA, {10});
  table.SetNumbers(BA, {20});
  Console::Options options;
  options.printer = printer;
  auto console = Console::Scripted("", options);
  console->SetColour(3);
  // Text already on the row shows that the rating line starts at the cursor, here column 4, and
  // takes the current colour.
  console->PrintText("abc");
  PrintRatingLine(*console, table, {10, 20, 5, 6});
  PrintRatingLine(*console, table, {7, 20, 5, 6}, Device::kPrinter);
  EXPECT_EQ(console->screen().RowText(1), "abc(◎◎　　)");
  EXPECT_EQ(console->screen().At(1, 4).colour, 3);
  EXPECT_EQ(console->screen().row(), 2);  // the line is ended
  // 7 is not in AA, so the first mark is a space. The final space of the rating text is in the
  // file.
  EXPECT_EQ(ReadFileBytes(printer), "(　◎　　) \n");
}

class LoadConditionTableTest : public testing::Test {
 protected:
  // Writes as many records as it is given, with no padding and no limit, so a test can make a file
  // of 41 records or a short one.
  static void WriteCategory(const std::string& file, const std::vector<int>& numbers) {
    std::string bytes;
    for (int n : numbers) {
      std::string record(4, '\0');
      PutInt16(record, 0, static_cast<int16_t>(n));
      bytes += record;
    }
    RewriteFileAtomic(file, bytes);
  }

  test::TempWorkDir work_;
};

TEST_F(LoadConditionTableTest, ReadsRecordsInOrderAtMostForty) {
  std::vector<int> fortyOne;
  // 101 to 141: record 41 holds 141, which loading must leave out.
  for (int i = 1; i <= 41; ++i) fortyOne.push_back(100 + i);
  WriteCategory("AA1.RND", fortyOne);
  WriteCategory("DB1.RND", {5, -2, 0, 0});
  WriteCategory("BA2.RND", {9});  // another table's file

  const ConditionTable table = LoadConditionTable("1.RND");
  ASSERT_EQ(table.Numbers(AA).size(), 40u);
  EXPECT_EQ(table.Numbers(AA).front(), 101);
  EXPECT_EQ(table.Numbers(AA).back(), 140);
  EXPECT_EQ(RateSum(table, 0, 140), RatingClass::kA);
  EXPECT_EQ(RateSum(table, 0, 141), RatingClass::kNone);
  EXPECT_EQ(table.Numbers(DB), (std::vector<int>{5, -2, 0, 0}));
  // BA2.RND holds 9, but table 1 takes its BA numbers from BA1.RND.
  EXPECT_TRUE(table.Numbers(BA).empty());
  // Every missing category file is created empty.
  for (int category = 0; category < kCategoryCount; ++category) {
    const std::string file = CategoryFile(category, "1.RND");
    SCOPED_TRACE(file);
    ASSERT_TRUE(FileExists(file));
    if (category != AA && category != DB) {
      EXPECT_TRUE(table.Numbers(category).empty());
      EXPECT_EQ(std::filesystem::file_size(file), 0u);
    }
  }
  // A partial trailing record does not count.
  RewriteFileAtomic("BA2.RND", std::string("\x09\x00\x00\x00\x07", 5));
  const ConditionTable table2 = LoadConditionTable("2.RND");
  EXPECT_EQ(table2.Numbers(BA), (std::vector<int>{9}));
  EXPECT_EQ(RateSum(table2, 1, 9), RatingClass::kA);
  EXPECT_EQ(RateSum(table2, 0, 101), RatingClass::kNone);  // table 1's numbers are gone
}

TEST(CategoryNamesTest, LettersAndFiles) {
  EXPECT_EQ(CategoryName(0), "AA");
  EXPECT_EQ(CategoryName(7), "BD");
  EXPECT_EQ(CategoryName(15), "DD");
  // Sum 2 and class B give 2 * 4 + 1 = 9, which splits into C (9 / 4 = 2) and B (9 % 4 = 1).
  EXPECT_EQ(CategoryFile(CategoryIndex(2, RatingClass::kB), "3.RND"), "CB3.RND");
}

}  // namespace
}  // namespace km
