// The registration of a confirmed name in the candidate table of the current sex, as a
// member of the third group.
#pragma once

#include <array>
#include <string>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "naming/kanji_work.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {

struct Km2Session;

// Registers the name of the given kanji (their entries as the candidate keeps them; an
// empty kanji text ends the name) in the candidate table of the settings' sex, group 3.
// registrationCount counts the registrations since the work was entered: at the first
// the table is read into known, which every registration then keeps up to date.  Refuses
// a name already in the table (naming its group) and any name once the table holds 300;
// reports the new count, notes the first two names ever registered (LA.DAT), and warns
// when the table is nearly full.  True when the name was added.
bool RegisterCandidate(Console& console, const Settings& settings, int& registrationCount,
                       std::vector<KnownCandidate>& known, RegisteredNames& registeredNames,
                       const std::array<KanjiEntry, 3>& kanji);

// Registers the name whose kanji stand in the given work-table slots (one per position;
// positions beyond the name length are ignored) with the note fields of its kanji.
// Refuses a name already in the table and any name once the table holds 300; reports the
// new count, notes the first two names ever registered (LA.DAT), and warns when the
// table is nearly full.  Reads the table at the first registration after menu 2 was
// entered.
void RegisterName(Console& console, Km2Session& session, const std::array<int, 3>& slots,
                  const std::array<std::string, 3>& noteFields);

}  // namespace km
