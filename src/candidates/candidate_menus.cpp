/*
 * Joins three menu choices to the code that carries them out. Review and listing first get the
 * condition table from the table in use, then show the conditions header and hand over; printing
 * passes the table in use on as it is, with its two options.
 */
#include "candidates/candidate_menus.h"

#include "candidates/listing.h"
#include "candidates/printing.h"
#include "candidates/review.h"

namespace km {

void RunCandidateReview(Console& console, Settings& settings, TableInUse& table) {
  const ConditionTable& conditions = table.Get(settings);
  ShowConditionsHeader(console, settings);
  ReviewCandidates(console, settings, conditions);
}

void RunCandidateListing(Console& console, Settings& settings, TableInUse& table) {
  const ConditionTable& conditions = table.Get(settings);
  ShowConditionsHeader(console, settings);
  ListCandidates(console, settings, conditions);
}

void RunCandidatePrinting(Console& console, Settings& settings, TableInUse& table,
                          bool afterDiagram, SheetWriter sheet) {
  PrintCandidates(console, settings, table, afterDiagram, sheet);
}

}  // namespace km
