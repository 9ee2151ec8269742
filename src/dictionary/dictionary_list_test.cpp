/*
 * Tests the dictionary list, its name and file checks, the colours of its editing screen, and the
 * files of reviewed stroke counts. Tests that touch files run in a temporary work directory, write
 * Shift_JIS bytes there directly and compare the resulting bytes, so that quoting and line ends
 * are checked along with the names. The screen test feeds scripted answers to a console and
 * examines what is left on its screen.
 */
#include "dictionary/dictionary_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/menu_test_support.h"
#include "dictionary/own_dictionary.h"
#include "dictionary/reviewed_strokes.h"
#include "dictionary/test_support.h"

namespace km {
namespace {

using Names = std::vector<std::string>;
using test::GetBytes;
using test::PutBytes;

// Literals here are UTF-8 while the files hold Shift_JIS. value() throws on text that cannot be
// converted, so a wrong literal stops the test.
std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8).value(); }

TEST(DictionaryList, ReadsNamesInFileOrderUpToTheFirstEmptyOne) {
  test::TempWorkDir dir;
  EXPECT_THROW(ReadDictionaryList(), FileError);
  PutBytes("辞書.DAT", Sjis("\"標準辞書\"\r\n\"自分辞書\"\r\n\r\n\"人名辞書\"\r\n"));
  // The bare line in the middle yields no item and does not end the list; only a quoted empty name
  // does, as the next case shows.
  EXPECT_EQ(ReadDictionaryList(), (Names{"標準辞書", "自分辞書", "人名辞書"}));
  PutBytes("辞書.DAT", Sjis("\"標準辞書\"\r\n\"\"\r\n\"人名辞書\"\r\n"));
  EXPECT_EQ(ReadDictionaryList(), (Names{"標準辞書"}));
  PutBytes("辞書.DAT", "");
  EXPECT_EQ(ReadDictionaryList(), Names{});
}

TEST(DictionaryList, AppendsANameAsANewLastLine) {
  test::TempWorkDir dir;
  EXPECT_THROW(AppendDictionaryName("標準辞書"), FileError);  // never made from nothing
  EXPECT_FALSE(FileExists("辞書.DAT"));

  PutBytes("辞書.DAT", Sjis("\"標準辞書\""));  // the last line lacks its line end
  AppendDictionaryName("ｶﾅ辞書");
  AppendDictionaryName("自分辞書");
  // The first append supplies the missing line end, and the second finds one and adds none. The
  // half-width name is stored in its single-byte form.
  EXPECT_EQ(GetBytes("辞書.DAT"), Sjis("\"標準辞書\"\r\n\"ｶﾅ辞書\"\r\n\"自分辞書\"\r\n"));
}

TEST(DictionaryList, RefusesNamesThatCannotNameAFileOfTheWorkDirectory) {
  test::TempWorkDir dir;
  PutBytes("辞書.DAT", Sjis("\"標準辞書\"\r\n"));
  for (const std::string name : {"", "../外", "a/b", "a\\b", "..", "a..b", "タブ\t", "改行\n",
                                 "\x7F", "\xC2\x85", "引用\"符", "☃辞書", "\xFF"}) {
    // The less visible cases are "\x7F" (DEL), "\xC2\x85" (the control character U+0085 in UTF-8),
    // a snowman that Shift_JIS lacks, and "\xFF", which is not valid UTF-8.
    SCOPED_TRACE(name);
    EXPECT_TRUE(DictionaryNameProblem(name).has_value());
    EXPECT_THROW(AppendDictionaryName(name), FileError);
  }
  EXPECT_EQ(GetBytes("辞書.DAT"), Sjis("\"標準辞書\"\r\n"));
  for (const std::string name :
       {"標準辞書", "自分辞書", "My Dict.2", "ｶﾅ", "AE1", "DD10", "辞書X"}) {
    // Several of these nearly match a reserved name: "AE1" has a letter past D, "DD10" is one
    // digit too long, and "辞書X" only begins like one.
    EXPECT_EQ(DictionaryNameProblem(name), std::nullopt) << name;
  }
}

TEST(DictionaryList, RefusesTheNamesOfTheSuitesOwnFiles) {
  for (const std::string name :
       {"SUB",   "sub",  "JSUB",     "辞書",     "JOUKEN1",  "JOUKEN3", "DANJO",  "SIJI",   "LA",
        "SEI2",  "画表", "名候補男", "名候補女", "NAKOUHO2", "TPBK",    "JJK4",   "KRK1",   "KRK2",
        "KS312", "AA1",  "dc2",      "PRINTER",  "PRINTJOB", "NAMAE",   "ZENKAI", "SUB.DAT"}) {
    // "sub" and "dc2" show that case is ignored, "SUB.DAT" that an extension does not help, and
    // "KS312" that the prefix alone is enough.
    EXPECT_TRUE(DictionaryNameProblem(name).has_value()) << name;
  }
}

TEST(DictionaryList, ADictionaryFileMustReadWithItsHeaderRecords) {
  test::TempWorkDir dir;
  std::string dictionary;
  for (int i = 1; i <= 8; ++i)
    dictionary += "\"見出し\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const std::string kanji = "\"愛\",13,13,13,13,\"ｱｲ\",\"\",\"\",\"\",\"\",\"\",\">\"\r\n";
  PutBytes("良.DAT", Sjis(dictionary + kanji));
  PutBytes("見出しだけ.DAT", Sjis(dictionary));
  PutBytes("短い.DAT", Sjis(kanji));
  PutBytes("見出しなし.DAT", Sjis(kanji + dictionary));
  PutBytes("壊れ.DAT", Sjis(dictionary + "\"愛\",十三\r\n"));
  PutBytes("名簿.DAT", Sjis("\"標準辞書\"\r\n"));
  EXPECT_EQ(DictionaryFileProblem("良"), std::nullopt);
  EXPECT_EQ(DictionaryFileProblem("見出しだけ"), std::nullopt);
  // The first two fail at record 1, whose stroke counts are 13 instead of 0. "壊れ" passes its eight
  // headers and fails at record 9 with two items, "名簿" has one item in its first record, and "無い"
  // has no file.
  for (const std::string name : {"短い", "見出しなし", "壊れ", "名簿", "無い"}) {
    EXPECT_TRUE(DictionaryFileProblem(name).has_value()) << name;
  }
}

TEST(DictionaryList, RemovesEveryLineOfTheNameThroughJsubDat) {
  test::TempWorkDir dir;
  PutBytes("辞書.DAT", Sjis("\"標準辞書\"\r\n\"人名辞書\"\r\n\"自分辞書\"\r\n\"人名辞書\"\r\n"));
  PutBytes("人名辞書.DAT", "x");
  EXPECT_TRUE(RemoveDictionaryName(2));
  const std::string expected = Sjis("\"標準辞書\"\r\n\"自分辞書\"\r\n");
  EXPECT_EQ(GetBytes("辞書.DAT"), expected);
  EXPECT_EQ(GetBytes("JSUB.DAT"), expected);  // the scratch file stays
  EXPECT_TRUE(FileExists("人名辞書.DAT"));    // the dictionary file itself stays

  // Two names remain, so 3 is the first position past the end.
  for (int p : {0, 3, -1}) EXPECT_FALSE(RemoveDictionaryName(p)) << p;
  EXPECT_EQ(GetBytes("辞書.DAT"), expected);

  // Names after an empty one are not listed, yet a removal keeps them.
  PutBytes("辞書.DAT", Sjis("\"甲\"\r\n\"乙\"\r\n\"\"\r\n\"丙\"\r\n"));
  EXPECT_TRUE(RemoveDictionaryName(1));
  // Position 1 is "甲"; the empty entry and the unlisted "丙" are written back in their old order.
  EXPECT_EQ(GetBytes("辞書.DAT"), Sjis("\"乙\"\r\n\"\"\r\n\"丙\"\r\n"));
}

TEST(DictionaryList, TheQuestionsOfTheListScreenStandInTheColourOfTheNames) {
  test::TempWorkDir dir;
  PutBytes("辞書.DAT", Sjis("\"標準辞書\"\r\n\"自分辞書\"\r\n"));
  const Palette p{1};
  // "../x" is refused: the list is drawn anew with the reason under it, and the question
  // that follows keeps the colour too.
  auto console = test::ScriptedConsole({"../x"});
  // The single scripted answer is used up by the first question, so the second one ends in
  // EndOfInput and leaves the screen as it stood at that moment.
  EXPECT_THROW(RunDictionaryListEdit(*console, test::TestSettings()), EndOfInput);
  const Screen& screen = console->screen();
  int names = 0;
  int questions = 0;
  int refusals = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string text = screen.RowText(row);
    if (text.rfind("  (", 0) == 0) {
      ++names;
      // Column 3 is the opening parenthesis of the number, and column 8 lies within the name.
      EXPECT_EQ(screen.At(row, 3).colour, p.Normal()) << text;
      EXPECT_EQ(screen.At(row, 8).colour, p.Value()) << text;
    }
    if (text.rfind("新しく加わった辞書の名を", 0) == 0) {
      ++questions;
      EXPECT_EQ(screen.At(row, 1).colour, p.Value()) << text;
    }
    if (text.rfind("辞書の名前に「/」", 0) == 0) {
      ++refusals;
      EXPECT_EQ(screen.At(row, 1).colour, p.Notice()) << text;
      EXPECT_EQ(screen.RowText(row + 1).rfind("新しく加わった辞書の名を", 0), 0u);
    }
  }
  // The counts keep the loop from passing when no row matches. A single question also shows that
  // the first one was cleared when the list was drawn anew.
  EXPECT_EQ(names, 2);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(refusals, 1);
}

TEST(ReviewedStrokes, ListsEachValidStrokeCountOnceAndAppendsNewOnes) {
  test::TempWorkDir dir;
  EXPECT_EQ(ReadReviewedStrokes(1), std::vector<int>{});
  EXPECT_FALSE(FileExists("JJK1.RND"));  // reading creates nothing

  // 0, 27 and -3 mark nothing; 5 is listed twice in the file but once in the list.
  PutBytes("JJK2.RND", std::string("\x05\x00\x00\x00\x1B\x00\x0C\x00\x05\x00\xFD\xFF\x01", 13));
  // The file holds 16-bit little-endian numbers: 5, 0, 27, 12, 5, -3 and then a lone byte, which
  // is ignored. The explicit length of 13 is needed because the literal contains zero bytes.
  EXPECT_EQ(ReadReviewedStrokes(2), (std::vector<int>{5, 12}));

  AddReviewedStroke(3, 26);
  AddReviewedStroke(3, 1);
  AddReviewedStroke(3, 26);  // already listed: written once
  // Entries keep the order in which they were added, 26 before 1, at two bytes each.
  EXPECT_EQ(GetBytes("JJK3.RND"), std::string("\x1A\x00\x01\x00", 4));
  EXPECT_EQ(ReadReviewedStrokes(3), (std::vector<int>{26, 1}));
  // Stroke counts end at 26 and kinds at 4, so each call breaks one limit.
  EXPECT_THROW(AddReviewedStroke(3, 27), std::out_of_range);
  EXPECT_THROW(AddReviewedStroke(5, 1), std::out_of_range);

  AddReviewedStroke(4, 9);
  ClearReviewedStrokes();
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(FileExists("JJK" + std::to_string(k) + ".RND"));
  ClearReviewedStrokes();  // missing files are no error
}

}  // namespace
}  // namespace km
