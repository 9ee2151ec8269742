// Menu 1 over the delivered data: the entry (KM started for menu 1 until it asks for the
// reading, against cat of the files it reads), the load of the names file and of the
// dictionaries, and from the Return after the reading to the first page of the list (the
// writings gathered and rated, the first 17 rows drawn), for chosen readings, readings
// outside the names file, and (with KM_BENCH_EVERY_READING=1 only) every reading of the
// names file.
//
// The data is a copy of data/ (or of the folder KM_BENCH_DATA names); the names file is
// optional there, and the readings are then composed from the dictionaries only.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "naming/menu1.h"
#include "readings/kanji_catalogue.h"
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
  fs::path work;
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
    d->work = work;
    d->settings.familyName = {"山", "田", ""};
    d->settings.familyLength = 2;
    d->settings.sex = 2;
    LoadAllSettings(d->settings);
    d->table = LoadConditionTable(d->settings.conditions.conditionTableFile);
    if (FileExists(kNamesFile)) d->names = NamesFile::Load();
    d->catalogue = std::make_unique<KanjiCatalogue>(KanjiCatalogue::Load(d->settings, d->names));
    // Every line decoded once now: a malformed delivered file stops here, not in a timing.
    d->names.CheckEveryLine();
    d->rater = std::make_unique<WritingRater>(d->table, d->settings);
    d->console = Console::Scripted("", {});
    return d;
  }();
  return *d;
}

WritingList Gather(Delivered& d, const std::string& reading) {
  WritingQuery query;
  query.sex = d.settings.sex;
  query.family = d.settings.familyName;
  return GatherWritings(reading, query, *d.catalogue, d.names, *d.rater);
}

// The work timed: the writings of the reading and the first page of their list.
void ReadingToFirstPage(Delivered& d, const std::string& reading) {
  const WritingList list = Gather(d, reading);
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

// Every reading of the names file once; the slowest ten are measured again 21 times and
// ranked by the least of their times, so that a pause of the machine does not pass for a
// slow reading and two runs name the same readings.
void MeasureEveryReading(Delivered& d) {
  std::vector<std::string> readings = d.names.Readings();
  d.readings = readings.size();
  d.slowest.clear();
  for (const std::string& r : readings) d.slowest.emplace_back(Milliseconds(d, r), r);
  std::sort(d.slowest.rbegin(), d.slowest.rend());
  if (d.slowest.size() > 10) d.slowest.resize(10);
  for (auto& [ms, r] : d.slowest) {
    for (int i = 0; i < 21; ++i) ms = std::min(ms, Milliseconds(d, r));
  }
  std::sort(d.slowest.rbegin(), d.slowest.rend());
  if (d.slowest.size() > 5) d.slowest.resize(5);
}

void BM_ReadingToFirstPage(benchmark::State& state, std::string reading) {
  Delivered& d = Data();
  for (auto _ : state) ReadingToFirstPage(d, reading);
  const WritingList list = Gather(d, reading);
  state.counters["writings"] = list.goodCount + list.otherCount;
}

// Runs the program with its arguments in the work folder, standard input and output from
// and to the files given (or /dev/null); the peak memory of the child in KB.
long RunChild(Delivered& d, const std::vector<std::string>& args, const char* in) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int input = ::open(in ? in : "/dev/null", O_RDONLY);
    const int output = ::open("/dev/null", O_WRONLY);
    ::dup2(input, 0);
    ::dup2(output, 1);
    ::dup2(output, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::setenv("KM_DELAY_UNIT_US", "0", 1);
    ::chdir(d.work.c_str());
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  return usage.ru_maxrss;
}

// The files the entry into menu 1 reads: the settings, the names file, the dictionaries.
std::vector<std::string> EntryFiles(Delivered& d) {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(d.work)) {
    const std::string name = e.path().filename().string();
    if (name.ends_with(".DAT") || name.ends_with(".RND")) files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// KM started for menu 1 (SIJI.DAT 1) until it asks for the reading: the time from its
// start to the first screen of its screen log, which is written before every read of
// input; then it is ended (what it would free at its end is not the user's wait).  The
// peak memory of KM up to there in rss (KB).
double EntryMilliseconds(Delivered& d, long& rss) {
  const std::string km = std::string(KM_BIN_DIR) + "/KM";
  const std::string log = (d.work / "entry.log").string();
  WriteTextFile((d.work / "SIJI.DAT").string(), {"1"});
  ::unlink(log.c_str());
  int input[2];
  if (::pipe(input) != 0) return 0;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input[0], 0);
    ::close(input[1]);
    const int output = ::open("/dev/null", O_WRONLY);
    ::dup2(output, 1);
    ::dup2(output, 2);
    ::setenv("KM_DELAY_UNIT_US", "0", 1);
    ::setenv("KM_SCREEN_LOG", log.c_str(), 1);
    ::chdir(d.work.c_str());
    const std::string sex = std::to_string(d.settings.sex);
    ::execl(km.c_str(), km.c_str(), "山田", "2", sex.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  for (;;) {
    struct stat st {};
    if (::stat(log.c_str(), &st) == 0 && st.st_size > 0) break;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "KM ended before the reading question\n");
      std::exit(1);
    }
    ::usleep(20);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ::kill(pid, SIGKILL);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  ::close(input[1]);
  rss = std::max(rss, static_cast<long>(usage.ru_maxrss));
  return ms;
}

void BM_EntryToTheReadingQuestion(benchmark::State& state) {
  Delivered& d = Data();
  long rss = 0;
  for (auto _ : state) state.SetIterationTime(EntryMilliseconds(d, rss) / 1000.0);
  state.counters["peak_rss_MB"] = static_cast<double>(rss) / 1024.0;
}

// cat of every file of the work folder that the entry may read, as a program too.
void BM_CatOfTheFilesOfTheEntry(benchmark::State& state) {
  Delivered& d = Data();
  std::vector<std::string> args{"/bin/cat"};
  for (const std::string& f : EntryFiles(d)) args.push_back(f);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunChild(d, args, nullptr);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// In the process: the names file read and indexed, and the kanji of the dictionaries.
void BM_LoadTheNamesFile(benchmark::State& state) {
  Data();
  for (auto _ : state) benchmark::DoNotOptimize(NamesFile::Load().ReadingCount());
}

void BM_LoadTheDictionaries(benchmark::State& state) {
  Delivered& d = Data();
  for (auto _ : state) benchmark::DoNotOptimize(KanjiCatalogue::Load(d.settings, d.names).size());
}

// The named readings: ユリナ, ハルト, readings with many kanji per part, and readings
// typed that no name has, of many writings.
const char* const kReadings[] = {"ﾕﾘﾅ",    "ﾊﾙﾄ",     "ﾐﾂﾞﾉ",  "ｶｽﾞｷ",   "ﾐｻｷ",
                                 "ｼｮｳﾀﾛｳ", "ﾄｳｼﾞｮｳｺ", "ﾖｼｺｳｼ", "ﾖｼﾖｼﾖｼ", "ﾕｳﾕｳﾕｳ"};

int Register() {
  // Side by side, each repeated so that its median stands against the other's.
  benchmark::RegisterBenchmark("BM_EntryToTheReadingQuestion", BM_EntryToTheReadingQuestion)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(20)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_CatOfTheFilesOfTheEntry", BM_CatOfTheFilesOfTheEntry)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(20)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_LoadTheNamesFile", BM_LoadTheNamesFile)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_LoadTheDictionaries", BM_LoadTheDictionaries)
      ->Unit(benchmark::kMillisecond);
  for (const char* r : kReadings) {
    benchmark::RegisterBenchmark(("BM_ReadingToFirstPage/" + std::string(r)).c_str(),
                                 BM_ReadingToFirstPage, std::string(r))
        ->Unit(benchmark::kMillisecond);
  }
  // The full pass takes most of a minute: only when asked for.
  const char* every = std::getenv("KM_BENCH_EVERY_READING");
  if (!every || std::string(every) != "1") return 0;
  benchmark::RegisterBenchmark("BM_EveryReadingOfTheNamesFile",
                               [](benchmark::State& state) {
                                 Delivered& d = Data();
                                 for (auto _ : state) MeasureEveryReading(d);
                                 state.counters["readings"] = static_cast<double>(d.readings);
                                 for (std::size_t i = 0; i < d.slowest.size(); ++i) {
                                   std::fprintf(stderr, "slowest %zu: %s %.3f ms (least of 22)\n",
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
