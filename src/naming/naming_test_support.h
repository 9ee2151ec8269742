// Helpers of the tests of the kanji choice, the names and their registration: a tiny
// dictionary, a menu-2 session on a chosen combination and candidate tables (the temporary
// work directory and the recording console are those of console/).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "console/console.h"
#include "console/files.h"
#include "console/test_console.h"
#include "console/test_support.h"
#include "dictionary/dictionary.h"
#include "naming/kanji_choice.h"
#include "naming/menu2.h"
#include "shell/handover.h"

namespace km::test {

inline constexpr char kDictionaryName[] = "テスト辞書";

// The k-th kanji (from 0) of the first level of JIS X 0208: distinct kanji for large
// dictionaries.
inline std::string NthKanji(int k) {
  const int lead = 0x89 + k / 188;
  int trail = k % 188 + 0x40;
  if (trail >= 0x7F) ++trail;  // 0x7F is no trail byte
  return SjisToUtf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
}

// A kanji of the same stroke count under every kind.
inline KanjiEntry Kanji(std::string kanji, int strokes, std::string reading = "ｱ",
                        std::string note = "") {
  KanjiEntry e;
  e.kanji = std::move(kanji);
  e.strokes = {strokes, strokes, strokes, strokes};
  e.readings[0] = std::move(reading);
  e.noteField = std::move(note);
  return e;
}

// The dictionary in use: eight header records, then the entries.
inline void WriteDictionary(const std::vector<KanjiEntry>& entries) {
  DictionaryWriter writer(std::string(kDictionaryName) + ".DAT");
  const char* const header[] = {"天格",   "人格",   "地格",   "総格",
                                "画数１", "画数２", "画数３", "画数４"};
  for (const char* name : header) {
    KanjiEntry h;
    h.kanji = name;
    writer.WriteEntry(h);
  }
  for (const KanjiEntry& e : entries) writer.WriteEntry(e);
  writer.Close();
}

// The candidate table of the sex holding the given names (kanji texts), all in group g.
inline void WriteCandidates(int sex, const std::vector<std::array<std::string, 3>>& names,
                            int group = 3) {
  std::vector<std::string> lines;
  for (const auto& name : names) {
    for (int i = 0; i < 3; ++i) {
      QuotedLine line;
      if (i == 0) line.Number(group);
      KanjiEntry e;
      if (!name[i].empty()) e = Kanji(name[i], 5);
      AddEntryItems(line, e);
      lines.push_back(line.str());
    }
  }
  WriteTextFile(CandidateFile(sex), lines);
}

// n distinct two-kanji names.
inline std::vector<std::array<std::string, 3>> DistinctNames(int n) {
  std::vector<std::array<std::string, 3>> names;
  for (int i = 0; i < n; ++i) names.push_back({NthKanji(500 + i / 40), NthKanji(600 + i % 40), ""});
  return names;
}

// A boy of the family 山田 (3 and 5 strokes) on the combination of the given stroke counts,
// everything in the current directory as KM2 finds it at the start of menu 2.
inline std::unique_ptr<Km2Session> MakeSession(int nameLength, CombinationList combinations,
                                               int current = 1) {
  auto session = std::make_unique<Km2Session>();
  Settings& s = session->settings;
  s.sex = 1;
  s.familyName = {"山", "田", ""};
  s.familyLength = 2;
  s.familyStrokes = {3, 5, 0};
  s.conditions.dictionaryName = kDictionaryName;
  s.conditions.strokeKind = 1;
  s.conditions.reductionNumber = 80;
  s.display.displaySpeed = 35;
  s.display.colourMode = 1;
  s.sumNames = {"天格", "人格", "地格", "総格"};
  NamingWork& w = session->work;
  w.nameLength = nameLength;
  w.combinations = std::move(combinations);
  w.examined.assign(w.combinations.size(), false);
  w.currentCombination = current;
  if (!FileExists(kRegisteredNamesFile)) WriteRegisteredNames({});
  if (!FileExists(CandidateFile(1))) WriteTextFile(CandidateFile(1), {});
  return session;
}

// Runs a step of menu 2 (ChooseKanji, FormNames) on the console; when the answers run out
// before the step ends, the test fails with the screen reached and the end of input goes on.
inline KanjiChoiceEnd RunStep(KanjiChoiceEnd (*step)(Console&, Km2Session&), TestConsole& console,
                              Km2Session& session) {
  try {
    return step(*console, session);
  } catch (const EndOfInput&) {
    ADD_FAILURE() << "the answers ran out at:\n" << console.script->shots.back().text;
    throw;
  }
}

// The kanji texts of the names in the candidate table of the sex, in file order.
inline std::vector<std::string> CandidateNames(int sex) {
  std::vector<std::string> names;
  for (const Candidate& c : ReadCandidates(sex).candidates) names.push_back(c.Name());
  return names;
}

}  // namespace km::test
