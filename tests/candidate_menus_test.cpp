// Scenario tests of menus 3, 4 and 5: KM3 reviews, lists and prints the candidate table of
// the fixture "candidates" (the family 山田; a boy's table of five names and a girl's of
// two; the boy's conditions are shown by method diagram 1, the girl's by diagram 2).
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "console/codec.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Lines;
using scenario::RunProgram;
using scenario::WorkDir;

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The index of the first line equal to the text (from index from on); lines.size() if none.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& text,
                    std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == text) return i;
  }
  return lines.size();
}

TEST(CandidateMenus, TheReviewStartedByInstructionRewritesTheTableAndReturnsToTheMenu) {
  WorkDir work("candidates");
  work.Write("SIJI.DAT", "3\r\n");
  const auto run =
      RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"", "3", "", "1", "4", "", "2"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;  // the answers end at the main menu

  const auto* header = run.Find("次の条件で計算した結果を、評価として示します。");
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->Contains("画数条件表は「テスト用」です。"));
  EXPECT_TRUE(header->Contains("《Ａ》総格"));  // diagram 1 for the methods 1, 1, 1
  const auto* list = run.Find("第３候補群に入っている山田家の男の子の名前の候補を紹介いたします。");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(
      list->HasRow("(  1)   山田    真紀    10    9           27     15     12     19   (◎○　　)"));
  EXPECT_TRUE(list->HasRow(
      "(  3)   山田     真     10                18     15     13     10   (　○　　)"));
  EXPECT_NE(run.Find("希望する作業の番号を入れてリターンして下さい。", run.IndexOf("(  3)   山田")),
            nullptr);

  // 真紀 moved to group 1 in its place, 江利那 removed, the others as they were.
  const std::string table = work.Read("名候補男.DAT");
  EXPECT_EQ(table, work.Read("NAKOUHO2.DAT"));
  const std::vector<std::string> lines = TextLines(table);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(0, 2), "1,");
  EXPECT_EQ(lines[3].substr(0, 2), "1,");  // 恵
  EXPECT_EQ(lines[6].substr(0, 2), "2,");  // 利
  EXPECT_EQ(lines[9].substr(0, 2), "3,");  // 真
  EXPECT_EQ(work.Read("名候補女.DAT"),
            scenario::ReadWholeFile(std::filesystem::path(KM_SOURCE_DIR) / "tests" / "fixtures" /
                                    "candidates" / "名候補女.DAT"));
}

// The end of input, or SIGHUP, SIGTERM or SIGINT, in the midst of a review keeps the names
// decided so far, as 900 does: the table is that of the whole review when the names not
// reached keep their groups.
TEST(CandidateMenus, TheDecisionsOfAReviewAreKeptWhenTheInputEndsOrASignalComes) {
  WorkDir whole("candidates");
  whole.Write("SIJI.DAT", "3\r\n");
  RunProgram(whole, "KM3", {"山田", "2", "1"}, Lines({"", "3", "", "1", "4", "", "2"}));
  const std::vector<std::string> cut = {"", "3", "", "1", "4"};  // ends at the question of 真
  const std::vector<std::string> atTheEnd = {"", "3", "", "1", "4", ""};  // at the closing one
  for (const int sig : {0, SIGHUP, SIGTERM, SIGINT}) {
    for (const auto* answers : {&cut, &atTheEnd}) {
      SCOPED_TRACE(std::to_string(sig) + " after " + std::to_string(answers->size()));
      WorkDir work("candidates");
      work.Write("SIJI.DAT", "3\r\n");
      scenario::RunOptions options;
      if (sig != 0) {
        WorkDir plain("candidates");
        plain.Write("SIJI.DAT", "3\r\n");
        options.signal = sig;
        options.signalAtScreen =
            RunProgram(plain, "KM3", {"山田", "2", "1"}, Lines(*answers)).screens.size();
      }
      const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines(*answers), options);
      EXPECT_EQ(sig == 0 ? run.exitStatus : run.signal, sig == 0 ? 3 : sig) << run.output;
      EXPECT_EQ(work.Read("名候補男.DAT"), whole.Read("名候補男.DAT"));
    }
  }
}

TEST(CandidateMenus, AGroupOutsideOneToThreeIsAMalformedTableAndNothingIsRewritten) {
  for (const std::string menu : {"3", "4"}) {
    SCOPED_TRACE(menu);
    WorkDir work("candidates");
    std::string table = work.Read("名候補男.DAT");
    const std::size_t second = table.find("\r\n1,") + 2;  // 恵, in group 1
    table[second] = '7';
    work.Write("名候補男.DAT", table);
    const auto run =
        RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({menu, "", "1", "", "", "", "", "", ""}));
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("名候補男.DAT の 4 行目: 2 番目の名前（恵）の候補群が「7」です"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(work.Read("名候補男.DAT"), table);
    EXPECT_FALSE(std::filesystem::exists(work / "NAKOUHO2.DAT"));
  }
}

TEST(CandidateMenus, TheListingShowsTheGroupsAndTheAccountAndWritesNothing) {
  WorkDir work("candidates");
  work.Write("SIJI.DAT", "4\r\n");
  const std::string before = work.Read("名候補男.DAT");
  const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"", "", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const auto* groupOne = run.Find("第１候補群に入っている男の子の名前の候補を紹介します。");
  ASSERT_NE(groupOne, nullptr);
  EXPECT_TRUE(groupOne->HasRow(
      "(  1)   山田     恵     10                18     15     13     10   (　○　　)"));
  const auto* account = run.Find("候補表に入っている候補の紹介を終わります。");
  ASSERT_NE(account, nullptr);
  EXPECT_TRUE(account->HasRow(" 2026 年 3 月 4 日 午前 0 時 30 分から、"));
  EXPECT_TRUE(account->HasRow(" 2026 年 12 月 20 日 午後 0 時 5 分までに、"));
  EXPECT_TRUE(account->HasRow("       1,234,567"));
  EXPECT_TRUE(account->HasRow("  5 つ入っています。"));
  EXPECT_EQ(work.Read("名候補男.DAT"), before);
  EXPECT_FALSE(std::filesystem::exists(work / "NAKOUHO2.DAT"));
}

// A reading set in menu 3 goes with its name into group 1, and menu 4 shows it there.
TEST(CandidateMenus, AReadingSetInTheReviewIsKeptAndListed) {
  WorkDir work("candidates");
  work.Write("SIJI.DAT", "3\r\n");
  const auto run = RunProgram(work, "KM3", {"山田", "2", "1"},
                              Lines({"", "3", "",                 // the header, group 3, the list
                                     "6", "まき", "1",            // 真紀: its reading, to group 1
                                     "", "", "2",                 // 江利那 and 真 kept; the end
                                     "4", "", "", "", "", ""}));  // menu 4 to its end
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(SjisToUtf8(work.Read("名読男.DAT")), "\"真紀\",\"ﾏｷ\"\r\n");
  const auto* groupOne = run.Find("第１候補群に入っている男の子の名前の候補を紹介します。");
  ASSERT_NE(groupOne, nullptr);
  EXPECT_TRUE(groupOne->HasRow("        読み　マキ"));
  // 恵, beside it in group 1, has no reading and no line for one.
  const std::string text = groupOne->Text();
  EXPECT_EQ(text.find("読み　"), text.rfind("読み　"));
}

// Menu 5 from the main menu: KM3 prints the heading, KM4 the method diagram, and the KM3
// that KM4 starts with 25 the rest.
TEST(CandidateMenus, ThePrintoutHandsTheDiagramToKm4AndGoesOnAfterIt) {
  const struct {
    std::string sex, caption, name, groupLine;
  } cases[] = {
      {"1", "第１図", "男の子",
       "(  1)  山田    真紀      10     9            27    15    12    19   (◎○　　) "},
      // The girl's table under stroke kind 2 and the methods 2, 2, 2.
      {"2", "第２図", "女の子",
       "(  1)  山田    恵那      12     7            27    17    10    19   (◎　　　) "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sex);
    WorkDir work("candidates");
    const auto run = RunProgram(work, "KM3", {"山田", "2", c.sex}, Lines({"5", ""}));
    EXPECT_EQ(run.exitStatus, 3) << run.output;
    EXPECT_EQ(work.Read("SIJI.DAT"), "25\r\n");
    const auto* end = run.Find("候補表に入っている候補の印刷を終わります。");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->program, "KM3");

    const std::vector<std::string> printed = TextLines(work.Read("PRINTER.TXT"));
    const std::size_t heading = IndexOf(printed, "次の条件で計算した結果を、評価として示します。");
    const std::size_t conditions = IndexOf(printed, "画数条件表は「テスト用」です。", heading);
    const std::size_t group = IndexOf(printed, "第３候補群に入っている" + c.name + "の名前です。");
    ASSERT_LT(heading, printed.size());
    EXPECT_LT(heading, conditions);
    EXPECT_LT(conditions, group);
    EXPECT_NE(IndexOf(printed, c.groupLine, group), printed.size());
    // The diagram of the methods stands between the heading and the conditions, once.
    int labels = 0, captions = 0;
    for (std::size_t i = heading; i < conditions; ++i) {
      labels += printed[i].find("《Ａ》") != std::string::npos ? 1 : 0;
      captions += printed[i].find(c.caption) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(captions, 1);
  }
}

}  // namespace
}  // namespace km
