// Helpers of the tests of menus 3, 4 and 5: a console that keeps every screen it showed,
// the settings of a boy of the family 山田, a small dictionary and candidate tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/console.h"
#include "console/files.h"
#include "dictionary/dictionary.h"
#include "dictionary/test_support.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km::test {

inline constexpr char kDictionaryName[] = "候補テスト辞書";

// What the console showed: the 25 rows at every question and key pause; pauses counted.
struct Script {
  std::vector<std::string> answers;
  std::size_t used = 0;
  std::vector<std::string> reads;  // the screen at every question or key pause
  std::vector<int> pausesAtRead;   // the count of pauses when each read came
  std::vector<std::string> shows;  // the screen at every paced pause and flush
  int pauses = 0;                  // paced pauses that waited (a speed above 0)

  bool AllAnswersUsed() const { return used == answers.size(); }
  // The index of the first read (from index from on) holding the text; reads.size() when
  // none.  Rows are joined, so that a text wrapped at the screen's edge is found whole.
  std::size_t Find(const std::string& text, std::size_t from = 0) const {
    for (std::size_t i = from; i < reads.size(); ++i) {
      if (Flat(reads[i]).find(text) != std::string::npos) return i;
    }
    return reads.size();
  }
  bool Shows(const std::string& text) const { return Find(text) < reads.size(); }
  // True when a screen shown at a pause or a flush held the text.
  bool ShownAtPause(const std::string& text) const {
    for (const std::string& s : shows) {
      if (Flat(s).find(text) != std::string::npos) return true;
    }
    return false;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& r : reads) n += Flat(r).find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  static std::string Flat(const std::string& text) {
    std::string flat;
    for (char c : text) {
      if (c != '\n') flat += c;
    }
    return flat;
  }
};

class RecordingIo : public ConsoleIo {
 public:
  explicit RecordingIo(std::shared_ptr<Script> script) : script_(std::move(script)) {}
  std::optional<std::string> ReadLine(Screen& screen) override { return Next(screen); }
  std::optional<std::string> ReadKey(Screen& screen) override { return Next(screen); }
  std::string PollKey(Screen&) override { return ""; }
  void Show(Screen& screen) override { script_->shows.push_back(screen.Text()); }
  void Sleep(long long) override { ++script_->pauses; }
  void Restore() override {}

 private:
  std::optional<std::string> Next(Screen& screen) {
    script_->reads.push_back(screen.Text());
    script_->pausesAtRead.push_back(script_->pauses);
    if (script_->used >= script_->answers.size()) return std::nullopt;
    return script_->answers[script_->used++];
  }
  std::shared_ptr<Script> script_;
};

struct TestConsole {
  std::shared_ptr<Script> script;
  std::unique_ptr<Console> console;
  Console& operator*() { return *console; }
};

// Answers one a line; pauses are counted, not made; the printer is PRINTER.TXT of the
// current directory.
inline TestConsole MakeConsole(std::vector<std::string> answers) {
  auto script = std::make_shared<Script>();
  script->answers = std::move(answers);
  Console::Options options;
  options.clock = "2026-12-20 10:00:00";
  options.delayUnitUs = 1;
  return {script, std::make_unique<Console>(std::make_unique<RecordingIo>(script), options)};
}

// The printed lines.
inline std::vector<std::string> PrinterLines() {
  std::vector<std::string> lines;
  if (!FileExists("PRINTER.TXT")) return lines;
  std::istringstream in(ReadFileBytes("PRINTER.TXT"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A kanji with stroke counts kind1 under kinds 1 and 3 and kind2 under kinds 2 and 4.
inline KanjiEntry Kanji(const std::string& kanji, int kind1, int kind2,
                        const std::string& note = ">") {
  return KanjiEntry{kanji, {kind1, kind2, kind1, kind2}, {"ｱ", "ｲ", "", "", "", "ｶ"}, note};
}

// A name of one to three kanji in a group.
inline Candidate Name(int group, const std::vector<KanjiEntry>& kanji) {
  Candidate c;
  c.group = group;
  for (std::size_t i = 0; i < kanji.size(); ++i) c.kanji[i] = kanji[i];
  return c;
}

inline void WriteTable(int sex, const std::vector<Candidate>& candidates) {
  WriteTextFile(CandidateFile(sex), {});
  for (const Candidate& c : candidates) AppendCandidate(sex, c);
}

// group + kanji of every candidate of the table, in file order: "3由紀".
inline std::vector<std::string> TableNames(int sex) {
  std::vector<std::string> names;
  for (const Candidate& c : ReadCandidates(sex, 100000).candidates) {
    names.push_back(std::to_string(c.group) + c.Name());
  }
  return names;
}

// The dictionary of the settings: its header names the sums 総格, 人格, 外格, 地格.
inline void WriteDictionary() {
  DictionaryWriter writer(std::string(kDictionaryName) + ".DAT");
  const char* const header[] = {"総格",   "人格",   "外格",   "地格",
                                "画数一", "画数二", "画数三", "画数四"};
  for (const char* name : header) writer.WriteEntry(KanjiEntry{name, {}, {}, ""});
  writer.Close();
}

// A boy of the family 山田 (3 and 5 strokes), methods 1, 1, 1; in monochrome at the speed
// 35.  The sum names are left empty: the menus read them from the dictionary.
inline Settings MakeSettings() {
  Settings s;
  s.sex = 1;
  s.familyName = {"山", "田", ""};
  s.familyLength = 2;
  s.familyStrokes = {3, 5, 0};
  s.conditions.dictionaryName = kDictionaryName;
  s.conditions.strokeKind = 1;
  s.conditions.reductionNumber = 80;
  s.conditions.conditionTableFile = "1.RND";
  s.conditions.conditionTableName = "テスト用";
  s.conditions.strokeKindName = "画数一";
  s.display.displaySpeed = 35;
  s.display.colourMode = 0;
  return s;
}

}  // namespace km::test
