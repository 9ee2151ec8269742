/*
 * Checks the byte layout of category files, the limits on reading, and the way through a real file
 * and back.
 */
#include "evaluation/category_file.h"

#include <gtest/gtest.h>

#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

TEST(CategoryFileTest, FortyRecordsOfFourBytesTheNumberLittleEndianFirst) {
  const std::string bytes = CategoryBytes({5, 300, -2});
  ASSERT_EQ(bytes.size(), 160u);
  // 300 is 0x012c and is stored as 2c 01; -2 in two's complement is fe ff. Three records take 12
  // bytes, so 148 of the 160 remain zero.
  EXPECT_EQ(bytes.substr(0, 12),
            std::string("\x05\x00\x00\x00\x2c\x01\x00\x00\xfe\xff\x00\x00", 12));
  EXPECT_EQ(bytes.substr(12), std::string(148, '\0'));
  // Numbers beyond the forty records are left out.
  EXPECT_EQ(CategoryBytes(std::vector<int>(45, 7)), CategoryBytes(std::vector<int>(40, 7)));
}

TEST(CategoryFileTest, ReadingTakesWholeRecordsAndAtMostForty) {
  // The last case joins two full files to 320 bytes, or 80 records; the 2 stands in record 41 and
  // must not be read.
  const struct {
    std::string bytes;
    std::vector<int> numbers;
  } cases[] = {
      {"", {}},
      {std::string("\x09\x00\x00\x00\x07", 5), {9}},  // a partial last record does not count
      {std::string("\x09\x00\x63\x63", 4), {9}},      // the last two bytes are not the number
      {CategoryBytes({3, 4}), {3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {CategoryBytes(std::vector<int>(40, 1)) + CategoryBytes({2}), std::vector<int>(40, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    EXPECT_EQ(CategoryNumbersFromBytes(c.bytes), c.numbers);
  }
}

TEST(CategoryFileTest, SavedNumbersLoadBackAndAMissingFileIsMadeEmpty) {
  test::TempWorkDir dir;
  EXPECT_TRUE(LoadCategoryNumbers("AA1.RND").empty());
  EXPECT_TRUE(FileExists("AA1.RND"));
  SaveCategoryNumbers("AA1.RND", {12, 81});
  const std::vector<int> back = LoadCategoryNumbers("AA1.RND");
  // Two numbers were saved, but the file is padded to 40 records and the zeros come back as
  // numbers.
  ASSERT_EQ(back.size(), 40u);
  EXPECT_EQ(back[0], 12);
  EXPECT_EQ(back[1], 81);
  EXPECT_EQ(back[2], 0);
}

}  // namespace
}  // namespace km
