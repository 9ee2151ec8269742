/*
 * Keeps the file that lists the dictionaries and decides which names may enter it. The public list
 * is the full sequence of stored items cut at its first empty name. Appending checks the name and
 * then extends the raw bytes, while removal encodes the remaining names anew and goes through a
 * scratch file. Nothing is cached between calls, so a position holds only for the list as it
 * stands on disk. The check of a dictionary's own file is separate: neither appending nor removal
 * calls it.
 */
#include "dictionary/dictionary_list.h"

#include <algorithm>
#include <array>

#include "console/codec.h"
#include "console/files.h"
#include "dictionary/dictionary.h"
#include "settings/settings.h"

namespace km {
namespace {

// Every item of every line of 辞書.DAT, empty names included, in file order.
std::vector<std::string> ReadAllNames() {
  QuotedReader reader = QuotedReader::Open(kDictionaryListFile);
  std::vector<std::string> names;
  while (!reader.EndOfFile()) {
    for (std::string& item : reader.ReadLineItems()) names.push_back(std::move(item));
  }
  return names;
}

// ASCII letters in upper case; other bytes as they are.
std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// True when the name, its extension left out, names one of the suite's own files.
bool IsSuiteFileName(std::string_view name) {
  static const char* const kNames[] = {
      "SUB",  "JSUB", "辞書", "JOUKEN1", "JOUKEN2",  "JOUKEN3",  "DANJO",    "SIJI",  "LA",
      "SEI1", "SEI2", "SEI3", "画表",    "名候補男", "名候補女", "NAKOUHO2", "TPBK",  "JJK1",
      "JJK2", "JJK3", "JJK4", "KRK1",    "KRK2",     "PRINTER",  "PRINTJOB", "NAMAE", "ZENKAI"};
  std::string upper = Upper(name);
  // A name with an extension of its own ("SUB.DAT") names the same file.
  const std::size_t dot = upper.find('.');
  // Cut at the first dot, so "sub.dat" is compared as "SUB" and "My Dict.2" as "MY DICT".
  if (dot != std::string::npos) upper.resize(dot);
  for (const char* suite : kNames) {
    if (upper == suite) return true;
  }
  // The examined combinations "KS" + length + sex + kind, and the categories of the
  // condition tables, "AA" to "DD" + the table's digit.
  if (upper.rfind("KS", 0) == 0) return true;
  // The size test comes first and guards the three index accesses. "dc2" arrives here as "DC2" and
  // matches; "AE1" fails on its second letter and "DD10" on its length.
  return upper.size() == 3 && upper[0] >= 'A' && upper[0] <= 'D' && upper[1] >= 'A' &&
         upper[1] <= 'D' && upper[2] >= '0' && upper[2] <= '9';
}

}  // namespace

std::optional<std::string> DictionaryFileProblem(std::string_view name) {
  const std::string file = DictionaryFileFor(name);
  if (!FileExists(file)) {
    return "辞書のファイル「" + file + "」がありません。先にファイルを置いてから登録して下さい。";
  }
  try {
    // The whole file is read, not just its header, because a malformed record anywhere throws
    // FileError, which becomes the returned reason below.
    DictionaryReader reader = DictionaryReader::Open(file);
    while (!reader.EndOfFile()) {
      const KanjiEntry entry = reader.ReadEntry();
      // After ReadEntry the record number is that of the entry just read, so this covers records 1
      // to 8. Later records may hold any stroke counts the reader accepts.
      if (reader.recordNumber() <= kHeaderRecordCount &&
          entry.strokes != std::array<int, kStrokeKinds>{}) {
        return "「" + file + "」は辞書のファイルではありません（" +
               std::to_string(reader.recordNumber()) + " 番目のレコードが見出しではありません）。";
      }
    }
    // At the end of the file the record number is the count of records, so a file of three header
    // records stops here with 3.
    if (reader.recordNumber() < kHeaderRecordCount) {
      return "「" + file +
             "」は辞書のファイルではありません（見出しのレコードが 8 つありません）。";
    }
  } catch (const FileError& e) {
    return "「" + file + "」は辞書のファイルとして読めません。" + std::string(e.what());
  }
  return std::nullopt;
}

std::optional<std::string> DictionaryNameProblem(std::string_view name) {
  if (name.empty()) return "辞書の名前が空です。";
  if (!IsSafeDictionaryName(name)) {
    return "辞書の名前に「/」「\\」「..」や制御文字は使えません。";
  }
  if (name.find('"') != std::string_view::npos) return "辞書の名前に「\"」は使えません。";
  if (!IsSjisEncodable(name)) return "辞書の名前に使えない文字があります。";
  if (IsSuiteFileName(name)) {
    return "「" + std::string(name) +
           "」はこのシステム自身が使うファイルの名前なので、辞書の名前にはできません。";
  }
  return std::nullopt;
}

std::vector<std::string> ReadDictionaryList() {
  std::vector<std::string> names = ReadAllNames();
  // Without an empty name, find gives end() and the erase removes nothing. {"甲", "乙", "", "丙"}
  // becomes {"甲", "乙"}.
  names.erase(std::find(names.begin(), names.end(), std::string()), names.end());
  return names;
}

void AppendDictionaryName(std::string_view name) {
  if (std::optional<std::string> problem = DictionaryNameProblem(name)) {
    throw FileError(kDictionaryListFile, "に名前を書けません。" + *problem);
  }
  // Reading comes before writing, so a missing list throws here and is not created. The bytes
  // already present are carried over without being decoded.
  std::string bytes = ReadFileBytes(kDictionaryListFile);
  // A last line without its line end would otherwise run together with the new name. An empty file
  // gets no line end, which would leave a blank first line.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  bytes += EncodeLines({QuotedLine().Text(name).str()});
  RewriteFileAtomic(kDictionaryListFile, bytes);
}

bool RemoveDictionaryName(int position) {
  const std::vector<std::string> listed = ReadDictionaryList();
  if (position < 1 || position > static_cast<int>(listed.size())) return false;
  const std::string& removed = listed[position - 1];
  std::vector<std::string> lines;
  // All names are read again because the listed ones stop at the first empty name; writing only
  // those back would lose the names behind it. The removed name is never empty itself, so the
  // empty entries survive too.
  for (const std::string& name : ReadAllNames()) {
    if (name != removed) lines.push_back(QuotedLine().Text(name).str());
  }
  // The scratch file is complete before the list is touched, so a failure while writing it leaves
  // the list as it was.
  WriteScratchFile(kScratchListFile, EncodeLines(lines));
  CopyFileAtomic(kScratchListFile, kDictionaryListFile);
  return true;
}

}  // namespace km
