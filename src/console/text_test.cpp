/*
 * Checks the text helpers on literal UTF-8 texts; the two trimming tests run through tables of
 * cases and print the input of a row that fails.
 */
#include "console/text.h"

#include <gtest/gtest.h>

namespace km {
namespace {

TEST(TextTest, BlanksOfBothWidthsGoFromBothEndsButStayInside) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"結菜", "結菜"},
      {"  結菜 ", "結菜"},
      {"　結菜　", "結菜"},
      {" 　結 菜　 ", "結 菜"},
      {"結　菜", "結　菜"},
      {"　", ""},
      {"", ""},
      {"ﾊﾙﾄ ", "ﾊﾙﾄ"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutBlanks(c.typed), c.kept) << c.typed;
}

TEST(TextTest, TrimRightTakesOnlyTrailingBlanksOfBothWidths) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"総格  ", "総格"},
      {"総格　　", "総格"},
      {"総格 　 ", "総格"},
      {"  総格", "  総格"},
      {"総 格", "総 格"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimRight(c.text), c.trimmed) << c.text;
}

TEST(TextTest, TextWidthCountsAFullWidthCharacterAsTwoColumns) {
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("KM2"), 3);
  EXPECT_EQ(TextWidth("結菜"), 4);
  // Half-width kana take one column each, though each is three bytes in UTF-8.
  EXPECT_EQ(TextWidth("ﾊﾙﾄ"), 3);
  // 8 columns for SEI1.RND, 2 blanks, 4 for the two kanji and 4 for .DAT make 18.
  EXPECT_EQ(TextWidth("SEI1.RND  辞書.DAT"), 18);
}

TEST(TextTest, LinesListsEveryLineOfTheArrayInOrder) {
  static constexpr std::string_view kText[] = {"一", "二", "三"};
  EXPECT_EQ(Lines(kText), (std::vector<std::string_view>{"一", "二", "三"}));
}

}  // namespace
}  // namespace km
