// The kanji menu 1 writes names with: every kanji of the dictionary in use and, for the
// kanji not there, of the other dictionaries of 辞書.DAT, each with the data of the
// dictionary it came from, its stroke count under the stroke kind in use and its use
// count in given names; and the readings of the kanji of the dictionary in use, by which
// a reading is composed from kanji.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary.h"
#include "readings/names_file.h"
#include "settings/settings.h"

namespace km {

// How usual a reading is for a kanji: 1 to 6 for its place among the kanji's six readings
// (the dictionary orders them by their use in given names), kNoteReadingRank for a name
// reading of the note only, and for any reading of a kanji that almost no given name uses
// (fewer than kNamesOfAUsedKanji, the bar the delivered dictionaries rank by).
inline constexpr int kNoteReadingRank = 7;
inline constexpr int kNamesOfAUsedKanji = 5;

// A kanji of the dictionary in use that is read so, and how usual that reading is for it.
struct ReadKanji {
  int id = 0;
  int rank = kNoteReadingRank;
};

struct CatalogueKanji {
  KanjiEntry entry;        // as its dictionary holds it, note field included
  std::string dictionary;  // the name of that dictionary
  bool inUse = false;      // it is the dictionary in use
  int strokes = 0;         // under the stroke kind in use, 1..26
  int useCount = 0;        // in given names (the names file)
};

class KanjiCatalogue {
 public:
  // Reads the dictionary in use, then the other dictionaries of the settings' list, in
  // list order; a kanji keeps the entry of the first dictionary that has it with a stroke
  // count of 1 to 26 under the kind in use.  Throws FileError for a dictionary file that
  // is missing or malformed.
  static KanjiCatalogue Load(const Settings& settings, const NamesFile& names);
  // The same over dictionaries already read (name and entries, the one in use first).
  static KanjiCatalogue FromDictionaries(
      const std::vector<std::pair<std::string, std::vector<KanjiEntry>>>& dictionaries,
      int strokeKind, const NamesFile& names);

  // The id of the kanji, or -1 when no dictionary has it.
  int Find(std::string_view kanji) const;
  const CatalogueKanji& At(int id) const { return kanji_[static_cast<std::size_t>(id)]; }
  int size() const { return static_cast<int>(kanji_.size()); }

  // The kanji of the dictionary in use that are read exactly so (half-width katakana), in
  // dictionary order.
  const std::vector<ReadKanji>& WithReading(std::string_view reading) const;
  // Characters of the longest reading of WithReading.
  int LongestReading() const { return longestReading_; }
  // The use count of 々 in given names.
  int repeatUseCount() const { return repeatUseCount_; }

 private:
  std::vector<CatalogueKanji> kanji_;
  std::unordered_map<std::string, int> ids_;
  std::unordered_map<std::string, std::vector<ReadKanji>> byReading_;
  int longestReading_ = 0;
  int repeatUseCount_ = 0;
};

// The readings a kanji is known by: its six readings and the name readings of its note
// ("他の名のり：ｶﾂ ﾋ …"), each once, only their half-width katakana kept.
std::vector<std::string> KanjiReadings(const KanjiEntry& entry);

}  // namespace km
