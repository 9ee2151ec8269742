/*
 * Runs the questions of the entry screen against a scripted console, then checks the returned
 * values and the screens shown. The script is a plain list of typed lines in which a key pause
 * uses up a line of its own, so one answer too many or too few shifts everything after it. The
 * first tests call the question functions directly; the later ones hand an entry to EntryEditor
 * with TakeUp and then run Show or AskStrokeCounts. The editors change the fixture's stroke count
 * table while they ask.
 */
#include "dictionary/entry_screen.h"

#include <gtest/gtest.h>

#include "console/helpers.h"
#include "dictionary/menu_test_support.h"

namespace km {
namespace {

using test::Entry;
using test::ScreensWith;
using test::ScriptedConsole;

// GoogleTest builds the fixture afresh for each test, so counts added in one test do not reach the
// next. The editors work on counts_ itself, not on a copy, so the tests can read the effect of a
// correction there.
class EntryScreenTest : public ::testing::Test {
 protected:
  test::TempWorkDir work_;
  Settings settings_ = test::TestSettings();
  StrokeCountTable counts_;
};

// A refusal uses up two more answers: an empty one for the key pause, then the new text.
// Full-width kana is converted, not refused: "ゆいヴィー" comes back as "ﾕｲｳﾞｨｰ", with ヴ turned into
// two half-width characters.
TEST_F(EntryScreenTest, ReadingCheckTakesKanaAsHalfWidthKatakanaAndAsksAgainOtherwise) {
  struct Case {
    std::vector<std::string> answers;  // the typed text first, then what the refusals ask
    bool emptyAllowed;
    std::string expected;
    std::string message;  // shown for the refusal, "" when the text passes at once
  };
  const Case cases[] = {
      {{"ｱｲ"}, false, "ｱｲ", ""},
      {{"ｰﾞﾟｦ"}, false, "ｰﾞﾟｦ", ""},
      {{"ｱ ｲ", "", "ｱｲ"}, false, "ｱｲ", "スペースは入れないでください。"},
      {{"アイ"}, false, "ｱｲ", ""},
      {{"ゆいヴィー"}, false, "ﾕｲｳﾞｨｰ", ""},
      {{"ゆ真", "", "ﾕ"}, false, "ﾕ", "[真]は半角のｶﾀｶﾅではありません。"},
      {{"ゆ い", "", "ﾕｲ"}, false, "ﾕｲ", "スペースは入れないでください。"},
      {{"ｱ｡", "", "ｱ"}, false, "ｱ", "[｡]は半角のｶﾀｶﾅ"},
      {{"", "", "ｹ"}, false, "ｹ", "何も打たないでリターンしてはいけません。"},
      {{""}, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    // The first answer is passed in as text already typed, so the script starts with the second. A
    // case with a single answer gets an empty script, which leaves nothing to read if the question
    // were asked again.
    auto console =
        ScriptedConsole(std::vector<std::string>(c.answers.begin() + 1, c.answers.end()));
    EXPECT_EQ(
        CheckHalfWidthKatakana(*console, 1, c.answers.front(), c.emptyAllowed, "読みを入れて"),
        c.expected);
    if (!c.message.empty()) {
      EXPECT_EQ(ScreensWith(console, c.message), 1);
      EXPECT_EQ(ScreensWith(console, "読みを入れて"), 1);  // the prompt of the question asked again
    }
  }
}

// Of the answers tried here, 2 and 4 are followed by the question of the old form, and an empty
// old form becomes "？". A refused old form is asked again without a key pause: in the last case
// "櫻花" and "a" fall away and "櫻" is taken.
TEST_F(EntryScreenTest, StatusQuestionGivesTheStatusAndTheOldForm) {
  struct Case {
    std::vector<std::string> answers;
    NameStatus status;
    std::string oldForm;
  };
  const Case cases[] = {
      {{""}, NameStatus::kJoyo, ""},
      {{"5"}, NameStatus::kJoyo, ""},
      {{"1"}, NameStatus::kJinmei, ""},
      {{"2", "櫻"}, NameStatus::kJoyoOldJinmei, "櫻"},
      {{"4", ""}, NameStatus::kBothJinmei, "？"},
      {{"3"}, NameStatus::kNewFormOnly, ""},
      {{"6"}, NameStatus::kNone, ""},
      {{"2", "櫻\"", "櫻"}, NameStatus::kJoyoOldJinmei, "櫻"},    // a quote cannot be stored
      {{"4", "櫻花", "a", "櫻"}, NameStatus::kBothJinmei, "櫻"},  // one full-width character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    for (StatusVariant variant : {StatusVariant::kAddition, StatusVariant::kCorrection}) {
      auto console = ScriptedConsole(c.answers);
      const NoteParts parts = AskNameStatus(*console, 1, variant);
      EXPECT_EQ(parts.status, c.status);
      EXPECT_EQ(parts.oldForm, c.oldForm);
    }
  }
}

TEST_F(EntryScreenTest, NoteTextsThatAFileCannotCarryAreRefusedAtTheQuestion) {
  const std::string tooLong(240, 'x');
  struct Case {
    std::string refused;
    NameStatus status;
    std::string message;
  };
  const Case cases[] = {
      {"引用符\"あり", NameStatus::kJoyo, "二重引用符"},
      {"絵文字😀", NameStatus::kJoyo, "辞書に書けない字"},
      {std::string(261, 'x'), NameStatus::kNone, "備考が長すぎます"},
      {">常用のように見える", NameStatus::kNone, "で始まる備考は書けません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The good text follows the refused one directly, because this question has no key pause after
    // a refusal.
    auto console = ScriptedConsole({c.refused, "よい備考"});
    EXPECT_EQ(AskNoteText(*console, 1, "備考？", c.status, ""), "よい備考");
    EXPECT_EQ(ScreensWith(console, c.message), 1);
  }
  // Exactly the bytes a note record holds are accepted, a status mark included.
  auto console = ScriptedConsole({std::string(259, 'x')});
  EXPECT_EQ(AskNoteText(*console, 1, "", NameStatus::kJoyo, "").size(), 259u);
}

// The entry screen with one correction, then the answer that ends it.
EntryAnswer Correct(EntryEditor& editor, const KanjiEntry& entry, bool isNew = false) {
  editor.TakeUp(entry, isNew);
  return editor.Show();
}

TEST_F(EntryScreenTest, ReadingCorrectionsKeepEmptyOrRefuseAsTheQuestionSays) {
  // Reading 1: an empty answer keeps it; reading 3: an empty answer empties it alone.
  auto console = ScriptedConsole({"1", "", "3", "", ""});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  EXPECT_EQ(Correct(editor, Entry("真", {10, 10, 10, 10}, {"ｼﾝ", "ﾏ", "ｻﾈ", "ﾏｺﾄ"})),
            EntryAnswer::kKeep);
  // The emptied place stays as a gap: "ﾏｺﾄ" remains the fourth reading and does not move up to the
  // third.
  EXPECT_EQ(editor.entry().readings, (std::array<std::string, 6>{"ｼﾝ", "ﾏ", "", "ﾏｺﾄ", "", ""}));
  EXPECT_TRUE(editor.flags().changed);
  EXPECT_EQ(ScreensWith(console, "データの修正はこれで良いですか？更に修正などしますか？"), 2);

  // After a refused reading 1 an empty answer is refused too.
  auto console2 = ScriptedConsole({"1", "シ漢", "", "", "", "ｼﾝ", ""});
  // The script in order: 1 picks the reading, "シ漢" is refused, a key pause, the empty text is
  // refused, a key pause, "ｼﾝ" is taken, and the last empty answer keeps the entry.
  EntryEditor editor2(*console2, settings_, test::kKindNames, counts_);
  EXPECT_EQ(Correct(editor2, Entry("真", {10, 10, 10, 10}, {"ﾏ"})), EntryAnswer::kKeep);
  EXPECT_EQ(editor2.entry().readings[0], "ｼﾝ");
  EXPECT_EQ(ScreensWith(console2, "何も打たないでリターンしてはいけません。"), 1);
}

// For "恵" the answers are 7 for the note, 2 for the status, an empty old form, the note text, and
// an empty answer to keep. The field joins mark, old form and note: "}", "？", "旧字あり". For "A" the
// note text follows the 7 directly.
TEST_F(EntryScreenTest, NoteCorrectionAsksTheStatusOnlyForADoubleByteKanji) {
  auto console = ScriptedConsole({"7", "2", "", "旧字あり", "", "7", "メモ", ""});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  Correct(editor, Entry("恵", {10, 12, 10, 12}));
  EXPECT_EQ(editor.entry().noteField, "}？旧字あり");
  Correct(editor, Entry("A", {1, 1, 1, 1}));
  EXPECT_EQ(editor.entry().noteField, "メモ");
  EXPECT_EQ(ScreensWith(console, "（旧字体データなし）"), 1);  // shown after the first correction
}

TEST_F(EntryScreenTest, AWrongAnswerIsNamedAndTheQuestionAskedAgain) {
  auto console = ScriptedConsole({"12", "", "9"});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  EXPECT_EQ(Correct(editor, Entry("真", {10, 10, 10, 10})), EntryAnswer::kDelete);
  EXPECT_EQ(ScreensWith(console, "１から９までの数字を入れて下さい。"), 1);
  EXPECT_FALSE(editor.flags().changed);
}

// Under kind 1 the table starts with 135 entries of 5 strokes, the full number, and 3 of 6
// strokes. One script serves the four steps in turn, so each step must use up exactly its own
// answers.
TEST_F(EntryScreenTest, TheLimitOf135KanjiPerStrokeCount) {
  counts_.Add(5, 1, 135);
  counts_.Add(6, 1, 3);
  auto console = ScriptedConsole({
      // an addition with 5 under kind 1: refused at once
      "",
      "5",
      "",
      // an entry with 5 under kind 1 keeps 5: accepted
      "8",
      "5",
      "",
      // another entry changed to 5: refused
      "8",
      "5",
      "",
      // a new value entered in two corrections counts once
      "8",
      "7",
      "8",
      "7",
      "",
  });
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  editor.TakeUp(Entry("新", {0, 0, 0, 0}), true);
  EXPECT_FALSE(editor.AskStrokeCounts(true, StrokeEntryMode::kAddition));
  EXPECT_EQ(counts_.Count(5, 1), 135);
  EXPECT_EQ(editor.entry().strokes, (std::array<int, kStrokeKinds>{0, 0, 0, 0}));
  EXPECT_EQ(ScreensWith(console, "5 画の字は１３６個目です。１３５個を超えることはできません。"),
            1);

  // The entry is itself one of the 135, so typing 5 again adds nothing and the table must not
  // reach 136.
  EXPECT_EQ(Correct(editor, Entry("五", {5, 5, 5, 5})), EntryAnswer::kKeep);
  EXPECT_EQ(counts_.Count(5, 1), 135);

  EXPECT_EQ(Correct(editor, Entry("六", {6, 6, 6, 6})), EntryAnswer::kRefused);
  EXPECT_EQ(counts_.Count(5, 1), 135);
  EXPECT_EQ(ScreensWith(console, "どうしてもこの字を画数１の 5 で登録したい場合は"), 1);

  // The first correction moves the entry from 6 to 7. At the second it already has 7, so the count
  // rises to 1 and stays there.
  EXPECT_EQ(Correct(editor, Entry("六", {6, 6, 6, 6})), EntryAnswer::kKeep);
  EXPECT_EQ(editor.entry().strokes[0], 7);
  EXPECT_EQ(counts_.Count(7, 1), 1);
}

// In the first round 3 and 4 are taken and counted, then 9 is refused because kind 3 already has
// 135 of it, and the two earlier counts must go back to 0. The second round takes 3, 4, 8 and 6
// for the same entry.
TEST_F(EntryScreenTest, AnAdditionCountsEveryKindAndARefusalUndoesTheKindsBeforeIt) {
  counts_.Add(9, 3, 135);
  auto console = ScriptedConsole({"", "3", "4", "9", "", "", "3", "4", "8", "6"});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  editor.TakeUp(Entry("新", {0, 0, 0, 0}), true);
  EXPECT_FALSE(editor.AskStrokeCounts(true, StrokeEntryMode::kAddition));
  EXPECT_EQ(counts_.Count(3, 1), 0);
  EXPECT_EQ(counts_.Count(4, 2), 0);
  EXPECT_TRUE(editor.AskStrokeCounts(true, StrokeEntryMode::kAddition));
  EXPECT_EQ(editor.entry().strokes, (std::array<int, kStrokeKinds>{3, 4, 8, 6}));
  EXPECT_EQ(counts_.Count(8, 3), 1);
  EXPECT_EQ(counts_.Count(6, 4), 1);
}

TEST_F(EntryScreenTest, TheStrokeQuestionsOfAllKindsKeepTheirColourFromKindToKind) {
  const Palette p{1};
  struct Case {
    StrokeEntryMode mode;
    int expected;  // the colour of the second kind's question
  };
  const Case cases[] = {
      {StrokeEntryMode::kCorrection, p.Intro()},  // the colour of the count line before it
      {StrokeEntryMode::kAddition, p.Normal()},   // the colour the key pause left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto console = ScriptedConsole({"", "5"});  // the input ends at the second kind
    EntryEditor editor(*console, settings_, test::kKindNames, counts_);
    editor.TakeUp(Entry("新", {0, 0, 0, 0}), c.mode == StrokeEntryMode::kAddition);
    // The exception ends the method at the second question, so the screen still shows that
    // question in its colour.
    EXPECT_THROW(editor.AskStrokeCounts(true, c.mode), EndOfInput);
    const Screen& screen = console->screen();
    int row = 1;
    while (row < Screen::kRows && screen.RowText(row).rfind("つづいて", 0) != 0) ++row;
    ASSERT_LT(row, Screen::kRows) << screen.Text();
    EXPECT_EQ(screen.At(row, 1).colour, c.expected) << screen.Text();
  }
}

// The two positions tell whether the entry before was kept: 3 and 1 leave a gap, 2 and 1 do not.
// Going back with 33 is offered in the first case, while 900 is offered in both.
TEST_F(EntryScreenTest, TheReviewOffersGoingBackAndKeepingTheRest) {
  auto console = ScriptedConsole({"12", "", "33", "900"});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  editor.flags().reviewMode = true;
  editor.flags().askAllKinds = true;
  editor.SetReviewPositions(3, 1);  // the entry before was dropped
  editor.TakeUp(Entry("真", {10, 10, 10, 10}), false);
  EXPECT_EQ(editor.Show(), EntryAnswer::kBack);
  EXPECT_EQ(ScreensWith(console, "１から９か３３か９００の数字を入れて下さい。"), 1);
  const int offered =
      ScreensWith(console, "削除することにした先ほどの字について考え直すなら33を打って");
  EXPECT_GE(offered, 2);
  editor.SetReviewPositions(2, 1);  // the entry before was kept
  EXPECT_EQ(editor.Show(), EntryAnswer::kKeepRest);
  EXPECT_EQ(ScreensWith(console, "考え直すなら33"), offered);
  EXPECT_EQ(ScreensWith(console, "ここで作業をお開きにするなら900を打って"), offered + 1);
}

// The 5 is refused for kind 2, which already has 135 of it. Outside the review such a refusal ends
// Show with kRefused; here the questions go on with the strokes back at 10, and the last empty
// answer keeps the entry.
TEST_F(EntryScreenTest, AReviewRefusalAtTheLimitKeepsTheEntryOnScreen) {
  counts_.Add(5, 2, 135);
  auto console = ScriptedConsole({"8", "", "", "5", "", ""});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  editor.flags().reviewMode = true;
  editor.SetReviewPositions(1, 0);
  editor.TakeUp(Entry("真", {10, 10, 10, 10}), false);
  editor.flags().askAllKinds = true;
  EXPECT_EQ(editor.Show(), EntryAnswer::kKeep);
  EXPECT_EQ(editor.entry().strokes, (std::array<int, kStrokeKinds>{10, 10, 10, 10}));
  EXPECT_EQ(counts_.Count(10, 1), 0);
}

TEST_F(EntryScreenTest, ALongNoteInTheReviewIsShownOnceAndThenLeftOut) {
  // The notice, a wrong answer and its key pause, the question again, keep.
  auto console = ScriptedConsole({"", "12", "", ""});
  EntryEditor editor(*console, settings_, test::kKindNames, counts_);
  editor.flags().reviewMode = true;
  editor.SetReviewPositions(1, 0);
  editor.TakeUp(Entry("真", {10, 10, 10, 10}, {"ｼﾝ"}, ">" + std::string(150, 'n')), false);
  EXPECT_EQ(editor.Show(), EntryAnswer::kKeep);
  EXPECT_EQ(
      ScreensWith(console, "備考の記述が多いので、画面構成上次の画面では備考が表示から消えて"), 1);
  // At both questions; the wrong answer's lines scroll it away in between.
  EXPECT_EQ(
      ScreensWith(console,
                  "《この字の備考は先ほど表示しましたが、長いのでここでは表示を省略します。》"),
      2);
}

}  // namespace
}  // namespace km
