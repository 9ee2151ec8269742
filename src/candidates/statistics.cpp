/*
 * Keeps the figures of one sex in a single fixed-layout record. An update reads the whole record,
 * changes only the fields it concerns and writes it back, so the other total and the first date
 * survive. Reading decodes the same fields through the same offsets.
 */
#include "candidates/statistics.h"

#include <algorithm>
#include <limits>

#include "console/files.h"

namespace km {

namespace {

// Field offsets and widths of record 1.
constexpr int kFirstDate = 0, kFirstTime = 10, kLastDate = 18, kLastTime = 28;
// The fields adjoin without gaps: 0+10 = 10, 10+8 = 18, 18+10 = 28, 28+8 = 36, then two totals of
// 4 bytes up to 44, the record length. Changing a width moves every later field and misreads
// existing files.
constexpr int kDateWidth = 10, kTimeWidth = 8;
constexpr int kPossibleTotal = 36, kFormedTotal = 40;

// The sum is taken in 64 bits, since adding in 32 bits could overflow before the clamp sees it.
int32_t AddCapped(int32_t total, int64_t amount) {
  const int64_t sum = static_cast<int64_t>(total) + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string StatisticsFile(int sex) { return sex == 1 ? "KRK1.RND" : "KRK2.RND"; }

NamingStatistics ReadStatistics(int sex) {
  NamingStatistics s;
  if (!FileExists(StatisticsFile(sex))) return s;  // reading never creates the file
  const std::string record = RecordFile(StatisticsFile(sex), kStatisticsRecordLength).Read(1);
  // A first byte of 0 marks dates never set (a record never written reads as zeros).
  if (record[kFirstDate] != '\0') {
    s.firstDate = GetText(record, kFirstDate, kDateWidth);
    s.firstTime = GetText(record, kFirstTime, kTimeWidth);
  }
  // Tested apart from the first date, because a formed-names update sets the last date and leaves
  // the first unset.
  if (record[kLastDate] != '\0') {
    s.lastDate = GetText(record, kLastDate, kDateWidth);
    s.lastTime = GetText(record, kLastTime, kTimeWidth);
  }
  s.possibleNames = GetInt32(record, kPossibleTotal);
  s.formedNames = GetInt32(record, kFormedTotal);
  return s;
}

void UpdateStatistics(const Console& console, int sex, StatisticsTotal total, int64_t amount) {
  RecordFile file(StatisticsFile(sex), kStatisticsRecordLength);
  std::string record = file.Read(1);
  const std::string date = console.DateText();
  const std::string time = console.TimeText();
  if (total == StatisticsTotal::kPossibleNames) {
    // Once a date is stored this byte is a digit, so later updates leave the first date and time
    // alone.
    if (record[kFirstDate] == '\0') {
      PutText(record, kFirstDate, kDateWidth, date);
      PutText(record, kFirstTime, kTimeWidth, time);
    }
    PutInt32(record, kPossibleTotal, AddCapped(GetInt32(record, kPossibleTotal), amount));
  } else {
    PutInt32(record, kFormedTotal, AddCapped(GetInt32(record, kFormedTotal), amount));
  }
  // Both kinds of update reach this, so the first possible-names update stores the same moment as
  // first and last.
  PutText(record, kLastDate, kDateWidth, date);
  PutText(record, kLastTime, kTimeWidth, time);
  file.Write(1, record);
}

}  // namespace km
