/*
 * Checks that the explanations pick the right form and that their texts and drawings are correct,
 * on screen and printer. MakeSettings supplies fixed settings and the output tests write through
 * scripted consoles; Rows reads the screen back and PrinterFile the printed file. The diagrams are
 * checked in two ways: whole screens against drawn constants, and printed brackets read back as
 * arithmetic and compared with ComputeSums. The text tests compare exact wordings, and the last
 * test follows ExplainMethods from its choice to the form shown.
 */
#include "evaluation/methods.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "console/files.h"
#include "console/test_support.h"
#include "evaluation/method_rules.h"
#include "evaluation/sums.h"

namespace km {
namespace {

// Settings with the given family length and the methods of sums A, C and D. The length must be
// 1..3, as it picks the family name by familyLength - 1 without a check. Sum B takes no parameter
// because it has one method.
Settings MakeSettings(int familyLength, int a, int c, int d, int colourMode = 1) {
  const std::array<std::array<std::string, 3>, 3> families = {{
      {"林", "", ""},
      {"山", "田", ""},
      {"長", "谷", "川"},
  }};
  Settings settings;
  settings.familyLength = familyLength;
  settings.familyName = families[familyLength - 1];
  settings.sumNames = {"総格", "人格", "外格", "地格"};
  // The order is the one DiagramLines picks captions by: sum D by method 1, diagram 2, sum D by
  // method 3.
  settings.diagramTexts = {"（名前だけの画数）", "（名前と１の画数）", "（人格と名前の画数）"};
  settings.conditions.sumAMethod = a;
  settings.conditions.sumCMethod = c;
  settings.conditions.sumDMethod = d;
  settings.display.colourMode = colourMode;
  return settings;
}

// The first rows of the screen, each ended by a line feed; every later row must be empty.
std::string Rows(Console& console, int count) {
  std::string text;
  for (int r = 1; r <= count; ++r) text += console.screen().RowText(r) + "\n";
  // Screen rows count from 1. A failure here does not stop the test, and with count 0 the loop
  // asserts that the whole screen is blank.
  for (int r = count + 1; r <= Screen::kRows; ++r) {
    EXPECT_EQ(console.screen().RowText(r), "") << "row " << r;
  }
  return text;
}

// The printer file in a temporary directory of its own.
class PrinterFile {
 public:
  PrinterFile() : path_((work_.path() / "PRINTER.TXT").string()) {}
  Console::Options Options() const {
    Console::Options options;
    options.printer = path_;
    return options;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // The tests read the file while the console is still alive, so printed lines have to reach it
    // without waiting for the console to close. A final line feed adds no empty line here.
    std::istringstream in(ReadFileBytes(path_));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  test::TempWorkDir work_;  // before path_, which is made from it
  std::string path_;
};

// Runs through all 12 combinations and restates the rule on its own: 1 1 1 and 1 1 3 expect
// diagram 1, only 2 2 2 expects diagram 2, and the other nine expect the texts.
TEST(ChooseExplanationTest, DiagramsOnlyForTheirMethodCombinations) {
  for (int a = 1; a <= 2; ++a) {
    for (int c = 1; c <= 2; ++c) {
      for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(testing::Message() << a << c << d);
        Explanation expected = Explanation::kTexts;
        if (a == 1 && c == 1 && d != 2) expected = Explanation::kDiagram1;
        if (a == 2 && c == 2 && d == 2) expected = Explanation::kDiagram2;
        NamingConditions conditions;
        conditions.sumAMethod = a;
        conditions.sumCMethod = c;
        conditions.sumDMethod = d;
        EXPECT_EQ(ChooseExplanation(conditions), expected);
      }
    }
  }
}

// Diagram1OneKanjiFamily
constexpr std::string_view kDiagram1OneKanjiFamily =
    "\n"
    "\n"
    "　　　　　　　┏林  ┏林  ┏林  　　　　　┏林  ┏林  ┏林\n"
    "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │\n"
    "　　　　　　　┗恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "               （名前だけの画数）\n"
    "\n"
    "\n"
    "　　　　　　　┏林  ┏林  ┏林  　　　　　 林   林   林\n"
    "　　《Ｃ》外格│　  │　  │　  《Ｄ》地格┎　  ┎　  ┎\n"
    "　　　　　　　┗恵  ┃真  ┃江  　　　　　┗恵  ┣真  ┣江\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　  ┗紀  ┣利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　  ┗那\n";
// Diagram1TwoKanjiFamilyMethodD3
constexpr std::string_view kDiagram1TwoKanjiFamilyMethodD3 =
    "\n"
    "　　　　　　　┏山  ┏山  ┏山  　　　　　 山   山   山\n"
    "　　　　　　　┣田  ┣田  ┣田  　　　　　┏田  ┏田  ┏田\n"
    "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │\n"
    "　　　　　　　┗恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "                （人格と名前の画数）\n"
    "\n"
    "　　　　　　　┏山  ┏山  ┏山  　　　　　 山   山   山\n"
    "　　　　　　　┃田  ┃田  ┃田  　　　　　┏田  ┏田  ┏田\n"
    "　　《Ｃ》外格│　  │　  │　  《Ｄ》地格│←─ │←─ │←─\n"
    "　　　　　　　┗恵  ┃真  ┃江  　　　　　┗恵┨ ┗真┓ ┗江┓\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　   紀┛  利│\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那┛\n";
// Diagram1ThreeKanjiFamily
constexpr std::string_view kDiagram1ThreeKanjiFamily =
    "　　　　　　　┏長  ┏長  ┏長  　　　　　 長   長   長\n"
    "　　　　　　　┣谷  ┣谷  ┣谷  　　　　　 谷   谷   谷\n"
    "　　　　　　　┣川  ┣川  ┣川  　　　　　┏川  ┏川  ┏川\n"
    "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │\n"
    "　　　　　　　┗恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "               （名前だけの画数）\n"
    "　　　　　　　┏長  ┏長  ┏長  　　　　　 長   長   長\n"
    "　　　　　　　┣谷  ┣谷  ┣谷  　　　　　 谷   谷   谷\n"
    "　　　　　　　┃川  ┃川  ┃川  　　　　　 川   川   川\n"
    "　　《Ｃ》外格│　  │　  │　  《Ｄ》地格┎　  ┎　  ┎\n"
    "　　　　　　　┗恵  ┃真  ┃江  　　　　　┗恵  ┣真  ┣江\n"
    "　　　　　　　 　  ┗紀  ┣利  　　　　　 　  ┗紀  ┣利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　  ┗那\n";
// Diagram2OneKanjiFamily
constexpr std::string_view kDiagram2OneKanjiFamily =
    "\n"
    "　　　　　　　┏１  ┏１  ┏１\n"
    "　　　　　　　┣林  ┣林  ┣林  　　　　　┏林  ┏林  ┏林\n"
    "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │\n"
    "　　　　　　　┣恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "                （名前と１の画数）\n"
    "\n"
    "　　　　　　　┏１  ┏１  ┏１\n"
    "　　　　　　　┃林  ┃林  ┃林  　　　　　 林   林   林\n"
    "　　《Ｃ》外格│　  │　  │　  《Ｄ》地格┎　  ┎　  ┎\n"
    "　　　　　　　┃恵  ┃真  ┃江  　　　　　┣恵  ┣真  ┣江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　┗１  ┗紀  ┣利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　  ┗那\n";
// Diagram2TwoKanjiFamilyNumberLabels
constexpr std::string_view kDiagram2TwoKanjiFamilyNumberLabels =
    "\n"
    "　　　　　　　┏山  ┏山  ┏山  　　　　　 山   山   山\n"
    "　　　　　　　┣田  ┣田  ┣田  　　　　　┏田  ┏田  ┏田\n"
    "　　《１》総格│　  │　  │　  《２》人格│　  │　  │\n"
    "　　　　　　　┣恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "                （名前と１の画数）\n"
    "\n"
    "　　　　　　　┏山  ┏山  ┏山  　　　　　 山   山   山\n"
    "　　　　　　　┃田  ┃田  ┃田  　　　　　 田   田   田\n"
    "　　《３》外格│　  │　  │　  《４》地格┎　  ┎　  ┎\n"
    "　　　　　　　┃恵  ┃真  ┃江  　　　　　┣恵  ┣真  ┣江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　┗１  ┗紀  ┣利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　  ┗那\n";
// Diagram2ThreeKanjiFamily
constexpr std::string_view kDiagram2ThreeKanjiFamily =
    "　　　　　　　┏長  ┏長  ┏長  　　　　　 長   長   長\n"
    "　　　　　　　┣谷  ┣谷  ┣谷  　　　　　 谷   谷   谷\n"
    "　　　　　　　┣川  ┣川  ┣川  　　　　　┏川  ┏川  ┏川\n"
    "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │\n"
    "　　　　　　　┣恵  ┣真  ┣江  　　　　　┗恵  ┗真  ┗江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　 　   紀   利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　   那\n"
    "                （名前と１の画数）\n"
    "　　　　　　　┏長  ┏長  ┏長  　　　　　 長   長   長\n"
    "　　　　　　　┣谷  ┣谷  ┣谷  　　　　　 谷   谷   谷\n"
    "　　　　　　　┃川  ┃川  ┃川  　　　　　 川   川   川\n"
    "　　《Ｃ》外格│　  │　  │　  《Ｄ》地格┎　  ┎　  ┎\n"
    "　　　　　　　┃恵  ┃真  ┃江  　　　　　┣恵  ┣真  ┣江\n"
    "　　　　　　　┗１  ┗紀  ┣利  　　　　　┗１  ┗紀  ┣利\n"
    "　　　　　　　 　   　  ┗那  　　　　　 　   　  ┗那\n";

// Six cases cover both diagrams with family names of one, two and three kanji; one also draws sum
// D by method 3 and another the number labels. Shorter family names leave blank rows at the top of
// each panel, because the names are aligned at the bottom.
TEST(MethodDiagramTest, GoldenScreens) {
  const struct {
    const char* name;
    int familyLength, diagram, sumDMethod;
    SumLabels labels;
    std::string_view expected;
  } cases[] = {
      {"diagram 1, one kanji", 1, 1, 1, kLetterLabels, kDiagram1OneKanjiFamily},
      {"diagram 1, two kanji, D 3", 2, 1, 3, kLetterLabels, kDiagram1TwoKanjiFamilyMethodD3},
      {"diagram 1, three kanji", 3, 1, 1, kLetterLabels, kDiagram1ThreeKanjiFamily},
      {"diagram 2, one kanji", 1, 2, 2, kLetterLabels, kDiagram2OneKanjiFamily},
      {"diagram 2, two kanji", 2, 2, 2, kNumberLabels, kDiagram2TwoKanjiFamilyNumberLabels},
      {"diagram 2, three kanji", 3, 2, 2, kLetterLabels, kDiagram2ThreeKanjiFamily},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int methods = c.diagram == 1 ? 1 : 2;
    const Settings settings = MakeSettings(c.familyLength, methods, methods, c.sumDMethod);
    auto console = Console::Scripted("", {});
    if (c.diagram == 1) {
      ShowMethodDiagram1(*console, settings, c.labels);
    } else {
      ShowMethodDiagram2(*console, settings, c.labels);
    }
    // The 15 rows are seven for sums A and B, one caption and seven for C and D. Rows also checks
    // that nothing was drawn below them.
    EXPECT_EQ(Rows(*console, 15), c.expected);
    // The caption blinks in the question colour; the drawing and what follows are normal.
    EXPECT_EQ(console->screen().At(8, 20).colour, 22);
    // Row 11 is the last family row of the second panel, drawn after the caption, so it shows that
    // the colour was set back.
    EXPECT_EQ(console->screen().At(11, 17).colour, 2);
    EXPECT_EQ(console->screen().colour(), 2);
  }
}

// The diagrams read as a sum: the strokes of every character a bracket counts (┏ ┣ ┗), 1
// for every "１" it counts, and the given name once more where a right-hand bracket
// stands beside it, must give what ComputeSums gives, for every method the diagrams draw,
// every length of family name and every example given name.  The stroke counts are powers
// of two, so that a character counted wrongly changes the sum.
TEST(MethodDiagramTest, EveryColumnCountsWhatTheArithmeticAdds) {
  // The ones cannot be mistaken for strokes: they add 2 at most, while the smallest stroke count
  // is 16. Sum D by method 3 for two kanji each has 32 for the last family character, 128 for the
  // first given one, then 128 + 256 for the given name's total: 544.
  const std::array<int, 3> familyStrokes = {16, 32, 64};
  const std::array<int, 3> givenStrokes = {128, 256, 512};
  // These are the methods of sums A, C and D for which ExplainMethods draws a diagram. Other
  // combinations would print texts, which this test cannot read.
  const std::array<std::array<int, 3>, 3> methodsOfDiagrams = {{{1, 1, 1}, {1, 1, 3}, {2, 2, 2}}};
  // The lines that carry the bracket past a row (│ ┃) or open it in the label row (┎) add nothing
  // and are left out.
  const std::string counting = "┏┣┗";
  for (const auto& [a, c, d] : methodsOfDiagrams) {
    for (int L = 1; L <= 3; ++L) {
      SCOPED_TRACE(testing::Message() << "methods " << a << c << d << ", family of " << L);
      Settings settings = MakeSettings(L, a, c, d);
      settings.conditions.reductionNumber = 100000;  // no sum is reduced
      PrinterFile printer;
      auto console = Console::Scripted("", printer.Options());
      // The printer form is read because its spaces are all full-width: each place is then exactly
      // one character, and a column can be found by counting characters.
      ExplainMethods(*console, settings, TextWording::kKm2, kLetterLabels, Device::kPrinter);
      const std::vector<std::string> lines = printer.Lines();
      ASSERT_EQ(lines.size(), 15u);
      for (int sum = 0; sum < 4; ++sum) {
        const int panelTop = sum < 2 ? 0 : 8;
        // The lead, the label field and three columns of four characters before sum B, D.
        const int firstColumn = sum % 2 == 0 ? 7 : 24;
        for (int n = 1; n <= 3; ++n) {
          int drawn = 0;
          for (int r = 0; r < 7; ++r) {
            std::vector<std::string> chars = Characters(lines[panelTop + r]);
            // Trailing spaces were trimmed from the line, so it is filled up again to 24 + 12 = 36
            // characters; otherwise the indexes below could run past its end.
            chars.resize(36, "　");
            const int at = firstColumn + (n - 1) * 4;
            const std::string& left = chars[at];
            const std::string& text = chars[at + 1];
            const std::string& right = chars[at + 2];
            // A character is recognised by its text, which works because the family names and the
            // example given names have no kanji in common. Blank places and the arrow leave
            // strokes at 0.
            int strokes = 0;
            if (text == "１") strokes = 1;
            for (int i = 0; i < L; ++i) {
              if (text == settings.familyName[i]) strokes = familyStrokes[i];
            }
            for (int j = 0; j < n; ++j) {
              if (text == kExampleNames[n - 1][j]) strokes = givenStrokes[j];
            }
            if (counting.find(left) != std::string::npos) {
              // A bracket mark beside a blank place would add 0 and go unnoticed in the sum, so it
              // is checked here.
              EXPECT_NE(strokes, 0) << "a bracket counts no character in row " << r;
              drawn += strokes;
            }
            // The right-hand bracket adds the given name again. Its rows are 4 to 6; row 3 holds
            // the arrow's link, which counts nothing.
            if (r >= 4 && right != "　") drawn += strokes;
          }
          const Sums sums = ComputeSums(L, familyStrokes, n, givenStrokes, settings.conditions);
          EXPECT_EQ(drawn, sums[sum]) << "sum " << sum << ", given name of " << n;
        }
      }
    }
  }
}

// Uses colour mode 0. Row 8 is the caption and row 3 the last family row of the first panel;
// afterwards the normal colour, here 7, is in force.
TEST(MethodDiagramTest, MonochromeColours) {
  auto console = Console::Scripted("", {});
  ShowMethodDiagram1(*console, MakeSettings(2, 1, 1, 1, 0));
  EXPECT_EQ(console->screen().At(8, 20).colour, 23);
  EXPECT_EQ(console->screen().At(3, 17).colour, 7);
  EXPECT_EQ(console->screen().colour(), 7);
}

// Line indexes count from 0, so lines[7] is the caption, whose 16 leading half-width spaces become
// 16 full-width ones. lines[0] is empty because a one-kanji family name fills only the last of its
// three rows and the blank rest is trimmed.
TEST(MethodDiagramTest, PrinterFormHasFullWidthSpacesAndLetterLabels) {
  PrinterFile printer;
  auto console = Console::Scripted("", printer.Options());
  ShowMethodDiagram1(*console, MakeSettings(1, 1, 1, 3), kLetterLabels, Device::kPrinter);
  const std::vector<std::string> lines = printer.Lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], "　　　　　　　┏林　　┏林　　┏林　　　　　　　┏林　　┏林　　┏林");
  EXPECT_EQ(lines[3], "　　《Ａ》総格│　　　│　　　│　　　《Ｂ》人格│　　　│　　　│");
  EXPECT_EQ(lines[7], "　　　　　　　　　　　　　　　　（人格と名前の画数）");
  EXPECT_EQ(lines[11], "　　《Ｃ》外格│　　　│　　　│　　　《Ｄ》地格│←─　│←─　│←─");
  EXPECT_EQ(lines[12], "　　　　　　　┗恵　　┃真　　┃江　　　　　　　┗恵┨　┗真┓　┗江┓");
  for (const std::string& line : lines) EXPECT_EQ(line.find(' '), std::string::npos) << line;
  EXPECT_EQ(Rows(*console, 0), "");  // nothing on the screen
}

TEST(MethodTextsTest, WordingsOfTheMethodsInUse) {
  // Four heads and 2 + 2 + 4 + 3 method lines make the 15 rows read below. The second line of sum
  // B is indented with half-width spaces, as in its table.
  constexpr std::string_view kA2C1D3Km2 =
      "　＜１＞　総格\n"
      "　　「苗字と名前のすべての字の画数の合計が原則だが、苗字が１字の場合にはさらに\n"
      "　　１を加え、名が１字の場合にもさらに１を加える」\n"
      "　＜２＞　人格\n"
      "　　「苗字の１番下の字（苗字が１字の場合はその字）の画数と名前の１番上の字（名\n"
      "    前が１字の場合はその字）の画数の合計」\n"
      "　＜３＞　外格\n"
      "　　「苗字の前半の字（苗字が１字の場合はその字、２字の場合は１番目の字、３字の\n"
      "　　場合は１番目の字と２番目の字）の画数と、名前の後半の字（名前が１字の場合に\n"
      "　　はその字、２字の場合は２番目の字、３字の場合には２番目の字と３番目の字）の\n"
      "　　画数の合計」\n"
      "　＜４＞　地格\n"
      "　　「苗字の１番下の字の画数（苗字が１字の場合は、その字の画数）に名前の１番目の\n"
      "　　字の画数を加え、さらに名前のすべての文字の画数の合計を加える（名前が１字の場\n"
      "　　合には苗字の１番下の字の画数に名前の字の画数を２回加えることになる）」\n";
  constexpr std::string_view kA1C2D2Km3 =
      "　＜１＞　総格\n"
      "　　「苗字と名前のすべての字の画数の合計」\n"
      "　＜２＞　人格\n"
      "　　「苗字の１番下の字（苗字が１字の場合はその字）の画数と名前の１番上の字（名\n"
      "    前が１字の場合はその字）の画数の合計」\n"
      "　＜３＞　外格\n"
      "　　「苗字が１字の場合を除いて、苗字の前半の字（苗字が２字の場合は１番目の字、\n"
      "　　３字の場合は１番目の字と２番目の字）の画数（苗字が１字の場合は、その字の画\n"
      "　　数ではなく、１）と、名前が１字の場合を除いて、名前の後半の字（名前が２字の\n"
      "　　場合は２番目の字、３字の場合は２番目の字と３番目の字）の画数の合計（名前が\n"
      "    １字の場合は、その字の画数ではなく、１）」\n"
      "　＜４＞　地格\n"
      "　　「名前のすべての字の画数の合計（名前が１字の場合にはその字の画数にさらに１\n"
      "　　を加える）」\n";
  {
    auto console = Console::Scripted("", {});
    ShowMethodTexts(*console, MakeSettings(2, 2, 1, 3), TextWording::kKm2);
    EXPECT_EQ(Rows(*console, 15), kA2C1D3Km2);
    EXPECT_EQ(console->screen().At(1, 3).colour, 6);  // heads
    EXPECT_EQ(console->screen().At(2, 5).colour, 3);  // method lines
    EXPECT_EQ(console->screen().colour(), 2);
  }
  {
    auto console = Console::Scripted("", {});
    ShowMethodTexts(*console, MakeSettings(2, 1, 2, 2), TextWording::kKm3);
    EXPECT_EQ(Rows(*console, 14), kA1C2D2Km3);
  }
  // Sum D by methods 1 and 3 in the review program's wording.
  const struct {
    int d;
    std::string_view lines;
  } cases[] = {
      {1, "　　「名前のすべての字の画数の合計（名前が１字の場合にもその字の画数）」\n"},
      {3,
       "　　「苗字の１番下の字の画数（苗字が１字の場合は、その字の画数）に名前の１番目\n"
       "　　の字の画数を加え、さらに名前のすべての文字の画数の合計を加える」\n"},
  };
  for (const auto& c : cases) {
    auto console = Console::Scripted("", {});
    ShowMethodTexts(*console, MakeSettings(1, 1, 1, c.d), TextWording::kKm3);
    std::string sumD;
    // With method 1 for sums A and C the first three texts take 2 + 3 + 5 rows, so the head of sum
    // D is in row 11 and its lines begin in row 12. The scan ends at the first empty row.
    for (int r = 12; r <= 25 && !console->screen().RowText(r).empty(); ++r) {
      sumD += console->screen().RowText(r) + "\n";
    }
    EXPECT_EQ(console->screen().RowText(11), "　＜４＞　地格");
    EXPECT_EQ(sumD, c.lines);
  }
}

TEST(MethodTextsTest, PrinterGetsTheSameLines) {
  PrinterFile printer;
  auto console = Console::Scripted("", printer.Options());
  ShowMethodTexts(*console, MakeSettings(3, 2, 1, 3), TextWording::kKm3, Device::kPrinter);
  auto screen = Console::Scripted("", {});
  ShowMethodTexts(*screen, MakeSettings(3, 2, 1, 3), TextWording::kKm3);
  std::vector<std::string> rows;
  for (int r = 1; !screen->screen().RowText(r).empty(); ++r)
    rows.push_back(screen->screen().RowText(r));
  EXPECT_EQ(printer.Lines(), rows);
  EXPECT_EQ(Rows(*console, 0), "");
}

// One sentence of a method: the lines of its text joined, without indents and quotes.
TEST(MethodTextsTest, SentenceJoinsTheLinesOfTheText) {
  // Sum B's text is indented with full-width spaces on its first line and half-width ones on its
  // second, so the first check covers both kinds of blank.
  const NamingConditions c = MakeSettings(3, 2, 2, 3).conditions;
  EXPECT_EQ(MethodSentence(1, c, TextWording::kKm3),
            "苗字の１番下の字（苗字が１字の場合はその字）の画数と名前の１番上の字（名前が１字の"
            "場合はその字）の画数の合計");
  EXPECT_EQ(MethodSentence(3, c, TextWording::kKm3),
            "苗字の１番下の字の画数（苗字が１字の場合は、その字の画数）に名前の１番目の字の画数"
            "を加え、さらに名前のすべての文字の画数の合計を加える");
  EXPECT_EQ(MethodSentence(0, MakeSettings(3, 1, 1, 1).conditions, TextWording::kKm3),
            "苗字と名前のすべての字の画数の合計");
}

// Row 4 is the label row and looks the same in both diagrams, so in the loop only the returned
// value tells them apart. For the texts, row 4 is the first line of sum B, after two rows for sum
// A and one head.
TEST(ExplainMethodsTest, ShowsTheChosenForm) {
  const struct {
    int a, c, d;
    Explanation expected;
    std::string_view row4;
  } cases[] = {
      {1, 1, 3, Explanation::kDiagram1, "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │"},
      {2, 2, 2, Explanation::kDiagram2, "　　《Ａ》総格│　  │　  │　  《Ｂ》人格│　  │　  │"},
      {1, 1, 2, Explanation::kTexts,
       "　　「苗字の１番下の字（苗字が１字の場合はその字）の画数と名前の１番上の字（名"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << c.c << c.d);
    auto console = Console::Scripted("", {});
    EXPECT_EQ(ExplainMethods(*console, MakeSettings(1, c.a, c.c, c.d), TextWording::kKm3),
              c.expected);
    EXPECT_EQ(console->screen().RowText(4), c.row4);
  }
  // The second panel tells diagram 2 and sum D method 3 apart.
  auto one = Console::Scripted("", {});
  ExplainMethods(*one, MakeSettings(1, 1, 1, 3), TextWording::kKm3);
  EXPECT_EQ(one->screen().RowText(8), "                （人格と名前の画数）");
  auto two = Console::Scripted("", {});
  ExplainMethods(*two, MakeSettings(1, 2, 2, 2), TextWording::kKm3);
  EXPECT_EQ(two->screen().RowText(8), "                （名前と１の画数）");
}

}  // namespace
}  // namespace km
