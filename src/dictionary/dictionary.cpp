/*
 * Reads, checks and rewrites kanji dictionary files. Records come in through
 * DictionaryReader::ReadEntry, which numbers them and checks the item count, and EntryFromItems,
 * which checks the values; the lists, the counts and the checks before an append or a replacement
 * build on these two. On the way out EntryBytes encodes an entry, and DictionaryWriter gathers the
 * lines in memory until Close. A rewrite that goes through SUB.DAT is closed first, and
 * ReplaceDictionaryFile then checks it and puts it over the target.
 */
#include "dictionary/dictionary.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace km {
namespace {

std::string RecordProblem(int record, const std::string& problem) {
  return "の " + std::to_string(record) + " 番目のレコード: " + problem;
}

// A number item: decimal text, blanks around it allowed, an empty item being 0.
std::optional<long long> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return 0;
  // from_chars accepts a minus sign but no plus sign, so a leading plus is dropped here.
  if (text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached too: "12a" stops after 12 and gives nullopt, as does a number too
  // large for long long.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A target that stays inside the work directory: no separator, no control character,
// not "." or "..".
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, because the bytes of a name such as 自分辞書.DAT lie above 0x7F; as negative chars they
  // would count as below 0x20 and be refused.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void RequirePlainFileName(const std::string& path) {
  if (!IsPlainFileName(path)) {
    throw FileError(path,
                    "は辞書ファイルの名前として使えません（作業ディレクトリの外を指すか、制御文字を"
                    "含みます）。");
  }
}

// Reads every record and gives their number; throws on the first malformed one.
int CountRecords(DictionaryReader& reader) {
  while (!reader.EndOfFile()) reader.ReadEntry();
  return reader.recordNumber();
}

std::string WithLineEnd(std::string bytes) {
  // Ends an unfinished last line, or the appended record would run on from it as part of the same
  // line.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  return bytes;
}

}  // namespace

KanjiEntry EntryFromItems(const std::vector<std::string>& items, std::size_t first,
                          const std::string& file, int record, std::string stored) {
  // Bytes that are not Shift_JIS would come back as U+FFFD, which no file can take: the
  // record is refused here rather than when its text is written somewhere else.
  for (std::size_t i = first; i < first + kEntryItemCount; ++i) {
    if (items.at(i).find("\xEF\xBF\xBD") != std::string::npos) {
      throw FileError(file, RecordProblem(record, "Shift_JIS でない文字があります。"));
    }
  }
  // Counted from first, item 0 is the kanji, 1 to 4 the strokes, 5 to 10 the readings and 11 the
  // note.
  KanjiEntry entry;
  entry.kanji = items.at(first);
  for (int k = 0; k < kStrokeKinds; ++k) {
    const std::string& item = items.at(first + 1 + k);
    std::optional<long long> value = ParseNumber(item);
    if (!value) {
      throw FileError(file, RecordProblem(record, "画数のはずの項目が「" + item + "」です。"));
    }
    // Tested while still a long long, since the cast to int below could bring a huge number into
    // the range.
    if (*value < 0 || *value > kMaxStrokeCount) {
      throw FileError(file, RecordProblem(record, "画数 " + std::to_string(*value) +
                                                      " が 0 から 26 の範囲にありません。"));
    }
    entry.strokes[k] = static_cast<int>(*value);
  }
  for (int r = 0; r < kReadingCount; ++r) entry.readings[r] = items.at(first + 5 + r);
  entry.noteField = items.at(first + 11);
  entry.stored = std::move(stored);
  return entry;
}

void AddEntryItems(QuotedLine& line, const KanjiEntry& entry) {
  line.Text(entry.kanji);
  for (int strokes : entry.strokes) line.Number(strokes);
  for (const std::string& reading : entry.readings) line.Text(reading);
  line.Text(entry.noteField);
}

std::string EntryLine(const KanjiEntry& entry) {
  QuotedLine line;
  AddEntryItems(line, entry);
  return line.str();
}

std::string EntryBytes(const KanjiEntry& entry) {
  QuotedLine line;
  AddEntryItems(line, entry);
  return EncodeLineKeeping(line, entry.stored);
}

DictionaryReader DictionaryReader::Open(const std::string& path) {
  return DictionaryReader(QuotedReader::Open(path));
}

DictionaryReader DictionaryReader::FromBytes(std::string name, std::string sjisBytes) {
  return DictionaryReader(QuotedReader::FromBytes(std::move(name), std::move(sjisBytes)));
}

KanjiEntry DictionaryReader::ReadEntry() {
  const int record = record_ + 1;
  if (reader_.EndOfFile()) {
    throw FileError(
        path(), RecordProblem(record, "レコードがありません（ファイルがそこで終わっています）。"));
  }
  if (record > kMaxDictionaryRecords) {
    throw FileError(path(), RecordProblem(record, "辞書のレコードは 2001 までです。"));
  }
  StoredLine stored;
  std::vector<std::string> items = reader_.ReadLineItems(&stored);
  // Advanced once the line is taken and before its items are checked, so the number keeps step
  // with the file even when the record is refused. The two refusals above leave it at the last
  // record read.
  record_ = record;
  if (items.size() != kEntryItemCount) {
    throw FileError(path(), RecordProblem(record, "項目が " + std::to_string(items.size()) +
                                                      " 個あります（12 個のはずです）。"));
  }
  return EntryFromItems(items, 0, path(), record, std::move(stored.bytes));
}

void DictionaryWriter::WriteEntry(const KanjiEntry& entry) {
  bytes_ += EntryBytes(entry);
  bytes_ += "\r\n";
  ++records_;
}

void DictionaryWriter::Close() {
  if (path_ == kScratchDictionaryFile) {
    WriteScratchFile(path_, bytes_);
  } else {
    RewriteFileAtomic(path_, bytes_);
  }
}

void AppendEntry(const std::string& path, const KanjiEntry& entry) {
  RequirePlainFileName(path);
  const std::string line = EntryBytes(entry) + "\r\n";
  std::string bytes = ReadFileBytes(path);
  DictionaryReader reader = DictionaryReader::FromBytes(path, bytes);
  // Counting parses the whole file, so one malformed record anywhere stops the append. With 2000
  // records the new one becomes number 2001, the last that ReadEntry accepts; with 2001 it is
  // refused here.
  if (CountRecords(reader) >= kMaxDictionaryRecords) {
    throw FileError(path, "には 2001 のレコードがあり、これ以上追加できません。");
  }
  // The whole file is rewritten so that a crash never leaves half a line behind.
  RewriteFileAtomic(path, WithLineEnd(std::move(bytes)) + line);
}

HeaderRecords ReadHeaderRecords(const std::string& path) {
  DictionaryReader reader = DictionaryReader::Open(path);
  HeaderRecords records;
  for (KanjiEntry& record : records) {
    if (reader.EndOfFile()) {
      throw FileError(path, "に見出しのレコードが 8 つありません（" +
                                std::to_string(reader.recordNumber()) + " つだけです）。");
    }
    record = reader.ReadEntry();
  }
  return records;
}

DictionaryHeader HeaderFromRecords(const HeaderRecords& records) {
  DictionaryHeader header;
  for (int i = 0; i < 4; ++i) {
    // Index i is record i + 1: i = 2 takes a sum name from record 3 and a stroke kind name from
    // record 7.
    header.sumNames[i] = records[i].kanji;
    header.strokeKindNames[i] = records[4 + i].kanji;
  }
  for (int i = 0; i < 3; ++i) header.diagramTexts[i] = records[0].readings[i];
  return header;
}

DictionaryHeader ReadDictionaryHeader(const std::string& path) {
  return HeaderFromRecords(ReadHeaderRecords(path));
}

std::vector<KanjiEntry> ListKanjiOfStroke(const std::string& path, int kind, int stroke) {
  if (kind < 1 || kind > kStrokeKinds) throw std::out_of_range("stroke kind outside 1..4");
  DictionaryReader reader = DictionaryReader::Open(path);
  std::vector<KanjiEntry> entries;
  while (!reader.EndOfFile()) {
    KanjiEntry entry = reader.ReadEntry();
    // A stroke of 0 is turned away because a kanji record may hold 0 under a kind; above 26
    // nothing matches, as ReadEntry admits no such count. The file is still read and checked to
    // its end.
    if (reader.recordNumber() <= kHeaderRecordCount || entry.Strokes(kind) != stroke ||
        stroke < 1) {
      continue;
    }
    // Tested before the entry is added, so 135 pass and the 136th throws.
    if (static_cast<int>(entries.size()) == kMaxKanjiPerStroke) {
      throw FileError(path, RecordProblem(reader.recordNumber(),
                                          "同じ画数の字が 135 を超えています（画数種類 " +
                                              std::to_string(kind) + "、" + std::to_string(stroke) +
                                              " 画）。"));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

int StrokeCountTable::Count(int stroke, int kind) const {
  if (stroke < 0 || stroke > kMaxStrokeCount || kind < 1 || kind > kStrokeKinds) return 0;
  // Strokes index the rows directly, row 0 included, while kinds start at 1: 26 strokes of kind 4
  // stand at counts_[26][3].
  return counts_[stroke][kind - 1];
}

void StrokeCountTable::Add(int stroke, int kind, int delta) {
  if (stroke < 0 || stroke > kMaxStrokeCount || kind < 1 || kind > kStrokeKinds) {
    throw std::out_of_range("stroke count outside 0..26 or kind outside 1..4");
  }
  counts_[stroke][kind - 1] += delta;
}

void StrokeCountTable::AddEntry(const KanjiEntry& entry) {
  // Strokes 5, 8, 13, 5 add one to row 5 under kinds 1 and 4, to row 8 under kind 2 and to row 13
  // under kind 3.
  for (int kind = 1; kind <= kStrokeKinds; ++kind) Add(entry.Strokes(kind), kind);
}

void StrokeCountTable::ClearKanjiCounts() {
  // Starts at 1 so that row 0, where the header records are counted, keeps its numbers.
  for (int stroke = 1; stroke <= kMaxStrokeCount; ++stroke) counts_[stroke].fill(0);
}

const std::string& KanjiIndex::At(int record) const {
  // Static, so that the reference given back stays valid after the return.
  static const std::string kEmpty;
  if (record < 1 || record > kMaxDictionaryRecords) return kEmpty;
  return kanji_[record];
}

void KanjiIndex::Set(int record, std::string kanji) {
  if (record < 1 || record > kMaxDictionaryRecords) {
    throw std::out_of_range("record outside 1..2001");
  }
  kanji_[record] = std::move(kanji);
}

int KanjiIndex::Find(std::string_view kanji, int records) const {
  // The array ends at position 2001, so a larger number is cut down to stay inside it; below 9 the
  // loop does not run and the result is 0.
  if (records > kMaxDictionaryRecords) records = kMaxDictionaryRecords;
  for (int r = kHeaderRecordCount + 1; r <= records; ++r) {
    if (kanji_[r] == kanji) return r;
  }
  return 0;
}

DictionaryCounts CountKanjiByStroke(const std::string& path) {
  DictionaryReader reader = DictionaryReader::Open(path);
  DictionaryCounts result;
  while (!reader.EndOfFile()) {
    KanjiEntry entry = reader.ReadEntry();  // refuses record 2002 and strokes beyond 26
    result.counts.AddEntry(entry);
    result.index.Set(reader.recordNumber(), std::move(entry.kanji));
  }
  result.records = reader.recordNumber();
  return result;
}

void ReplaceDictionaryFile(const std::string& path) {
  RequirePlainFileName(path);
  // Read once into memory, so that the bytes checked below are the very bytes written to the
  // target.
  std::string bytes = ReadFileBytes(kScratchDictionaryFile, Links::kRefuse);
  DictionaryReader reader = DictionaryReader::FromBytes(kScratchDictionaryFile, bytes);
  // Throws at the first malformed record, before the target is touched. ReadEntry already enforces
  // the upper limit of 2001, so only the lower one is tested here.
  const int records = CountRecords(reader);
  if (records < kHeaderRecordCount) {
    throw FileError(kScratchDictionaryFile, "に見出しのレコードが 8 つありません（" +
                                                std::to_string(records) + " つだけです）。");
  }
  RewriteFileAtomic(path, bytes);
}

}  // namespace km
