#include "console/screen.h"

#include <gtest/gtest.h>

namespace km {
namespace {

TEST(ScreenTest, TextWrapsAtColumn80AndLineEndAfterFullLineAddsNoBlankRow) {
  Screen s;
  s.PrintLine(std::string(80, 'a'));
  s.PrintLine("b");
  EXPECT_EQ(s.RowText(1), std::string(80, 'a'));
  EXPECT_EQ(s.RowText(2), "b");
  s.PrintText(std::string(85, 'c'));
  EXPECT_EQ(s.RowText(3), std::string(80, 'c'));
  EXPECT_EQ(s.RowText(4), "ccccc");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 6);
}

TEST(ScreenTest, FullWidthCharacterNeverSplitsAtColumn80) {
  Screen s;
  s.PrintText(std::string(79, 'x') + "漢字");
  EXPECT_EQ(s.RowText(1), std::string(79, 'x'));
  EXPECT_EQ(s.RowText(2), "漢字");
  EXPECT_EQ(s.At(2, 1).width, 2);
  EXPECT_EQ(s.At(2, 2).width, 0);
  EXPECT_EQ(s.column(), 5);
}

TEST(ScreenTest, OverwritingHalfOfAWideCharacterBlanksTheOtherHalf) {
  Screen s;
  s.PrintText("漢字");
  s.MoveCursor(1, 2);
  s.PrintText("a");
  EXPECT_EQ(s.RowText(1), " a字");
}

TEST(ScreenTest, ScrollsInsideTheTextWindowOnly) {
  Screen s;
  s.MoveCursor(1, 1);
  s.PrintText("top");
  s.MoveCursor(25, 1);
  s.PrintText("bottom");
  s.SetTextWindow(10, 12);
  for (int i = 1; i <= 5; ++i) s.PrintLine("line" + std::to_string(i));
  EXPECT_EQ(s.RowText(1), "top");
  EXPECT_EQ(s.RowText(25), "bottom");
  EXPECT_EQ(s.RowText(9), "");
  EXPECT_EQ(s.RowText(10), "line4");
  EXPECT_EQ(s.RowText(11), "line5");
  EXPECT_EQ(s.RowText(12), "");
  EXPECT_EQ(s.RowText(13), "");
}

TEST(ScreenTest, ClearWindowClearsOnlyTheWindowAndHomesTheCursor) {
  Screen s;
  for (int i = 1; i <= 25; ++i) s.PrintText("r" + std::to_string(i) + (i < 25 ? "\n" : ""));
  s.SetTextWindow(16, 25);
  s.ClearWindow();
  EXPECT_EQ(s.RowText(15), "r15");
  EXPECT_EQ(s.RowText(16), "");
  EXPECT_EQ(s.row(), 16);
  s.SetTextWindow();
  s.ClearWindow();
  EXPECT_EQ(s.Text(), std::string(25, '\n'));
}

TEST(ScreenTest, CellsKeepTheirColourAndControlCharactersShowAsBlanks) {
  Screen s;
  s.SetColour(20);
  s.PrintText("a\tb");
  EXPECT_EQ(s.RowText(1), "a b");
  EXPECT_EQ(s.At(1, 1).colour, 20);
  s.SetColour(99);
  EXPECT_EQ(s.colour(), 31);
}

TEST(ScreenTest, HalfWidthKatakanaAndRuledLinesTakeOneColumn) {
  Screen s;
  s.PrintText("ｱｲｳ┃━");
  EXPECT_EQ(s.column(), 6);
}

}  // namespace
}  // namespace km
