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

const std::vector<std::string> kFile = {
    "\"NAMAE\",3,2",
    "\"翔\",1234",
    "\"陽\",50",
    "\"々\",7",
    "\"ﾊﾙﾄ\",\"陽翔\",1,\"晴斗\",1,\"遥斗\",0",
    "\"ﾅﾅ\",\"菜々\",2",
};

TEST(NamesFileTest, GivesTheWritingsOfAReadingAndTheUseCountsOfKanji) {
  const NamesFile file = NamesFile::FromBytes("NAMAE.DAT", Sjis(kFile));
  const std::vector<RealName>& haruto = file.Writings("ﾊﾙﾄ");
  ASSERT_EQ(haruto.size(), 3u);
  EXPECT_EQ(haruto[0].writing, "陽翔");
  EXPECT_EQ(haruto[0].sex, NameSex::kBoy);
  EXPECT_EQ(haruto[2].writing, "遥斗");
  EXPECT_EQ(haruto[2].sex, NameSex::kEither);
  EXPECT_EQ(file.Writings("ﾅﾅ").at(0).sex, NameSex::kGirl);
  EXPECT_TRUE(file.Writings("ﾕｲ").empty());
  EXPECT_EQ(file.UseCount("翔"), 1234);
  EXPECT_EQ(file.UseCount("々"), 7);
  EXPECT_EQ(file.UseCount("斗"), 0);
  EXPECT_EQ(file.ReadingCount(), 2u);
}

TEST(NamesFileTest, AMalformedFileIsAFileErrorNamingTheFileAndTheLine) {
  struct Case {
    std::vector<std::string> lines;
    std::string said;
  };
  const std::vector<Case> cases = {
      {{"\"NAME\",0,0"}, "1 行目"},
      {{"\"NAMAE\",1,0"}, "漢字の行が足りません"},
      {{"\"NAMAE\",0,1"}, "読みの行が足りません"},
      // A count far beyond what the file holds: refused without room made for it.
      {{"\"NAMAE\",0,999999999", "\"ﾕｲ\",\"結\",2"}, "読みの行が足りません"},
      {{"\"NAMAE\",0,0", "\"ﾕｲ\",\"結\",2"}, "多くの行"},
      {{"\"NAMAE\",1,0", "\"a\",3"}, "漢字ではありません"},
      {{"\"NAMAE\",1,0", "\"翔\",x"}, "使われた数が数ではありません"},
      {{"\"NAMAE\",0,1", "\"ゆい\",\"結\",2"}, "半角カタカナではありません"},
      {{"\"NAMAE\",0,1", "\"ﾕｲ\",\"結\",3"}, "性別"},
      {{"\"NAMAE\",0,1", "\"ﾕｲ\",\"結\""}, "組です"},
      {{"\"NAMAE\",0,1", "\"ﾅﾅ\",\"々菜\",2"}, "書き方ではありません"},
      {{"\"NAMAE\",0,1", "\"ﾕｲ\",\"結衣花子\",2"}, "書き方ではありません"},
      {{"\"NAMAE\",0,2", "\"ﾕｲ\",\"結\",2", "\"ﾕｲ\",\"唯\",2"}, "3 行目: 同じ読みが２度"},
  };
  for (const Case& c : cases) {
    try {
      NamesFile::FromBytes("NAMAE.DAT", Sjis(c.lines));
      ADD_FAILURE() << "accepted: " << c.lines.back();
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), "NAMAE.DAT");
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
  }
}

TEST(NamesFileTest, AMissingFileIsAFileError) {
  test::TempWorkDir work;
  EXPECT_THROW(NamesFile::Load(), FileError);
  WriteTextFile(kNamesFile, kFile);
  EXPECT_EQ(NamesFile::Load().Writings("ﾊﾙﾄ").size(), 3u);
}

TEST(NamesFileTest, NameCharactersAreKanjiAndTheRepeatMark) {
  for (const char* ch : {"翔", "々", "一", "龍", "𠮷"}) EXPECT_TRUE(IsNameCharacter(ch)) << ch;
  for (const char* ch : {"ｱ", "あ", "ア", "a", "〆", "１", "", "翔翔"}) {
    EXPECT_FALSE(IsNameCharacter(ch)) << ch;
  }
}

}  // namespace
}  // namespace km
