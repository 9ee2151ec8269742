// Kanji dictionary files: the entry record, the eight header records, reading and
// writing records, the kanji of one stroke count, the counts per stroke count, and the
// replacement of a dictionary file by its rewritten version in SUB.DAT.
//
// A dictionary file holds one KanjiEntry a line in the quoted form (a text, four
// numbers, seven texts).  Records are numbered from 1; records 1 to 8 are the header.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/files.h"
#include "settings/settings.h"

namespace km {

inline constexpr int kMaxStrokeCount = 26;
inline constexpr int kHeaderRecordCount = 8;
// Eight header records and 1993 kanji.
inline constexpr int kMaxDictionaryRecords = 2001;
inline constexpr int kMaxKanjiPerStroke = 135;
inline constexpr int kReadingCount = 6;
inline constexpr int kEntryItemCount = 12;

// The scratch file through which every rewrite of a dictionary file passes.
inline constexpr char kScratchDictionaryFile[] = "SUB.DAT";
inline constexpr char kOwnDictionaryName[] = "自分辞書";
inline constexpr char kOwnDictionaryFile[] = "自分辞書.DAT";

struct KanjiEntry {
  std::string kanji;
  std::array<int, kStrokeKinds> strokes{};  // kinds 1..4 at indices 0..3
  std::array<std::string, kReadingCount> readings;
  std::string noteField;
  // The Shift_JIS bytes of the twelve items as they stood in the file the entry was read
  // from (empty for an entry made in memory).  Every writer keeps the bytes of each item
  // whose value has not changed (see EntryBytes); the value alone is the entry.
  std::string stored = {};

  // Stroke count under kind 1..4.
  int Strokes(int kind) const { return strokes.at(kind - 1); }
  // Entries are equal when their twelve items are: the stored bytes do not count.
  bool operator==(const KanjiEntry& other) const {
    return kanji == other.kanji && strokes == other.strokes && readings == other.readings &&
           noteField == other.noteField;
  }
};

// Builds a KanjiEntry from items[first .. first+11] of a line of the file `file`; the
// record number goes into error messages; stored is what those items are in the file.
// Throws FileError when a stroke count is not a number or lies outside 0..26.  The caller
// has checked the number of items.
KanjiEntry EntryFromItems(const std::vector<std::string>& items, std::size_t first,
                          const std::string& file, int record, std::string stored = {});
// Appends the twelve items of the entry to the line.  Throws EncodeError for a text
// holding a double quote.
void AddEntryItems(QuotedLine& line, const KanjiEntry& entry);
// The entry as one line of the quoted form (UTF-8, without line end).
std::string EntryLine(const KanjiEntry& entry);
// The twelve items in Shift_JIS as a line of a file (without line end): the items whose
// value is unchanged keep their stored bytes exactly, the others are written afresh.
// Throws EncodeError for a text that Shift_JIS or the quoted form cannot carry.
std::string EntryBytes(const KanjiEntry& entry);

// Reads the records of a dictionary file one by one, in file order.
class DictionaryReader {
 public:
  // Throws FileError when the file is missing or unreadable.
  static DictionaryReader Open(const std::string& path);
  // A reader over Shift_JIS bytes already in memory; name is used in error messages.
  static DictionaryReader FromBytes(std::string name, std::string sjisBytes);

  bool EndOfFile() const { return reader_.EndOfFile(); }
  // The next record.  Throws FileError naming the file and the record number for a line
  // with other than twelve items, a stroke count that is not a number or lies outside
  // 0..26, a record beyond 2001, or when no record is left.
  KanjiEntry ReadEntry();
  // Number of the record read last (0 before the first).
  int recordNumber() const { return record_; }
  const std::string& path() const { return reader_.name(); }

 private:
  explicit DictionaryReader(QuotedReader reader) : reader_(std::move(reader)) {}
  QuotedReader reader_;
  int record_ = 0;
};

// Writes a dictionary file record by record, each as EntryBytes gives it.  The file takes
// its new content whole, atomically, at Close(); nothing reaches it before.  A scratch
// file (SUB.DAT) is written as WriteScratchFile writes it.
class DictionaryWriter {
 public:
  explicit DictionaryWriter(std::string path) : path_(std::move(path)) {}
  // Throws EncodeError for a text that Shift_JIS or the quoted form cannot carry.
  void WriteEntry(const KanjiEntry& entry);
  int recordCount() const { return records_; }
  void Close();

 private:
  std::string path_;
  std::string bytes_;
  int records_ = 0;
};

// Adds one entry as a new last record of an existing dictionary file.  Throws FileError
// when the file is missing or unsafe as a target (see ReplaceDictionaryFile), or
// already holds 2001 records.
void AppendEntry(const std::string& path, const KanjiEntry& entry);

using HeaderRecords = std::array<KanjiEntry, kHeaderRecordCount>;

// What the suite takes from the header records.
struct DictionaryHeader {
  std::array<std::string, 4> sumNames;                    // item 1 of records 1..4
  std::array<std::string, 3> diagramTexts;                // items 6..8 of record 1
  std::array<std::string, kStrokeKinds> strokeKindNames;  // item 1 of records 5..8
};

// Records 1 to 8.  Throws FileError when the file has fewer than eight records.
HeaderRecords ReadHeaderRecords(const std::string& path);
DictionaryHeader HeaderFromRecords(const HeaderRecords& records);
DictionaryHeader ReadDictionaryHeader(const std::string& path);

// The entries (header records never) whose stroke count under kind 1..4 is stroke, in
// file order, note fields included.  A stroke count outside 1..26 gives none.  Throws
// FileError, naming the record, when more than 135 entries qualify: the lists that
// take them have room for 135.
std::vector<KanjiEntry> ListKanjiOfStroke(const std::string& path, int kind, int stroke);

// Number of records per stroke count 0..26 and kind 1..4.
class StrokeCountTable {
 public:
  // 0 for a stroke count or kind out of range.
  int Count(int stroke, int kind) const;
  // Adds delta to one count.  Throws std::out_of_range outside 0..26 / 1..4.
  void Add(int stroke, int kind, int delta = 1);
  // Adds 1 under each of the entry's four stroke counts.
  void AddEntry(const KanjiEntry& entry);
  // Clears the counts of stroke counts 1..26 of all kinds.
  void ClearKanjiCounts();

 private:
  std::array<std::array<int, kStrokeKinds>, kMaxStrokeCount + 1> counts_{};
};

// The kanji item of every record by record number, positions 1..2001.
class KanjiIndex {
 public:
  // Empty outside 1..2001 and where nothing was put.
  const std::string& At(int record) const;
  // Throws std::out_of_range outside 1..2001.
  void Set(int record, std::string kanji);
  // The first kanji record (9..records) holding exactly this kanji, 0 when none.  The
  // header records are not kanji and are never found.
  int Find(std::string_view kanji, int records) const;

 private:
  std::array<std::string, kMaxDictionaryRecords + 1> kanji_;
};

struct DictionaryCounts {
  StrokeCountTable counts;
  KanjiIndex index;
  int records = 0;
  int KanjiCount() const { return records > kHeaderRecordCount ? records - kHeaderRecordCount : 0; }
};

// Reads every record; counts it under its stroke count of each kind (the header records
// under 0) and puts its kanji into the index.
DictionaryCounts CountKanjiByStroke(const std::string& path);

// Replaces the dictionary file by the content of SUB.DAT.  SUB.DAT is read whole and
// checked first (twelve items a line, stroke counts 0..26, eight to 2001 records), then
// copied over the target atomically: a crash or kill leaves the old or the new file,
// whole.  SUB.DAT stays.  Throws FileError for a missing or malformed SUB.DAT, and for
// a target name holding a path separator or a control character, or naming "." or "..":
// the target is then left untouched.
void ReplaceDictionaryFile(const std::string& path);

}  // namespace km
