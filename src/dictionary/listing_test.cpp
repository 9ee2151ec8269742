/*
 * Sorts a small dictionary file through the scratch file and checks the order of the kanji, the
 * calls of beforePass and the untouched header records.
 */
#include "dictionary/listing.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/menu_test_support.h"

namespace km {
namespace {

using test::Entry;
using test::GetBytes;
using test::KanjiOf;

void Sort(const std::string& file, int kind) {
  std::vector<int> passes;
  // Collects the announced stroke counts. The extra pass for stroke count 0 is silent, so 26 calls
  // are expected and not 27.
  WriteSortedToScratch(file, kind, [&](int n) { passes.push_back(n); });
  ReplaceDictionaryFile(file);
  ASSERT_EQ(passes.size(), 26u);
  EXPECT_EQ(passes.front(), 1);
  EXPECT_EQ(passes.back(), 26);
}

TEST(SortTest, OrdersByTheKindAndKeepsTheOrderWithinAStrokeCount) {
  test::TempWorkDir work;
  const std::string file = test::kTestDictionaryFile;
  test::WriteDictionary(
      file, {Entry("甲", {5, 9, 1, 1}), Entry("乙", {3, 9, 1, 1}), Entry("丙", {5, 2, 1, 1}),
             Entry("丁", {26, 2, 1, 1}), Entry("戊", {3, 26, 1, 1}), Entry("零", {0, 0, 0, 0}),
             Entry("己", {1, 9, 1, 1})});
  Sort(file, 1);
  // The counts under kind 1 now run 1, 3, 3, 5, 5, 26, 0. "乙" stays before "戊" and "甲" before "丙",
  // as they were written.
  EXPECT_EQ(KanjiOf(file), (std::vector<std::string>{"己", "乙", "戊", "甲", "丙", "丁", "零"}));
  const std::string byKind1 = GetBytes(file);
  Sort(file, 1);
  EXPECT_EQ(GetBytes(file), byKind1);  // sorting twice changes nothing
  Sort(file, 2);
  // Equal counts under kind 2 keep their order by kind 1; the header stays in front.
  EXPECT_EQ(KanjiOf(file), (std::vector<std::string>{"丙", "丁", "己", "乙", "甲", "戊", "零"}));
  const std::vector<KanjiEntry> records = test::ReadDictionary(file);
  for (int i = 0; i < kHeaderRecordCount; ++i) EXPECT_EQ(records[i], test::HeaderEntries()[i]);
}

}  // namespace
}  // namespace km
