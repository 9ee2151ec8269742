/*
 * Keeps the readings of one sex's candidates as an ordered list of writing and reading pairs,
 * loaded from a quoted file and written back whole. Load hands the bytes to FromBytes, which
 * checks each line before adding it, so a loaded list holds a writing once; Set keeps it so by
 * changing a pair in place. Changes stay in memory until Save.
 */
#include "candidates/candidate_readings.h"

#include <algorithm>

#include "console/codec.h"
#include "console/files.h"
#include "console/kana.h"
#include "readings/names_file.h"

namespace km {
std::string CandidateReadingsFile(int sex) {
  return sex == 1 ? kBoyReadingsFile : kGirlReadingsFile;
}

CandidateReadings CandidateReadings::Load(int sex) {
  const std::string file = CandidateReadingsFile(sex);
  // The empty object still carries the path, so a later Save creates the file.
  if (!FileExists(file)) return CandidateReadings(file);
  return FromBytes(file, ReadFileBytes(file));
}

CandidateReadings CandidateReadings::FromBytes(std::string name, std::string sjisBytes) {
  CandidateReadings readings(name);
  QuotedReader reader = QuotedReader::FromBytes(std::move(name), std::move(sjisBytes));
  while (!reader.EndOfFile()) {
    const std::vector<std::string> items = reader.ReadLineItems();
    if (items.empty()) continue;
    if (items.size() != 2) {
      reader.Fail("項目が " + std::to_string(items.size()) +
                  " 個あります（名前と読みの 2 個のはずです）。");
    }
    if (!IsNameWriting(items[0])) {
      reader.Fail("「" + items[0] + "」は 1 字から 3 字の名前ではありません。");
    }
    const std::optional<std::string> kana = ToHalfWidthKatakana(items[1]);
    // A reading that converts but comes out different is refused too: the file must hold the
    // half-width form itself.
    if (!kana || *kana != items[1]) {
      reader.Fail("名前「" + items[0] + "」の読み「" + items[1] + "」が半角のｶﾀｶﾅではありません。");
    }
    // Of gives "" for an unknown writing, so this test finds a repeat as long as no entry holds an
    // empty reading.
    if (!readings.Of(items[0]).empty()) {
      reader.Fail("名前「" + items[0] + "」の読みが二度あります。");
    }
    readings.entries_.emplace_back(items[0], items[1]);
  }
  return readings;
}

std::string CandidateReadings::Of(std::string_view writing) const {
  for (const auto& [w, r] : entries_) {
    if (w == writing) return r;
  }
  return "";
}

void CandidateReadings::Set(std::string_view writing, std::string_view reading) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e.first == writing; });
  if (reading.empty()) {
    // Opening a writing that has no entry changes nothing.
    if (it != entries_.end()) entries_.erase(it);
  } else if (it != entries_.end()) {
    it->second = std::string(reading);
  } else {
    entries_.emplace_back(std::string(writing), std::string(reading));
  }
}

void CandidateReadings::KeepOnly(const std::vector<std::string>& writings) {
  std::erase_if(entries_, [&](const auto& e) {
    return std::find(writings.begin(), writings.end(), e.first) == writings.end();
  });
}

void CandidateReadings::Save() const {
  std::vector<std::string> lines;
  for (const auto& [writing, reading] : entries_) {
    lines.push_back(QuotedLine().Text(writing).Text(reading).str());
  }
  WriteTextFile(path_, lines);
}

}  // namespace km
