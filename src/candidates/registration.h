// The registration of a confirmed name in the candidate table of the current sex, as a
// member of the third group.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "readings/names_file.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {

// One name of the candidate table as a registering menu knows it.
struct KnownCandidate {
  std::array<std::string, 3> kanji;  // empty beyond the name's length
  int group = 3;
};

// The reading a registration gives its name.
struct RegistrationReading {
  // The reading the name was chosen for (half-width katakana); when empty, the reading is
  // asked for after the checks (Return leaves it open).
  std::string reading;
  // The names file, for the readings offered and the check of a reading; may be nullptr.
  const NamesFile* names = nullptr;
};

// Registers the name of the given kanji (their entries as the candidate keeps them; an
// empty kanji text ends the name) in the candidate table of the settings' sex, group 3.
// registrationCount counts the registrations since the work was entered: at the first
// the table is read into known, which every registration then keeps up to date.  Refuses
// a name already in the table (naming its group) and any name once the table holds 300;
// reports the new count, notes the first two names ever registered (LA.DAT), and warns
// when the table is nearly full.  The name keeps its reading in the readings file; a
// name already in the table with another reading asks which reading it keeps.  True when
// the name was added.  Throws FileError, with nothing written, when one of the
// RegistrationFiles cannot be written.
bool RegisterCandidate(Console& console, const Settings& settings, int& registrationCount,
                       std::vector<KnownCandidate>& known, RegisteredNames& registeredNames,
                       const std::array<KanjiEntry, 3>& kanji, const RegistrationReading& reading);

// The files a registration writes: the candidate table and its readings file, the naming
// statistics the registering menu then updates, and LA.DAT while it has room.
// RegisterCandidate checks that each can be written before it writes any.
std::vector<std::string> RegistrationFiles(int sex, const RegisteredNames& registeredNames);

}  // namespace km
