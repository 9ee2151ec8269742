/*
 * Checks the readings through real files and through bytes given directly: saving and loading
 * again, dropping names that left the table, and refusing malformed lines. The expected bytes are
 * built with EncodeLines, so the sources can hold the text as UTF-8.
 */
#include "candidates/candidate_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

TEST(CandidateReadings, AMissingFileHoldsNoReadingsAndSaveWritesTheQuotedForm) {
  // Load and Save use bare file names, so the test needs a directory of its own.
  test::TempWorkDir dir;
  CandidateReadings boys = CandidateReadings::Load(1);
  EXPECT_EQ(boys.Of("晴都"), "");
  boys.Set("晴都", "ﾊﾙﾄ");
  boys.Set("大和", "ﾔﾏﾄ");
  boys.Set("晴都", "ﾊﾙﾄﾞ");  // changed in place, the order stays
  boys.Save();
  EXPECT_EQ(test::GetBytes("名読男.DAT"), EncodeLines({"\"晴都\",\"ﾊﾙﾄﾞ\"", "\"大和\",\"ﾔﾏﾄ\""}));
  EXPECT_FALSE(FileExists("名読女.DAT"));

  CandidateReadings again = CandidateReadings::Load(1);
  // Equality compares the entries and their order, not the path.
  EXPECT_EQ(again, boys);
  again.Remove("晴都");
  again.Set("大和", "");  // an empty reading opens it
  again.Save();
  EXPECT_EQ(test::GetBytes("名読男.DAT"), "");
  EXPECT_TRUE(CandidateReadings::Load(1).entries().empty());
}

TEST(CandidateReadings, KeepOnlyDropsTheReadingsOfNamesThatLeft) {
  CandidateReadings r = CandidateReadings::FromBytes(
      "名読女.DAT", EncodeLines({"\"心愛\",\"ｺｺｱ\"", "\"杏音\",\"ｱﾝﾈ\"", "\"菜々\",\"ﾅﾅ\""}));
  // 結衣 has no reading here, and KeepOnly adds none for it: three entries less 杏音 leave two.
  r.KeepOnly({"菜々", "心愛", "結衣"});
  EXPECT_EQ(r.Of("心愛"), "ｺｺｱ");
  EXPECT_EQ(r.Of("杏音"), "");
  EXPECT_EQ(r.Of("菜々"), "ﾅﾅ");
  EXPECT_EQ(r.entries().size(), 2u);
}

TEST(CandidateReadings, AMalformedFileNamesTheFileAndTheLine) {
  struct Case {
    std::vector<std::string> lines;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {{"\"晴都\""}, "1 行目"},
           {{"\"晴都\",\"ﾊﾙﾄ\",3"}, "1 行目"},
           {{"\"晴都\",\"ﾊﾙﾄ\"", "\"大和\",\"やまと\""}, "2 行目"},  // not half-width
           {{"\"晴都\",\"\""}, "1 行目"},
           {{"\"々斗\",\"ﾄﾄ\""}, "1 行目"},
           {{"\"晴都一\"", "\"四文字名\",\"ﾖﾝ\""}, "1 行目"},
           {{"\"Haru\",\"ﾊﾙ\""}, "1 行目"},
           {{"\"晴都\",\"ﾊﾙﾄ\"", "\"晴都\",\"ｾｲﾄ\""}, "2 行目"},  // twice
       }) {
    try {
      CandidateReadings::FromBytes("名読男.DAT", EncodeLines(c.lines));
      // Reached when nothing was thrown, which means a malformed file was accepted.
      ADD_FAILURE() << c.lines.back();
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("名読男.DAT"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace km
