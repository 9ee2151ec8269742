#include "naming/menu2.h"

#include "shell/notice.h"

namespace km {

void EnterMenu2(Console& console, Km2Session& session, bool) {
  ShowNotReadyNotice(console, session.settings, 2);
}

void ResetNamingWork(NamingWork& work) {
  ResetKanjiWork(work.kanji);
  work.rechoiceMode = false;
}

}  // namespace km
