// Whether a reading is one the kanji of a name give, and the readings they give: by the
// readings of the dictionaries, the readings given names give each kanji and the whole
// readings of real given names, with the sound changes of composed writings (a part after
// the first may change its first sound, ﾊﾙ+ｶﾞ; a part before another may end in ｯ, ｲｯ).
// The registrar of a birth decides whether a reading is accepted; a reading found by none
// of these is only pointed out to the parents.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary.h"
#include "readings/names_file.h"

namespace km {

// What screens and printouts say of a reading that the name's kanji do not give.
inline constexpr char kUnusualReadingMark[] = "漢字の一般的な読みではありません";

// The readings known for kanji, gathered from dictionary entries, and the names file.
class ReadingSources {
 public:
  // names may be nullptr (no names file): the dictionaries count alone then.
  explicit ReadingSources(const NamesFile* names = nullptr) : names_(names) {}

  // Adds the readings a dictionary gives the entry's kanji: its six readings and the name
  // readings of its note, in their order (the most usual in names first).
  void Add(const KanjiEntry& entry);

  // The readings of the kanji (half-width katakana), each once, most usual first: those of
  // the dictionaries, then those that enough given names give it (most used first).
  std::vector<std::string> Of(std::string_view kanji) const;
  // True when a real given name of the names file is written so and read so.
  bool IsRealName(std::string_view writing, std::string_view reading) const;

  const NamesFile* names() const { return names_; }

 private:
  const NamesFile* names_;
  std::unordered_map<std::string, std::vector<std::string>> dictionary_;
};

// True when the kanji of writing (one to three characters, 々 repeating the one before)
// can give reading (half-width katakana): the writing is a real given name read so, or
// the reading splits into one part a kanji, each part a reading of its kanji with the
// sound changes above.  False for an empty reading.
bool IsGeneralReading(std::string_view writing, std::string_view reading,
                      const ReadingSources& sources);

// The readings the kanji of the writing give, most usual first, at most limit: composed of
// the kanji's readings, by how usual each part's reading is for its kanji (a sound change
// counts as less usual), those that real given names written so read first.
std::vector<std::string> SuggestedReadings(std::string_view writing, const ReadingSources& sources,
                                           std::size_t limit);

}  // namespace km
