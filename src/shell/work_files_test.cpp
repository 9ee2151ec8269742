/*
 * Builds a complete work folder and a delivered copy of it for each test, then removes or alters
 * files and checks how the missing ones are listed, reported and copied back. The conditions saved
 * in the folder decide which dictionaries and category files are required, so a test that changes
 * or removes a conditions file also changes the expected list. File names are relative to the
 * current directory, which the fixture makes the work folder, while the delivered copy is reached
 * by its full path.
 */
#include "shell/work_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/test_support.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The order matters: the tests compare whole vectors, and these names must come first in the list,
// before the dictionaries and the category files.
const Names kFixed = {"JOUKEN1.DAT", "JOUKEN2.DAT", "JOUKEN3.DAT", "DANJO.DAT",
                      "SEI1.RND",    "SEI2.RND",    "SEI3.RND",    "辞書.DAT",
                      "画表.DAT",    "LA.DAT",      "SIJI.DAT"};

// Gives the names in category order, the order in which the list is expected to hold them; the
// suffix "2.RND" yields names such as AA2.RND and CD2.RND.
Names TableFiles(const std::string& suffix) {
  Names names;
  for (int category = 0; category < kCategoryCount; ++category) {
    names.push_back(CategoryFile(category, suffix));
  }
  return names;
}

// A whole work in the current directory: the boy works with 辞書甲 on the test table, the
// girl with 辞書乙 on table 2; 辞書丙 is listed but in use by neither.  The same files
// stand in the delivered folder beside it.
class WorkFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NamingConditions boy;
    boy.dictionaryName = "辞書甲";
    boy.conditionTableFile = kTestTableFile;
    boy.conditionTableName = kTestTableName;
    NamingConditions girl = boy;
    girl.dictionaryName = "辞書乙";
    girl.conditionTableFile = "2.RND";
    girl.conditionTableName = "見本";
    SaveConditions(1, boy);
    SaveConditions(2, girl);
    SaveDisplaySettings(DisplaySettings{});
    SaveSex(1);
    WriteInstruction(0);
    WriteRegisteredNames({});
    WriteTextFile("辞書.DAT", {"\"辞書甲\"", "\"辞書乙\"", "\"辞書丙\""});
    WriteTextFile("画表.DAT", {"1,\"テスト用\"", "2,\"見本\""});
    for (const char* sei : {"SEI1.RND", "SEI2.RND", "SEI3.RND"}) {
      RewriteFileAtomic(sei, std::string(8, '\0'));
    }
    for (const char* dictionary : {"辞書甲.DAT", "辞書乙.DAT", "辞書丙.DAT"}) {
      // Each dictionary holds its own file name, so no two have the same bytes.
      RewriteFileAtomic(dictionary, std::string("dictionary ") + dictionary);
    }
    // Only table 2 gets category files. Those of the boy's test table are not required, so the
    // folder counts as whole without them.
    for (const std::string& table : TableFiles("2.RND")) {
      RewriteFileAtomic(table, std::string(160, '\0'));
    }
    // Must stay the last step, since the delivered folder is a snapshot of what has been written
    // so far; a file added later would be missing from it and could not be restored.
    fs::copy(work_.path(), delivered_);
  }
  void TearDown() override { fs::remove_all(delivered_); }

  void Remove(const Names& names) {
    // Removing a name that does not exist is no error, so a test may list files that were never
    // made.
    for (const std::string& name : names) fs::remove(name);
  }
  DeliveredData Delivered() const { return {delivered_.string(), "nazuke"}; }

  test::TempWorkDir work_;
  // Declared after work_ because its initializer uses that path. The suffix is appended to the
  // string, which puts the folder beside the work folder and not inside it, so TearDown has to
  // delete it separately.
  fs::path delivered_ = work_.path().string() + ".delivered";
};

Names Concat(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(WorkFilesTest, TheListFollowsTheDictionariesAndTablesInUse) {
  const Names whole = Concat(Concat(kFixed, {"辞書甲.DAT", "辞書乙.DAT"}), TableFiles("2.RND"));
  EXPECT_EQ(RequiredWorkFiles(), whole);
  EXPECT_TRUE(MissingWorkFiles().empty());

  // Both sexes on one dictionary and the test table: nothing else is needed.
  NamingConditions girl = LoadConditions(2);
  girl.dictionaryName = "辞書甲";
  girl.conditionTableFile = kTestTableFile;
  SaveConditions(2, girl);
  // The dictionary shared by both sexes is listed once, and the girl's move to the test table
  // drops all category files of table 2.
  EXPECT_EQ(RequiredWorkFiles(), Concat(kFixed, {"辞書甲.DAT"}));

  // A dictionary name that cannot be a file of the folder names no file.
  girl.dictionaryName = "../辞書乙";
  SaveConditions(2, girl);
  EXPECT_EQ(RequiredWorkFiles(), Concat(kFixed, {"辞書甲.DAT"}));
}

TEST_F(WorkFilesTest, EveryMissingFileIsFoundAndNothingMadeOnDemand) {
  struct Case {
    const char* what;
    Names removed;
    Names missing;
  };
  const Case cases[] = {
      {"one settings file", {"LA.DAT"}, {"LA.DAT"}},
      {"several, in the order of the list",
       {"辞書乙.DAT", "SIJI.DAT", "DANJO.DAT"},
       {"DANJO.DAT", "SIJI.DAT", "辞書乙.DAT"}},
      {"one category file of the girl's table", {"CD2.RND"}, {"CD2.RND"}},
      {"a dictionary not in use", {"辞書丙.DAT"}, {}},
      // The conditions file is missing: the dictionary and table it names are unknown.
      {"the girl's conditions with her dictionary", {"JOUKEN2.DAT", "辞書乙.DAT"}, {"JOUKEN2.DAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Remove(c.removed);
    EXPECT_EQ(MissingWorkFiles(), c.missing);
    // Restores the folder for the next case. The copy throws if the name still exists, so a case
    // may only list files that were really there to remove.
    for (const std::string& name : c.removed) fs::copy_file(delivered_ / name, name);
  }
  // Files made on demand are not asked for.
  Remove({"ZENKAI.DAT", "KRK1.RND", "KS21.RND", "AA1.RND", "名候補男.DAT"});
  EXPECT_TRUE(MissingWorkFiles().empty());
  // A folder at the name of a file does not serve as the file.
  fs::remove("画表.DAT");
  fs::create_directory("画表.DAT");
  EXPECT_EQ(MissingWorkFiles(), Names{"画表.DAT"});
}

TEST_F(WorkFilesTest, TheStartEndsNamingEveryFileTheFolderAndTheWayBack) {
  EXPECT_NO_THROW(CheckWorkFiles(Delivered()));
  Remove({"SEI2.RND", "辞書甲.DAT"});
  // With one missing file delivered and the other not, the report has to give both ways back: the
  // command and the backup.
  fs::remove(delivered_ / "辞書甲.DAT");  // the user's own, not delivered
  try {
    CheckWorkFiles(Delivered());
    ADD_FAILURE() << "no error for missing files";
  } catch (const MissingWorkFilesError& e) {
    const std::string message = e.what();
    for (const std::string& part :
         {std::string("SEI2.RND"), std::string("辞書甲.DAT"), work_.path().string(),
          delivered_.string(), std::string("nazuke"), std::string("バックアップ")}) {
      EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
    }
  }
}

TEST_F(WorkFilesTest, ACopyBringsOnlyMissingFilesAndNeverReplacesOne) {
  // SIJI.DAT is missing and delivered but is not asked for below, so it must stay missing.
  Remove({"LA.DAT", "SIJI.DAT", "AA2.RND"});
  fs::create_directory("AA2.RND");            // something stands at the name
  test::PutBytes("JOUKEN3.DAT", "20,0\r\n");  // the user's settings
  const Names copied =
      CopyDeliveredFiles(delivered_.string(), {"LA.DAT", "AA2.RND", "JOUKEN3.DAT", "NONE.DAT"});
  // Of the four names only LA.DAT is both free in the work folder and held by the delivered one;
  // AA2.RND and JOUKEN3.DAT are taken, and NONE.DAT is not delivered.
  EXPECT_EQ(copied, Names{"LA.DAT"});
  EXPECT_EQ(test::GetBytes("LA.DAT"), test::GetBytes((delivered_ / "LA.DAT").string()));
  EXPECT_TRUE(fs::is_directory("AA2.RND"));
  EXPECT_EQ(test::GetBytes("JOUKEN3.DAT"), "20,0\r\n");
  EXPECT_FALSE(fs::exists("SIJI.DAT"));
  // A copy must leave no temporary file behind, whether it was made or passed over.
  for (const auto& entry : fs::directory_iterator(".")) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(WorkFilesTest, TheOfferCopiesOnYesAndReportsOtherwise) {
  struct Case {
    const char* answer;
    int status;
    bool copied;
  };
  // A full-width １ counts as yes like the plain 1; an empty line, the end of input and a
  // full-width ２ all leave the files missing and give status 2.
  for (const Case& c : {Case{"1\n", 0, true}, Case{"\n", 2, false}, Case{"", 2, false},
                        Case{"２\n", 2, false}, Case{"１\n", 0, true}}) {
    SCOPED_TRACE(c.answer);
    // The girl's conditions name her dictionary and table: these come back with them.
    Remove(Concat({"JOUKEN2.DAT", "LA.DAT", "辞書乙.DAT"}, TableFiles("2.RND")));
    std::istringstream in(c.answer);
    std::ostringstream copied, talk;
    EXPECT_EQ(OfferMissingFiles(in, copied, talk, Delivered()), c.status);
    // Cuts the talk at the prompt, so that the names shown before the answer are checked apart
    // from the report after it. LA.DAT must appear in the second part only on a refusal.
    const std::string question = talk.str().substr(0, talk.str().find("リターンして下さい。"));
    EXPECT_NE(question.find("JOUKEN2.DAT"), std::string::npos) << question;
    EXPECT_NE(question.find(delivered_.string()), std::string::npos) << question;
    EXPECT_EQ(fs::exists("JOUKEN2.DAT"), c.copied);
    EXPECT_EQ(fs::exists("辞書乙.DAT"), c.copied);
    EXPECT_EQ(fs::exists("DD2.RND"), c.copied);
    EXPECT_EQ(MissingWorkFiles().empty(), c.copied);
    // Every file copied is said; a refusal is reported with the files still missing.
    for (const char* name : {"JOUKEN2.DAT", "LA.DAT", "辞書乙.DAT", "AA2.RND"}) {
      EXPECT_EQ(copied.str().find(std::string(name) + " を配布のデータからコピーしました。") !=
                    std::string::npos,
                c.copied)
          << copied.str();
    }
    const std::string report = talk.str().substr(question.size());
    EXPECT_EQ(report.find("LA.DAT") != std::string::npos, !c.copied) << report;
    // After a refusal the files are still gone, so whatever is absent is put back before the next
    // answer is tried.
    for (const auto& entry : fs::directory_iterator(delivered_)) {
      if (!fs::exists(entry.path().filename())) {
        fs::copy_file(entry.path(), entry.path().filename());
      }
    }
  }
}

TEST_F(WorkFilesTest, TheOfferAsksNothingWhenTheFolderIsWholeOrNothingCanBeCopied) {
  // Both calls share this one answer, and the last check reads it to prove that neither call
  // consumed it.
  std::istringstream in("1\n");
  std::ostringstream copied, talk;
  EXPECT_EQ(OfferMissingFiles(in, copied, talk, Delivered()), 0);
  EXPECT_EQ(copied.str() + talk.str(), "");

  Remove({"LA.DAT"});
  // An empty DeliveredData has no folder, so there is nothing to offer and the report comes
  // without a question.
  EXPECT_EQ(OfferMissingFiles(in, copied, talk, DeliveredData{}), 2);
  EXPECT_EQ(copied.str(), "");
  EXPECT_EQ(talk.str().find("コピーしますか"), std::string::npos) << talk.str();
  EXPECT_NE(talk.str().find("LA.DAT"), std::string::npos);
  EXPECT_NE(talk.str().find("配布のデータが見つかりません"), std::string::npos) << talk.str();
  std::string rest;
  EXPECT_TRUE(std::getline(in, rest));  // the answer was not read
}

}  // namespace
}  // namespace km
