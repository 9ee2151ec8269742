// Menu 1 over sources made in memory and a recording console: the pages of a long list,
// the rows beyond the first 676, a registration and the hand-over back to KM2, recorded in
// place of the exec.
#include "naming/menu1.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/test_console.h"
#include "console/test_support.h"
#include "shell/handover.h"

namespace km {
namespace {

// The family 山田 (3, 5 strokes), a girl, the dictionary テスト辞書 of stroke kind 1.
Settings GirlOfYamada() {
  Settings s;
  s.sex = 2;
  s.familyName = {"山", "田", ""};
  s.familyLength = 2;
  s.familyStrokes = {3, 5, 0};
  s.conditions.reductionNumber = 80;
  s.conditions.strokeKind = 1;
  s.conditions.dictionaryName = "テスト辞書";
  s.conditions.conditionTableName = "テスト条件表";
  s.conditions.strokeKindName = "旧字画数";
  s.display.displaySpeed = 35;
  s.display.colourMode = 1;
  s.sumNames = {"総画数", "人画数", "地画数", "外画数"};
  return s;
}

// Every sum from 1 to 60 very good: every writing of the tests has four good sums.
ConditionTable AllVeryGood() {
  ConditionTable table;
  std::vector<int> all;
  for (int n = 1; n <= 60; ++n) all.push_back(n);
  for (int sum = 0; sum < 4; ++sum) table.SetNumbers(CategoryIndex(sum, RatingClass::kA), all);
  return table;
}

// 30 kanji read ｱｱ and 30 read ｲｲ by girls' names: ｱｱｲｲ has 900 writings, all good.  The
// reading lines given follow the kanji lines.
Menu1Sources NineHundredWritings(const std::vector<std::string>& readingLines = {}) {
  std::vector<KanjiEntry> dictionary;
  std::vector<std::string> names = {"\"NAMAE\",2,60," + std::to_string(readingLines.size())};
  for (int i = 0; i < 60; ++i) {
    const std::string kanji = SjisToUtf8(std::string{'\x88', static_cast<char>(0x9F + i)});
    const std::string reading = i < 30 ? "ｱｱ" : "ｲｲ";
    KanjiEntry e;
    e.kanji = kanji;
    e.strokes = {1 + i % 10, 1 + i % 10, 1 + i % 10, 1 + i % 10};
    e.readings[0] = reading;
    e.noteField = ">";
    dictionary.push_back(e);
    names.push_back("\"" + kanji + "\",100,0,100,1,0,\"" + reading + "\",0," +
                    std::to_string(kLeastNamesOfAPair + i));
  }
  names.insert(names.end(), readingLines.begin(), readingLines.end());
  Menu1Sources sources;
  sources.table = AllVeryGood();
  sources.names = NamesFile::FromBytes("NAMAE.DAT", EncodeLines(names));
  sources.catalogue =
      KanjiCatalogue::FromDictionaries({{"テスト辞書", dictionary}}, 1, sources.names, 2);
  return sources;
}

// Runs menu 1 to its hand-over; the start recorded.
test::ProgramStart RunToHandOver(test::TestConsole& console, const Settings& settings,
                                 Menu1Sources& sources) {
  try {
    RunMenu1(*console, settings, sources);
  } catch (const test::HandedOver& handedOver) {
    return handedOver.start;
  } catch (const EndOfInput&) {
    ADD_FAILURE() << "the answers ran out at:\n" << console.script->shots.back().text;
  }
  return {};
}

// The numbers of the rows of the list on the screen, "(  12) ..." at the start of a row.
std::vector<int> RowNumbers(const std::string& screen) {
  static const std::regex row(R"(^\(\s*(\d+)\) )");
  std::vector<int> numbers;
  std::size_t from = 0;
  while (from < screen.size()) {
    const std::size_t end = std::min(screen.find('\n', from), screen.size());
    const std::string line = screen.substr(from, end - from);
    std::smatch m;
    if (std::regex_search(line, m, row)) numbers.push_back(std::stoi(m[1].str()));
    from = end + 1;
  }
  return numbers;
}

class Menu1UnitTest : public ::testing::Test {
 protected:
  Menu1UnitTest() : settings_(GirlOfYamada()), sources_(NineHundredWritings()) {
    WriteRegisteredNames({});
    WriteTextFile(CandidateFile(2), {});
  }
  test::TempWorkDir work_;
  Settings settings_;
  Menu1Sources sources_;
};

TEST_F(Menu1UnitTest, EveryRowOfEveryPageIsSeenAndTheRowsBeyond676AreOffered) {
  // 40 pages of 676 rows, each answered by Return; the answers run out at the choice
  // after the list.
  std::vector<std::string> answers{"ああいい"};
  for (int page = 0; page < 40; ++page) answers.push_back("");
  auto console = test::MakeConsole(answers);
  std::vector<std::string> reads;
  try {
    RunMenu1(*console, settings_, sources_);
  } catch (const EndOfInput&) {
  } catch (const test::HandedOver&) {
    ADD_FAILURE() << "menu 1 ended before the list did";
  }
  reads = console.script->Reads();
  ASSERT_GE(reads.size(), 2u);
  std::set<int> seen;
  for (const std::string& screen : reads) {
    for (int n : RowNumbers(screen)) seen.insert(n);
  }
  ASSERT_EQ(seen.size(), 676u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 676);
  // The last read is the choice after the list; it says what is not shown yet.
  const std::string& closing = reads.back();

  EXPECT_TRUE(test::Has(closing, "４つの和がすべて◎か○の書き方は 900 通りです。"));
  EXPECT_TRUE(test::Has(closing, "　名前の例 0 通り、字の組合せ 900 通り"));
  EXPECT_TRUE(test::Has(closing, "そのうち 676 番までを示しました。あと 224 通りあります。"));
  EXPECT_TRUE(test::Has(closing, "続きの◎か○の書き方を見るなら700を打ってリターン、"));
  // The closing lines do not fit below the 13 rows of the last page: the last page is
  // asked for first, then they stand alone.
  EXPECT_EQ(RowNumbers(reads[reads.size() - 2]),
            (std::vector<int>{664, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676}));
  EXPECT_TRUE(RowNumbers(closing).empty());
  EXPECT_TRUE(test::Has(closing, "と読む女の子の名前の書き方です。"));
}

TEST_F(Menu1UnitTest, TheRowsBeyondTheFirst676FollowIn700AndTheListGoesOnWithThem) {
  // 700 at the first page skips to the choice, 700 there brings rows 677 to 900.
  auto console = test::MakeConsole({"ああいい", "700", "700", "", "", "900"});
  const test::ProgramStart start = RunToHandOver(console, settings_, sources_);
  EXPECT_EQ(start, (test::ProgramStart{"KM2", {"山田", "2", "2"}}));
  EXPECT_EQ(ReadInstruction(), 0);
  const std::vector<std::string> reads = console.script->Reads();
  int firstMore = -1;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    const std::vector<int> rows = RowNumbers(reads[i]);
    if (!rows.empty() && rows.front() == 677) {
      firstMore = static_cast<int>(i);
      break;
    }
  }
  ASSERT_GE(firstMore, 0) << console.script->All();
  EXPECT_EQ(RowNumbers(reads[firstMore]).back(), 693);
  // The choice before said what 700 brings; the pages after it go on in their turn.
  ASSERT_GE(firstMore, 1);
  EXPECT_TRUE(test::Has(reads[firstMore - 1], "あと 224 通りあります。"));
  EXPECT_EQ(RowNumbers(reads.back()).front(), 711);
  // The rows 677 on come in the order of the whole list: as natural as row 676 or less.
  const WritingList all =
      GatherWritings("ｱｱｲｲ", WritingQuery{2, settings_.familyName, 900}, sources_.catalogue,
                     sources_.names, WritingRater(sources_.table, settings_));
  ASSERT_EQ(all.good.size(), 900u);
  EXPECT_TRUE(test::Has(reads[firstMore], "( 677) " + all.good[676].Text()));
}

TEST_F(Menu1UnitTest, ANumberOfNoRowIsRefusedBelowTheRowsWhichStayOnTheScreen) {
  // At the first page: 677 and 0.5, then 700; at the choice after the list 901, then a row.
  auto console = test::MakeConsole({"ああいい", "677", "0.5", "700", "901", "2", "", "900"});
  const test::ProgramStart start = RunToHandOver(console, settings_, sources_);
  EXPECT_EQ(start.name, "KM2");
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_GE(reads.size(), 7u);
  for (int i = 1; i <= 3; ++i) {
    const std::vector<int> rows = RowNumbers(reads[i]);
    ASSERT_FALSE(rows.empty()) << reads[i];
    EXPECT_EQ(rows.front(), 1) << reads[i];
    EXPECT_EQ(rows.back(), 17) << reads[i];
    EXPECT_TRUE(test::Has(reads[i], "「アアイイ」と読む女の子の名前の書き方です。"));
    EXPECT_EQ(test::CountOf(reads[i], "検討する名前の番号を打ってリターンしてください。"), 1);
  }
  EXPECT_TRUE(
      test::Has(reads[2], "その番号の名前はありません。１から 676 までの番号で選んで下さい。"));
  EXPECT_TRUE(test::Has(reads[5], "その番号の名前はありません。"));
  EXPECT_TRUE(test::Has(reads[5], "あと 224 通りあります。"));
  EXPECT_TRUE(test::Has(reads[6], "と読む書き方の 2 番目です。"));
}

TEST(Menu1BrokenLineTest, AReadingLineThatBreaksTheLayoutLeavesOutItsRealNamesAndSaysWhy) {
  test::TempWorkDir work;
  WriteRegisteredNames({});
  const Settings settings = GirlOfYamada();
  // Line 62, the reading's, gives a sex of 7.
  Menu1Sources sources = NineHundredWritings({"\"ｱｱｲｲ\",\"亜\",7,0"});
  auto console = test::MakeConsole({"ああいい", "700"});
  try {
    RunMenu1(*console, settings, sources);
  } catch (const EndOfInput&) {
  }
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_GE(reads.size(), 3u);
  EXPECT_EQ(RowNumbers(reads[1]).front(), 1);  // the composed writings all the same
  const std::string& closing = reads.back();
  EXPECT_TRUE(test::Has(closing, "ファイル NAMAE.DAT の 62 行目: 性別")) << closing;
  EXPECT_TRUE(test::Has(closing, "この読みの名前の例は示していません。"));
  EXPECT_TRUE(test::Has(closing, "　名前の例 0 通り、字の組合せ 900 通り"));
}

TEST_F(Menu1UnitTest, ARegistrationIsSaidBeforeTheListComesBack) {
  auto console = test::MakeConsole({"ああいい", "1", "1", "", "900"});
  const WritingList list =
      GatherWritings("ｱｱｲｲ", WritingQuery{2, settings_.familyName, 1}, sources_.catalogue,
                     sources_.names, WritingRater(sources_.table, settings_));
  ASSERT_EQ(list.good.size(), 1u);
  const std::string name = list.good[0].Text();
  const test::ProgramStart start = RunToHandOver(console, settings_, sources_);
  EXPECT_EQ(start.name, "KM2");
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 5u);
  EXPECT_TRUE(test::Has(reads[2], "この名前を山田家の女の子の名前の候補にしますか？"));
  EXPECT_TRUE(test::Has(reads[3], "「" + name + "」を名前の候補表の第３候補群に入れました。"))
      << reads[3];
  EXPECT_TRUE(test::Has(reads[3], "画面を確認されたら何かキーを押して下さい"));
  EXPECT_EQ(RowNumbers(reads[4]).front(), 1);
  EXPECT_EQ(ReadCandidates(2).candidates.at(0).Name(), name);
  EXPECT_EQ(sources_.registeredNames.first, name);
}

}  // namespace
}  // namespace km
