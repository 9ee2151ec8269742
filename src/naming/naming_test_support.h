// Helpers of the tests of the kanji choice, the names and their registration: a temporary
// work directory, a tiny dictionary, a menu-2 session on a chosen combination, and a
// console that keeps every screen it showed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "console/console.h"
#include "console/files.h"
#include "console/test_support.h"
#include "dictionary/dictionary.h"
#include "naming/menu2.h"
#include "shell/handover.h"

namespace km::test {

inline constexpr char kDictionaryName[] = "テスト辞書";
inline constexpr char kClock[] = "2026-12-20 10:00:00";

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

// What a test console saw: the screen at every question, key pause and paced pause.
struct Shot {
  enum Kind { kQuestion, kKey, kPause } kind;
  std::string text;  // the 25 rows, each ended by a line feed
};
struct Script {
  std::vector<std::string> answers;
  std::size_t used = 0;
  std::vector<Shot> shots;

  bool AllAnswersUsed() const { return used == answers.size(); }
  int Count(Shot::Kind kind) const {
    int n = 0;
    for (const Shot& s : shots) n += s.kind == kind ? 1 : 0;
    return n;
  }
  // The shots taken at questions and key pauses, in order (the screens the user answers).
  std::vector<std::string> Reads() const {
    std::vector<std::string> reads;
    for (const Shot& s : shots) {
      if (s.kind != Shot::kPause) reads.push_back(s.text);
    }
    return reads;
  }
  // Every shot, its rows joined so that texts wrapped at the screen's edge are found whole.
  std::string All() const {
    std::string all;
    for (const Shot& s : shots) {
      for (char c : s.text) {
        if (c != '\n') all += c;
      }
      all += "\n";
    }
    return all;
  }
};

// Answers from the script; every read and every pause leaves a shot.  Nothing sleeps.
class RecordingIo : public ConsoleIo {
 public:
  explicit RecordingIo(std::shared_ptr<Script> script) : script_(std::move(script)) {}
  std::optional<std::string> ReadLine(Screen& screen) override {
    return Next(screen, Shot::kQuestion);
  }
  std::optional<std::string> ReadKey(Screen& screen) override { return Next(screen, Shot::kKey); }
  std::string PollKey(Screen&) override { return ""; }
  void Show(Screen& screen) override { script_->shots.push_back({Shot::kPause, screen.Text()}); }
  void Sleep(long long) override {}
  void Restore() override {}

 private:
  std::optional<std::string> Next(Screen& screen, Shot::Kind kind) {
    script_->shots.push_back({kind, screen.Text()});
    if (script_->used >= script_->answers.size()) return std::nullopt;
    return script_->answers[script_->used++];
  }
  std::shared_ptr<Script> script_;
};

struct TestConsole {
  std::shared_ptr<Script> script;
  std::unique_ptr<Console> console;
  Console& operator*() { return *console; }
  Console* operator->() { return console.get(); }
};

// A console over the answers (one a line) with the clock fixed.  Pauses are recorded,
// not made (one delay unit is 1 microsecond that nobody waits for).
inline TestConsole MakeConsole(std::vector<std::string> answers, std::string clock = kClock) {
  auto script = std::make_shared<Script>();
  script->answers = std::move(answers);
  Console::Options options;
  options.clock = std::move(clock);
  options.delayUnitUs = 1;
  return {script, std::make_unique<Console>(std::make_unique<RecordingIo>(script), options)};
}

// A plain scripted console (no shots), for tests that only look at files.
inline std::unique_ptr<Console> ScriptedConsole(const std::vector<std::string>& answers,
                                                std::string clock = kClock) {
  std::string text;
  for (const std::string& a : answers) text += a + "\n";
  Console::Options options;
  options.clock = std::move(clock);
  return Console::Scripted(text, options);
}

// The text with its rows joined (line feeds removed).
inline std::string Flat(const std::string& text) {
  std::string flat;
  for (char c : text) {
    if (c != '\n') flat += c;
  }
  return flat;
}

inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos;
       pos = text.find(part, pos + part.size())) {
    ++count;
  }
  return count;
}

// The kanji texts of the names in the candidate table of the sex, in file order.
inline std::vector<std::string> CandidateNames(int sex) {
  std::vector<std::string> names;
  for (const Candidate& c : ReadCandidates(sex).candidates) names.push_back(c.Name());
  return names;
}

}  // namespace km::test
