#include "candidates/printing.h"

#include <algorithm>
#include <filesystem>

#include "candidates/candidate_table.h"
#include "candidates/review.h"
#include "console/codec.h"
#include "console/kana.h"
#include "console/printer.h"
#include "console/text.h"
#include "evaluation/methods.h"
#include "shell/handover.h"

namespace km {
namespace {

// The screen colours while the table is printed do not follow colourMode.
constexpr int kPrintingColour = 23;
constexpr int kPlainColour = 7;

std::string Repeat(std::string_view text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// The text in a field of the given columns: flush left, or flush right.
std::string Left(std::string_view text, int columns) { return PadToWidth(text, columns); }
std::string Right(std::string_view text, int columns) {
  return std::string(std::max(0, columns - TextWidth(text)), ' ') + std::string(text);
}

// The fields of a name line: the number, the family name, the given name, the stroke
// counts of its kanji and the four sums; the marks follow.  Every header stands over its
// values, flush right over the numbers.
constexpr int kNumberColumns = 5;
constexpr int kNameColumns = 6;
constexpr int kCountColumns = 6;
constexpr char kGap[] = "  ";
// Where the given name begins (from 0): its reading is printed under it.
constexpr int kGivenNameColumn = kNumberColumns + 2 + kNameColumns + 2;

}  // namespace

std::string NameHeaderText(const std::array<std::string, 4>& sumNames) {
  std::string line = Left(" 番号", kNumberColumns) + kGap + Left("＜姓＞", kNameColumns) + kGap +
                     Left("＜名＞", kNameColumns);
  for (const char* k : {"名１", "名２", "名３"}) line += Right(k, kCountColumns);
  line += kGap;
  for (const std::string& name : sumNames) line += Right(name, kCountColumns);
  return line + "    評  価";
}

namespace {

// Prints a line broken into lines of at most 80 columns.
void PrintWrapped(Console& console, std::string_view text) {
  for (const std::string& line : WrapForPrinter(text)) console.PrinterLine(line);
}

// The reading of a candidate under its given name, as the lists show it, with the mark of
// a reading that the kanji do not give (on a line of its own where the line would be too
// long); a reading still open says so.
void PrintReadingLine(Console& console, const CandidateReadingMarks& marks, const Candidate& c) {
  const std::string indent(kGivenNameColumn, ' ');
  const std::string reading = marks.Of(c);
  if (reading.empty()) {
    console.PrinterLine(indent + "読み　（未定）");
    return;
  }
  const std::string line = indent + ReadingLineText(reading, marks.IsGeneral(c));
  if (TextWidth(line) <= kPrinterColumns) {
    console.PrinterLine(line);
    return;
  }
  PrintWrapped(console, indent + ReadingLineText(reading, true));
  console.PrinterLine(indent + "（" + kUnusualReadingMark + "）");
}

// The screen while the printout or the sheet is made.
void ShowPrintingNow(Console& console) {
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(kPrintingColour);
  console.PrintLine("ただ今、候補表を印刷中です。");
  console.SetColour(kPlainColour);
  console.Flush();
}

void PrintGroup(Console& console, const Settings& settings, const ConditionTable& table,
                const CandidateReadingMarks& marks, int g, int& total) {
  ShowPrintingNow(console);

  console.PrinterLine();
  console.PrinterLine(GroupLabel(g) + "に入っている" + settings.ChildWord() + "の名前です。");
  int groupCount = 0;
  long long number = 0;
  for (const Candidate& c : AllCandidates(settings.sex)) {
    if (c.group != g) continue;
    ++total;
    ++groupCount;
    ++number;
    const NameLineValues v = CandidateLineValues(settings, c, number);
    if (groupCount == 1) {
      console.PrinterLine();
      console.PrinterLine(NameHeaderText(settings.sumNames));
      console.PrinterLine();
    }
    console.PrinterText(NameLineText(v));
    PrintRatingLine(console, table, v.sums, Device::kPrinter);
    PrintReadingLine(console, marks, c);
    console.PrinterLine(Repeat("‥", kPrinterColumns / 2 - 1));
  }
  if (groupCount == 0) {
    console.PrinterLine();
    console.PrinterLine("失礼いたしました。" + GroupLabel(g) + "に入っている名前はありません。");
  } else {
    console.PrinterLine(GroupLabel(g) + "の名はこれで全てです。");
  }
  console.PrinterLine();
  console.PrinterLine();
}

}  // namespace

std::vector<std::string> WrapForPrinter(std::string_view text, int columns) {
  // A line does not begin with these: they stay at the end of the line before.
  static const std::string_view kNoLineStart[] = {"、", "。", "，", "．", "」", "）", "』", "ー"};
  auto noStart = [](const std::string& ch) {
    return std::find(std::begin(kNoLineStart), std::end(kNoLineStart), ch) !=
           std::end(kNoLineStart);
  };
  std::vector<std::string> lines;
  const std::vector<std::string> chars = Characters(text);
  std::size_t start = 0;
  while (start < chars.size()) {
    std::size_t end = start;
    int width = 0;
    while (end < chars.size() && width + CellWidth(chars[end]) <= columns) {
      width += CellWidth(chars[end]);
      ++end;
    }
    // A mark that may not begin a line goes back to the line before, with the character
    // in front of it when the line is full.
    while (end < chars.size() && noStart(chars[end]) && end - start > 1) --end;
    std::string line;
    for (std::size_t i = start; i < end; ++i) line += chars[i];
    lines.push_back(line);
    start = end;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string NameLineText(const NameLineValues& v) {
  std::string line = "(" + Console::UsingText("###", v.number) + ")";
  line = Left(line, kNumberColumns) + kGap;
  line += Left(v.family[0] + v.family[1] + v.family[2], kNameColumns) + kGap;
  const int n = std::clamp(v.length, 1, 3);
  std::string given;
  for (int i = 0; i < n; ++i) given += v.kanji[i];
  line += Left(given, kNameColumns);
  for (int i = 0; i < 3; ++i) {
    line += Right(i < n ? std::to_string(v.strokes[i]) : "", kCountColumns);
  }
  line += kGap;
  for (int s : v.sums) line += Right(std::to_string(s), kCountColumns);
  return line + "   ";
}

std::string PrintoutHeading(const Settings& settings, const std::string& date,
                            const std::string& time) {
  const std::string day = date.size() >= 10 ? date.substr(0, 4) + "年" + date.substr(5, 2) + "月" +
                                                  date.substr(8, 2) + "日"
                                            : date;
  const std::string minute =
      time.size() >= 5 ? time.substr(0, 2) + "時" + time.substr(3, 2) + "分" : time;
  return "  " + settings.FamilyText() + "家　" + settings.ChildWord() + "の名前の候補表　" + day +
         " " + minute + " 印刷";
}

void PrintSelectionAccount(Console& console, const Settings& settings,
                           const SelectionAccount& account, int total) {
  const std::string family = settings.FamilyText();
  console.PrinterLine();
  console.PrinterLine();
  PrintWrapped(console, "  " + settings.ChildWord() + "の名前について" + family +
                            "さんが最初に名前の候補を選択された");
  PrintWrapped(console, MomentText(account.firstDate, account.firstTime) + "から、" +
                            "最後に名前の候補を選択された");
  PrintWrapped(console, MomentText(account.lastDate, account.lastTime) + "までに、" + family +
                            "さんが選ばれた「読み」あるいは字の画数の組み合わせから、合計して");
  PrintWrapped(console, " " + Console::UsingText("###,###,###,###", account.possibleNames));
  PrintWrapped(console, "の数の名前の候補が出ました。");
  PrintWrapped(console, "  また、それらの組み合わせの中で" + family +
                            "さんが選ばれた文字による組み合わせでは");
  PrintWrapped(console, " " + Console::UsingText("###,###,###,###", account.formedNames));
  PrintWrapped(console, "の数の名前の候補が出ました。");
  PrintWrapped(
      console,
      "  それらの中から" + family +
          "さんの選ばれた名前の候補がご覧のように現在、候補表に第１群から第３群まで合わせて" + " " +
          TotalText(total) + "入っています。");
  console.PrinterLine();
  PrintWrapped(
      console,
      "  "
      "候補表には最大300までの名前しか登録できませんので、より良い名前の候補が入った度に整理してく"
      "ださい。");
}

void PrintCandidateSheet(Console& console, Settings& settings, TableInUse& tableInUse,
                         const std::string& path, SheetWriter sheet) {
  const ConditionTable& table = tableInUse.Get(settings);
  ShowPrintingNow(console);
  if (sheet == nullptr) {
    throw PrinterError(path, "このプログラムは PDF の用紙「" + path +
                                 "」を作れません。メニュー５から印刷して下さい。");
  }
  const std::vector<Candidate> candidates = AllCandidates(settings.sex);
  const CandidateReadingMarks marks = CandidateReadingMarks::Load(settings.sex, candidates);
  const SheetContent content = GatherSheet(settings, table, candidates, console.DateText(), &marks);
  const int pages = sheet(content, path);
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  const std::string shown = ec ? path : absolute.lexically_normal().string();
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("候補表に入っている候補の印刷を終わります。");
  console.PrintLine();
  console.PrintLine("候補表の名前 " + std::to_string(content.NameCount()) + " 個を、A4 で " +
                    std::to_string(pages) + " ページの PDF の用紙にして、ファイル「" + shown +
                    "」に書きました。");
  console.PrintLine();
  WaitForKey(console, settings.display.colourMode);
}

void PrintCandidates(Console& console, Settings& settings, TableInUse& tableInUse,
                     bool afterDiagram, SheetWriter sheet) {
  const Printer printer(console.options().printer);
  if (printer.IsSheet()) {
    PrintCandidateSheet(console, settings, tableInUse, printer.Target(), sheet);
    return;
  }
  const ConditionTable& table = tableInUse.Get(settings);
  const int m = settings.display.colourMode;
  if (!afterDiagram) {
    console.BeginPrintout();
    // Each printout opens with a heading of its own, so that printouts that follow each
    // other in one file stay apart.
    console.PrinterLine(Repeat("=", kPrinterColumns - 2));
    console.PrinterLine(PrintoutHeading(settings, console.DateText(), console.TimeText()));
    console.PrinterLine(Repeat("=", kPrinterColumns - 2));
    console.PrinterLine();
    console.PrinterLine("次の条件で計算した結果を、評価として示します。");
    const Explanation explanation = ChooseExplanation(settings.conditions);
    if (explanation != Explanation::kTexts) {
      // A run started with 5 was handed over from another program's main menu, which
      // has shown the wait line already.
      if (ReadInstruction() != kMenuCandidatePrinting) ShowPleaseWait(console, m);
      HandOver(console, settings, kProgramKm4,
               explanation == Explanation::kDiagram1 ? kPrintDiagram1 : kPrintDiagram2);
    }
    ShowMethodTexts(console, settings, TextWording::kKm3, Device::kPrinter);
  }
  console.PrinterLine();
  console.PrinterLine("画数条件表は「" + settings.conditions.conditionTableName + "」です。");
  console.PrinterLine();
  PrintWrapped(console,
               "画数種類は" + settings.conditions.strokeKindName +
                   "ですが、辞書もこの画数種類で示される画数も名前を選択された時点でのものです。");
  int total = 0;
  const CandidateReadingMarks marks =
      CandidateReadingMarks::Load(settings.sex, AllCandidates(settings.sex));
  for (int g = 3; g >= 1; --g) PrintGroup(console, settings, table, marks, g, total);
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("候補表に入っている候補の印刷を終わります。");
  PrintSelectionAccount(console, settings, ReadStatistics(settings.sex), total);
  console.PrinterLine();
  console.PrinterLine();
  const std::string where = console.EndPrintout();
  console.PrintLine();
  console.PrintLine(where);
  console.PrintLine();
  WaitForKey(console, m);
}

}  // namespace km
