// Menu 2 of KM2 from the choice of a combination to the names registered in the candidate
// table, driven through the scripted mode in a copy of tests/fixtures/names.
//
// The fixture is that of menu 2 (family 山田 of 3 and 5 strokes; the search for two kanji
// finds (5,6), (5,7) and (6,6)) with empty candidate tables; its dictionary holds
//   2: 乃   5: 由 央   6: 光 帆   7: 花 希 (note ">望みの希").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "console/files.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Concat;
using scenario::Lines;
using scenario::RunProgram;
using scenario::RunResult;
using scenario::WorkDir;

const std::vector<std::string> kYamada = {"山田", "2", "1"};

// Reads the candidate table of the work directory.
CandidateTable Candidates(const WorkDir& work, int sex = 1) {
  return scenario::InWork(work, [sex] { return ReadCandidates(sex); });
}

// A screen that holds the text, its rows joined.
bool Shown(const RunResult& run, const std::string& text) {
  for (const auto& screen : run.screens) {
    if (screen.Joined().find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(Menu2NamesTest, FromTheSearchToRegisteredNamesKeepingTheKanjiForTheNextCombination) {
  WorkDir work("names");
  const RunResult run = RunProgram(
      work, "KM2", kYamada,
      Lines({"",  "2",  "",  "",     "",  // conditions, two kanji, the search, list, summary
             "",  "1",                    // the choice: (5,6)
             "",                          // the count of names
             "1", "",   "2", "",          // position 1: 由
             "",  "1",  "2", "",          // position 2: 帆
             "",  "",   "1", "ゆほ",      // 由帆 registered, its reading typed
             "2", "",   "",  "2",         // the next choice: (5,7)
             "",                          // keep 由 at position 1
             "",  "",   "",               // the count, the review of 由 and its summary
             "",  "1",  "2", "",          // position 2: 希
             "",  "",   "1", "1",         // 由希 registered, the first reading offered
             "2", "900"}));               // back to the main menu
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_TRUE(run.screens.back().Contains("希望する作業の番号を入れてリターンして下さい。"));

  EXPECT_TRUE(Shown(run, " 3 つある組み合わせのうちの 2 番目です。"));
  EXPECT_TRUE(Shown(run, "おやおや、１字目の字の画数は、今、検討したのと同じです。"));
  EXPECT_TRUE(Shown(
      run, "１字目の 5 画の字で先ほど選択された字を次に示します。  由      以上の 1 字です。"));
  EXPECT_TRUE(Shown(run, "ここに示した字は、すでに選ばれているので確定していますが"));
  EXPECT_TRUE(Shown(run, "【希】　 7  　 ｷ  ﾉｿﾞﾐ"));
  EXPECT_TRUE(Shown(run, "  ＜備考＞<常用漢字> 望みの希"));

  const CandidateTable table = Candidates(work);
  ASSERT_EQ(table.candidates.size(), 2u);
  EXPECT_EQ(table.candidates[0].Name(), "由帆");
  EXPECT_EQ(table.candidates[1].Name(), "由希");
  EXPECT_EQ(table.candidates[1].group, 3);
  EXPECT_EQ(table.candidates[1].kanji[1].noteField, ">望みの希");
  EXPECT_EQ(table.candidates[1].kanji[1].readings[1], "ﾉｿﾞﾐ");
  EXPECT_EQ(SjisToUtf8(work.Read("LA.DAT")), "\"由帆\",\"由希\"\r\n");
  // The readings offered come from the kanji's readings, the dictionary's first first.
  const scenario::ScreenShot* offered = run.Find("名前「由希」の読みを決めて下さい。");
  ASSERT_NE(offered, nullptr);
  EXPECT_TRUE(offered->Contains("( 1) ユキ"));
  EXPECT_TRUE(offered->Contains("( 2) ユノゾミ"));
  EXPECT_EQ(SjisToUtf8(work.Read("名読男.DAT")), "\"由帆\",\"ﾕﾎ\"\r\n\"由希\",\"ﾕｷ\"\r\n");
  EXPECT_EQ(work.Read("KS211.RND"), scenario::Int16Records({30, 5, 35, 5}));
  const std::string stats = work.Read("KRK1.RND");
  ASSERT_EQ(stats.size(), 44u);
  EXPECT_EQ(stats.substr(0, 18), "2026/12/2010:00:00");
  EXPECT_EQ(GetInt32(stats, 36), 4 + 2);  // 2 x 2, then 1 x 2 possible names
  EXPECT_EQ(GetInt32(stats, 40), 1 + 1);  // 1 x 1 formed names each time
}

TEST(Menu2NamesTest, OneAndThreeKanjiNamesAreStoredWithEmptyPlacesAndReadBack) {
  WorkDir work("names");
  // One kanji: the search finds 2 strokes only; 乃 is kept without a choice.
  RunResult run = RunProgram(work, "KM2", kYamada,
                             Lines({"", "1", "", "", "", "", "1",  // to the choice of (2)
                                    "", "", "1", "", "2", "900"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  // Three kanji of 5, 6 and 7 strokes, fixed.
  run = RunProgram(
      work, "KM2", kYamada,
      Lines(Concat({"", "3", "1", "5", "6", "7", "", "", "1", ""}, {"1", "", "2", "",  // 由
                                                                    "1", "", "2", "",  // 光
                                                                    "1", "", "2", "",  // 花
                                                                    "", "", "1", "", "2", "900"})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_TRUE(Shown(run, "以上の字を画数の指定通りに組み合わせると        8つの名前ができます。"));
  EXPECT_TRUE(Shown(run, "結局、名前の候補は１つでした。"));

  const CandidateTable table = Candidates(work);
  ASSERT_EQ(table.candidates.size(), 2u);
  EXPECT_EQ(table.candidates[0].Name(), "乃");
  EXPECT_EQ(table.candidates[0].Length(), 1);
  EXPECT_EQ(table.candidates[1].Name(), "由光花");
  EXPECT_EQ(table.candidates[1].Length(), 3);
  EXPECT_EQ(table.candidates[1].StrokeCounts(1), (std::array<int, 3>{5, 6, 7}));
  // Three lines a candidate; the places beyond a one-kanji name are empty entries.
  const std::string file = SjisToUtf8(work.Read("名候補男.DAT"));
  EXPECT_EQ(file.substr(0, file.find("\"由\"")),
            "3,\"乃\",2,2,2,2,\"ﾉ\",\"ﾀﾞｲ\",\"\",\"\",\"\",\"\",\"｣\"\r\n"
            "\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
            "\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n3,");
  EXPECT_EQ(SjisToUtf8(work.Read("LA.DAT")), "\"乃\",\"由光花\"\r\n");
  EXPECT_EQ(work.Read("名候補女.DAT"), "");
}

}  // namespace
}  // namespace km
