#include "preparations/condition_entry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/files.h"
#include "console/helpers.h"
#include "evaluation/category_file.h"
#include "evaluation/condition_table.h"
#include "preparations/questions.h"
#include "shell/handover.h"

namespace km {
namespace {

constexpr int kRecords = kCategoryRecords;
constexpr int kClearAnswer = 900;

constexpr std::array<std::string_view, 4> kClassLabels = {
    "「非常にいいとされる」", "「少しいいとされる」", "「少し悪いとされる」",
    "「非常に悪いとされる」"};

// Shows the numbers up to the first 0, eight to a line; a negative number is shown and
// ends the showing.  An empty list clears the window and says so; returns false then.
bool ShowNumbers(Console& console, const Palette& p, const std::vector<int>& numbers,
                 const std::string& caption, std::string_view label, std::string_view emptyText) {
  if (numbers.empty() || numbers[0] == 0) {
    console.ClearWindow();
    console.PrintLine();
    console.PrintLine();
    console.PrintLine(caption + std::string(label) + std::string(emptyText));
    return false;
  }
  console.SetColour(p.Value());
  int shown = 0;
  for (std::size_t i = 0; i < numbers.size() && numbers[i] != 0; ++i) {
    console.PrintText("(" + Console::UsingText("##", static_cast<long long>(i) + 1) + ")" +
                      Console::UsingText("##", numbers[i]) + " ");
    if (++shown % 8 == 0) console.PrintLine();
    if (numbers[i] < 0) break;
  }
  if (shown % 8 != 0) console.PrintLine();
  console.SetColour(p.Normal());
  return true;
}

}  // namespace

std::string_view ClassLabel(int classIndex) { return kClassLabels[classIndex]; }

void EditCategory(Console& console, const Settings& settings, const std::string& file,
                  const std::string& caption, std::string_view classLabel) {
  const Palette p{settings.display.colourMode};
  const std::string label(classLabel);
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine(caption + label + "数を紹介します。");
  std::string mode = "入れ直し";
  if (!ShowNumbers(console, p, LoadCategoryNumbers(file), caption, label, "数は入っていません。")) {
    mode = "書き込み";
  }
  for (;;) {
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintText(caption + label + "数の" + mode +
                      "をしますか？しないなら何も打たないでリターン、");
    console.SetColour(p.Intro());
    console.PrintLine(
        "するなら、その第１番目の数を打ってリターンしてください。また、現在登録されている数を消す"
        "なら９００を打ってリターンして下さい。");
    console.PrintText("　なお、" + label + "数は４０個までいれられます。したがって" +
                      "最高４０回まで聞きますが、４０個もない場合は、なくなったところで");
    const int first =
        AskInt16(console, settings, "ただ、リターンだけ押せば次のステップへ進みます。");
    console.SetColour(p.Normal());
    if (first == 0) return;
    if (first == kClearAnswer) {
      SaveCategoryNumbers(file, {});
      return;
    }
    // Every number is saved as soon as it is typed; 0 or less ends the list (the
    // negative number is kept: it never matches a sum).
    std::vector<int> numbers = {first};
    SaveCategoryNumbers(file, numbers);
    for (int k = 2; k <= kRecords && numbers.back() > 0; ++k) {
      console.PrintText(Console::NumberText(k) + "個め" + (k == kRecords ? "（最後）" : "") +
                        "の、" + caption + label);
      numbers.push_back(AskInt16(
          console, settings,
          "数を入れてリターンして下さい。入れるべき数がない場合にはただリターンをして下さい。"));
      SaveCategoryNumbers(file, numbers);
    }

    console.ClearWindow();
    console.PrintLine("今入れられた" + caption + label + "数を紹介します。");
    ShowNumbers(console, p, numbers, caption, label, "数が入っていません。");
    console.PrintLine();
    console.PrintLine();
    const double answer = console.AskNumber(
        "これで間違い有りませんか？よければそのままリターン、間違いがあったら１を打ってリターンして"
        "く"
        "ださい。");
    if (answer != 1) return;
    console.ClearWindow();
    mode = "入れ直し";
  }
}

void EditConditionTable(Console& console, const Settings& settings, TableInUse& table) {
  const std::string& suffix = settings.conditions.conditionTableFile;
  const auto caption = [&](int sum) { return "「" + settings.sumNames[sum] + "として」"; };
  for (int cls = 0; cls < 4; ++cls) {
    EditCategory(console, settings, CategoryFile(cls, suffix), caption(0), ClassLabel(cls));
  }
  const Palette p{settings.display.colourMode};
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine("今、" + settings.sumNames[0] +
                    "について良いとされる数などを入れていただきましたが、以下、" +
                    settings.sumNames[1] + "から" + settings.sumNames[3] + "まで" +
                    "入れるべき数は全く同じですか。それとも、異なった数を入れる必要がありますか。");
  const double same = console.AskNumber(
      "全く同じなら、１を打って、異なった数を入れる必要があるのなら何も打たないでリターンして下さい"
      "。");
  if (same == 1) {
    // Sums B, C and D take the categories of sum A as they are, record for record.
    for (int cls = 0; cls < 4; ++cls) {
      const std::string from = CategoryFile(cls, suffix);
      RecordFile(from, kCategoryRecordLength);  // an untouched category may not exist yet
      for (int sum = 1; sum < 4; ++sum) CopyFileAtomic(from, CategoryFile(sum * 4 + cls, suffix));
    }
  } else {
    for (int sum = 1; sum < 4; ++sum) {
      for (int cls = 0; cls < 4; ++cls) {
        EditCategory(console, settings, CategoryFile(sum * 4 + cls, suffix), caption(sum),
                     ClassLabel(cls));
      }
    }
  }
  table.Reload(settings);
}

void RewriteTestTable(Console& console, const Settings& settings) {
  console.ClearWindow();
  ShowPleaseWait(console, settings.display.colourMode);
  for (int category = 0; category < kCategoryCount; ++category) {
    DeleteFile(CategoryFile(category, kTestTableFile));
  }
  // No new instruction: KM goes back to the program of the one this program was started
  // with.
  console.StartProgram(kProgramKm, HandOverArgs(settings));
}

void RunConditionTableQuestions(Console& console, const Settings& settings, TableInUse& table) {
  const Palette p{settings.display.colourMode};
  const NamingConditions& c = settings.conditions;
  // The refill writes the files of table 1; a table of that name elsewhere in the list is
  // not offered it, so that table 1 is never lost for another one.
  if (c.conditionTableName == kTestTableName && c.conditionTableFile == kTestTableFile) {
    console.ClearWindow();
    console.SetColour(p.Question());
    console.PrintLine(
        "画数条件表は「テスト用」です。この「テスト用」の条件表をコンピュータのランダム計算によって"
        "書き直しますか？");
    console.SetColour(p.Intro());
    const double answer = console.AskNumber(
        "コンピュータのランダム計算によって書き直すなら１を打って、そうしないなら何も打たないでリタ"
        "ーンしてください。");
    if (answer == 1) RewriteTestTable(console, settings);
  }
  console.ClearWindow();
  console.SetColour(p.Question());
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("画数条件を記入しますか？");
  console.SetColour(p.Intro());
  const double answer =
      console.AskNumber("記入するなら１を打って、記入しないなら何も打たないでリターンして下さい。");
  console.SetColour(p.Normal());
  if (answer == 1) {
    EditConditionTable(console, settings, table);
  } else {
    table.Reload(settings);
  }
}

}  // namespace km
