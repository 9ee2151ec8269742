/*
 * Drives the whole menu with scripted answers over settings files in a temporary directory, then
 * checks the screens, the saved files and the settings left in memory. Each answer list follows
 * the order of the questions: first the sex, then an item of the overview, then the answers of
 * that dialog, and in most runs a last empty answer that leaves the overview. A change in the
 * number of questions therefore shifts the answers and the indexes into the recorded screens. The
 * work files must be written before the settings are started, because starting loads them.
 */
#include "preparations/settings_menu.h"

#include <gtest/gtest.h>

#include "evaluation/condition_table.h"
#include "preparations/test_support.h"

namespace km {
namespace {

using test::FileText;
using test::MakeConsole;
using test::RowsOf;
using test::TempWorkDir;

// The outcome of one run: reads holds the screen as it stood at each question, so reads[0] is the
// question about the sex and reads[1] the first overview; all is the text of the whole run.
struct MenuRun {
  Settings settings;
  std::vector<std::string> reads;
  std::string all;
};

// Runs menu 6 of a boy's KM3 (or the given settings) over the answers, which must all be
// used.
MenuRun RunMenu(std::vector<std::string> answers, Settings settings, TableInUse* table = nullptr) {
  // Serves the tests that do not look at the table; it starts unloaded.
  TableInUse own;
  auto console = MakeConsole(std::move(answers));
  RunSettingsMenu(*console, settings, table ? *table : own);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  // The settings came in by value, so the changed copy has to be handed back for the caller to see
  // it or to start a second run from it.
  return {settings, console.script->Reads(), console.script->All()};
}
// The settings are loaded from the files at the moment of the call, so a test can change the files
// up to then.
MenuRun RunMenu(std::vector<std::string> answers) {
  return RunMenu(std::move(answers), test::StartedSettings());
}

TEST(SettingsMenu, TheBoyOrGirlQuestionSwapsTheSexAndAlwaysWritesIt) {
  TempWorkDir dir;
  test::WriteWork();
  // The first answer swaps the sex, the second leaves the overview.
  MenuRun run = RunMenu({"1", ""});
  EXPECT_EQ(run.settings.sex, 2);
  EXPECT_EQ(FileText("DANJO.DAT"), "2\r\n");
  EXPECT_NE(run.reads[0].find("現在、ナヅケミール８８８８は、男の子の名前の候補を考えるために"),
            std::string::npos)
      << run.reads[0];
  // The overview shows the girl's conditions, and the later menus of the run count with
  // her stroke kind and dictionary.
  EXPECT_NE(run.all.find("山田家の女の子の名前を考えるために次の条件で稼働しています。"),
            std::string::npos);
  EXPECT_NE(run.reads[1].find("「乙二」"), std::string::npos) << run.reads[1];
  // The girl has stroke kind 2, and character i has 10 * (i + 1) + 2 strokes: 12, 22 and 32.
  EXPECT_EQ(run.settings.familyStrokes, (std::array<int, 3>{12, 22, 32}));
  EXPECT_EQ(run.settings.sumNames[0], "天");

  // Starts from the girl's settings of the first run, so the same answer must lead back to the boy
  // and his kind 1.
  run = RunMenu({"1", ""}, run.settings);
  EXPECT_EQ(run.settings.sex, 1);
  EXPECT_EQ(FileText("DANJO.DAT"), "1\r\n");
  EXPECT_EQ(run.settings.familyStrokes, (std::array<int, 3>{11, 21, 31}));

  // With the file gone, its return proves that an empty answer writes it too.
  std::filesystem::remove("DANJO.DAT");
  run = RunMenu({"", ""}, run.settings);
  EXPECT_EQ(run.settings.sex, 1);
  EXPECT_EQ(FileText("DANJO.DAT"), "1\r\n");
}

TEST(SettingsMenu, TheOverviewShowsTheSavedConditionsOnOneScreen) {
  TempWorkDir dir;
  test::WriteWork();
  // Answers that name no dialog show the overview again.
  const MenuRun run = RunMenu({"", "7", "2.5", ""});
  ASSERT_EQ(run.reads.size(), 4u);
  const std::vector<std::string> rows = RowsOf(run.reads[1]);
  EXPECT_EQ(rows[0].rfind("☆　現在、ナヅケミール８８８８は、山田家の男の子の名前を考えるために", 0),
            0u)
      << run.reads[1];
  EXPECT_EQ(rows[3], "  （１）　辞書の種類 「辞書甲」　辞書の画数種類　「甲一」");
  EXPECT_EQ(rows[4], "  （２）　画数計算法（↓下に示す）　　　　（３）　還元数（→）80");
  EXPECT_EQ(rows[12], "               図1");  // diagram 1, its second panel
  EXPECT_NE(run.reads[1].find("《Ａ》総格"), std::string::npos);
  EXPECT_EQ(rows[20], "  （４）　画数条件表  「テスト用」　　  （５）　表示速度　　「標準速度」");
  EXPECT_EQ(rows[21], "  （６）　表示カラー  「カラー表示ディスプレー」");
  EXPECT_EQ(rows[22], "変更したい条件の番号（（１）から（６）まで）を入れてリターンして下さい。");
  EXPECT_EQ(rows[23], "変更するものがなければ何も打たないでリターンして下さい。");
  EXPECT_EQ(run.reads[2], run.reads[3].substr(0, run.reads[2].size()));
}

// The conditions of JOUKEN1.DAT as the programs read them.
NamingConditions Saved() { return LoadConditions(1); }

TEST(SettingsMenu, TheDictionaryAndTheStrokeKindAreSavedAsChosen) {
  TempWorkDir dir;
  test::WriteWork();
  // Dictionary 2, then an empty answer at the stroke kind: the kind stays.
  MenuRun run = RunMenu({"", "1", "2", "", ""});
  EXPECT_EQ(Saved().dictionaryName, "辞書乙");
  EXPECT_EQ(Saved().strokeKind, 1);
  EXPECT_EQ(Saved().dictionaryCount, 2);
  EXPECT_NE(run.reads[2].find("現在、次の 2 つの辞書があります。"), std::string::npos);
  EXPECT_NE(run.reads[3].find("(1)　乙一"), std::string::npos) << run.reads[3];

  // Stroke kind 3 of the dictionary now in use: its name and the family strokes follow.
  run = RunMenu({"", "1", "", "3", ""}, run.settings);
  EXPECT_EQ(Saved().strokeKind, 3);
  EXPECT_EQ(Saved().strokeKindName, "乙三");
  EXPECT_EQ(run.settings.familyStrokes, (std::array<int, 3>{13, 23, 33}));
}

TEST(SettingsMenu, WrongNumbersAtTheDictionaryDialogAreRefused) {
  TempWorkDir dir;
  test::WriteWork();
  // Dictionary 3 does not exist; stroke kind 5 neither.
  const MenuRun run = RunMenu({"", "1", "3", "k", "", "5", "k", "", ""});
  EXPECT_NE(run.reads[3].find("上のカッコ内の番号で選んで下さい。"), std::string::npos);
  EXPECT_NE(run.reads[4].find("現在、次の 2 つの辞書があります。"), std::string::npos);
  EXPECT_NE(run.reads[6].find("選択に応じて１から４までの数字を打って下さい。"), std::string::npos);
  const std::vector<std::string> rows = RowsOf(run.reads[7]);
  // The first row shows that the window was not cleared again after the refusal.
  EXPECT_EQ(rows[0], "辞書の種類は「辞書甲」です。");
  EXPECT_EQ(rows[2], "　現在の辞書の画数種類は「甲一」です。");
  EXPECT_EQ(Saved().dictionaryName, "辞書甲");
  EXPECT_EQ(Saved().strokeKind, 1);
}

TEST(SettingsMenu, ADictionaryThatCannotBeOpenedIsNotTaken) {
  // The first name has no file behind it, the second holds a path instead of a plain name.
  for (const char* name : {"無い辞書", "../辞書乙"}) {
    SCOPED_TRACE(name);
    TempWorkDir dir;
    test::WriteWork();
    WriteTextFile("辞書.DAT", {"\"辞書甲\"", QuotedLine().Text(name).str()});
    const MenuRun run = RunMenu({"", "1", "2", "k", "", "", ""}, test::StartedSettings());
    EXPECT_NE(run.reads[3].find("この辞書は選べません。"), std::string::npos) << run.reads[3];
    EXPECT_EQ(Saved().dictionaryName, "辞書甲");
  }
}

TEST(SettingsMenu, WithOneDictionaryOnlyTheStrokeKindIsOffered) {
  TempWorkDir dir;
  test::WriteWork();
  // The list and the saved count are set separately because the dialog counts the list, while the
  // overview relies on the count in the conditions.
  WriteTextFile("辞書.DAT", {"\"辞書甲\""});
  NamingConditions c = Saved();
  c.dictionaryCount = 1;
  SaveConditions(1, c);
  // The 2 is already the stroke kind, as no dictionary is asked for.
  const MenuRun run = RunMenu({"", "1", "2", ""});
  EXPECT_EQ(run.all.find("つの辞書があります。"), std::string::npos);
  EXPECT_NE(run.reads[2].find("画数種類の番号を上のカッコ内の番号で選んで下さい。"),
            std::string::npos);
  EXPECT_EQ(RowsOf(run.reads[3])[3], "  （１）　辞書の画数種類　「甲二」");
  EXPECT_EQ(Saved().dictionaryCount, 1);
}

TEST(SettingsMenu, TheReductionNumberKeepsItsValueForZeroAndTakesAnyOther) {
  struct Case {
    std::vector<std::string> typed;
    int saved;
  };
  // 0 and an empty answer keep 80. 40000 is above 32767 and 2.5 is not whole, so each is asked
  // again and the second number is saved.
  const std::vector<Case> cases = {
      {{"0"}, 80}, {{""}, 80}, {{"-5"}, -5}, {{"40000", "50"}, 50}, {{"2.5", "7"}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    TempWorkDir dir;
    test::WriteWork();
    std::vector<std::string> answers = {"", "3"};
    answers.insert(answers.end(), c.typed.begin(), c.typed.end());
    answers.push_back("");
    const MenuRun run = RunMenu(answers);
    EXPECT_EQ(Saved().reductionNumber, c.saved);
    EXPECT_NE(run.all.find("　現在は還元数は 80 ですから100と100から還元数である 80 を引いた 20 "
                           "とは同じ意味を持つことになります。"),
              std::string::npos);
  }
}

TEST(SettingsMenu, TheConditionTableIsChosenByItsPosition) {
  struct Case {
    int tables;
    std::vector<std::string> answers;
    const char* file;
    const char* name;
  };
  // The tenth table has the suffix 0.RND, which shows that the suffix is not simply the position.
  // In the first two cases the fourth answer goes to the question after the choice and the last
  // one leaves the overview.
  const std::vector<Case> cases = {
      {3, {"", "4", "3", "", ""}, "3.RND", "表3"},
      {10, {"", "4", "10", "", ""}, "0.RND", "表10"},
      // 4 is refused; the empty answer keeps the test table, whose refill is declined.
      {3, {"", "4", "4", "", "", "", ""}, "1.RND", "テスト用"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempWorkDir dir;
    std::vector<std::string> tables = {"テスト用"};
    for (int i = 2; i <= c.tables; ++i) tables.push_back("表" + std::to_string(i));
    test::WriteWork(tables);
    TableInUse table;
    const MenuRun run = RunMenu(c.answers, test::StartedSettings(), &table);
    EXPECT_EQ(Saved().conditionTableFile, c.file);
    EXPECT_EQ(Saved().conditionTableName, c.name);
    EXPECT_EQ(run.settings.conditions.conditionTableName, c.name);
    // The table began unloaded and the menu reloads only a loaded one, so it must have been loaded
    // by the questions that follow the choice.
    EXPECT_TRUE(table.loaded());
    EXPECT_NE(run.reads[2].find("(1)  テスト用"), std::string::npos) << run.reads[2];
    // Only the case with the refused 4 has more than five answers; it is also the one that ends on
    // the test table and gets its question.
    const bool refused = c.answers.size() > 5;
    EXPECT_EQ(run.all.find("選択に応じてカッコ内の数字を打って下さい。") != std::string::npos,
              refused);
    EXPECT_EQ(run.all.find("画数条件表は「テスト用」です。") != std::string::npos, refused);
  }
}

TEST(SettingsMenu, TheSpeedAnswersGiveTheFiveSpeeds) {
  struct Case {
    std::vector<std::string> typed;
    const char* saved;
  };
  // In the last case the empty answer and the 6 are both refused before 2 gives 55. The 1 after
  // the comma is the colour mode, which must stay.
  const std::vector<Case> cases = {{{"1"}, "80,1"}, {{"2"}, "55,1"}, {{"3"}, "35,1"},
                                   {{"4"}, "20,1"}, {{"5"}, "10,1"}, {{"", "6", "2"}, "55,1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    TempWorkDir dir;
    test::WriteWork();
    std::vector<std::string> answers = {"", "5"};
    answers.insert(answers.end(), c.typed.begin(), c.typed.end());
    answers.push_back("");
    const MenuRun run = RunMenu(answers);
    EXPECT_EQ(FileText("JOUKEN3.DAT"), std::string(c.saved) + "\r\n");
    EXPECT_EQ(test::CountOf(run.all, "１から６までの数字を入れて撰んで下さい。") > 0,
              c.typed.size() > 1);
  }
}

TEST(SettingsMenu, AnEmptyAnswerAtTheColourLeavesTheMenuAndMonochromeShowsInThreeColours) {
  TempWorkDir dir;
  test::WriteWork();
  // The empty third answer is given in the colour dialog; a fourth read would mean that the
  // overview had come back.
  MenuRun run = RunMenu({"", "6", ""});
  EXPECT_EQ(run.reads.size(), 3u);  // straight back to the main menu
  EXPECT_EQ(FileText("JOUKEN3.DAT"), "35,1\r\n");

  // Here 3 is refused, 2 chooses monochrome and the empty answer leaves the overview. The menu is
  // run directly because the colours of the single cells are needed, and RunMenu hands back only
  // text.
  auto console = MakeConsole({"", "6", "3", "2", ""});
  Settings settings = test::StartedSettings();
  TableInUse table;
  RunSettingsMenu(*console, settings, table);
  EXPECT_TRUE(console.script->AllAnswersUsed());
  EXPECT_EQ(FileText("JOUKEN3.DAT"), "35,0\r\n");
  EXPECT_NE(console.script->All().find("１または２の数字を入れて選んで下さい。"),
            std::string::npos);
  // The overview after the change is drawn in monochrome.
  const Screen& screen = console->screen();
  EXPECT_NE(screen.Text().find("「モノクロ（白黒）ディスプレー」"), std::string::npos);
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int col = 1; col <= Screen::kColumns; ++col) {
      const int colour = screen.At(r, col).colour;
      // Blank cells are passed over; only the colour of visible characters is checked.
      if (screen.At(r, col).ch != " ") {
        EXPECT_TRUE(colour == 7 || colour == 15 || colour == 23) << r << "," << col;
      }
    }
  }
}

TEST(SettingsMenu, ATableLoadedBeforeFollowsTheSexToItsTable) {
  TempWorkDir dir;
  test::WriteWork();
  // The two files differ in their first number, 5 against 9, so a single lookup tells which table
  // is loaded.
  std::string aa1(160, '\0'), aa2(160, '\0');
  PutInt16(aa1, 0, 5);
  PutInt16(aa2, 0, 9);
  RewriteFileAtomic("AA1.RND", aa1);
  RewriteFileAtomic("AA2.RND", aa2);
  Settings settings = test::StartedSettings();
  TableInUse table;
  const int aa = CategoryIndex(0, RatingClass::kA);
  // This first Get also loads the boy's table; otherwise the menu would find nothing loaded and
  // skip the reload under test.
  ASSERT_TRUE(table.Get(settings).Contains(aa, 5));
  const MenuRun run = RunMenu({"1", ""}, settings, &table);
  // The girl's conditions name table 2, so its 9 must be there and the 5 of table 1 gone.
  EXPECT_TRUE(table.Get(run.settings).Contains(aa, 9));
  EXPECT_FALSE(table.Get(run.settings).Contains(aa, 5));
}

}  // namespace
}  // namespace km
