#include "console/console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/files.h"
#include "console/helpers.h"
#include "console/starter.h"
#include "console/test_support.h"

namespace km {
namespace {

std::unique_ptr<Console> Scripted(const std::string& answers) {
  return Console::Scripted(answers, Console::Options{});
}

TEST(ConsoleTest, TheRealStarterSaysWhichProgramItCouldNotStart) {
  ExecStarter starter;
  try {
    starter.Start("KM_NO_SUCH_PROGRAM", {"山田", "2", "1"});
    ADD_FAILURE() << "the start returned";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), ExecutableDirectory() + "/KM_NO_SUCH_PROGRAM");
    EXPECT_NE(std::string(e.what()).find("プログラムを起動できません"), std::string::npos);
  }
}

TEST(ConsoleTest, PrintUsingEveryPicture) {
  struct Case {
    const char* picture;
    long long n;
    const char* text;
  };
  const Case cases[] = {
      {"##", 5, " 5"},
      {"##", 123, "123"},  // wider than the picture: shown whole
      {"###", 42, " 42"},
      {"####", -7, "  -7"},
      {"#####", 12345, "12345"},
      {"#######", 81, "     81"},
      {"########", 0, "       0"},
      {"###,###", 1234, "  1,234"},
      {"###,###", 999, "    999"},
      {"#,###,###", 1234567, "1,234,567"},
      {"#,###,###", 12345678, "12,345,678"},
      {"###,###,###,###", 17576, "         17,576"},
      {"###,###,###,###", 1000000000000LL, "1,000,000,000,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Console::UsingText(c.picture, c.n), c.text) << c.picture << " " << c.n;
  }
}

TEST(ConsoleTest, PrintNumberHasSignPlaceAndTrailingBlank) {
  EXPECT_EQ(Console::NumberText(676), " 676 ");
  EXPECT_EQ(Console::NumberText(-3), "-3 ");
  EXPECT_EQ(Console::NumberText(0), " 0 ");
}

TEST(ConsoleTest, ParseNumberAcceptsAsciiFullWidthSignsAndPoints) {
  struct Case {
    const char* line;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"", 0.0},
      {"  ", 0.0},
      {"7", 7.0},
      {"１２", 12.0},
      {"-1", -1.0},
      {"－５", -5.0},
      {"2.5", 2.5},
      {"３．５", 3.5},
      {" 900 ", 900.0},
      {"+8", 8.0},
      {"abc", std::nullopt},
      {"1a", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-", std::nullopt},
      {"一", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Console::ParseNumber(c.line), c.value) << c.line;
  }
}

TEST(ConsoleTest, AskNumberRefusesTextAndAsksAgain) {
  auto console = Scripted("abc\n\xff\xfe\n42\n");
  EXPECT_EQ(console->AskNumber("数は？"), 42);
  const std::string text = console->screen().Text();
  EXPECT_NE(text.find("数は？abc"), std::string::npos);
  EXPECT_NE(text.find("数字で答えて下さい。"), std::string::npos);
  EXPECT_NE(text.find("数は？42"), std::string::npos);
}

TEST(ConsoleTest, AnswersKeepCrLfOutDropControlsAndStopAtEndOfInput) {
  auto console = Scripted("名前\r\n\x01x\n");
  EXPECT_EQ(console->AskText("? "), "名前");
  EXPECT_EQ(console->AskText("? "), "x");
  EXPECT_THROW(console->AskText("? "), EndOfInput);
  EXPECT_THROW(console->AskNumber("? "), EndOfInput);
}

TEST(ConsoleTest, VeryLongAnswerIsCutAndDoesNotBreakTheScreen) {
  // A number too large for any question is refused like text; a long text is cut.
  auto console = Scripted(std::string(100000, '9') + "\n3\n" + std::string(100000, 'a') + "\n");
  EXPECT_EQ(console->AskNumber("? "), 3);
  EXPECT_NE(console->screen().Text().find("数字で答えて下さい。"), std::string::npos);
  EXPECT_EQ(console->AskText("? ").size(), 1024u);
}

TEST(ConsoleTest, FixedClockGivesTimeAndDate) {
  Console::Options options;
  options.clock = "2026-12-20 07:05:09";
  auto console = Console::Scripted("", options);
  EXPECT_EQ(console->TimeText(), "07:05:09");
  const std::string date = console->DateText();
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date.substr(0, 4), "2026");
  EXPECT_EQ(date.substr(5, 2), "12");
  EXPECT_EQ(date.substr(8, 2), "20");
}

TEST(ConsoleTest, ScreenLogHoldsTheScreenBeforeEveryRead) {
  test::TempWorkDir work;
  Console::Options options;
  options.screenLog = (work.path() / "log").string();
  auto console = Console::Scripted("1\n\n", options);
  console->PrintLine("最初の画面");
  console->AskNumber("番号？");
  WaitForKey(*console, 1);
  const std::string log = test::GetBytes(options.screenLog);
  EXPECT_EQ(log.rfind("--- screen", 0), 0u);
  const std::size_t second = log.find("\n--- screen");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(log.find("番号？\n"), std::string::npos);  // trailing blanks removed
  EXPECT_NE(log.find("画面を確認されたら何かキーを押して下さい", second), std::string::npos);
}

// A terminal where keys are pressed during given pauses: sleep n (from 1) is cut by a key
// when it is in keyAt.  It counts the pauses that slept and answers every question with "".
class KeyDuringPausesIo : public ConsoleIo {
 public:
  explicit KeyDuringPausesIo(std::vector<int> keyAt) : keyAt_(std::move(keyAt)) {}
  std::optional<std::string> ReadLine(Screen&) override { return ""; }
  std::optional<std::string> ReadKey(Screen&) override { return ""; }
  std::string PollKey(Screen&) override { return ""; }
  void Show(Screen&) override {}
  void Sleep(long long) override {}
  bool SleepUnlessKey(long long) override {
    ++sleeps;
    return std::find(keyAt_.begin(), keyAt_.end(), sleeps) != keyAt_.end();
  }
  void Restore() override {}
  int sleeps = 0;

 private:
  std::vector<int> keyAt_;
};

// A key during a pause finishes the screen being drawn: the pauses after it are passed
// over until the next question or key pause, whose screen is drawn at its pace again.
TEST(ConsoleTest, AKeyDuringAPauseFinishesTheScreenAtOnce) {
  auto io = std::make_unique<KeyDuringPausesIo>(std::vector<int>{2, 4});
  KeyDuringPausesIo& keys = *io;
  Console::Options options;
  options.delayUnitUs = 1;
  Console console(std::move(io), options);
  for (int i = 0; i < 5; ++i) console.Pause(10);
  EXPECT_EQ(keys.sleeps, 2);  // the key in the second pause: the other three pass
  console.AskText("？");
  for (int i = 0; i < 3; ++i) console.Pause(10);
  EXPECT_EQ(keys.sleeps, 4);  // paced again after the question; the key in the fourth
  console.WaitKey();
  console.Pause(10);
  EXPECT_EQ(keys.sleeps, 5);
  // No pauses at all (KM_DELAY_UNIT_US=0) never wait for a key either.
  options.delayUnitUs = 0;
  auto none = std::make_unique<KeyDuringPausesIo>(std::vector<int>{});
  KeyDuringPausesIo& noKeys = *none;
  Console quick(std::move(none), options);
  quick.Pause(10);
  EXPECT_EQ(noKeys.sleeps, 0);
}

}  // namespace
}  // namespace km
