#include "candidates/candidate_menus.h"

#include "shell/notice.h"

namespace km {

void RunCandidateReview(Console& console, Settings& settings, TableInUse&) {
  ShowNotReadyNotice(console, settings, 3);
}

void RunCandidateListing(Console& console, Settings& settings, TableInUse&) {
  ShowNotReadyNotice(console, settings, 4);
}

void RunCandidatePrinting(Console& console, Settings& settings, TableInUse&, bool) {
  ShowNotReadyNotice(console, settings, 5);
}

}  // namespace km
