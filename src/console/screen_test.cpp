/*
 * Checks the screen model by printing into a fresh Screen and reading back its rows, cells and
 * cursor, with no terminal involved. The cases cover wrapping at the right edge, full-width
 * characters, the text window, colours and control characters.
 */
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
  // The 85 characters fill row 3 and leave five on row 4, so the cursor ends in column 6.
  s.PrintText(std::string(85, 'c'));
  EXPECT_EQ(s.RowText(3), std::string(80, 'c'));
  EXPECT_EQ(s.RowText(4), "ccccc");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.column(), 6);
}

TEST(ScreenTest, FullWidthCharacterNeverSplitsAtColumn80) {
  Screen s;
  // After 79 columns one cell is left, too few for the first full-width character; both go to row
  // 2, take columns 1 to 4 and leave the cursor in column 5.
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
  // Column 2 is the second half of the first character, so its first half must turn blank while
  // the other character stays.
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
  // The third line ends on row 12 and scrolls the window for the first time. Each later line
  // scrolls it again, which leaves line4 and line5 above an empty bottom row.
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
  // The last row gets no line feed, as that would scroll r1 off the screen.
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

TEST(ScreenTest, CellsKeepTheirColour) {
  Screen s;
  s.SetColour(20);
  s.PrintText("ab");
  EXPECT_EQ(s.At(1, 1).colour, 20);
  EXPECT_EQ(s.At(1, 2).colour, 20);
  // 99 is above the highest colour number, so it is clamped to 31.
  s.SetColour(99);
  EXPECT_EQ(s.colour(), 31);
}

// Bytes of a file shown on the screen never reach the terminal as controls: each control
// character takes the columns of its escape.
TEST(ScreenTest, ControlCharactersShowAsTheirEscapes) {
  const struct {
    std::string text;
    std::string row;
  } cases[] = {
      {"a\tb", "a\\x09b"},
      {"名\x1b]2;題\x07\x1b[2J", "名\\x1b]2;題\\x07\\x1b[2J"},
      {"x\x7fy", "x\\x7fy"},
      {"\xc2\x9b"
       "31m",
       "\\x9b31m"},                // C1 CSI in UTF-8
      {"\xc2\xa0!", "\xc2\xa0!"},  // no-break space is no control
  };
  for (const auto& c : cases) {
    Screen s;
    s.PrintText(c.text);
    EXPECT_EQ(s.RowText(1), c.row) << c.text;
    // Looks at the cells themselves, since each must hold printable text and not a raw control.
    for (int col = 1; col <= 80; ++col) {
      const std::string& ch = s.At(1, col).ch;
      ASSERT_FALSE(ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7f));
      ASSERT_NE(ch, "\xc2\x9b");
    }
  }
}

TEST(ScreenTest, HalfWidthKatakanaAndRuledLinesTakeOneColumn) {
  Screen s;
  // Five characters of several bytes each end in column 6: the columns follow the display width,
  // not the byte count.
  s.PrintText("ｱｲｳ┃━");
  EXPECT_EQ(s.column(), 6);
}

}  // namespace
}  // namespace km
