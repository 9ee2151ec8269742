/*
 * Asks for the length of the given name, fills a list of stroke combinations and then alternates
 * between the choice of kanji and the choice of another combination until one of them ends the
 * menu. The list comes either from counts the user fixes, with the free positions run through
 * every count, or from a search over the condition table. The steps pass their results on through
 * session.work, so the length has to be stored before the list is built. The condition table is
 * loaded ahead of all this, and the work is reset once the menu returns.
 */
#include "naming/menu2.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "evaluation/methods.h"
#include "naming/combination_list.h"
#include "naming/kanji_choice.h"

namespace km {
namespace {

constexpr char kFreeStrokesPrompt[] =
    "指定されなかった字の画数は、コンピュータが１画から２６画まで割り振ります。";

// An answer as the screen shows a number: integral values as PrintNumber does.
std::string AnswerText(double answer) {
  // The bound of 1e15 keeps the cast within the range of long long. An answer of 30 goes through
  // NumberText, while 26.5 or 1e20 falls to %g with a blank on either side.
  if (answer == std::floor(answer) && std::fabs(answer) < 1e15) {
    return Console::NumberText(static_cast<long long>(answer));
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, " %g ", answer);
  return buf;
}

// The conditions, the method explanation and the name length.  resume starts
// at the conditions (the diagram was shown by KM3).  nullopt: back to the main menu.
std::optional<int> AskNameLength(Console& console, Km2Session& session, bool resume) {
  Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  for (;;) {
    console.ClearWindow();
    // Read into the session's own settings at every round, ahead of the branch on resume, so that
    // a resumed run has the sum names too.
    s.sumNames = ReadDictionaryHeader(s.DictionaryFile()).sumNames;
    if (!resume) {
      console.SetColour(p.Normal());
      console.PrintLine();
      console.PrintLine("次の条件で、良いとされる画数の組み合わせの計算などをします。");
      console.PrintLine();
      switch (ChooseExplanation(s.conditions)) {
        // The two diagram cases have no break because HandOver leaves for the other program. When
        // that program comes back, the menu is entered anew with resume set.
        case Explanation::kDiagram1:
          HandOver(console, s, kProgramKm3, kShowDiagram1ForMenu2);
        case Explanation::kDiagram2:
          HandOver(console, s, kProgramKm3, kShowDiagram2ForMenu2);
        case Explanation::kTexts:
          ShowMethodTexts(console, s, TextWording::kKm2);
          break;
      }
    }
    // resume skips the explanation for one round only: after a refused length the loop starts over
    // with the explanation choice, even in a resumed run.
    resume = false;

    console.PrintLine();
    console.SetColour(p.Intro());
    console.PrintText("画数条件表は");
    console.SetColour(p.Value());
    console.PrintText("「" + s.conditions.conditionTableName + "」");
    console.SetColour(p.Intro());
    console.PrintLine("です。");
    console.PrintText("辞書の画数種類は");
    console.SetColour(p.Value());
    console.PrintText("「" + s.conditions.strokeKindName + "」");
    console.SetColour(p.Intro());
    console.PrintText("です。また、使用されている辞書は");
    console.SetColour(p.Value());
    console.PrintText("「" + s.conditions.dictionaryName + "」");
    console.SetColour(p.Intro());
    console.PrintLine("です。");
    WaitForKey(console, s.display.colourMode);

    console.ClearWindow();
    for (int i = 0; i < 7; ++i) console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine("名前の文字数はいくつですか。？");
    console.SetColour(p.Normal());
    const std::string family = s.FamilyText() + " ";
    console.PrintLine("名前の文字数とは名前を何文字にするかということで、例えば" + family +
                      "恵というのは１文字、" + family + "真紀というのは２文字、" + family +
                      "恵利那というのは３文字です。１～３までの間で文字数を決めてその数字を打っ"
                      "て下さい（何も打たないでリターンすると最初のメニューに戻ります。）。");
    console.SetColour(p.Intro());
    const double n =
        console.AskNumber("なお、もちろん、あとでさらに他の数の文字数で計算する事ができます。");
    // Return alone counts as 0, so a typed 0 leads back to the main menu as well.
    if (n == 0) return std::nullopt;
    // Compared as doubles before the cast, so 1.5 is refused and not cut down to 1.
    if (n == 1 || n == 2 || n == 3) return static_cast<int>(n);
    console.PrintLine("１から３までの間で文字数を決めてください。");
    ShortPause(console, s.display.displaySpeed);
  }
}

// True when the user fixes the stroke counts himself.
bool AskStrokesByUser(Console& console, const Settings& s) {
  const Palette p{s.display.colourMode};
  console.ClearWindow();
  for (int i = 0; i < 7; ++i) console.PrintLine();
  console.PrintLine("使用する漢字の画数の指定をコンピュータにさせますか？");
  console.SetColour(p.Normal());
  console.PrintLine(
      "（コンピュータにさせる場合には、画数の組み合わせの本を買って、良いとされる画数の組合わせの"
      "データをコンピュータに入れる必要があります。詳しくは、マニュアルを読んで下さい。）");
  console.PrintLine();
  console.SetColour(p.Question());
  // Only an answer of exactly 1 selects the user's own counts; Return alone or any other number
  // selects the search.
  return console.AskNumber(
             "自分で漢字の画数を決める場合は数字の１を打ってリターンを、コンピュータに選ばせる場合"
             "は何も打たないでリターンを押してください。") == 1;
}

// One count of the dialog of fixed counts, asked until it is 0..26 (0: left free).
int AskFixedCount(Console& console, const Settings& s, int n, int position) {
  const Palette p{s.display.colourMode};
  for (;;) {
    // Stays the prompt for names of one or two kanji. For three kanji each position replaces it,
    // since AskFixedCounts has already printed this sentence above the questions.
    std::string prompt = kFreeStrokesPrompt;
    if (n == 1) {
      console.SetColour(p.Question());
      console.PrintLine("画数を数字を打って指定し、リターンを押して下さい。");
      console.SetColour(p.Normal());
      console.PrintText("指定しない場合は何も打たないでリターンを押して下さい。");
    } else if (n == 2) {
      if (position == 2) {
        console.PrintLine();
        console.PrintLine();
      }
      console.SetColour(p.Intro());
      console.PrintText(position == 1
                            ? "第１字目の字の画数を数字を打って指定し、リターンを押して下さい。指定"
                              "をしない場合は何も打たないでリターンを押して下さい。"
                            : "第２字目の字の画数を数字を打って指定し、リターンを押して下さい。指定"
                              "をしない場合は何も打たないでリターンを押して下さい。");
      console.SetColour(p.Normal());
    } else {
      console.SetColour(p.Intro());
      if (position == 1) {
        prompt =
            "第１字目の字の画数を数字を打って指定し、リターンを押して下さい。指定をしない場合は何"
            "も打たないでリターンを押して下さい。";
      } else {
        for (int i = 0; i < 3; ++i) console.PrintLine();
        prompt = std::string(position == 2 ? "第２字目" : "第３字目") +
                 "の字の画数を数字を打って指定し、リターンを押して下さい。指定しない場合は何も打"
                 "たないでリターンを押して下さい。";
      }
    }
    const double answer = console.AskNumber(prompt);
    console.ClearWindow();
    // 0 passes as a free position. The test for a whole number refuses 12.5, which the cast would
    // otherwise turn into 12.
    if (answer >= 0 && answer <= kMaxStrokes && answer == std::floor(answer)) {
      return static_cast<int>(answer);
    }
    // The refusal runs on into the lead-in of the question asked again.
    console.SetColour(p.Apology());
    console.PrintText("申し訳ありません。私は、" + AnswerText(answer) +
                      (n == 1 ? "画の字は知りません。1画から26画までの"
                              : "画の字は知りません。1画から26画までの間で"));
    ShortPause(console, s.display.displaySpeed);
  }
}

// The dialog of fixed counts for a name of n kanji.
std::array<int, 3> AskFixedCounts(Console& console, const Settings& s, int n) {
  const Palette p{s.display.colourMode};
  console.ClearWindow();
  for (int i = 0; i < 3; ++i) console.PrintLine();
  console.SetColour(p.Question());
  console.PrintText("何画の字ですか？");
  // Positions beyond n stay 0: a name of one kanji with 8 strokes gives {8, 0, 0}.
  std::array<int, 3> counts{};
  if (n < 3) {
    for (int i = 0; i < n; ++i) counts[i] = AskFixedCount(console, s, n, i + 1);
    return counts;
  }
  for (;;) {
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Request());
    console.PrintLine(
        std::string("３文字の名前の場合には少なくともそのうち１字については、画数を指定"
                    "して下さい。") +
        kFreeStrokesPrompt);
    console.PrintLine();
    // All three counts are asked again after a refusal. One fixed count is enough, which limits
    // the list to 26 x 26 = 676 combinations, where three free positions would give 17576.
    for (int i = 0; i < 3; ++i) counts[i] = AskFixedCount(console, s, 3, i + 1);
    if (counts[0] != 0 || counts[1] != 0 || counts[2] != 0) return counts;
    console.SetColour(p.Apology());
    console.PrintText(
        "３文字の全ての字の画数指定がされていません。申し訳ありませんが、もう１度指定しなおしてく"
        "ださい。つまり、先にも言いましたが、");
  }
}

// The search for good combinations.
void SearchCombinations(Console& console, Km2Session& session) {
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  NamingWork& work = session.work;
  console.SetTextWindow();
  console.ClearWindow();
  console.SetColour(p.Wait());
  console.PrintLine(s.FamilyText() + "家のみなさま。ただ今、計算中です。しばらくお待ちください");
  console.SetColour(p.Normal());
  // Taken before the search begins and kept in the work, not just printed.
  work.searchStart = console.TimeText();
  console.PrintLine("計算開始時刻" + work.searchStart);
  SearchResult result =
      SearchGoodCombinations(session.conditionTable, s.familyStrokes, s.familyLength,
                             work.nameLength, s.conditions, &console);
  work.combinations = std::move(result.combinations);
  work.patternCounts = result.patternCounts;
  work.searchOverflow = result.searchOverflow;
}

void RunMenu2(Console& console, Km2Session& session, bool resume) {
  const Settings& s = session.settings;
  NamingWork& work = session.work;
  const std::optional<int> n = AskNameLength(console, session, resume);
  if (!n) return;
  // Stored before either branch, because SearchCombinations takes the length from the work and not
  // as an argument.
  work.nameLength = *n;
  work.strokesByUser = AskStrokesByUser(console, s);
  if (work.strokesByUser) {
    work.fixedStrokes = AskFixedCounts(console, s, work.nameLength);
    console.SetTextWindow();
    console.ClearWindow();
    work.combinations = BuildFixedCombinations(work.nameLength, work.fixedStrokes);
    // No search ran for fixed counts, so the figures of an earlier search must not stay beside the
    // new list.
    work.patternCounts = {};
    work.searchOverflow = 0;
  } else {
    SearchCombinations(console, session);
  }
  if (!ShowCombinationList(console, session)) return;
  for (;;) {
    // Any end of the kanji choice other than kMainMenu goes on to the choice of a combination, and
    // a combination chosen there leads back to the kanji.
    if (ChooseKanji(console, session) == KanjiChoiceEnd::kMainMenu) return;
    if (!ChooseCombination(console, session, false)) return;
  }
}

}  // namespace

// A count of 0 marks a free position, which runs from 1 to kMaxStrokes; the other positions keep
// their count. For n = 2, {5, 0} gives the 26 combinations {5, 1} to {5, 26}. The counts are not
// checked here: AskFixedCount has limited them to the range.
CombinationList BuildFixedCombinations(int n, const std::array<int, 3>& fixedStrokes) {
  Combination first{};
  // Holds the indexes of the free positions, not their counts: {0, 7, 0} gives 0 and 2.
  std::vector<int> free;
  for (int i = 0; i < n; ++i) {
    first[i] = fixedStrokes[i];
    if (fixedStrokes[i] == 0) {
      free.push_back(i);
      first[i] = 1;
    }
  }
  CombinationList list;
  // An odometer over the free positions, the earliest running fastest.
  for (Combination c = first;;) {
    // Added before the step, so counts that are all fixed still give a list of one combination.
    list.push_back(c);
    // Positions at the maximum go back to 1 and carry to the next free one: with {0, 7, 0}, {26,
    // 7, 1} is followed by {1, 7, 2}. When the carry runs past the last free position, every
    // combination has been listed.
    std::size_t f = 0;
    while (f < free.size() && c[free[f]] == kMaxStrokes) c[free[f++]] = 1;
    if (f == free.size()) break;
    ++c[free[f]];
  }
  return list;
}

void EnterMenu2(Console& console, Km2Session& session, bool resume) {
  // The table is loaded once and then kept in the session; a changed conditionTableFile has no
  // effect here while the flag is set. The flag is set after the load, so a load that throws is
  // tried again at the next entry.
  if (!session.conditionTablesLoaded) {
    session.conditionTable = LoadConditionTable(session.settings.conditions.conditionTableFile);
    session.conditionTablesLoaded = true;
  }
  session.work.registrationCount = 0;
  RunMenu2(console, session, resume);
  // Reached when RunMenu2 returns, which covers each way back to the main menu but not a hand-over
  // to the diagrams.
  ResetNamingWork(session.work);
  console.SetTextWindow();
}

}  // namespace km
