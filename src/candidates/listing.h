// Menu 4: the candidate table on the screen, group 3 first, with the stroke counts, sums
// and marks of every name, and the account of how the candidates came about, taken from
// the naming statistics (KRK1.RND boy, KRK2.RND girl).
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km {

// What the account tells: when names were first and last taken up, and the two totals
// of the naming statistics.
struct SelectionAccount {
  std::string firstDate;  // "YYYY/MM/DD" as the clock gave it; empty while never set
  std::string firstTime;  // "HH:MM:SS"
  std::string lastDate;
  std::string lastTime;
  int32_t possibleNames = 0;
  int32_t formedNames = 0;
};

// Record 1 of the sex's statistics file (44 bytes: first date 0-9, first time 10-17, last
// date 18-27, last time 28-35, the totals as 32-bit little-endian integers at 36 and 40).
// A missing file, or a short one, reads as zeros; the file is never created here.
SelectionAccount ReadSelectionAccount(int sex);

// A moment of the account: " 2026 年 12 月 20 日 午前 9 時 5 分".  Each part is taken as a
// number from its characters (the year 1-4, the month 6-7, the day 9-10, the hour 1-2, the
// minute 4-5); what is no number counts 0.  An hour above 11 is the afternoon.
std::string MomentText(const std::string& date, const std::string& time);

// The total of the account as a number, followed by "つ" when it is below 10.
std::string TotalText(int total);

// The account on the screen; total is the number of candidates listed.
void ShowSelectionAccount(Console& console, const Settings& settings,
                          const SelectionAccount& account, int total);

// Menu 4 after the conditions header: the three groups and the account.  Returns early,
// without the account, when the user closes the work at a page break.
void ListCandidates(Console& console, Settings& settings, const ConditionTable& table);

}  // namespace km
