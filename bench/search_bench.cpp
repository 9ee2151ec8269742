// Benchmarks of the good-combination search and of the sums, against a plain triple loop
// over the same condition table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "console/files.h"
#include "evaluation/search.h"

namespace km {
namespace {

constexpr std::array<int, 3> kFamily{5, 4, 0};
constexpr int kFamilyLength = 2;
constexpr SumRules kRules{1, 1, 1, 80};

constexpr int kGoodCategories[] = {0, 1, 4, 5, 8, 9, 12, 13};  // AA AB BA BB CA CB DA DB

std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int i = from; i <= to; ++i) numbers.push_back(i);
  return numbers;
}

// Every number 1 to 81 in every good category: pattern 1 accepts everything.
ConditionTable FullTable() {
  ConditionTable table;
  for (int category : kGoodCategories) table.SetNumbers(category, Range(1, 81));
  return table;
}

// As many numbers as a category file keeps (40), spread so that the search runs through
// several patterns before the limit.
ConditionTable Dense40Table() {
  ConditionTable table;
  for (int category : kGoodCategories) {
    std::vector<int> numbers;
    for (int i = 0; i < ConditionTable::kMaxNumbers; ++i) {
      numbers.push_back(1 + (i * 2 + category) % 81);
    }
    table.SetNumbers(category, numbers);
  }
  return table;
}

// A few numbers per category: all 16 patterns are searched and few pairs accepted.
ConditionTable SparseTable() {
  ConditionTable table;
  const std::vector<int> veryGood{11, 15, 16, 21, 23, 24, 31, 32};
  const std::vector<int> slightlyGood{3, 5, 6, 13, 17, 25, 29};
  for (int sum = 0; sum < 4; ++sum) {
    table.SetNumbers(sum * 4, veryGood);
    table.SetNumbers(sum * 4 + 1, slightlyGood);
  }
  return table;
}

// The delivered table 2 ("一流派の見本"), read from the data directory without touching
// it: 40 records per category, zeros after the numbers.
ConditionTable DeliveredTable() {
  const std::filesystem::path data =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
  ConditionTable table;
  for (int category = 0; category < kCategoryCount; ++category) {
    const std::string path = (data / CategoryFile(category, "2.RND")).string();
    if (!FileExists(path)) return SparseTable();
    const std::string bytes = ReadFileBytes(path);
    std::vector<int> numbers;
    for (std::size_t at = 0; at + 4 <= bytes.size() && numbers.size() < 40; at += 4) {
      numbers.push_back(GetInt16(bytes, at));
    }
    table.SetNumbers(category, numbers);
  }
  return table;
}

const ConditionTable& TableOf(int which) {
  static const ConditionTable tables[] = {FullTable(), Dense40Table(), SparseTable(),
                                          DeliveredTable()};
  return tables[which];
}
const char* const kTableNames[] = {"full", "dense40", "sparse", "delivered2"};

bool ListHas(const std::vector<int>& numbers, int value) {
  for (int n : numbers) {
    if (n == value && n > 0) return true;
  }
  return false;
}

constexpr char kPatterns[16][5] = {"AAAA", "AAAB", "AABA", "ABAA", "AABB", "ABAB", "ABBA", "ABBB",
                                   "BAAA", "BAAB", "BABA", "BBAA", "BABB", "BBAB", "BBBA", "BBBB"};

// The plain way: every triple (g1, g2, g3) of 1..26 evaluated on its own for every pattern,
// the lists scanned number by number, the finds sorted into the list order and cut at the
// limit.
SearchResult PlainTripleLoop(const ConditionTable& table) {
  SearchResult result;
  std::vector<Combination> found;
  found.reserve(26 * 26 * 26);
  for (int k = 1; k <= 16; ++k) {
    found.clear();
    for (int g1 = 1; g1 <= 26; ++g1) {
      for (int g2 = 1; g2 <= 26; ++g2) {
        for (int g3 = 1; g3 <= 26; ++g3) {
          const Sums sums = ComputeSums(kFamilyLength, kFamily, 3, {g1, g2, g3}, kRules);
          bool good = true;
          for (int i = 0; i < 4 && good; ++i) {
            good = ListHas(table.Numbers(i * 4 + (kPatterns[k - 1][i] - 'A')), sums[i]);
          }
          if (good) found.push_back({g1, g2, g3});
        }
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const Combination& x, const Combination& y) {
      return std::make_tuple(x[0], x[1] + x[2], x[1]) < std::make_tuple(y[0], y[1] + y[2], y[1]);
    });
    for (const Combination& c : found) {
      if (result.combinations.size() == kMaxCombinations) {
        result.searchOverflow = k;
        return result;
      }
      result.combinations.push_back(c);
    }
    result.patternCounts[k - 1] = static_cast<int>(result.combinations.size());
  }
  return result;
}

// The same triples, walked in the list's own order (g1, then g2 + g3, then g2), so that it
// can stop at the limit like the search does.
SearchResult TripleLoopInListOrder(const ConditionTable& table) {
  SearchResult result;
  for (int k = 1; k <= 16; ++k) {
    for (int g1 = 1; g1 <= 26; ++g1) {
      for (int t = 2; t <= 52; ++t) {
        for (int g2 = std::max(1, t - 26); g2 <= std::min(26, t - 1); ++g2) {
          const Sums sums = ComputeSums(kFamilyLength, kFamily, 3, {g1, g2, t - g2}, kRules);
          bool good = true;
          for (int i = 0; i < 4 && good; ++i) {
            good = ListHas(table.Numbers(i * 4 + (kPatterns[k - 1][i] - 'A')), sums[i]);
          }
          if (!good) continue;
          if (result.combinations.size() == kMaxCombinations) {
            result.searchOverflow = k;
            return result;
          }
          result.combinations.push_back({g1, g2, t - g2});
        }
      }
    }
    result.patternCounts[k - 1] = static_cast<int>(result.combinations.size());
  }
  return result;
}

bool Same(const SearchResult& x, const SearchResult& y) {
  return x.combinations == y.combinations && x.patternCounts == y.patternCounts &&
         x.searchOverflow == y.searchOverflow;
}

// The comparison is only fair when all three give the same list.
void CheckSameResults() {
  for (int which = 0; which < 4; ++which) {
    const SearchResult fast =
        SearchGoodCombinations(TableOf(which), kFamily, kFamilyLength, 3, kRules, nullptr);
    if (!Same(fast, PlainTripleLoop(TableOf(which))) ||
        !Same(fast, TripleLoopInListOrder(TableOf(which)))) {
      std::fprintf(stderr, "search results differ for the %s table\n", kTableNames[which]);
      std::abort();
    }
  }
}

void Label(benchmark::State& state, int which, const SearchResult& result) {
  state.SetLabel(std::string(kTableNames[which]) +
                 " entries=" + std::to_string(result.combinations.size()) +
                 " overflow=" + std::to_string(result.searchOverflow));
}

void BM_Search(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int which = static_cast<int>(state.range(1));
  SearchResult result;
  for (auto _ : state) {
    result = SearchGoodCombinations(TableOf(which), kFamily, kFamilyLength, n, kRules, nullptr);
    benchmark::DoNotOptimize(result);
  }
  Label(state, which, result);
}
BENCHMARK(BM_Search)
    ->ArgNames({"n", "table"})
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

void BM_PlainTripleLoop(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  SearchResult result;
  for (auto _ : state) {
    result = PlainTripleLoop(TableOf(which));
    benchmark::DoNotOptimize(result);
  }
  Label(state, which, result);
}
BENCHMARK(BM_PlainTripleLoop)->ArgNames({"table"})->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_TripleLoopInListOrder(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  SearchResult result;
  for (auto _ : state) {
    result = TripleLoopInListOrder(TableOf(which));
    benchmark::DoNotOptimize(result);
  }
  Label(state, which, result);
}
BENCHMARK(BM_TripleLoopInListOrder)
    ->ArgNames({"table"})
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

void BM_ComputeSums(benchmark::State& state) {
  int g = 1;
  for (auto _ : state) {
    const Sums sums = ComputeSums(kFamilyLength, kFamily, 3, {g, 27 - g, g % 7 + 1}, kRules);
    benchmark::DoNotOptimize(sums);
    g = g % 26 + 1;
  }
}
BENCHMARK(BM_ComputeSums);

}  // namespace
}  // namespace km

int main(int argc, char** argv) {
  km::CheckSameResults();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
