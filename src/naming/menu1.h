// Menu 1 of KM: names from readings.  The user types the reading of a given name (in
// hiragana or katakana of either width) and sees its writings, the real given names of the
// names file and the writings composed from the kanji of the dictionary in use, rated with
// the four sums; or types a writing of one to three kanji and sees it rated.  A writing can
// be looked at in detail and registered in the candidate table as menu 2 registers.
#pragma once

#include "console/console.h"
#include "evaluation/condition_table.h"
#include "readings/kanji_catalogue.h"
#include "readings/names_file.h"
#include "readings/writings.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {

// What menu 1 works on besides the settings: the condition table in use, the names file,
// the kanji of the dictionaries over it (which point into the names file: move the
// sources, never copy them), and the first two names registered (LA.DAT).
struct Menu1Sources {
  ConditionTable table;
  NamesFile names;
  KanjiCatalogue catalogue;
  RegisteredNames registeredNames;
  // What could not be read and what menu 1 does without it, said at its first question.
  std::vector<std::string> notices;

  Menu1Sources() = default;
  Menu1Sources(Menu1Sources&&) = default;
  Menu1Sources& operator=(Menu1Sources&&) = default;
  Menu1Sources(const Menu1Sources&) = delete;
  Menu1Sources& operator=(const Menu1Sources&) = delete;

  // Reads them from the work folder for the settings.  Throws FileError for a file that is
  // missing or malformed, but for the names file and the dictionaries of the list other
  // than the one in use: menu 1 goes on without them, and the notices say so.
  static Menu1Sources Load(const Settings& settings);
};

// Runs menu 1 for the work of the hand-over values in settings (family name, its length,
// the sex), loading the rest of the settings and the sources.  Every end of menu 1 hands
// over to KM2 with the instruction 0: it does not return.
[[noreturn]] void RunMenu1(Console& console, Settings settings);

// Menu 1 over settings fully loaded and the given sources (a registration updates
// sources.registeredNames), then the hand-over to KM2 with the instruction 0.
[[noreturn]] void RunMenu1(Console& console, const Settings& settings, Menu1Sources& sources);

// One row of the list of writings: its number, the writing, its stroke counts, the four
// sums, whether it is a real given name (and whose) or composed, and the rating marks.
void PrintWritingRow(Console& console, int colourMode, const ConditionTable& table,
                     const Writing& writing, int number);

}  // namespace km
