// Menu 1 in KM: names from readings, driven through the scripted mode in a copy of
// tests/fixtures/menu1.
//
// The fixture is that of menu 2's names (family 山田 of 3 and 5 strokes; two-kanji names are
// good for (5,6) ◎◎◎◎, (5,7) ○◎○○ and (6,6) ○○◎○), with SIJI.DAT 1, the dictionary in use
// テスト辞書 and a second one 副テスト辞書 (優 17 strokes), and a names file:
//   ﾕｶ: 由花 girl of today, 優花 girl, 夕花 boy, 由佳 either;  ﾅﾅ: 菜々 girl;  ｲｯｾｲ: 一成 boy;
// and the readings its names give the kanji of the dictionary in use, for boys and girls:
// ﾕ 由 (30, 300), 夕 (25, 25); ｶ 瓜 (1, 30), 花 (20, 400), 佳 (10, 150); ｶﾞ 伽 (0, 30), 我
// (20, 3); ﾅ 菜 (25, 900); ﾐ 美 実 未 見 水 (40, 40 each).  A pair of one kana composes
// for a sex with 20 names of it, and not when the other sex has more than four times as
// many: a girl composes ﾕ with 由 and 夕, ｶ with 瓜 花 佳 伽; a boy ﾕ with 夕 only, ｶﾞ with
// 我.  薔 is listed as a kanji no given name may hold.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "candidates/statistics.h"
#include "console/codec.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::InWork;
using scenario::Lines;
using scenario::RunProgram;
using scenario::RunResult;
using scenario::WorkDir;

constexpr char kListQuestion[] = "検討する名前の番号を打ってリターンしてください。";
constexpr char kMainMenu[] = "希望する作業の番号を入れてリターンして下さい。";

RunResult RunMenu1(const WorkDir& work, int sex, const std::vector<std::string>& answers) {
  return RunProgram(work, "KM", {"山田", "2", std::to_string(sex)}, Lines(answers));
}

bool Shown(const RunResult& run, const std::string& text) {
  for (const auto& screen : run.screens) {
    if (screen.Joined().find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(Menu1Test, AGirlsReadingListedInOrderLookedAtRegisteredAndBackToTheMainMenu) {
  const WorkDir work("menu1");
  work.Write("DANJO.DAT", "2\r\n");  // KM2 takes the sex from it after the hand-over
  const RunResult run = RunMenu1(work, 2,
                                 {"abc", "ゑみ",        // refused,
                                  "ゆか",               // then the reading
                                  "1", "1", "",         // 由花 in detail, registered
                                  "1", "1",             // again: refused as a duplicate
                                  "700", "5", "1", "",  // the others; 優花 registered
                                  "900"});
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_TRUE(Shown(run, "読みはひらがなかカタカナで、名前は１字から３字の漢字で入れて下さい。"));
  EXPECT_TRUE(Shown(
      run, "読みに「ゑ」は使えません（半角のｶﾀｶﾅがない「ゐ」「ゑ」「ゎ」などは使えません）。"));
  EXPECT_TRUE(Shown(run, "「々」は前の字の繰り返しで、画数は繰り返す字と同じに数えます。"));

  // The real name of today first; then the composed writings, as natural as each other,
  // by their marks; 由我 is not composed (too few girls' names read 我 ｶﾞ).
  const scenario::ScreenShot* list = run.Find(kListQuestion);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Contains("「ユカ」と読む女の子の名前の書き方です。"));
  EXPECT_TRUE(
      list->HasRow("(   1) 由花    5  7          20     10     10     12  今の名前 女  (○◎○○)"));
  EXPECT_TRUE(
      list->HasRow("(   2) 由瓜    5  6          19     10      9     11  字の組合せ   (◎◎◎◎)"));
  EXPECT_TRUE(
      list->HasRow("(   3) 由伽    5  7          20     10     10     12  字の組合せ   (○◎○○)"));
  EXPECT_FALSE(list->Contains("由我"));
  EXPECT_TRUE(list->HasRow("４つの和がすべて◎か○の書き方は 3 通りです。"));
  EXPECT_TRUE(list->HasRow("　名前の例 1 通り、字の組合せ 2 通り"));
  EXPECT_TRUE(list->HasRow("このほかに、◎か○でない和のある書き方が 6 通りあります。"));
  EXPECT_TRUE(list->HasRow("　名前の例 3 通り、字の組合せ 3 通り"));

  const scenario::ScreenShot* detail = run.Find("と読む書き方の 1 番目です。");
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->Contains("今の名前の例にある女の子の名前です。"));
  EXPECT_TRUE(
      detail->HasRow("(  1)   山田    由花     5    7           20     10     10     12   (○◎○○)"));
  EXPECT_TRUE(detail->Contains("【由】　 5  　 ﾕ  ﾖｼ"));
  EXPECT_TRUE(detail->Contains("  ＜備考＞<常用漢字>"));
  EXPECT_TRUE(detail->Joined().find("この名前を山田家の女の子の名前の候補にしますか？") !=
              std::string::npos);
  // The registration is said before the list comes back.
  const std::size_t registered = run.IndexOf("「由花」を名前の候補表の第３候補群に入れました。");
  ASSERT_LT(registered, run.screens.size());
  EXPECT_TRUE(run.screens[registered].Contains("画面を確認されたら何かキーを押して下さい"));

  // The others follow the good ones in the same order: real names of her sex or of
  // either, then the boy's name, then the composed ones.
  const scenario::ScreenShot* all = run.Find("一覧の後ろに示しています。");
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(
      all->HasRow("(   4) 由佳    5  8          21     10     11     13  名前例 男女  (　◎　　)"));
  EXPECT_TRUE(
      all->HasRow("(   5) 優花   17  7          32     22     10     24  名前例 女    (　　○　)"));
  EXPECT_TRUE(
      all->HasRow("(   6) 夕花    3  7          18      8     10     10  男の子の名前 (　　○　)"));
  EXPECT_TRUE(all->Contains("(   7) 夕瓜 "));
  const scenario::ScreenShot* other = run.Find("と読む書き方の 5 番目です。");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->Contains("（この字は辞書「副テスト辞書」の字です。）"));

  // Every end of menu 1 hands over to KM2's main menu.
  EXPECT_EQ(run.screens.back().program, "KM2");
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
  EXPECT_EQ(SjisToUtf8(work.Read("SIJI.DAT")), "0\r\n");

  const CandidateTable table = InWork(work, [] { return ReadCandidates(2); });
  ASSERT_EQ(table.candidates.size(), 2u);
  EXPECT_EQ(table.candidates[0].Name(), "由花");
  EXPECT_EQ(table.candidates[0].group, 3);
  EXPECT_EQ(table.candidates[0].kanji[0].noteField, ">");
  EXPECT_EQ(table.candidates[1].Name(), "優花");
  // The data of the dictionary the strokes came from.
  EXPECT_EQ(table.candidates[1].kanji[0].strokes, (std::array<int, 4>{17, 17, 17, 17}));
  EXPECT_EQ(table.candidates[1].kanji[0].noteField, ">やさしい");
  EXPECT_EQ(SjisToUtf8(work.Read("LA.DAT")), "\"由花\",\"優花\"\r\n");
  // Both keep the reading they were found by; the duplicate asked nothing.
  EXPECT_EQ(SjisToUtf8(work.Read("名読女.DAT")), "\"由花\",\"ﾕｶ\"\r\n\"優花\",\"ﾕｶ\"\r\n");
  EXPECT_FALSE(Shown(run, "の読みを決めて下さい。"));
  const NamingStatistics stats = InWork(work, [] { return ReadStatistics(2); });
  EXPECT_EQ(stats.formedNames, 2);
  EXPECT_EQ(stats.possibleNames, 0);
  EXPECT_EQ(stats.firstDate, "2026/12/20");
}

TEST(Menu1Test, ABoysListPutsTheGirlsNamesAfterHisAndTakesAnyKanaOfTheReading) {
  const WorkDir work("menu1");
  const RunResult run =
      RunMenu1(work, 1,
               {"ユカ", "700", "",    // the list and its others; another reading
                "ぬ",                 // nothing for it
                "々花", "𠮷花", "ﾞ",  // refused: 々 first, no Shift_JIS form, a mark alone
                "ﾅﾅ", "700", "1", "1", "", "",  // 菜々, a girl's name, registered
                ""});                           // empty: back to the main menu
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const scenario::ScreenShot* list = run.Find(kListQuestion);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Contains("「ユカ」と読む男の子の名前の書き方です。"));
  EXPECT_TRUE(
      list->HasRow("(   1) 由花    5  7          20     10     10     12  女の子の名前 (○◎○○)"));
  const scenario::ScreenShot* others = run.Find("一覧の後ろに示しています。");
  ASSERT_NE(others, nullptr);
  // His real names (夕花 by the boys' names that read its kanji so, more than 由佳's), then
  // the girl's 優花, then 夕我: 由 ﾕ and 花 ｶ are girls' pairs, 我 ｶﾞ is a boys' one.
  EXPECT_TRUE(others->Contains("(   2) 夕花    3  7"));
  EXPECT_TRUE(others->Contains("(   3) 由佳    5  8"));
  EXPECT_TRUE(others->Contains("(   4) 優花   17  7"));
  EXPECT_TRUE(others->Contains("(   5) 夕我    3  7"));
  EXPECT_FALSE(others->Contains("(   6) "));
  EXPECT_TRUE(others->Contains("名前例 男 "));
  EXPECT_TRUE(Shown(
      run,
      "「ヌ」と読む名前の書き方は、名前の例にも辞書の字の組み合わせにも見つかりませんでした。"));
  EXPECT_TRUE(Shown(run, "濁点（゛）と半濁点（゜）は、前のかなに付けて入れて下さい。"));

  const scenario::ScreenShot* nana =
      run.Find("と読む書き方の 1 番目です。", run.IndexOf("「ナナ」と読む"));
  ASSERT_NE(nana, nullptr);
  EXPECT_TRUE(nana->Contains("名前の例にある女の子の名前です。"));
  EXPECT_TRUE(nana->Contains("菜々    11   11"));
  EXPECT_TRUE(nana->Contains(
      "【々】　 11  　（前の字「菜」の繰り返しで、画数はその字と同じに数えます。）"));
  EXPECT_EQ(run.screens.back().program, "KM2");

  const CandidateTable table = InWork(work, [] { return ReadCandidates(1); });
  ASSERT_EQ(table.candidates.size(), 1u);
  EXPECT_EQ(table.candidates[0].Name(), "菜々");
  EXPECT_EQ(table.candidates[0].kanji[1].strokes, (std::array<int, 4>{11, 11, 11, 11}));
  EXPECT_EQ(SjisToUtf8(work.Read("名読男.DAT")), "\"菜々\",\"ﾅﾅ\"\r\n");
}

TEST(Menu1Test, TheLastPageShowsEveryRowAndTheClosingLinesGetTheirOwnScreen) {
  const WorkDir work("menu1");
  // ﾐﾐｶ for a girl: 100 writings, none with four good sums; after 700 they fill five pages
  // of 17 and a last page of 15, below which the closing lines do not fit.
  const RunResult run = RunMenu1(work, 2, {"みみか", "700", "", "", "", "", "", "", "", ""});
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t last = run.IndexOf("( 100) ");
  ASSERT_LT(last + 1, run.screens.size());
  EXPECT_TRUE(run.screens[last].Contains("(  86) "));
  EXPECT_FALSE(run.screens[last].Contains("(  85) "));
  EXPECT_TRUE(run.screens[last].Contains("画面上に検討したい名前がない場合は"));
  const scenario::ScreenShot& closing = run.screens[last + 1];
  EXPECT_TRUE(closing.Contains("このほかに、◎か○でない和のある書き方が 100 通りあります。"));
  EXPECT_TRUE(closing.Contains("そのうち 100 通りを一覧の後ろに示しています。"));
  EXPECT_FALSE(closing.Contains("( 100) "));
  // Every page: its first row stands below the heading, none scrolled away.
  for (const char* first : {"(   1) ", "(  18) ", "(  35) ", "(  52) ", "(  69) "}) {
    const std::size_t page = run.IndexOf(first);
    ASSERT_LT(page, run.screens.size()) << first;
    EXPECT_TRUE(run.screens[page].Contains("「ミミカ」と読む女の子の名前の書き方です。")) << first;
  }
}

TEST(Menu1Test, ALongListPagesAndAChoiceOnALaterPageLeadsBackToItsPage) {
  const WorkDir work("menu1");
  // ﾐﾐ: 25 writings of ﾐ kanji; only 未見 (5,7) is good for 山田, the others follow it.
  const RunResult run =
      RunMenu1(work, 1, {"みみ", "700", "20", "", "", "ﾐﾐ", "700", "700", "", "ﾐﾐ", "700", "900"});
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t page =
      run.IndexOf("画面上に検討したい名前がない場合は、リターンしてください。");
  ASSERT_LT(page, run.screens.size());
  EXPECT_TRUE(run.screens[page].Contains("(   2) 美々    9  9"));
  EXPECT_TRUE(run.screens[page].Contains("(  18) "));
  EXPECT_FALSE(run.screens[page].Contains("(  19) "));
  const std::size_t detail = run.IndexOf("と読む書き方の 20 番目です。", page);
  ASSERT_LT(detail, run.screens.size());
  // Back to a page that holds row 20 (rows 18 to 25), then the choice.
  const scenario::ScreenShot& back = run.screens[detail + 1];
  EXPECT_TRUE(back.Contains("(  20) "));
  EXPECT_TRUE(back.Contains("(  25) "));
  EXPECT_FALSE(back.Contains("(   2) "));
  EXPECT_TRUE(back.Contains("別の読みで考えるなら何も打たないでリターンを押して下さい。"));
  // 700 at a page leaves the rest of the list for the choice; 900 ends menu 1.
  const std::size_t skipped = run.IndexOf("画面上に検討したい名前がない場合は", detail + 2);
  ASSERT_LT(skipped + 1, run.screens.size());
  EXPECT_FALSE(run.screens[skipped + 1].Contains("(  19) "));
  EXPECT_TRUE(run.screens[skipped + 1].Contains("◎か○でない和のある書き方が 24 通りあり"));
  EXPECT_EQ(run.screens.back().program, "KM2");
}

// The sums and marks of a name line: the four numbers before the marks "(...)".
std::string SumsAndMarks(const std::string& row) {
  static const std::regex pattern(R"((\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\(.*\)))");
  std::smatch m;
  if (!std::regex_search(row, m, pattern)) return "";
  return m[1].str() + " " + m[2].str() + " " + m[3].str() + " " + m[4].str() + " " + m[5].str();
}

std::string RowWith(const scenario::ScreenShot* screen, const std::string& text) {
  if (screen == nullptr) return "";
  for (const std::string& row : screen->rows) {
    if (row.find(text) != std::string::npos) return row;
  }
  return "";
}

TEST(Menu1Test, AWritingTypedIsRatedAsMenu2RatesTheSameStrokes) {
  struct Case {
    std::vector<std::string> typed;  // the writing, and the strokes asked
    std::vector<int> strokes;        // fixed in menu 2
    std::string row;                 // the name in menu 1's name line
  };
  const std::vector<Case> cases = {
      {{"由花"}, {5, 7}, "由花     5    7"},
      {{"結花", "12"}, {12, 7}, "結花    12    7"},  // 結 is in no dictionary
      {{"菜々"}, {11, 11}, "菜々    11   11"},
      // A variation selector after a kanji is the kanji.
      {{"由\xEF\xB8\x80花"}, {5, 7}, "由花     5    7"},
  };
  for (const Case& c : cases) {
    const WorkDir work("menu1");
    std::vector<std::string> answers = c.typed;
    answers.push_back("1");  // registered
    answers.push_back("");   // a typed writing is asked for its reading: left open
    answers.push_back("");   // the registration seen
    answers.push_back("900");
    const RunResult km = RunMenu1(work, 1, answers);
    const std::string menu1 = SumsAndMarks(RowWith(km.Find("という名前を判断します。"), c.row));
    ASSERT_FALSE(menu1.empty()) << c.row;

    work.Write("SIJI.DAT", "2\r\n");
    const RunResult km2 = RunProgram(
        work, "KM2", {"山田", "2", "1"},
        Lines({"", "2", "1", std::to_string(c.strokes[0]), std::to_string(c.strokes[1])}));
    const scenario::ScreenShot* list = km2.Find("画数の組み合わせは以上です。");
    // The family's strokes, then the given strokes in their columns of five.
    auto column = [](int n) { return std::string(n < 10 ? 4 : 3, ' ') + std::to_string(n); };
    const std::string menu2 =
        SumsAndMarks(RowWith(list, "3    5 " + column(c.strokes[0]) + column(c.strokes[1])));
    EXPECT_EQ(menu1, menu2) << c.row;

    const CandidateTable table = InWork(work, [] { return ReadCandidates(1); });
    ASSERT_EQ(table.candidates.size(), 1u) << c.row;
    EXPECT_EQ(table.candidates[0].StrokeCounts(1),
              (std::array<int, 3>{c.strokes[0], c.strokes[1], 0}));
  }
}

TEST(Menu1Test, AWritingWithAKanjiNoGivenNameMayHoldIsSaidSoAndNotRegistered) {
  struct Case {
    std::vector<std::string> answers;  // the writing, the strokes of its kanji of no dictionary
    bool registered;
    std::string said;
  };
  const std::vector<Case> cases = {
      // 薔: the names file says no given name may hold it.
      {{"薔花", "16", ""}, false, "「薔」は常用漢字でも人名用漢字でもなく"},
      // 薇: neither a dictionary nor the names file, which lists every kanji allowed.
      {{"薇花", "16", ""}, false, "「薇」は常用漢字でも人名用漢字でもなく"},
      // 結: in no dictionary, but allowed by the names file.
      {{"結花", "12", "1", ""}, true, "この名前を山田家の女の子の名前の候補にしますか？"},
  };
  for (const Case& c : cases) {
    const WorkDir work("menu1");
    std::vector<std::string> answers = c.answers;
    answers.push_back("900");
    const RunResult run = RunMenu1(work, 2, answers);
    EXPECT_EQ(run.exitStatus, 3) << run.output;
    const scenario::ScreenShot* detail = run.Find("という名前を判断します。");
    ASSERT_NE(detail, nullptr) << c.answers[0];
    EXPECT_TRUE(detail->Contains(c.said)) << c.answers[0];
    EXPECT_EQ(detail->Contains("候補にはできません。"), !c.registered) << c.answers[0];
    EXPECT_EQ(detail->Contains("候補にしますか？"), c.registered) << c.answers[0];
    const CandidateTable table = InWork(work, [] { return ReadCandidates(2); });
    EXPECT_EQ(table.candidates.size(), c.registered ? 1u : 0u) << c.answers[0];
  }
  // Without the names file it cannot be told: said so, and the name may be registered.
  const WorkDir work("menu1");
  std::filesystem::remove(work.path() / "NAMAE.DAT");
  const RunResult run = RunMenu1(work, 2, {"薇花", "16", "1", "", "900"});
  EXPECT_TRUE(Shown(run, "「薇」が名前に使える字（常用漢字か人名用漢字）かどうかは、"));
  EXPECT_EQ(InWork(work, [] { return ReadCandidates(2); }).candidates.size(), 1u);
}

TEST(Menu1Test, AReadingWithACombiningVoicingMarkIsTheVoicedKana) {
  const WorkDir work("menu1");
  // か followed by U+3099 is が.
  const RunResult run = RunMenu1(work, 2, {"か\xE3\x82\x99の", "700", "", "900"});
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_TRUE(Shown(run, "「ガノ」と読む女の子の名前の書き方です。"));
  EXPECT_TRUE(Shown(run, "伽乃"));
}

TEST(Menu1Test, GoesOnWithoutANamesFileOrADictionaryThatCannotBeRead) {
  struct Case {
    std::string file;      // removed or spoilt
    std::string contents;  // "" removes it
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"NAMAE.DAT", "", "NAMAE.DAT"},
      {"NAMAE.DAT", "\"NAMAE\",1,1\r\n\"由\",3\r\n\"ﾕｶ\",\"由花\",2\r\n", "以前の形式"},
      {"副テスト辞書.DAT", "", "副テスト辞書"},
  };
  for (const Case& c : cases) {
    const WorkDir work("menu1");
    if (c.contents.empty()) {
      std::filesystem::remove(work.path() / c.file);
    } else {
      work.Write(c.file, c.contents);
    }
    const RunResult run = RunMenu1(work, 2, {"ゆか", "", "900"});
    EXPECT_EQ(run.exitStatus, 3) << c.file << run.output;
    const scenario::ScreenShot* first = run.Find("名前の読みを、ひらがなかカタカナで");
    ASSERT_NE(first, nullptr) << c.file;
    EXPECT_TRUE(first->Contains(c.notice)) << c.file;
    // The list still comes: without the names file, from the dictionary's readings.
    EXPECT_TRUE(Shown(run, "「ユカ」と読む女の子の名前の書き方です。")) << c.file;
  }
}

}  // namespace
}  // namespace km
