// Helpers of the tests of menus 3, 4 and 5: the settings of a boy of the family 山田, a
// small dictionary, candidate tables and the printed lines (the recording console is
// that of console/test_console.h; its printer is PRINTER.TXT of the current directory).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "candidates/candidate_readings.h"
#include "candidates/candidate_table.h"
#include "console/console.h"
#include "console/files.h"
#include "console/test_console.h"
#include "dictionary/dictionary.h"
#include "dictionary/test_support.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km::test {

inline constexpr char kDictionaryName[] = "候補テスト辞書";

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

// A kanji with its readings in the dictionary (half-width katakana).
inline KanjiEntry Read(const std::string& kanji, int strokes, std::array<std::string, 6> readings) {
  return KanjiEntry{kanji, {strokes, strokes, strokes, strokes}, readings, ">"};
}

// The names of the tests of the sheet: 真紀 in group 3, 心愛 and 大翔 in group 1, 恵 in
// group 2.
inline std::vector<Candidate> SheetCandidates() {
  return {
      Name(3, {Read("真", 4, {"ﾏ", "ｼﾝ"}), Read("紀", 9, {"ｷ", "ﾉﾘ"})}),
      Name(1, {Read("心", 4, {"ｺｺﾛ", "ｼﾝ"}), Read("愛", 13, {"ｱｲ", "ﾏﾅ"})}),
      Name(2, {Kanji("恵", 10, 10)}),
      Name(1, {Read("大", 3, {"ﾀﾞｲ", "ｵｵ", "ﾋﾛ", "ﾊﾙ"}), Read("翔", 12, {"ｼｮｳ", "ｶｹﾙ", "ﾄ"})}),
  };
}

// The readings of SheetCandidates, 恵 open.  心愛 is read ココア: no reading of 心 gives ココ.
inline CandidateReadings SheetReadings() {
  return CandidateReadings::FromBytes(
      "名読男.DAT", EncodeLines({"\"心愛\",\"ｺｺｱ\"", "\"大翔\",\"ﾊﾙﾄ\"", "\"真紀\",\"ﾏｷ\""}));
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
