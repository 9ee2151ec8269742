// Menu 1 over the delivered data: from the Return after the reading to the first page of the
// list (the writings gathered and rated, the first 17 rows drawn), for the worst readings of
// the names file and a long reading composed into three parts.
//
// The data is a copy of data/ (or of the folder KM_BENCH_DATA names); the names file is
// optional there until it is delivered, and the readings are then composed only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/files.h"
#include "evaluation/condition_table.h"
#include "readings/kanji_catalogue.h"
#include "readings/menu1.h"
#include "readings/names_file.h"
#include "readings/writings.h"
#include "settings/settings.h"

namespace km {
namespace {

namespace fs = std::filesystem;

struct Delivered {
  Settings settings;
  ConditionTable table;
  NamesFile names;
  std::unique_ptr<KanjiCatalogue> catalogue;
  std::unique_ptr<WritingRater> rater;
  std::unique_ptr<Console> console;
  std::vector<std::pair<double, std::string>> slowest;  // ms, reading
  std::size_t readings = 0;
};

Delivered& Data() {
  static Delivered* d = [] {
    auto* d = new Delivered;
    const char* from = std::getenv("KM_BENCH_DATA");
    const fs::path source =
        from && *from ? fs::path(from) : fs::path(__FILE__).parent_path().parent_path() / "data";
    const fs::path work = fs::temp_directory_path() / "km_menu1_bench";
    fs::remove_all(work);
    fs::copy(source, work, fs::copy_options::recursive);
    fs::current_path(work);
    d->settings.familyName = {"山", "田", ""};
    d->settings.familyLength = 2;
    d->settings.sex = 2;
    LoadAllSettings(d->settings);
    d->table = LoadConditionTable(d->settings.conditions.conditionTableFile);
    if (FileExists(kNamesFile)) d->names = NamesFile::Load();
    d->catalogue = std::make_unique<KanjiCatalogue>(KanjiCatalogue::Load(d->settings, d->names));
    d->rater = std::make_unique<WritingRater>(d->table, d->settings);
    d->console = Console::Scripted("", {});
    return d;
  }();
  return *d;
}

// The work timed: the writings of the reading and the first page of their list.
void ReadingToFirstPage(Delivered& d, const std::string& reading) {
  const WritingList list = GatherWritings(reading, d.settings.sex, *d.catalogue, d.names, *d.rater);
  d.console->ClearWindow();
  const std::vector<Writing>& rows = list.good.empty() ? list.others : list.good;
  for (std::size_t i = 0; i < rows.size() && i < 17; ++i) {
    PrintWritingRow(*d.console, 1, d.table, rows[i], static_cast<int>(i + 1));
  }
  benchmark::DoNotOptimize(list.goodCount);
}

double Milliseconds(Delivered& d, const std::string& reading) {
  const auto start = std::chrono::steady_clock::now();
  ReadingToFirstPage(d, reading);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Every reading of the names file once; the slowest five are measured again 21 times and
// keep their median, so that a pause of the machine does not pass for a slow reading.
void MeasureEveryReading(Delivered& d) {
  std::vector<std::string> readings = d.names.Readings();
  d.readings = readings.size();
  d.slowest.clear();
  for (const std::string& r : readings) d.slowest.emplace_back(Milliseconds(d, r), r);
  std::sort(d.slowest.rbegin(), d.slowest.rend());
  if (d.slowest.size() > 5) d.slowest.resize(5);
  for (auto& [ms, r] : d.slowest) {
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) times.push_back(Milliseconds(d, r));
    std::nth_element(times.begin(), times.begin() + 10, times.end());
    ms = times[10];
  }
  std::sort(d.slowest.rbegin(), d.slowest.rend());
}

void BM_ReadingToFirstPage(benchmark::State& state, std::string reading) {
  Delivered& d = Data();
  for (auto _ : state) ReadingToFirstPage(d, reading);
  const WritingList list = GatherWritings(reading, d.settings.sex, *d.catalogue, d.names, *d.rater);
  state.counters["writings"] = list.goodCount + list.otherCount;
}

// The named readings: ユリナ, ハルト, and readings with many kanji per part.
const char* const kReadings[] = {"ﾕﾘﾅ", "ﾊﾙﾄ", "ﾐﾂﾞﾉ", "ｶｽﾞｷ", "ﾐｻｷ", "ｼｮｳﾀﾛｳ", "ﾄｳｼﾞｮｳｺ"};

int Register() {
  for (const char* r : kReadings) {
    benchmark::RegisterBenchmark(("BM_ReadingToFirstPage/" + std::string(r)).c_str(),
                                 BM_ReadingToFirstPage, std::string(r))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_EveryReadingOfTheNamesFile",
                               [](benchmark::State& state) {
                                 Delivered& d = Data();
                                 for (auto _ : state) MeasureEveryReading(d);
                                 state.counters["readings"] = static_cast<double>(d.readings);
                                 for (std::size_t i = 0; i < d.slowest.size(); ++i) {
                                   std::fprintf(stderr, "slowest %zu: %s %.3f ms (median of 21)\n",
                                                i + 1, d.slowest[i].second.c_str(),
                                                d.slowest[i].first);
                                 }
                               })
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return 0;
}
const int registered = Register();

}  // namespace
}  // namespace km
