#include "preparations/method_dialog.h"

#include <gtest/gtest.h>

#include "console/codec.h"
#include "evaluation/method_rules.h"
#include "evaluation/sums.h"
#include "preparations/test_support.h"

namespace km {
namespace {

using test::MakeConsole;
using test::RowsOf;
using test::TempWorkDir;

const std::array<std::array<std::string, 3>, 3> kFamilies = {{
    {"林", "", ""},
    {"山", "田", ""},
    {"長", "谷", "川"},
}};

std::vector<std::string> Diagram(MethodSum sum, int choice, int familyLength) {
  return ChoiceDiagramLines(sum, choice, kFamilies[familyLength - 1], familyLength);
}

// The screen column (from 1) at which the character stands in the line, or 0.
int ColumnOf(const std::string& line, const std::string& ch) {
  int column = 1;
  for (const std::string& c : Characters(line)) {
    if (c == ch) return column;
    column += CellWidth(c);
  }
  return 0;
}

TEST(ChoiceDiagram, MarksTheCharactersEachChoiceAddsUp) {
  struct Case {
    MethodSum sum;
    int choice;
    int familyLength;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // A (2), one family character: "１" above it in both columns, and below 恵.
      {MethodSum::kA,
       2,
       1,
       {"", "　　　　　　　 ┏１     ┏１", "　　　　　　　 ┣林     ┣林", "　　　　　　　 ┃　     ┃",
        "　　　　　　　 ┣恵     ┣真", "　　　　　　　 ┗１     ┗紀"}},
      // C (1), three family characters: the first two added, the third and 真, 江 passed.
      {MethodSum::kC,
       1,
       3,
       {"　　　　　　　 ┏長     ┏長     ┏長", "　　　　　　　 ┣谷     ┣谷     ┣谷",
        "　　　　　　　 ┃川     ┃川     ┃川", "　　　　　　　 ┃　     ┃　     ┃",
        "　　　　　　　 ┗恵     ┃真     ┃江", "　　　　　　　　　     ┗紀     ┣利",
        "　　　　　　　　　    　　     ┗那"}},
      // C (2), one family character: "１" counted in place of it and of 恵.
      {MethodSum::kC,
       2,
       1,
       {"", "　　　　　　　 ┏１     ┏１     ┏１", "　　　　　　　 ┃林     ┃林     ┃林",
        "　　　　　　　 ┃　     ┃　     ┃", "　　　　　　　 ┃恵     ┃真     ┃江",
        "　　　　　　　 ┗１     ┗紀     ┣利", "　　　　　　　　　    　　     ┗那"}},
      // D (1): the given name only; 恵 alone in a curly bracket; the wording on the right.
      {MethodSum::kD,
       1,
       2,
       {"（１）", "　　　　　　　　山    　山    　山",
        "　　　　　　　　田    　田    　田    「名前のすべての文字の画数の合",
        "　　　　　　　　　    　　    　　    計（名前が１文字の場合にもその",
        "　　　　　　　｛恵     ┏真     ┏江    字の画数）」", "　　　　　　　　　     ┗紀     ┣利",
        "　　　　　　　　　    　　     ┗那"}},
      // D (3): the last family character with the first given one, the arrow and the
      // right-hand bracket around the given name.
      {MethodSum::kD,
       3,
       3,
       {"（３）　　　　　長    　長    　長", "　　　　　　　　谷    　谷    　谷",
        "　　　　　　　 ┏川     ┏川     ┏川    「苗字の１番下の字の画数（苗字",
        "　　　　　　　 ┃←─    ┃←─    ┃←─   が１字の場合は、その字の画数）",
        "　　　　　　　 ┗恵┨    ┗真┓    ┗江┓   に名前の１番目の字の画数を加え",
        "　　　　　　　　　    　紀┛   　利│   さらに名前のすべての文字の画数",
        "　　　　　　　　　    　　    　那┛   の合計を加える。」"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sum " << static_cast<int>(c.sum) << " choice " << c.choice
                                    << " family " << c.familyLength);
    EXPECT_EQ(Diagram(c.sum, c.choice, c.familyLength), c.lines);
  }
}

TEST(ChoiceDiagram, ColumnsAndWordingStayAlignedWhateverTheFamilyLength) {
  for (auto [sum, choices] :
       {std::pair{MethodSum::kA, 2}, {MethodSum::kC, 2}, {MethodSum::kD, 3}}) {
    for (int choice = 1; choice <= choices; ++choice) {
      for (int length = 1; length <= 3; ++length) {
        SCOPED_TRACE(testing::Message() << "sum " << static_cast<int>(sum) << " choice " << choice
                                        << " family " << length);
        const std::vector<std::string> lines = Diagram(sum, choice, length);
        ASSERT_EQ(lines.size(), sum == MethodSum::kA ? 6u : 7u);
        // The first given character of every column, and the last family character
        // above it, in the same screen columns.
        const std::string last = kFamilies[length - 1][length - 1];
        EXPECT_EQ(ColumnOf(lines[4], "恵"), 17);
        EXPECT_EQ(ColumnOf(lines[4], "真"), 25);
        EXPECT_EQ(ColumnOf(lines[2], last), 17);
        if (sum != MethodSum::kA) {
          EXPECT_EQ(ColumnOf(lines[4], "江"), 33);
        }
        if (sum == MethodSum::kD) {
          for (int r = 2; r < 7; ++r) {
            const std::size_t at = lines[r].find("「");
            if (r == 2) {
              ASSERT_NE(at, std::string::npos);
            }
            if (at != std::string::npos) {
              int column = 1;
              for (const std::string& ch : Characters(lines[r].substr(0, at))) {
                column += CellWidth(ch);
              }
              EXPECT_EQ(column, 39) << "row " << r;
            }
          }
        }
        for (const std::string& line : lines) {
          int width = 0;
          for (const std::string& ch : Characters(line)) width += CellWidth(ch);
          EXPECT_LE(width, 80) << line;
        }
      }
    }
  }
}

Settings DialogSettings() {
  test::WriteWork();
  return test::StartedSettings(1);
}

// The fields A, C, D of JOUKEN1.DAT as "a,c,d".
std::string SavedMethods() {
  const std::string line = test::FileText("JOUKEN1.DAT");
  const std::size_t first = line.find(',');
  return line.substr(first + 1, 5);
}

TEST(MethodDialog, EveryChoiceIsSavedAndTheMethodsScreenFollowsTheSettings) {
  TempWorkDir dir;
  Settings settings = DialogSettings();
  // A to 2 (texts: A 2 with C 1), C to 2, D to 2 (diagram 2), then no change.
  auto console = MakeConsole({"1", "2", "3", "2", "4", "2", ""});
  RunMethodDialog(*console, settings);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  EXPECT_EQ(SavedMethods(), "2,2,2");
  EXPECT_EQ(settings.conditions.sumDMethod, 2);

  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 7u);
  const auto rows = [&](int i) { return RowsOf(reads[i]); };
  // The methods screen at start: diagram 1 with the numbers as labels.
  EXPECT_EQ(rows(0)[0], "　━━━━━━━━━現在の計算方法は次のようになっています。━━━━━━━━━　");
  EXPECT_NE(reads[0].find("《１》総格"), std::string::npos) << reads[0];
  EXPECT_NE(reads[0].find("（ただし、人格は変えられません。）。"), std::string::npos);
  // The choices of sum A begin at the top, after one empty line.
  EXPECT_EQ(rows(1)[1], "（１）　「常に苗字と名前のすべての字の画数の合計」");
  // A 2 with C 1: the texts.
  EXPECT_NE(reads[2].find("　＜１＞　総格"), std::string::npos) << reads[2];
  EXPECT_EQ(reads[2].find("《１》"), std::string::npos);
  // The choices of sum C fill the screen exactly; nothing scrolled away.
  EXPECT_EQ(rows(3)[1],
            "（１） 「苗字の前半の字（苗字が１字の場合はその字、２字の場合は１番目の字");
  EXPECT_EQ(rows(3)[24], "　　　　計算方法はどれを選びますか。上の括弧内の番号で選んで下さい。");
  // The choices of sum D start with the diagram of choice 1.
  EXPECT_EQ(rows(5)[0], "（１）");
  EXPECT_NE(reads[5].find("（３）"), std::string::npos);
  // All three at 2: diagram 2, whose second panel has caption 2.
  EXPECT_NE(reads[6].find("《３》外格"), std::string::npos) << reads[6];
  EXPECT_NE(reads[6].find("図2"), std::string::npos);
}

// A choice's diagram read as a sum: the strokes of every character a bracket counts (┏ ┣
// ┗, or ｛ around one), 1 for every "１" it counts, and the given name once more where a
// right-hand bracket stands beside it, must give what ComputeSums gives under that choice,
// for every choice, every length of family name and every sample given name.  The stroke
// counts are powers of two, so that a character counted wrongly changes the sum.
TEST(ChoiceDiagram, EveryColumnCountsWhatTheArithmeticAdds) {
  const std::array<int, 3> familyStrokes = {16, 32, 64};
  const std::array<int, 3> givenStrokes = {128, 256, 512};
  const std::string counting = "┏┣┗｛";
  const struct {
    MethodSum sum;
    int index;    // of the sum among A..D
    int choices;  // 1..choices
    int names;    // sample given names drawn
  } sums[] = {{MethodSum::kA, 0, 2, 2}, {MethodSum::kC, 2, 2, 3}, {MethodSum::kD, 3, 3, 3}};
  for (const auto& s : sums) {
    for (int choice = 1; choice <= s.choices; ++choice) {
      for (int L = 1; L <= 3; ++L) {
        SCOPED_TRACE(testing::Message()
                     << "sum " << s.index << " choice " << choice << ", family of " << L);
        NamingConditions conditions;
        conditions.reductionNumber = 100000;  // no sum is reduced
        (s.index == 0   ? conditions.sumAMethod
         : s.index == 2 ? conditions.sumCMethod
                        : conditions.sumDMethod) = choice;
        std::vector<int> drawn(s.names, 0);
        for (const std::string& line : Diagram(s.sum, choice, L)) {
          std::vector<std::string> chars = Characters(line);
          std::size_t at = 7;  // after the lead (or the choice number of sum D)
          const auto next = [&]() { return at < chars.size() ? chars[at++] : std::string(" "); };
          for (int n = 1; n <= s.names; ++n) {
            std::string left = next();
            if (left == " ") left = next();  // a bracket line: a blank, then the line
            const std::string text = next();
            const std::string right = next();
            for (int gap = 0; gap < 3; ++gap) next();
            int strokes = 0;
            if (text == "１") strokes = 1;
            for (int i = 0; i < L; ++i) {
              if (text == kFamilies[L - 1][i]) strokes = familyStrokes[i];
            }
            for (int j = 0; j < n; ++j) {
              if (text == kExampleNames[n - 1][j]) strokes = givenStrokes[j];
            }
            if (counting.find(left) != std::string::npos) {
              EXPECT_NE(strokes, 0) << "a bracket counts no character: " << line;
              drawn[n - 1] += strokes;
            }
            const bool givenCharacter = strokes >= givenStrokes[0];
            if (givenCharacter && right != " ") drawn[n - 1] += strokes;
          }
        }
        for (int n = 1; n <= s.names; ++n) {
          const Sums computed = ComputeSums(L, familyStrokes, n, givenStrokes, conditions);
          EXPECT_EQ(drawn[n - 1], computed[s.index]) << "given name of " << n;
        }
      }
    }
  }
}

TEST(MethodDialog, RefusedAnswersSaveNothingAndAskAgain) {
  TempWorkDir dir;
  Settings settings = DialogSettings();
  // Sum B cannot be changed; an empty answer and 3 are refused for sum A; 4 for sum D;
  // then D 3 is taken.
  auto console = MakeConsole({"2", "1", "", "3", "1", "4", "", "4", "3", "9"});
  RunMethodDialog(*console, settings);
  ASSERT_TRUE(console.script->AllAnswersUsed());
  const std::string all = console.script->All();
  EXPECT_NE(all.find("　　　　人格の計算方法は、これ以外にありませんので変更できません。"),
            std::string::npos);
  EXPECT_NE(all.find("１または２の中からしか選択できません。"), std::string::npos);
  EXPECT_NE(all.find("１、２または３の中からしか選択できません。"), std::string::npos);
  // The refused answers changed nothing; "1" kept A at 1 and D 3 was saved.
  EXPECT_EQ(SavedMethods(), "1,1,3");
  // After each refusal the choices of the same sum are shown again.
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 10u);
  for (int i : {2, 3, 4}) {
    EXPECT_EQ(RowsOf(reads[i])[1], "（１）　「常に苗字と名前のすべての字の画数の合計」") << i;
  }
  for (int i : {6, 7, 8}) EXPECT_EQ(RowsOf(reads[i])[0], "（１）") << i;
}

}  // namespace
}  // namespace km
