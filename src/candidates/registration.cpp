#include "candidates/registration.h"

#include <algorithm>
#include <limits>

#include "candidates/candidate_readings.h"
#include "candidates/candidate_table.h"
#include "candidates/reading_question.h"
#include "candidates/statistics.h"
#include "console/files.h"
#include "console/helpers.h"
#include "console/kana.h"
#include "readings/reading_check.h"

namespace km {

namespace {

void SayTableFull(Console& console, int colourMode, const char* firstLine) {
  console.PrintLine(firstLine);
  console.PrintText("したがって、このままではこれ以上、名前の候補を登録することができません。");
  console.PrintLine(
      "最初のメニューで３番を選んで、候補を検討して登録されている名前の候補を絞って下さい。");
  WaitForKey(console, colourMode);
}

// The name is in the table with the reading stored; the registration brought another.
// Gives the reading the name keeps.
std::string AskWhichReading(Console& console, int colourMode, const std::string& stored,
                            const std::string& brought) {
  const Palette p{colourMode};
  for (;;) {
    console.SetColour(p.Normal());
    console.PrintLine("この名前の今の読みは「" + ToFullWidthKatakana(stored) + "」です。");
    console.SetColour(p.Question());
    console.PrintLine("今の読み「" + ToFullWidthKatakana(stored) +
                      "」のままにするならただリターン、");
    console.PrintLine("新しい読み「" + ToFullWidthKatakana(brought) +
                      "」にするなら2を打ってリターンして下さい。");
    console.SetColour(p.Value());
    const double answer = console.AskNumber("");
    console.SetColour(p.Normal());
    if (answer == 0 || answer == 1) return stored;
    if (answer == 2) return brought;
  }
}

}  // namespace

std::vector<std::string> RegistrationFiles(int sex, const RegisteredNames& registeredNames) {
  std::vector<std::string> files{CandidateFile(sex), CandidateReadingsFile(sex),
                                 StatisticsFile(sex)};
  // LA.DAT is written only while one of its two places is free.
  if (registeredNames.first.empty() || registeredNames.second.empty()) {
    files.push_back(kRegisteredNamesFile);
  }
  return files;
}

bool RegisterCandidate(Console& console, const Settings& s, int& registrationCount,
                       std::vector<KnownCandidate>& known, RegisteredNames& registeredNames,
                       const std::array<KanjiEntry, 3>& kanji, const RegistrationReading& given) {
  const Palette p{s.display.colourMode};

  ++registrationCount;
  if (registrationCount == 1) {
    // Read anew at every entry into the work: the review of menu 3 may have changed it.
    known.clear();
    if (FileExists(CandidateFile(s.sex))) ShowPleaseWait(console, p.m);
    // Every record of the file counts, those beyond the room of a table written elsewhere
    // included: such a table is full, and a name in it is never registered twice.
    for (const Candidate& c : ReadCandidates(s.sex, std::numeric_limits<int>::max()).candidates) {
      if (c.group <= 0) continue;
      known.push_back({{c.kanji[0].kanji, c.kanji[1].kanji, c.kanji[2].kanji}, c.group});
    }
  }
  if (static_cast<int>(known.size()) >= kCandidateTableRoom) {
    SayTableFull(console, p.m, "すでに名前の候補が３００登録されています。");
    return false;
  }

  Candidate candidate;
  candidate.group = 3;
  // A shorter name ends at its first empty kanji; what follows stays empty.
  for (int i = 0; i < 3 && !kanji[i].kanji.empty(); ++i) candidate.kanji[i] = kanji[i];
  const std::array<std::string, 3> name{candidate.kanji[0].kanji, candidate.kanji[1].kanji,
                                        candidate.kanji[2].kanji};

  const std::string writing = name[0] + name[1] + name[2];
  CandidateReadings readings = CandidateReadings::Load(s.sex);
  std::string reading = given.reading;
  bool inputEnded = false;
  if (reading.empty()) {
    ReadingSources sources(given.names);
    for (const KanjiEntry& e : candidate.kanji) sources.Add(e);
    const bool knownName = std::any_of(known.begin(), known.end(),
                                       [&](const KnownCandidate& k) { return k.kanji == name; });
    try {
      reading = AskCandidateReading(console, p.m, s.display.displaySpeed, writing, sources,
                                    knownName ? readings.Of(writing) : "");
    } catch (const EndOfInput&) {
      // The name was confirmed before the input ended: it goes in with its reading open,
      // and the end goes on after it.
      inputEnded = true;
      reading.clear();
    }
    console.ClearWindow();
  }

  console.SetColour(p.Request());
  bool found = false;
  for (const KnownCandidate& entry : known) {
    if (entry.kanji != name) continue;
    console.PrintText("その名は既に第");
    console.PrintNumber(entry.group);
    console.PrintLine("候補群に入っています。");
    ShortPause(console, s.display.displaySpeed);
    found = true;
  }
  if (found) {
    const std::string stored = readings.Of(writing);
    if (!reading.empty() && reading != stored) {
      const std::string kept =
          stored.empty() ? reading : AskWhichReading(console, p.m, stored, reading);
      if (kept != stored) {
        CheckWritable({CandidateReadingsFile(s.sex)});
        readings.Set(writing, kept);
        readings.Save();
        console.SetColour(p.Request());
        console.PrintLine("読みを「" + ToFullWidthKatakana(kept) + "」にしました。");
        ShortPause(console, s.display.displaySpeed);
      }
    }
    if (inputEnded) throw EndOfInput();
    console.ClearWindow();
    return false;
  }

  // Every file the registration writes is checked first: a file that cannot be written
  // ends the work before any is changed, never after the name was saved.
  CheckWritable(RegistrationFiles(s.sex, registeredNames));
  AppendCandidate(s.sex, candidate);
  // A reading left by a name that left the table is not this name's.
  if (readings.Of(writing) != reading) {
    readings.Set(writing, reading);
    readings.Save();
  }
  if (inputEnded) {
    known.push_back({name, 3});
    NoteRegisteredName(registeredNames, writing);
    throw EndOfInput();
  }
  const int count = static_cast<int>(known.size());
  console.SetColour(p.ItemNumber());
  console.PrintText("現時点で");
  console.PrintNumber(count);
  console.PrintLine("個の名前の候補が登録されています。");
  console.PrintText("この名候補を");
  console.PrintNumber(count + 1);
  console.PrintLine("番目の名候補として第３候補群に登録します。");
  ShortPause(console, s.display.displaySpeed);
  ShortPause(console, s.display.displaySpeed);

  known.push_back({name, 3});
  NoteRegisteredName(registeredNames, writing);

  const int now = count + 1;
  if (now == kCandidateTableRoom) {
    SayTableFull(console, p.m, "登録されている名前の候補数が３００になりました。");
    return true;
  }
  if (now > 250) {
    console.PrintText(
        "しかし、名前の候補の登録数が２５０を超えました。登録数は最大３００ですから現在のままでも"
        "後");
    console.PrintNumber(kCandidateTableRoom - now);
    console.PrintText("の名前は");
    console.PrintText(
        "登録されますが、もうすぐ一杯になりますから新しい条件での名前の検討をする前に最初のメニュー"
        "に戻り");
    console.PrintText("３番を選んで名前候補の検討を行い、候補の数を多くとも200くらい");
    console.PrintLine("に絞って下さい。");
    if (now == 251 || now == 261 || now == 271 || now == 281 || now > 290) {
      WaitForKey(console, p.m);
    } else {
      LongPause(console, s.display.displaySpeed);
    }
  }
  console.ClearWindow();
  return true;
}

}  // namespace km
