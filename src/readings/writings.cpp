#include "readings/writings.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_set>

#include "console/codec.h"
#include "readings/kanji_catalogue.h"
#include "readings/sound_changes.h"

namespace km {

std::vector<std::string> ReadingUnits(std::string_view reading) {
  std::vector<std::string> units;
  for (std::string& ch : Characters(reading)) {
    if ((ch == kVoicedMark || ch == kSemiVoicedMark) && !units.empty()) {
      units.back() += ch;
    } else {
      units.push_back(std::move(ch));
    }
  }
  return units;
}

std::vector<std::string> PartReadingForms(const std::vector<std::string>& units, int from, int to,
                                          int part, int parts) {
  std::string rest;
  for (int u = from + 1; u < to; ++u) rest += units[u];
  std::vector<std::string> forms{units[from] + rest};
  if (part > 0) {
    const std::string kana = Characters(units[from])[0];
    if (HoldsKana(kVoicable, kana)) {
      forms = {kana + rest, kana + std::string(kVoicedMark) + rest};
      if (HoldsKana(kHaRow, kana)) forms.push_back(kana + std::string(kSemiVoicedMark) + rest);
    }
  }
  if (part < parts - 1 && to - from >= 2 && units[to - 1] == kSmallTsu) {
    const std::size_t n = forms.size();
    for (std::size_t f = 0; f < n; ++f) {
      const std::string stem = forms[f].substr(0, forms[f].size() - kSmallTsu.size());
      for (const std::string& end : Characters(kBeforeSmallTsu)) forms.push_back(stem + end);
    }
  }
  return forms;
}

namespace {

// The kanji that can stand for the part, in dictionary order, each once with the most
// natural of the readings by which it does; the family name's kanji left out.
std::vector<ReadKanji> PartKanji(const KanjiCatalogue& catalogue,
                                 const std::vector<std::string>& forms,
                                 const std::vector<int>& family) {
  std::vector<ReadKanji> kanji;
  for (const std::string& form : forms) {
    for (const ReadKanji& k : catalogue.WithReading(form)) {
      if (std::find(family.begin(), family.end(), k.id) == family.end()) kanji.push_back(k);
    }
  }
  std::sort(kanji.begin(), kanji.end(), [](const ReadKanji& a, const ReadKanji& b) {
    return a.id != b.id ? a.id < b.id : a.figure > b.figure;
  });
  kanji.erase(std::unique(kanji.begin(), kanji.end(),
                          [](const ReadKanji& a, const ReadKanji& b) { return a.id == b.id; }),
              kanji.end());
  return kanji;
}

// A writing as one number: the length and three ids, for telling writings apart.
uint64_t Pack(int length, int a, int b, int c) {
  auto field = [](int id) { return static_cast<uint64_t>(id + 3) & 0xFFFFF; };
  return static_cast<uint64_t>(length) << 60 | field(a) << 40 | field(b) << 20 | field(c);
}

// The places of the writings in the list, before the naturalness.
enum Tier : uint64_t {
  kOwnToday = 0,  // real names of the child's sex or of either, of today
  kOwn = 1,
  kOtherToday = 2,  // real names of the other sex
  kOther = 3,
  kComposed = 4,
};

constexpr int kMostFigure = 0xFFFFF;

// The order of the list as one number, smaller first: good sums before the others, the
// tier, the more natural first, the pattern, then the order in which they were found.
uint64_t OrderKey(int pattern, uint64_t tier, int figure, uint64_t found) {
  const uint64_t other = pattern == 0 ? 1 : 0;
  const uint64_t unnatural =
      static_cast<uint64_t>(kMostFigure - std::clamp(figure, 0, kMostFigure));
  return other << 63 | tier << 60 | unnatural << 40 | static_cast<uint64_t>(pattern & 31) << 35 |
         (found & 0x7FFFFFFFF);
}

struct Found {
  uint64_t key;
  uint64_t writing;
  NameSex sex;
  int figure;
  bool operator<(const Found& o) const { return key < o.key; }
  uint64_t tier() const { return key >> 60 & 7; }
};

// The first rows of one part of the list: a bounded heap that keeps the smallest keys.
class FirstRows {
 public:
  explicit FirstRows(int rows) : rows_(static_cast<std::size_t>(std::max(rows, 1))) {}
  void Offer(const Found& f) {
    ++count_;
    if (heap_.size() < rows_) {
      heap_.push(f);
    } else if (f.key < heap_.top().key) {
      heap_.pop();
      heap_.push(f);
    }
  }
  std::vector<Found> Sorted() {
    std::vector<Found> rows;
    while (!heap_.empty()) {
      rows.push_back(heap_.top());
      heap_.pop();
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
  }
  int count() const { return count_; }
  // Writings counted without being offered: they cannot be among the first rows.
  void Count(int n) { count_ += n; }
  // True when a writing of this key would not be kept.
  bool Refuses(uint64_t key) const { return heap_.size() >= rows_ && key >= heap_.top().key; }

 private:
  std::size_t rows_;
  std::priority_queue<Found> heap_;
  int count_ = 0;
};

class Gathering {
 public:
  Gathering(const WritingQuery& query, const KanjiCatalogue& catalogue, const NamesFile& names,
            const WritingRater& rater)
      : query_(query),
        catalogue_(catalogue),
        names_(names),
        rater_(rater),
        good_(query.rows),
        others_(query.rows) {
    for (const std::string& ch : query.family) {
      const int id = ch.empty() ? -1 : catalogue_.Find(ch);
      if (id >= 0) family_.push_back(id);
    }
  }

  void Real(std::string_view reading) {
    const std::vector<std::string> units = ReadingUnits(reading);
    for (const RealName& name : names_.Writings(reading)) {
      const std::vector<std::string> chars = Characters(name.writing);
      if (chars.empty() || chars.size() > 3) continue;
      std::array<int, 3> ids{kUnknownId, kUnknownId, kUnknownId};
      std::array<int, 3> strokes{};
      bool known = true;
      for (std::size_t i = 0; i < chars.size() && known; ++i) {
        if (chars[i] == kRepeatMark && i > 0) {
          ids[i] = kRepeatId;
          strokes[i] = strokes[i - 1];
        } else {
          ids[i] = catalogue_.Find(chars[i]);
          known = ids[i] >= 0;
          if (known) strokes[i] = catalogue_.At(ids[i]).strokes;
        }
      }
      if (!known) continue;  // a kanji in no dictionary
      const int n = static_cast<int>(chars.size());
      const uint64_t packed = Pack(n, ids[0], ids[1], ids[2]);
      if (!seen_.insert(packed).second) continue;
      if (ids[0] >= 0) realFirst_.insert(ids[0]);
      if (n == 3) realStarts_.insert(Pack(3, ids[0], ids[1], 0));
      const bool own = name.sex == NameSex::kEither || static_cast<int>(name.sex) == query_.sex;
      const int pattern = rater_.Pattern(n, strokes[0], strokes[1], strokes[2]);
      const int figure = RealFigure(units, ids, n);
      const uint64_t tier =
          own ? (name.today ? kOwnToday : kOwn) : (name.today ? kOtherToday : kOther);
      const Found f{OrderKey(pattern, tier, figure, found_++), packed, name.sex, figure};
      (pattern != 0 ? good_ : others_).Offer(f);
      ++(pattern != 0 ? goodReal_ : otherReal_);
    }
  }

  void Composed(std::string_view reading) {
    const std::vector<std::string> units = ReadingUnits(reading);
    const int length = static_cast<int>(units.size());
    if (length == 0) return;
    const int longest = catalogue_.LongestReading();
    for (int parts = 1; parts <= 3; ++parts) {
      // Every split of the units into `parts` parts, the earlier boundaries first.
      std::vector<std::array<int, 4>> bounds;
      if (parts == 1) bounds.push_back({0, length, 0, 0});
      for (int a = 1; parts == 2 && a < length; ++a) bounds.push_back({0, a, length, 0});
      for (int a = 1; parts == 3 && a < length; ++a) {
        for (int b = a + 1; b < length; ++b) bounds.push_back({0, a, b, length});
      }
      std::vector<Split> splits;
      for (const std::array<int, 4>& at : bounds) {
        Split split;
        bool possible = true;
        for (int p = 0; p < parts && possible; ++p) {
          // A part of more kana than any reading fits no kanji.
          possible = at[p + 1] - at[p] <= longest;
          if (possible) {
            split.kanji[p] =
                PartKanji(catalogue_, PartReadingForms(units, at[p], at[p + 1], p, parts), family_);
            possible = !split.kanji[p].empty();
          }
        }
        if (!possible) continue;
        // Three kanji of one kana each (都夢希 ﾂ|ﾑ|ｷﾞ) count less again.
        if (parts == 3 && length == 3) {
          for (int p = 0; p < parts; ++p) {
            for (ReadKanji& k : split.kanji[p]) k.figure = std::max(1, k.figure / kOneKanaWeight);
          }
        }
        for (int p = 0; p < parts; ++p) {
          split.figure[p].assign(static_cast<std::size_t>(catalogue_.size()), 0);
          for (const ReadKanji& k : split.kanji[p]) {
            split.figure[p][static_cast<std::size_t>(k.id)] = k.figure;
          }
        }
        splits.push_back(std::move(split));
      }
      for (std::size_t s = 0; s < splits.size(); ++s) Enumerate(splits, s, parts);
    }
  }

  WritingList Result() {
    WritingList list;
    list.goodCount = good_.count();
    list.otherCount = others_.count();
    list.goodReal = goodReal_;
    list.otherReal = otherReal_;
    for (const Found& f : good_.Sorted()) list.good.push_back(Materialize(f));
    for (const Found& f : others_.Sorted()) list.others.push_back(Materialize(f));
    return list;
  }

 private:
  struct Split {
    std::array<std::vector<ReadKanji>, 3> kanji;
    // By kanji id, the figure of its reading for the part; 0 for a kanji that cannot
    // stand for the part.
    std::array<std::vector<int>, 3> figure;
    bool Has(int part, int id) const { return figure[part][static_cast<std::size_t>(id)] != 0; }
    int Figure(int part, int id) const { return figure[part][static_cast<std::size_t>(id)]; }
  };

  // The naturalness of a real name: over the ways its reading splits into readings of its
  // kanji (with the sound changes of composed writings), the best of the least pair.
  int RealFigure(const std::vector<std::string>& units, const std::array<int, 3>& ids,
                 int n) const {
    std::array<int, 3> kanji = ids;
    for (int i = 1; i < n; ++i) {
      if (kanji[i] == kRepeatId) kanji[i] = kanji[i - 1];
    }
    const int length = static_cast<int>(units.size());
    int best = 0;
    // The figure of part p over units [from, to), and the parts after it.
    auto part = [&](auto& self, int p, int from, int least) -> void {
      if (p == n) {
        if (from == length) {
          // Three kanji of one kana each (三七十 ﾐ|ﾅ|ﾄ) is where odd writings come from.
          best = std::max(best, n == 3 && length == 3 ? least / kOneKanaWeight : least);
        }
        return;
      }
      for (int to = from + 1; to <= length - (n - p - 1); ++to) {
        int figure = 0;
        for (const std::string& form : PartReadingForms(units, from, to, p, n)) {
          int names = kanji[p] >= 0 ? catalogue_.PairNames(kanji[p], form) : 0;
          if (IsOneKana(form)) names /= kOneKanaWeight;
          figure = std::max(figure, names);
        }
        if (figure > best) self(self, p + 1, to, std::min(least, figure));
      }
    };
    part(part, 0, 0, kMostFigure);
    return best;
  }

  // Every writing of split s; one that an earlier split of as many parts makes too, or that
  // is a real name, is left out.  A writing that a later split makes too takes the best
  // figure of the splits that make it.
  void Enumerate(const std::vector<Split>& splits, std::size_t s, int parts) {
    const Split& split = splits[s];
    // What the inner loops need of each kanji, side by side.
    struct Part {
      int id, strokes, figure;
    };
    std::array<std::vector<Part>, 3> part;
    for (int p = 0; p < parts; ++p) {
      for (const ReadKanji& k : split.kanji[p]) {
        part[p].push_back({k.id, catalogue_.At(k.id).strokes, k.figure});
      }
    }
    // The last part by stroke count, for counting its writings without going through them.
    std::array<int, kMaxStrokes + 1> lastByStrokes{};
    int lastBestFigure = 0;
    for (const Part& c : part[parts - 1]) {
      ++lastByStrokes[c.strokes];
      lastBestFigure = std::max(lastBestFigure, c.figure);
    }
    // Once neither part of the list can take a writing of the last part whatever its
    // kanji, the writings are only counted.  (Writings that another split may make too
    // are always gone through.)
    auto countedOnly = [&](int n, int g1, int g2, int figure) {
      const int best = std::min(figure, lastBestFigure);
      if (!others_.Refuses(OrderKey(0, kComposed, best, found_))) return false;
      int bestPattern = 0;
      for (int g = 1; g <= kMaxStrokes; ++g) {
        if (lastByStrokes[g] == 0) continue;
        const int pattern = n == 2 ? rater_.Pattern(2, g1, g, 0) : rater_.Pattern(3, g1, g2, g);
        if (pattern != 0 && (bestPattern == 0 || pattern < bestPattern)) bestPattern = pattern;
      }
      if (bestPattern != 0 && !good_.Refuses(OrderKey(bestPattern, kComposed, best, found_)))
        return false;
      for (int g = 1; g <= kMaxStrokes; ++g) {
        if (lastByStrokes[g] == 0) continue;
        const int pattern = n == 2 ? rater_.Pattern(2, g1, g, 0) : rater_.Pattern(3, g1, g2, g);
        (pattern != 0 ? good_ : others_).Count(lastByStrokes[g]);
      }
      return true;
    };
    std::vector<std::size_t> earlier1, earlier2, later1, later2;
    for (const Part& c1 : part[0]) {
      const int k1 = c1.id;
      earlier1.clear();
      later1.clear();
      for (std::size_t e = 0; e < splits.size(); ++e) {
        if (e != s && splits[e].Has(0, k1)) (e < s ? earlier1 : later1).push_back(e);
      }
      const bool mayBeReal = realFirst_.count(k1) != 0;
      if (parts == 1) {
        if (earlier1.empty()) {
          OfferComposed(1, k1, kUnknownId, kUnknownId, {c1.strokes, 0, 0}, c1.figure, mayBeReal);
        }
        continue;
      }
      if (parts == 2 && earlier1.empty() && later1.empty() && !mayBeReal &&
          countedOnly(2, c1.strokes, 0, c1.figure)) {
        continue;
      }
      for (const Part& c2 : part[1]) {
        const int k2 = c2.id;
        earlier2.clear();
        for (std::size_t e : earlier1) {
          if (splits[e].Has(1, k2)) earlier2.push_back(e);
        }
        later2.clear();
        for (std::size_t e : later1) {
          if (splits[e].Has(1, k2)) later2.push_back(e);
        }
        const int id2 = k2 == k1 ? kRepeatId : k2;
        const int figure12 = std::min(c1.figure, c2.figure);
        if (parts == 2) {
          if (earlier2.empty()) {
            int figure = figure12;
            for (std::size_t e : later2) {
              figure = std::max(figure, std::min(splits[e].Figure(0, k1), splits[e].Figure(1, k2)));
            }
            OfferComposed(2, k1, id2, kUnknownId, {c1.strokes, c2.strokes, 0}, figure, mayBeReal);
          }
          continue;
        }
        // Only a real name of the same first two characters can be the same writing.
        const bool sameStart = mayBeReal && realStarts_.count(Pack(3, k1, id2, 0)) != 0;
        if (earlier2.empty() && later2.empty() && !sameStart &&
            countedOnly(3, c1.strokes, c2.strokes, figure12)) {
          continue;
        }
        for (const Part& c3 : part[2]) {
          const int k3 = c3.id;
          bool made = false;
          for (std::size_t e : earlier2) made = made || splits[e].Has(2, k3);
          if (made) continue;
          int figure = std::min(figure12, c3.figure);
          for (std::size_t e : later2) {
            if (splits[e].Has(2, k3)) {
              figure = std::max(figure, std::min({splits[e].Figure(0, k1), splits[e].Figure(1, k2),
                                                  splits[e].Figure(2, k3)}));
            }
          }
          const int id3 = k3 == k2 ? kRepeatId : k3;
          OfferComposed(3, k1, id2, id3, {c1.strokes, c2.strokes, c3.strokes}, figure, sameStart);
        }
      }
    }
  }

  void OfferComposed(int n, int a, int b, int c, const std::array<int, 3>& strokes, int figure,
                     bool mayBeReal) {
    const uint64_t packed = Pack(n, a, b, c);
    if (mayBeReal && seen_.count(packed) != 0) return;
    const int pattern = rater_.Pattern(n, strokes[0], strokes[1], strokes[2]);
    const Found f{OrderKey(pattern, kComposed, figure, found_++), packed, NameSex::kEither, figure};
    (pattern != 0 ? good_ : others_).Offer(f);
  }

  Writing Materialize(const Found& f) const {
    const int n = static_cast<int>(f.writing >> 60);
    std::array<int, 3> ids{};
    for (int i = 0; i < 3; ++i) {
      ids[i] = static_cast<int>((f.writing >> (40 - 20 * i)) & 0xFFFFF) - 3;
    }
    std::vector<std::string> chars;
    for (int i = 0; i < n; ++i)
      chars.push_back(ids[i] == kRepeatId ? kRepeatMark : catalogue_.At(ids[i]).entry.kanji);
    Writing w = RateWriting(chars, ids, {}, catalogue_, rater_);
    const uint64_t tier = f.tier();
    w.real = tier != kComposed;
    w.sex = f.sex;
    w.today = tier == kOwnToday || tier == kOtherToday;
    w.otherSex = tier == kOtherToday || tier == kOther;
    w.figure = f.figure;
    return w;
  }

  const WritingQuery& query_;
  const KanjiCatalogue& catalogue_;
  const NamesFile& names_;
  const WritingRater& rater_;
  std::vector<int> family_;                  // the ids of the family name's kanji
  std::unordered_set<uint64_t> seen_;        // the real names taken
  std::unordered_set<int> realFirst_;        // their first kanji
  std::unordered_set<uint64_t> realStarts_;  // the first two of those of three characters
  FirstRows good_;
  FirstRows others_;
  int goodReal_ = 0;
  int otherReal_ = 0;
  uint64_t found_ = 0;
};

}  // namespace

WritingRater::WritingRater(const ConditionTable& table, const Settings& settings)
    : table_(table), settings_(settings) {
  for (int g1 = 1; g1 <= kMaxStrokes; ++g1) {
    one_[g1] = RatedPattern(table, SumsOf(1, {g1, 0, 0}));
    for (int g2 = 1; g2 <= kMaxStrokes; ++g2)
      two_[g1][g2] = RatedPattern(table, SumsOf(2, {g1, g2, 0}));
    for (int t = 2; t <= 2 * kMaxStrokes; ++t)
      three_[g1][t] = RatedPattern(table, SumsOf(3, {g1, t, 0}));
  }
}

Sums WritingRater::SumsOf(int length, const std::array<int, 3>& strokes) const {
  return ComputeSums(settings_.familyLength, settings_.familyStrokes, length, strokes,
                     settings_.conditions);
}

WritingList GatherWritings(std::string_view reading, const WritingQuery& query,
                           const KanjiCatalogue& catalogue, const NamesFile& names,
                           const WritingRater& rater) {
  Gathering gathering(query, catalogue, names, rater);
  gathering.Real(reading);
  gathering.Composed(reading);
  return gathering.Result();
}

Writing RateWriting(const std::vector<std::string>& chars, const std::array<int, 3>& ids,
                    std::array<int, 3> strokes, const KanjiCatalogue& catalogue,
                    const WritingRater& rater) {
  Writing w;
  w.length = static_cast<int>(std::min<std::size_t>(chars.size(), 3));
  w.ids = ids;
  for (int i = 0; i < w.length; ++i) {
    w.kanji[i] = chars[i];
    if (ids[i] == kRepeatId && i > 0) {
      strokes[i] = strokes[i - 1];
    } else if (ids[i] >= 0) {
      strokes[i] = catalogue.At(ids[i]).strokes;
    }
  }
  for (int i = w.length; i < 3; ++i) strokes[i] = 0;
  w.strokes = strokes;
  w.sums = rater.SumsOf(w.length, strokes);
  w.pattern = RatedPattern(rater.table(), w.sums);
  return w;
}

}  // namespace km
