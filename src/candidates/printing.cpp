#include "candidates/printing.h"

#include <algorithm>
#include <filesystem>

#include "candidates/candidate_table.h"
#include "candidates/review.h"
#include "console/printer.h"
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

void PrintGroup(Console& console, const Settings& settings, const ConditionTable& table, int g,
                int& total) {
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(kPrintingColour);
  console.PrintLine("ただ今、候補表を印刷中です。");
  console.SetColour(kPlainColour);
  console.Flush();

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
      const auto& n = settings.sumNames;
      console.PrinterLine();
      console.PrinterLine(" 番号   ＜姓＞ ＜名＞    名１  名２  名３   " + n[0] + "  " + n[1] +
                          "  " + n[2] + "  " + n[3] + "    評  価");
      console.PrinterLine();
    }
    console.PrinterText(NameLineText(v));
    PrintRatingLine(console, table, v.sums, Device::kPrinter);
    console.PrinterLine(Repeat("‥", 46));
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

std::string NameLineText(const NameLineValues& v) {
  std::string line = "(" + Console::UsingText("###", v.number) + ")  " + FamilyField(v.family);
  switch (v.length) {
    case 1:
      line += "    " + v.kanji[0] + "  ";
      break;
    case 2:
      line += "   " + v.kanji[0] + v.kanji[1] + " ";
      break;
    default:
      line += "  " + v.kanji[0] + v.kanji[1] + v.kanji[2];
      break;
  }
  const int n = std::clamp(v.length, 1, 3);
  for (int i = 0; i < n; ++i) line += Console::UsingText("#####", v.strokes[i]);
  line += n == 1 ? "           " : n == 2 ? "      " : " ";
  for (int s : v.sums) line += Console::UsingText("#######", s);
  return line + "   ";
}

void PrintSelectionAccount(Console& console, const Settings& settings,
                           const SelectionAccount& account, int total) {
  const std::string family = settings.FamilyText();
  console.PrinterLine();
  console.PrinterLine();
  console.PrinterLine("  " + settings.ChildWord() + "の名前について" + family +
                      "さんが最初に名前の候補を選択された");
  console.PrinterLine(MomentText(account.firstDate, account.firstTime) + "から、" +
                      "最後に名前の候補を選択された");
  console.PrinterLine(MomentText(account.lastDate, account.lastTime) + "までに、" + family +
                      "さんが選ばれた「読み」あるいは字の画数の組み合わせから、合計して");
  console.PrinterLine(" " + Console::UsingText("###,###,###,###", account.possibleNames));
  console.PrinterLine("の数の名前の候補が出ました。");
  console.PrinterLine("  また、それらの組み合わせの中で" + family +
                      "さんが選ばれた文字による組み合わせでは");
  console.PrinterLine(" " + Console::UsingText("###,###,###,###", account.formedNames));
  console.PrinterLine("の数の名前の候補が出ました。");
  console.PrinterLine(
      "  それらの中から" + family +
      "さんの選ばれた名前の候補がご覧のように現在、候補表に第１群から第３群まで合わせて" + " " +
      TotalText(total) + "入っています。");
  console.PrinterLine();
  console.PrinterLine(
      "  "
      "候補表には最大300までの名前しか登録できませんので、より良い名前の候補が入った度に整理してく"
      "ださい。");
}

void PrintCandidateSheet(Console& console, Settings& settings, TableInUse& tableInUse,
                         const std::string& path, SheetWriter sheet) {
  const ConditionTable& table = tableInUse.Get(settings);
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(kPrintingColour);
  console.PrintLine("ただ今、候補表を印刷中です。");
  console.SetColour(kPlainColour);
  console.Flush();
  if (sheet == nullptr) {
    throw PrinterError(path, "このプログラムは PDF の用紙「" + path +
                                 "」を作れません。メニュー５から印刷して下さい。");
  }
  const SheetContent content =
      GatherSheet(settings, table, AllCandidates(settings.sex), console.DateText());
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
  console.PrintLine("候補表の " + std::to_string(content.NameCount()) + " の名前を、A4 で " +
                    std::to_string(pages) + " ページの PDF にして、ファイル「" + shown +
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
    console.PrinterLine();
    console.PrinterLine("次の条件で計算した結果を、評価として示します。");
    const Explanation explanation = ChooseExplanation(settings.conditions);
    if (explanation != Explanation::kTexts) {
      // A run started with 5 was handed over from another program's main menu, which
      // has shown the wait line already.
      if (ReadInstruction() != 5) ShowPleaseWait(console, m);
      HandOver(console, settings, "KM4", explanation == Explanation::kDiagram1 ? 21 : 22);
    }
    ShowMethodTexts(console, settings, TextWording::kKm3, Device::kPrinter);
  }
  console.PrinterLine();
  console.PrinterLine("画数条件表は「" + settings.conditions.conditionTableName + "」です。");
  console.PrinterLine();
  console.PrinterLine(
      "画数種類は" + settings.conditions.strokeKindName +
      "ですが、辞書もこの画数種類で示される画数も名前を選択された時点でのものです。");
  int total = 0;
  for (int g = 3; g >= 1; --g) PrintGroup(console, settings, table, g, total);
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("候補表に入っている候補の印刷を終わります。");
  PrintSelectionAccount(console, settings, ReadStatistics(settings.sex), total);
  const std::string where = console.EndPrintout();
  console.PrintLine();
  console.PrintLine(where);
  console.PrintLine();
  WaitForKey(console, m);
}

}  // namespace km
