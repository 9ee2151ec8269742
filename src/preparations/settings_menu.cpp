/*
 * Runs the preparations as a loop: the sex is asked once, then an overview of the conditions is
 * drawn, its answer picks a dialog, and the overview comes again. Settings is the shared state,
 * but the overview reloads the conditions and the display settings from their files on each pass,
 * so a dialog must save a change before it returns or the change is lost. The family strokes are
 * not part of that reload and are refreshed where the sex or the stroke kind changes. When the
 * loop ends, a condition table that is already loaded is reloaded to match the settings.
 */
#include "preparations/settings_menu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/codec.h"
#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "evaluation/methods.h"
#include "preparations/condition_entry.h"
#include "preparations/method_dialog.h"
#include "preparations/questions.h"
#include "shell/last_work.h"

namespace km {
namespace {

// Both names carry their own brackets, so they are printed without Quoted.
constexpr char kMonochromeName[] = "「モノクロ（白黒）ディスプレー」";
constexpr char kColourName[] = "「カラー表示ディスプレー」";

std::string Quoted(const std::string& value) { return "「" + value + "」"; }

// The boy-or-girl question that opens the menu; DANJO.DAT is written either way.
void AskBoyOrGirl(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  console.ClearWindow();
  console.SetColour(p.Value());
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("現在、ナヅケミール８８８８は、" + settings.ChildWord() + "の" +
                    "名前の候補を考えるために稼働しています。");
  console.PrintText(std::string(settings.sex == 1 ? "女の子の" : "男の子の") +
                    "名前を考えるようにするなら１を打って、今のままでいいなら何も打たないで、");
  const double answer = console.AskNumber("リターンしてください。");
  console.SetColour(p.Normal());
  if (answer == 1) {
    // Swaps 1 and 2: from 1 the sum is 2 and is taken, from 2 it is 3 and wraps to 1.
    settings.sex = settings.sex + 1 == 3 ? 1 : settings.sex + 1;
    // The other sex keeps its own dictionary and stroke kind: the family strokes and the
    // dictionary header follow them, so that the later menus of this run count with them.
    settings.conditions = LoadConditions(settings.sex);
    // Needs the conditions loaded just above, since the stroke kind comes from them.
    settings.familyStrokes = LoadFamilyStrokes(settings.conditions.strokeKind);
    LoadDictionaryHeader(settings);
  }
  SaveSex(settings.sex);
  FollowSexOfWork(settings.FamilyText(), settings.sex);
}

// The overview of the conditions in force, reloaded from their files; returns the answer.
double ShowOverview(Console& console, Settings& settings) {
  console.ClearWindow();
  // Memory is overwritten by the files here, which also shows the user what was really saved.
  settings.conditions = LoadConditions(settings.sex);
  settings.display = LoadDisplaySettings();
  const NamingConditions& c = settings.conditions;
  // Built after the reload, so a colour mode just chosen in the colour dialog already applies to
  // this drawing.
  const Palette p{settings.display.colourMode};

  console.SetColour(p.Normal());
  console.PrintText("☆　現在、ナヅケミール８８８８は、" + settings.FamilyText() + "家の" +
                    settings.ChildWord() + "の" + "名前を考えるために次の条件で稼働しています。");
  console.SetColour(p.ItemNumber());
  console.PrintLine(
      "＜（１）辞書の画数種類、（２）画数計算法、、（３）還元数、（４）画数条件表は"
      "画数による姓名判断の本を買って利用する場合にのみ関係があります。＞　☆");

  // Prints a number and its title in their two colours and leaves the title's colour set; the
  // value printed next sets its own.
  const auto item = [&](const std::string& number, const std::string& title) {
    console.SetColour(p.ItemNumber());
    console.PrintText(number);
    console.SetColour(p.Intro());
    console.PrintText(title);
  };
  const auto value = [&](const std::string& text) {
    console.SetColour(p.Value());
    console.PrintText(text);
  };

  console.PrintText("  ");
  // With a single dictionary there is nothing to choose, so its name is left out and item 1 is
  // about the stroke kind alone.
  if (c.dictionaryCount > 1) {
    item("（１）", "　辞書の種類 ");
    value(Quoted(c.dictionaryName));
    console.SetColour(p.Intro());
    console.PrintText("　辞書の画数種類　");
  } else {
    item("（１）", "　辞書の画数種類　");
  }
  value(Quoted(c.strokeKindName));
  console.PrintLine();

  console.PrintText("  ");
  item("（２）", "　画数計算法（↓下に示す）　　　　");
  item("（３）", "　還元数（→）");
  value(std::to_string(c.reductionNumber));
  console.PrintLine();

  // Takes the place of a value for item 2: the methods need several rows, which is why the line
  // above points downwards.
  ExplainMethods(console, settings, TextWording::kKm3, kLetterLabels);

  console.PrintText("  ");
  item("（４）", "　画数条件表  ");
  value(Quoted(c.conditionTableName));
  console.SetColour(p.Intro());
  console.PrintText("　　  ");
  item("（５）", "　表示速度　　");
  value(Quoted(SpeedName(settings.display.displaySpeed)));
  console.PrintLine();

  console.PrintText("  ");
  item("（６）", "　表示カラー  ");
  value(settings.display.colourMode == 0 ? kMonochromeName : kColourName);
  console.PrintLine();

  console.SetColour(p.Question());
  console.PrintText("変更したい条件の番号（");
  console.SetColour(p.ItemNumber());
  console.PrintText("（１）");
  console.SetColour(p.Question());
  console.PrintText("から");
  console.SetColour(p.ItemNumber());
  console.PrintText("（６）");
  console.SetColour(p.Question());
  console.PrintLine("まで）を入れてリターンして下さい。");
  console.SetColour(p.Intro());
  // The answer goes back unchecked, as a double; an empty one arrives as 0, which the caller takes
  // as the wish to leave.
  const double answer =
      console.AskNumber("変更するものがなければ何も打たないでリターンして下さい。");
  console.SetColour(p.Normal());
  return answer;
}

// Why a dictionary of the list cannot be used; empty when it can.  The name becomes a
// file name, and its header must be readable before it is saved as the dictionary in use:
// every program reads that header when it starts.
std::string DictionaryProblem(const std::string& name) {
  // The name is tested before a path is made from it, so a refused name never reaches the file
  // system. It is sanitized for the message because it may hold text that is not fit to print.
  if (!IsSafeDictionaryName(name) || !IsSjisEncodable(name)) {
    return "辞書の名前「" + SanitizeUtf8(name) + "」はファイルの名前に使えません。";
  }
  try {
    // The records themselves are dropped; only whether reading them throws FileError counts. Other
    // exceptions pass through to the caller.
    ReadHeaderRecords(DictionaryFileFor(name));
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

// (1) The dictionary (when there is more than one) and the stroke kind.
void DictionaryDialog(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  // A reference, so the edits below change the settings of the run at once, before they are saved.
  NamingConditions& c = settings.conditions;
  for (;;) {
    // Counted anew from the list file on each pass, so the count that is saved with the conditions
    // below is the current one.
    c.dictionaryCount = static_cast<int>(LoadDictionaryList().size());
    console.ClearWindow();
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Normal());
    console.PrintText("　現在の");
    if (c.dictionaryCount > 1) console.PrintText("辞書の種類は" + Quoted(c.dictionaryName) + "、");
    console.PrintLine("　辞書の画数種類は" + Quoted(c.strokeKindName) + "です。");
    ShortPause(console, speed);
    console.PrintLine();
    console.PrintLine();
    // One dictionary or none: go straight to the stroke kind, with nothing saved yet.
    if (c.dictionaryCount <= 1) break;

    console.PrintLine("現在、次の" + Console::NumberText(c.dictionaryCount) +
                      "つの辞書があります。");
    // The names are those read at the start; only as many as both lists hold are offered.
    const int offered =
        std::min(c.dictionaryCount, static_cast<int>(settings.dictionaryList.size()));
    for (int i = 0; i < offered && !settings.dictionaryList[i].empty(); ++i) {
      console.SetColour(p.Intro());
      console.PrintText("（" + std::to_string(i + 1) + "）" + "　");
      console.SetColour(p.Value());
      console.PrintLine(settings.dictionaryList[i]);
    }
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine("上のカッコ内の番号でこれから使う辞書を選んでリターンし下さい。");
    console.SetColour(p.Intro());
    const double answer = console.AskNumber("今のままでいいなら何も打たないでリターンして下さい。");
    console.SetColour(p.Normal());
    // The range starts at 0 so that an empty answer counts as a valid choice, the one that keeps
    // the dictionary.
    const std::optional<int> choice = AsChoice(answer, 0, offered);
    if (!choice) {
      console.SetColour(p.Request());
      console.PrintLine("上のカッコ内の番号で選んで下さい。");
      WaitForKey(console, settings.display.colourMode);
      continue;
    }
    if (*choice > 0) {
      // The numbers shown start at 1, so answer 2 takes the element at index 1.
      const std::string& name = settings.dictionaryList[*choice - 1];
      // Checked before the name is copied into the conditions: after a refusal the old dictionary
      // is still in force and the list is shown again.
      const std::string problem = DictionaryProblem(name);
      if (!problem.empty()) {
        console.SetColour(p.Notice());
        console.PrintLine(problem);
        console.PrintLine("この辞書は選べません。");
        console.SetColour(p.Normal());
        WaitForKey(console, settings.display.colourMode);
        continue;
      }
      c.dictionaryName = name;
    }
    // Reached for the answer 0 as well, so the fresh dictionary count is stored even when the
    // dictionary stays.
    SaveConditions(settings.sex, c);
    break;
  }

  // The stroke kind.
  bool clear = true;
  for (;;) {
    // Read inside the loop from the dictionary now in use, so that after a change above the kinds
    // listed are those of the new dictionary.
    settings.strokeKindNames = ReadDictionaryHeader(settings.DictionaryFile()).strokeKindNames;
    // The clamp keeps the index within the four names when the stored kind is out of range: 0
    // gives the first name, 9 the fourth. The stored kind itself is not altered.
    c.strokeKindName = settings.strokeKindNames[std::clamp(c.strokeKind, 1, 4) - 1];
    if (clear) console.ClearWindow();
    console.SetColour(p.Intro());
    console.PrintLine();
    console.PrintLine("　現在の辞書の画数種類は" + Quoted(c.strokeKindName) + "です。");
    console.PrintLine();
    for (int k = 0; k < kStrokeKinds; ++k) {
      console.PrintLine("(" + std::to_string(k + 1) + ")　" + settings.strokeKindNames[k]);
    }
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine("画数種類の番号を上のカッコ内の番号で選んで下さい。");
    console.SetColour(p.Intro());
    const double answer = console.AskNumber("変更しないなら何も打たないでリターンして下さい。");
    console.SetColour(p.Normal());
    if (answer == 0) return;
    const std::optional<int> kind = AsChoice(answer, 1, 4);
    if (!kind) {
      console.SetColour(p.Request());
      console.PrintLine("選択に応じて１から４までの数字を打って下さい。");
      WaitForKey(console, settings.display.colourMode);
      // Cleared here instead of at the top of the loop, which would wipe the line with the
      // dictionary's name printed next.
      console.ClearWindow();
      if (c.dictionaryCount > 1)
        console.PrintLine("辞書の種類は「" + c.dictionaryName + "」です。");
      clear = false;  // the line above stays readable
      continue;
    }
    c.strokeKind = *kind;
    // The name is stored beside the number, because the overview prints the stored name without
    // opening the dictionary.
    c.strokeKindName = settings.strokeKindNames[*kind - 1];
    SaveConditions(settings.sex, c);
    // The strokes of the family name depend on the kind; without this the run would go on counting
    // with those of the old kind.
    settings.familyStrokes = LoadFamilyStrokes(*kind);
    return;
  }
}

// (3) The reduction number.
void ReductionDialog(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  NamingConditions& c = settings.conditions;
  // Only used for the explanation. With 80 it says that 100 and 100 - 80 = 20 have the same
  // meaning.
  const int r = c.reductionNumber;
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine();
  console.PrintLine(
      "　還元数とは生命判断上の画数の合計数があまりに大きい場合に、その合計数から還元数を"
      "引いた数が生命判断上の合計数になるという数です。その数は姓名判断の流儀によって異なります。");
  console.PrintLine("　現在は還元数は" + Console::NumberText(r) + "ですから" + "100" +
                    "と100から還元数である" + Console::NumberText(r) + "を引いた" +
                    Console::NumberText(100 - r) + "とは同じ意味を持つことになります。");
  console.PrintLine();
  console.SetColour(p.Question());
  console.PrintLine("新しい還元数をキーボード上の数字キーで入れて下さい。");
  console.SetColour(p.Intro());
  // Fractions and numbers outside 16 bits are asked again inside this call, so what comes back
  // fits the stored field.
  const int answer =
      AskInt16(console, settings, "何も打たないでリターンすると還元数は今のままです。");
  console.SetColour(p.Normal());
  // 0 stands for an empty answer, so typing 0 also keeps the old number and a reduction number of
  // 0 cannot be set here. Negative numbers are taken as they are.
  if (answer != 0) c.reductionNumber = answer;
  SaveConditions(settings.sex, c);
}

// (4) The condition table in use, then the test-table and entry questions.
void ConditionTableDialog(Console& console, Settings& settings, TableInUse& table) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  NamingConditions& c = settings.conditions;
  console.ClearWindow();
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintLine();
  console.PrintLine("　現在の画数条件表は" + Quoted(c.conditionTableName) + "が使われています。");
  ShortPause(console, speed);
  for (;;) {
    const auto& list = settings.conditionTableList;
    for (const ConditionTableListEntry& e : list) {
      console.SetColour(p.Intro());
      // The number shown comes from the entry, while the answer is used as a position in the list.
      // The two agree only as long as the entries are numbered 1, 2, 3 and so on in list order.
      console.PrintText("(" + std::to_string(e.number) + ")");
      console.SetColour(p.Value());
      console.PrintLine("  " + e.name);
    }
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine("画数条件表の番号を上のカッコ内の番号で選んで下さい。");
    console.SetColour(p.Intro());
    const double answer = console.AskNumber("変更しないなら何も打たないでリターンして下さい。");
    // Tested before AsChoice, whose range starts at 1 and would refuse the empty answer.
    if (answer == 0) break;
    const std::optional<int> position = AsChoice(answer, 1, static_cast<int>(list.size()));
    if (!position) {
      console.SetColour(p.Request());
      // The window is cleared before the message, so the message stays above the list that the
      // next pass prints.
      console.ClearWindow();
      console.PrintLine("選択に応じてカッコ内の数字を打って下さい。");
      ShortPause(console, speed);
      continue;
    }
    // The file suffix and the name are two views of the same choice and must change together: the
    // suffix is derived from the position, the name is copied from the entry.
    c.conditionTableFile = ConditionTableSuffix(*position);
    c.conditionTableName = list[*position - 1].name;
    SaveConditions(settings.sex, c);
    console.SetColour(p.Normal());
    console.ClearWindow();
    console.PrintLine();
    console.PrintLine();
    console.PrintLine("　画数条件表は「" + c.conditionTableName + "」が使われます。");
    console.PrintLine();
    ShortPause(console, speed);
    break;
  }
  console.SetColour(p.Normal());
  // Follows whether or not another table was chosen. It has to come after the save, since it works
  // on the table that the conditions now name.
  RunConditionTableQuestions(console, settings, table);
}

// (5) The display speed.
void SpeedDialog(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  // Taken once at the start, so the pauses of this dialog keep the old speed even for the person
  // who is changing it.
  const int speed = settings.display.displaySpeed;
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(p.Normal());
  console.PrintLine("　現在の表示速度は" + Quoted(SpeedName(speed)) + "です。");
  ShortPause(console, speed);
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  const auto choice = [&](const char* number, const char* name) {
    console.SetColour(p.Intro());
    console.PrintText(number);
    console.SetColour(p.Value());
    console.PrintText(name);
  };
  choice("　（１）", "　ゆっくり");
  choice("　　（２）", "　少しゆっくり　");
  choice("　（３）", "　標準速度");
  console.PrintLine();
  choice("　（４）", "　少し速い　");
  choice("　（５）", "　速い");
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  // Indexed by the answer less 1: answer 3, the standard speed, gives 35. Smaller values are
  // faster.
  constexpr int kSpeeds[] = {80, 55, 35, 20, 10};
  for (;;) {
    console.SetColour(p.Intro());
    console.PrintText("表示速度をどうしますか？");
    console.SetColour(p.Question());
    const double answer = console.AskNumber("上の括弧内の番号で撰んで下さい。");
    // An empty answer is 0 and so is refused like any other wrong number; this dialog has no way
    // out that keeps the speed without choosing it again.
    if (const std::optional<int> n = AsChoice(answer, 1, 5)) {
      settings.display.displaySpeed = kSpeeds[*n - 1];
      break;
    }
    // Not taken silently as the fastest speed: the user chooses one of the five.
    console.SetColour(p.Request());
    console.PrintLine("１から６までの数字を入れて撰んで下さい。");
    ShortPause(console, speed);
  }
  console.SetColour(p.Normal());
  // Without the save the next overview would load the old speed back from the file.
  SaveDisplaySettings(settings.display);
}

// (6) The display colour; false when the user wants the main menu (an empty answer).
bool ColourDialog(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine();
  console.PrintLine("　現在の表示は" +
                    std::string(settings.display.colourMode == 0 ? kMonochromeName : kColourName) +
                    "です。");
  ShortPause(console, speed);
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(p.Intro());
  console.PrintText("　（１）");
  console.SetColour(p.Value());
  console.PrintText("　カラー表示ディスプレー　");
  console.SetColour(p.Intro());
  console.PrintText("　　　（２）");
  console.SetColour(p.Value());
  console.PrintLine("　モノクロ（白黒）ディスプレー）");
  for (;;) {
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine("カラー表示ですか、白黒表示ですか？");
    console.SetColour(p.Intro());
    const double answer = console.AskNumber(
        "上の括弧内の番号で選んで下さい。今のままでいいなら、何も打たないでリターンして下さい。");
    console.SetColour(p.Normal());
    if (answer == 0) return false;
    if (const std::optional<int> n = AsChoice(answer, 1, 2)) {
      // The menu numbers are not the stored values: answer 1 stores 1 for colour, answer 2 stores
      // 0 for monochrome.
      settings.display.colourMode = *n == 1 ? 1 : 0;
      SaveDisplaySettings(settings.display);
      // The caller then stays in the menu and redraws the overview in the new colours.
      return true;
    }
    console.SetColour(p.Request());
    console.PrintLine("１または２の数字を入れて選んで下さい。");
    console.SetColour(p.Normal());
    ShortPause(console, speed);
  }
}

}  // namespace

void RunSettingsMenu(Console& console, Settings& settings, TableInUse& table) {
  console.SetTextWindow();
  AskBoyOrGirl(console, settings);
  // Left by an empty answer at the overview or by false from the colour dialog; both ways lead to
  // the table reload below.
  for (;;) {
    const double answer = ShowOverview(console, settings);
    if (answer == 0) break;
    const std::optional<int> item = AsChoice(answer, 1, 6);
    // A number such as 7 or 2.5 names no dialog and simply brings the overview again, without a
    // message.
    if (!item) continue;
    // At most one of these tests holds, since no dialog changes the item.
    if (*item == 1) DictionaryDialog(console, settings);
    if (*item == 2) RunMethodDialog(console, settings);
    if (*item == 3) ReductionDialog(console, settings);
    if (*item == 4) ConditionTableDialog(console, settings, table);
    if (*item == 5) SpeedDialog(console, settings);
    // The left side is tested first, so the colour dialog is opened for item 6 alone.
    if (*item == 6 && !ColourDialog(console, settings)) break;
  }
  // A change of the sex may have changed the table in use; a table already loaded in
  // this run must follow it.
  if (table.loaded()) table.Reload(settings);
}

}  // namespace km
