/*
 * Shows the stroke-count combinations held in session.work as a paged list, lets the user pick one
 * by number and presents the pick with its rating. ShowCombinationList loads the stars of examined
 * combinations, prints the rows, shows the pattern summary of a search and hands over to
 * ChooseCombination, which shows the list again and asks for a number. Control then ends in
 * ShowChosenCombination, or in a reset of the naming work when the user answers 900. Combination
 * numbers are 1-based on screen and in currentCombination, while the vectors behind them are
 * 0-based. The rechoiceMode flag has to be set before the headings are printed, because it decides
 * where the scrolling window begins.
 */
#include "naming/combination_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "console/files.h"
#include "console/helpers.h"
#include "evaluation/condition_table.h"
#include "evaluation/sums.h"
#include "naming/examined_file.h"

namespace km {
namespace {

// Indexed by pattern number minus 1. The first eight patterns have ◎ for the first mark, the last
// eight ○. Each label ends in が because ShowPatternSummary continues the sentence with the count.
constexpr std::array<const char*, kPatternCount> kPatternLabels = {
    "  ◎◎◎◎が", "　◎◎◎○が", "  ◎◎○◎が", "　◎○◎◎が", "  ◎◎○○が", "　◎○◎○が", "  ◎○○◎が", "　◎○○○が",
    "  ○◎◎◎が", "　○◎◎○が", "　○◎○◎が", "　○○◎◎が", "　○◎○○が", "　○○◎○が", "　○○○◎が", "　○○○○が",
};

// Answer of the prompts that leave menu 2.
constexpr int kLeaveMenu2 = 900;

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// "つ" follows a count below 10.
std::string CountText(long long count) {
  // For example, 9 gets the suffix and 10 does not.
  return Console::NumberText(count) + (count < 10 ? "つ" : "");
}

// The lead, the family part and the given-name part of the column heading, and the
// separators behind the sum names, by name length and family length.
std::string ColumnHeading(int n, int familyLength, const std::array<std::string, 4>& sumNames) {
  // The spacing here is matched by hand to the rows of PrintRow, so a change of a width here needs
  // the matching change in LayoutOf, and the other way round.
  std::string text;
  text += n == 3 ? Spaces(3) : Spaces(2);
  switch (familyLength) {
    case 1:
      text += "番号       姓     ";
      break;
    case 2:
      text += "番号    姓１ 姓２ ";
      break;
    default:
      text += "番号  姓１姓２姓３";
      break;
  }
  switch (n) {
    case 1:
      text += "  名１       　";
      break;
    case 2:
      text += " 名１ 名２    ";
      break;
    default:
      text += " 名１ 名２ 名３　  ";
      break;
  }
  // Three separators stand between four names. Names of three kanji take narrow ones, since their
  // given-name part of the heading is the longest.
  const std::array<const char*, 3> separators = n == 3
                                                    ? std::array<const char*, 3>{" ", "  ", "  "}
                                                    : std::array<const char*, 3>{"　", "　", "　"};
  for (int i = 0; i < 3; ++i) text += sumNames[i] + separators[i];
  text += sumNames[3];
  text += n == 1 ? "    評  価" : n == 2 ? "      評  価" : "  評  価";
  return text;
}

// The spacing of a row around the family strokes, by name length and family length.
struct RowLayout {
  int before;           // spaces before the family strokes
  const char* picture;  // of each family stroke
  int after;            // spaces after them
  int afterGiven;       // spaces after the given strokes
  int closing;          // spaces after the sums
};

// Both arguments must be 1..3, as they index the table unchecked. Within one name length the
// family part keeps its total width whatever the family length, so the columns behind it stay in
// line: for n = 1 it is 4+5+5, 2+2*5+2 and 1+3*4+1, 14 columns each time.
RowLayout LayoutOf(int n, int familyLength) {
  static constexpr RowLayout kLayouts[3][3] = {
      {{4, "#####", 5, 6, 4}, {2, "#####", 2, 6, 4}, {1, "####", 1, 6, 4}},
      {{3, "#####", 4, 2, 5}, {1, "#####", 1, 2, 5}, {0, "####", 0, 2, 5}},
      {{4, "#####", 4, 1, 1}, {2, "#####", 1, 1, 1}, {0, "####", 1, 1, 1}},
  };
  return kLayouts[n - 1][familyLength - 1];
}

// The sums are computed afresh from the current settings on each call, so a row of the list and
// the later display of the chosen combination agree as long as the settings stay the same.
Sums SumsOf(const Km2Session& session, const Combination& combination) {
  const Settings& s = session.settings;
  return ComputeSums(s.familyLength, s.familyStrokes, session.work.nameLength, combination,
                     s.conditions);
}

// k is the 1-based number of the row and must name an existing combination, because it is used as
// an index without a check.
void PrintRow(Console& console, const Km2Session& session, int k) {
  const Settings& s = session.settings;
  const NamingWork& work = session.work;
  const Palette p{s.display.colourMode};
  const int n = work.nameLength;
  const Combination& c = work.combinations[k - 1];
  // The examined marks may be fewer than the combinations; a combination without a mark counts as
  // not examined.
  const bool examined = k - 1 < static_cast<int>(work.examined.size()) && work.examined[k - 1];
  console.SetColour(p.Star());
  console.PrintText(examined ? "☆" : "　");
  const Sums sums = SumsOf(session, c);
  const RowLayout layout = LayoutOf(n, s.familyLength);
  console.SetColour(p.Value());
  // The number has a fixed width, so the columns stay aligned from row 9 to row 10.
  console.PrintText("(" + Console::UsingText(n == 1 ? "##" : "###", k) + ")");
  console.PrintText(Spaces(layout.before));
  for (int i = 0; i < s.familyLength; ++i) console.PrintUsing(layout.picture, s.familyStrokes[i]);
  console.PrintText(Spaces(layout.after));
  console.SetColour(p.Highlight());
  for (int i = 0; i < n; ++i) console.PrintUsing("#####", c[i]);
  console.PrintText(Spaces(layout.afterGiven));
  console.SetColour(p.Value());
  for (int sum : sums) console.PrintUsing("########", sum);
  console.PrintText(Spaces(layout.closing));
  PrintRatingLine(console, session.conditionTable, sums);
  console.SetColour(p.Normal());
}

// A choice typed at a list prompt: 0 shows more, 900 leaves menu 2, 1..count chooses.
enum class ListAnswer { kMore, kLeave, kChosen, kRefused };

// The answer is a double as typed, so 2.5 is refused and a kChosen answer converts to int without
// loss. The test for 900 comes before the range test, so 900 leaves the menu whatever the count
// is.
ListAnswer ClassifyChoice(double answer, int count) {
  if (answer == 0) return ListAnswer::kMore;
  if (answer == kLeaveMenu2) return ListAnswer::kLeave;
  if (answer >= 1 && answer <= count && answer == std::floor(answer)) return ListAnswer::kChosen;
  return ListAnswer::kRefused;
}

// Said when a choice names no combination of the list; the question is asked again.
void RefuseChoice(Console& console, const Km2Session& session) {
  // Only tells the valid range and pauses; asking again is left to the loop of the caller.
  const Palette p{session.settings.display.colourMode};
  console.SetColour(p.Notice());
  console.PrintLine("その番号の組み合わせはありません。1から" +
                    std::to_string(session.work.combinations.size()) +
                    "までの番号を打って下さい。");
  ShortPause(console, session.settings.display.displaySpeed);
}

// Leaving menu 2 from a list prompt with 900.
void LeaveFromList(Console& console, Km2Session& session) {
  // The callers return false right after this, which tells their own caller that nothing was
  // chosen.
  const Palette p{session.settings.display.colourMode};
  session.work.rechoiceMode = false;
  console.SetColour(p.Intro());
  console.PrintLine("漢字の組み合わせからの検討を終わります。");
  ShortPause(console, session.settings.display.displaySpeed);
  ResetNamingWork(session.work);
  console.SetTextWindow();
}

// The search line above the first list of a search.
void PrintSearchLine(Console& console, const Km2Session& session) {
  // The finishing time is taken when this line is printed, while the starting time was stored in
  // the work earlier.
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  console.SetColour(p.Normal());
  console.PrintText("　計算開始時刻" + session.work.searchStart);
  console.SetColour(p.Intro());
  console.PrintText("  " + s.FamilyText() + "家の好条件画数");
  console.SetColour(p.Request());
  console.PrintText("(" + Console::NumberText(session.work.nameLength) + "字の場合) ");
  console.SetColour(p.Normal());
  console.PrintLine("計算終了時刻" + console.TimeText());
}

// Nothing was found: the user is sent back to the main menu.
void ReportEmptyList(Console& console, const Km2Session& session) {
  // Changes nothing in the session; ShowCombinationList returns false after it.
  const Settings& s = session.settings;
  console.PrintLine();
  console.PrintLine();
  console.PrintLine(
      "好条件画数の計算結果が出てきません。本当に好条件となる組み合わせがない場合もありますが"
      "（特に、名前を１文字に指定している場合。）、好条件が記入されていない画数条件表を選択さ"
      "れた可能性もあります。");
  ShortPause(console, s.display.displaySpeed);
  console.PrintLine(
      "とりあえず、最初のメニューに戻ります。６番を選んで好条件画数を記入するか、好条件画数の"
      "記入された画数条件表を選択して下さい。");
  WaitForKey(console, s.display.colourMode);
}

// Limits the text window to the rows from `top` down, or from the row below the text
// printed so far when that took more rows.
void BelowPrintedText(Console& console, int top) {
  // For example, with top 4 and headings that leave the cursor on row 6, the window starts at row
  // 6 and the headings are not overwritten.
  console.SetTextWindow(std::max(top, console.screen().row()), Screen::kRows);
}

// The heading lines and the text window of a list (first or re-choice).
void PrintListHeadings(Console& console, const Km2Session& session) {
  // The first list starts one row lower than the re-choice list, which leaves room for the search
  // line above its headings.
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  console.PrintLine("左端に星がついているものは検討済みです（再検討することはできます。）。");
  console.SetColour(p.Intro());
  console.PrintLine(ColumnHeading(session.work.nameLength, s.familyLength, s.sumNames));
  console.SetColour(p.Normal());
  // The rows scroll below the headings, however many rows these took (long sum names of a
  // dictionary wrap the column heading).
  BelowPrintedText(console, session.work.rechoiceMode ? 3 : 4);
}

// How a list shown for the choice ended.
enum class RechoiceEnd { kEnd, kChosen, kLeave };

// On kEnd the caller needs pageFirst to draw the last page again before it repeats its question.
struct RechoiceResult {
  RechoiceEnd end = RechoiceEnd::kEnd;
  int chosen = 0;     // for kChosen
  int pageFirst = 1;  // the first row of the page shown last
};

// The rows first..last of the list.
void PrintRows(Console& console, const Km2Session& session, int first, int last) {
  for (int k = first; k <= last; ++k) PrintRow(console, session, k);
}

// The list in re-choice mode: every page asks for a choice.  A number that names no
// combination is refused under the page drawn again, so that no row scrolls away.
RechoiceResult ShowRechoiceList(Console& console, Km2Session& session) {
  // Returns kEnd when the rows run out without a choice, also for a list too short to fill a page;
  // ChooseCombination then asks the final question itself.
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  console.ClearWindow();
  console.PrintText(" ");
  PrintListHeadings(console, session);
  const int count = static_cast<int>(work.combinations.size());
  RechoiceResult result;
  int rowCounter = 0;
  for (int k = 1; k <= count; ++k) {
    ++rowCounter;
    // The question comes before row k is printed. The first page thus holds rows 1..17 and asks at
    // k = 18; after the reset to 0, row 18 is printed uncounted, so the next page holds rows
    // 18..35 and asks at k = 36.
    if (rowCounter == 18) {
      for (;;) {
        console.SetColour(p.Question());
        console.PrintText("検討する画数の組み合わせの番号を打ってリターンしてください。");
        console.SetColour(p.Normal());
        console.PrintText(
            "画面上に検討したい画数の組み合わせがない場合は、リターンしてください。次の画面に移り"
            "ます。");
        const double answer = console.AskNumber(
            "900を打ってリターンすると漢字の組み合わせからの検討を終え、最初のメニューに戻ります"
            "。");
        console.SetColour(p.Normal());
        // The whole count is accepted, not just the rows on the page, so a number from an earlier
        // or later page can be chosen as well.
        const ListAnswer kind = ClassifyChoice(answer, count);
        if (kind == ListAnswer::kRefused) {
          console.ClearWindow();
          // Row k is still unprinted here, so the page to restore ends at k - 1.
          PrintRows(console, session, result.pageFirst, k - 1);
          RefuseChoice(console, session);
          continue;
        }
        if (kind == ListAnswer::kLeave) {
          result.end = RechoiceEnd::kLeave;
          return result;
        }
        rowCounter = 0;
        if (kind == ListAnswer::kChosen) {
          result.end = RechoiceEnd::kChosen;
          result.chosen = static_cast<int>(answer);
          return result;
        }
        console.ClearWindow();
        // Row k opens the new page. Without this update a refused number would bring back the rows
        // of an earlier page.
        result.pageFirst = k;
        break;
      }
    }
    PrintRow(console, session, k);
  }
  return result;
}

// The pattern summary of a search: the share of every mark pattern and the total.
void ShowPatternSummary(Console& console, Km2Session& session) {
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintText("ご覧の通り" + s.FamilyText() + "家の");
  console.SetColour(p.Request());
  console.PrintText(s.conditions.conditionTableName + "の画数条件表による" +
                    Console::NumberText(work.nameLength) + "文字");
  console.SetColour(p.Normal());
  console.PrintLine("の名の場合は");
  console.SetColour(p.Value());
  const PatternCounts& c = work.patternCounts;
  // The counts are cumulative over the patterns, so the share of one pattern is a difference:
  // counts of 3, 3, 8 give shares of 3, 0 and 5, and the pattern with 0 is not printed.
  auto before = [&](int k) { return k == 1 ? 0 : c[k - 2]; };  // C(k-1), C0 = 0
  for (int k = 1; k <= kPatternCount; ++k) {
    const int share = c[k - 1] - before(k);
    if (share > 0) {
      console.PrintText(PatternLabel(k));
      console.PrintUsing("####", share);
      console.PrintLine();
    }
  }
  // searchOverflow holds the number of the pattern at which the list became full, or 0. That
  // pattern is shown with the places left for it, kMaxCombinations less the count of the patterns
  // before it.
  const int overflow = work.searchOverflow;
  if (overflow >= 1 && overflow <= kPatternCount) {
    console.PrintText("　" + PatternLabel(overflow));
    console.PrintUsing("####", kMaxCombinations - before(overflow));
  }
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintLine("あります。");
  const int total = c[kPatternCount - 1];
  console.PrintLine("合計すると" + (overflow != 0 ? std::string(" 676") : CountText(total)) +
                    "になります。");
  console.PrintLine();
  if (overflow != 0) {
    // Both the overflow and the counts are cleared once shown, so the summary can be shown once
    // per search; a second call would find no shares.
    work.searchOverflow = 0;
    console.SetColour(p.Intro());
    console.PrintLine("なお、好条件があまりに多いので、 676番目までになっています。");
  }
  console.PrintLine();
  work.patternCounts = {};
  WaitForKey(console, s.display.colourMode);
  console.ClearWindow();
}

}  // namespace

// Takes 1..kPatternCount; at() throws std::out_of_range for any other number, including 0.
std::string PatternLabel(int pattern) { return kPatternLabels.at(pattern - 1); }

// Does nothing when currentCombination names no combination. Otherwise it sets the mark in memory,
// which gives the row its star at once, and appends a record to the file from which
// ShowCombinationList loads the marks.
void MarkExamined(Km2Session& session) {
  NamingWork& work = session.work;
  const int index = work.currentCombination - 1;
  if (index < 0 || index >= static_cast<int>(work.combinations.size())) return;
  // Growing the vector keeps the marks already set and gives the new places false.
  if (work.examined.size() < work.combinations.size()) {
    work.examined.resize(work.combinations.size(), false);
  }
  work.examined[index] = true;
  // The file name must be built from the same name length, sex and stroke kind as in
  // ShowCombinationList, or the marks would not be found again.
  AppendExaminedRecord(ExaminedFileName(work.nameLength, session.settings.sex,
                                        session.settings.conditions.strokeKind),
                       work.nameLength, work.Current());
}

// Returns true once a combination is chosen and shown, and false when the list is empty or the
// user leaves with 900.
bool ShowCombinationList(Console& console, Km2Session& session) {
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  work.rechoiceMode = false;
  console.ClearWindow();
  // The marks must be loaded before the first row is printed, since PrintRow takes its star from
  // them.
  work.examined =
      LoadExaminedMarks(ExaminedFileName(work.nameLength, s.sex, s.conditions.strokeKind),
                        work.nameLength, work.combinations);
  if (!work.strokesByUser) PrintSearchLine(console, session);
  if (work.combinations.empty()) {
    ReportEmptyList(console, session);
    return false;
  }
  PrintListHeadings(console, session);
  int rowCounter = 0;
  const int count = static_cast<int>(work.combinations.size());
  for (int k = 1; k <= count; ++k) {
    ++rowCounter;
    // The page break is handled before row k is printed, so an answer of 700 ends the list without
    // that row. No answer, or any other one, lets the list go on.
    const std::optional<double> answer =
        PageBreak(console, rowCounter, s.display.colourMode, PageBreakKind::kSkip);
    if (answer && *answer == 700) {
      work.listSkipped = true;
      break;
    }
    PrintRow(console, session, k);
  }
  if (work.listSkipped) {
    work.listSkipped = false;
    // The window is reset before it is cleared, so that the headings above the scrolling rows are
    // wiped too.
    console.SetTextWindow();
    console.ClearWindow();
    console.PrintLine("では、次のステップに行きます。");
    LongPause(console, s.display.displaySpeed);
  } else {
    console.SetColour(p.Normal());
    console.PrintLine("画数の組み合わせは以上です。");
    WaitForKey(console, s.display.colourMode);
    console.SetTextWindow();
  }
  // Stroke counts entered by the user come from no search, so there are no pattern counts to sum
  // up.
  if (!work.strokesByUser) ShowPatternSummary(console, session);
  return ChooseCombination(console, session, true);
}

// On true, currentCombination holds the choice and rechoiceMode is off again; on false, the naming
// work has been reset. followsList only affects the remark made when there is a single
// combination.
bool ChooseCombination(Console& console, Km2Session& session, bool followsList) {
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  const int n = work.nameLength;
  const int count = static_cast<int>(work.combinations.size());

  work.rechoiceMode = true;
  console.SetTextWindow();
  console.ClearWindow();
  console.PrintLine();
  console.SetColour(p.Question());
  console.PrintText(std::string("どの画数の") + (n > 1 ? "組み合わせの" : "") +
                    "検討をしますか？ ");
  if (count == 1 && followsList) console.PrintText("と言っても１つしかありませんが、・・・。");
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintLine(std::string("次の画面で先ほどの画数") + (n > 1 ? "の組み合わせ" : "") +
                    "を再び表示しますから、番号で選んでください。");
  console.PrintLine(
      "次の画面でもお知らせしますが、星印がついているものはすでに検討したものです。しかしその番号"
      "を選べば、なんら問題なく再検討できます。");
  console.SetColour(p.Intro());
  console.PrintText(
      "もし、ここで検討を終えられるのでしたら、数字の900を打ってリターンしてください。");
  const double first = console.AskNumber("作業メニューにもどることができます。");
  console.SetColour(p.Normal());
  // Only 900 has a meaning here. Every other answer, even the number of a combination, just leads
  // on to the list.
  if (first == kLeaveMenu2) {
    work.rechoiceMode = false;
    ResetNamingWork(work);
    return false;
  }

  const RechoiceResult list = ShowRechoiceList(console, session);
  int chosen = list.chosen;
  switch (list.end) {
    case RechoiceEnd::kLeave:
      LeaveFromList(console, session);
      return false;
    case RechoiceEnd::kChosen:
      break;
    case RechoiceEnd::kEnd: {
      console.SetColour(p.Intro());
      console.PrintLine("画数の組み合わせは以上です。");
      // last is empty in the first round, so the page that is still on the screen stays as it is.
      // Later rounds draw it again, with the refusal only for a wrong number: 0 has no further
      // page to show and simply repeats the question.
      for (std::optional<ListAnswer> last;;) {
        if (last) {
          // Asked again under the last page drawn anew, so that no row scrolls away.
          console.ClearWindow();
          PrintRows(console, session, list.pageFirst, count);
          console.SetColour(p.Intro());
          console.PrintLine("画数の組み合わせは以上です。");
          if (*last == ListAnswer::kRefused) RefuseChoice(console, session);
        }
        console.SetColour(p.Question());
        console.PrintText("検討する画数の組み合せの番号を打ってリターンしてください。");
        console.SetColour(p.Intro());
        if (count == 1) console.PrintLine("・・とは言っても１つしかありませんが・・。");
        const double answer = console.AskNumber(
            "900と打ってリターンすると漢字の組み合わせからの検討を終え、最初のメニューに戻ります"
            "。");
        last = ClassifyChoice(answer, count);
        if (*last == ListAnswer::kMore || *last == ListAnswer::kRefused) continue;
        if (*last == ListAnswer::kLeave) {
          LeaveFromList(console, session);
          return false;
        }
        chosen = static_cast<int>(answer);
        // Leaves the question loop only; the break after it leaves the switch.
        break;
      }
      break;
    }
  }
  work.rechoiceMode = false;
  console.SetTextWindow();
  console.ClearWindow();
  // Must be set before ShowChosenCombination, which reads the combination and its mark through it.
  work.currentCombination = chosen;
  ShowChosenCombination(console, session);
  return true;
}

// currentCombination must name a combination of the list before the call.
void ShowChosenCombination(Console& console, Km2Session& session) {
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  const int count = static_cast<int>(work.combinations.size());
  const Combination& c = work.Current();
  console.SetColour(p.Normal());
  console.PrintText(CountText(count) + "ある組み合わせのうちの" +
                    Console::NumberText(work.currentCombination) + "番目です。");
  // Set anew on each call, so a mark from an earlier choice does not carry over; a missing mark
  // counts as not examined.
  work.reexamination = work.currentCombination - 1 < static_cast<int>(work.examined.size()) &&
                       work.examined[work.currentCombination - 1];
  if (work.reexamination) {
    console.PrintText("これは再検討ですね。");
    ShortPause(console, s.display.displaySpeed);
  }
  console.SetColour(p.Intro());
  console.PrintLine(" ");
  auto num = [](int v) { return Console::NumberText(v); };
  switch (work.nameLength) {
    case 1:
      console.PrintLine("これは" + num(c[0]) + "画の１文字の名候補です。");
      break;
    case 2:
      console.PrintLine("この画数の組み合わせは" + num(c[0]) + "画と" + num(c[1]) +
                        "画の２文字の名候補です。");
      break;
    default:
      console.SetColour(p.Normal());
      console.PrintLine("この画数の組み合わせは" + num(c[0]) + "画と" + num(c[1]) + "画と" +
                        num(c[2]) + "画の３文字の名候補です。");
      break;
  }
  console.PrintText("☆  この画数の組み合わせに対する評価＝");
  PrintRatingLine(console, session.conditionTable, SumsOf(session, c));
  // Keeps the description and the rating on the screen while later text scrolls below them.
  BelowPrintedText(console, 4);
}

}  // namespace km
