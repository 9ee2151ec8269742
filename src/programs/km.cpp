// KM opens the work: it asks for the family name, the sex and the stroke counts of the
// family name (or continues the last opening), writes them for the other programs and
// starts KM2.  The suite also starts
// it for menu 1 and after the test condition table was deleted for its refill.
#include <array>
#include <cstdlib>
#include <random>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "evaluation/category_file.h"
#include "evaluation/condition_table.h"
#include "naming/menu1.h"
#include "programs/info.h"
#include "programs/programs.h"
#include "shell/handover.h"
#include "shell/last_work.h"

namespace km {
namespace {

constexpr int kLargestNumber = 81;
// The text of the launcher (nazuke, make run) for KM's first screen.
constexpr char kStartNoticeVariable[] = "KM_START_NOTICE";

bool TestTableComplete() {
  for (int category = 0; category < kCategoryCount; ++category) {
    if (!FileExists(CategoryFile(category, kTestTableFile))) return false;
  }
  return true;
}

// Fills the 16 category files of the test table anew: every number 1..81 falls at
// random into one class of each sum (very good, slightly good, slightly bad, very bad),
// at most 40 numbers a class, written as 40 records with 0 after the last number.
void RefillTestTable() {
  const char* seedText = std::getenv("KM_SEED");
  std::mt19937 random(seedText && *seedText
                          ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                          : std::random_device{}());
  std::uniform_int_distribution<int> pick(0, 9);
  for (int sum = 0; sum < 4; ++sum) {
    std::array<std::vector<int>, 4> classes;
    for (int number = 1; number <= kLargestNumber; ++number) {
      const int roll = pick(random);
      int cls = roll < 3 ? 0 : roll < 5 ? 1 : roll < 8 ? 2 : 3;
      while (classes[cls].size() >= ConditionTable::kMaxNumbers) cls = (cls + 1) % 4;
      classes[cls].push_back(number);
    }
    for (int cls = 0; cls < 4; ++cls) {
      SaveCategoryNumbers(CategoryFile(sum * 4 + cls, kTestTableFile), classes[cls]);
    }
  }
}

// The four stroke counts of a kanji in the dictionary file, when it is there.
std::optional<std::array<int, kStrokeKinds>> DictionaryStrokes(const std::string& dictionaryFile,
                                                               const std::string& kanji) {
  if (!FileExists(dictionaryFile)) return std::nullopt;
  DictionaryReader reader = DictionaryReader::Open(dictionaryFile);
  while (!reader.EndOfFile()) {
    const KanjiEntry entry = reader.ReadEntry();
    if (reader.recordNumber() > kHeaderRecordCount && entry.kanji == kanji) return entry.strokes;
  }
  return std::nullopt;
}

std::array<std::string, kStrokeKinds> StrokeKindNames(const std::string& dictionaryFile) {
  if (FileExists(dictionaryFile)) return ReadDictionaryHeader(dictionaryFile).strokeKindNames;
  return {"画数の種類１", "画数の種類２", "画数の種類３", "画数の種類４"};
}

DisplaySettings DisplayOrDefault() {
  if (FileExists(kDisplaySettingsFile)) return LoadDisplaySettings();
  return DisplaySettings{};
}

std::vector<std::string> AskFamilyName(Console& console, const Palette& p, int speed) {
  for (;;) {
    console.SetColour(p.Question());
    const std::string answer =
        console.AskText("お子さんの姓（苗字）を全角文字で入れてリターンして下さい。");
    console.SetColour(p.Normal());
    std::vector<std::string> chars = Characters(answer);
    if (IsFamilyName(chars)) return chars;
    console.SetColour(p.Notice());
    console.PrintLine("姓は全角の漢字やかなで１文字から３文字までで入れて下さい。");
    console.SetColour(p.Normal());
    ShortPause(console, speed);
  }
}

// True when a candidate table holds names (one that cannot be read counts when it is not
// empty: KM3 reports it where it is used).
bool CandidateNamesHeld() {
  for (int sex : {1, 2}) {
    const std::string file = CandidateFile(sex);
    if (!FileExists(file)) continue;
    try {
      if (ReadCandidates(sex).total > 0) return true;
    } catch (const FileError&) {
      if (ReadFileBytes(file).find_first_not_of(" \t\r\n") != std::string::npos) return true;
    }
  }
  return false;
}

// The family name of the new opening.  The names of the candidate tables carry no family
// name: when they are there and the family is not the last opening's, they would be shown
// under the new one, which the user confirms before going on.
std::vector<std::string> AskNewFamilyName(Console& console, const Palette& p, int speed,
                                          const std::optional<LastWork>& last) {
  for (;;) {
    std::vector<std::string> family = AskFamilyName(console, p, speed);
    if ((last && family == last->familyName) || !CandidateNamesHeld()) return family;
    std::string text;
    for (const std::string& ch : family) text += ch;
    console.SetColour(p.Notice());
    console.PrintLine("名前の候補表には、これまでに選んだ名前が入っています。");
    console.PrintLine("それらの名前は、これからは、新しい姓の名前として表示されます。");
    console.SetColour(p.Question());
    const double answer = console.AskNumber(
        "「" + text + "」で始めるなら１を、姓を入れ直すなら何も打たないでリターンして下さい。");
    console.SetColour(p.Normal());
    if (answer == 1) return family;
    console.PrintLine();
  }
}

int AskSex(Console& console, const Palette& p, int speed) {
  for (;;) {
    console.SetColour(p.Question());
    const double answer =
        console.AskNumber("男の子の名前なら１を、女の子の名前なら２を打ってリターンして下さい。");
    console.SetColour(p.Normal());
    if (answer == 1 || answer == 2) return static_cast<int>(answer);
    console.SetColour(p.Request());
    console.PrintLine("１または２の数字を入れて選んで下さい。");
    console.SetColour(p.Normal());
    ShortPause(console, speed);
  }
}

int AskStroke(Console& console, const Palette& p, int speed, const std::string& kanji,
              const std::string& kindName, std::optional<int> proposal) {
  for (;;) {
    console.SetColour(p.Normal());
    console.PrintText("「");
    console.SetColour(p.Value());
    console.PrintText(kanji);
    console.SetColour(p.Normal());
    console.PrintText("」の画数（" + kindName + "）は");
    double answer;
    if (proposal) {
      console.SetColour(p.Value());
      console.PrintNumber(*proposal);
      console.SetColour(p.Normal());
      console.PrintLine("画と辞書にあります。");
      answer = console.AskNumber(
          "よければそのままリターン、違うなら正しい画数を入れてリターンして下さい。");
      if (answer == 0) return *proposal;
    } else {
      answer = console.AskNumber("？（辞書にない字です）画数を入れてリターンして下さい。");
    }
    if (answer >= 1 && answer <= 64 && answer == static_cast<int>(answer)) {
      return static_cast<int>(answer);
    }
    console.SetColour(p.Notice());
    console.PrintLine("画数は１から６４までの数で入れて下さい。");
    console.SetColour(p.Normal());
    ShortPause(console, speed);
  }
}

// Writes what the other programs read of an opening: the SEI files and DANJO.DAT (each
// only when it holds other values), and the test table when it is not whole; then starts
// KM2 at the main menu.
[[noreturn]] void StartTheWork(Console& console, const DisplaySettings& display,
                               const LastWork& work) {
  for (int i = 0; i < 3; ++i) SaveFamilyStrokes(i, work.strokes[i]);
  // Compared as bytes: a DANJO.DAT that does not read as a number is written anew.
  if (!FileExists(kSexFile) || ReadFileBytes(kSexFile) != SexBytes(work.sex)) {
    SaveSex(work.sex);
  }
  if (!TestTableComplete()) RefillTestTable();

  Settings settings;
  for (std::size_t i = 0; i < work.familyName.size(); ++i)
    settings.familyName[i] = work.familyName[i];
  settings.familyLength = static_cast<int>(work.familyName.size());
  settings.sex = work.sex;
  console.ClearWindow();
  ShowPleaseWait(console, display.colourMode);
  HandOver(console, settings, kProgramKm2, kToMainMenu);
}

// The last opening, when there is one to continue; a record that cannot be read is said
// to be so and the opening starts afresh (it is written anew at its end).
std::optional<LastWork> LastOpening(Console& console, const Palette& p) {
  try {
    return ReadLastWork();
  } catch (const FileError&) {
    console.SetColour(p.Notice());
    console.PrintLine(std::string("前回の作業の記録 ") + kLastWorkFile +
                      " は読めないので、初めから始めます。");
    console.SetColour(p.Normal());
    console.PrintLine();
    return std::nullopt;
  }
}

bool AskContinue(Console& console, const Palette& p, const LastWork& last) {
  console.SetColour(p.Question());
  console.PrintLine("前回の続き（" + last.FamilyText() + "家・" +
                    (last.sex == 1 ? "男の子" : "女の子") + "）で始めますか。");
  const double answer = console.AskNumber(
      "続きで始めるなら１を打って、新しく始めるなら何も打たないでリターンして下さい。");
  console.SetColour(p.Normal());
  console.PrintLine();
  return answer == 1;
}

// The files an opening writes at its end.  They are checked before its first question, so
// that a file that cannot be written (a directory at its name, a read-only file) is named
// at once, not after every question was answered.
std::vector<std::string> OpeningFiles() {
  std::vector<std::string> files{
      kLastWorkFile, FamilyStrokesFile(0), FamilyStrokesFile(1), FamilyStrokesFile(2),
      kSexFile,      kInstructionFile};
  if (!TestTableComplete()) {
    for (int category = 0; category < kCategoryCount; ++category) {
      files.push_back(CategoryFile(category, kTestTableFile));
    }
  }
  return files;
}

// The opening of the work: family name, sex and stroke counts, or the last opening's.
// The notice of the launcher (what it did to the work folder) stands on its first screen.
int OpenWork(Console& console, const std::string& notice) {
  CheckWritable(OpeningFiles());
  const DisplaySettings display = DisplayOrDefault();
  const Palette p{display.colourMode};
  console.SetTextWindow();
  console.ClearWindow();
  console.PrintLine();
  console.SetColour(p.Heading());
  console.PrintLine("　　ベビー　ナヅケミール８８８８　へようこそ");
  console.SetColour(p.Normal());
  console.PrintLine();
  if (!notice.empty()) {
    console.SetColour(p.Notice());
    console.PrintLine(notice);  // a line of the screen for each of its lines
    console.SetColour(p.Normal());
    console.PrintLine();
  }
  console.PrintLine("これから名前を考えるお子さんの姓と、男の子か女の子かを教えて下さい。");
  console.PrintLine();
  const std::optional<LastWork> last = LastOpening(console, p);
  if (last && AskContinue(console, p, *last)) StartTheWork(console, display, *last);

  LastWork work;
  work.familyName = AskNewFamilyName(console, p, display.displaySpeed, last);
  work.sex = AskSex(console, p, display.displaySpeed);

  const std::string dictionaryFile =
      FileExists(ConditionsFile(work.sex))
          ? DictionaryFileFor(LoadConditions(work.sex).dictionaryName)
          : "";
  const std::array<std::string, kStrokeKinds> kinds = StrokeKindNames(dictionaryFile);
  for (std::size_t i = 0; i < work.familyName.size(); ++i) {
    console.ClearWindow();
    console.PrintLine();
    console.SetColour(p.Intro());
    console.PrintLine("姓の" +
                      std::string(i == 0   ? "１"
                                  : i == 1 ? "２"
                                           : "３") +
                      "字目の画数を、４種類の数え方について確かめます。");
    console.SetColour(p.Normal());
    console.PrintLine();
    const std::optional<std::array<int, kStrokeKinds>> known =
        DictionaryStrokes(dictionaryFile, work.familyName[i]);
    for (std::size_t k = 0; k < kStrokeKinds; ++k) {
      std::optional<int> proposal;
      if (known && (*known)[k] > 0) proposal = (*known)[k];
      work.strokes[i][k] =
          AskStroke(console, p, display.displaySpeed, work.familyName[i], kinds[k], proposal);
    }
  }
  WriteLastWork(work);
  StartTheWork(console, display, work);
}

// The notice a launcher leaves for the first screen, taken out of the environment so that
// no later program of the suite shows it again.
std::string TakeStartNotice() {
  const char* text = std::getenv(kStartNoticeVariable);
  std::string notice;
  if (text != nullptr && IsValidUtf8(text)) {
    for (const char* c = text; *c != '\0'; ++c) {
      if (static_cast<unsigned char>(*c) >= 0x20 || *c == '\n') notice += *c;  // no escapes
    }
  }
  ::unsetenv(kStartNoticeVariable);
  while (!notice.empty() && (notice.back() == '\n' || notice.back() == ' ')) notice.pop_back();
  while (!notice.empty() && notice.front() == '\n') notice.erase(0, 1);
  return notice;
}

}  // namespace

int RunKm(Console& console, const std::vector<std::string>& args) {
  const std::string notice = TakeStartNotice();
  CheckWorkFiles(FindDeliveredData());  // before anything is shown or asked
  const std::optional<HandOverValues> values = ParseHandOverArgs(args);
  if (!values) return OpenWork(console, notice);

  Settings settings;
  settings.familyName = values->familyName;
  settings.familyLength = values->familyLength;
  settings.sex = values->sex;
  const int instruction = ReadInstruction();
  if (!TestTableComplete()) {
    // The test table was deleted for its refill from the preparations (menu 6): fill it
    // and go back there.  SIJI.DAT still holds whatever KM3 was started with.
    const DisplaySettings display = DisplayOrDefault();
    console.SetTextWindow();
    console.ClearWindow();
    ShowPleaseWait(console, display.colourMode);
    RefillTestTable();
    if (instruction != kMenuNamesFromReadings) {
      HandOver(console, settings, kProgramKm3, kMenuPreparations);
    }
  }
  if (instruction == kMenuNamesFromReadings) RunMenu1(console, settings);
  console.StartProgram(ProgramForInstruction(instruction), HandOverArgs(settings));
}

}  // namespace km
