/*
 * Runs the whole kanji choice on small dictionaries with scripted answers, from the offer to keep
 * earlier kanji to the end of the combination. Each answer serves one read, and reads[r] is the
 * screen on which answer r was given, so an added or dropped question shifts the indexes that
 * follow. After the run the tests look at the slots and note records left in the work, and at the
 * record, candidate and statistics files. Each test has its own temporary directory, because those
 * files add up from one combination to the next.
 */
#include "naming/kanji_choice.h"

#include <gtest/gtest.h>

#include "candidates/statistics.h"
#include "dictionary/note_field.h"
#include "naming/naming_test_support.h"

namespace km {
namespace {

using test::CandidateNames;
using test::Flat;
using test::GetBytes;
using test::Has;
using test::Kanji;
using test::MakeConsole;
using test::MakeSession;
using test::NthKanji;
using test::TempWorkDir;
using test::TestConsole;
using test::WriteDictionary;

KanjiChoiceEnd Choose(TestConsole& console, Km2Session& session) {
  return test::RunStep(ChooseKanji, console, session);
}

// Each position has its own part of the slot table: position 1 starts at slot 1, position 2 at 136
// and position 3 at 271. A 5-stroke kanji is copied into both parts here, so 央 can be taken twice
// and 3 x 3 = 9 names are possible.
TEST(KanjiChoice, PositionsOfOneStrokeCountShareTheCandidatesAndAKanjiMayServeBoth) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5, "ｵｳ", ">"), Kanji("加", 5, "ｶ"), Kanji("亜", 7, "ｱ"),
                   Kanji("功", 5, "ｺｳ", "｣功績の功")});
  auto session = MakeSession(2, {{5, 5, 0}});
  auto console = MakeConsole({"",                     // after the count of names
                              "1", "", "", "2", "",   // position 1: 央; closing; summary
                              "1", "", "1", "2", "",  // position 2: 央 and 功
                              "",                     // after the count of formed names
                              "", "1", "",            // confirm: register 央央 only,
                              "", "2", ""});          // its reading left open
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());

  const std::vector<std::string> reads = console.script->Reads();
  // Both parts of the table hold all three 5-stroke kanji, in dictionary order.
  EXPECT_TRUE(Has(reads[0], "１字目の 5 画の字で名前に適当と思われる字を次に示します。"));
  EXPECT_TRUE(Has(reads[0], "２字目の 5 画の字で"));
  // The same row must appear twice, once for each position.
  EXPECT_EQ(test::CountOf(Flat(reads[0]), "  央  加  功      以上の 3 字です。"), 2);
  EXPECT_TRUE(Has(reads[0], "以上の字を画数の指定通りに組み合わせると      9つの名前ができます。"));
  EXPECT_TRUE(
      Has(reads[6],
          "名前の第２字目の文字の画数は 5 で、一般的に名前になりそうなものは次の 3 文字です。"));
  EXPECT_TRUE(Has(reads[6], "央 加 功"));
  EXPECT_TRUE(Has(reads[6], "【央】　 5  　 ｵｳ"));
  // The first character of a note field is shown as a word: ">" gives <常用漢字>, and "｣" gives
  // ｢人名用漢字｣ followed by the rest of the note.
  EXPECT_TRUE(Has(reads[6], "＜備考＞<常用漢字>"));
  EXPECT_TRUE(Has(reads[8], "【功】　 5  　 ｺｳ"));
  EXPECT_TRUE(Has(reads[8], "＜備考＞｢人名用漢字｣ 功績の功"));
  EXPECT_TRUE(Has(reads[10], " 央 功"));
  EXPECT_TRUE(Has(reads[10], "選択されたのは、以上の 2 字です。"));
  // The list of formed names, in order, and the registration of the first.
  EXPECT_LT(Flat(reads[12]).find("央央"), Flat(reads[12]).find("央功"));
  EXPECT_TRUE(Has(reads[12], "以上の 2 つの名が候補となっています。"));
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央央"}));
  EXPECT_EQ(ReadCandidates(1).candidates[0].kanji[1].noteField, ">");
  EXPECT_EQ(ReadRegisteredNames().first, "央央");

  const KanjiWork& k = session->work.kanji;
  // Position 1 kept slot 1 alone and position 2 kept slots 136 and 137. For a two-kanji name
  // ChooseKanji sets the third end to that part's first slot, 271.
  EXPECT_EQ(k.keptEnd, (std::array<int, 3>{1, 137, 271}));
  // Starting position 1 sets the other two to kChoiceNotBegun, and each position enters its own
  // count when it begins. The third was never begun, so it keeps the marker.
  EXPECT_EQ(k.lastStrokes, (std::array<int, 3>{5, 5, kChoiceNotBegun}));
  // 功 was scanned into slot 138. Taking it as the second choice exchanged it with 加 in slot 137,
  // and its note record had to move along.
  EXPECT_EQ(k.slots[137].kanji, "功");
  EXPECT_EQ(GetNoteRecord(137), "｣功績の功");
  EXPECT_TRUE(session->work.examined[0]);
  const std::string examined = GetBytes("KS211.RND");
  ASSERT_EQ(examined.size(), 4u);
  // The record holds the product 5 x 5 = 25 and then the first count, 5.
  EXPECT_EQ(GetInt16(examined, 0), 25);
  EXPECT_EQ(GetInt16(examined, 2), 5);
  // Possible names count what the candidates allow, 3 x 3; formed names count what was kept, 1 x
  // 2.
  EXPECT_EQ(ReadStatistics(1).possibleNames, 9);
  EXPECT_EQ(ReadStatistics(1).formedNames, 2);
}

// Position 1 holds 央, 央 and 加 in slots 1 to 3. The answers lead through slots 1, 1, 2, 3, 2 and 3,
// and after the closing question to slot 3 once more. Taking the second 央 is refused because Take
// compares the kanji and not the slot.
TEST(KanjiChoice, GoingBackRefusalsAndAKanjiEnteredTwiceInTheDictionary) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5), Kanji("央", 5, "ｵｳ", "二つ目"), Kanji("加", 5), Kanji("亜", 7)});
  auto session = MakeSession(2, {{5, 7, 0}});
  auto console = MakeConsole({"",
                              "3",           // 3 at the first slot: refused, 央 again
                              "1",           // 央
                              "1",           // the second 央: already taken
                              "3",           // at 加: back to the second 央
                              "", "",        // passed over, 加 passed over
                              "3", "1",      // closing: 加 again, taken
                              "5", "2",      // closing: an unknown answer asks again
                              "",            // summary
                              "1", "2", "",  // position 2: 亜
                              "", "700", ""});
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  const std::string all = console.script->All();

  EXPECT_NE(all.find("これが最初の字ですから、これより前には戻れません。"), std::string::npos);
  for (int r : {1, 2}) {
    EXPECT_TRUE(Has(reads[r], "【央】")) << r;
    // The first slot does not offer 3.
    EXPECT_FALSE(Has(reads[r], "数字の３を押してリターンを押すと")) << r;
  }
  EXPECT_TRUE(Has(reads[3], "【央】"));
  EXPECT_TRUE(Has(reads[3], "＜備考＞二つ目"));
  EXPECT_TRUE(Has(reads[3], "数字の３を押してリターンを押すと"));
  EXPECT_NE(all.find("この字は先ほどすでに、名前の文字として登録されています。"),
            std::string::npos);
  EXPECT_TRUE(Has(reads[4], "【加】"));
  EXPECT_TRUE(Has(reads[5], "＜備考＞二つ目"));  // back one slot
  // The closing question offers the last kanji again because the last answer was not 1.
  EXPECT_TRUE(Has(reads[7], "最後の文字の再検討"));
  EXPECT_TRUE(Has(reads[8], "【加】"));
  EXPECT_FALSE(Has(reads[9], "最後の文字の再検討"));  // the last answer was 1
  // The closing loop takes 2 and 3; after the 5 it simply asks again.
  EXPECT_TRUE(Has(reads[10], "これで名前の第１字目の文字候補の選択を終わります。"));
  EXPECT_TRUE(Has(reads[11], " 央 加"));
  EXPECT_TRUE(Has(reads[11], "選択されたのは、以上の 2 字です。"));

  // The chosen kanji stand first, in the order chosen; their notes moved with them.
  const KanjiWork& k = session->work.kanji;
  // Slot 1 is 央. 加, taken from slot 3, changed places with the second 央 in slot 2, so the kept
  // part ends at 2 and the note 二つ目 is now in slot 3.
  EXPECT_EQ(k.keptEnd[0], 2);
  EXPECT_EQ(k.slots[1].kanji + k.slots[2].kanji + k.slots[3].kanji, "央加央");
  EXPECT_EQ(GetNoteRecord(2), "");
  EXPECT_EQ(GetNoteRecord(3), "二つ目");
  EXPECT_TRUE(CandidateNames(1).empty());
}

// A number that is no whole number from 0 on is refused and the same kanji asked again; it
// never counts as "don't use".
TEST(KanjiChoice, ANumberThatIsNoWholeNumberIsRefusedNotTakenAsDontUse) {
  // The values fail for different reasons: -1 is negative, 1.5 and 0.5 are not whole, １．５ is the
  // same in full-width characters, and the last two exceed 32767. 40000 is whole, so the limit
  // alone refuses it. For the thirty nines the limit has to be tested before the conversion to
  // int, which cannot hold such a number.
  for (const std::string& bad :
       std::vector<std::string>{"-1", "1.5", "0.5", "１．５", std::string(30, '9'), "40000"}) {
    SCOPED_TRACE(bad);
    TempWorkDir dir;
    WriteDictionary({Kanji("央", 5), Kanji("亜", 7)});
    auto session = MakeSession(2, {{5, 7, 0}});
    auto console = MakeConsole({"", bad, "1", "2", "",  // position 1: refused, then 央
                                "1", "2", "",           // position 2: 亜
                                "", "700", ""});
    EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    const std::vector<std::string> reads = console.script->Reads();
    ASSERT_GT(reads.size(), 2u);
    // The refusal stays inside the question loop and the slot is not drawn anew, so the message
    // and the entry of 央 are on the same screen.
    EXPECT_TRUE(
        Has(reads[2],
            "その数は使えません。使うなら１を、使わないなら何も打たないでリターンして下さい。"));
    EXPECT_TRUE(Has(reads[2], "【央】"));
    const KanjiWork& k = session->work.kanji;
    EXPECT_EQ(k.keptEnd[0], 1);  // 央 was taken by the 1 after the refusal
    EXPECT_EQ(k.slots[1].kanji, "央");
  }
}

// 700 ends the position without the closing question, so the next read is already the summary. The
// other positions still get their turn, and an empty choice at one of them leaves no name to form.
TEST(KanjiChoice, SevenHundredAtTheFirstKanjiKeepsNothingThereAndNoNameIsFormed) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5), Kanji("加", 5), Kanji("亜", 7)});
  auto session = MakeSession(2, {{5, 7, 0}});
  auto console = MakeConsole({"", "700", "", "1", "2", "", "900"});
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kMainMenu);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  const std::string all = console.script->All();
  EXPECT_NE(all.find("以後の字の選択をしないで次のステップに行きます。"), std::string::npos);
  EXPECT_TRUE(Has(reads[2], "選択されたのは、以上の 0 字です。"));
  EXPECT_TRUE(Has(reads[3], "名前の第２字目の文字の画数は 7"));
  EXPECT_TRUE(Has(reads[6], "結局、名前の候補になるものは有りませんでした。"));
  EXPECT_TRUE(Has(reads[6], "さらに、名前の候補の選択をしますか？"));
  // The chosen part starts out ending one slot before the first, which is 0 for position 1, and
  // nothing moved it.
  EXPECT_EQ(session->work.kanji.keptEnd[0], 0);
  // The combination still counts as examined.
  EXPECT_EQ(GetBytes("KS211.RND").size(), 4u);
  // Possible names are added before the choice begins, so 2 x 1 = 2 stands although no name was
  // formed.
  EXPECT_EQ(ReadStatistics(1).possibleNames, 2);
  EXPECT_EQ(ReadStatistics(1).formedNames, 0);
}

// With no 8-stroke kanji the count is 2 positions multiplied as 1 x 0 = 0. ChooseKanji then ends
// before any choice: the combination is still recorded as examined, but the statistics are not
// touched.
TEST(KanjiChoice, NoKanjiOfAStrokeCountEndsTheCombinationMarked) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5), Kanji("亜", 7)});
  auto session = MakeSession(2, {{5, 8, 0}});
  auto console = MakeConsole({"", ""});
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  EXPECT_TRUE(Has(reads[0], "以上の 0 字です。"));
  EXPECT_TRUE(Has(reads[0], "残念ながら、結局、ご指定の条件に合う組み合わせは有りませんでした。"));
  // Zeros match no stroke count of 1 or more, so the next combination gets no offer to keep kanji
  // that were never chosen.
  EXPECT_EQ(session->work.kanji.lastStrokes, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(GetBytes("KS211.RND").size(), 4u);
  EXPECT_EQ(ReadStatistics(1).possibleNames, 0);
}

// The first run keeps 加 at position 1 and 亜 at position 2. The second uses the same session, since
// the stroke counts, slots and kept ends left in the work are what make the offer to keep them
// possible.
TEST(KanjiChoice, TheKanjiOfTheCombinationBeforeCanBeKeptAndAreReviewed) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5), Kanji("加", 5), Kanji("亜", 7, "ｱ", ">"), Kanji("伸", 7)});
  auto session = MakeSession(2, {{5, 7, 0}});
  {
    auto console = MakeConsole({"", "", "1", "2", "", "1", "", "2", "", "", "700", ""});
    EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    EXPECT_TRUE(Has(console.script->All(), "結局、名前の候補は１つでした。"));
  }
  EXPECT_EQ(ReadStatistics(1).possibleNames, 4);
  EXPECT_EQ(ReadStatistics(1).formedNames, 1);

  // The same combination again, chosen as a re-examination.
  session->work.reexamination = true;
  // An empty answer means keep, and 1 means choose anew. A kept position is left out of the
  // dictionary scan and its candidates end at the earlier kept end, so position 1 offers 加 alone
  // while position 2 is filled again with 亜 and 伸.
  auto console = MakeConsole({"",                // keep position 1
                              "1",               // choose position 2 anew
                              "",                // after the count
                              "",                // review of 加
                              "",                // review summary
                              "", "1", "2", "",  // position 2: 伸 this time
                              "", "700", ""});
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  EXPECT_TRUE(Has(reads[0], "おやおや、１字目の字の画数は、今、検討したのと同じです。"));
  EXPECT_TRUE(
      Has(reads[0], "画数の条件に合う字の選択を省略して、今、検討したのと同じにしますか？"));
  // The second position says も instead of は because an earlier one was already found to be the
  // same.
  EXPECT_TRUE(Has(reads[1], "おやおや、２字目の字の画数も、今、検討したのと同じです。"));
  EXPECT_TRUE(
      Has(reads[2],
          "１字目の 5 画の字で先ほど選択された字を次に示します。  加      以上の 1 字です。"));
  EXPECT_TRUE(Has(reads[2], "２字目の 7 画の字で名前に適当と思われる字を次に示します。  亜  伸"));
  EXPECT_TRUE(Has(reads[2], "選択及び確認をしてください。"));
  EXPECT_TRUE(Has(reads[3], "で、名前の候補の字として選択されたものは次の 1 文字です。"));
  EXPECT_TRUE(Has(
      reads[3],
      "ここに示した字は、すでに選ばれているので確定していますが、確認のため１つずつ紹介します。"));
  EXPECT_TRUE(Has(reads[3], "【加】"));
  // Review waits for a key and asks nothing. Each kanji still goes through Take as if answered
  // with 1, which builds up the kept end again.
  EXPECT_FALSE(Has(reads[3], "文字に使いますか？"));
  EXPECT_TRUE(Has(reads[4], "選択されているのは、以上の 1 字です。"));
  EXPECT_TRUE(Has(reads[10], "加伸"));

  // A re-examination counts its formed names only, and is not recorded again.
  EXPECT_EQ(ReadStatistics(1).possibleNames, 4);
  // One name from each run, 加亜 and then 加伸.
  EXPECT_EQ(ReadStatistics(1).formedNames, 2);
  EXPECT_EQ(GetBytes("KS211.RND").size(), 4u);
  // The end of a combination clears both flags; if they stayed set, the next one would go
  // unrecorded or skip its scan.
  EXPECT_FALSE(session->work.reexamination);
  EXPECT_EQ(session->work.kanji.reuse, (std::array<bool, 3>{false, false, false}));
}

// A three-kanji name with `first` and `second` candidates at positions 1 and 2.
struct ErasedRowsCase {
  // The notice comes when positions 1 and 2 together have more than 140 candidates: 80 + 70 = 150
  // brings it, 70 + 70 = 140 does not. The expected count is padded to the nine columns of its
  // print format, hence the leading blanks.
  int first;
  int second;
  bool notice;
  std::string count;
};

class KanjiChoiceErasedRows : public testing::TestWithParam<ErasedRowsCase> {};

TEST_P(KanjiChoiceErasedRows, ManyCandidatesBeforePositionThreeAreAnnounced) {
  const ErasedRowsCase& c = GetParam();
  TempWorkDir dir;
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < c.first; ++i) entries.push_back(Kanji(NthKanji(i), 5));
  // Indexes from 200 on keep these kanji apart from those of position 1, which use at most 0 to
  // 79.
  for (int i = 0; i < c.second; ++i) entries.push_back(Kanji(NthKanji(200 + i), 6));
  entries.push_back(Kanji("亜", 7));
  WriteDictionary(entries);
  auto session = MakeSession(3, {{5, 6, 7}});
  std::vector<std::string> answers{"", "900"};
  // The notice waits for a key before position 3 is shown, so that case needs one more empty
  // answer in front.
  if (c.notice) answers.insert(answers.begin(), "");
  auto console = MakeConsole(answers);
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kMainMenu);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::string all = console.script->All();
  // Checks both directions: the notice must be there in one case and absent in the other.
  EXPECT_EQ(
      all.find(
          "条件に該当する字の数が多いので、次の画面では、１字目と、２字目の候補は消えます。") !=
          std::string::npos,
      c.notice);
  EXPECT_NE(all.find("以上の字を画数の指定通りに組み合わせると" + c.count + "もの名前ができます。"),
            std::string::npos);
  EXPECT_NE(all.find("作業をお開きにして最初のメニューに戻ります。"), std::string::npos);
  // 900 closes the work: its state is gone.
  EXPECT_EQ(session->work.kanji.lastStrokes, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(session->work.kanji.slots[1].kanji, "");
}

INSTANTIATE_TEST_SUITE_P(Table, KanjiChoiceErasedRows,
                         testing::Values(ErasedRowsCase{80, 70, true, "    5,600"},
                                         ErasedRowsCase{70, 70, false, "    4,900"}));

// The 7-stroke kanji come first in the dictionary, so slots 136 and 137 are already filled when
// the 5-stroke ones run past 135. A scan without the bound would overwrite them.
TEST(KanjiChoice, TheScanNeverWritesBeyondAPositionsLastSlot) {
  TempWorkDir dir;
  // A dictionary made elsewhere with 140 kanji of 5 strokes, after the two of 7 strokes.
  std::vector<KanjiEntry> entries{Kanji("亜", 7, "ｱ", "七の一"), Kanji("伸", 7, "ｼﾝ", "七の二")};
  for (int i = 0; i < 140; ++i)
    entries.push_back(Kanji(NthKanji(i), 5, "ｱ", "五の" + std::to_string(i)));
  WriteDictionary(entries);
  auto session = MakeSession(2, {{5, 7, 0}});
  auto console = MakeConsole({"", "900"});
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kMainMenu);
  const std::string all = console.script->All();
  EXPECT_NE(all.find("以上の 135 字です。"), std::string::npos);
  EXPECT_NE(all.find("  亜  伸      以上の 2 字です。"), std::string::npos);
  // 135 x 2 = 270: the five kanji left out do not count towards the possible names.
  EXPECT_NE(all.find("    270もの名前ができます。"), std::string::npos);
  // The notes are numbered from 0, so the last slot of position 1 holds number 134.
  EXPECT_EQ(GetNoteRecord(135), "五の134");
  EXPECT_EQ(GetNoteRecord(136), "七の一");
  EXPECT_EQ(GetNoteRecord(137), "七の二");
}

// With one kanji a candidate is already a name, so ChooseKanji skips the choice by position, keeps
// the whole candidate range and goes straight on to forming names.
TEST(KanjiChoice, AOneKanjiNameKeepsEveryCandidateWithoutAChoice) {
  TempWorkDir dir;
  WriteDictionary({Kanji("央", 5), Kanji("亜", 7), Kanji("加", 5)});
  auto session = MakeSession(1, {{5, 0, 0}});
  auto console = MakeConsole({"", "", "1", "", "", "2", ""});  // 央 registered, reading open
  EXPECT_EQ(Choose(console, *session), KanjiChoiceEnd::kNextCombination);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  // The count of names follows on the screen of the candidates.
  EXPECT_TRUE(Has(reads[0], " 5 画の字で名前に適当と思われる字を次に示します。  央  加"));
  // The position is named only for names of two or three kanji.
  EXPECT_FALSE(Has(reads[0], "１字目の"));
  EXPECT_TRUE(Has(reads[0], "以上のように 2 の名前の候補がでてきました。"));
  EXPECT_TRUE(Has(reads[0],
                  "名前は１字ですから、これらの字の中から選択した字がそのまま名前の候補になります。"
                  "このままでは        2つの名前の候補が出てきます。"));
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央"}));
  const Candidate c = ReadCandidates(1).candidates[0];
  EXPECT_EQ(c.Length(), 1);
  // The places beyond the name's length must stay empty entries.
  EXPECT_EQ(c.kanji[1], KanjiEntry{});
  // A one-kanji record is a single 16-bit field, so one finished combination takes 2 bytes,
  // against 4 for two kanji.
  EXPECT_EQ(GetBytes("KS111.RND").size(), 2u);
}

}  // namespace
}  // namespace km
