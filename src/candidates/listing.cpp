/*
 * Prints the candidate table group by group, from group 3 down to group 1, and closes with a
 * report from the naming statistics. The reading marks are loaded once, while the candidates and
 * the names of the sums are fetched again for each group. For each name, room is made on the page,
 * a page break may follow, and then the name is printed; one line counter per group ties these
 * steps together. The total over the groups goes into the closing report.
 */
#include "candidates/listing.h"

#include <optional>

#include "candidates/candidate_table.h"
#include "candidates/review.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/dictionary.h"

namespace km {
namespace {

// The number at the start of the characters start..start+count-1 (from 1), as a number
// is read from a text: blanks before it are passed over, anything else ends it.
long long NumberAt(const std::string& text, std::size_t start, std::size_t count) {
  // Positions count from 1: in "2026/03/04" the two characters from 6 are "03", which gives 3.
  const std::string part = Mid(text, start, count);
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  bool negative = false;
  if (i < part.size() && (part[i] == '-' || part[i] == '+')) negative = part[i++] == '-';
  long long n = 0;
  // Without a digit n stays 0, so an empty date or time gives 0. The callers take at most four
  // characters, which keeps n far from overflow.
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) n = n * 10 + (part[i] - '0');
  return negative ? -n : n;
}

}  // namespace

std::string MomentText(const std::string& date, const std::string& time) {
  const long long hour = NumberAt(time, 1, 2);
  const bool afternoon = hour > 11;
  // NumberText brings the blanks around each number. Noon is hour 0 of the afternoon: 12 gives 午後
  // 0, 23 gives 午後 11, and 0 stays 午前 0.
  return Console::NumberText(NumberAt(date, 1, 4)) + "年" +
         Console::NumberText(NumberAt(date, 6, 2)) + "月" +
         Console::NumberText(NumberAt(date, 9, 2)) + "日" + " " + (afternoon ? "午後" : "午前") +
         Console::NumberText(afternoon ? hour - 12 : hour) + "時" +
         Console::NumberText(NumberAt(time, 4, 2)) + "分";
}

// The counter つ goes only up to nine: 9 gives " 9 つ", 10 gives " 10 ".
std::string TotalText(int total) { return Console::NumberText(total) + (total < 10 ? "つ" : ""); }

void ShowSelectionAccount(Console& console, const Settings& settings,
                          const SelectionAccount& account, int total) {
  const Palette p{settings.display.colourMode};
  const std::string family = settings.FamilyText();
  console.SetColour(p.Value());
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("  " + settings.ChildWord() + "の名前について" + family +
                    "さんが最初に名前の候補を選択された");
  console.SetColour(p.Normal());
  console.PrintText(MomentText(account.firstDate, account.firstTime));
  console.SetColour(p.Value());
  console.PrintLine("から、");
  console.PrintLine("　最後に名前の候補を選択された");
  console.SetColour(p.Normal());
  console.PrintText(MomentText(account.lastDate, account.lastTime));
  console.SetColour(p.Value());
  console.PrintLine("までに、");
  console.PrintLine();
  console.PrintLine("　" + family +
                    "さんが選ばれた「読み」あるいは字の画数の組み合わせから、合計して");
  console.SetColour(p.Heading());
  // The mask is 15 characters wide, so both counts of the account end in the same column: 1234567
  // becomes 1,234,567 behind six blanks.
  console.PrintLine(" " + Console::UsingText("###,###,###,###", account.possibleNames));
  console.SetColour(p.Value());
  console.PrintLine("の数の名前の候補が出ました。");
  console.PrintLine("  また、それらの組み合わせの中で" + family +
                    "さんが選ばれた文字による組み合わせでは");
  console.SetColour(p.Heading());
  console.PrintLine(" " + Console::UsingText("###,###,###,###", account.formedNames));
  console.SetColour(p.Value());
  console.PrintLine("　の数の名前の候補が出ました。");
  console.PrintLine("  それらの中から" + family + "さんの選ばれた名前の候補がご覧のように現在、");
  console.PrintLine("　候補表に第１群から第３群まで合わせて");
  console.SetColour(p.Heading());
  console.PrintText(" " + TotalText(total));
  console.SetColour(p.Value());
  console.PrintLine("入っています。");
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintLine(
      "  "
      "候補表には最大300までの名前しか登録できませんので、より良い名前の候補が入った度に整理してく"
      "ださい。");
}

void ListCandidates(Console& console, Settings& settings, const ConditionTable& table) {
  const Palette p{settings.display.colourMode};
  int total = 0;
  const CandidateReadingMarks marks =
      CandidateReadingMarks::Load(settings.sex, AllCandidates(settings.sex));
  for (int g = 3; g >= 1; --g) {
    // This writes into the caller's settings, so they cannot be const; it has to precede the
    // printing of the names, which takes the settings.
    settings.sumNames = ReadDictionaryHeader(settings.DictionaryFile()).sumNames;
    int groupCount = 0;
    int lineCounter = 0;
    console.ClearWindow();
    console.SetColour(p.Normal());
    console.PrintLine(GroupLabel(g) + "に入っている" + settings.ChildWord() +
                      "の名前の候補を紹介します。");
    ShortPause(console, settings.display.displaySpeed);
    // The number shown is the place within the group, so it starts again at 1, while total runs on
    // over the groups.
    long long number = 0;
    // The window starts at row 2, so the group heading on row 1 stays while the pages below it
    // change.
    console.SetTextWindow(2, Screen::kRows);
    for (const Candidate& c : AllCandidates(settings.sex)) {
      if (c.group != g) continue;
      ++total;
      ++groupCount;
      ++number;
      // This must come before PageBreak: a name with a reading takes two rows, and when 17 of the
      // 18 rows are taken it has to go to the next page whole.
      MakeRoomOnPage(lineCounter, CandidateRows(marks, c));
      const std::optional<double> answer =
          PageBreak(console, lineCounter, p.m, PageBreakKind::kClose);
      if (answer && *answer == 900) {
        // The window must be the whole screen again before it is cleared, or the heading on row 1
        // would stay.
        console.SetTextWindow();
        console.ClearWindow();
        console.PrintLine("作業をお開きにします。");
        ShortPause(console, settings.display.displaySpeed);
        return;
      }
      ShowCandidateInList(console, settings, table, marks, c, number, lineCounter);
    }
    console.SetColour(p.Normal());
    if (groupCount == 0) {
      console.SetTextWindow();
      console.ClearWindow();
      console.PrintLine();
      console.PrintLine();
      console.PrintLine(GroupLabel(g) + "に入っている名前はありません。");
    } else {
      console.PrintLine(GroupLabel(g) + "の名はこれで全てです。");
    }
    WaitForKey(console, p.m);
    console.SetTextWindow();
    console.ClearWindow();
  }
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("候補表に入っている候補の紹介を終わります。");
  ShowSelectionAccount(console, settings, ReadStatistics(settings.sex), total);
  WaitForKey(console, p.m);
}

}  // namespace km
