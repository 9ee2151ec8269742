#include "candidates/review.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "candidates/candidate_readings.h"
#include "candidates/menu_test_support.h"

namespace km {
namespace {

using test::Kanji;
using test::MakeConsole;
using test::Name;
using test::Repeat;
using test::TableNames;

TEST(Review, NoteLinesCountShiftJisBytesOfStatusOldFormAndNote) {
  const struct {
    std::string field;
    int lines;
  } cases[] = {
      {"", 0},
      {">", 1},
      {">" + std::string(58, 'a'), 1},  // "<常用漢字> " is 11 bytes: 11 + 58 + 10 = 79
      {">" + std::string(59, 'a'), 2},
      {">" + Repeat("ア", 29), 1},  // a full-width character is two bytes: 11 + 58 + 10
      {">" + Repeat("ア", 30), 2},
      {"}惠" + Repeat("ア", 2), 1},  // 51 + "  旧字体＝惠 " 13 + 4 + 10 = 78
      {"}惠" + Repeat("ア", 3), 2},
      {Repeat("あ", 35), 2},  // bytes, not characters
      {std::string(150, 'a'), 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoteLineCount(c.field), c.lines) << c.field;
  }
}

class ReviewTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteDictionary(); }

  // Runs the review with the answers; every answer must be used, and no more asked.
  test::Script Review(std::vector<std::string> answers) {
    auto console = MakeConsole(std::move(answers));
    Settings settings = test::MakeSettings();
    ReviewCandidates(*console, settings, table_);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    return *console.script;
  }

  test::TempWorkDir dir_;
  ConditionTable table_;
};

TEST_F(ReviewTest, MovesRemovesAndKeepsNamesInTheirPlacesAndLeavesOtherGroupsAlone) {
  test::WriteTable(1,
                   {Name(3, {Kanji("由", 5, 5), Kanji("紀", 9, 9)}), Name(1, {Kanji("愛", 13, 13)}),
                    Name(3, {Kanji("光", 6, 6)}), Name(3, {Kanji("真", 10, 10), Kanji("一", 1, 1)}),
                    Name(2, {Kanji("恵", 10, 12)})});
  const test::Script s = Review({"3", "", "1", "4", "", "2"});

  EXPECT_EQ(TableNames(1), (std::vector<std::string>{"1由紀", "1愛", "3真一", "2恵"}));
  EXPECT_EQ(ReadFileBytes("NAKOUHO2.DAT"), ReadFileBytes("名候補男.DAT"));

  // The list: the group's names numbered 1, 2, 3 under the column header.
  const std::string list = s.Reads()[1];
  EXPECT_NE(list.find("第３候補群に入っている山田家の男の子の名前の候補を紹介いたします。"),
            std::string::npos);
  EXPECT_NE(list.find(" 番号  ＜姓＞  ＜名＞  名１ 名２ 名３  総格 人格 外格 地格    評  価"),
            std::string::npos);
  EXPECT_NE(list.find("(  3)   山田    真一    10    1"), std::string::npos);
  EXPECT_EQ(list.find("愛"), std::string::npos);
  EXPECT_NE(list.find("第３候補群の名はこれで全てです。"), std::string::npos);

  // The detail of the second name: its kanji, readings and note, and the question with the
  // offer to take the first decision back.
  const std::string second = test::Flat(s.Reads()[3]);
  EXPECT_NE(second.find("(  2)   山田     光"), std::string::npos);
  EXPECT_NE(second.find("【光】 画数は 6 です。あまり特殊でない読みとして次のものがあります。"),
            std::string::npos);
  EXPECT_NE(second.find(std::string(13, ' ') + "ｱ  ｲ        ｶ"), std::string::npos);
  EXPECT_NE(second.find("  ＜備考＞<常用漢字> "), std::string::npos);
  EXPECT_NE(
      second.find("第３候補群に入っているこの名前を第１候補群または第２候補群に移し変えますか。"),
      std::string::npos);
  EXPECT_NE(second.find("前の名前候補の検討をやり直したい場合は5を打って"), std::string::npos);
  EXPECT_NE(second.find("作業をお開きにするなら900を打ってリターンしてください。"),
            std::string::npos);
  // The first name has no name before it.
  EXPECT_EQ(test::Flat(s.Reads()[2]).find("5を打って"), std::string::npos);
  EXPECT_TRUE(s.ShownAtPause("候補表の名前の検討を終わります。"));
  // Once the table is written the screen says so, before the main menu comes back.
  EXPECT_TRUE(s.ShownAtPause("検討の結果を、候補表 名候補男.DAT に書き込みました。"));
}

TEST_F(ReviewTest, TheDecisionBeforeIsTakenBackAndTheLastOneAtTheEnd) {
  test::WriteTable(2, {Name(3, {Kanji("一", 1, 1)}), Name(3, {Kanji("二", 2, 2)}),
                       Name(3, {Kanji("三", 3, 3)})});
  auto console = MakeConsole({"3", "",
                              "1",            // 一 to group 1
                              "5",            // at 二: back to 一
                              "5", "7", "2",  // 一: refused, asked again, to group 2
                              "4",            // 二 removed
                              "5", "",        // at 三: back to 二, which stays removed
                              "",             // 三 stays
                              "5", "1"});     // the end screen: back to 三, to group 1
  Settings settings = test::MakeSettings();
  settings.sex = 2;
  ReviewCandidates(*console, settings, ConditionTable());
  const test::Script& s = *console.script;
  EXPECT_TRUE(s.AllAnswersUsed());
  EXPECT_EQ(TableNames(2), (std::vector<std::string>{"2一", "1三"}));

  // The redo shows the name before with its own number, without the 900 line.
  const std::string redo = test::Flat(s.Reads()[4]);
  EXPECT_NE(redo.find("直前の名前の再検討です。"), std::string::npos);
  EXPECT_NE(redo.find("(  1)   山田     一"), std::string::npos);
  EXPECT_EQ(redo.find("900"), std::string::npos);
  EXPECT_TRUE(s.ShownAtPause("この画面が既に１つ前に戻っているものですから"));
  EXPECT_NE(s.Reads()[6].find("選択に従って、1,2,3の中から番号を選ぶか"), std::string::npos);
  // Back at 二: its number is still 2, and no second step back is offered.
  const std::string again = test::Flat(s.Reads()[7]);
  EXPECT_NE(again.find("(  2)   山田     二"), std::string::npos);
  EXPECT_EQ(again.find("5を打って"), std::string::npos);
  EXPECT_NE(test::Flat(s.Reads()[8]).find("5を打って"), std::string::npos);
  EXPECT_NE(test::Flat(s.Reads()[11]).find("第３候補群に入っている名前の再検討を終わります。"),
            std::string::npos);
  EXPECT_NE(test::Flat(s.Reads()[12]).find("(  3)   山田     三"), std::string::npos);
}

TEST_F(ReviewTest, FiveAtTheFirstNameHasNothingBefore) {
  test::WriteTable(1, {Name(2, {Kanji("一", 1, 1)})});
  const test::Script s = Review({"2", "", "5", "1", "2"});
  EXPECT_TRUE(s.ShownAtPause("これより前はありません。"));
  EXPECT_NE(s.Reads()[3].find("(  1)"), std::string::npos);  // the same name, the same number
  EXPECT_EQ(TableNames(1), std::vector<std::string>{"1一"});
}

TEST_F(ReviewTest, NineHundredKeepsTheRestAndStillRewrites) {
  test::WriteTable(1, {Name(3, {Kanji("一", 1, 1)}), Name(1, {Kanji("二", 2, 2)}),
                       Name(3, {Kanji("三", 3, 3)}), Name(3, {Kanji("四", 4, 4)})});
  const test::Script s = Review({"3", "", "2", "900"});
  EXPECT_EQ(TableNames(1), (std::vector<std::string>{"2一", "1二", "3三", "3四"}));
  EXPECT_TRUE(FileExists("NAKOUHO2.DAT"));
  EXPECT_TRUE(s.ShownAtPause("作業の途中で終わりましたが、今までの候補名の入れ替えは有効です。"));
  EXPECT_EQ(s.Reads().size(), 4u);  // 四 is never asked about
}

TEST_F(ReviewTest, NoGroupOrAnEmptyGroupWritesNothing) {
  test::WriteTable(1, {Name(3, {Kanji("一", 1, 1)})});
  const std::string before = ReadFileBytes("名候補男.DAT");
  for (const std::string answer : {"", "0", "4", "2.5", "1"}) {
    SCOPED_TRACE(answer);
    const test::Script s = Review({answer});
    EXPECT_EQ(s.ShownAtPause("失礼いたしました。第１候補群に入っている名前はありませんでした。"),
              answer == "1");
    EXPECT_FALSE(s.ShownAtPause("に書き込みました。"));
  }
  EXPECT_EQ(ReadFileBytes("名候補男.DAT"), before);
  EXPECT_FALSE(FileExists("NAKOUHO2.DAT"));
}

TEST_F(ReviewTest, SevenHundredEndsTheListButNotTheDecisions) {
  std::vector<Candidate> names;
  for (int i = 1; i <= 20; ++i) names.push_back(Name(3, {Kanji("一", i, i)}));
  test::WriteTable(1, names);
  const test::Script s = Review({"3", "700", "4", "900"});
  const std::string pageBreak = s.Reads()[1];
  EXPECT_NE(pageBreak.find("( 18)"), std::string::npos);
  EXPECT_EQ(pageBreak.find("( 19)"), std::string::npos);
  EXPECT_NE(test::Flat(pageBreak).find("名前の一覧表示を終えて次のステップへ行くなら700を"),
            std::string::npos);
  EXPECT_TRUE(s.ShownAtPause("では、次のステップに移ります。"));
  EXPECT_NE(s.Reads()[2].find("(  1)"), std::string::npos);
  EXPECT_NE(s.Reads()[3].find("(  2)"), std::string::npos);
  EXPECT_EQ(TableNames(1).size(), 19u);  // the first removed, the rest kept after 900
}

TEST_F(ReviewTest, FullWidthNotesThatDoNotFitTakeTheLongNotePath) {
  // 241 bytes a note, but 121 characters: each note takes four rows of the screen.
  const std::string note = ">" + Repeat("ア", 120);
  test::WriteTable(
      1, {Name(3, {Kanji("一", 1, 1, note), Kanji("二", 2, 2, note), Kanji("三", 3, 3, note)})});
  const test::Script s = Review({"3", "", "", "", "", "", "2"});
  EXPECT_NE(test::Flat(s.Reads()[2]).find("！この字の備考の記述は長いので"), std::string::npos)
      << s.Reads()[2];
  EXPECT_EQ(s.Reads()[2].find("【二】"), std::string::npos);
  // Each note in turn on a screen of its own; then the name with all three left out, its
  // line and the question on one screen.
  const std::string name = s.Reads()[5];
  EXPECT_EQ(test::CountOf(name, "＜この字は備考がありますが、既に表示しました。＞"), 3) << name;
  EXPECT_NE(name.find("(  1)   山田   一二三"), std::string::npos) << name;
  EXPECT_NE(name.find("作業をお開きにするなら900を打ってリターンしてください。"),
            std::string::npos);
}

TEST_F(ReviewTest, ALongNoteIsShownOnceThenLeftOutAndTheRedoShowsItAgain) {
  const std::string longNote = ">" + std::string(330, 'x');  // 5 lines
  test::WriteTable(
      1, {Name(3, {Kanji("一", 1, 1, longNote), Kanji("二", 2, 2, "｣短い備考"), Kanji("三", 3, 3)}),
          Name(3, {Kanji("四", 4, 4)})});
  const test::Script s = Review({"3", "", "", "", "5", "", "", "", "2"});
  EXPECT_EQ(TableNames(1), (std::vector<std::string>{"3一二三", "3四"}));

  // The note on a screen of its own, slowly, one pause a character.
  const std::string first = test::Flat(s.Reads()[2]);
  EXPECT_NE(
      first.find("！この字の備考の記述は長いので、画面構成上、次の画面では消えてしまいます。"),
      std::string::npos);
  EXPECT_NE(first.find("  ＜備考＞<常用漢字> xxxx"), std::string::npos);
  EXPECT_EQ(first.find("【二】"), std::string::npos);
  EXPECT_GE(s.PausesAtReads()[2] - s.PausesAtReads()[1], 330);
  // The key question follows the long note on its last row.
  EXPECT_NE(s.Reads()[2].find("x画面を確認されたら何かキーを押して下さい"), std::string::npos);
  // Then the name again at full speed: the short note of 二 takes no pause.
  const std::string name = test::Flat(s.Reads()[3]);
  EXPECT_NE(name.find("＜この字は備考がありますが、既に表示しました。＞"), std::string::npos);
  EXPECT_EQ(name.find("xxxx"), std::string::npos);
  EXPECT_NE(name.find("｢人名用漢字｣ 短い備考"), std::string::npos);
  EXPECT_EQ(s.PausesAtReads()[3], s.PausesAtReads()[2]);
  // Every character of a note is followed by its pause: the last one shows the note whole.
  EXPECT_TRUE(s.ShownAtPause("＜備考＞<常用漢字> " + std::string(330, 'x')));
  // The redo has its own wording.
  const std::string redo = test::Flat(s.Reads()[5]);
  EXPECT_NE(redo.find("＜！この字の備考は長いので、画面構成上、次の画面では消えてしまいます。"),
            std::string::npos);
  EXPECT_NE(test::Flat(s.Reads()[6]).find("＜この字には備考がありますが、既に表示しました。＞"),
            std::string::npos);
}

// A console whose answers come from a script, and which does something to the work folder
// before one of its reads (from 0): another window at work meanwhile.
class MeanwhileIo : public ConsoleIo {
 public:
  MeanwhileIo(std::shared_ptr<test::Script> script, std::size_t beforeRead,
              std::function<void()> meanwhile)
      : inner_(script), beforeRead_(beforeRead), meanwhile_(std::move(meanwhile)) {}
  std::optional<std::string> ReadLine(Screen& screen) override {
    Meanwhile();
    return inner_.ReadLine(screen);
  }
  std::optional<std::string> ReadKey(Screen& screen) override {
    Meanwhile();
    return inner_.ReadKey(screen);
  }
  std::string PollKey(Screen& screen) override { return inner_.PollKey(screen); }
  void Show(Screen& screen) override { inner_.Show(screen); }
  void Sleep(long long us) override { inner_.Sleep(us); }
  void Restore() override {}

 private:
  void Meanwhile() {
    if (reads_++ == beforeRead_) meanwhile_();
  }
  test::RecordingIo inner_;
  std::size_t reads_ = 0;
  std::size_t beforeRead_;
  std::function<void()> meanwhile_;
};

// Decisions go to names: a name removed in another window while the review waited is said
// to be gone, and no decision lands on the name that took its place.
TEST_F(ReviewTest, AReviewWhoseTableLostANameMeanwhileAppliesItsDecisionsByName) {
  test::WriteTable(1, {Name(3, {Kanji("真", 10, 10), Kanji("紀", 9, 9)}),
                       Name(3, {Kanji("江", 6, 6), Kanji("利", 7, 7), Kanji("那", 7, 7)}),
                       Name(2, {Kanji("利", 7, 7)}), Name(3, {Kanji("真", 10, 10)})});
  WriteTextFile("名読男.DAT", {"\"真紀\",\"ﾏｷ\"", "\"真\",\"ﾏｺﾄ\""});
  auto script = std::make_shared<test::Script>();
  // 真紀 → 1, 江利那 kept, 真 removed; the end screen goes on; the notice of the name gone.
  script->answers = {"3", "", "1", "", "4", "2", ""};
  // While 真紀 waits for its decision (the third read), another window removes it.
  Console console(std::make_unique<MeanwhileIo>(script, 2,
                                                [] {
                                                  RewriteCandidates(1, {0, 3, 2, 3});
                                                }),
                  test::RecordingOptions());
  Settings settings = test::MakeSettings();
  ReviewCandidates(console, settings, table_);
  EXPECT_TRUE(script->AllAnswersUsed());

  EXPECT_EQ(TableNames(1), (std::vector<std::string>{"3江利那", "2利"}));
  EXPECT_TRUE(test::Has(script->All(), "「真紀」は、検討の間に候補表からなくなっていました"));
  EXPECT_FALSE(test::Has(script->All(), "「真」は、検討の間に"));
  // The readings of the names gone went with them.
  EXPECT_TRUE(CandidateReadings::Load(1).entries().empty());
}

// A reading follows its name to another group, goes when the name is removed, and is set
// with 6 at the name's question.
TEST_F(ReviewTest, ReadingsFollowTheirNamesAndSixSetsOne) {
  test::WriteTable(
      1, {Name(3, {Kanji("由", 5, 5), Kanji("紀", 9, 9)}), Name(1, {Kanji("愛", 13, 13)}),
          Name(3, {Kanji("光", 6, 6)}), Name(3, {Kanji("真", 10, 10), Kanji("一", 1, 1)})});
  WriteTextFile("名読男.DAT", {"\"光\",\"ﾋｶﾙ\"", "\"由紀\",\"ｱｲ\"", "\"愛\",\"ﾏﾅ\""});
  const test::Script s = Review({"3", "",
                                 "1",                  // 由紀 to group 1
                                 "4",                  // 光 removed
                                 "6", "しんいち", "",  // 真一: its reading, not one its kanji give
                                 "6", "2",             // again: the second reading offered
                                 "",                   // kept in group 3
                                 "2"});
  EXPECT_EQ(TableNames(1), (std::vector<std::string>{"1由紀", "1愛", "3真一"}));
  const CandidateReadings readings = CandidateReadings::Load(1);
  EXPECT_EQ(readings.entries(), (std::vector<std::pair<std::string, std::string>>{
                                    {"由紀", "ｱｲ"}, {"愛", "ﾏﾅ"}, {"真一", "ｱｲ"}}));
  // The list and the name's screen show the reading under the name.
  EXPECT_TRUE(test::Has(s.Reads()[1], "        読み　アイ"));
  EXPECT_TRUE(test::Has(s.Reads()[1], "        読み　ヒカル（漢字の一般的な読みではありません）"));
  EXPECT_TRUE(test::Has(s.Reads()[2], "読みを決めるなら6を、作業をお開きにするなら900を"));
  const std::string asked = s.Reads()[5];
  EXPECT_TRUE(test::Has(asked, "名前「真一」の読みを決めて下さい。"));
  EXPECT_TRUE(test::Has(asked, "( 1) アア"));
  EXPECT_TRUE(test::Has(asked, "( 2) アイ"));
  EXPECT_TRUE(test::Has(s.Reads()[6], "「シンイチ」は漢字の一般的な読みではありません。"));
  EXPECT_TRUE(
      test::Has(s.Reads()[7], "        読み　シンイチ（漢字の一般的な読みではありません）"));
  EXPECT_TRUE(test::Has(s.Reads()[8], "今の読みは「シンイチ」です。"));
  EXPECT_TRUE(test::Has(s.Reads()[9], "        読み　アイ"));
}

// The review writes the table and the readings of its names together: a readings file
// that cannot be written leaves the table as it was.
TEST_F(ReviewTest, AReadingsFileThatCannotBeWrittenLeavesTheTableAsItWas) {
  test::WriteTable(1, {Name(3, {Kanji("一", 1, 1)}), Name(3, {Kanji("二", 2, 2)})});
  WriteTextFile("名読男.DAT", {"\"一\",\"ｲﾁ\""});
  const auto anyone = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                      std::filesystem::perms::others_read | std::filesystem::perms::others_write;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::permissions(entry.path(), anyone);
  }
  std::filesystem::permissions("名読男.DAT", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
  const std::string table = ReadFileBytes("名候補男.DAT");
  const std::string problem = test::AsOrdinaryUser(dir_.path(), [&] {
    auto console = MakeConsole({"3", "", "4", "", "2"});  // 一 removed
    Settings settings = test::MakeSettings();
    try {
      ReviewCandidates(*console, settings, table_);
    } catch (const FileError& e) {
      return e.file() == "名読男.DAT" ? std::string() : std::string("refused as: ") + e.what();
    }
    return std::string("the review wrote beside a read-only readings file");
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(ReadFileBytes("名候補男.DAT"), table);
  EXPECT_EQ(CandidateReadings::Load(1).Of("一"), "ｲﾁ");
}

}  // namespace
}  // namespace km
