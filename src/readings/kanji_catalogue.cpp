#include "readings/kanji_catalogue.h"

#include <algorithm>
#include <unordered_set>

#include "console/codec.h"
#include "console/files.h"
#include "dictionary/note_field.h"

namespace km {
namespace {

constexpr std::string_view kNameReadingsLead = "他の名のり：";

bool IsHalfWidthKatakana(std::string_view ch) {
  // U+FF66 (ｦ) .. U+FF9F (ﾟ): EF BD A6..BF, EF BE 80..9F.
  if (ch.size() != 3 || static_cast<unsigned char>(ch[0]) != 0xEF) return false;
  const auto b1 = static_cast<unsigned char>(ch[1]);
  const auto b2 = static_cast<unsigned char>(ch[2]);
  return (b1 == 0xBD && b2 >= 0xA6) || (b1 == 0xBE && b2 <= 0x9F);
}

// The half-width katakana of the text; marks the data may carry between them go.
std::string KatakanaOnly(std::string_view text) {
  std::string out;
  for (const std::string& ch : Characters(text)) {
    if (IsHalfWidthKatakana(ch)) out += ch;
  }
  return out;
}

const std::vector<ReadKanji> kNone;

}  // namespace

std::vector<std::string> KanjiReadings(const KanjiEntry& entry) {
  std::vector<std::string> readings;
  auto add = [&](std::string_view text) {
    std::string r = KatakanaOnly(text);
    if (!r.empty() && std::find(readings.begin(), readings.end(), r) == readings.end()) {
      readings.push_back(std::move(r));
    }
  };
  for (const std::string& r : entry.readings) add(r);
  const std::string note = SplitNoteField(entry.noteField).note;
  const std::size_t at = note.find(kNameReadingsLead);
  if (at != std::string::npos) {
    // The name readings are separated by blanks and end where other text begins.
    std::string word;
    for (const std::string& ch : Characters(note.substr(at + kNameReadingsLead.size()))) {
      if (ch == " " || ch == "　" || ch == "、" || ch == "､") {
        add(word);
        word.clear();
      } else if (IsHalfWidthKatakana(ch)) {
        word += ch;
      } else {
        break;
      }
    }
    add(word);
  }
  return readings;
}

namespace {

// The Shift_JIS bytes of the first quoted item of a dictionary line (its kanji), or an
// empty view.  (No byte of a double-byte Shift_JIS character is a double quote.)
std::string_view FirstItem(std::string_view line) {
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) return {};
  const std::size_t close = line.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

// The entries of a dictionary after its header records.  Of a dictionary after the one in
// use only the lines of kanji not yet known are decoded: the others would not be kept, so
// that a second copy of the main dictionary costs little more than reading it.
std::vector<KanjiEntry> ReadEntries(const std::string& path, bool inUse,
                                    const std::unordered_set<std::string>& known) {
  std::vector<KanjiEntry> entries;
  std::string bytes = ReadFileBytes(path);
  if (!inUse) {
    std::string kept;
    kept.reserve(bytes.size() / 4);
    std::size_t from = 0;
    for (int line = 1; from < bytes.size(); ++line) {
      const std::size_t end = std::min(bytes.find('\n', from), bytes.size());
      const std::string_view text = std::string_view(bytes).substr(from, end - from);
      // The header records stay, for the reader to pass over as it does in any file.
      if (line <= kHeaderRecordCount || !known.count(SjisToUtf8(FirstItem(text)))) {
        kept.append(text);
        kept += '\n';
      }
      from = end + 1;
    }
    bytes = std::move(kept);
  }
  DictionaryReader reader = DictionaryReader::FromBytes(path, std::move(bytes));
  while (!reader.EndOfFile()) {
    KanjiEntry entry = reader.ReadEntry();
    if (reader.recordNumber() > kHeaderRecordCount) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

KanjiCatalogue KanjiCatalogue::Load(const Settings& settings, const NamesFile& names,
                                    std::vector<SkippedDictionary>* skipped) {
  std::vector<std::pair<std::string, std::vector<KanjiEntry>>> dictionaries;
  std::vector<std::string> order{settings.conditions.dictionaryName};
  for (const std::string& name : settings.dictionaryList) {
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  }
  const int kind = settings.conditions.strokeKind;
  std::unordered_set<std::string> known;  // kanji with a stroke count of the kind in use
  for (std::size_t d = 0; d < order.size(); ++d) {
    std::vector<KanjiEntry> entries;
    try {
      if (!IsSafeDictionaryName(order[d])) {
        throw FileError(order[d], "は辞書の名前に使えない名前です。");
      }
      entries = ReadEntries(DictionaryFileFor(order[d]), d == 0, known);
    } catch (const FileError& e) {
      // Only the dictionary in use is needed; the others lend strokes to real names.
      if (d == 0) throw;
      if (skipped) skipped->push_back({order[d], e.what()});
      continue;
    }
    for (const KanjiEntry& e : entries) {
      const int strokes = e.Strokes(kind);
      if (strokes >= 1 && strokes <= kMaxStrokeCount) known.insert(e.kanji);
    }
    dictionaries.emplace_back(order[d], std::move(entries));
  }
  return FromDictionaries(std::move(dictionaries), kind, names, settings.sex);
}

bool IsOneKana(std::string_view reading) {
  // Half-width katakana are three bytes each in UTF-8; the voicing marks are EF BE 9E and
  // EF BE 9F.
  if (reading.size() == 3) return true;
  return reading.size() == 6 && reading.substr(3, 2) == "\xEF\xBE" &&
         (reading[5] == '\x9E' || reading[5] == '\x9F');
}

bool ClearsPairBar(int names, std::string_view reading) {
  return names >= (IsOneKana(reading) ? kLeastNamesOfAOneKanaPair : kLeastNamesOfAPair);
}

KanjiCatalogue KanjiCatalogue::FromDictionaries(
    std::vector<std::pair<std::string, std::vector<KanjiEntry>>> dictionaries, int strokeKind,
    const NamesFile& names, int sex) {
  KanjiCatalogue c;
  std::size_t entries = 0;
  for (const auto& dictionary : dictionaries) entries += dictionary.second.size();
  c.kanji_.reserve(entries);
  c.sex_ = sex == 2 ? 2 : 1;
  c.fromNames_ = names.KanjiCount() > 0;
  auto add = [&](const std::string& reading, int id, int figure) {
    std::vector<ReadKanji>& ids = c.byReading_[reading];
    if (ids.empty() || ids.back().id != id) ids.push_back({id, std::max(1, figure)});
    c.longestReading_ = std::max(c.longestReading_, static_cast<int>(CharCount(reading)));
  };
  for (std::size_t d = 0; d < dictionaries.size(); ++d) {
    for (KanjiEntry& entry : dictionaries[d].second) {
      const int strokes = entry.Strokes(strokeKind);
      if (strokes < 1 || strokes > kMaxStrokeCount || entry.kanji.empty()) continue;
      const int id = static_cast<int>(c.kanji_.size());
      if (!c.ids_.emplace(entry.kanji, id).second) continue;
      const KanjiFacts* facts = names.Kanji(entry.kanji);
      // The names file knows best; a kanji it does not list may still carry its status
      // in the dictionary's note field.
      // The note field is split only where the names file does not tell.
      const bool allowed = facts && facts->legal;
      const NameStatus status =
          allowed ? NameStatus::kJoyo : SplitNoteField(entry.noteField).status;
      const NameUse use = allowed                       ? NameUse::kAllowed
                          : status != NameStatus::kNone ? NameUse::kAllowed
                          : facts                       ? NameUse::kNotAllowed
                          : c.fromNames_                ? NameUse::kNotAllowed
                                                        : NameUse::kUnknown;
      c.kanji_.push_back({std::move(entry), dictionaries[d].first, d == 0, strokes,
                          facts ? facts->use : 0, use, facts});
      if (d != 0) continue;
      const KanjiEntry& kept = c.kanji_.back().entry;
      if (c.fromNames_) {
        if (!facts || !facts->legal || facts->avoided) continue;
        for (const ReadingUse& r : facts->readings) {
          const int own = c.sex_ == 1 ? r.boys : r.girls;
          const int other = c.sex_ == 1 ? r.girls : r.boys;
          if (!ClearsPairBar(own, r.reading)) continue;
          if (static_cast<long long>(own) * kOtherSexShare < other) continue;
          add(r.reading, id, IsOneKana(r.reading) ? own / kOneKanaWeight : own);
        }
        continue;
      }
      if (status == NameStatus::kNone) continue;
      // Without the names file the place of a reading among the six (the dictionary
      // orders them by their use in names) tells how natural it is; a name reading of
      // the note comes after them.
      const std::vector<std::string> readings = KanjiReadings(kept);
      for (const std::string& reading : readings) {
        int place = 7;
        for (std::size_t i = 0; i < kept.readings.size() && place == 7; ++i) {
          if (KatakanaOnly(kept.readings[i]) == reading) place = static_cast<int>(i) + 1;
        }
        add(reading, id, 8 - place);
      }
    }
  }
  return c;
}

int KanjiCatalogue::PairNames(int id, std::string_view reading) const {
  const KanjiFacts* facts = At(id).facts;
  if (!facts) return 0;
  for (const ReadingUse& r : facts->readings) {
    if (r.reading == reading) return sex_ == 1 ? r.boys : r.girls;
  }
  return 0;
}

int KanjiCatalogue::Find(std::string_view kanji) const {
  const auto it = ids_.find(std::string(kanji));
  return it == ids_.end() ? -1 : it->second;
}

const std::vector<ReadKanji>& KanjiCatalogue::WithReading(std::string_view reading) const {
  const auto it = byReading_.find(std::string(reading));
  return it == byReading_.end() ? kNone : it->second;
}

}  // namespace km
