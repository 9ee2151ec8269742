/*
 * Checks the colour numbers, page breaks, key wait and name rows on consoles that mostly run from
 * scripted input. Rows and colours are usually read back from the screen after the call, but a
 * page break clears its own question, so one test looks at the screen from inside ReadLine and
 * another searches the screen log.
 */
#include "console/helpers.h"

#include <gtest/gtest.h>

#include "console/test_support.h"

namespace km {
namespace {

TEST(PaletteTest, MonochromeFallsBackToPlainBrightAndBlinking) {
  const Palette mono{0};
  const int numbers[] = {mono.Normal(),      mono.Value(),     mono.Intro(),
                         mono.Request(),     mono.Star(),      mono.ItemNumber(),
                         mono.Highlight(),   mono.Notice(),    mono.Heading(),
                         mono.Question(),    mono.Wait(),      mono.Apology(),
                         mono.Refusal136(),  mono.KanjiFull(), mono.KatakanaWarning(),
                         mono.Decoration(11)};
  for (int n : numbers) EXPECT_TRUE(n == 7 || n == 15 || n == 23) << n;
  const Palette colour{1};
  EXPECT_EQ(colour.Normal(), 2);
  EXPECT_EQ(colour.Question(), 22);
  EXPECT_EQ(colour.Decoration(0), 7);
  // Row 11 in colour gives 7 + 2 * 1 * 11 = 29; in monochrome the row term drops out and 7 is
  // left.
  EXPECT_EQ(colour.Decoration(11), 29);
}

TEST(PageBreakTest, OnlyEighteenTriggersAndResetsTheCounter) {
  // The neighbours of 18 and zero must leave the counter alone; an answer of 700 is ready in the
  // script, so a question asked by mistake would show as a value instead of nullopt.
  for (int counter : {17, 19, 0}) {
    auto console = Console::Scripted("700\n", Console::Options{});
    int lines = counter;
    EXPECT_EQ(PageBreak(*console, lines, 1, PageBreakKind::kSkip), std::nullopt);
    EXPECT_EQ(lines, counter);
  }
  // The script holds two answers for the two breaks further down: 700 for the skip question, then
  // an empty line for the close question.
  auto console = Console::Scripted("700\n\n", Console::Options{});
  console->PrintLine("一覧の行");
  int lines = 18;
  console->SetColour(5);
  // The text after "次があります。" is part of the question, in its colour; the notice
  // itself keeps the colour it found.
  bool checked = false;
  struct Watch : ConsoleIo {
    // A local class cannot use the function's own variables, so the flag comes in through a
    // pointer.
    bool* checked;
    explicit Watch(bool* c) : checked(c) {}
    std::optional<std::string> ReadLine(Screen& s) override {
      const int r = s.row() - 1;  // the question runs on to a second row
      const std::string row = s.RowText(r);
      EXPECT_EQ(row.rfind("次があります。次を見るならそのままリターン、", 0), 0u) << row;
      EXPECT_EQ(s.At(r, 1).colour, 5);
      // The notice is seven full-width characters, 14 columns, so the question's colour begins in
      // column 15.
      EXPECT_EQ(s.At(r, 15).colour, Palette{1}.Question());
      *checked = true;
      return "";
    }
    std::optional<std::string> ReadKey(Screen&) override { return ""; }
    std::string PollKey(Screen&) override { return ""; }
    void Show(Screen&) override {}
    void Sleep(long long) override {}
    void Restore() override {}
  };
  Console watched(std::make_unique<Watch>(&checked), Console::Options{});
  int watchedLines = 18;
  watched.SetColour(5);
  PageBreak(watched, watchedLines, 1, PageBreakKind::kSkip);
  // Without this flag the test would pass even if ReadLine, and the checks in it, never ran.
  EXPECT_TRUE(checked);
  EXPECT_EQ(PageBreak(*console, lines, 1, PageBreakKind::kSkip), 700);
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(console->screen().Text(), std::string(25, '\n'));  // the window is cleared
  EXPECT_EQ(console->screen().colour(), Palette{1}.Normal());
  lines = 18;
  EXPECT_EQ(PageBreak(*console, lines, 1, PageBreakKind::kClose), 0);  // empty: next page
}

TEST(PageBreakTest, VariantsAskTheirOwnQuestion) {
  struct Case {
    PageBreakKind kind;
    const char* question;
  };
  const Case cases[] = {
      {PageBreakKind::kSkip, "次があります。次を見るならそのままリターン、この表示の続き"},
      {PageBreakKind::kClose, "次があります。次を見るならそのままリターン、ここで作業をお開き"},
      {PageBreakKind::kEndListing, "次があります。次を見るならそのままリターン、名前の一覧表示"},
  };
  for (const Case& c : cases) {
    test::TempWorkDir work;
    Console::Options options;
    options.screenLog = (work.path() / "log").string();
    auto console = Console::Scripted("\n", options);
    int lines = 18;
    PageBreak(*console, lines, 1, c.kind);
    // The log is read while the console is still alive, so the question must be in the file by
    // then.
    const std::string log = test::GetBytes(options.screenLog);
    EXPECT_NE(log.find(c.question), std::string::npos) << c.question;
  }
}

TEST(WaitForKeyTest, ConsumesOneAnswerAndLeavesTheNormalColour) {
  // The key wait must use up x alone; the 5 is then left for AskNumber, which shows that no
  // further input was taken.
  auto console = Console::Scripted("x\n5\n", Console::Options{});
  console->SetColour(12);
  WaitForKey(*console, 1);
  EXPECT_EQ(console->screen().colour(), 2);
  EXPECT_EQ(console->AskNumber(""), 5);
}

TEST(PrintNameLineTest, FamilyFieldIsSixBytesWide) {
  EXPECT_EQ(FamilyField({"林", "", ""}), "　林　");
  EXPECT_EQ(FamilyField({"山", "田", ""}), " 山田 ");
  EXPECT_EQ(FamilyField({"長", "谷", "川"}), "長谷川");
}

TEST(PrintNameLineTest, LayoutForEachNameLength) {
  NameLineValues v;
  v.family = {"山", "田", ""};
  v.sums = {24, 10, 12, 13};
  v.sumNames = {"総格", "人格", "外格", "地格"};
  struct Case {
    int length;
    long long number;
    const char* row;
  };
  const Case cases[] = {
      {1, 7, "(  7)   山田     恵     10                24     10     12     13"},
      {2, 12, "( 12)   山田    真紀    10    3           24     10     12     13"},
      {3, 1000, "(###)   山田   江利那    6    7    8      24     10     12     13"},
  };
  for (const Case& c : cases) {
    auto console = Console::Scripted("", Console::Options{});
    v.length = c.length;
    v.number = c.number;
    v.kanji = c.length == 1   ? std::array<std::string, 3>{"恵", "", ""}
              : c.length == 2 ? std::array<std::string, 3>{"真", "紀", ""}
                              : std::array<std::string, 3>{"江", "利", "那"};
    v.strokes = c.length == 1   ? std::array<int, 3>{10, 0, 0}
                : c.length == 2 ? std::array<int, 3>{10, 3, 0}
                                : std::array<int, 3>{6, 7, 8};
    // A counter of 5 suppresses the header, so the name lands on row 1; only the third case has
    // both the number and the length that give ###.
    PrintNameLine(*console, 1, 5, v, NameLineStyle::kKm2);
    EXPECT_EQ(console->screen().RowText(1), c.row);
    EXPECT_EQ(console->screen().row(), 1);  // the line is left open for the marks
  }
}

TEST(PrintNameLineTest, HeaderOnlyBelowTwoLinesAndKm2AddsAnEmptyLine) {
  NameLineValues v;
  v.family = {"林", "", ""};
  v.sumNames = {"総格", "人格", "外格", "地格"};
  v.kanji = {"恵", "", ""};
  auto km2 = Console::Scripted("", Console::Options{});
  PrintNameLine(*km2, 1, 1, v, NameLineStyle::kKm2);
  EXPECT_EQ(km2->screen().RowText(1), "");
  EXPECT_EQ(km2->screen().RowText(2),
            " 番号  ＜姓＞  ＜名＞  名１ 名２ 名３  総格 人格 外格 地格    評  価");
  // The empty line is row 1, the header row 2 and the blank line after it row 3, which puts the
  // name on row 4 with the default number 0.
  EXPECT_EQ(km2->screen().RowText(4).substr(0, 5), "(  0)");
  auto km3 = Console::Scripted("", Console::Options{});
  PrintNameLine(*km3, 1, 0, v, NameLineStyle::kKm3);
  EXPECT_EQ(km3->screen().RowText(1).substr(0, 7), " 番号");
  auto later = Console::Scripted("", Console::Options{});
  v.number = 1234;  // KM3 numbers are at most 300, but a wide one is shown whole
  // A counter of 2 is the first without a header, so the name itself is on row 1.
  PrintNameLine(*later, 1, 2, v, NameLineStyle::kKm3);
  EXPECT_EQ(later->screen().RowText(1).substr(0, 6), "(1234)");
}

}  // namespace
}  // namespace km
