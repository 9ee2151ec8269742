// The entry of the numbers of the condition table in use, category by category, with the
// shortcut that gives sums B, C and D the numbers of sum A; and the request that has the
// test table "テスト用" filled anew by KM.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "evaluation/table_in_use.h"
#include "settings/settings.h"

namespace km {

// "「非常にいいとされる」" ... "「非常に悪いとされる」" for the classes A..D (0..3).
std::string_view ClassLabel(int classIndex);

// One category: shows its numbers, asks for new ones (up to 40; 900 as the first clears
// the list) and has them confirmed.  The file is rewritten whole after every number typed,
// so a category keeps what was typed even when the work is left part-way.
void EditCategory(Console& console, const Settings& settings, const std::string& file,
                  const std::string& caption, std::string_view classLabel);

// The four categories of sum A, the question whether sums B to D take the same numbers
// (then copied) and otherwise their twelve categories; then the table is loaded again.
void EditConditionTable(Console& console, const Settings& settings, TableInUse& table);

// Deletes the 16 category files of the test table (table 1) and starts KM, which fills
// them anew and goes on with the program of the instruction left in SIJI.DAT.
[[noreturn]] void RewriteTestTable(Console& console, const Settings& settings);

// What follows the choice of the table in use: for the test table the question whether
// it shall be filled anew (a yes does not return), then the question whether numbers
// shall be entered.  Ends with the table in use loaded again.
void RunConditionTableQuestions(Console& console, const Settings& settings, TableInUse& table);

}  // namespace km
