/*
 * Tests the settings against real files: each fixture test writes known content into a temporary
 * work directory, then compares loaded values, raw bytes or error texts. WriteWork lays down a
 * complete set of files, and tests that need only one or two write those themselves. The sample
 * values are chosen to show where a result came from, so changing one usually means changing the
 * expectations that rest on it. The last two tests touch no files and do without the fixture.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

// Each test runs in a fresh temporary work directory.
class SettingsTest : public ::testing::Test {
 protected:
  // Here n is the number in the file name, 1 to 3, whereas FamilyStrokesFile counts characters
  // from 0. The file gets just the records given, so a short or empty one can be made.
  static void WriteSei(int n, const std::vector<int16_t>& records) {
    std::string bytes;
    for (int16_t v : records) {
      std::string r;
      PutInt16(r, 0, v);
      bytes += r;
    }
    RewriteFileAtomic("SEI" + std::to_string(n) + ".RND", bytes);
  }

  // A dictionary whose header records are named by their number.
  static void WriteDictionary(const std::string& file) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 8; ++n) {
      QuotedLine line;
      // The name, four numbers and seven texts make 12 items, the fewest LoadDictionaryHeader
      // accepts. The texts start at item 5, so "1-1" to "1-3" are the diagram texts.
      line.Text("見出し" + std::to_string(n)).Number(0).Number(0).Number(0).Number(0);
      for (int k = 1; k <= 7; ++k) line.Text(std::to_string(n) + "-" + std::to_string(k));
      lines.push_back(line.str());
    }
    // An ordinary entry after the header, which LoadDictionaryHeader must leave alone.
    lines.push_back("\"山\",3,3,3,3,\"ｻﾝ\",\"ﾔﾏ\",\"\",\"\",\"\",\"\",\">\"");
    WriteTextFile(file, lines);
  }

  // A whole work directory as the suite is delivered.
  static void WriteWork() {
    // The stored name "旧" and count 1 disagree on purpose with the dictionary header and the two
    // names in 辞書.DAT, so a test can see that LoadAllSettings replaces both.
    WriteTextFile("JOUKEN1.DAT", {"80,1,2,3,\"標準辞書\",2,\"1.RND\",\"普通\",\"旧\",1"});
    WriteTextFile("JOUKEN2.DAT", {"81,2,1,1,\"標準辞書\",3,\"2.RND\",\"テスト用\",\"新\",1"});
    WriteTextFile("JOUKEN3.DAT", {"35,1"});
    WriteTextFile("DANJO.DAT", {"2"});
    // The tens digit is the character and the ones digit the kind: 12 can only be character 1,
    // kind 2.
    WriteSei(1, {11, 12, 13, 14});
    WriteSei(2, {21, 22, 23, 24});
    WriteSei(3, {0, 0, 0, 0});
    WriteTextFile("辞書.DAT", {"\"標準辞書\"", "\"自分辞書\""});
    WriteTextFile("画表.DAT", {"1,\"普通\"", "2,\"テスト用\""});
    WriteDictionary("標準辞書.DAT");
  }

  // Takes a plain function pointer, so the lambdas passed in cannot capture anything. A call that
  // does not throw yields "no error", which then fails the comparison with a readable text.
  static std::string ErrorOf(void (*f)()) {
    try {
      f();
    } catch (const FileError& e) {
      return e.what();
    }
    return "no error";
  }

  test::TempWorkDir work_;
};

TEST_F(SettingsTest, LoadsAllSixPartsInOrder) {
  WriteWork();
  Settings s;
  // An input to LoadAllSettings, which picks the conditions file by it and does not read
  // DANJO.DAT.
  s.sex = 1;
  LoadAllSettings(s);
  EXPECT_EQ(s.conditions.reductionNumber, 80);
  EXPECT_EQ(s.conditions.sumAMethod, 1);
  EXPECT_EQ(s.conditions.sumCMethod, 2);
  EXPECT_EQ(s.conditions.sumDMethod, 3);
  EXPECT_EQ(s.conditions.dictionaryName, "標準辞書");
  EXPECT_EQ(s.conditions.strokeKind, 2);
  EXPECT_EQ(s.conditions.conditionTableFile, "1.RND");
  EXPECT_EQ(s.conditions.conditionTableName, "普通");
  EXPECT_EQ(s.conditions.strokeKindName, "見出し6");  // record strokeKind + 4 replaces "旧"
  EXPECT_EQ(s.conditions.dictionaryCount, 2);         // counted from 辞書.DAT
  EXPECT_EQ(s.display.displaySpeed, 35);
  EXPECT_EQ(s.display.colourMode, 1);
  // Kind 2 from JOUKEN1.DAT selects the second record of each SEI file.
  EXPECT_EQ(s.familyStrokes, (std::array<int, 3>{12, 22, 0}));
  EXPECT_EQ(s.dictionaryList, (std::vector<std::string>{"標準辞書", "自分辞書"}));
  ASSERT_EQ(s.conditionTableList.size(), 2u);
  EXPECT_EQ(s.conditionTableList[1].number, 2);
  EXPECT_EQ(s.conditionTableList[1].name, "テスト用");
  EXPECT_EQ(s.sumNames, (std::array<std::string, 4>{"見出し1", "見出し2", "見出し3", "見出し4"}));
  EXPECT_EQ(s.diagramTexts, (std::array<std::string, 3>{"1-1", "1-2", "1-3"}));
  EXPECT_EQ(s.strokeKindNames,
            (std::array<std::string, 4>{"見出し5", "見出し6", "見出し7", "見出し8"}));
  // DANJO.DAT holds 2 although the settings were loaded for 1: the two are independent.
  EXPECT_EQ(LoadSex(), 2);
}

TEST_F(SettingsTest, AnySexOtherThanOneUsesTheGirlsFile) {
  WriteWork();
  for (int sex : {2, 3, 0}) {
    EXPECT_EQ(ConditionsFile(sex), "JOUKEN2.DAT");
    EXPECT_EQ(LoadConditions(sex).reductionNumber, 81) << sex;
  }
  NamingConditions c = LoadConditions(1);
  c.reductionNumber = 99;
  // The comma must stay inside the quoted text and not split it into two items.
  c.conditionTableName = "a,b";
  // Sex 3 writes the girl's file, here with values taken from the boy's.
  SaveConditions(3, c);
  EXPECT_EQ(LoadConditions(2).reductionNumber, 99);
  EXPECT_EQ(LoadConditions(2).conditionTableName, "a,b");
  EXPECT_EQ(LoadConditions(1).reductionNumber, 80);  // the boy's file is untouched
  // Compares bytes, which fixes the item order, the quotes around texts only, the Shift-JIS
  // encoding and the CR LF line end.
  EXPECT_EQ(ReadFileBytes("JOUKEN2.DAT"),
            Utf8ToSjis("99,1,2,3,\"標準辞書\",2,\"1.RND\",\"a,b\",\"旧\",1\r\n").value());
}

TEST_F(SettingsTest, SavesReplaceTheirFilesWhole) {
  WriteWork();
  SaveDisplaySettings({20, 0});
  SaveSex(1);
  EXPECT_EQ(ReadFileBytes("JOUKEN3.DAT"), "20,0\r\n");
  EXPECT_EQ(ReadFileBytes("DANJO.DAT"), "1\r\n");
  EXPECT_EQ(LoadDisplaySettings().colourMode, 0);
  EXPECT_EQ(LoadSex(), 1);
}

TEST_F(SettingsTest, FamilyStrokesAreOneTwoByteRecordAKind) {
  EXPECT_EQ(FamilyStrokesFile(0), "SEI1.RND");
  EXPECT_EQ(FamilyStrokesFile(2), "SEI3.RND");
  // The length 8 is given because the bytes include zeros, at which a plain C string would end.
  EXPECT_EQ(FamilyStrokesBytes({7, 300, 0, -1}),
            std::string("\x07\x00\x2c\x01\x00\x00\xff\xff", 8));
  // Records the bytes do not hold read as 0.
  EXPECT_EQ(FamilyStrokesFromBytes(std::string("\x07\x00\x08", 3)),
            (std::array<int, kStrokeKinds>{7, 0, 0, 0}));
  SaveFamilyStrokes(1, {12, 13, 14, 15});
  EXPECT_EQ(LoadAllFamilyStrokes(1), (std::array<int, kStrokeKinds>{12, 13, 14, 15}));
  // The same counts leave the file as it is; other counts replace it.
  const auto inode = [] {
    struct stat st {};
    ::stat("SEI2.RND", &st);
    // Reading the content back could not tell a skipped write from an identical rewrite; the inode
    // number shows whether the same file is still there.
    return st.st_ino;
  };
  const auto before = inode();
  SaveFamilyStrokes(1, {12, 13, 14, 15});
  EXPECT_EQ(inode(), before);
  SaveFamilyStrokes(1, {12, 13, 14, 16});
  EXPECT_EQ(LoadAllFamilyStrokes(1)[3], 16);
}

TEST_F(SettingsTest, MissingFilesAndShortLinesNameTheFile) {
  EXPECT_EQ(ErrorOf([] { LoadDisplaySettings(); }), "ファイル JOUKEN3.DAT が見つかりません。");
  EXPECT_EQ(ErrorOf([] { LoadFamilyStrokes(1); }), "ファイル SEI1.RND が見つかりません。");
  EXPECT_FALSE(FileExists("SEI1.RND"));  // the failed load did not create it
  // Nine items, all valid; only the tenth, the dictionary count, is absent.
  WriteTextFile("JOUKEN1.DAT", {"80,1,2,3,\"標準辞書\",2,\"1.RND\",\"普通\",\"旧\""});
  EXPECT_EQ(ErrorOf([] { LoadConditions(1); }),
            "ファイル JOUKEN1.DAT の 1 行目: 項目が足りません（ファイルがそこで終わっています）。");
  WriteTextFile("JOUKEN3.DAT", {"35"});
  EXPECT_NE(ErrorOf([] { LoadDisplaySettings(); }).find("JOUKEN3.DAT の 1 行目"),
            std::string::npos);
}

TEST_F(SettingsTest, ValuesOutsideTheirRangeAreMalformed) {
  // Each line breaks one rule and is otherwise valid, so a throw can be traced to that rule.
  const char* lines[] = {
      "80,1,2,3,\"標準辞書\",5,\"1.RND\",\"普通\",\"旧\",1",     // stroke kind 5
      "80,3,2,3,\"標準辞書\",1,\"1.RND\",\"普通\",\"旧\",1",     // sum A method 3
      "80,1,2,3,\"標準辞書\",1,\"../x.RND\",\"普通\",\"旧\",1",  // not a table suffix
      "99999,1,2,3,\"標準辞書\",1,\"1.RND\",\"普通\",\"旧\",1",  // beyond 16 bits
  };
  for (const char* line : lines) {
    WriteTextFile("JOUKEN1.DAT", {line});
    EXPECT_THROW(LoadConditions(1), FileError) << line;
  }
  WriteTextFile("JOUKEN3.DAT", {"35,2"});
  EXPECT_THROW(LoadDisplaySettings(), FileError);
}

TEST_F(SettingsTest, SeiFileWithFewerThanFourRecordsGivesZero) {
  WriteSei(1, {5, 6});
  WriteSei(2, {7, 8, 9});
  // Present but empty, which reads as 0; a missing file would throw.
  WriteSei(3, {});
  EXPECT_EQ(LoadFamilyStrokes(2), (std::array<int, 3>{6, 8, 0}));
  // Kind 4 lies beyond the end of all three files.
  EXPECT_EQ(LoadFamilyStrokes(4), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(SettingsTest, DictionaryListEndsAtTheFirstEmptyNameAndHoldsTen) {
  // "C" stands after the empty name and must not appear in the list.
  WriteTextFile("辞書.DAT", {"\"A\"", "\"B\"", "\"\"", "\"C\""});
  EXPECT_EQ(LoadDictionaryList(), (std::vector<std::string>{"A", "B"}));
  WriteTextFile("辞書.DAT", {});
  EXPECT_TRUE(LoadDictionaryList().empty());
  // Two more than the limit; "D10" as the last name shows that the first ten are kept, in order.
  std::vector<std::string> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("\"D" + std::to_string(i) + "\"");
  WriteTextFile("辞書.DAT", twelve);
  const std::vector<std::string> list = LoadDictionaryList();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.back(), "D10");
}

TEST_F(SettingsTest, ConditionTableListEndsAtNumberZero) {
  // The entry numbered 4 follows the end mark and is not reached.
  WriteTextFile("画表.DAT", {"1,\"普通\"", "2,\"テスト用\"", "0,\"\"", "4,\"残り\""});
  const auto list = LoadConditionTableList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].number, 1);
  EXPECT_EQ(list[0].name, "普通");
  // An entry cut short is an error, unlike the end of the file after a complete entry, which
  // simply ends the list.
  WriteTextFile("画表.DAT", {"1,\"普通\"", "2"});  // a number without its name
  EXPECT_THROW(LoadConditionTableList(), FileError);
}

TEST_F(SettingsTest, DictionaryHeaderMustHoldEightFullRecords) {
  Settings s;
  s.conditions.dictionaryName = "短い";
  // A full record of 12 items, so the failure comes from the number of records alone.
  WriteTextFile("短い.DAT", {"\"A\",0,0,0,0,\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\""});
  try {
    LoadDictionaryHeader(s);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(),
                 "ファイル 短い.DAT の見出しのレコードが 8 つありません（1 つで終わっています）。");
  }
  // Seven items are too few. Each record is checked as soon as it is read, so this is reported
  // before the seven missing records are noticed.
  WriteTextFile("短い.DAT", {"\"A\",0,0,0,0,\"a\",\"b\""});
  try {
    LoadDictionaryHeader(s);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(
        e.what(),
        "ファイル 短い.DAT の 1 行目: 見出しのレコードの項目が 12 個のはずですが、7 個です。");
  }
}

TEST_F(SettingsTest, DictionaryNamesThatLeaveTheWorkDirectoryAreRefused) {
  // One case for each rule: empty, separators, two dots, and control characters, the last of them
  // U+0085 in its two-byte form.
  for (const char* name : {"", "../標準辞書", "a/b", "a\\b", "..", "a\tb", "a\x7f", "a\xC2\x85"}) {
    EXPECT_FALSE(IsSafeDictionaryName(name)) << name;
    EXPECT_THROW(DictionaryFileFor(name), FileError) << name;
    Settings s;
    s.conditions.dictionaryName = name;
    EXPECT_THROW(LoadDictionaryHeader(s), FileError) << name;
  }
  EXPECT_TRUE(IsSafeDictionaryName("自分辞書"));
  // A single dot and a space are allowed.
  EXPECT_TRUE(IsSafeDictionaryName("My.Dict 2"));
  EXPECT_EQ(DictionaryFileFor("自分辞書"), "自分辞書.DAT");
}

TEST(Settings, ConditionTableSuffixIsTheLastDigitOfThePosition) {
  EXPECT_EQ(ConditionTableSuffix(1), "1.RND");
  EXPECT_EQ(ConditionTableSuffix(3), "3.RND");
  // Position 10, the last a list can hold, takes the digit 0, which positions 1 to 9 leave free,
  // so no two tables of a list share a suffix.
  EXPECT_EQ(ConditionTableSuffix(10), "0.RND");
}

TEST(Settings, SpeedNames) {
  // 36 lies right beside a named speed and still falls to the default, as do 10 and 0.
  const std::pair<int, const char*> cases[] = {
      {80, "ゆっくり"}, {55, "少しゆっくり"}, {35, "標準速度"}, {20, "少し速い"},
      {10, "速い"},     {0, "速い"},          {36, "速い"}};
  for (const auto& [speed, name] : cases) EXPECT_EQ(SpeedName(speed), name) << speed;
}

}  // namespace
}  // namespace km
