// Menu 2 of KM2 from its entry to the choice of a combination, driven through the scripted
// mode in a copy of tests/fixtures/menu2.
//
// The fixture: family 山田 (3 and 5 strokes), methods A 1, C 1, D 2 (the method texts),
// reduction number 80, and condition table 1 with
//   AA 19 10  AB 20   BA 10 7  BB 11   CA 9  CB 10 5   DA 11 3  DB 12.
// For a two-kanji name its sums are A = 8 + g1 + g2, B = 5 + g1, C = 3 + g2, D = g1 + g2,
// so the search finds (5,6) ◎◎◎◎, (5,7) ○◎○○ and (6,6) ○○◎○.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "evaluation/category_file.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Concat;
using scenario::Int16Records;
using scenario::Lines;
using scenario::RunProgram;
using scenario::RunResult;
using scenario::ScreenShot;
using scenario::WorkDir;

// Start arguments of KM2 for the family name: the kanji, how many there are, and a third value
// that is "1" throughout the tests. Each test copies the fixture into a WorkDir, feeds one answer
// per prompt through Lines, and looks at the screens kept in the RunResult. The scripts stop while
// a prompt is still waiting, and status 3 is the expected exit of every run here.
const std::vector<std::string> kYamada = {"山田", "2", "1"};

// This is the common tail of two questions, "どの画数の検討をしますか？" for one-kanji names and
// "どの画数の組み合わせの検討をしますか？" for longer ones, so one constant finds the choice question for any length.
constexpr char kChoiceQuestion[] = "検討をしますか？";
// Closes the first list and also the list shown again for the choice. A list left early with 700
// never prints it, so a count of zero proves the skip.
constexpr char kListEnd[] = "画数の組み合わせは以上です。";
constexpr char kMainMenuPrompt[] = "希望する作業の番号を入れてリターンして下さい。";
constexpr char kConditionsLine[] = "画数条件表は「テスト条件表」です。";

// Replaces the condition file in the working copy, so it must run before RunProgram. Only the
// reduction number and the methods of A, C and D vary; B has no method field. The table name has
// to stay "テスト条件表", because kConditionsLine quotes it, and "1.RND" has to agree with the names
// that SetCategory writes.
void SetConditions(const WorkDir& work, int reduction, int a, int c, int d) {
  WriteTextFile((work / "JOUKEN1.DAT").string(), {QuotedLine()
                                                      .Number(reduction)
                                                      .Number(a)
                                                      .Number(c)
                                                      .Number(d)
                                                      .Text("テスト辞書")
                                                      .Number(1)
                                                      .Text("1.RND")
                                                      .Text("テスト条件表")
                                                      .Text("旧字画数")
                                                      .Number(1)
                                                      .str()});
}

// Category file of table 1 (e.g. "AA").
void SetCategory(const WorkDir& work, const std::string& category, std::vector<int> numbers) {
  // The whole file is replaced, not extended: numbers of the fixture that should stay must be
  // passed again, as {11, 10} does for BB. An empty list leaves the category without any number.
  work.Write(category + "1.RND", CategoryBytes(numbers));
}

// Both ends are included: Range(6, 18) gives 13 numbers. With from above to the result is empty.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// A run of plain Returns, used to page through long lists.
std::vector<std::string> Empty(int count) { return std::vector<std::string>(count, ""); }

// The first screen whose rows, joined, contain the text (texts that wrap across rows).
const ScreenShot* FindJoined(const RunResult& run, const std::string& text) {
  // The result points into run.screens, so the RunResult must outlive it. Null means that no
  // screen has the text.
  for (const ScreenShot& s : run.screens) {
    if (s.Joined().find(text) != std::string::npos) return &s;
  }
  return nullptr;
}

// The row of entry k of a combination list as first shown: true when it carries the star.
std::optional<bool> StarOf(const RunResult& run, int k, int nameLength) {
  // The number is padded to the width the list uses, two places for one-kanji names and three
  // otherwise, so entry 1 is looked up as "( 1)" or "(  1)". A wrong nameLength finds no row at
  // all.
  const std::string number = Console::UsingText(nameLength == 1 ? "##" : "###", k);
  // The search stops at the first screen with the entry, so a star that appears only on a later
  // screen is not seen. To check a later screen, pass a RunResult that holds just that one.
  for (const ScreenShot& s : run.screens) {
    for (const std::string& row : s.rows) {
      // rfind with position 0 tests for a prefix only. The star takes the place of the full-width
      // blank that opens an unmarked row.
      if (row.rfind("☆(" + number + ")", 0) == 0) return true;
      if (row.rfind("　(" + number + ")", 0) == 0) return false;
    }
  }
  // An entry that was never shown gives nullopt, which equals neither true nor false, so both
  // kinds of expectation fail instead of passing by accident.
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// The search path.

struct SearchCase {
  int n;
  // Each must equal a complete screen row, blanks included. For the long list only the first and
  // last row of each group are given.
  std::vector<std::string> rows;    // rows that the list shows, exactly
  int rowCount;                     // entries of the list
  std::vector<std::string> shares;  // summary lines between its heading and "あります。"
  // The counter つ follows 1 and 3 but not 16, so the text is spelled out for each case.
  std::string total;
  std::string question;  // the choice question after the list
};

class Menu2SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Menu2SearchTest, ListOrderMarksAndPatternSummary) {
  const SearchCase& c = GetParam();
  WorkDir work("menu2");
  // The answers pass the conditions, give the name length, choose the search with an empty answer,
  // and leave the list and then the summary. The script runs out at the choice question, whose
  // screen is still recorded.
  const RunResult run =
      RunProgram(work, "KM2", kYamada, Lines({"", std::to_string(c.n), "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;

  const ScreenShot* list = run.Find(kListEnd);
  ASSERT_NE(list, nullptr);
  // Start and end time are both 10:00:00 in the scripted run, so the heading can be compared
  // literally.
  EXPECT_EQ(list->Row(1), "　計算開始時刻10:00:00  山田家の好条件画数( " + std::to_string(c.n) +
                              " 字の場合) 計算終了時刻10:00:00");
  for (const std::string& row : c.rows) EXPECT_TRUE(list->HasRow(row)) << row;
  int entries = 0;
  // Only unstarred rows are counted. A stray examined mark would therefore lower the count and
  // fail the test, as would a missing entry.
  for (const std::string& row : list->rows) entries += row.rfind("　(", 0) == 0 ? 1 : 0;
  EXPECT_EQ(entries, c.rowCount);

  const std::size_t summaryAt = run.IndexOf("ご覧の通り");
  ASSERT_LT(summaryAt, run.screens.size());
  const ScreenShot& summary = run.screens[summaryAt];
  EXPECT_EQ(summary.Row(3), "ご覧の通り山田家のテスト条件表の画数条件表による " +
                                std::to_string(c.n) + " 文字の名の場合は");
  for (std::size_t i = 0; i < c.shares.size(); ++i) {
    EXPECT_EQ(summary.Row(4 + static_cast<int>(i)), c.shares[i]);
  }
  // The closing lines move down with the number of shares: one share puts the blank row at 5,
  // three shares put it at 7.
  const int after = 4 + static_cast<int>(c.shares.size());
  EXPECT_EQ(summary.Row(after), "");
  EXPECT_EQ(summary.Row(after + 1), "あります。");
  EXPECT_EQ(summary.Row(after + 2), c.total);

  // The choice question must be the very next screen after the summary, so an extra prompt between
  // them fails here.
  ASSERT_LT(summaryAt + 1, run.screens.size());
  EXPECT_EQ(run.screens[summaryAt + 1].Row(2), c.question);
}

// The marks come from the tables: ◎ for a sum in the category ending in A, ○ for one in the
// category ending in B. For n = 1 the sums 10, 7 and 3 stand in AA, BA and DA, but 5 stands in CB,
// which gives ◎◎○◎. For n = 3 the second part 6 splits in 5 ways and 7 in 6 ways, hence 5 + 6 + 5
// = 16 entries.
INSTANTIATE_TEST_SUITE_P(
    NameLengths, Menu2SearchTest,
    ::testing::Values(
        // n = 1: only g1 = 2 (sums 10, 7, 5, 3 with D method 2).
        SearchCase{1,
                   {"　( 1)      3    5      2            10       7       5       3    (◎◎○◎)"},
                   1,
                   {"  ◎◎○◎が   1"},
                   "合計すると 1 つになります。",
                   "どの画数の検討をしますか？ と言っても１つしかありませんが、・・・。"},
        SearchCase{2,
                   {"  番号    姓１ 姓２  名１ 名２    総画数　人画数　地画数　外画数      評  価",
                    "　(  1)     3    5     5    6        19      10       9      11     (◎◎◎◎)",
                    "　(  2)     3    5     5    7        20      10      10      12     (○◎○○)",
                    "　(  3)     3    5     6    6        20      11       9      12     (○○◎○)"},
                   3,
                   {"  ◎◎◎◎が   1", "　○◎○○が   1", "　○○◎○が   1"},
                   "合計すると 3 つになります。",
                   "どの画数の組み合わせの検討をしますか？"},
        // n = 3: the pairs (5, 6), (5, 7), (6, 6) of g1 and g2 + g3, each split by g2.
        SearchCase{3,
                   {"   番号    姓１ 姓２  名１ 名２ 名３　  総画数 人画数  地画数  外画数  評  価",
                    "　(  1)      3    5     5    1    5       19      10       9      11 (◎◎◎◎)",
                    "　(  5)      3    5     5    5    1       19      10       9      11 (◎◎◎◎)",
                    "　(  6)      3    5     5    1    6       20      10      10      12 (○◎○○)",
                    "　( 11)      3    5     5    6    1       20      10      10      12 (○◎○○)",
                    "　( 12)      3    5     6    1    5       20      11       9      12 (○○◎○)",
                    "　( 16)      3    5     6    5    1       20      11       9      12 (○○◎○)"},
                   16,
                   {"  ◎◎◎◎が   5", "　○◎○○が   6", "　○○◎○が   5"},
                   "合計すると 16 になります。",
                   "どの画数の組み合わせの検討をしますか？"}));

TEST(Menu2SearchLimitTest, CutAtTheLimitSkippedAtTheFirstPageBreak) {
  WorkDir work("menu2");
  // Reduction 20 folds every sum into the lists below.  Pattern 1 takes g1 = 1..13 (338
  // entries); pattern 4 (B slightly good) takes g1 = 13..26 and reaches the limit.
  SetConditions(work, 20, 1, 1, 2);
  // B is 5 + g1, so BA 6..18 gives g1 = 1..13 and BB 18..31 gives 13..26; g1 = 13 fits both. With
  // 26 values of g2, pattern 1 has 13 x 26 = 338 entries. Pattern 4 could give 14 x 26 = 364, of
  // which only 338 fit below the limit of 676.
  SetCategory(work, "AA", Range(1, 40));
  SetCategory(work, "AB", {});
  SetCategory(work, "BA", Range(6, 18));
  SetCategory(work, "BB", Range(18, 31));
  SetCategory(work, "CA", Range(1, 20));
  SetCategory(work, "CB", {});
  SetCategory(work, "DA", Range(1, 32));
  SetCategory(work, "DB", {});
  // The third answer starts the search, 700 is given at the first page break, and the last Return
  // leaves the summary.
  const RunResult run = RunProgram(work, "KM2", kYamada, Lines({"", "2", "", "700", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;

  const std::size_t pageBreak = run.IndexOf("次があります。");
  ASSERT_LT(pageBreak, run.screens.size());
  const ScreenShot& page = run.screens[pageBreak];
  EXPECT_TRUE(
      page.HasRow("　(  1)     3    5     1    1        10       6       4       2     (◎◎◎◎)"));
  // Entry 17 shows the folding: A is 8 + 1 + 17 = 26 and becomes 6, while C is 3 + 17 = 20 and
  // stays, so only sums above the reduction number are lowered. It also shows the order of the
  // search, where g2 runs fastest, unlike the list of free counts.
  EXPECT_TRUE(
      page.HasRow("　( 17)     3    5     1   17         6       6      20      18     (◎◎◎◎)"));
  // A page ends after 17 entries.
  EXPECT_FALSE(page.Contains("( 18)"));
  EXPECT_NE(page.Joined().find("次があります。次を見るならそのままリターン、この表示の続きを見るの"
                               "を省略して次のステップに行くなら700を打ってリターンしてください。"),
            std::string::npos);

  // 700 skips the rest of the list and its closing line; the summary follows.
  ASSERT_LT(pageBreak + 1, run.screens.size());
  const ScreenShot& summary = run.screens[pageBreak + 1];
  EXPECT_EQ(run.Count(kListEnd), 0u);
  EXPECT_EQ(summary.Row(4), "  ◎◎◎◎が 338");
  EXPECT_EQ(summary.Row(5), "　　◎○◎◎が 338");
  // With the limit reached the layout differs from the normal summary: no blank row before
  // "あります。", no blank before "になります。", and a remark about the cut two rows below the total.
  EXPECT_EQ(summary.Row(6), "あります。");
  EXPECT_EQ(summary.Row(7), "合計すると 676になります。");
  EXPECT_EQ(summary.Row(8), "");
  EXPECT_EQ(summary.Row(9), "なお、好条件があまりに多いので、 676番目までになっています。");
}

TEST(Menu2SearchEmptyTest, NothingFoundReturnsToTheMainMenu) {
  WorkDir work("menu2");
  // Every combination needs a good or slightly good sum A, so emptying AA and AB alone is enough
  // to find nothing, whatever the other categories hold.
  for (const char* category : {"AA", "AB"}) SetCategory(work, category, {});
  const RunResult run = RunProgram(work, "KM2", kYamada, Lines({"", "2", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t at = run.IndexOf("好条件画数の計算結果が出てきません。");
  ASSERT_LT(at + 1, run.screens.size());
  EXPECT_NE(run.screens[at].Joined().find("画数条件表を選択して下さい。"), std::string::npos);
  EXPECT_TRUE(run.screens[at + 1].Contains(kMainMenuPrompt));
}

// ---------------------------------------------------------------------------------------
// The stroke counts fixed by the user.

TEST(Menu2FixedTest, TwoFreePositionsListEveryCombination) {
  WorkDir work("menu2");
  // "1" as third answer opens the dialog of fixed counts, and the two empty answers leave both
  // counts free. The 676 entries fill 39 full pages of 17 and a last one of 13, so 40 Returns pass
  // the 39 page breaks and the end of the list.
  const RunResult run =
      RunProgram(work, "KM2", kYamada, Lines(Concat({"", "2", "1", "", ""}, Empty(40))));
  EXPECT_EQ(run.exitStatus, 3) << run.output;

  const ScreenShot* first = FindJoined(
      run,
      "何画の字ですか？第１字目の字の画数を数字を打って指定し、リターンを押して下さい。指定をしない"
      "場"
      "合は何も打たないでリターンを押して下さい。指定されなかった字の画数は、コンピュータが１画から"
      "２６画まで割り振ります。");
  EXPECT_NE(first, nullptr);

  const std::size_t page1 = run.IndexOf("次があります。");
  ASSERT_LT(page1 + 1, run.screens.size());
  const std::string heading =
      "  番号    姓１ 姓２  名１ 名２    総画数　人画数　地画数　外画数      評  価";
  EXPECT_EQ(run.screens[page1].Row(1),
            "左端に星がついているものは検討済みです（再検討することはできます。）。");
  EXPECT_EQ(run.screens[page1].Row(2), heading);
  // Unlike the search, this list also keeps combinations with poor sums and leaves their marks
  // blank: of 10, 6, 4 and 2 only the 10 is in a category, AA.
  EXPECT_EQ(run.screens[page1].Row(4),
            "　(  1)     3    5     1    1        10       6       4       2     (◎　　　)");
  // The headings stay while the rows scroll below them.
  const ScreenShot& page2 = run.screens[page1 + 1];
  EXPECT_EQ(page2.Row(2), heading);
  // In this list g1 runs fastest: entry 18 is (18,1), and entry 27, the first after g1 = 26, is
  // (1,2). The entry number is therefore (g2 - 1) x 26 + g1.
  EXPECT_EQ(page2.Row(4),
            "　( 18)     3    5    18    1        27      23       4      19     (　　　　)");
  EXPECT_TRUE(
      page2.HasRow("　( 27)     3    5     1    2        11       6       5       3     (　　○◎)"));

  const ScreenShot* last = run.Find(kListEnd);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->HasRow(
      "　(676)     3    5    26   26        60      31      29      52     (　　　　)"));
  // No search was made: no summary.
  EXPECT_EQ(run.Count("ご覧の通り"), 0u);
}

TEST(Menu2FixedTest, ThreeKanjiWithTheSecondCountFixed) {
  WorkDir work("menu2");
  const RunResult run =
      RunProgram(work, "KM2", kYamada, Lines(Concat({"", "3", "1", "", "10", ""}, Empty(40))));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const ScreenShot* page1 = run.Find("次があります。");
  ASSERT_NE(page1, nullptr);
  // The fixed 10 stays in the middle while g1 runs fastest and g3 slowest. For (1,10,1), A is 20
  // and D is 12, both slightly good, while B = 6 and C = 14 are in no category.
  EXPECT_EQ(page1->Row(4),
            "　(  1)      3    5     1   10    1       20       6      14      12 (○　　○)");
  EXPECT_EQ(page1->Row(5),
            "　(  2)      3    5     2   10    1       21       7      14      13 (　◎　　)");
  const ScreenShot* last = run.Find(kListEnd);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->HasRow(
      "　(676)      3    5    26   10   26       70      31      39      62 (　　　　)"));
}

struct RefusalCase {
  // It becomes part of the test name, so it may hold only letters, digits and underscores and must
  // be unique within the suite.
  std::string name;
  int n;
  // The refused answer is followed by its replacement, so there are more answers than kanji.
  std::vector<std::string> counts;  // answers of the dialog of fixed counts
  std::string shown;                // text of the screen at the question asked again
  std::string acceptedRow;          // the list row once the counts are accepted
};

class Menu2RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Menu2RefusalTest, RefusedCountIsAskedAgain) {
  const RefusalCase& c = GetParam();
  WorkDir work("menu2");
  // The last empty answer leaves the list. A refusal that consumed more or fewer answers than
  // expected would shift the counts and change the accepted row.
  const RunResult run = RunProgram(
      work, "KM2", kYamada, Lines(Concat(Concat({"", std::to_string(c.n), "1"}, c.counts), {""})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_NE(FindJoined(run, c.shown), nullptr) << c.shown;
  const ScreenShot* list = run.Find("左端に星がついているものは検討済みです");
  ASSERT_NE(list, nullptr);
  // Row 4 is the first entry. Comparing it whole proves that counts accepted before the refusal
  // were kept, and that the refused one left nothing behind.
  EXPECT_EQ(list->Row(4), c.acceptedRow);
}

// A refused count is asked again alone: after 4 and -1 the answer 6 completes (4,6). When all
// three counts are left free the whole dialog restarts, so 4, 6 and 8 follow three empty answers.
// In the messages a positive number has a blank in the place of the sign, as in " 27" against
// "-1". In "NotAWholeNumber" the first count stays free, so entry 1 shows g1 = 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, Menu2RefusalTest,
    ::testing::Values(
        RefusalCase{
            "AboveTwentySix",
            1,
            {"27", "26"},
            "申し訳ありません。私は、 27 画の字は知りません。1画から26画までの画数を数字"
            "を打って指定し、リターンを押して下さい。",
            "　( 1)      3    5     26            34      31      29      27    (　　　　)"},
        RefusalCase{
            "Negative",
            2,
            {"4", "-1", "6"},
            "申し訳ありません。私は、-1 画の字は知りません。1画から26画までの間で第２字目"
            "の字の画数を数字を打って指定し、リターンを押して下さい。指定をしない場合は",
            "　(  1)     3    5     4    6        18       9       9      10     (　　◎　)"},
        RefusalCase{
            "NotAWholeNumber",
            3,
            {"", "2.5", "6", "8"},
            "申し訳ありません。私は、 2.5 画の字は知りません。1画から26画までの間で第２字"
            "目の字の画数を数字を打って指定し、リターンを押して下さい。指定しない場合は",
            "　(  1)      3    5     1    6    8       23       6      17      15 (　　　　)"},
        RefusalCase{
            "ThreeKanjiAllFree",
            3,
            {"", "", "", "4", "6", "8"},
            "３文字の全ての字の画数指定がされていません。申し訳ありませんが、もう１度指定"
            "しなおしてください。つまり、先にも言いましたが、３文字の名前の場合には少なく"
            "ともそのうち１字については、画数を指定して下さい。",
            "　(  1)      3    5     4    6    8       26       9      17      18 (　　　　)"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Headings and rows for every name length and family length (all counts fixed).

struct LayoutCase {
  std::string name;
  std::vector<std::string> family;  // start arguments
  int n;
  std::string heading;
  std::string row;
};

class Menu2LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// With every count fixed the list has a single entry, so heading and row can be checked at fixed
// rows. Only the first n of the strokes 4, 6, 8 are given as answers; one more would be taken by
// the next prompt.
TEST_P(Menu2LayoutTest, HeadingAndRow) {
  const LayoutCase& c = GetParam();
  WorkDir work("menu2");
  const std::vector<std::string> counts = {"4", "6", "8"};
  const RunResult run = RunProgram(
      work, "KM2", c.family,
      Lines(Concat(Concat({"", std::to_string(c.n), "1"},
                          std::vector<std::string>(counts.begin(), counts.begin() + c.n)),
                   {""})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const ScreenShot* list = run.Find(kListEnd);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Row(2), c.heading);
  EXPECT_EQ(list->Row(4), c.row);
}

// Family strokes from the SEI files: 3, 5, 3.  Given strokes 4, 6, 8.
INSTANTIATE_TEST_SUITE_P(
    Lengths, Menu2LayoutTest,
    ::testing::Values(
        LayoutCase{"OneOne",
                   {"林", "1", "1"},
                   1,
                   "  番号       姓       名１       　総画数　人画数　地画数　外画数    評  価",
                   "　( 1)        3         4             7       7       7       5    (　◎　　)"},
        LayoutCase{"OneTwo",
                   {"山田", "2", "1"},
                   1,
                   "  番号    姓１ 姓２   名１       　総画数　人画数　地画数　外画数    評  価",
                   "　( 1)      3    5      4            12       9       7       5    (　　　　)"},
        LayoutCase{"OneThree",
                   {"長谷川", "3", "1"},
                   1,
                   "  番号  姓１姓２姓３  名１       　総画数　人画数　地画数　外画数    評  価",
                   "　( 1)    3   5   3     4            15       7      12       5    (　◎　　)"},
        LayoutCase{"TwoOne",
                   {"林", "1", "1"},
                   2,
                   "  番号       姓      名１ 名２    総画数　人画数　地画数　外画数      評  価",
                   "　(  1)       3        4    6        13       7       9      10     (　◎◎　)"},
        LayoutCase{"TwoTwo",
                   {"山田", "2", "1"},
                   2,
                   "  番号    姓１ 姓２  名１ 名２    総画数　人画数　地画数　外画数      評  価",
                   "　(  1)     3    5     4    6        18       9       9      10     (　　◎　)"},
        LayoutCase{"TwoThree",
                   {"長谷川", "3", "1"},
                   2,
                   "  番号  姓１姓２姓３ 名１ 名２    総画数　人画数　地画数　外画数      評  価",
                   "　(  1)   3   5   3    4    6        21       7      14      10     (　◎　　)"},
        LayoutCase{
            "ThreeOne",
            {"林", "1", "1"},
            3,
            "   番号       姓      名１ 名２ 名３　  総画数 人画数  地画数  外画数  評  価",
            "　(  1)        3        4    6    8       21       7      17      18 (　◎　　)"},
        LayoutCase{
            "ThreeTwo",
            {"山田", "2", "1"},
            3,
            "   番号    姓１ 姓２  名１ 名２ 名３　  総画数 人画数  地画数  外画数  評  価",
            "　(  1)      3    5     4    6    8       26       9      17      18 (　　　　)"},
        LayoutCase{
            "ThreeThree",
            {"長谷川", "3", "1"},
            3,
            "   番号  姓１姓２姓３ 名１ 名２ 名３　  総画数 人画数  地画数  外画数  評  価",
            "　(  1)   3   5   3     4    6    8       29       7      22      18 (　◎　　)"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// The stars of combinations examined before.

struct StarCase {
  std::string name;
  int n;
  bool fixed;             // both counts free (n = 2) instead of the search
  bool duplicateEntries;  // a table under which (5,6) and (5,7) stand twice in the list
  std::string file;       // the examined-combinations file
  // Entry numbers of the list, counted from 1.
  std::vector<int> starred;
  std::vector<int> plain;
};

class Menu2StarsTest : public ::testing::TestWithParam<StarCase> {};

// The examined file must be in place before the program starts. An entry listed in neither starred
// nor plain is not checked.
TEST_P(Menu2StarsTest, RecordsMarkTheirCombination) {
  const StarCase& c = GetParam();
  WorkDir work("menu2");
  // 10 also slightly good for sum B: (5,6) stands under patterns 1 and 4, (5,7) under 13
  // and 16.
  if (c.duplicateEntries) SetCategory(work, "BB", {11, 10});
  const std::string fileName = "KS" + std::to_string(c.n) + "11.RND";
  work.Write(fileName, c.file);
  // Ten Returns show eleven pages of 17, up to entry 187, which is enough to reach entries 84 and
  // 134. The search lists are short and need no paging.
  const std::vector<std::string> answers =
      c.fixed ? Concat({"", "2", "1", "", ""}, Empty(10))
              : std::vector<std::string>{"", std::to_string(c.n), "", "", ""};
  const RunResult run = RunProgram(work, "KM2", kYamada, Lines(answers));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  for (int k : c.starred) EXPECT_EQ(StarOf(run, k, c.n), true) << "entry " << k;
  for (int k : c.plain) EXPECT_EQ(StarOf(run, k, c.n), false) << "entry " << k;
  // Reading the marks does not change the file.
  EXPECT_EQ(work.Read(fileName), c.file);
}

// For two kanji a record is the product g1 x g2 followed by g1, each 16 bits: {30, 5} stands for
// (5,6) and {24, 4} for (4,6). The first number alone is not enough, since (6,4) has the same
// product. A record stars only the first entry that matches, and a second equal record does not
// move on to the duplicate, so entries 2 and 5 stay plain. The lengths given to std::string keep
// the zero byte of the partial record.
INSTANTIATE_TEST_SUITE_P(
    Files, Menu2StarsTest,
    ::testing::Values(
        // List (5,6) (5,6) (5,7) (6,6) (5,7); records (5,6) twice, (25 = 4 x 6.25) that
        // matches nothing, (5,7), and a partial record.
        StarCase{"DuplicateUnmatchedPartial",
                 2,
                 false,
                 true,
                 Int16Records({30, 5, 30, 5, 25, 4, 35, 5}) + std::string("\x1e\x00", 2),
                 {1, 3},
                 {2, 4, 5}},
        // One byte: a partial record that must not read as g1 = 2.
        StarCase{"PartialOnly", 1, false, false, std::string("\x02", 1), {}, {1}},
        // (4,6) is entry 134 and (6,4) entry 84 of the list of two free counts.
        StarCase{"FourSix", 2, true, false, Int16Records({24, 4}), {134}, {84}},
        StarCase{"SixFour", 2, true, false, Int16Records({24, 6}), {84}, {134}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// The choice of a combination.

TEST(Menu2ChoiceTest, OnlyCombinationIsChosenWorkedOnAndChosenAgain) {
  WorkDir work("menu2");
  // The order of the answers matters: the work on the kanji has to end before the choice question
  // comes back, and only then can the same entry be chosen again.
  const RunResult run = RunProgram(work, "KM2", kYamada,
                                   Lines({"", "1", "", "", "",  // list and summary
                                          "",                   // choice question: the list
                                          "5", "0", "1",        // refused, asked again, chosen
                                          "", "700", "",        // the kanji work ends
                                          "", "1"}));           // chosen again
  EXPECT_EQ(run.exitStatus, 3) << run.output;

  const std::size_t question = run.IndexOf(kChoiceQuestion);
  ASSERT_LT(question + 1, run.screens.size());
  EXPECT_EQ(run.screens[question].Row(2),
            "どの画数の検討をしますか？ と言っても１つしかありませんが、・・・。");

  const ScreenShot& rechoice = run.screens[question + 1];
  EXPECT_EQ(rechoice.Row(1),
            " 左端に星がついているものは検討済みです（再検討することはできます。）。");
  EXPECT_EQ(rechoice.Row(2),
            "  番号    姓１ 姓２   名１       　総画数　人画数　地画数　外画数    評  価");
  // In the list shown for the choice the entries begin at row 3, one row higher than in the first
  // list.
  EXPECT_EQ(rechoice.Row(3),
            "　( 1)      3    5      2            10       7       5       3    (◎◎○◎)");
  EXPECT_EQ(rechoice.Row(4), kListEnd);
  EXPECT_NE(rechoice.Joined().find("検討する画数の組み合せの番号を打ってリターンしてください。"
                                   "・・とは言っても１つしかありませんが・・。"),
            std::string::npos);
  // Both 5 and 0 lie outside a list of one entry; the message must appear without ending the
  // choice.
  EXPECT_NE(FindJoined(run, "その番号の組み合わせはありません。"), nullptr);

  const std::size_t chosen = run.IndexOf("ある組み合わせのうちの");
  ASSERT_LT(chosen, run.screens.size());
  EXPECT_EQ(run.screens[chosen].Row(1), " 1 つある組み合わせのうちの 1 番目です。");
  EXPECT_EQ(run.screens[chosen].Row(2), "これは 2 画の１文字の名候補です。");
  // This star belongs to the evaluation line and is printed on a first examination too; it is not
  // the examined mark of the lists.
  EXPECT_EQ(run.screens[chosen].Row(3), "☆  この画数の組み合わせに対する評価＝(◎◎○◎)");

  // After the work on the combination: no remark about the single entry, the star, the
  // record, and the re-examination.
  const std::size_t again = run.IndexOf(kChoiceQuestion, chosen);
  ASSERT_LT(again + 1, run.screens.size());
  EXPECT_EQ(run.screens[again].Row(2), "どの画数の検討をしますか？");
  // StarOf reports the first showing, which in the full run is the unstarred row from before the
  // work. A run made of this one screen asks about the list after it.
  EXPECT_EQ(StarOf(RunResult{0, {run.screens[again + 1]}, ""}, 1, 1), true);
  // For one kanji the record is just g1. The file is read after the run, so it also shows that
  // choosing the entry again has added no second record by then.
  EXPECT_EQ(work.Read("KS111.RND"), Int16Records({2}));
  const std::size_t second = run.IndexOf("ある組み合わせのうちの", again);
  ASSERT_LT(second, run.screens.size());
  EXPECT_EQ(run.screens[second].Row(1),
            " 1 つある組み合わせのうちの 1 番目です。これは再検討ですね。");
}

TEST(Menu2ChoiceTest, ReChoiceListAsksEverySeventeenRowsAfterTheSkippedFirstList) {
  WorkDir work("menu2");
  // 700 cuts only the display: entries beyond the first page can still be chosen, here 27 from the
  // second page of the list shown again.
  const RunResult run = RunProgram(work, "KM2", kYamada,
                                   Lines({"", "2", "1", "", "",  // two free counts
                                          "700",                 // first page break
                                          "",                    // choice question
                                          "", "27", ""}));       // page 1, page 2: 27
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  // 700 skips the closing line of the list; the choice question follows (no summary).
  const std::size_t question = run.IndexOf(kChoiceQuestion);
  ASSERT_LT(question + 2, run.screens.size());
  EXPECT_EQ(run.Count(kListEnd), 0u);
  // The screen right before the question is the page break itself, so neither the list end nor a
  // summary came between.
  EXPECT_TRUE(run.screens[question - 1].Contains("次があります。"));

  const ScreenShot& page1 = run.screens[question + 1];
  EXPECT_EQ(page1.Row(2),
            "  番号    姓１ 姓２  名１ 名２    総画数　人画数　地画数　外画数      評  価");
  EXPECT_EQ(page1.Row(3),
            "　(  1)     3    5     1    1        10       6       4       2     (◎　　　)");
  // Rows 3 to 19 hold the 17 entries and row 20 the prompt. An empty answer turns the page, a
  // number chooses.
  EXPECT_TRUE(page1.Row(19).rfind("　( 17)", 0) == 0);
  EXPECT_TRUE(
      page1.Row(20).rfind("検討する画数の組み合わせの番号を打ってリターンしてください。", 0) == 0);
  const ScreenShot& page2 = run.screens[question + 2];
  EXPECT_TRUE(page2.Row(3).rfind("　( 18)", 0) == 0);
  EXPECT_TRUE(
      page2.HasRow("　( 27)     3    5     1    2        11       6       5       3     (　　○◎)"));

  const ScreenShot* chosen = run.Find("ある組み合わせのうちの");
  ASSERT_NE(chosen, nullptr);
  // Entry 27 is (1,2), with C = 5 slightly good and D = 3 very good, so the count line, the
  // strokes and the marks must all agree with the row in the list.
  EXPECT_EQ(chosen->Row(1), " 676 ある組み合わせのうちの 27 番目です。");
  EXPECT_EQ(chosen->Row(2), "この画数の組み合わせは 1 画と 2 画の２文字の名候補です。");
  EXPECT_EQ(chosen->Row(3), "☆  この画数の組み合わせに対する評価＝(　　○◎)");
}

struct LeaveCase {
  std::string name;
  std::vector<std::string> answers;  // from the choice question on
};

class Menu2LeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Menu2LeaveTest, NineHundredGoesBackToTheMainMenu) {
  WorkDir work("menu2");
  // The search and its summary come first, then the answers of the case. The final "2" is given at
  // the main menu and enters menu 2 once more.
  const RunResult run =
      RunProgram(work, "KM2", kYamada,
                 Lines(Concat(Concat({"", "2", "", "", ""}, GetParam().answers), {"2"})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t menu = run.IndexOf(kMainMenuPrompt);
  ASSERT_LT(menu + 1, run.screens.size());
  // The screen before the main menu is the one where 900 was typed. A single answer means the
  // choice question itself, two mean the end of the list shown again, and each has its own hint.
  EXPECT_NE(run.screens[menu - 1].Joined().find(GetParam().answers.size() == 1
                                                    ? "作業メニューにもどることができます。"
                                                    : "900と打ってリターンすると"),
            std::string::npos);
  // Menu 2 entered again begins with the conditions.
  EXPECT_TRUE(run.screens[menu + 1].Contains(kConditionsLine));
}

INSTANTIATE_TEST_SUITE_P(Prompts, Menu2LeaveTest,
                         ::testing::Values(LeaveCase{"AtTheChoiceQuestion", {"900"}},
                                           LeaveCase{"AtTheEndOfTheList", {"", "900"}}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// The name length.

TEST(Menu2LengthTest, RefusedLengthShowsTheConditionsAgainAndZeroGoesBack) {
  WorkDir work("menu2");
  const RunResult run = RunProgram(work, "KM2", kYamada, Lines({"", "4", "", "-1", "", "0"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  ASSERT_GE(run.screens.size(), 7u);
  // Conditions and length question alternate, so the even screens 0, 2 and 4 show the conditions:
  // once at the start and again after each of the refused lengths 4 and -1. The 0 typed on screen
  // 5 leads to the main menu on screen 6.
  for (std::size_t i : {0u, 2u, 4u}) {
    EXPECT_TRUE(
        run.screens[i].Contains("次の条件で、良いとされる画数の組み合わせの計算などをします。"));
    EXPECT_TRUE(run.screens[i].Contains("　＜４＞　外画数"));
    EXPECT_TRUE(run.screens[i].HasRow(kConditionsLine));
    EXPECT_TRUE(run.screens[i].HasRow(
        "辞書の画数種類は「旧字画数」です。また、使用されている辞書は「テスト辞書」です。"));
  }
  EXPECT_NE(
      run.screens[1].Joined().find("例えば山田 恵というのは１文字、山田 真紀というのは２文字、"
                                   "山田 恵利那というのは３文字です。"),
      std::string::npos);
  EXPECT_TRUE(run.screens[6].Contains(kMainMenuPrompt));
}

// ---------------------------------------------------------------------------------------
// The method diagrams, shown by KM3.

struct DiagramCase {
  std::string name;
  int a, c, d;
  std::string caption;  // the caption of the diagram's second panel
};

class Menu2DiagramTest : public ::testing::TestWithParam<DiagramCase> {};

TEST_P(Menu2DiagramTest, RoundTripThroughKm3ResumesAtTheConditions) {
  const DiagramCase& c = GetParam();
  WorkDir work("menu2");
  // The methods 1, 1, 1 and 2, 2, 2 are shown as diagrams by KM3, while the fixture's own 1, 1, 2
  // appear as text within KM2. The first answer is the key pressed at the diagram, the second
  // passes the conditions, and 0 goes back to the main menu.
  SetConditions(work, 80, c.a, c.c, c.d);
  const RunResult run = RunProgram(work, "KM2", kYamada, Lines({"", "", "0"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  ASSERT_GE(run.screens.size(), 4u);

  const ScreenShot& diagram = run.screens[0];
  EXPECT_EQ(diagram.program, "KM3");
  EXPECT_EQ(diagram.Row(2), "次の条件で、良いとされる画数の組み合わせの計算などをします。");
  EXPECT_TRUE(diagram.Contains(c.caption));
  EXPECT_TRUE(diagram.Contains("《Ｄ》外画数"));
  EXPECT_TRUE(diagram.Contains("画面を確認されたら何かキーを押して下さい"));

  const ScreenShot& resumed = run.screens[1];
  EXPECT_EQ(resumed.program, "KM2");
  EXPECT_EQ(resumed.Row(2), kConditionsLine);
  // KM3 has already shown the introduction, so KM2 resumes with the conditions line at row 2 and
  // must not repeat it.
  EXPECT_FALSE(resumed.Contains("次の条件で"));
  EXPECT_TRUE(run.screens[2].Contains("名前の文字数はいくつですか。？"));
  EXPECT_TRUE(run.screens[3].Contains(kMainMenuPrompt));
  // SIJI.DAT is compared byte for byte after the run, including the CR LF line end.
  EXPECT_EQ(work.Read("SIJI.DAT"), "15\r\n");
}

INSTANTIATE_TEST_SUITE_P(Diagrams, Menu2DiagramTest,
                         ::testing::Values(DiagramCase{"One", 1, 1, 1, "＜地画数と外画数＞"},
                                           DiagramCase{"Two", 2, 2, 2, "＜総画数と人画数＞"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace km
