// Helpers of the tests of the dictionary menu's screens: a console that records its
// screens, settings for a test dictionary, and small dictionaries written into the current
// (temporary) directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/test_console.h"
#include "dictionary/dictionary.h"
#include "dictionary/test_support.h"
#include "settings/settings.h"

namespace km::test {

inline constexpr char kTestDictionary[] = "テスト辞書";
inline constexpr char kTestDictionaryFile[] = "テスト辞書.DAT";

// A recording console (console/test_console.h) answering with the lines given, one per
// question or key pause, with the options of a plain scripted console: the real clock and
// no paced pauses.  The last answer used, the next read ends the input.
inline TestConsole ScriptedConsole(std::vector<std::string> answers) {
  return MakeConsole(std::move(answers), Console::Options{});
}

// Number of the console's screens at reads containing the text (rows joined, so that a
// text wrapped at the screen's edge reads whole).
inline int ScreensWith(const TestConsole& console, const std::string& text) {
  return console.script->ReadsWith(text);
}

inline Settings TestSettings() {
  Settings s;
  s.sex = 1;
  s.conditions.dictionaryName = kTestDictionary;
  s.conditions.strokeKind = 1;
  s.conditions.strokeKindName = "画数１";
  s.conditions.dictionaryCount = 2;
  s.display.displaySpeed = 35;
  s.display.colourMode = 1;
  return s;
}

inline const std::array<std::string, 4> kKindNames{"画数１", "画数２", "画数３", "画数４"};

inline KanjiEntry Entry(std::string kanji, std::array<int, kStrokeKinds> strokes,
                        std::vector<std::string> readings = {"ｱ"}, std::string note = ">") {
  KanjiEntry e;
  e.kanji = std::move(kanji);
  e.strokes = strokes;
  for (std::size_t i = 0; i < readings.size() && i < 6; ++i) e.readings[i] = readings[i];
  e.noteField = std::move(note);
  return e;
}

inline std::vector<KanjiEntry> HeaderEntries() {
  std::vector<KanjiEntry> header;
  for (const char* name :
       {"総格", "人格", "外格", "地格", "画数１", "画数２", "画数３", "画数４"}) {
    KanjiEntry h;
    h.kanji = name;
    header.push_back(h);
  }
  return header;
}

// A dictionary file: the eight header records, then the entries.
inline void WriteDictionary(const std::string& path, const std::vector<KanjiEntry>& entries) {
  DictionaryWriter writer(path);
  for (const KanjiEntry& h : HeaderEntries()) writer.WriteEntry(h);
  for (const KanjiEntry& e : entries) writer.WriteEntry(e);
  writer.Close();
}

// Every record of a dictionary file, header included.
inline std::vector<KanjiEntry> ReadDictionary(const std::string& path) {
  DictionaryReader reader = DictionaryReader::Open(path);
  std::vector<KanjiEntry> records;
  while (!reader.EndOfFile()) records.push_back(reader.ReadEntry());
  return records;
}

// The kanji of the records after the header, in file order.
inline std::vector<std::string> KanjiOf(const std::string& path) {
  std::vector<std::string> kanji;
  const std::vector<KanjiEntry> records = ReadDictionary(path);
  for (std::size_t i = kHeaderRecordCount; i < records.size(); ++i) {
    kanji.push_back(records[i].kanji);
  }
  return kanji;
}

}  // namespace km::test
