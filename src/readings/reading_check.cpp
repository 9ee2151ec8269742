#include "readings/reading_check.h"

#include <algorithm>
#include <unordered_set>

#include "console/codec.h"
#include "readings/kanji_catalogue.h"
#include "readings/sound_changes.h"
#include "readings/writings.h"

namespace km {
namespace {

// How much less usual a reading with a sound change counts than the reading itself.
constexpr int kSoundChangeCost = 4;
// The forms of one kanji's readings that a suggestion is composed of, at most.
constexpr std::size_t kFormsAPart = 24;
// The composed readings looked up among the real names, the most usual first.
constexpr std::size_t kWeighedReadings = 200;

void AddOnce(std::vector<std::string>& list, const std::string& reading) {
  if (!reading.empty() && std::find(list.begin(), list.end(), reading) == list.end()) {
    list.push_back(reading);
  }
}

// The characters of the writing with every 々 replaced by the kanji it repeats; empty
// when the writing is empty, longer than three or starts with 々.
std::vector<std::string> KanjiOf(std::string_view writing) {
  std::vector<std::string> chars = Characters(writing);
  if (chars.empty() || chars.size() > 3 || chars[0] == kRepeatMark) return {};
  for (std::size_t i = 1; i < chars.size(); ++i) {
    if (chars[i] == kRepeatMark) chars[i] = chars[i - 1];
  }
  return chars;
}

// A reading as a part of a composed reading, and how usual it is there.
struct PartReading {
  std::string kana;
  int cost = 0;
};

// The forms a kanji's reading may take as part `part` of `parts`: as it is; after the
// first part with its first kana voiced (and semi-voiced for ﾊ行); before another part
// with a last ﾂ, ﾁ, ｸ or ｷ as ｯ.  The changed forms cost more.
std::vector<PartReading> SpokenForms(const std::string& reading, int rank, int part, int parts) {
  std::vector<PartReading> forms{{reading, rank}};
  const std::vector<std::string> chars = Characters(reading);
  if (part > 0 && !chars.empty() && HoldsKana(kVoicable, chars[0]) &&
      (chars.size() < 2 || (chars[1] != kVoicedMark && chars[1] != kSemiVoicedMark))) {
    const std::string rest = reading.substr(chars[0].size());
    forms.push_back({chars[0] + std::string(kVoicedMark) + rest, rank + kSoundChangeCost});
    if (HoldsKana(kHaRow, chars[0])) {
      forms.push_back({chars[0] + std::string(kSemiVoicedMark) + rest, rank + kSoundChangeCost});
    }
  }
  if (part < parts - 1 && chars.size() >= 2 && HoldsKana(kBeforeSmallTsu, chars.back())) {
    const std::size_t n = forms.size();
    for (std::size_t f = 0; f < n; ++f) {
      const std::string& kana = forms[f].kana;
      forms.push_back({kana.substr(0, kana.size() - chars.back().size()) + std::string(kSmallTsu),
                       forms[f].cost + kSoundChangeCost});
    }
  }
  return forms;
}

}  // namespace

void ReadingSources::Add(const KanjiEntry& entry) {
  if (entry.kanji.empty()) return;
  std::vector<std::string>& list = dictionary_[entry.kanji];
  for (const std::string& reading : KanjiReadings(entry)) AddOnce(list, reading);
}

std::vector<std::string> ReadingSources::Of(std::string_view kanji) const {
  std::vector<std::string> readings;
  if (const auto it = dictionary_.find(std::string(kanji)); it != dictionary_.end()) {
    readings = it->second;
  }
  const KanjiFacts* facts = names_ != nullptr ? names_->Kanji(kanji) : nullptr;
  if (facts == nullptr) return readings;
  // A reading given names give the kanji counts when as many names of either sex read it
  // so as menu 1 asks of a pair it composes writings with.
  for (const ReadingUse& use : facts->readings) {
    if (ClearsPairBar(std::max(use.boys, use.girls), use.reading)) AddOnce(readings, use.reading);
  }
  return readings;
}

bool ReadingSources::IsRealName(std::string_view writing, std::string_view reading) const {
  if (names_ == nullptr) return false;
  for (const RealName& name : names_->Writings(reading)) {
    if (name.writing == writing) return true;
  }
  return false;
}

bool IsGeneralReading(std::string_view writing, std::string_view reading,
                      const ReadingSources& sources) {
  if (reading.empty()) return false;
  const std::vector<std::string> kanji = KanjiOf(writing);
  if (kanji.empty()) return false;
  if (sources.IsRealName(writing, reading)) return true;
  const std::vector<std::string> units = ReadingUnits(reading);
  const int parts = static_cast<int>(kanji.size());
  const int length = static_cast<int>(units.size());
  if (length < parts) return false;
  std::vector<std::unordered_set<std::string>> known;
  for (const std::string& k : kanji) {
    const std::vector<std::string> of = sources.Of(k);
    known.emplace_back(of.begin(), of.end());
  }
  // reach[p][u]: the first p kanji can give the first u units.
  std::vector<std::vector<bool>> reach(parts + 1, std::vector<bool>(length + 1, false));
  reach[0][0] = true;
  for (int p = 0; p < parts; ++p) {
    for (int from = 0; from < length; ++from) {
      if (!reach[p][from]) continue;
      for (int to = from + 1; to <= length; ++to) {
        for (const std::string& form : PartReadingForms(units, from, to, p, parts)) {
          if (known[p].count(form) != 0) {
            reach[p + 1][to] = true;
            break;
          }
        }
      }
    }
  }
  return reach[parts][length];
}

std::vector<std::string> SuggestedReadings(std::string_view writing, const ReadingSources& sources,
                                           std::size_t limit) {
  std::vector<std::string> offered;
  const std::vector<std::string> kanji = KanjiOf(writing);
  if (kanji.empty() || limit == 0) return offered;
  // Every reading composed of one form of each kanji's readings, with its cost: the sum
  // of the places of the readings among their kanji's, sound changes counting more.
  const int parts = static_cast<int>(kanji.size());
  std::vector<std::vector<PartReading>> forms(parts);
  for (int p = 0; p < parts; ++p) {
    const std::vector<std::string> readings = sources.Of(kanji[p]);
    for (std::size_t r = 0; r < readings.size(); ++r) {
      for (PartReading& f : SpokenForms(readings[r], static_cast<int>(r), p, parts)) {
        forms[p].push_back(std::move(f));
      }
    }
    if (forms[p].empty()) return offered;
    // The least usual forms cannot come before the limit: they would only make the product
    // of three kanji large.
    std::stable_sort(forms[p].begin(), forms[p].end(),
                     [](const PartReading& a, const PartReading& b) { return a.cost < b.cost; });
    if (forms[p].size() > kFormsAPart) forms[p].resize(kFormsAPart);
  }
  std::vector<PartReading> composed{{"", 0}};
  for (int p = 0; p < parts; ++p) {
    std::vector<PartReading> next;
    for (const PartReading& head : composed) {
      for (const PartReading& f : forms[p])
        next.push_back({head.kana + f.kana, head.cost + f.cost});
    }
    composed = std::move(next);
  }
  std::stable_sort(composed.begin(), composed.end(),
                   [](const PartReading& a, const PartReading& b) { return a.cost < b.cost; });
  // Of the most usual ones, those that real given names written so read come first.
  std::vector<std::string> real, others;
  for (const PartReading& c : composed) {
    if (real.size() + others.size() >= kWeighedReadings) break;
    if (std::find(real.begin(), real.end(), c.kana) != real.end() ||
        std::find(others.begin(), others.end(), c.kana) != others.end()) {
      continue;
    }
    (sources.IsRealName(writing, c.kana) ? real : others).push_back(c.kana);
  }
  for (const std::vector<std::string>* list : {&real, &others}) {
    for (const std::string& reading : *list) {
      if (offered.size() < limit) offered.push_back(reading);
    }
  }
  return offered;
}

}  // namespace km
