// Scenario tests of the shell: the real programs run in a temporary work directory,
// driven through standard input, and their screens are read from the screen log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/test_support.h"
#include "dictionary/dictionary.h"
#include "scenario.h"

namespace km {
namespace {

namespace fs = std::filesystem;

using test::GetBytes;

struct Outcome {
  int status = -1;
  std::vector<std::string> screens;   // each: the 25 rows of one screen
  std::vector<std::string> programs;  // the program that showed each screen
  std::string errors;
};

class ProgramsTest : public ::testing::Test {
 protected:
  // Runs program with the arguments and the answers (one per line) in the work directory.
  Outcome Start(const std::string& program, const std::vector<std::string>& args,
                const std::string& answers, const std::string& clock = "2026-12-20 10:00:00",
                const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    scenario::RunOptions options;
    options.clock = clock;
    options.binDir = bin_;
    options.environment = {{"KM_SEED", "7"}};
    options.environment.insert(options.environment.end(), environment.begin(), environment.end());
    const scenario::RunResult result = scenario::RunProgram(work, program, args, answers, options);
    Outcome run;
    run.status = result.exitStatus;
    run.errors = result.output;  // scripted runs write nothing but their error messages
    for (const scenario::ScreenShot& shot : result.screens) {
      run.screens.push_back(shot.Text());
      run.programs.push_back(shot.program);
    }
    return run;
  }

  std::string File(const std::string& name) { return test::FileText(work_ / name); }

  scenario::WorkDir work{"work"};  // a copy of tests/fixtures/work
  const fs::path dir_ = work.root();
  const fs::path work_ = work.path();
  fs::path bin_ = KM_BIN_DIR;
};

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

constexpr char kMenuPrompt[] = "希望する作業の番号を入れてリターンして下さい。";

TEST_F(ProgramsTest, OpeningAsksTheFamilyWritesItsFilesAndShowsTheMainMenu) {
  // Refusals first: half-width letters, four characters; then 林, a sex of 3, then 2.
  const Outcome run = Start("KM", {}, "Hayashi\n林林林林\n林\n3\n2\n\n8\n9\n8\n9\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  ASSERT_FALSE(run.screens.empty());
  const std::string& last = run.screens.back();
  EXPECT_TRUE(Shows(last, "林家の女の子ベビー　ナヅケミール選択メニュー")) << last;
  EXPECT_TRUE(Shows(last, kMenuPrompt));
  int refusals = 0;
  for (const std::string& s : run.screens) {
    refusals += Shows(s, "姓は全角の漢字やかなで１文字から３文字までで入れて下さい。") ? 1 : 0;
  }
  EXPECT_GE(refusals, 2);
  EXPECT_EQ(File("DANJO.DAT"), "2\r\n");
  EXPECT_EQ(File("SIJI.DAT"), "0\r\n");
  // 林 is not in the dictionary: an empty answer is refused, the typed counts are kept.
  const std::string sei1 = GetBytes(work_ / "SEI1.RND");
  ASSERT_EQ(sei1.size(), 8u);
  EXPECT_EQ(GetInt16(sei1, 0), 8);
  EXPECT_EQ(GetInt16(sei1, 6), 9);
  EXPECT_EQ(GetBytes(work_ / "SEI2.RND"), std::string(8, '\0'));
}

TEST_F(ProgramsTest, OpeningProposesTheDictionaryCounts) {
  const Outcome run = Start("KM", {}, "山田\n1\n\n4\n\n\n\n\n\n\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  const std::string sei1 = GetBytes(work_ / "SEI1.RND");
  const std::string sei2 = GetBytes(work_ / "SEI2.RND");
  ASSERT_EQ(sei1.size(), 8u);
  EXPECT_EQ(GetInt16(sei1, 0), 3);
  EXPECT_EQ(GetInt16(sei1, 2), 4);  // the typed correction
  EXPECT_EQ(GetInt16(sei2, 6), 5);
  EXPECT_TRUE(Shows(run.screens.back(), "山田家の男の子ベビー"));
}

constexpr char kContinueYamada[] = "前回の続き（山田家・男の子）で始めますか。";
constexpr char kNewFamilyNotice[] = "これからは、新しい姓の名前として表示されます。";

int CountShowing(const Outcome& run, const std::string& text) {
  int n = 0;
  for (const std::string& s : run.screens) n += Shows(s, text) ? 1 : 0;
  return n;
}

TEST_F(ProgramsTest, TheNextStartOffersToContinueTheLastOpening) {
  Outcome run = Start("KM", {}, "山田\n1\n\n4\n\n\n\n\n\n\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  EXPECT_EQ(CountShowing(run, "前回の続き"), 0);  // nothing to continue yet
  EXPECT_EQ(File("ZENKAI.DAT"), "\"山田\",1,3,4,3,3,5,5,5,5,0,0,0,0\r\n");
  // Menu 6 made it a girl's work since, and the family strokes are other ones: continuing
  // writes the last opening's values again and goes straight to the main menu.
  WriteTextFile((work_ / "DANJO.DAT").string(), {"2"});
  test::PutBytes((work_ / "SEI1.RND").string(), std::string(8, '\x01'));
  const std::string sei2 = GetBytes(work_ / "SEI2.RND");
  run = Start("KM", {}, "1\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  ASSERT_EQ(run.screens.size(), 2u);
  EXPECT_TRUE(Shows(run.screens[0], kContinueYamada)) << run.screens[0];
  EXPECT_EQ(run.programs[1], "KM2");
  EXPECT_TRUE(Shows(run.screens[1], "山田家の男の子ベビー"));
  EXPECT_EQ(File("DANJO.DAT"), "1\r\n");
  EXPECT_EQ(File("SIJI.DAT"), "0\r\n");
  const std::string sei1 = GetBytes(work_ / "SEI1.RND");
  ASSERT_EQ(sei1.size(), 8u);
  EXPECT_EQ(GetInt16(sei1, 0), 3);
  EXPECT_EQ(GetInt16(sei1, 2), 4);
  EXPECT_EQ(GetBytes(work_ / "SEI2.RND"), sei2);
  // A DANJO.DAT that does not read is written anew as well.
  test::PutBytes((work_ / "DANJO.DAT").string(), "?\r\n");
  run = Start("KM", {}, "1\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  EXPECT_EQ(File("DANJO.DAT"), "1\r\n");
}

TEST_F(ProgramsTest, DecliningOpensAnewAndANewFamilyIsConfirmedWhileCandidatesAreHeld) {
  WriteTextFile((work_ / "ZENKAI.DAT").string(), {"\"山田\",1,3,4,3,3,5,5,5,5,0,0,0,0"});
  KanjiEntry yui;
  yui.kanji = "結";
  yui.strokes = {12, 12, 12, 12};
  yui.noteField = ">";
  WriteTextFile((work_ / "名候補女.DAT").string(),
                {"3," + EntryLine(yui), EntryLine(KanjiEntry{}), EntryLine(KanjiEntry{})});
  // 鈴木 is refused at the confirmation; 山田 again is taken without one.
  Outcome run = Start("KM", {}, "\n鈴木\n\n山田\n2\n" + std::string(8, '\n'));
  EXPECT_EQ(run.status, 3) << run.errors;
  ASSERT_GE(run.screens.size(), 5u);
  EXPECT_TRUE(Shows(run.screens[0], kContinueYamada));
  EXPECT_TRUE(Shows(run.screens[2], kNewFamilyNotice)) << run.screens[2];
  EXPECT_TRUE(Shows(run.screens[2], "「鈴木」で始めるなら１を、姓を入れ直すなら"));
  EXPECT_FALSE(Shows(run.screens[4], "「山田」で始めるなら")) << run.screens[4];
  EXPECT_TRUE(Shows(run.screens[4], "男の子の名前なら１を"));
  EXPECT_TRUE(Shows(run.screens.back(), "山田家の女の子ベビー"));
  EXPECT_EQ(File("ZENKAI.DAT"), "\"山田\",2,3,3,3,3,5,5,5,5,0,0,0,0\r\n");
  // 林 confirmed with 1.
  run = Start("KM", {}, "\n林\n1\n1\n8\n8\n8\n8\n");
  ASSERT_GE(run.screens.size(), 4u);
  EXPECT_TRUE(Shows(run.screens[2], "「林」で始めるなら１を、"));
  EXPECT_TRUE(Shows(run.screens[3], "男の子の名前なら１を"));
  EXPECT_TRUE(Shows(run.screens.back(), "林家の男の子ベビー"));
  EXPECT_EQ(File("ZENKAI.DAT"), "\"林\",1,8,8,8,8,0,0,0,0,0,0,0,0\r\n");
}

TEST_F(ProgramsTest, AMalformedLastWorkDoesNotStopTheOpening) {
  WriteTextFile((work_ / "ZENKAI.DAT").string(), {"\"山田\",7"});
  const Outcome run = Start("KM", {}, "山田\n1\n" + std::string(8, '\n'));
  EXPECT_EQ(run.status, 3) << run.errors;
  ASSERT_FALSE(run.screens.empty());
  EXPECT_TRUE(
      Shows(run.screens[0], "前回の作業の記録 ZENKAI.DAT は読めないので、初めから始めます。"));
  EXPECT_TRUE(Shows(run.screens[0], "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"));
  EXPECT_EQ(CountShowing(run, "前回の続き"), 0);
  EXPECT_TRUE(Shows(run.screens.back(), "山田家の男の子ベビー"));
  EXPECT_EQ(File("ZENKAI.DAT"), "\"山田\",1,3,3,3,3,5,5,5,5,0,0,0,0\r\n");
}

TEST_F(ProgramsTest, Km2TakesTheSexFromItsFileAndKm3FromTheHandOver) {
  Outcome run = Start("KM2", {"山田", "2", "2"}, "");
  EXPECT_EQ(run.status, 3);
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_TRUE(Shows(run.screens[0], "山田家の男の子ベビー"));  // DANJO.DAT holds 1
  run = Start("KM3", {"山田", "2", "2"}, "");
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_TRUE(Shows(run.screens[0], "山田家の女の子ベビー"));
}

TEST_F(ProgramsTest, ASexOtherThanOneInItsFileIsTheGirlAndTravelsAsTwo) {
  WriteTextFile((work_ / "DANJO.DAT").string(), {"3"});
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "6\n");
  EXPECT_EQ(run.status, 3) << run.errors;
  ASSERT_EQ(run.screens.size(), 2u);
  EXPECT_TRUE(Shows(run.screens[0], "山田家の女の子ベビー"));
  EXPECT_EQ(run.programs[1], "KM3");  // not sent back to the opening
  EXPECT_TRUE(Shows(run.screens[1], "現在、ナヅケミール８８８８は、女の子の名前の候補"));
}

TEST_F(ProgramsTest, Km2ShowsTheMainMenuForEveryInstructionButTwoAndFifteen) {
  for (int instruction : {0, 1, 3, 8, 11, 21, 25}) {
    WriteTextFile((work_ / "SIJI.DAT").string(), {std::to_string(instruction)});
    const Outcome run = Start("KM2", {"山田", "2", "1"}, "");
    ASSERT_EQ(run.screens.size(), 1u) << instruction;
    EXPECT_TRUE(Shows(run.screens[0], kMenuPrompt)) << instruction;
  }
}

TEST_F(ProgramsTest, MenuSwitchesCarryTheFamilyNameAndWriteTheInstruction) {
  // KM2 item 4 hands over to KM3; its menu 4 is passed with Return until KM3's main menu
  // greets the same family.
  Outcome run = Start("KM2", {"長谷川", "3", "1"}, "4\n" + std::string(40, '\n'));
  EXPECT_EQ(run.status, 3) << run.errors;
  EXPECT_EQ(File("SIJI.DAT"), "4\r\n");
  ASSERT_FALSE(run.screens.empty());
  EXPECT_EQ(run.programs.front(), "KM2");
  EXPECT_EQ(run.programs.back(), "KM3");
  EXPECT_TRUE(Shows(run.screens.back(), "長谷川家の男の子ベビー")) << run.screens.back();
  // KM3's main menu hands item 7 to KM4 and item 2 to KM2, whose menu 2 begins by asking
  // KM3 for the diagram of the methods (11).
  WriteTextFile((work_ / "SIJI.DAT").string(), {"0"});
  run = Start("KM3", {"長谷川", "3", "1"}, "7\n");
  EXPECT_EQ(File("SIJI.DAT"), "7\r\n");
  EXPECT_EQ(run.programs.back(), "KM4");
  WriteTextFile((work_ / "SIJI.DAT").string(), {"0"});
  run = Start("KM3", {"長谷川", "3", "1"}, "2\n");
  EXPECT_EQ(run.programs.back(), "KM3");  // KM2 handed the diagram back to KM3
  EXPECT_EQ(File("SIJI.DAT"), "11\r\n");
  EXPECT_TRUE(Shows(run.screens.back(), "┏長")) << run.screens.back();  // written downward
}

TEST_F(ProgramsTest, Km4PrintsTheDiagramAndHandsBackToKm3) {
  WriteTextFile((work_ / "SIJI.DAT").string(), {"21"});
  const Outcome run = Start("KM4", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.status, 3) << run.errors;
  EXPECT_EQ(File("SIJI.DAT"), "25\r\n");
  const std::string printed = GetBytes(work_ / "PRINTER.TXT");
  EXPECT_NE(printed.find("《Ａ》"), std::string::npos) << printed;
  EXPECT_NE(printed.find("山"), std::string::npos);
}

TEST_F(ProgramsTest, MenuEightEndsTheWorkWithTheClosingScreen) {
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "8\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(File("SIJI.DAT"), "0\r\n");
}

TEST_F(ProgramsTest, ProgramStartedWithoutHandOverValuesStartsTheOpening) {
  const Outcome run = Start("KM3", {}, "");
  EXPECT_EQ(run.status, 3);
  ASSERT_EQ(run.screens.size(), 1u);
  EXPECT_TRUE(Shows(run.screens[0], "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"));
}

TEST_F(ProgramsTest, MissingSettingsFileEndsWithItsName) {
  fs::remove(work_ / "JOUKEN3.DAT");
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Shows(run.errors, "JOUKEN3.DAT")) << run.errors;
  EXPECT_TRUE(run.screens.empty());  // nothing was shown
}

TEST_F(ProgramsTest, EveryProgramEndsBeforeItsFirstQuestionNamingEveryMissingFile) {
  // The dictionary in use (小辞典), the instruction and the registered names are gone.
  for (const char* name : {"小辞典.DAT", "SIJI.DAT", "LA.DAT"}) fs::remove(work_ / name);
  struct Case {
    const char* program;
    std::vector<std::string> args;
  };
  const std::vector<std::string> family = {"山田", "2", "1"};
  for (const Case& c : {Case{"KM", {}}, Case{"KM", family}, Case{"KM2", family},
                        Case{"KM3", family}, Case{"KM4", family}}) {
    SCOPED_TRACE(std::string(c.program) + (c.args.empty() ? "" : " with the hand-over"));
    const auto before = scenario::ReadWholeFile(work_ / "JOUKEN1.DAT");
    // The lock of the session, taken before any file is read, is no file of the work.
    fs::remove(work_ / "NAZUKE.LCK");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(work_)) files.push_back(entry.path());
    const Outcome run = Start(c.program, c.args, "1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.screens.empty()) << run.screens.front();
    for (const std::string& part :
         {std::string("小辞典.DAT"), std::string("SIJI.DAT"), std::string("LA.DAT"), work_.string(),
          std::string("make run")}) {
      EXPECT_TRUE(Shows(run.errors, part)) << part << " in " << run.errors;
    }
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(work_)) {
      if (entry.path().filename() != "NAZUKE.LCK") after.push_back(entry.path());
    }
    EXPECT_EQ(after.size(), files.size()) << "a file was written";
  }
}

TEST_F(ProgramsTest, TheLaunchersNoticeStandsOnTheFirstScreenOfTheOpeningOnly) {
  const std::vector<std::pair<std::string, std::string>> notice = {
      {"KM_START_NOTICE", "作業フォルダ /home/a/work を作りました。\n\x1b[2Jもう一行"}};
  const Outcome run =
      Start("KM", {}, "山田\n1\n\n\n\n\n\n\n\n\n1\n\n", "2026-12-20 10:00:00", notice);
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(Shows(run.screens[0], "作業フォルダ /home/a/work を作りました。\n[2Jもう一行\n"))
      << run.screens[0];
  std::size_t shown = 0;
  bool menu1 = false, km2 = false;
  for (std::size_t i = 0; i < run.screens.size(); ++i) {
    shown += Shows(run.screens[i], "を作りました") ? 1 : 0;
    km2 = km2 || run.programs[i] == "KM2";
    menu1 = menu1 ||
            (km2 && run.programs[i] == "KM" &&
             Shows(run.screens[i], "名前の読みを、ひらがなかカタカナで入れてリターンして下さい。"));
  }
  // Shown until the opening's first answer; not by menu 1, which KM serves after KM2.
  EXPECT_EQ(shown, 2u);
  EXPECT_TRUE(menu1) << "menu 1 was not reached";
}

TEST_F(ProgramsTest, HandOverToAMissingProgramReportsItAfterWritingTheInstruction) {
  const fs::path lone = dir_ / "bin";
  fs::create_directory(lone);
  fs::copy_file(bin_ / "KM2", lone / "KM2");
  bin_ = lone;
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "4\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Shows(run.errors, "KM3")) << run.errors;
  EXPECT_EQ(File("SIJI.DAT"), "4\r\n");
}

TEST_F(ProgramsTest, MenuOneIsServedByKmAndEndsInTheMainMenuOfKm2) {
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "1\n\n");
  EXPECT_EQ(run.status, 3);
  bool asked = false;
  for (const std::string& s : run.screens) {
    asked = asked || Shows(s, "名前の読みを、ひらがなかカタカナで入れてリターンして下さい。");
  }
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Shows(run.screens.back(), kMenuPrompt));
  EXPECT_EQ(File("SIJI.DAT"), "0\r\n");
}

TEST_F(ProgramsTest, DeletedTestTableIsRefilledAndTheWorkGoesOn) {
  // KM3's menu 5 left 25 in SIJI.DAT (a printout earlier); the refill leads to menu 6.
  WriteTextFile((work_ / "SIJI.DAT").string(), {"25"});
  const Outcome run = Start("KM", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.status, 3) << run.errors;
  std::string first;
  for (const char* c : {"AA", "AB", "AC", "AD", "BA", "BB", "BC", "BD", "CA", "CB", "CC", "CD",
                        "DA", "DB", "DC", "DD"}) {
    const std::string bytes = GetBytes(work_ / (std::string(c) + "1.RND"));
    ASSERT_EQ(bytes.size(), 160u) << c;  // 40 records of 4 bytes
    if (first.empty()) first = bytes;
  }
  // Every number 1..81 stands in exactly one class of each sum.
  for (const char* sum : {"A", "B", "C", "D"}) {
    std::vector<int> seen(82, 0);
    for (const char* cls : {"A", "B", "C", "D"}) {
      const std::string bytes = GetBytes(work_ / (std::string(sum) + cls + "1.RND"));
      for (int r = 0; r < 40; ++r) {
        const int n = GetInt16(bytes, static_cast<std::size_t>(4 * r));
        if (n > 0) ++seen[static_cast<std::size_t>(n)];
      }
    }
    for (int n = 1; n <= 81; ++n) EXPECT_EQ(seen[static_cast<std::size_t>(n)], 1) << sum << n;
  }
  // The same seed gives the same table.
  for (const char* c : {"AA", "AB", "AC", "AD", "BA", "BB", "BC", "BD", "CA", "CB", "CC", "CD",
                        "DA", "DB", "DC", "DD"}) {
    fs::remove(work_ / (std::string(c) + "1.RND"));
  }
  Start("KM", {"山田", "2", "1"}, "");
  EXPECT_EQ(GetBytes(work_ / "AA1.RND"), first);
  // KM3 was started with menu 6, where the user asked for the refill, whatever SIJI.DAT
  // held before.
  ASSERT_FALSE(run.programs.empty());
  EXPECT_EQ(run.programs[0], "KM3");
  EXPECT_TRUE(Shows(run.screens[0], "の名前の候補を考えるために稼働しています。"))
      << run.screens[0];
  EXPECT_EQ(File("SIJI.DAT"), "6\r\n");
  for (const char* instruction : {"0", "3", "4"}) {
    WriteTextFile((work_ / "SIJI.DAT").string(), {instruction});
    fs::remove(work_ / "DD1.RND");
    const Outcome again = Start("KM", {"山田", "2", "1"}, "");
    ASSERT_FALSE(again.programs.empty()) << instruction;
    EXPECT_EQ(again.programs[0], "KM3") << instruction;
    EXPECT_TRUE(Shows(again.screens[0], "の名前の候補を考えるために稼働しています。"))
        << instruction;
    EXPECT_EQ(File("SIJI.DAT"), "6\r\n") << instruction;
  }
}

TEST_F(ProgramsTest, TemporaryFilesOfRewritesWhoseProcessIsGoneAreRemovedAtStart) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string live = std::to_string(::getpid());  // this test: alive
  const std::vector<std::string> stale = {".SUB.DAT.tmp" + std::to_string(gone),
                                          ".名候補男.DAT.tmp" + std::to_string(gone)};
  const std::vector<std::string> kept = {".JSUB.DAT.tmp" + live, ".notes.tmp", "SUB.DAT.tmp1",
                                         ".a.tmp12x"};
  for (const std::string& name : stale) WriteTextFile((work_ / name).string(), {"x"});
  for (const std::string& name : kept) WriteTextFile((work_ / name).string(), {"x"});
  const Outcome run = Start("KM2", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.status, 3) << run.errors;
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(work_ / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(work_ / name)) << name;
}

TEST(SignalScenario, HangUpTerminateAndInterruptEndTheProgramAsTheEndOfInputDoes) {
  // 那 deleted in menu 7 waits in the edit buffer; the signal comes at the next question.
  // The deletion reaches the dictionary as at end of input, then the program ends by the
  // signal itself.
  for (const int sig : {SIGHUP, SIGTERM, SIGINT}) {
    scenario::WorkDir work("dictionary_menu");
    scenario::RunOptions options;
    options.signal = sig;
    options.signalAtScreen = 6;
    const scenario::RunResult run = scenario::RunProgram(
        work, "KM4", {"山田", "2", "1"}, scenario::Lines({"1", "", "1", "那", "9"}), options);
    EXPECT_EQ(run.signal, sig) << run.output;
    EXPECT_EQ(run.screens.size(), 6u) << sig;
    const std::string dictionary = test::FileText(work / "小辞典.DAT");
    EXPECT_EQ(dictionary.find("\"那\""), std::string::npos) << sig;
    EXPECT_NE(dictionary.find("\"利\""), std::string::npos) << sig;
  }
}

}  // namespace
}  // namespace km
