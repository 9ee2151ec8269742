// A console for tests that records what it showed: the screen at every read (a question or
// a key pause) and at every paced pause or flush, and how many paced pauses waited.  The
// answers come from a list; nothing sleeps.  A hand-over to another program is recorded
// in place of the exec and ends the code under test with test::HandedOver.  Header-only,
// for the tests of every area.
//
//   auto console = test::MakeConsole({"1", ""});   // answers, one a read
//   RunTheMenu(*console);
//   EXPECT_TRUE(console.script->AllAnswersUsed());
//   const std::vector<std::string> reads = console.script->Reads();
//
//   EXPECT_THROW(HandOver(*console, settings, "KM3", 5), test::HandedOver);
//   EXPECT_EQ(console.script->starts, (std::vector<test::ProgramStart>{{"KM3", {...}}}));
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "console/starter.h"

namespace km::test {

// The clock of a recording console unless the options say otherwise.
inline constexpr char kTestClock[] = "2026-12-20 10:00:00";

// The text with its rows joined (line feeds removed), so that a text wrapped at the
// screen's edge is found whole.
inline std::string Flat(const std::string& text) {
  std::string flat;
  for (char c : text) {
    if (c != '\n') flat += c;
  }
  return flat;
}

// True when the screen holds the text (rows joined).
inline bool Has(const std::string& screen, const std::string& text) {
  return Flat(screen).find(text) != std::string::npos;
}

// How many times part stands in text (not overlapping).
inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos;
       pos = text.find(part, pos + part.size())) {
    ++count;
  }
  return count;
}

// One screen the console showed.
struct Shot {
  enum Kind { kQuestion, kKey, kPause } kind;  // kPause: a paced pause or a flush
  std::string text;                            // the 25 rows, each ended by a line feed
  int pauses = 0;                              // the paced pauses that had waited before it
};

// A start of another program that the console was asked for.
struct ProgramStart {
  std::string name;               // "KM", "KM2" ...
  std::vector<std::string> args;  // the start arguments
  bool operator==(const ProgramStart&) const = default;
};

// What the recording starter throws where the real one would replace the process: the
// code under test ends there, as it does at a real hand-over.  No std::exception, so that
// no handler of the code under test takes it for an error.
struct HandedOver {
  ProgramStart start;
};

// The answers and the record of a recording console.
struct Script {
  std::vector<std::string> answers;  // one a read, in order
  std::size_t used = 0;              // answers given so far
  std::vector<Shot> shots;           // every read and every paced pause or flush, in order
  int pauses = 0;                    // paced pauses that waited (a delay above 0)
  std::vector<ProgramStart> starts;  // the hand-overs asked for, in order

  bool AllAnswersUsed() const { return used == answers.size(); }
  int Count(Shot::Kind kind) const {
    int n = 0;
    for (const Shot& s : shots) n += s.kind == kind ? 1 : 0;
    return n;
  }
  // The screens at questions and key pauses, in order (the screens the user answers).
  std::vector<std::string> Reads() const {
    std::vector<std::string> reads;
    for (const Shot& s : shots) {
      if (s.kind != Shot::kPause) reads.push_back(s.text);
    }
    return reads;
  }
  // The count of paced pauses when each read came (an entry for each of Reads()).
  std::vector<int> PausesAtReads() const {
    std::vector<int> pausesAtReads;
    for (const Shot& s : shots) {
      if (s.kind != Shot::kPause) pausesAtReads.push_back(s.pauses);
    }
    return pausesAtReads;
  }
  // How many reads showed the text (rows joined).
  int ReadsWith(const std::string& text) const {
    int n = 0;
    for (const Shot& s : shots) {
      n += s.kind != Shot::kPause && Has(s.text, text) ? 1 : 0;
    }
    return n;
  }
  // True when a screen shown at a paced pause or a flush held the text (rows joined).
  bool ShownAtPause(const std::string& text) const {
    for (const Shot& s : shots) {
      if (s.kind == Shot::kPause && Has(s.text, text)) return true;
    }
    return false;
  }
  // Every shot with its rows joined, one a line.
  std::string All() const {
    std::string all;
    for (const Shot& s : shots) all += Flat(s.text) + "\n";
    return all;
  }
};

// Answers from the script; every read, paced pause and flush leaves a shot.
class RecordingIo : public ConsoleIo {
 public:
  explicit RecordingIo(std::shared_ptr<Script> script) : script_(std::move(script)) {}
  std::optional<std::string> ReadLine(Screen& screen) override {
    return Next(screen, Shot::kQuestion);
  }
  std::optional<std::string> ReadKey(Screen& screen) override { return Next(screen, Shot::kKey); }
  std::string PollKey(Screen&) override { return ""; }
  void Show(Screen& screen) override { Take(screen, Shot::kPause); }
  void Sleep(long long) override { ++script_->pauses; }
  void Restore() override {}

 private:
  void Take(Screen& screen, Shot::Kind kind) {
    script_->shots.push_back({kind, screen.Text(), script_->pauses});
  }
  std::optional<std::string> Next(Screen& screen, Shot::Kind kind) {
    Take(screen, kind);
    if (script_->used >= script_->answers.size()) return std::nullopt;
    return script_->answers[script_->used++];
  }
  std::shared_ptr<Script> script_;
};

// Records a hand-over in the script and throws HandedOver in place of the exec.
class RecordingStarter : public ProgramStarter {
 public:
  explicit RecordingStarter(std::shared_ptr<Script> script) : script_(std::move(script)) {}
  [[noreturn]] void Start(const std::string& name, const std::vector<std::string>& args) override {
    script_->starts.push_back({name, args});
    throw HandedOver{script_->starts.back()};
  }

 private:
  std::shared_ptr<Script> script_;
};

// A recording console and its script.
struct TestConsole {
  std::shared_ptr<Script> script;
  std::unique_ptr<Console> console;
  Console& operator*() { return *console; }
  Console* operator->() { return console.get(); }
};

// The clock fixed at kTestClock; one delay unit is 1 microsecond that nobody waits for, so
// that paced pauses are recorded, not made; the printer is PRINTER.TXT of the current
// directory.
inline Console::Options RecordingOptions() {
  Console::Options options;
  options.clock = kTestClock;
  options.delayUnitUs = 1;
  return options;
}

// A console over the answers; when they are used up, the next read ends the input.
inline TestConsole MakeConsole(std::vector<std::string> answers,
                               Console::Options options = RecordingOptions()) {
  auto script = std::make_shared<Script>();
  script->answers = std::move(answers);
  auto console =
      std::make_unique<Console>(std::make_unique<RecordingIo>(script), std::move(options));
  console->SetStarter(std::make_unique<RecordingStarter>(script));
  return {script, std::move(console)};
}

}  // namespace km::test
