// Menu 4: the candidate table on the screen, group 3 first, with the stroke counts, sums
// and marks of every name, and the account of how the candidates came about, taken from
// the naming statistics (KRK1.RND boy, KRK2.RND girl).
#pragma once

#include <cstdint>
#include <string>

#include "candidates/statistics.h"
#include "console/console.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km {

// What the account tells: the naming statistics of the sex.
using SelectionAccount = NamingStatistics;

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
