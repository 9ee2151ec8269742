/*
 * Explains how the four sums are formed, as a ruled-line diagram or as text, on the screen or the
 * printer. ExplainMethods asks ChooseExplanation which form fits the methods in use and passes the
 * work on. The texts come from tables picked by MethodLines, which MethodSentence shares. A
 * diagram goes from the rule table through LayOutColumn and BuildColumn to DiagramLines, which
 * joins six columns a panel into lines; ShowDiagram then deals with colours and the device. Screen
 * output ends in the normal colour.
 */
#include "evaluation/methods.h"

#include <algorithm>

#include "console/codec.h"
#include "console/console.h"
#include "console/helpers.h"
#include "console/text.h"
#include "evaluation/method_rules.h"

namespace km {

namespace {

// The lines of each method, as the texts explain them.
constexpr std::string_view kSumA1[] = {
    "　　「苗字と名前のすべての字の画数の合計」",
};
constexpr std::string_view kSumA2[] = {
    "　　「苗字と名前のすべての字の画数の合計が原則だが、苗字が１字の場合にはさらに",
    "　　１を加え、名が１字の場合にもさらに１を加える」",
};
constexpr std::string_view kSumB[] = {
    "　　「苗字の１番下の字（苗字が１字の場合はその字）の画数と名前の１番上の字（名",
    "    前が１字の場合はその字）の画数の合計」",
};
constexpr std::string_view kSumC1[] = {
    "　　「苗字の前半の字（苗字が１字の場合はその字、２字の場合は１番目の字、３字の",
    "　　場合は１番目の字と２番目の字）の画数と、名前の後半の字（名前が１字の場合に",
    "　　はその字、２字の場合は２番目の字、３字の場合には２番目の字と３番目の字）の",
    "　　画数の合計」",
};
constexpr std::string_view kSumC2[] = {
    "　　「苗字が１字の場合を除いて、苗字の前半の字（苗字が２字の場合は１番目の字、",
    "　　３字の場合は１番目の字と２番目の字）の画数（苗字が１字の場合は、その字の画",
    "　　数ではなく、１）と、名前が１字の場合を除いて、名前の後半の字（名前が２字の",
    "　　場合は２番目の字、３字の場合は２番目の字と３番目の字）の画数の合計（名前が",
    "    １字の場合は、その字の画数ではなく、１）」",
};
constexpr std::string_view kSumD1[] = {
    "　　「名前のすべての字の画数の合計（名前が１字の場合にもその字の画数）」",
};
constexpr std::string_view kSumD2[] = {
    "　　「名前のすべての字の画数の合計（名前が１字の場合にはその字の画数にさらに１",
    "　　を加える）」",
};
// Both wordings of method 3 state the same sum; this one also spells out that a given name of one
// character has its strokes added twice.
constexpr std::string_view kSumD3Km2[] = {
    "　　「苗字の１番下の字の画数（苗字が１字の場合は、その字の画数）に名前の１番目の",
    "　　字の画数を加え、さらに名前のすべての文字の画数の合計を加える（名前が１字の場",
    "　　合には苗字の１番下の字の画数に名前の字の画数を２回加えることになる）」",
};
constexpr std::string_view kSumD3Km3[] = {
    "　　「苗字の１番下の字の画数（苗字が１字の場合は、その字の画数）に名前の１番目",
    "　　の字の画数を加え、さらに名前のすべての文字の画数の合計を加える」",
};

// Picks the text table for sum 0..3. Sum B has a single text, and an unknown method number falls
// back to method 1, as RuleOf does for the diagrams. The wording matters for sum D by method 3
// alone. The views point at string literals, so they stay valid after the return.
std::vector<std::string_view> MethodLines(int sum, const NamingConditions& c, TextWording wording) {
  switch (sum) {
    case 0:
      return c.sumAMethod == 2 ? Lines(kSumA2) : Lines(kSumA1);
    case 1:
      return Lines(kSumB);
    case 2:
      return c.sumCMethod == 2 ? Lines(kSumC2) : Lines(kSumC1);
    default:
      if (c.sumDMethod == 2) return Lines(kSumD2);
      if (c.sumDMethod == 3)
        return wording == TextWording::kKm2 ? Lines(kSumD3Km2) : Lines(kSumD3Km3);
      return Lines(kSumD1);
  }
}

constexpr std::string_view kTextHeads[4] = {"　＜１＞　", "　＜２＞　", "　＜３＞　", "　＜４＞　"};

// ---------------------------------------------------------------------------
// Diagrams.
//
// A panel has seven rows: three for the family name (aligned at the bottom), the label
// row, and three for the example given name.  Every column of a panel is one half-width
// place for the bracket, one full-width place for the kanji, one half-width place for the
// right-hand bracket, and a half-width gap.

constexpr int kPanelRows = 7;
constexpr int kLabelRow = DiagramColumnRows::kLabelRow;
constexpr int kFirstGivenRow = DiagramColumnRows::kFirstGivenRow;
// The lead takes 4 columns, then twice a label of 22 and three columns of 5: 4 + 2 * (22 + 15) =
// 78.
constexpr int kMaxLabelColumns = 22;  // keeps both panels within 80 columns

using namespace diagram_line;

// An empty string marks a blank place; DiagramLines puts in spaces of the right width, so that the
// columns stay aligned.
struct Column {
  std::array<std::string, kPanelRows> left;
  std::array<std::string, kPanelRows> text;
  std::array<std::string, kPanelRows> right;
};

// The column of one sum for a family name of familyLength and the example given name of
// nameLength characters, as LayOutColumn lays it out, with a bracket from the first to the
// last character the sum counts.
Column BuildColumn(const MethodRule& rule, const std::array<std::string, 3>& family,
                   int familyLength, int nameLength) {
  const DiagramColumnRows rows = LayOutColumn(rule, family, familyLength, nameLength, kPanelRows);
  const std::vector<SumRole>& role = rows.role;
  Column column;
  for (int r = 0; r < kPanelRows; ++r) {
    column.text[r] = rows.text[r];
    column.right[r] = rows.right[r];
  }
  int first = rows.firstCounted;
  const int last = rows.lastCounted;
  // A sum of the given name alone opens its bracket in the label row.
  const bool beginsInLabelRow = first >= kFirstGivenRow && !rows.givenTotalAgain;
  if (beginsInLabelRow) first = kLabelRow;
  // Each rule in kMethodRules counts a given-name character or the １ below it, so last is a real
  // row. The label row has no role and keeps the plain carried line. Sum C by method 2 for one
  // kanji each gives top in row 1, passed in 2, carried in 3, passed in 4 and bottom in 5.
  for (int r = first; r <= last; ++r) {
    unsigned code = kCarried;
    if (r == first) {
      code = beginsInLabelRow ? kBeginsInLabelRow : kTop;
    } else if (r == last) {
      code = kBottom;
    } else if (role[r] == SumRole::kCounted) {
      code = kAdded;
    } else if (role[r] == SumRole::kPassed) {
      code = kPassed;
    }
    column.left[r] = RuledLine(code);
  }
  return column;
}

// The text padded to the given width with full-width spaces (a half-width one for an odd
// remainder).
std::string Padded(std::string text, int width) {
  int columns = TextWidth(text);
  for (; columns + 2 <= width; columns += 2) text += "　";
  if (columns < width) text += " ";
  return text;
}

// Keeps whole characters from the front until the next would pass the width, so a full-width one
// is not split: at width 5 two of them fit.
std::string CutToColumns(std::string_view text, int width) {
  std::string cut;
  int columns = 0;
  for (const std::string& ch : Characters(text)) {
    if (columns + CellWidth(ch) > width) break;
    columns += CellWidth(ch);
    cut += ch;
  }
  return cut;
}

struct DiagramLine {
  std::string text;
  bool caption = false;
};

// Builds the 15 lines of a diagram: seven rows for sums A and B, the caption, seven rows for C and
// D. The lines still carry trailing blanks, which ShowDiagram removes.
std::vector<DiagramLine> DiagramLines(const Settings& settings, int diagram,
                                      const SumLabels& labels) {
  const int L = std::clamp(settings.familyLength, 1, 3);
  const int dMethod = settings.conditions.sumDMethod;
  // Diagram 2 draws the methods 2, diagram 1 the methods 1 (sum D by method 3 when that is
  // the one in use).
  const std::array<const MethodRule*, 4> rules =
      diagram == 2 ? std::array{&RuleOf(0, 2), &RuleOf(1, 1), &RuleOf(2, 2), &RuleOf(3, 2)}
                   : std::array{&RuleOf(0, 1), &RuleOf(1, 1), &RuleOf(2, 1),
                                &RuleOf(3, dMethod == 3 ? 3 : 1)};
  std::array<std::string, 4> labelTexts;
  int width = 0;
  // Each label is padded later to the widest of the four, so that the columns of the two panels
  // stand under each other.
  for (int i = 0; i < 4; ++i) {
    labelTexts[i] =
        CutToColumns("《" + std::string(labels[i]) + "》" + settings.sumNames[i], kMaxLabelColumns);
    width = std::max(width, TextWidth(labelTexts[i]));
  }

  std::vector<DiagramLine> lines;
  for (int panel = 0; panel < 2; ++panel) {
    if (panel == 1) {
      const int captionIndex = diagram == 2 ? 1 : dMethod == 3 ? 2 : 0;
      lines.push_back(
          {std::string(captionIndex == 0 ? 15 : 16, ' ') + settings.diagramTexts[captionIndex],
           true});
    }
    std::array<Column, 6> columns;
    for (int c = 0; c < 6; ++c) {
      // c / 3 picks the left or the right sum of the panel and c % 3 + 1 the length of the given
      // name. In panel 1, c = 4 gives rules[3], sum D, with two characters.
      columns[c] = BuildColumn(*rules[2 * panel + c / 3], settings.familyName, L, c % 3 + 1);
    }
    for (int r = 0; r < kPanelRows; ++r) {
      std::string row = "　　";
      for (int c = 0; c < 6; ++c) {
        if (c % 3 == 0) row += Padded(r == kLabelRow ? labelTexts[2 * panel + c / 3] : "", width);
        const Column& col = columns[c];
        row += col.left[r].empty() ? " " : col.left[r];
        row += col.text[r].empty() ? "　" : col.text[r];
        row += col.right[r].empty() ? " " : col.right[r];
        row += " ";
      }
      lines.push_back({row, false});
    }
  }
  return lines;
}

// Half-width spaces become full-width ones on the printer.
std::string PrinterForm(std::string_view text) {
  // Going byte by byte is enough: the byte of a half-width space does not occur inside a multibyte
  // character of UTF-8 or Shift_JIS. The trim comes last and also takes the new full-width spaces,
  // so a blank row becomes an empty string.
  std::string out;
  for (char ch : text) {
    if (ch == ' ') {
      out += "　";
    } else {
      out += ch;
    }
  }
  return TrimRight(out);
}

void ShowDiagram(Console& console, const Settings& settings, int diagram, const SumLabels& labels,
                 Device device) {
  const Palette palette{settings.display.colourMode};
  const std::vector<DiagramLine> lines = DiagramLines(settings, diagram, labels);
  if (device == Device::kPrinter) {
    for (const DiagramLine& line : lines) console.PrinterLine(PrinterForm(line.text));
    return;
  }
  console.SetColour(palette.Normal());
  for (const DiagramLine& line : lines) {
    if (line.caption) {
      console.SetColour(palette.Question());
      console.PrintLine(TrimRight(line.text));
      // The second panel follows in this colour, and it is the one left behind for later output.
      console.SetColour(palette.Normal());
    } else {
      console.PrintLine(TrimRight(line.text));
    }
  }
}

}  // namespace

// Sum B is not asked because it has one method. A 1, C 1 and D 2, for instance, fit neither
// diagram and get the texts.
Explanation ChooseExplanation(const NamingConditions& c) {
  if (c.sumAMethod == 1 && c.sumCMethod == 1 && (c.sumDMethod == 1 || c.sumDMethod == 3)) {
    return Explanation::kDiagram1;
  }
  if (c.sumAMethod == 2 && c.sumCMethod == 2 && c.sumDMethod == 2) return Explanation::kDiagram2;
  return Explanation::kTexts;
}

void ShowMethodTexts(Console& console, const Settings& settings, TextWording wording,
                     Device device) {
  const Palette palette{settings.display.colourMode};
  for (int sum = 0; sum < 4; ++sum) {
    const std::string head = std::string(kTextHeads[sum]) + settings.sumNames[sum];
    const std::vector<std::string_view> lines = MethodLines(sum, settings.conditions, wording);
    if (device == Device::kPrinter) {
      console.PrinterLine(head);
      for (std::string_view line : lines) console.PrinterLine(line);
      continue;
    }
    console.SetColour(palette.Intro());
    console.PrintLine(head);
    console.SetColour(palette.Value());
    for (std::string_view line : lines) console.PrintLine(line);
  }
  if (device == Device::kScreen) console.SetColour(palette.Normal());
}

std::string MethodSentence(int sum, const NamingConditions& conditions, TextWording wording) {
  std::string sentence;
  for (std::string_view line : MethodLines(sum, conditions, wording)) {
    // The indents are full-width on some lines and half-width on others, and both have to go
    // before the lines are joined.
    sentence += WithoutBlanks(std::string(line));
  }
  for (std::string_view quote : {"「", "」"}) {
    for (std::size_t at; (at = sentence.find(quote)) != std::string::npos;) {
      sentence.erase(at, quote.size());
    }
  }
  return sentence;
}

void ShowMethodDiagram1(Console& console, const Settings& settings, const SumLabels& labels,
                        Device device) {
  ShowDiagram(console, settings, 1, labels, device);
}

void ShowMethodDiagram2(Console& console, const Settings& settings, const SumLabels& labels,
                        Device device) {
  ShowDiagram(console, settings, 2, labels, device);
}

Explanation ExplainMethods(Console& console, const Settings& settings, TextWording wording,
                           const SumLabels& labels, Device device) {
  const Explanation explanation = ChooseExplanation(settings.conditions);
  switch (explanation) {
    case Explanation::kDiagram1:
      ShowMethodDiagram1(console, settings, labels, device);
      break;
    case Explanation::kDiagram2:
      ShowMethodDiagram2(console, settings, labels, device);
      break;
    case Explanation::kTexts:
      ShowMethodTexts(console, settings, wording, device);
      break;
  }
  return explanation;
}

}  // namespace km
