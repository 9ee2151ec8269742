// Menu 5: the candidate table on the printer, after the conditions of its ratings, with the
// account of how the candidates came about.  A method diagram is printed by KM4: the
// printout hands over to it (instruction 21 or 22) and goes on in the KM3 that KM4 starts
// again (instruction 25).
#pragma once

#include <string>

#include "candidates/listing.h"
#include "console/console.h"
#include "console/helpers.h"
#include "evaluation/table_in_use.h"
#include "settings/settings.h"

namespace km {

// A name line laid out as on the screen (number, family-name field, kanji, stroke counts
// and sums), for the printer; the rating marks follow it.
std::string NameLineText(const NameLineValues& values);

// The account on the printer; total is the number of candidates printed.
void PrintSelectionAccount(Console& console, const Settings& settings,
                           const SelectionAccount& account, int total);

// The printout.  With afterDiagram it goes on behind the method diagram that KM4 has
// printed; otherwise it starts from the conditions and, when the methods in use are shown
// by a diagram, hands over to KM4 (and does not return).
void PrintCandidates(Console& console, Settings& settings, TableInUse& table, bool afterDiagram);

}  // namespace km
