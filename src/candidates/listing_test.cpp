/*
 * Runs the candidate listing and its closing account on a scripted console and compares the
 * screens recorded at each read. The tests write the table, reading and statistics files into a
 * temporary work directory, queue the answers, and then look at single rows or search the whole
 * screen. The number of queued answers matters, since each page break and each wait for a key
 * takes one. The fixture writes the dictionary first, because the listing reads the names of the
 * sums from its header.
 */
#include "candidates/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candidates/menu_test_support.h"

namespace km {
namespace {

using test::Kanji;
using test::MakeConsole;
using test::Name;
using test::PutBytes;

// Record 1 of a statistics file.
std::string StatisticsRecord(const std::string& first, const std::string& last, int32_t possible,
                             int32_t formed) {
  // The 44 bytes are the first date (10) and time (8), the last date (10) and time (8), and two
  // 32-bit counts at 36 and 40. A moment passed as "" leaves its bytes zero, as in a record where
  // it was never set.
  std::string record(44, '\0');
  if (!first.empty()) {
    PutText(record, 0, 10, first.substr(0, 10));
    // Index 10 is the blank between date and time, so the eight characters of the time start at
    // 11.
    PutText(record, 10, 8, first.substr(11));
  }
  if (!last.empty()) {
    PutText(record, 18, 10, last.substr(0, 10));
    PutText(record, 28, 8, last.substr(11));
  }
  PutInt32(record, 36, possible);
  PutInt32(record, 40, formed);
  return record;
}

// Rows from..to of a screen, counted from 1 and without their line ends. The walk starts at row 1
// in every case, as rows are found only by their line ends; to must not lie beyond the last row.
std::vector<std::string> Rows(const std::string& screen, int from, int to) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (int r = 1; r <= to; ++r) {
    const std::size_t end = screen.find('\n', start);
    if (r >= from) rows.push_back(screen.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

TEST(SelectionAccount, MomentsAndTotals) {
  // The hours stand on both sides of noon: 11 is still morning, 12 becomes 0 of the afternoon and
  // 23 becomes 11. Leading zeros vanish, and the seconds are not shown.
  const struct {
    std::string date, time, text;
  } moments[] = {
      {"2026/03/04", "00:30:00", " 2026 年 3 月 4 日 午前 0 時 30 分"},
      {"2026/12/20", "12:00:59", " 2026 年 12 月 20 日 午後 0 時 0 分"},
      {"1999/01/31", "23:59:00", " 1999 年 1 月 31 日 午後 11 時 59 分"},
      {"2001/10/09", "11:05:00", " 2001 年 10 月 9 日 午前 11 時 5 分"},
      {"", "", " 0 年 0 月 0 日 午前 0 時 0 分"},  // never set
  };
  for (const auto& m : moments) EXPECT_EQ(MomentText(m.date, m.time), m.text) << m.date;
  EXPECT_EQ(TotalText(0), " 0 つ");
  EXPECT_EQ(TotalText(9), " 9 つ");
  EXPECT_EQ(TotalText(10), " 10 ");
}

TEST(SelectionAccount, ReadsRecordOneAndNeverCreatesTheFile) {
  test::TempWorkDir dir;
  // No statistics file exists yet: the read gives empty texts and zeros instead of failing, and it
  // must not leave a new file behind.
  const SelectionAccount none = ReadStatistics(1);
  EXPECT_EQ(none.firstDate, "");
  EXPECT_EQ(none.possibleNames, 0);
  EXPECT_FALSE(FileExists("KRK1.RND"));

  test::WriteDictionary();  // unrelated files stay as they are
  // The girl's file gets a negative count as well, which shows that the counts are read as signed
  // numbers.
  PutBytes("KRK2.RND",
           StatisticsRecord("2026/03/04 08:09:10", "2026/05/06 21:22:23", 123456789, -1));
  const SelectionAccount a = ReadStatistics(2);
  EXPECT_EQ(a.firstDate, "2026/03/04");
  EXPECT_EQ(a.firstTime, "08:09:10");
  EXPECT_EQ(a.lastDate, "2026/05/06");
  EXPECT_EQ(a.lastTime, "21:22:23");
  EXPECT_EQ(a.possibleNames, 123456789);
  EXPECT_EQ(a.formedNames, -1);
  EXPECT_EQ(ReadStatistics(1).lastDate, "");  // the boy's file is another one

  // A short file: what is missing reads as zeros.
  PutBytes("KRK1.RND", StatisticsRecord("2026/03/04 08:09:10", "", 0, 0).substr(0, 15));
  // Fifteen bytes hold the ten of the date and five of the time, hence "08:09". Texts made of
  // zeros read as empty.
  const SelectionAccount cut = ReadStatistics(1);
  EXPECT_EQ(cut.firstDate, "2026/03/04");
  EXPECT_EQ(cut.firstTime, "08:09");
  EXPECT_EQ(cut.lastDate, "");
  EXPECT_EQ(cut.possibleNames, 0);
}

class ListingTest : public ::testing::Test {
 protected:
  // The member dir_ is constructed before SetUp runs, so the dictionary lands in the temporary
  // directory.
  void SetUp() override { test::WriteDictionary(); }
  test::TempWorkDir dir_;
};

TEST_F(ListingTest, GroupsThreeToOneUnderTheCurrentStrokeKindThenTheAccount) {
  std::vector<Candidate> names;
  // Eighteen names of one row each fill the first page exactly, the largest group that needs no
  // page break.
  for (int i = 1; i <= 18; ++i) names.push_back(Name(3, {Kanji("一", i, i), Kanji("二", 2, 2)}));
  names.push_back(Name(1, {Kanji("恵", 10, 12)}));
  test::WriteTable(1, names);
  PutBytes("KRK1.RND", StatisticsRecord("2026/03/04 00:30:00", "2026/12/20 12:05:00", 1234567, 89));
  ConditionTable table;
  // The four numbers are the sums of 恵 under kind 2, where it has 12 strokes. With 山 3 and 田 5 the
  // total is 3 + 5 + 12 = 20 and the second sum 5 + 12 = 17. Under kind 1 the kanji has 10 strokes
  // and the total would be 18, so a wrong kind shows in the sums and in the marks. Each sum gets
  // another class, so that swapped columns show too.
  table.SetNumbers(CategoryIndex(0, RatingClass::kA), {20});
  table.SetNumbers(CategoryIndex(1, RatingClass::kB), {17});
  table.SetNumbers(CategoryIndex(2, RatingClass::kC), {15});
  table.SetNumbers(CategoryIndex(3, RatingClass::kD), {12});
  Settings settings = test::MakeSettings();
  settings.conditions.strokeKind = 2;

  // One key is waited for after each of the three groups and one after the account.
  auto console = MakeConsole({"", "", "", ""});
  ListCandidates(*console, settings, table);
  const test::Script& s = *console.script;
  ASSERT_TRUE(s.AllAnswersUsed());
  ASSERT_EQ(s.Reads().size(), 4u);  // eighteen names take no page break

  EXPECT_EQ(Rows(s.Reads()[0], 1, 3),
            (std::vector<std::string>{
                "第３候補群に入っている男の子の名前の候補を紹介します。",
                " 番号  ＜姓＞  ＜名＞  名１ 名２ 名３  総格 人格 外格 地格    評  価", ""}));
  EXPECT_NE(s.Reads()[0].find("( 18)   山田    一二    18    2"), std::string::npos);
  EXPECT_NE(s.Reads()[0].find("第３候補群の名はこれで全てです。"), std::string::npos);
  // An empty group clears its heading away, and two blank rows put the message on row 3.
  EXPECT_EQ(Rows(s.Reads()[1], 1, 3),
            (std::vector<std::string>{"", "", "第２候補群に入っている名前はありません。"}));
  // Stroke count and sums of kind 2, marks of the table.
  EXPECT_NE(s.Reads()[2].find("(  1)   山田     恵     12" + std::string(16, ' ') +
                              "20     17     15     12   (◎○▲×)"),
            std::string::npos);

  // Three blank rows come before the closing line, so it stands on row 4. The total of 19 is the
  // 18 names of group 3 and the one of group 1.
  EXPECT_EQ(Rows(s.Reads()[3], 4, 21),
            (std::vector<std::string>{
                "候補表に入っている候補の紹介を終わります。",
                "",
                "",
                "  男の子の名前について山田さんが最初に名前の候補を選択された",
                " 2026 年 3 月 4 日 午前 0 時 30 分から、",
                "　最後に名前の候補を選択された",
                " 2026 年 12 月 20 日 午後 0 時 5 分までに、",
                "",
                "　山田さんが選ばれた「読み」あるいは字の画数の組み合わせから、合計して",
                "       1,234,567",
                "の数の名前の候補が出ました。",
                "  また、それらの組み合わせの中で山田さんが選ばれた文字による組み合わせでは",
                "              89",
                "　の数の名前の候補が出ました。",
                "  それらの中から山田さんの選ばれた名前の候補がご覧のように現在、",
                "　候補表に第１群から第３群まで合わせて",
                "  19 入っています。",
                "",
            }));
}

TEST_F(ListingTest, ThePageBreakComesBeforeTheNineteenthNameAndNineHundredCloses) {
  std::vector<Candidate> names;
  for (int i = 1; i <= 19; ++i) names.push_back(Name(3, {Kanji("一", i, i)}));
  test::WriteTable(1, names);
  // A single answer is enough: 900 at the break ends the listing before any group end or the
  // account could ask for a key.
  auto console = MakeConsole({"900"});
  Settings settings = test::MakeSettings();
  ListCandidates(*console, settings, ConditionTable());
  const test::Script& s = *console.script;
  ASSERT_EQ(s.Reads().size(), 1u);
  EXPECT_NE(s.Reads()[0].find("( 18)"), std::string::npos);
  EXPECT_NE(
      test::Flat(s.Reads()[0])
          .find("次があります。次を見るならそのままリターン、ここで作業をお開きにするなら900を"),
      std::string::npos);
  // The farewell is followed by a pause and not by a read, so it is looked for among the screens
  // at the pauses.
  EXPECT_TRUE(s.ShownAtPause("作業をお開きにします。"));
  EXPECT_FALSE(s.ShownAtPause("候補表に入っている候補の紹介を終わります。"));

  // Any other answer shows the next page.
  auto next = MakeConsole({"", "", "", "", ""});
  // Five answers are used: one at the page break, three at the group ends and one after the
  // account.
  ListCandidates(*next, settings, ConditionTable());
  ASSERT_EQ(next.script->Reads().size(), 5u);
  EXPECT_NE(next.script->Reads()[1].find("( 19)"), std::string::npos);
  EXPECT_NE(next.script->Reads()[1].find(" 番号  ＜姓＞"), std::string::npos);
}

// Distinct one-kanji names 1..n of group 3, with the readings given by the table's index.
std::vector<Candidate> DistinctNames(int n) {
  // The names must differ because a reading is filed under the kanji of its name. The list has 19
  // kanji, so n may be at most 19.
  static const char* const kKanji[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                                       "百", "千", "万", "円", "王", "玉", "石", "田", "力"};
  std::vector<Candidate> names;
  for (int i = 0; i < n; ++i) names.push_back(Name(3, {Kanji(kKanji[i], i + 1, i + 1)}));
  return names;
}

TEST_F(ListingTest, AReadingStandsUnderItsNameWithTheMarkWhenTheKanjiDoNotGiveIt) {
  test::WriteTable(1, DistinctNames(3));
  // The kanji of the fixture read ｱ, ｲ and ｶ.
  WriteTextFile("名読男.DAT", {"\"一\",\"ｲ\"", "\"三\",\"ﾐ\""});
  auto console = MakeConsole({"", "", "", ""});
  Settings settings = test::MakeSettings();
  ListCandidates(*console, settings, ConditionTable());
  // Rows 1 to 3 are the group heading, the column heading and a blank row. 一 takes rows 4 and 5, 二
  // has no reading and takes only row 6, and 三 takes rows 7 and 8. ﾐ is not among the readings of
  // the kanji, so it gets the mark, while ｲ does not.
  const std::vector<std::string> rows = Rows(console.script->Reads()[0], 4, 8);
  // The 22 bytes reach just to the end of the name: 8 for the number and blanks, 6 for 山田, 5
  // blanks and 3 for the kanji.
  EXPECT_EQ(rows[0].substr(0, 22), "(  1)   山田     一");
  EXPECT_EQ(rows[1], "        読み　イ");
  EXPECT_EQ(rows[2].substr(0, 22), "(  2)   山田     二");
  EXPECT_EQ(rows[3].substr(0, 22), "(  3)   山田     三");
  EXPECT_EQ(rows[4], "        読み　ミ（漢字の一般的な読みではありません）");
}

// A name with its reading takes two rows: a page ends before a name whose rows it cannot
// take, so that every page stays within the screen.
TEST_F(ListingTest, NamesWithReadingsTakeTwoRowsOfAPage) {
  struct Case {
    int names;
    std::vector<int> withReading;  // by number, from 1
    int lastOnFirstPage;
  };
  // A page has 18 rows for names. Nine names of two rows fill it (9 × 2), and so do 17 names of
  // which one has a reading (16 + 2).
  for (const Case& c : std::vector<Case>{
           {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 9},
           {18, {18}, 17},  // 17 rows taken, the 18th needs two
           {18, {17}, 17},  // the 17th fills the page
           {19, {1}, 17},
       }) {
    SCOPED_TRACE(std::to_string(c.names) + " " + std::to_string(c.withReading.front()));
    const std::vector<Candidate> names = DistinctNames(c.names);
    test::WriteTable(1, names);
    std::vector<std::string> lines;
    // The numbers count from 1 as on the screen, the vector from 0.
    for (int n : c.withReading) lines.push_back("\"" + names[n - 1].Name() + "\",\"ｱ\"");
    WriteTextFile("名読男.DAT", lines);
    auto console = MakeConsole({"900"});
    Settings settings = test::MakeSettings();
    ListCandidates(*console, settings, ConditionTable());
    ASSERT_EQ(console.script->Reads().size(), 1u);
    const std::string page = console.script->Reads()[0];
    // The last name that fits must be on the page and the next one must not, which pins the break
    // to one place. The mask pads the number as the listing does: 9 is searched as "(  9)".
    EXPECT_NE(page.find("(" + Console::UsingText("###", c.lastOnFirstPage) + ")"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("(" + Console::UsingText("###", c.lastOnFirstPage + 1) + ")"),
              std::string::npos)
        << page;
    EXPECT_NE(test::Flat(page).find("次があります。"), std::string::npos);
    // Nothing scrolled off: the heading of the group is still the first row.
    EXPECT_EQ(Rows(page, 1, 1)[0], "第３候補群に入っている男の子の名前の候補を紹介します。");
  }
}

TEST_F(ListingTest, AnEmptyTableReportsEveryGroupAndATotalOfNothing) {
  test::WriteTable(2, {});
  auto console = MakeConsole({"", "", "", ""});
  Settings settings = test::MakeSettings();
  settings.sex = 2;
  ListCandidates(*console, settings, ConditionTable());
  const test::Script& s = *console.script;
  ASSERT_EQ(s.Reads().size(), 4u);
  // The reads come in the order of the listing, so index 0 is group 3 and index 2 is group 1.
  for (int g = 0; g < 3; ++g) {
    EXPECT_NE(s.Reads()[g].find("第" +
                                std::string(g == 0   ? "３"
                                            : g == 1 ? "２"
                                                     : "１") +
                                "候補群に入っている名前はありません。"),
              std::string::npos);
  }
  // One blank is printed before the total and one belongs to the number; 0 is below 10 and so
  // takes つ.
  EXPECT_NE(s.Reads()[3].find("  0 つ入っています。"), std::string::npos);
  EXPECT_NE(s.Reads()[3].find("  女の子の名前について山田さんが"), std::string::npos);
}

}  // namespace
}  // namespace km
