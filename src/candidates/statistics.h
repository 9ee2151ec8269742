// The statistics of the naming work, KRK1.RND (boy) and KRK2.RND (girl): when names were
// first and last taken up, how many names the candidate kanji could form, and how many
// were formed from the kanji kept.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace km {

inline constexpr int kStatisticsRecordLength = 44;

// "KRK1.RND" for a boy (sex 1), "KRK2.RND" for any other sex.
std::string StatisticsFile(int sex);

struct NamingStatistics {
  std::string firstDate;  // DateText of the first update; empty while unset
  std::string firstTime;  // TimeText of the first update
  std::string lastDate;
  std::string lastTime;
  int32_t possibleNames = 0;  // names the candidates could form, over all combinations
  int32_t formedNames = 0;    // names formed from the kept kanji
};

// Record 1 of the sex's file; a missing or empty file gives zeros and empty texts, and a
// missing file is not created.
NamingStatistics ReadStatistics(int sex);

enum class StatisticsTotal { kPossibleNames, kFormedNames };

// Adds amount to the total named and sets the last date and time to the console's clock;
// the possible-names update also sets the first date and time while they are unset.  A
// total that would pass the largest 32-bit number stays at it.
void UpdateStatistics(const Console& console, int sex, StatisticsTotal total, int64_t amount);

}  // namespace km
