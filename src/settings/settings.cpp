/*
 * Loads and saves the small files that hold the settings, and refuses malformed content with a
 * FileError. Text files are read item by item through a QuotedReader, in the order in which the
 * matching Save function writes them, so a change on one side needs the same change on the other.
 * The family's stroke counts are kept apart, in binary files of 16-bit records. LoadAllSettings
 * depends on its order: the conditions come first, because the stroke kind selects the family
 * records and the dictionary name leads to the header.
 */
#include "settings/settings.h"

#include <cstdint>
#include <limits>

#include "console/codec.h"
#include "console/files.h"

namespace km {
namespace {

// LoadDictionaryHeader reads up to records[4 + kStrokeKinds - 1], so this must be at least 4 + 4 =
// 8; its error text spells out the 8 as well.
constexpr int kHeaderRecords = 8;
// A lower bound: a record with more items passes, and the highest item used is number 7, counted
// from 0.
constexpr std::size_t kHeaderItems = 12;

// The next item as a 16-bit number; what names the field in the message.
int ReadInt16(QuotedReader& reader, const std::string& what) {
  // Kept wider than 16 bits until checked, so that 99999 is refused and quoted whole instead of
  // being narrowed first.
  const long long n = reader.ReadNumber();
  if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
    reader.Fail(what + "の値 " + std::to_string(n) + " が 16 ビットの範囲を超えています。");
  }
  return static_cast<int>(n);
}

// The next item as a number from first to last.
int ReadInRange(QuotedReader& reader, const std::string& what, int first, int last) {
  const int n = ReadInt16(reader, what);
  if (n < first || n > last) {
    reader.Fail(what + "は " + std::to_string(first) + " から " + std::to_string(last) +
                " のはずですが、" + std::to_string(n) + " です。");
  }
  return n;
}

// Why a dictionary name cannot be a file name; empty when it can.
std::string UnsafeNameReason(std::string_view name) {
  if (name.empty()) return "辞書の名前が空です";
  // Must precede the loop below, which splits the name into characters and judges them by their
  // bytes.
  if (!IsValidUtf8(name)) return "辞書の名前に文字でないバイトがあります";
  if (name.find_first_of("/\\") != std::string_view::npos) {
    return "辞書の名前に / や \\ は使えません";
  }
  // Refuses two dots in a row anywhere, even inside "a..b"; a single dot passes.
  if (name.find("..") != std::string_view::npos) return "辞書の名前に .. は使えません";
  for (const std::string& c : Characters(name)) {
    // Where char is signed, a byte from 0x80 up would be negative without the cast and count as
    // below 0x20, so every kanji would be refused.
    const auto b = static_cast<unsigned char>(c[0]);
    // U+0080 to U+009F are control characters too, and UTF-8 writes them as C2 80 to C2 9F. The
    // bytes C2 85 are refused, while C2 A0 is past the range and passes.
    const bool c1 = c.size() == 2 && b == 0xC2 && static_cast<unsigned char>(c[1]) < 0xA0;
    if (b < 0x20 || b == 0x7F || c1) return "辞書の名前に制御文字は使えません";
  }
  return "";
}

}  // namespace

bool IsSafeDictionaryName(std::string_view name) { return UnsafeNameReason(name).empty(); }

std::string DictionaryFileFor(std::string_view dictionaryName) {
  // Formed before the check because the error names the file; the check itself looks at the name
  // as given.
  std::string file = SanitizeUtf8(dictionaryName) + ".DAT";
  const std::string reason = UnsafeNameReason(dictionaryName);
  if (!reason.empty()) throw FileError(file, "は使えません（" + reason + "）。");
  return file;
}

std::string ConditionsFile(int sex) { return sex == 1 ? "JOUKEN1.DAT" : "JOUKEN2.DAT"; }

NamingConditions LoadConditions(int sex) {
  QuotedReader r = QuotedReader::Open(ConditionsFile(sex));
  NamingConditions c;
  c.reductionNumber = ReadInt16(r, "還元数");
  c.sumAMethod = ReadInRange(r, "Ａの計算方法", 1, 2);
  c.sumCMethod = ReadInRange(r, "Ｃの計算方法", 1, 2);
  c.sumDMethod = ReadInRange(r, "Ｄの計算方法", 1, 3);
  c.dictionaryName = r.ReadText();
  // LoadFamilyStrokes uses this as a record number and LoadDictionaryHeader as an index, so the
  // upper limit has to agree with kStrokeKinds.
  c.strokeKind = ReadInRange(r, "画数の種類", 1, 4);
  c.conditionTableFile = r.ReadText();
  // The suffix becomes part of the category file names: one digit and ".RND".
  const std::string& t = c.conditionTableFile;
  // The size test comes first: on an empty text substr(1) would throw std::out_of_range instead of
  // the FileError below.
  if (t.size() != 5 || t[0] < '0' || t[0] > '9' || t.substr(1) != ".RND") {
    r.Fail("画数条件表のファイルは数字一つと \".RND\" のはずですが、「" + t + "」です。");
  }
  c.conditionTableName = r.ReadText();
  c.strokeKindName = r.ReadText();
  c.dictionaryCount = ReadInt16(r, "辞書の数");
  return c;
}

DisplaySettings LoadDisplaySettings() {
  QuotedReader r = QuotedReader::Open(kDisplaySettingsFile);
  DisplaySettings d;
  // Not held to the named speeds: 36 loads as it stands.
  d.displaySpeed = ReadInt16(r, "表示速度");
  d.colourMode = ReadInRange(r, "表示の色", 0, 1);
  return d;
}

// Takes one kind for all three characters: record strokeKind, counted from 1, of each file. If
// SEI1.RND holds 11, 12, 13, 14, kind 2 gives 12 as the first entry.
std::array<int, 3> LoadFamilyStrokes(int strokeKind) {
  std::array<int, 3> strokes{};
  for (int i = 0; i < 3; ++i) {
    const std::string file = FamilyStrokesFile(i);
    // Opening a record file would create it; these files come only from the opening program.
    if (!FileExists(file)) throw FileError(file, "が見つかりません。");
    strokes[i] = GetInt16(RecordFile(file, 2).Read(strokeKind), 0);
  }
  return strokes;
}

std::vector<std::string> LoadDictionaryList() {
  QuotedReader r = QuotedReader::Open(kDictionaryListFile);
  std::vector<std::string> names;
  // Names beyond the limit are left unread without an error.
  while (!r.EndOfFile() && names.size() < kMaxListEntries) {
    std::string name = r.ReadText();
    if (name.empty()) break;  // the list ends at the first empty name
    names.push_back(std::move(name));
  }
  return names;
}

void LoadDictionaryHeader(Settings& settings) {
  const std::string file = settings.DictionaryFile();
  QuotedReader r = QuotedReader::Open(file);
  // Filled and checked completely before settings is touched, so a header that fails leaves the
  // old names in place.
  std::array<std::vector<std::string>, kHeaderRecords> records;
  for (int n = 0; n < kHeaderRecords; ++n) {
    if (r.EndOfFile()) {
      throw FileError(file, "の見出しのレコードが 8 つありません（" + std::to_string(n) +
                                " つで終わっています）。");
    }
    records[n] = r.ReadLineItems();
    if (records[n].size() < kHeaderItems) {
      r.Fail("見出しのレコードの項目が 12 個のはずですが、" + std::to_string(records[n].size()) +
             " 個です。");
    }
  }
  for (int k = 0; k < 4; ++k) settings.sumNames[k] = records[k][0];
  // In the first record the name and four numbers come before these texts, hence items 5, 6 and 7.
  for (int k = 0; k < 3; ++k) settings.diagramTexts[k] = records[0][5 + k];
  for (int k = 0; k < kStrokeKinds; ++k) settings.strokeKindNames[k] = records[4 + k][0];
  // The name from the dictionary replaces the one stored with the conditions: kind 2 takes
  // strokeKindNames[1], which is record 6. A kind outside the range keeps the stored name.
  const int kind = settings.conditions.strokeKind;
  if (kind >= 1 && kind <= kStrokeKinds)
    settings.conditions.strokeKindName = settings.strokeKindNames[kind - 1];
}

std::vector<ConditionTableListEntry> LoadConditionTableList() {
  QuotedReader r = QuotedReader::Open(kConditionTableListFile);
  std::vector<ConditionTableListEntry> tables;
  while (!r.EndOfFile() && tables.size() < kMaxListEntries) {
    ConditionTableListEntry e;
    e.number = ReadInt16(r, "画数条件表の番号");
    if (e.number == 0) break;  // the list ends at the first number 0
    e.name = r.ReadText();
    tables.push_back(std::move(e));
  }
  return tables;
}

int LoadSex() {
  QuotedReader r = QuotedReader::Open(kSexFile);
  // Any value other than 1 is the girl; it is held, and handed over, as 2.
  return ReadInt16(r, "男女の別") == 1 ? 1 : 2;
}

void LoadAllSettings(Settings& settings) {
  settings.conditions = LoadConditions(settings.sex);
  settings.display = LoadDisplaySettings();
  settings.familyStrokes = LoadFamilyStrokes(settings.conditions.strokeKind);
  settings.dictionaryList = LoadDictionaryList();
  // Has to follow LoadConditions, which fills the same field from its file; the number of names
  // really loaded takes precedence.
  settings.conditions.dictionaryCount = static_cast<int>(settings.dictionaryList.size());
  LoadDictionaryHeader(settings);
  settings.conditionTableList = LoadConditionTableList();
}

// Values are written as given, so they must already lie within the ranges that LoadConditions
// accepts.
void SaveConditions(int sex, const NamingConditions& c) {
  WriteTextFile(ConditionsFile(sex), {QuotedLine()
                                          .Number(c.reductionNumber)
                                          .Number(c.sumAMethod)
                                          .Number(c.sumCMethod)
                                          .Number(c.sumDMethod)
                                          .Text(c.dictionaryName)
                                          .Number(c.strokeKind)
                                          .Text(c.conditionTableFile)
                                          .Text(c.conditionTableName)
                                          .Text(c.strokeKindName)
                                          .Number(c.dictionaryCount)
                                          .str()});
}

void SaveDisplaySettings(const DisplaySettings& display) {
  WriteTextFile(kDisplaySettingsFile,
                {QuotedLine().Number(display.displaySpeed).Number(display.colourMode).str()});
}

void SaveSex(int sex) { RewriteFileAtomic(kSexFile, SexBytes(sex)); }

std::string SexBytes(int sex) { return EncodeLines({QuotedLine().Number(sex).str()}); }

// An empty name among the names would end the list there at the next load.
void SaveDictionaryList(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& name : names) lines.push_back(QuotedLine().Text(name).str());
  WriteTextFile(kDictionaryListFile, lines);
}

// Number 0 marks the end when the list is loaded, so a table must not carry it.
void SaveConditionTableList(const std::vector<ConditionTableListEntry>& tables) {
  std::vector<std::string> lines;
  for (const ConditionTableListEntry& t : tables) {
    lines.push_back(QuotedLine().Number(t.number).Text(t.name).str());
  }
  WriteTextFile(kConditionTableListFile, lines);
}

std::string FamilyStrokesFile(int character) {
  return "SEI" + std::to_string(character + 1) + ".RND";
}

std::string FamilyStrokesBytes(const std::array<int, kStrokeKinds>& strokes) {
  std::string bytes(2 * kStrokeKinds, '\0');
  // Kind k + 1 sits at offset 2 * k, low byte first: 300 as the second count becomes 2C 01 at
  // offsets 2 and 3. The cast keeps 16 bits, so counts must fit in them.
  for (int k = 0; k < kStrokeKinds; ++k) PutInt16(bytes, 2 * k, static_cast<int16_t>(strokes[k]));
  return bytes;
}

std::array<int, kStrokeKinds> FamilyStrokesFromBytes(std::string_view bytes) {
  std::array<int, kStrokeKinds> strokes{};
  for (int k = 0; k < kStrokeKinds; ++k) {
    // Only a complete record counts. Three bytes satisfy k = 0, which needs 2, but not k = 1,
    // which needs 4, so the later kinds stay 0.
    if (bytes.size() >= 2u * k + 2) strokes[k] = GetInt16(bytes, 2 * k);
  }
  return strokes;
}

// The counterpart of LoadFamilyStrokes: all kinds for one character, not one kind for all
// characters.
std::array<int, kStrokeKinds> LoadAllFamilyStrokes(int character) {
  const std::string file = FamilyStrokesFile(character);
  if (!FileExists(file)) throw FileError(file, "が見つかりません。");
  return FamilyStrokesFromBytes(ReadFileBytes(file));
}

void SaveFamilyStrokes(int character, const std::array<int, kStrokeKinds>& strokes) {
  const std::string file = FamilyStrokesFile(character);
  const std::string bytes = FamilyStrokesBytes(strokes);
  // The existence test comes first, so a missing file is written without being read.
  if (!FileExists(file) || ReadFileBytes(file) != bytes) RewriteFileAtomic(file, bytes);
}

std::string ConditionTableSuffix(int position) {
  // In C++ the remainder takes the sign of the position, so 10 is added and the remainder taken
  // again: -1 gives -1, then 9, then "9.RND". The result is always one digit, the form
  // LoadConditions demands.
  return std::to_string(((position % 10) + 10) % 10) + ".RND";
}

std::string SpeedName(int displaySpeed) {
  // Matches exact values only, with no rounding to the nearest named speed.
  switch (displaySpeed) {
    case 80:
      return "ゆっくり";
    case 55:
      return "少しゆっくり";
    case 35:
      return "標準速度";
    case 20:
      return "少し速い";
    default:
      return "速い";
  }
}

}  // namespace km
