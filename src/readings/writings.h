// The writings of a reading and their rating: the real given names of the names file and
// the writings composed from the kanji of the dictionary in use, each rated with the four
// sums against the condition table in use, and ordered for the list of menu 1.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/condition_table.h"
#include "evaluation/search.h"
#include "readings/kanji_catalogue.h"
#include "readings/names_file.h"
#include "settings/settings.h"

namespace km {

// The id of 々 in a writing: it repeats the kanji before it and has its stroke counts.
inline constexpr int kRepeatId = -2;
// A kanji that no dictionary has (a writing typed by the user, strokes asked).
inline constexpr int kUnknownId = -1;

struct Writing {
  int length = 0;                    // 1..3 characters
  std::array<std::string, 3> kanji;  // the characters; empty beyond the length
  std::array<int, 3> ids{kUnknownId, kUnknownId, kUnknownId};  // catalogue ids, kRepeatId
  std::array<int, 3> strokes{};  // under the stroke kind in use; 0 beyond
  Sums sums{};
  int pattern = 0;                 // 1..16 when all four sums are ◎ or ○, otherwise 0
  bool real = false;               // a given name of the names file
  NameSex sex = NameSex::kEither;  // for a real name: whom it is used for
  bool today = false;              // for a real name: a name as parents give them today
  bool otherSex = false;           // a real name of the other sex only
  // How natural the writing is for its reading in names of the child's sex: the least,
  // over its kanji, of the given names that read the kanji so (a kanji read by one kana
  // counting less); 0 when the names file does not tell.
  int figure = 0;

  std::string Text() const { return kanji[0] + kanji[1] + kanji[2]; }
};

// The sums and the marks of given names for the family name, methods, reduction number
// and condition table of the work.  The pattern of every stroke-count combination is
// worked out once (the sums of a three-kanji name depend on g1 and g2 + g3 only).
class WritingRater {
 public:
  WritingRater(const ConditionTable& table, const Settings& settings);
  Sums SumsOf(int length, const std::array<int, 3>& strokes) const;
  // The pattern 1..16 of strokes of 1..26 each, or 0 when a sum is rated below ○.
  int Pattern(int length, int g1, int g2, int g3) const {
    return length == 1 ? one_[g1] : length == 2 ? two_[g1][g2] : three_[g1][g2 + g3];
  }
  const ConditionTable& table() const { return table_; }

 private:
  const ConditionTable& table_;
  const Settings& settings_;
  std::array<int, kMaxStrokes + 1> one_{};
  std::array<std::array<int, kMaxStrokes + 1>, kMaxStrokes + 1> two_{};
  std::array<std::array<int, 2 * kMaxStrokes + 1>, kMaxStrokes + 1> three_{};
};

// Rows of each part of the list that one gathering keeps, as for the combinations of menu 2.
inline constexpr int kMaxWritingRows = kMaxCombinations;

struct WritingList {
  // Every sum ◎ or ○, at most the rows asked for, in this order: the real given names of
  // the child's sex or of either, names of today first; then the real names of the other
  // sex, names of today first; then the composed writings; within each, the more natural
  // first (Writing::figure), then by the pattern of the marks, then as found (real names
  // in the order of the names file).
  std::vector<Writing> good;
  int goodCount = 0;  // all of them, also beyond the rows kept
  int goodReal = 0;   // of them real given names
  // A sum below ○: in the same order.
  std::vector<Writing> others;
  int otherCount = 0;
  int otherReal = 0;
};

// What the writings are gathered for.
struct WritingQuery {
  int sex = 1;                        // of the work: 1 boy, 2 girl
  std::array<std::string, 3> family;  // the family name's characters: no composed writing
                                      // holds one of them
  int rows = kMaxWritingRows;         // rows kept of each part of the list
};

// The writings of the reading (half-width katakana): the real given names whose characters
// some dictionary has, of either sex (the other sex's after the others); and the writings
// composed of one to three parts of the reading, each part read by a kanji of the
// dictionary in use by one of the pairs of the catalogue, a part after the first also with
// its first kana voiced or unvoiced (ﾊﾙｶ, ﾊﾙｶﾞ), a part before another also ending in ｯ
// for a reading ending in ﾂ, ﾁ, ｸ or ｷ.  The same kanji twice in a row is written with 々
// (菜々).  A writing comes once.
WritingList GatherWritings(std::string_view reading, const WritingQuery& query,
                           const KanjiCatalogue& catalogue, const NamesFile& names,
                           const WritingRater& rater);

// The kana of the reading (half-width katakana), a voicing mark kept with the kana before it.
std::vector<std::string> ReadingUnits(std::string_view reading);

// The readings a kanji may have to stand for units [from, to) of the reading as part
// `part` (from 0) of `parts`: the part as it stands; after the first part also with its
// first kana unvoiced, voiced or (ﾊ行) semi-voiced (ﾊﾙ+ｶﾞ for ｶ); before another part, a
// part ending in ｯ also with ﾂ, ﾁ, ｸ or ｷ in its place (ｲｯ for ｲﾁ).
std::vector<std::string> PartReadingForms(const std::vector<std::string>& units, int from, int to,
                                          int part, int parts);

// The writing of the characters with the given ids (kUnknownId with its strokes given, or
// kRepeatId), rated.  strokes holds the counts of unknown characters; the others come from
// the catalogue.
Writing RateWriting(const std::vector<std::string>& chars, const std::array<int, 3>& ids,
                    std::array<int, 3> strokes, const KanjiCatalogue& catalogue,
                    const WritingRater& rater);

}  // namespace km
