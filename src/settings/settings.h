// The settings every program holds for its run, and the files that keep them between
// programs and from one use of the suite to the next.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace km {

// True when a dictionary name can become a file name of the work directory: not empty,
// valid UTF-8, and without "/", "\\", ".." or control characters.  Questions use it to
// refuse such a name where it is typed.
bool IsSafeDictionaryName(std::string_view name);
// The dictionary's file: name + ".DAT".  Throws FileError for a name that is not safe.
std::string DictionaryFileFor(std::string_view dictionaryName);

// The kinds of stroke counting a dictionary holds a count for, numbered 1..kStrokeKinds.
inline constexpr int kStrokeKinds = 4;

// How the naming work is done for one sex (JOUKEN1.DAT boy, JOUKEN2.DAT girl).
struct NamingConditions {
  int reductionNumber = 80;
  int sumAMethod = 1;              // 1 or 2
  int sumCMethod = 1;              // 1 or 2
  int sumDMethod = 1;              // 1, 2 or 3
  std::string dictionaryName;      // its file is this name + ".DAT"
  int strokeKind = 1;              // 1..kStrokeKinds
  std::string conditionTableFile;  // one digit + ".RND"
  std::string conditionTableName;  // "テスト用" is the test table
  std::string strokeKindName;
  int dictionaryCount = 0;
};

// How the screen is shown (JOUKEN3.DAT).
struct DisplaySettings {
  int displaySpeed = 35;  // 80, 55, 35, 20, 10
  int colourMode = 1;     // 1 colour, 0 monochrome
};

struct ConditionTableListEntry {
  int number = 0;
  std::string name;
};

// The values that travel with every program start.
struct HandOverValues {
  std::array<std::string, 3> familyName;  // one full-width character each; empty beyond
  int familyLength = 0;                   // 1..3
  int sex = 1;                            // 1 boy, 2 girl
};

struct Settings {
  int sex = 1;
  std::array<std::string, 3> familyName;
  int familyLength = 0;
  std::array<int, 3> familyStrokes{};
  NamingConditions conditions;
  DisplaySettings display;
  std::vector<std::string> dictionaryList;                  // at most 10
  std::vector<ConditionTableListEntry> conditionTableList;  // at most 10
  std::array<std::string, 4> sumNames;
  std::array<std::string, 3> diagramTexts;
  std::array<std::string, kStrokeKinds> strokeKindNames;

  // "男の子" for a boy, "女の子" otherwise.
  std::string ChildWord() const { return sex == 1 ? "男の子" : "女の子"; }
  // The dictionary file in use: dictionaryName + ".DAT" (FileError for an unsafe name).
  std::string DictionaryFile() const { return DictionaryFileFor(conditions.dictionaryName); }
  // The family name's characters joined.
  std::string FamilyText() const { return familyName[0] + familyName[1] + familyName[2]; }
};

inline constexpr int kMaxListEntries = 10;

// The settings files besides the conditions of each sex.
inline constexpr char kDisplaySettingsFile[] = "JOUKEN3.DAT";
inline constexpr char kSexFile[] = "DANJO.DAT";
inline constexpr char kDictionaryListFile[] = "辞書.DAT";      // one quoted name a line
inline constexpr char kConditionTableListFile[] = "画表.DAT";  // number and name a line

// The conditions file for the sex: JOUKEN1.DAT for 1, JOUKEN2.DAT for any other value.
std::string ConditionsFile(int sex);

// The parts of the settings, each from its file; each throws FileError for a missing file
// or a short line.
NamingConditions LoadConditions(int sex);              // JOUKEN1.DAT or JOUKEN2.DAT
DisplaySettings LoadDisplaySettings();                 // JOUKEN3.DAT
std::array<int, 3> LoadFamilyStrokes(int strokeKind);  // SEI1..3.RND
std::vector<std::string> LoadDictionaryList();         // 辞書.DAT, at most 10
// sumNames and diagramTexts from records 1..4 of the dictionary file, the names of the
// four stroke kinds from records 5..8.
void LoadDictionaryHeader(Settings& settings);
std::vector<ConditionTableListEntry> LoadConditionTableList();  // 画表.DAT
int LoadSex();  // DANJO.DAT: 1 for a boy, 2 for any other value

// All six parts in the order above, as KM3 does at start (sex and family come with the start).
void LoadAllSettings(Settings& settings);

void SaveConditions(int sex, const NamingConditions& conditions);
void SaveDisplaySettings(const DisplaySettings& display);
void SaveSex(int sex);
// The bytes of DANJO.DAT for the sex, as SaveSex writes them.
std::string SexBytes(int sex);
// Replace 辞書.DAT and 画表.DAT with the lists given.
void SaveDictionaryList(const std::vector<std::string>& names);
void SaveConditionTableList(const std::vector<ConditionTableListEntry>& tables);

// The SEI files: SEI1.RND, SEI2.RND, SEI3.RND hold the stroke counts of the family name's
// characters 1..3 (0 beyond the name), one record of 2 bytes (16 bits, little-endian) a
// stroke kind, kinds 1..kStrokeKinds in order.
std::string FamilyStrokesFile(int character);  // character 0..2
std::string FamilyStrokesBytes(const std::array<int, kStrokeKinds>& strokes);
// The counts of the file's records; a record the bytes do not hold reads as 0.
std::array<int, kStrokeKinds> FamilyStrokesFromBytes(std::string_view bytes);
// The counts of the character's file.  Throws FileError when it is missing.
std::array<int, kStrokeKinds> LoadAllFamilyStrokes(int character);
// Writes the character's file, atomically, unless it holds these counts already.
void SaveFamilyStrokes(int character, const std::array<int, kStrokeKinds>& strokes);

// Suffix of the condition table at list position (1..10): last digit + ".RND".
std::string ConditionTableSuffix(int position);
// The name of a display speed ("ゆっくり" ... "速い"; any other value is "速い").
std::string SpeedName(int displaySpeed);

}  // namespace km
