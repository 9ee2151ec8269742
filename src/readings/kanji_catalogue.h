// The kanji menu 1 writes names with: every kanji of the dictionary in use and, for the
// kanji not there, of the other dictionaries of 辞書.DAT, each with the data of the
// dictionary it came from, its stroke count under the stroke kind in use, its use in given
// names and whether a given name may hold it; and the readings by which the kanji of the
// dictionary in use compose a reading.
//
// With the names file, those readings are the kanji-reading pairs that given names of the
// child's sex really use, of kanji a given name may hold and that are not to be avoided.
// Without it (missing, unreadable or of the layout before), they are the readings of the
// dictionary entries, of the kanji whose entries say that a given name may hold them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary.h"
#include "readings/names_file.h"
#include "settings/settings.h"

namespace km {

// A kanji-reading pair composes writings when the given names of the child's sex that use
// it weigh at least this much (by the names file's counts, where a name of today counts as
// four and an older name as one): two names of which one is of today, or five older ones,
// never a single name; a pair of one kana (ﾕ, ﾄ, ｿ), where odd writings come from, needs
// kLeastNamesOfAOneKanaPair.
inline constexpr int kLeastNamesOfAPair = 5;
inline constexpr int kLeastNamesOfAOneKanaPair = 20;
// A pair that the names of the other sex use more than this many times as often as the
// child's sex is theirs (菜 ﾅ for a boy, 翔 ﾄ for a girl) and composes nothing.
inline constexpr int kOtherSexShare = 4;
// The naturalness of a pair of one kana counts this many times less than its names.
inline constexpr int kOneKanaWeight = 4;

// A kanji of the dictionary in use that is read so, and how natural that reading of it is
// in given names of the child's sex (higher is more natural; at least 1).
struct ReadKanji {
  int id = 0;
  int figure = 1;
};

// Whether a given name may hold a kanji, as the names file or the dictionary says.
enum class NameUse { kUnknown, kAllowed, kNotAllowed };

struct CatalogueKanji {
  KanjiEntry entry;        // as its dictionary holds it, note field included
  std::string dictionary;  // the name of that dictionary
  bool inUse = false;      // it is the dictionary in use
  int strokes = 0;         // under the stroke kind in use, 1..26
  int useCount = 0;        // in given names (the names file)
  NameUse nameUse = NameUse::kUnknown;
  const KanjiFacts* facts = nullptr;  // of the names file (which outlives the catalogue)
};

// A dictionary of the list that could not be read, and why.
struct SkippedDictionary {
  std::string name;
  std::string reason;
};

class KanjiCatalogue {
 public:
  // Reads the dictionary in use, then the other dictionaries of the settings' list, in
  // list order; a kanji keeps the entry of the first dictionary that has it with a stroke
  // count of 1 to 26 under the kind in use.  Throws FileError for the dictionary in use
  // when it is missing or malformed; another dictionary that cannot be read is left out
  // and named in skipped.  The pairs are those of the sex of the settings.
  static KanjiCatalogue Load(const Settings& settings, const NamesFile& names,
                             std::vector<SkippedDictionary>* skipped = nullptr);
  // The same over dictionaries already read (name and entries, the one in use first).
  static KanjiCatalogue FromDictionaries(
      std::vector<std::pair<std::string, std::vector<KanjiEntry>>> dictionaries, int strokeKind,
      const NamesFile& names, int sex);

  // The id of the kanji, or -1 when no dictionary has it.
  int Find(std::string_view kanji) const;
  const CatalogueKanji& At(int id) const { return kanji_[static_cast<std::size_t>(id)]; }
  int size() const { return static_cast<int>(kanji_.size()); }

  // The kanji of the dictionary in use that compose writings read exactly so (half-width
  // katakana), in dictionary order.
  const std::vector<ReadKanji>& WithReading(std::string_view reading) const;
  // Characters of the longest reading of WithReading.
  int LongestReading() const { return longestReading_; }
  // True when the pairs come from the names file.
  bool FromNames() const { return fromNames_; }
  // How natural the reading (half-width katakana) of the kanji is in given names of the
  // child's sex, by the names file, whatever the bars above: the names of the child's sex
  // that read it so, 0 when none does or the file does not list the kanji.
  int PairNames(int id, std::string_view reading) const;
  int sex() const { return sex_; }

 private:
  std::vector<CatalogueKanji> kanji_;
  std::unordered_map<std::string, int> ids_;
  std::unordered_map<std::string, std::vector<ReadKanji>> byReading_;
  int longestReading_ = 0;
  bool fromNames_ = false;
  int sex_ = 1;
};

// The readings a kanji is known by in its dictionary entry: its six readings and the name
// readings of its note ("他の名のり：ｶﾂ ﾋ …"), each once, only their half-width katakana
// kept.
std::vector<std::string> KanjiReadings(const KanjiEntry& entry);

// True for a reading of one kana sound: one kana, with its voicing mark if it has one.
bool IsOneKana(std::string_view reading);

// Whether a kanji-reading pair that this many given names use (weighted as in the names
// file) clears the bar of a pair: kLeastNamesOfAPair, or kLeastNamesOfAOneKanaPair for a
// reading of one kana.
bool ClearsPairBar(int names, std::string_view reading);

}  // namespace km
