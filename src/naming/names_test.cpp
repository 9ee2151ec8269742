#include "naming/names.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "candidates/statistics.h"
#include "dictionary/note_field.h"
#include "naming/naming_test_support.h"

namespace km {
namespace {

using test::CandidateNames;
using test::CountOf;
using test::Flat;
using test::GetBytes;
using test::Has;
using test::Kanji;
using test::MakeConsole;
using test::MakeSession;
using test::Shot;
using test::TempWorkDir;
using test::TestConsole;

// The kept kanji of every position (kanji and note field), as the kanji choice leaves them.
using Kept = std::vector<std::pair<std::string, std::string>>;
std::unique_ptr<Km2Session> SessionWithKept(const std::vector<Kept>& positions) {
  const int n = static_cast<int>(positions.size());
  auto session = MakeSession(n, {{5, 6, 7}});
  KanjiWork& k = session->work.kanji;
  for (int p = 0; p < 3; ++p) {
    k.keptEnd[p] = kFirstSlot[p] - (p < n ? 1 : 0);
    if (p >= n) continue;
    for (const auto& [kanji, note] : positions[p]) {
      const int slot = ++k.keptEnd[p];
      k.slots[slot] = Kanji(kanji, 5 + p, "ﾖﾐ");
      PutNoteRecord(slot, note);
    }
  }
  return session;
}

KanjiChoiceEnd Form(TestConsole& console, Km2Session& session) {
  return test::RunStep(FormNames, console, session);
}

// The row of the screen that shows name number `number` of a list.
std::string NameRow(const std::string& screen, int number) {
  char tag[16];
  std::snprintf(tag, sizeof tag, "(%3d)", number);
  std::size_t start = 0;
  while (start < screen.size()) {
    const std::size_t end = screen.find('\n', start);
    const std::string row = screen.substr(start, end - start);
    if (row.find(tag) != std::string::npos) return row;
    start = end + 1;
  }
  return "";
}

TEST(Names, TwelveNamesOfTwoThreeAndTwoKeptKanjiComeInOdometerOrder) {
  TempWorkDir dir;
  auto session = SessionWithKept(
      {{{"一", ""}, {"二", ""}}, {{"三", ""}, {"四", ""}, {"五", ""}}, {{"六", ""}, {"七", ""}}});
  auto console = MakeConsole({"", "700", ""});
  EXPECT_EQ(Form(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  EXPECT_TRUE(Has(reads[0], "現在のままではなお       12の名前の候補が出てきます。"));
  const char* const order[] = {"一三六", "二三六", "一四六", "二四六", "一五六", "二五六",
                               "一三七", "二三七", "一四七", "二四七", "一五七", "二五七"};
  for (int i = 0; i < 12; ++i) {
    // Number, family field, the name, its strokes 5 6 7 and the four sums.
    const std::string start =
        std::string("(") + (i < 9 ? "  " : " ") + std::to_string(i + 1) + ")   山田   " + order[i];
    EXPECT_EQ(NameRow(reads[1], i + 1).substr(0, start.size()), start) << i;
    EXPECT_NE(NameRow(reads[1], i + 1).find("    5    6    7"), std::string::npos) << i;
  }
  EXPECT_TRUE(Has(reads[1], "以上の 12 の名が候補となっています。"));
  EXPECT_TRUE(Has(reads[1], "以上の候補の中から名前の候補にするものを選択しますか？"));
  EXPECT_EQ(ReadStatistics(1).formedNames, 12);
  EXPECT_EQ(GetBytes("KS311.RND").size(), 6u);
}

TEST(Names, TheConfirmationStepsBackAndShowsTheLastNameAgain) {
  TempWorkDir dir;
  // Names 央亜 (1), 加亜 (2), 央伸 (3), 加伸 (4).
  auto session = SessionWithKept({{{"央", ""}, {"加", ""}}, {{"亜", ">"}, {"伸", ""}}});
  auto console = MakeConsole({"", "",
                              "",       // 1: not taken
                              "3",      // 2: back to 1
                              "1", "",  // 1: registered, its reading left open
                              "3",      // 2: back to 1 again, though 3 was not offered
                              "", "", "1", "", "",
                              "3",      // closing: the last name again
                              "1", "",  // 4: registered
                              "2",      // closing: go on
                              ""});
  EXPECT_EQ(Form(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 17u);
  constexpr char kBack[] = "３を打ってリターンすると直前の名前の検討に戻れ";
  const struct {
    int read;
    int number;
    const char* name;
    bool offersBack;
  } names[] = {{2, 1, "央亜", false}, {3, 2, "加亜", true},   {4, 1, "央亜", false},
               {6, 2, "加亜", false}, {7, 1, "央亜", false},  {8, 2, "加亜", true},
               {9, 3, "央伸", true},  {11, 4, "加伸", false}, {13, 4, "加伸", true}};
  for (const auto& n : names) {
    SCOPED_TRACE(n.read);
    EXPECT_NE(NameRow(reads[n.read], n.number).find(n.name), std::string::npos);
    EXPECT_EQ(Has(reads[n.read], kBack), n.offersBack);
    EXPECT_TRUE(Has(reads[n.read], "この名前を山田家の男の子の名前の候補にしますか？"));
  }
  // Every name has a screen of its own: the heading, then the readings and notes.
  EXPECT_TRUE(
      Has(reads[2], " 番号  ＜姓＞  ＜名＞  名１ 名２ 名３  天格 人格 地格 総格    評  価"));
  EXPECT_TRUE(
      Has(reads[2], "【亜】  画数は 6 です。あまり特殊でない読みとして次のものがあります。"));
  EXPECT_TRUE(Has(reads[2], "  ＜備考＞<常用漢字>"));
  for (const int read : {5, 10, 14}) EXPECT_TRUE(Has(reads[read], "の読みを決めて下さい。"));
  EXPECT_TRUE(
      Has(reads[12], "最後の名前候補の取捨の再検討をするなら３を押してリターンしてください。"));
  EXPECT_FALSE(Has(reads[15], "最後の名前候補の取捨の再検討"));
  EXPECT_TRUE(Has(reads[15], "次へ進むには２を押してリターンしてください。"));
  EXPECT_TRUE(Has(reads[16], "さらに、名前の候補の選択をしますか？"));
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央亜", "央伸", "加伸"}));
  EXPECT_EQ(ReadCandidates(1).candidates[0].kanji[1].noteField, ">");
  EXPECT_FALSE(session->work.kanji.selectionMode);
  EXPECT_FALSE(session->work.kanji.closingAsked);
}

TEST(Names, SevenHundredInTheConfirmationSkipsTheRestAndTheClosingQuestion) {
  TempWorkDir dir;
  auto session = SessionWithKept({{{"央", ""}, {"加", ""}}, {{"亜", ""}}});
  auto console = MakeConsole({"", "", "700", "900"});
  EXPECT_EQ(Form(console, *session), KanjiChoiceEnd::kMainMenu);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::string all = console.script->All();
  EXPECT_NE(all.find("ではここでの作業を省略して次のステップに行きます。"), std::string::npos);
  EXPECT_EQ(all.find("次へ進むには２を押して"), std::string::npos);
  EXPECT_TRUE(Has(console.script->Reads()[3], "さらに、名前の候補の選択をしますか？"));
  EXPECT_TRUE(CandidateNames(1).empty());
  // 900 there closes the work.
  EXPECT_EQ(session->work.kanji.keptEnd, (std::array<int, 3>{0, 0, 0}));
}

// A note field of status 常用漢字 whose text is `chars` full-width characters.
std::string LongNote(const std::string& ch, int chars) {
  std::string note = ">";
  for (int i = 0; i < chars; ++i) note += ch;
  return note;
}

TEST(Names, LongNotesAreShownOnAScreenOfTheirOwnOrCut) {
  TempWorkDir dir;
  // Each note takes about four lines; with three kanji the screen would overflow.
  const std::string second = LongNote("さ", 120), third = LongNote("み", 120);
  auto session = SessionWithKept({{{"一", ""}, {"二", ""}}, {{"三", second}}, {{"六", third}}});
  auto console = MakeConsole({"", "", "", "",  // name 1: the notes of positions 2 and 3 alone
                              "",              // name 1 with both notes already shown
                              "1", "",         // name 2 with the notes cut: registered
                              "2", ""});
  EXPECT_EQ(Form(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  const std::string secondText = second.substr(1), thirdText = third.substr(1);
  constexpr char kLong[] =
      "！この字の備考の記述は長いので、画面構成上、次の画面では消えてしまいます。ご了承ください。";
  constexpr char kShown[] = "＜この字は備考がありますが、既に表示しました。＞";
  constexpr char kCut[] = "・・　（長い備考だし、先ほど表示したので、以下略します。）";

  EXPECT_TRUE(Has(reads[2], kLong));
  EXPECT_TRUE(Has(reads[2], "＜備考＞<常用漢字> " + secondText));
  // The key question follows the long note on its last row.
  EXPECT_NE(reads[2].find("さ画面を確認されたら何かキーを押して下さい"), std::string::npos);
  EXPECT_TRUE(Has(reads[3], kShown));
  EXPECT_TRUE(Has(reads[3], kLong));
  EXPECT_TRUE(Has(reads[3], thirdText));
  EXPECT_EQ(CountOf(Flat(reads[4]), kShown), 2);
  EXPECT_TRUE(Has(reads[4], "この名前を山田家の男の子の名前の候補にしますか？"));
  // Name 2 (i1 above 1): both notes cut to 30 characters and the remark.
  EXPECT_TRUE(Has(reads[5], "<常用漢字> " + secondText.substr(0, 30 * 3) + kCut));
  EXPECT_TRUE(Has(reads[5], "<常用漢字> " + thirdText.substr(0, 30 * 3) + kCut));
  EXPECT_FALSE(Has(reads[5], secondText.substr(0, 31 * 3)));
  EXPECT_FALSE(Has(reads[5], kShown));

  // The first showing writes the note character by character; the showing after a note
  // on its own screen writes at once.
  const std::vector<Shot>& shots = console.script->shots;
  std::vector<std::size_t> keys;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (shots[i].kind == Shot::kKey) keys.push_back(i);
  }
  ASSERT_GE(keys.size(), 3u);
  int pauses = 0;
  for (std::size_t i = keys[1] + 1; i < keys[2]; ++i) pauses += shots[i].kind == Shot::kPause;
  EXPECT_EQ(pauses, 0);
  pauses = 0;
  for (std::size_t i = keys[0] + 1; i < keys[1]; ++i) pauses += shots[i].kind == Shot::kPause;
  EXPECT_GE(pauses, 120);

  // The registered name keeps its notes whole.
  const Candidate c = ReadCandidates(1).candidates.at(0);
  EXPECT_EQ(c.Name(), "二三六");
  EXPECT_EQ(c.kanji[1].noteField, second);
  EXPECT_EQ(c.kanji[2].noteField, third);
}

// The answer at the page break of a list of 20 names.
struct PageBreakCase {
  std::string answer;
  bool selectionAsked;  // the question whether to pick among the names
  bool marked;          // the combination is recorded as examined
};

class NamesPageBreak : public testing::TestWithParam<PageBreakCase> {};

TEST_P(NamesPageBreak, SevenHundredEndsTheListNineHundredEndsTheCombinationUnmarked) {
  const PageBreakCase& c = GetParam();
  TempWorkDir dir;
  Kept first, second;
  for (const char* k : {"一", "二", "三", "四", "五"}) first.push_back({k, ""});
  for (const char* k : {"六", "七", "八", "九"}) second.push_back({k, ""});
  auto session = SessionWithKept({first, second});
  std::vector<std::string> answers{"", c.answer};
  if (c.selectionAsked) answers.push_back("700");
  answers.push_back("");
  auto console = MakeConsole(answers);
  EXPECT_EQ(Form(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  // The page break comes before the 19th name.
  EXPECT_TRUE(Has(reads[1], "次があります。"));
  EXPECT_NE(NameRow(reads[1], 18), "");
  EXPECT_EQ(NameRow(reads[1], 19), "");
  const std::string all = console.script->All();
  EXPECT_EQ(all.find("以上の候補の中から名前の候補にするものを選択しますか？") != std::string::npos,
            c.selectionAsked);
  EXPECT_EQ(GetBytes("KS211.RND").size(), c.marked ? 4u : 0u);
  if (c.answer == "700") {
    EXPECT_NE(all.find("ではここでの作業を省略して次のステップに行きます。"), std::string::npos);
    EXPECT_EQ(NameRow(reads[2], 19), "");
  } else {
    EXPECT_NE(NameRow(reads[2], 20), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NamesPageBreak,
                         testing::Values(PageBreakCase{"", true, true},
                                         PageBreakCase{"700", true, true},
                                         PageBreakCase{"900", false, false}));

}  // namespace
}  // namespace km
