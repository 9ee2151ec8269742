/*
 * Lets the user change how sums A, C and D are calculated. RunMethodDialog loops over a screen of
 * the methods in force; the item chosen there leads to AskChoice, which prints wordings and
 * diagrams until a valid number is typed, and the result is put into settings.conditions and saved
 * before the screen is drawn again. ChoiceDiagramLines joins columns that BuildColumn lays out by
 * the rule from RuleOf, so the brackets follow that rule, whereas the wordings are fixed text to
 * be kept in step by hand.
 */
#include "preparations/method_dialog.h"

#include <algorithm>
#include <string_view>

#include "console/codec.h"
#include "console/helpers.h"
#include "console/text.h"
#include "evaluation/method_rules.h"
#include "evaluation/methods.h"
#include "preparations/questions.h"

namespace km {
namespace {

// The wording of each choice, line by line (sums A and C: above the diagram; sum D: to
// its right).
constexpr std::string_view kA1[] = {
    "（１）　「常に苗字と名前のすべての字の画数の合計」",
};
constexpr std::string_view kA2[] = {
    "（２）　「苗字と名前のすべての字の画数の合計が原則だが、苗字が１字の場合にはさら",
    "　　　　に１を加え、名が１文字の場合にもさらに１を加える」",
};
constexpr std::string_view kC1[] = {
    "（１） 「苗字の前半の字（苗字が１字の場合はその字、２字の場合は１番目の字",
    "　　 　、３字の場合は１番目の字と２番目の字）の画数と、名前の後半の字（名",
    "　　 　前が１字の場合にはその字、２字の場合は２番目の字、３字の場合には２",
    "　　 　番目の字と３番目の字）の画数の合計」",
};
constexpr std::string_view kC2[] = {
    "（２）「苗字が１字の場合を除いて、苗字の前半の字（苗字が２字の場合は１番目",
    "　　　の字、３字の場合は１番目の字と２番目の字）の画数（苗字が１字の場合は",
    "　　　、その字の画数ではなく、１）と、名前が１字の場合を除いて、名前の後半",
    "　　　の字（名前が２字の場合は２番目の字、３字の場合は２番目の字と３番目の",
    "    　字）の画数の合計（名前が１字の場合は、その字の画数ではなく、１）」",
};
constexpr std::string_view kD1[] = {
    "「名前のすべての文字の画数の合",
    "計（名前が１文字の場合にもその",
    "字の画数）」",
};
constexpr std::string_view kD2[] = {
    "「名前のすべての文字の画数の合",
    "計（ただし、名前が１文字の場合",
    "にはその字の画数にさらに１を加",
    "える）」",
};
// Five pieces are the most there is room for: sum D has seven rows, the wording begins on row 2,
// and a piece beyond the last row would be left out.
constexpr std::string_view kD3[] = {
    "「苗字の１番下の字の画数（苗字",
    "が１字の場合は、その字の画数）",
    "に名前の１番目の字の画数を加え",
    "さらに名前のすべての文字の画数",
    "の合計を加える。」",
};

// The views point into the constant arrays above, so they stay valid for as long as the caller
// keeps them. A choice out of range gets the wording of choice 1.
std::vector<std::string_view> Wording(MethodSum sum, int choice) {
  switch (sum) {
    case MethodSum::kA:
      return choice == 2 ? Lines(kA2) : Lines(kA1);
    case MethodSum::kC:
      return choice == 2 ? Lines(kC2) : Lines(kC1);
    case MethodSum::kD:
      break;
  }
  return choice == 3 ? Lines(kD3) : choice == 2 ? Lines(kD2) : Lines(kD1);
}

// ---------------------------------------------------------------------------
// Diagrams.
//
// A column has three rows for the family name (aligned at the bottom), the bracket row,
// and two (sum A) or three rows for the sample given name.  Each row of a column is a
// place two columns wide for the left bracket (a blank and the half-width ruled line, so
// that the line touches the character), the character, one half-width place for the
// right-hand bracket, and a gap.

constexpr int kBracketRow = DiagramColumnRows::kLabelRow;
constexpr int kFirstGivenRow = DiagramColumnRows::kFirstGivenRow;
constexpr std::string_view kLead = "　　　　　　　";  // seven full-width spaces
constexpr std::string_view kGap = "   ";

using namespace diagram_line;
constexpr unsigned kTitleRule = 0x86AB;

// The three lists run in parallel, one entry per row. An empty entry means that nothing stands
// there, and ChoiceDiagramLines fills it with blanks of the same width.
struct Column {
  std::vector<std::string> left;
  std::vector<std::string> text;
  std::vector<std::string> right;
};

// The sum of A..D (0..3) a dialog of choices is for.
int SumIndex(MethodSum sum) { return sum == MethodSum::kA ? 0 : sum == MethodSum::kC ? 2 : 3; }

Column BuildColumn(MethodSum sum, int choice, const std::array<std::string, 3>& family,
                   int familyLength, int nameLength, int rows) {
  const DiagramColumnRows laid =
      LayOutColumn(RuleOf(SumIndex(sum), choice), family, familyLength, nameLength, rows);
  const std::vector<SumRole>& role = laid.role;
  Column column{std::vector<std::string>(rows), laid.text, laid.right};
  const int first = laid.firstCounted;
  const int last = laid.lastCounted;
  // A negative first means that nothing is counted and leaves the column without a left bracket.
  if (first >= 0 && first == last) {
    column.left[first] = "｛";  // a bracket of one character
  } else if (first >= 0) {
    // The ends are tested before the role, because the end rows are counted too and would
    // otherwise get the middle piece. Sum C, choice 1, with 長谷川 and 恵 counts rows 0, 1 and 4: top,
    // added, passed for 川, passed for the bracket row, bottom.
    for (int r = first; r <= last; ++r) {
      const unsigned code = r == first                     ? kTop
                            : r == last                    ? kBottom
                            : role[r] == SumRole::kCounted ? kAdded
                                                           : kPassed;
      column.left[r] = " " + RuledLine(code);
    }
  }
  return column;
}

std::string SumName(const Settings& settings, int index) { return settings.sumNames[index]; }

// The choices of one sum; returns the choice typed.
int AskChoice(Console& console, Settings& settings, MethodSum sum) {
  const Palette p{settings.display.colourMode};
  const int count = sum == MethodSum::kD ? 3 : 2;
  for (;;) {
    console.SetColour(p.Normal());
    // The lines for sum C just fill the screen: one empty line, 4 + 7 for the first choice and 5 +
    // 7 for the second make 24, and the question takes row 25. One line more would scroll the top
    // away.
    if (sum != MethodSum::kD) console.PrintLine();
    for (int choice = 1; choice <= count; ++choice) {
      if (sum != MethodSum::kD) {
        for (std::string_view line : Wording(sum, choice)) console.PrintLine(line);
      }
      for (const std::string& line :
           ChoiceDiagramLines(sum, choice, settings.familyName, settings.familyLength)) {
        console.PrintLine(line);
      }
    }
    console.SetColour(p.Question());
    const double answer =
        console.AskNumber("　　　　計算方法はどれを選びますか。上の括弧内の番号で選んで下さい。");
    console.SetColour(p.Intro());
    // There is no way out without a choice: an empty answer is refused here like a number out of
    // range.
    if (const std::optional<int> choice = AsChoice(answer, 1, count)) return *choice;
    console.ClearWindow();
    console.PrintLine(sum == MethodSum::kD ? "１、２または３の中からしか選択できません。"
                                           : "１または２の中からしか選択できません。");
    LongPause(console, settings.display.displaySpeed);
    console.ClearWindow();
  }
}

}  // namespace

std::vector<std::string> ChoiceDiagramLines(MethodSum sum, int choice,
                                            const std::array<std::string, 3>& familyName,
                                            int familyLength) {
  const int L = std::clamp(familyLength, 1, 3);
  const int columns = sum == MethodSum::kA ? 2 : 3;
  const int rows = kFirstGivenRow + (sum == MethodSum::kA ? 2 : 3);
  std::vector<Column> built;
  for (int c = 0; c < columns; ++c) {
    built.push_back(BuildColumn(sum, choice, familyName, L, c + 1, rows));
  }
  std::vector<std::string_view> wording;
  if (sum == MethodSum::kD) wording = Wording(sum, choice);

  std::vector<std::string> lines;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    if (sum == MethodSum::kD && r == 0) {
      // Brackets, number and four spaces are seven full-width characters, as wide as kLead, so the
      // columns of row 0 stay in line.
      line = "（" + std::string(choice == 1 ? "１" : choice == 2 ? "２" : "３") + "）　　　　";
    } else {
      line = kLead;
    }
    for (const Column& col : built) {
      // A column takes 2 + 2 + 1 + 3 = 8 cells whether or not its places are filled. After the 14
      // cells of kLead and the left place, the characters stand at screen columns 17, 25 and 33.
      line += col.left[r].empty() ? "　" : col.left[r];
      line += col.text[r].empty() ? "　" : col.text[r];
      line += col.right[r].empty() ? " " : col.right[r];
      line += kGap;
    }
    // The wording of sum D begins beside the last family character.
    const int piece = r - 2;
    if (piece >= 0 && piece < static_cast<int>(wording.size())) line += wording[piece];
    lines.push_back(TrimRight(line));
  }
  return lines;
}

void RunMethodDialog(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  std::string rule;
  for (int i = 0; i < 9; ++i) rule += RuledLine(kTitleRule);
  for (;;) {
    console.ClearWindow();
    console.SetColour(p.Normal());
    console.PrintLine("　" + rule + "現在の計算方法は次のようになっています。" + rule + "　");
    console.PrintLine();
    ExplainMethods(console, settings, TextWording::kKm3, kNumberLabels);
    ShortPause(console, speed);
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Intro());
    console.PrintText("計算方法を変更するのであれば、");
    console.SetColour(p.Question());
    console.PrintText("計算方法を変更する条件の括弧内の番号を打ってリターンして下さい");
    console.SetColour(p.Intro());
    console.PrintLine("（ただし、" + SumName(settings, 1) + "は変えられません。）。");
    const double answer =
        console.AskNumber("変更しないのであれば何も打たないでリターンして下さい。");
    console.ClearWindow();

    // Any answer other than 1 to 4 leaves the dialog, not just the empty one; 9 does so too.
    const std::optional<int> item = AsChoice(answer, 1, 4);
    if (!item) return;
    NamingConditions& c = settings.conditions;
    switch (*item) {
      case 1:
        c.sumAMethod = AskChoice(console, settings, MethodSum::kA);
        break;
      case 2:
        console.SetColour(p.Normal());
        console.PrintLine();
        console.PrintLine();
        console.PrintLine();
        console.PrintLine("　　　　" + SumName(settings, 1) +
                          "の計算方法は、これ以外にありませんので変更できません。");
        LongPause(console, speed);
        // Goes back to the methods screen past SaveConditions, since nothing has changed.
        continue;
      case 3:
        c.sumCMethod = AskChoice(console, settings, MethodSum::kC);
        break;
      case 4:
        c.sumDMethod = AskChoice(console, settings, MethodSum::kD);
        break;
    }
    // The reference c leads into settings itself, so the next pass shows the new method and the
    // saved conditions agree with it.
    SaveConditions(settings.sex, c);
  }
}

}  // namespace km
