/*
 * Plays scripted answers to the entry of condition numbers and checks the category files and
 * screens that result. A test first sets up a TempWorkDir, since the category files have bare
 * names, then writes the starting files, hands the answers to MakeConsole and runs the dialog.
 * Reads()[i] is the screen as it stood at question i, counted from 0. Too few answers end in
 * EndOfInput and left-over ones fail AllAnswersUsed, so a script also fixes the number of
 * questions.
 */
#include "preparations/condition_entry.h"

#include <gtest/gtest.h>

#include "evaluation/condition_table.h"
#include "preparations/test_support.h"

namespace km {
namespace {

using test::CountOf;
using test::GetBytes;
using test::MakeConsole;
using test::TempWorkDir;

constexpr char kFile[] = "AA1.RND";
constexpr char kCaption[] = "「総格として」";
constexpr char kGood[] = "「非常にいいとされる」";

// The 40 numbers of a category file as written: 160 bytes, reserved halves 0.
std::vector<int> Records(const std::string& file) {
  const std::string bytes = GetBytes(file);
  EXPECT_EQ(bytes.size(), 160u) << file;
  std::vector<int> numbers;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    EXPECT_EQ(GetInt16(bytes, at + 2), 0) << file;
    numbers.push_back(GetInt16(bytes, at));
  }
  return numbers;
}

// Fills up with zeros, as unused places are stored: {8, -2} becomes 8, -2 and 38 zeros. A longer
// list would be cut to 40.
std::vector<int> Padded(std::vector<int> numbers) {
  numbers.resize(40, 0);
  return numbers;
}

// Goes through Padded, so even an empty list gives a full file of 40 zero records. The numbers
// must fit 16 bits, because the cast would change a larger one without notice.
void WriteCategory(const std::string& file, const std::vector<int>& numbers) {
  std::string bytes;
  for (int n : Padded(numbers)) {
    std::string record(4, '\0');
    PutInt16(record, 0, static_cast<int16_t>(n));
    bytes += record;
  }
  RewriteFileAtomic(file, bytes);
}

// The file part "1.RND" follows the two letters of sum and class, as in AA1.RND or BC1.RND. The
// name 見本 keeps the question about refilling the test table away unless a test sets another name.
Settings EntrySettings() {
  Settings s;
  s.sumNames = {"総格", "人格", "外格", "地格"};
  s.conditions.conditionTableFile = "1.RND";
  s.conditions.conditionTableName = "見本";
  s.display = {35, 1};
  return s;
}

TEST(EditCategory, TheTypedNumbersReplaceTheListAndTheAnswersWithAMeaningWork) {
  struct Case {
    const char* what;
    std::vector<int> before;
    std::vector<std::string> answers;
    std::vector<int> after;
  };
  // An entry normally takes two empty answers, one to end the list and one to confirm it. In the
  // correction case 5 is stored, the empty answer ends the list, 1 rejects it, and 6 and 7 are
  // entered from the start. A negative number ends the list by itself, and 900 as the first answer
  // needs no confirmation. 40000 is refused because a signed 16-bit number ends at 32767.
  const std::vector<Case> cases = {
      {"numbers to an empty answer; 900 after the first is a number",
       {4, 5},
       {"11", "900", "3", "", ""},
       {11, 900, 3}},
      {"900 first clears", {4, 5}, {"900"}, {}},
      {"a negative number is kept and ends the list", {4, 5}, {"8", "-2", ""}, {8, -2}},
      {"a negative first number ends it too", {}, {"-6", ""}, {-6}},
      {"a number a 16-bit record cannot hold is refused", {}, {"40000", "1.5", "12", "", ""}, {12}},
      {"a correction starts the entry again", {4}, {"5", "", "1", "6", "7", "", ""}, {6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkDir dir;
    WriteCategory(kFile, c.before);
    auto console = MakeConsole(c.answers);
    EditCategory(*console, EntrySettings(), kFile, kCaption, kGood);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    EXPECT_EQ(Records(kFile), Padded(c.after));
  }
}

TEST(EditCategory, AnEmptyFirstAnswerLeavesTheFileAsItWas) {
  // The second round writes no file beforehand, so the dialog must also cope with a category never
  // entered.
  for (bool filled : {true, false}) {
    TempWorkDir dir;
    if (filled) WriteCategory(kFile, {3, 9});
    const std::string before = GetBytes(kFile);
    auto console = MakeConsole({""});
    EditCategory(*console, EntrySettings(), kFile, kCaption, kGood);
    EXPECT_EQ(GetBytes(kFile), before);
    const std::string screen = console.script->Reads()[0];
    if (filled) {
      EXPECT_NE(screen.find("( 1) 3 ( 2) 9"), std::string::npos) << screen;
      EXPECT_NE(screen.find("「総格として」「非常にいいとされる」数の入れ直しをしますか？"),
                std::string::npos);
    } else {
      EXPECT_NE(screen.find("「総格として」「非常にいいとされる」数は入っていません。"),
                std::string::npos)
          << screen;
      EXPECT_NE(screen.find("数の書き込みをしますか？"), std::string::npos);
    }
  }
}

TEST(EditCategory, FortyNumbersEndTheQuestionsAndAreShownEightToALine) {
  TempWorkDir dir;
  std::vector<std::string> answers;
  std::vector<int> numbers;
  for (int n = 1; n <= 40; ++n) {
    answers.push_back(std::to_string(n + 10));
    numbers.push_back(n + 10);
  }
  answers.push_back("");  // the confirmation
  // After the fortieth number the next read is already the confirmation, so the script holds no
  // empty answer to end the list.
  auto console = MakeConsole(answers);
  EditCategory(*console, EntrySettings(), kFile, kCaption, kGood);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  EXPECT_EQ(Records(kFile), numbers);
  const std::vector<std::string> reads = console.script->Reads();
  EXPECT_NE(reads[39].find(" 40 個め（最後）の、「総格として」「非常にいいとされる」"),
            std::string::npos)
      << reads[39];
  EXPECT_EQ(reads[38].find("（最後）"), std::string::npos);
  const std::vector<std::string> rows = test::RowsOf(reads[40]);
  EXPECT_EQ(rows[0], "今入れられた「総格として」「非常にいいとされる」数を紹介します。");
  EXPECT_EQ(rows[1], "( 1)11 ( 2)12 ( 3)13 ( 4)14 ( 5)15 ( 6)16 ( 7)17 ( 8)18");
  EXPECT_EQ(rows[5], "(33)43 (34)44 (35)45 (36)46 (37)47 (38)48 (39)49 (40)50");
}

// The row of the screen that holds the text; empty when no row does.
std::string RowWith(const std::string& screen, const std::string& text) {
  // An empty result makes the caller's search fail, so a lead-in that is missing altogether is
  // reported just like one on a row of its own.
  for (const std::string& row : test::RowsOf(screen)) {
    if (row.find(text) != std::string::npos) return row;
  }
  return "";
}

TEST(EditCategory, EachQuestionGoesOnOnTheRowOfItsLeadIn) {
  TempWorkDir dir;
  WriteCategory(kFile, {3});
  auto console = MakeConsole({"11", "12", "", ""});
  EditCategory(*console, EntrySettings(), kFile, kCaption, kGood);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  const std::vector<std::string> reads = console.script->Reads();
  // The first question: its sentences follow each other, the prompt ends the last one.
  EXPECT_NE(RowWith(reads[0], "リターン、").find("リターン、するなら、その第１番目"),
            std::string::npos)
      << reads[0];
  EXPECT_NE(RowWith(reads[0], "なくなったところで").find("なくなったところでただ、リターンだけ"),
            std::string::npos)
      << reads[0];
  // The questions for the numbers after the first.
  for (int k : {1, 2}) {
    // Looking for lead and prompt together within one row proves that no line break comes between
    // them.
    const std::string lead =
        " " + std::to_string(k + 1) + " 個めの、「総格として」「非常にいいとされる」";
    EXPECT_NE(RowWith(reads[k], lead).find(lead + "数を入れてリターンして下さい。"),
              std::string::npos)
        << reads[k];
  }
}

TEST(EditCategory, EveryNumberIsSavedAsSoonAsItIsTyped) {
  TempWorkDir dir;
  WriteCategory(kFile, {1, 2, 3, 4});
  auto console = MakeConsole({"7", "8"});  // the input ends at the third question
  EXPECT_THROW(EditCategory(*console, EntrySettings(), kFile, kCaption, kGood), EndOfInput);
  // The 3 and 4 of the old list must be gone as well: the places after the last typed number hold
  // zeros although the entry was never finished or confirmed.
  EXPECT_EQ(Records(kFile), Padded({7, 8}));
}

TEST(EditConditionTable, OneCopiesSumAToTheOtherSumsAndTheTableIsLoadedAgain) {
  TempWorkDir dir;
  const Settings settings = EntrySettings();
  WriteCategory("BC1.RND", {70, 71});  // replaced by AC, which stays untouched and empty
  TableInUse table;
  // AA: 5 6; AB: 7; AC, AD: no change; then the copy.
  auto console = MakeConsole({"5", "6", "", "", "7", "", "", "", "", "1"});
  EditConditionTable(*console, settings, table);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  for (const char* sum : {"B", "C", "D"}) {
    for (const char* cls : {"A", "B", "C", "D"}) {
      EXPECT_EQ(GetBytes(std::string(sum) + cls + "1.RND"),
                GetBytes(std::string("A") + cls + "1.RND"))
          << sum << cls;
    }
  }
  EXPECT_EQ(GetBytes("BC1.RND"), "");
  ASSERT_TRUE(table.loaded());
  // Sums D and B were never typed in, so 6 and 7 can be found there only if the loading came after
  // the copying.
  EXPECT_TRUE(table.Get(settings).Contains(CategoryIndex(3, RatingClass::kA), 6));
  EXPECT_TRUE(table.Get(settings).Contains(CategoryIndex(1, RatingClass::kB), 7));
  const std::string all = console.script->All();
  EXPECT_NE(
      all.find("今、総格について良いとされる数などを入れていただきましたが、以下、人格から地格まで"
               "入れるべき数は全く同じですか。"),
      std::string::npos);
  EXPECT_EQ(all.find("「人格として」"), std::string::npos);
}

TEST(EditConditionTable, OtherwiseEveryCategoryIsAskedInTurn) {
  TempWorkDir dir;
  std::vector<std::string> answers(4, "");
  answers.push_back("");  // not the same numbers
  for (int i = 0; i < 12; ++i) answers.push_back("");
  auto console = MakeConsole(answers);
  TableInUse table;
  EditConditionTable(*console, EntrySettings(), table);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  // Four reads for sum A, one for the question and twelve for the rest make 17. Category i of the
  // rest is read 5 + i: read 11 is i = 6, the third class of sum C.
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 17u);
  EXPECT_NE(reads[5].find("「人格として」「非常にいいとされる」数の"), std::string::npos);
  EXPECT_NE(reads[11].find("「外格として」「少し悪いとされる」数の"), std::string::npos);
  EXPECT_NE(reads[16].find("「地格として」「非常に悪いとされる」数の"), std::string::npos);
  EXPECT_TRUE(table.loaded());
}

// Name and file must both match, hence one case with each of them wrong. The empty first answer
// declines the refill; a yes would start KM and not come back to the checks.
TEST(ConditionTableQuestions, TheRefillIsOfferedForTheTestTableOfTableOneOnly) {
  struct Case {
    const char* name;
    const char* file;
    bool offered;
  };
  for (const Case& c : {Case{"テスト用", "1.RND", true}, Case{"見本", "1.RND", false},
                        Case{"テスト用", "2.RND", false}}) {
    SCOPED_TRACE(std::string(c.name) + c.file);
    TempWorkDir dir;
    Settings settings = EntrySettings();
    settings.conditions.conditionTableName = c.name;
    settings.conditions.conditionTableFile = c.file;
    auto console =
        MakeConsole(c.offered ? std::vector<std::string>{"", ""} : std::vector<std::string>{""});
    TableInUse table;
    RunConditionTableQuestions(*console, settings, table);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    const std::vector<std::string> reads = console.script->Reads();
    EXPECT_EQ(reads[0].find("画数条件表は「テスト用」です。") != std::string::npos, c.offered);
    EXPECT_NE(reads.back().find("画数条件を記入しますか？"), std::string::npos);
    EXPECT_TRUE(table.loaded());
  }
}

}  // namespace
}  // namespace km
