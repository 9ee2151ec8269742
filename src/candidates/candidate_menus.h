// Menus 3, 4 and 5 of KM3: the review of the candidate table, its listing and its printing.
#pragma once

#include "candidates/printing.h"
#include "console/console.h"
#include "evaluation/table_in_use.h"
#include "settings/settings.h"

namespace km {

// Menu 3: reviews the candidates of a group, moves them to another group or removes them.
// Returns to the main menu.
void RunCandidateReview(Console& console, Settings& settings, TableInUse& table);
// Menu 4: lists the candidate table with its statistics.  Returns to the main menu.
void RunCandidateListing(Console& console, Settings& settings, TableInUse& table);
// Menu 5: prints the candidate table; afterDiagram continues the printout after KM4 has
// printed the method diagram (instruction 25); sheet typesets a PDF sheet when the
// printer is one.  Returns to the main menu.
void RunCandidatePrinting(Console& console, Settings& settings, TableInUse& table,
                          bool afterDiagram, SheetWriter sheet = nullptr);

}  // namespace km
