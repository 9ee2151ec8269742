/*
 * Drives the statistics with consoles set to chosen clock times, so the stored dates can be
 * compared exactly. Each test works in its own TempWorkDir, and results are checked through
 * ReadStatistics and, in one test, against the raw bytes of the file.
 */
#include "candidates/statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "console/files.h"
#include "dictionary/test_support.h"

namespace km {
namespace {

using test::GetBytes;
using test::TempWorkDir;

// The answers are ignored and the console gets empty input; only the clock matters here. It is
// given with dashes, while the stored date has slashes.
std::unique_ptr<Console> ScriptedConsole(const std::vector<std::string>&,
                                         const std::string& clock = "2026-12-20 10:00:00") {
  Console::Options options;
  options.clock = clock;
  return Console::Scripted("", options);
}

TEST(Statistics, AMissingFileReadsAsZerosAndBlanksAndIsNotCreated) {
  TempWorkDir dir;
  const NamingStatistics s = ReadStatistics(1);
  EXPECT_EQ(s.firstDate, "");
  EXPECT_EQ(s.lastTime, "");
  EXPECT_EQ(s.possibleNames, 0);
  EXPECT_EQ(s.formedNames, 0);
  EXPECT_FALSE(FileExists("KRK1.RND"));  // listing the figures writes nothing
}

// Four updates run in turn: formed 4, possible 9, possible 27, formed 2. The totals end at 9+27 =
// 36 and 4+2 = 6. The first date comes from the second update, as the one before it is of the
// other kind and the third finds the date already set.
TEST(Statistics, OnlyThePossibleNamesUpdateSetsTheFirstDateAndTime) {
  TempWorkDir dir;
  UpdateStatistics(*ScriptedConsole({}, "2026-01-02 08:00:00"), 1, StatisticsTotal::kFormedNames,
                   4);
  NamingStatistics s = ReadStatistics(1);
  EXPECT_EQ(s.firstDate, "");
  EXPECT_EQ(s.lastDate, "2026/01/02");
  EXPECT_EQ(s.formedNames, 4);

  UpdateStatistics(*ScriptedConsole({}, "2026-02-03 09:10:11"), 1, StatisticsTotal::kPossibleNames,
                   9);
  UpdateStatistics(*ScriptedConsole({}, "2026-03-04 12:13:14"), 1, StatisticsTotal::kPossibleNames,
                   27);
  UpdateStatistics(*ScriptedConsole({}, "2026-03-05 15:16:17"), 1, StatisticsTotal::kFormedNames,
                   2);
  s = ReadStatistics(1);
  EXPECT_EQ(s.firstDate, "2026/02/03");
  EXPECT_EQ(s.firstTime, "09:10:11");
  EXPECT_EQ(s.lastDate, "2026/03/05");
  EXPECT_EQ(s.lastTime, "15:16:17");
  EXPECT_EQ(s.possibleNames, 36);
  EXPECT_EQ(s.formedNames, 6);

  // One record of 44 bytes: the texts at their places, the totals little-endian.
  const std::string bytes = GetBytes("KRK1.RND");
  ASSERT_EQ(bytes.size(), 44u);
  // Date and time stand together without a separator, 10 and 8 bytes. The offsets are written out
  // as numbers here, so a changed layout fails the test instead of moving along with it.
  EXPECT_EQ(bytes.substr(0, 18), "2026/02/0309:10:11");
  EXPECT_EQ(bytes.substr(18, 18), "2026/03/0515:16:17");
  EXPECT_EQ(GetInt32(bytes, 36), 36);
  EXPECT_EQ(GetInt32(bytes, 40), 6);
  EXPECT_FALSE(FileExists("KRK2.RND"));
}

TEST(Statistics, AGirlsFiguresGoToTheirOwnFileAndATotalStopsAtTheLargest32BitNumber) {
  TempWorkDir dir;
  auto console = ScriptedConsole({});
  // One below the limit, so the 5 added next would pass it by 4.
  UpdateStatistics(*console, 2, StatisticsTotal::kPossibleNames,
                   std::numeric_limits<int32_t>::max() - 1);
  UpdateStatistics(*console, 2, StatisticsTotal::kPossibleNames, 5);
  EXPECT_EQ(ReadStatistics(2).possibleNames, std::numeric_limits<int32_t>::max());
  // No update was made for sex 1, so its total is still 0.
  EXPECT_EQ(ReadStatistics(1).possibleNames, 0);
}

}  // namespace
}  // namespace km
