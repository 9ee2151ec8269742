// Scenario tests of menu 6 in KM3: the real programs in a work directory made from
// tests/fixtures/preparations (KM3 started with the instruction 6, boy 山田 on the test
// table, two dictionaries).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/files.h"
#include "console/test_support.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Lines;
using scenario::RunProgram;
using scenario::WorkDir;

const std::vector<std::string> kBoy = {"山田", "2", "1"};
constexpr char kBoyOrGirl[] =
    "名前を考えるようにするなら１を打って、今のままでいいなら何も打たないで、";
constexpr char kMainMenu[] = "希望する作業の番号を入れてリターンして下さい。";

const char* const kCategories[] = {"AA", "AB", "AC", "AD", "BA", "BB", "BC", "BD",
                                   "CA", "CB", "CC", "CD", "DA", "DB", "DC", "DD"};

TEST(SettingsMenuScenario, TheGirlsConditionsAreChangedAndTheMainMenuFollows) {
  WorkDir work("preparations");
  // Girl; reduction number 40 for her; then back to the main menu.
  const auto run = RunProgram(work, "KM3", kBoy, Lines({"1", "3", "40", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(run.screens[0].Joined().find(kBoyOrGirl) != std::string::npos);
  EXPECT_NE(run.Find("「乙二」"), nullptr);  // the girl's stroke kind in the overview
  const auto& last = run.screens.back();
  EXPECT_TRUE(last.Contains("山田家の女の子ベビー　ナヅケミール選択メニュー")) << last.Text();
  EXPECT_TRUE(last.Contains(kMainMenu));
  EXPECT_EQ(test::FileText(work / "DANJO.DAT"), "2\r\n");
  EXPECT_EQ(test::FileText(work / "JOUKEN2.DAT"),
            "40,2,2,2,\"辞書乙\",2,\"2.RND\",\"見本\",\"乙二\",2\r\n");
  EXPECT_EQ(test::FileText(work / "JOUKEN1.DAT"),
            "80,1,1,1,\"辞書甲\",1,\"1.RND\",\"テスト用\",\"甲一\",2\r\n");
}

// After menu 6 switched the work to the girl, the next start offers to continue with her.
TEST(SettingsMenuScenario, TheNextStartContinuesWithTheSexSwitchedTo) {
  WorkDir work("preparations");
  work.Write("ZENKAI.DAT", EncodeLines({"\"山田\",1,3,3,3,3,5,5,5,5,0,0,0,0"}));
  const auto run = RunProgram(work, "KM3", kBoy, Lines({"1", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(test::FileText(work / "ZENKAI.DAT"), "\"山田\",2,3,3,3,3,5,5,5,5,0,0,0,0\r\n");
  const auto next = RunProgram(work, "KM", {}, Lines({}));
  const auto* offer = next.Find("前回の続き（");
  ASSERT_NE(offer, nullptr) << next.output;
  EXPECT_TRUE(offer->Contains("前回の続き（山田家・女の子）で始めますか。")) << offer->Text();
}

TEST(SettingsMenuScenario, TheTestTableIsRefilledByKmAndMenuSixComesBack) {
  WorkDir work("preparations");
  std::vector<std::string> before;
  for (const char* c : kCategories) before.push_back(work.Read(std::string(c) + "1.RND"));
  // Keep the boy and the table; accept the refill.
  scenario::RunOptions options;
  options.environment = {{"KM_SEED", "3"}};
  const auto run = RunProgram(work, "KM3", kBoy, Lines({"", "4", "", "1"}), options);
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t question = run.IndexOf("画数条件表は「テスト用」です。");
  ASSERT_LT(question, run.screens.size());
  // The question after the refill is the first of menu 6 again, in the restarted KM3.
  ASSERT_EQ(run.screens.size(), question + 2);
  EXPECT_EQ(run.screens.back().program, "KM3");
  EXPECT_TRUE(run.screens.back().Joined().find(kBoyOrGirl) != std::string::npos);
  EXPECT_TRUE(run.screens.back().Contains("男の子の名前の候補を考えるために"));
  EXPECT_EQ(test::FileText(work / "SIJI.DAT"), "6\r\n");
  int changed = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    const std::string now = work.Read(std::string(kCategories[i]) + "1.RND");
    EXPECT_EQ(now.size(), 160u) << kCategories[i];
    changed += now != before[i] ? 1 : 0;
  }
  EXPECT_EQ(changed, 16);
}

TEST(SettingsMenuScenario, NumbersTypedForSumACanServeAllFourSums) {
  WorkDir work("preparations");
  // Table kept, refill declined, entry accepted: AA 7 and 12, AB cleared, AC and AD kept;
  // the same numbers for the other sums; then the main menu.
  const auto run = RunProgram(
      work, "KM3", kBoy, Lines({"", "4", "", "", "1", "7", "12", "", "", "900", "", "", "1", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
  const auto* confirmation =
      run.Find("今入れられた「総格として」「非常にいいとされる」数を紹介します。");
  ASSERT_NE(confirmation, nullptr);
  EXPECT_TRUE(confirmation->HasRow("( 1) 7 ( 2)12"));
  const std::string aa =
      scenario::Int16Records({7, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                             4);
  EXPECT_EQ(work.Read("AA1.RND"), aa);
  EXPECT_EQ(work.Read("AB1.RND"), std::string(160, '\0'));
  for (const char* sum : {"B", "C", "D"}) {
    for (const char* cls : {"A", "B", "C", "D"}) {
      EXPECT_EQ(work.Read(std::string(sum) + cls + "1.RND"),
                work.Read(std::string("A") + cls + "1.RND"))
          << sum << cls;
    }
  }
}

}  // namespace
}  // namespace km
