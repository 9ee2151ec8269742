// Menu 2 of KM2: names from kanji combinations.
#pragma once

#include "console/console.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {

// What KM2 holds for its run.
struct Km2Session {
  Settings settings;
  RegisteredNames registeredNames;
};

// Enters menu 2 from its beginning, or (resume) right after the explanation of the
// calculation methods.  Returns when the work goes back to the main menu.
void EnterMenu2(Console& console, Km2Session& session, bool resume);

// Discards the state of the last menu-2 work.
void ResetNamingWork(Km2Session& session);

}  // namespace km
