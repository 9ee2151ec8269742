/*
 * These tests drive the menu, the hand-over, the closing ticker and the small data files through
 * scripted consoles and real files. Tests that touch files use the WorkDir fixture, and the others
 * run as plain tests. Where a program would be started, the test console throws HandedOver
 * instead, so functions that do not return can still be checked. File contents are compared as
 * bytes in places, because the written form matters as well as the round trip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "console/files.h"
#include "console/test_console.h"
#include "console/test_support.h"
#include "shell/closing.h"
#include "shell/handover.h"
#include "shell/last_work.h"
#include "shell/main_menu.h"

namespace km {
namespace {

// Runs each test in a fresh work directory.
class WorkDir : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no file carries over from one test to
  // the next.
  test::TempWorkDir work_;
};

// The characters are stored by index without a bound check, so pass at most three.
Settings Family(std::vector<std::string> chars, int sex, int colourMode) {
  Settings s;
  for (std::size_t i = 0; i < chars.size(); ++i) s.familyName[i] = chars[i];
  s.familyLength = static_cast<int>(chars.size());
  s.sex = sex;
  s.display.colourMode = colourMode;
  s.display.displaySpeed = 10;
  return s;
}

// The hours on both sides of each change are tried: 17 and 18, then 4 and 5. Midnight checks that
// hour 0 counts as night.
TEST(MainMenuTest, SymbolsFollowTheHour) {
  EXPECT_EQ(MenuSymbols("17:59:59").first, "○");
  EXPECT_EQ(MenuSymbols("18:00:00").first, "☆");
  EXPECT_EQ(MenuSymbols("04:59:00").second, "★");
  EXPECT_EQ(MenuSymbols("05:00:00").second, "●");
  EXPECT_EQ(MenuSymbols("00:00:00").first, "☆");
}

TEST(MainMenuTest, OnlyAnExactItemNumberIsTaken) {
  // The answers 0, 9, -1, 2.5, 99999 and the empty line each cost one drawing, which makes six.
  // The seventh drawing takes "abc", asks again by itself and gets 3.
  auto console = Console::Scripted("0\n9\n-1\n2.5\n99999\n\nabc\n3\n", Console::Options{});
  int displays = 0;
  EXPECT_EQ(ShowMainMenu(*console, Family({"山", "田"}, 1, 1), [&] { ++displays; }), 3);
  EXPECT_EQ(displays, 7);  // "abc" is refused by the question itself, not by the menu
}

TEST(MainMenuTest, ScreenLayoutAndTitle) {
  Console::Options options;
  // A fixed evening hour makes the symbols "☆" and "★", which the expected rows below contain.
  options.clock = "2026-12-20 19:00:00";
  auto console = Console::Scripted("8\n", options);
  EXPECT_EQ(ShowMainMenu(*console, Family({"林"}, 2, 1)), 8);
  const Screen& s = console->screen();
  // The title row is searched for, since the decoration above it wraps over a number of rows. The
  // items are then found relative to it: one blank row, then items 1 to 8 at title + 2 to title +
  // 9.
  int title = 0;
  for (int r = 1; r <= 25; ++r) {
    if (s.RowText(r).find("家の") != std::string::npos) title = r;
  }
  ASSERT_GT(title, 0);
  EXPECT_EQ(s.RowText(title),
            "  ---------------林家の女の子ベビー　ナヅケミール選択メニュー------------");
  EXPECT_EQ(s.RowText(title + 2),
            "           ★ 音から名前を考える・・・・・・・・・・・・・・・・ １");
  EXPECT_EQ(s.RowText(title + 9),
            "           ★ 作業を終了する・・・・・・・・・・・・・・・・・・ ８");
  // RowText gives UTF-8, so the ten bytes are seven spaces and the three bytes of the symbol.
  EXPECT_EQ(s.RowText(2).substr(0, 7 + 3), "       ☆");  // 6 + 1 spaces, then the first symbol
}

TEST(MainMenuTest, DecorationColoursInColourAndMonochrome) {
  for (int mode : {0, 1}) {
    auto console = Console::Scripted("1\n", Console::Options{});
    ShowMainMenu(*console, Family({"山", "田"}, 1, mode));
    const Screen& s = console->screen();
    // The colours are gathered row by row from the left, which is the order of drawing. Both pairs
    // of symbols are accepted, so the result does not hang on the hour.
    std::vector<int> colours;
    for (int r = 1; r <= 25; ++r) {
      if (s.RowText(r).find("・") != std::string::npos) continue;  // the item lines
      for (int c = 1; c <= 80; ++c) {
        const std::string& ch = s.At(r, c).ch;
        if (ch == "○" || ch == "●" || ch == "☆" || ch == "★") colours.push_back(s.At(r, c).colour);
      }
    }
    ASSERT_EQ(colours.size(), 24u) << mode;  // 12 above, 12 below
    for (int i = 0; i < 12; ++i) {
      // In colour mode the twelve symbols run 7, 9, 11 and so on to 29, and the lower row starts
      // again at 7. In mode 0 they are all 7.
      EXPECT_EQ(colours[i], mode == 1 ? 7 + 2 * i : 7);
      EXPECT_EQ(colours[12 + i], mode == 1 ? 7 + 2 * i : 7);
    }
  }
}

TEST(HandOverTest, ArgumentsRoundTripAndBadOnesAreRefused) {
  HandOverValues v;
  v.familyName = {"長", "谷", "川"};
  v.familyLength = 3;
  v.sex = 2;
  const std::vector<std::string> args = HandOverArgs(v);
  EXPECT_EQ(args, (std::vector<std::string>{"長谷川", "3", "2"}));
  const std::optional<HandOverValues> back = ParseHandOverArgs(args);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->familyName, v.familyName);
  EXPECT_EQ(back->sex, 2);
  // In turn: no arguments, one too few, a length that disagrees, half-width letters, four
  // characters, no such sex, half-width kana, and bytes that are not UTF-8.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"山田", "2"},
      {"山田", "3", "1"},
      {"Yamada", "6", "1"},
      {"山田田田", "4", "1"},
      {"山田", "2", "3"},
      {"ﾔﾏ", "2", "1"},
      {"\xff\xfe", "1", "1"},
  };
  for (const auto& a : bad) EXPECT_FALSE(ParseHandOverArgs(a)) << a.size();
}

TEST(HandOverTest, ProgramsServingEachInstruction) {
  // The cases take in every entry of kInstructions and six of the eight menu items.
  const std::pair<int, const char*> cases[] = {
      {0, "KM2"},  {1, "KM"},   {2, "KM2"},  {3, "KM3"},  {6, "KM3"},  {7, "KM4"}, {8, "KM4"},
      {11, "KM3"}, {12, "KM3"}, {15, "KM2"}, {21, "KM4"}, {22, "KM4"}, {25, "KM3"}};
  for (const auto& [instruction, program] : cases) {
    EXPECT_EQ(ProgramForInstruction(instruction), program) << instruction;
  }
}

// The hand-over as a test sees it: the recording starter takes the place of the exec, so
// the start asked for, the instruction left for it and the last screen can be looked at.
TEST_F(WorkDir, AHandOverWritesTheInstructionThenStartsTheProgramWithTheFamily) {
  // The family names have two, one and three characters, so each permitted length goes through the
  // arguments.
  const struct {
    std::vector<std::string> family;
    int sex;
    const char* program;
    int instruction;
    std::vector<std::string> args;
  } cases[] = {
      {{"山", "田"}, 1, "KM3", 5, {"山田", "2", "1"}},
      {{"林"}, 2, "KM2", 0, {"林", "1", "2"}},
      {{"長", "谷", "川"}, 1, "KM4", 21, {"長谷川", "3", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    auto console = test::MakeConsole({});
    console->PrintLine("手渡しの前の画面");
    try {
      HandOver(*console, Family(c.family, c.sex, 1), c.program, c.instruction);
      // Reached only if HandOver came back, which its noreturn promise rules out.
      ADD_FAILURE() << "the hand-over returned";
    } catch (const test::HandedOver& handedOver) {
      EXPECT_EQ(handedOver.start, (test::ProgramStart{c.program, c.args}));
    }
    EXPECT_EQ(console.script->starts, (std::vector<test::ProgramStart>{{c.program, c.args}}));
    // The number can be read back because the file was written before the start was asked for.
    EXPECT_EQ(ReadInstruction(), c.instruction);
    // The screen is brought up to date before the program goes.
    ASSERT_FALSE(console.script->shots.empty());
    EXPECT_TRUE(test::Has(console.script->shots.back().text, "手渡しの前の画面"));
  }
}

TEST_F(WorkDir, AProgramStartedWithoutTheFamilySaysSoAndStartsTheOpeningProgram) {
  // One list is empty, the other is complete but gives the length 3 for two characters. Both must
  // lead to KM, which is started without arguments.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"山田", "3", "1"}}) {
    auto console = test::MakeConsole({});
    EXPECT_THROW(StartSettings(*console, "KM3", args), test::HandedOver);
    EXPECT_EQ(console.script->starts, (std::vector<test::ProgramStart>{{"KM", {}}}));
    EXPECT_TRUE(console.script->ShownAtPause(
        "KM3 は、ナヅケミールの作業の中から起動されるプログラムです。"));
  }
  // A new console starts with an empty list of starts, so the last check shows that good arguments
  // divert nowhere.
  auto console = test::MakeConsole({});
  const Settings settings = StartSettings(*console, "KM3", {"山田", "2", "2"});
  EXPECT_EQ(settings.sex, 2);
  EXPECT_TRUE(console.script->starts.empty());
}

TEST_F(WorkDir, InstructionFileHoldsOneNumber) {
  WriteInstruction(15);
  // The number stands without quotation marks and the line ends in CR LF.
  EXPECT_EQ(ReadFileBytes("SIJI.DAT"), "15\r\n");
  EXPECT_EQ(ReadInstruction(), 15);
  EXPECT_EQ(ReadInstruction(), 15);  // reading does not change it
  std::filesystem::remove("SIJI.DAT");
  EXPECT_THROW(ReadInstruction(), FileError);
}

TEST_F(WorkDir, RegisteredNamesKeepTheFirstTwoOnly) {
  // The file has to be created first, because reading it in an empty directory would throw.
  WriteRegisteredNames({});
  RegisteredNames names = ReadRegisteredNames();
  EXPECT_EQ(ReadFileBytes("LA.DAT"), "\"\",\"\"\r\n");
  NoteRegisteredName(names, "恵");
  EXPECT_EQ(ReadRegisteredNames().first, "恵");
  EXPECT_EQ(ReadRegisteredNames().second, "");
  NoteRegisteredName(names, "真紀");
  const std::string both = ReadFileBytes("LA.DAT");
  NoteRegisteredName(names, "江利那");
  // The third name finds both places taken, so the file must stay the same byte for byte.
  EXPECT_EQ(ReadFileBytes("LA.DAT"), both);
  EXPECT_EQ(ReadRegisteredNames().second, "真紀");
}

TEST(ClosingTest, TickerTextAndExtraLength) {
  const Settings s = Family({"山", "田"}, 1, 1);
  // Starting from -1 shows that the function really stores the 0.
  int extra = -1;
  std::string t = ClosingTicker(s, "12:05:09", "", "", &extra);
  EXPECT_EQ(extra, 0);
  // Hours run from 0 to 11 in each half of the day: 12:05 is 午後 0 時, 00:30 is 午前 0 時 and 23:59 is
  // 午後 11 時. Minutes and seconds keep two digits.
  EXPECT_NE(t.find("ほぼ、 午後 0 時05分09秒です。"), std::string::npos);
  t = ClosingTicker(s, "00:30:00", "恵", "", &extra);
  EXPECT_EQ(extra, 15);
  EXPECT_NE(t.find("恵ちゃんというかわいい名前"), std::string::npos);
  EXPECT_NE(t.find("午前 0 時30分00秒"), std::string::npos);
  t = ClosingTicker(s, "23:59:00", "恵", "真紀", &extra);
  EXPECT_EQ(extra, 30);
  // The last run of fifteen blanks starts fifteen bytes before the end, so the text closes with
  // them.
  EXPECT_EQ(t.rfind("               "), t.size() - 15);
  EXPECT_NE(t.find("午後 11 時59分"), std::string::npos);
}

TEST_F(WorkDir, LastWorkIsOneQuotedLineAndOnlyAWholeOneIsRead) {
  EXPECT_EQ(ReadLastWork(), std::nullopt);
  LastWork work;
  work.familyName = {"佐", "藤"};
  work.sex = 2;
  // The single 17 among the 18s shows up any mix-up in the order of the counts.
  work.strokes = {{{7, 7, 7, 7}, {18, 18, 17, 18}, {0, 0, 0, 0}}};
  WriteLastWork(work);
  EXPECT_EQ(test::GetBytes(kLastWorkFile), EncodeLines({"\"佐藤\",2,7,7,7,7,18,18,17,18,0,0,0,0"}));
  EXPECT_EQ(ReadLastWork(), work);
  // Each line departs from a valid record in one respect, except the one without a name, whose
  // counts are all 0 to suit it.
  for (const char* bad : {
           "\"佐藤\",2,7,7,7,7,18,18,18,18,0,0,0",      // a count short
           "\"佐藤\",3,7,7,7,7,18,18,18,18,0,0,0,0",    // no such sex
           "\"佐藤\",2,7,7,7,0,18,18,18,18,0,0,0,0",    // no count for a character
           "\"佐藤\",2,7,7,7,7,18,18,18,65,0,0,0,0",    // beyond 64
           "\"佐藤\",2,7,7,7,7,18,18,18,18,5,0,0,0",    // a count beyond the name
           "\"佐藤\",2,7,7,7,7,18,18,18,18,0,0,0,0,9",  // one item more
           "\"Sato\",2,7,7,7,7,18,18,18,18,0,0,0,0",    // not full-width
           "\"\",1,0,0,0,0,0,0,0,0,0,0,0,0",            // no name
           "\"佐藤\",x,7,7,7,7,18,18,18,18,0,0,0,0",    // no number
       }) {
    test::PutBytes(kLastWorkFile, EncodeLines({bad}));
    EXPECT_THROW(ReadLastWork(), FileError) << bad;
  }
}

// A switch of sex in menu 6 goes into ZENKAI.DAT of the same family, and only there.
TEST_F(WorkDir, LastWorkFollowsTheSexOfTheWork) {
  LastWork work;
  work.familyName = {"佐", "藤"};
  work.sex = 2;
  work.strokes = {{{7, 7, 7, 7}, {18, 18, 17, 18}, {0, 0, 0, 0}}};
  FollowSexOfWork("佐藤", 1);  // no record: none is made
  EXPECT_EQ(ReadLastWork(), std::nullopt);
  WriteLastWork(work);
  FollowSexOfWork("山田", 1);  // another family's work: the record stays
  EXPECT_EQ(ReadLastWork(), work);
  FollowSexOfWork("佐藤", 1);
  LastWork boy = work;
  boy.sex = 1;
  EXPECT_EQ(ReadLastWork(), boy);  // the strokes stay as they were
  // Reading this throws a FileError, which FollowSexOfWork must swallow without writing.
  test::PutBytes(kLastWorkFile, "broken");
  FollowSexOfWork("佐藤", 2);  // unreadable: left for the opening to report
  EXPECT_EQ(test::GetBytes(kLastWorkFile), "broken");
}

}  // namespace
}  // namespace km
