/*
 * Tests GatherSheet once with readings and a table that rates all four sums, and once with
 * neither. The first test follows one name, 真紀, through strokes, sums, ratings and formation, and
 * checks the order and readings of the rest. The second shows what stays at its default when
 * nothing is supplied.
 */
#include "candidates/sheet.h"

#include <gtest/gtest.h>

#include "candidates/menu_test_support.h"

namespace km {
namespace {

using test::Kanji;
using test::Name;

// Each sum of 真紀 gets a different class, so a mixed-up sum index shows as a wrong rating. The
// other three numbers come from the same strokes: 5+4 = 9, 3+9 = 12 and 4+9 = 13.
ConditionTable Table() {
  ConditionTable table;
  table.SetNumbers(CategoryIndex(0, RatingClass::kA), {21});  // 山田真紀 3+5+4+9
  table.SetNumbers(CategoryIndex(1, RatingClass::kB), {9});
  table.SetNumbers(CategoryIndex(2, RatingClass::kC), {12});
  table.SetNumbers(CategoryIndex(3, RatingClass::kD), {13});
  return table;
}

// The sheet shows group 1 first, each group in the table's order, with the ratings of the
// condition table, the readings in full-width katakana and the mark of a reading that the
// kanji do not give.
TEST(GatherSheet, GroupsBestFirstWithRatingsAndReadings) {
  Settings s = test::MakeSettings();
  s.sumNames = {"総格", "人格", "外格", "地格"};
  const std::vector<Candidate> candidates = test::SheetCandidates();
  const CandidateReadingMarks marks(test::SheetReadings(), nullptr, candidates);
  const SheetContent sheet = GatherSheet(s, Table(), candidates, "2026/03/04", &marks);
  EXPECT_EQ(sheet.family, "山田");
  EXPECT_EQ(sheet.familyKanji, (std::vector<std::string>{"山", "田"}));
  EXPECT_EQ(sheet.familyStrokes, (std::vector<int>{3, 5}));
  EXPECT_EQ(sheet.childWord, "男の子");
  EXPECT_EQ(sheet.date, "2026年3月4日");
  EXPECT_EQ(sheet.conditionTableName, "テスト用");
  EXPECT_EQ(sheet.methods[0], "苗字と名前のすべての字の画数の合計");
  // Two names in group 1 and one in each of the others.
  EXPECT_EQ(sheet.NameCount(), 4);

  // Writes a name as kanji, slash, reading, with "!" for an unusual reading, so that one
  // comparison covers order, reading and mark. A name whose reading is open ends in the slash.
  auto writings = [](const std::vector<SheetName>& names) {
    std::vector<std::string> w;
    for (const SheetName& n : names) {
      std::string text;
      for (const std::string& k : n.kanji) text += k;
      w.push_back(text + "/" + n.reading + (n.unusualReading ? "!" : ""));
    }
    return w;
  };
  EXPECT_EQ(writings(sheet.groups[0]), (std::vector<std::string>{"心愛/ココア!", "大翔/ハルト"}));
  EXPECT_EQ(writings(sheet.groups[1]), (std::vector<std::string>{"恵/"}));
  EXPECT_EQ(writings(sheet.groups[2]), (std::vector<std::string>{"真紀/マキ"}));

  const SheetName& maki = sheet.groups[2][0];
  EXPECT_EQ(maki.strokes, (std::vector<int>{4, 9}));
  EXPECT_EQ(maki.sums, (Sums{21, 9, 12, 13}));
  EXPECT_EQ(maki.ratings, (std::array<RatingClass, 4>{RatingClass::kA, RatingClass::kB,
                                                      RatingClass::kC, RatingClass::kD}));
  // The formation comes from a separate call, so its values must be seen to agree with the sums.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(maki.formation[i].value, maki.sums[i]);
}

// Without the readings every reading is open and none is marked.
TEST(GatherSheet, WithoutReadingsEveryReadingIsOpen) {
  Settings s = test::MakeSettings();
  s.sex = 2;
  const SheetContent sheet =
      GatherSheet(s, ConditionTable{}, {Name(1, {Kanji("恵", 10, 10)})}, "2026/12/20");
  EXPECT_EQ(sheet.childWord, "女の子");
  ASSERT_EQ(sheet.groups[0].size(), 1u);
  EXPECT_EQ(sheet.groups[0][0].reading, "");
  EXPECT_FALSE(sheet.groups[0][0].unusualReading);
  // No number is set in this table, so the total 3+5+10 = 18 belongs to no class.
  EXPECT_EQ(sheet.groups[0][0].ratings[0], RatingClass::kNone);
}

}  // namespace
}  // namespace km
