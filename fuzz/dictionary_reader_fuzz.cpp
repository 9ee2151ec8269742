// The readers of a dictionary file: record by record, the eight header records, the
// counts per stroke count and the kanji of one stroke count.
// Properties: no crash on any bytes, a malformed record giving a FileError; a file that
// reads whole is written again by the dictionary writer and reads back as the same
// records (a round trip is the identity), and its counts agree with its records.
#include <string>
#include <vector>

#include "console/codec.h"
#include "dictionary/dictionary.h"
#include "fuzz_support.h"

using km::fuzz::Check;

namespace {

constexpr char kFile[] = "D.DAT";
constexpr char kCopy[] = "COPY.DAT";

std::string AsStored(const std::string& text) { return km::SjisToUtf8(*km::Utf8ToSjis(text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::vector<km::KanjiEntry> entries;
  bool whole = true;
  try {
    km::DictionaryReader reader = km::DictionaryReader::FromBytes(kFile, bytes);
    while (!reader.EndOfFile()) {
      entries.push_back(reader.ReadEntry());
      Check(reader.recordNumber() == static_cast<int>(entries.size()), "records are numbered");
    }
  } catch (const km::FileError& e) {
    Check(e.file() == kFile, "the error names the file");
    whole = false;
  }

  km::fuzz::WriteFile(kFile, bytes);
  const int kind = size ? 1 + data[0] % 4 : 1;
  const int stroke = size > 1 ? data[1] % 28 : 1;
  try {
    km::ReadDictionaryHeader(kFile);
  } catch (const km::FileError&) {
    Check(!whole || entries.size() < km::kHeaderRecordCount, "a whole file has its header");
  }
  try {
    const std::vector<km::KanjiEntry> listed = km::ListKanjiOfStroke(kFile, kind, stroke);
    Check(whole, "only a whole file lists its kanji");
    Check(listed.size() <= km::kMaxKanjiPerStroke, "a list has room for 135");
    for (const km::KanjiEntry& e : listed) Check(e.Strokes(kind) == stroke, "listed by stroke");
  } catch (const km::FileError&) {
  }
  try {
    const km::DictionaryCounts counts = km::CountKanjiByStroke(kFile);
    Check(whole, "only a whole file is counted");
    Check(counts.records == static_cast<int>(entries.size()), "every record is counted");
    int total = 0;
    for (int s = 0; s <= km::kMaxStrokeCount; ++s) total += counts.counts.Count(s, kind);
    Check(total == counts.records, "each record counts once under each kind");
  } catch (const km::FileError&) {
    Check(!whole, "a whole file is counted");
  }

  if (!whole) return 0;
  km::DictionaryWriter writer(kCopy);
  for (const km::KanjiEntry& e : entries) writer.WriteEntry(e);
  writer.Close();
  km::DictionaryReader copy = km::DictionaryReader::Open(kCopy);
  for (const km::KanjiEntry& e : entries) {
    km::KanjiEntry stored = e;
    stored.kanji = AsStored(e.kanji);
    for (std::string& r : stored.readings) r = AsStored(r);
    stored.noteField = AsStored(e.noteField);
    Check(!copy.EndOfFile() && copy.ReadEntry() == stored, "a rewritten record reads back");
  }
  Check(copy.EndOfFile(), "nothing follows the rewritten records");
  return 0;
}
