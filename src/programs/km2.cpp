/*
 * Runs KM2 from the check of the work files to the hand-over: it loads the settings, enters menu 2
 * at once when the instruction asks for it, then serves the main menu until an item other than
 * menu 2 is chosen.
 */
#include "console/helpers.h"
#include "naming/menu2.h"
#include "programs/info.h"
#include "programs/programs.h"
#include "shell/handover.h"
#include "shell/main_menu.h"

namespace km {

int RunKm2(Console& console, const std::vector<std::string>& args) {
  CheckWorkFiles(FindDeliveredData());  // before anything is shown or asked
  Km2Session session;
  session.settings = StartSettings(console, kProgramKm2, args);
  Settings& s = session.settings;

  session.registeredNames = ReadRegisteredNames();
  s.sex = LoadSex();  // KM2 takes the sex from DANJO.DAT, not from the hand-over
  // The sex selects the conditions, and their strokeKind selects the family strokes, so these
  // loads must keep their order.
  s.conditions = LoadConditions(s.sex);
  s.display = LoadDisplaySettings();
  s.familyStrokes = LoadFamilyStrokes(s.conditions.strokeKind);
  const int instruction = ReadInstruction();

  if (instruction == kMenuNamesFromKanji || instruction == kMenu2AfterDiagram) {
    EnterMenu2(console, session, instruction == kMenu2AfterDiagram);
  }
  for (;;) {
    const int item = ShowMainMenu(console, s, [&] {
      ResetNamingWork(session.work);
      console.SetTextWindow();
    });
    if (item == kMenuNamesFromKanji) {
      EnterMenu2(console, session, false);
      continue;
    }
    ShowPleaseWait(console, s.display.colourMode);
    // Does not return, so the loop repeats only after menu 2.
    HandOver(console, s, ProgramForInstruction(item), item);
  }
}

}  // namespace km
