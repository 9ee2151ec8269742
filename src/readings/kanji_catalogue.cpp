#include "readings/kanji_catalogue.h"

#include <algorithm>

#include "console/codec.h"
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

KanjiCatalogue KanjiCatalogue::Load(const Settings& settings, const NamesFile& names) {
  std::vector<std::pair<std::string, std::vector<KanjiEntry>>> dictionaries;
  std::vector<std::string> order{settings.conditions.dictionaryName};
  for (const std::string& name : settings.dictionaryList) {
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  }
  for (const std::string& name : order) {
    DictionaryReader reader = DictionaryReader::Open(DictionaryFileFor(name));
    std::vector<KanjiEntry> entries;
    while (!reader.EndOfFile()) {
      KanjiEntry entry = reader.ReadEntry();
      if (reader.recordNumber() > kHeaderRecordCount) entries.push_back(std::move(entry));
    }
    dictionaries.emplace_back(name, std::move(entries));
  }
  return FromDictionaries(dictionaries, settings.conditions.strokeKind, names);
}

KanjiCatalogue KanjiCatalogue::FromDictionaries(
    const std::vector<std::pair<std::string, std::vector<KanjiEntry>>>& dictionaries,
    int strokeKind, const NamesFile& names) {
  KanjiCatalogue c;
  for (std::size_t d = 0; d < dictionaries.size(); ++d) {
    for (const KanjiEntry& entry : dictionaries[d].second) {
      const int strokes = entry.Strokes(strokeKind);
      if (strokes < 1 || strokes > kMaxStrokeCount || entry.kanji.empty()) continue;
      const int id = static_cast<int>(c.kanji_.size());
      if (!c.ids_.emplace(entry.kanji, id).second) continue;
      c.kanji_.push_back(
          {entry, dictionaries[d].first, d == 0, strokes, names.UseCount(entry.kanji)});
      if (d != 0) continue;
      for (const std::string& reading : KanjiReadings(entry)) {
        // The order of the readings tells how usual they are in names only for a kanji
        // that names really use: one found in fewer given names than kNamesOfAUsedKanji
        // ranks as a note reading, whatever its reading.
        int rank = kNoteReadingRank;
        const bool used = c.kanji_.back().useCount >= kNamesOfAUsedKanji;
        for (std::size_t i = 0; i < entry.readings.size() && rank == kNoteReadingRank && used;
             ++i) {
          if (KatakanaOnly(entry.readings[i]) == reading) rank = static_cast<int>(i) + 1;
        }
        std::vector<ReadKanji>& ids = c.byReading_[reading];
        if (ids.empty() || ids.back().id != id) ids.push_back({id, rank});
        c.longestReading_ = std::max(c.longestReading_, static_cast<int>(CharCount(reading)));
      }
    }
  }
  c.repeatUseCount_ = names.UseCount(kRepeatMark);
  return c;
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
