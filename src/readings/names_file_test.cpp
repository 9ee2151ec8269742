/*
 * Checks NamesFile through tables built in memory, and once through a file on disk. The first
 * tests cover good data and the older header. The next ones split errors by the moment they show:
 * a bad header, kanji line or reading stops FromBytes, while a bad writing waits until Writings or
 * CheckEveryLine decodes its line. The rest cover a growing index, a missing file and the
 * characters allowed in names.
 */
#include "readings/names_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

std::string Sjis(const std::vector<std::string>& lines) { return EncodeLines(lines); }

// The header's 3 and 2 count the kanji and reading lines and must change with them. The counts of
// 翔, 1200 boys' and 60 girls' among 1234 names, overlap by 26, since a name for either sex counts
// in both.
const std::vector<std::string> kFile = {
    "\"NAMAE\",2,3,2",
    "\"翔\",1234,1200,60,1,0,\"ﾄ\",900,20,\"ｼｮｳ\",300,10,\"ｶｹﾙ\",40,0",
    "\"陽\",50,20,40,1,0,\"ﾊﾙ\",15,20",
    "\"々\",7,2,6,1,0",
    "\"ﾊﾙﾄ\",\"陽翔\",1,1,\"晴斗\",1,0,\"遥斗\",0,1",
    "\"ﾅﾅ\",\"菜々\",2,0",
};

TEST(NamesFileTest, GivesTheWritingsOfAReadingAndWhatNamesDoWithEachKanji) {
  const NamesFile file = NamesFile::FromBytes("NAMAE.DAT", Sjis(kFile));
  const std::vector<RealName> haruto = file.Writings("ﾊﾙﾄ");
  ASSERT_EQ(haruto.size(), 3u);
  EXPECT_EQ(haruto[0].writing, "陽翔");
  EXPECT_EQ(haruto[0].sex, NameSex::kBoy);
  EXPECT_TRUE(haruto[0].today);
  EXPECT_FALSE(haruto[1].today);
  EXPECT_EQ(haruto[2].writing, "遥斗");
  EXPECT_EQ(haruto[2].sex, NameSex::kEither);
  EXPECT_EQ(file.Writings("ﾅﾅ").at(0).sex, NameSex::kGirl);
  EXPECT_TRUE(file.Writings("ﾕｲ").empty());
  EXPECT_TRUE(file.Writings("ゆい").empty());  // not a stored reading at all

  const KanjiFacts* sho = file.Kanji("翔");
  ASSERT_NE(sho, nullptr);
  EXPECT_EQ(sho->use, 1234);
  EXPECT_EQ(sho->boys, 1200);
  EXPECT_EQ(sho->girls, 60);
  EXPECT_TRUE(sho->legal);
  EXPECT_FALSE(sho->avoided);
  ASSERT_EQ(sho->readings.size(), 3u);
  EXPECT_EQ(sho->readings[2].reading, "ｶｹﾙ");
  EXPECT_EQ(sho->readings[2].boys, 40);
  EXPECT_EQ(sho->readings[2].girls, 0);
  EXPECT_TRUE(file.Kanji("々")->readings.empty());
  // 斗 stands in the writing 晴斗 but has no kanji line of its own, and Kanji looks at those lines
  // alone.
  EXPECT_EQ(file.Kanji("斗"), nullptr);
  EXPECT_EQ(file.UseCount("翔"), 1234);
  EXPECT_EQ(file.UseCount("斗"), 0);
  EXPECT_EQ(file.ReadingCount(), 2u);
  EXPECT_EQ(file.KanjiCount(), 3u);
  EXPECT_EQ(file.Readings(), (std::vector<std::string>{"ﾊﾙﾄ", "ﾅﾅ"}));
  // A copy reads as the original (the index points into bytes they share).
  const NamesFile copy = file;
  EXPECT_EQ(copy.Writings("ﾅﾅ").at(0).writing, "菜々");
}

TEST(NamesFileTest, TheLayoutBeforeIsRecognisedAndReportedAsSuch) {
  // Two numbers after "NAMAE" are what marks this layout; the exception comes from the header,
  // before the other lines are read.
  const std::vector<std::string> old = {"\"NAMAE\",1,1", "\"翔\",1234", "\"ﾊﾙﾄ\",\"陽翔\",1"};
  try {
    NamesFile::FromBytes("NAMAE.DAT", Sjis(old));
    ADD_FAILURE() << "the old layout was read";
  } catch (const OldNamesLayout& e) {
    EXPECT_EQ(e.file(), "NAMAE.DAT");
    EXPECT_NE(std::string(e.what()).find("以前の形式"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("新しい NAMAE.DAT"), std::string::npos) << e.what();
  }
}

TEST(NamesFileTest, AMalformedFileIsAFileErrorNamingTheFileAndTheLine) {
  struct Case {
    std::vector<std::string> lines;
    std::string said;
  };
  const std::string kanji = "\"翔\",3,2,1,1,0,\"ﾄ\",2,0";
  // Each fragment is part of the message expected, so a case also fails when its input is refused
  // for another reason.
  const std::vector<Case> cases = {
      {{}, "空です"},
      {{"\"NAME\",2,0,0"}, "1 行目"},
      {{"\"NAMAE\",3,0,0"}, "1 行目"},  // a layout this reader does not know
      {{"\"NAMAE\",2,0,0,0"}, "1 行目"},
      {{"\"NAMAE\",2,1,0"}, "漢字の行が足りません"},
      {{"\"NAMAE\",2,0,1"}, "読みの行が足りません"},
      // A count far beyond what the file holds: refused without room made for it.
      {{"\"NAMAE\",2,0,99999999", "\"ﾕｲ\",\"結\",2,0"}, "読みの行が足りません"},
      {{"\"NAMAE\",2,0,0", "\"ﾕｲ\",\"結\",2,0"}, "2 行目: 最初の行の数より多く"},
      {{"\"NAMAE\",2,1,0", "\"a\",3,2,1,1,0"}, "漢字ではありません"},
      {{"\"NAMAE\",2,1,0", "\"翔\",x,2,1,1,0"}, "使われた数が数ではありません"},
      {{"\"NAMAE\",2,1,0", "\"翔\",3,2,1,2,0"}, "名前に使える字の印"},
      {{"\"NAMAE\",2,1,0", "\"翔\",3,2,1,1"}, "避ける字の印がありません"},
      {{"\"NAMAE\",2,1,0", "\"翔\",3,2,1,1,0,\"と\",1,1"}, "半角カタカナではありません"},
      {{"\"NAMAE\",2,1,0", "\"翔\",3,2,1,1,0,\"ﾄ\",1"}, "女の子の名前の数がありません"},
      {{"\"NAMAE\",2,2,0", kanji, kanji}, "3 行目: 同じ漢字が２度"},
      {{"\"NAMAE\",2,1,0", "\"翔\",3,2,1,1,0,"}, "行が , で終わっています"},
      {{"\"NAMAE\",2,0,1", "\"ゆい\",\"結\",2,0"}, "半角カタカナではありません"},
      {{"\"NAMAE\",2,0,1", "\"ﾕｲ\""}, "組です"},
      {{"\"NAMAE\",2,0,2", "\"ﾕｲ\",\"結\",2,0", "\"ﾕｲ\",\"唯\",2,0"}, "3 行目: 同じ読みが２度"},
      {{"\"NAMAE\",2,0,1", "\"ﾕｲ"}, "閉じる"},
  };
  for (const Case& c : cases) {
    try {
      NamesFile::FromBytes("NAMAE.DAT", Sjis(c.lines));
      ADD_FAILURE() << "accepted: " << (c.lines.empty() ? "" : c.lines.back());
    } catch (const OldNamesLayout& e) {
      // This handler must stand before the one for FileError, its base, which would otherwise
      // catch this type too.
      ADD_FAILURE() << "taken for the layout before: " << c.lines.back();
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), "NAMAE.DAT");
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
}

TEST(NamesFileTest, AReadingLineIsCheckedWhenItsWritingsAreAsked) {
  struct Case {
    std::string line;
    std::string said;
  };
  // Each line breaks one item of its triple but begins with a good reading, so FromBytes accepts
  // it.
  const std::vector<Case> cases = {
      {"\"ﾕｲ\",\"結\",3,0", "性別"},
      {"\"ﾕｲ\",\"結\",2,2", "今の名前の印"},
      {"\"ﾕｲ\",\"結\",2", "今の名前の印"},
      {"\"ﾕｲ\",\"々結\",2,0", "名前の書き方ではありません"},
      {"\"ﾕｲ\",\"結衣花子\",2,0", "名前の書き方ではありません"},
      {"\"ﾕｲ\",結,2,0", "書き方が \" で囲まれていません"},
  };
  for (const Case& c : cases) {
    // The line stands third: the error names it.
    const NamesFile file =
        NamesFile::FromBytes("NAMAE.DAT", Sjis({"\"NAMAE\",2,0,2", "\"ﾅﾅ\",\"菜々\",2,0", c.line}));
    EXPECT_EQ(file.Writings("ﾅﾅ").size(), 1u);
    for (int check = 0; check < 2; ++check) {
      try {
        if (check == 0) {
          file.Writings("ﾕｲ");
        } else {
          file.CheckEveryLine();
        }
        ADD_FAILURE() << "accepted: " << c.line;
      } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "NAMAE.DAT");
        EXPECT_NE(std::string(e.what()).find("3 行目: " + c.said), std::string::npos) << e.what();
      }
    }
  }
}

TEST(NamesFileTest, EveryReadingIsFoundWhenItsLinesAreShorterThanTheRoomMadeForThem) {
  // Seventy lines of eight bytes, fewer than the room made for the count assumes: the
  // index grows as they come, every reading is found and one given twice is refused.
  std::vector<std::string> readings;
  for (const std::string& a : Characters("ｱｲｳｴｵｶｷｸｹｺ")) {
    for (const std::string& b : Characters("ｻｼｽｾｿﾀﾁ")) readings.push_back(a + b);
  }
  std::vector<std::string> lines = {"\"NAMAE\",2,0," + std::to_string(readings.size())};
  // The x has no quotes, so the line loads but fails to decode. The checks below rest on this: a
  // reading found throws, one not found gives an empty list.
  for (const std::string& r : readings) lines.push_back("\"" + r + "\",x");
  // The header's 16 bytes and 70 lines of 8 make 576, so the room is 57 and the table starts with
  // 128 slots; it doubles at the 65th line.
  const NamesFile file = NamesFile::FromBytes("NAMAE.DAT", Sjis(lines));
  EXPECT_EQ(file.ReadingCount(), readings.size());
  EXPECT_EQ(file.Readings(), readings);
  for (const std::string& r : readings) EXPECT_THROW(file.Writings(r), FileError) << r;
  EXPECT_TRUE(file.Writings("ﾅ").empty());
  // The count goes up to 71 so that the repeated reading is reached as an expected line, not
  // refused as one too many.
  lines[0] = "\"NAMAE\",2,0," + std::to_string(readings.size() + 1);
  lines.push_back("\"" + readings[3] + "\",x");
  EXPECT_THROW(NamesFile::FromBytes("NAMAE.DAT", Sjis(lines)), FileError);
}

TEST(NamesFileTest, AMissingFileIsAFileError) {
  test::TempWorkDir work;
  // Load takes NAMAE.DAT by default, so this must run before the file is written below.
  EXPECT_THROW(NamesFile::Load(), FileError);
  WriteTextFile(kNamesFile, kFile);
  EXPECT_EQ(NamesFile::Load().Writings("ﾊﾙﾄ").size(), 3u);
}

TEST(NamesFileTest, NameCharactersAreKanjiAndTheRepeatMark) {
  // 一 is U+4E00, the first of its range, and 𠮷 is U+20BB7, which takes four bytes in UTF-8.
  for (const char* ch : {"翔", "々", "一", "龍", "𠮷"}) EXPECT_TRUE(IsNameCharacter(ch)) << ch;
  // 〆 is U+3006, the very next after 々; the last two entries hold no character and two.
  for (const char* ch : {"ｱ", "あ", "ア", "a", "〆", "１", "", "翔翔"}) {
    EXPECT_FALSE(IsNameCharacter(ch)) << ch;
  }
}

}  // namespace
}  // namespace km
