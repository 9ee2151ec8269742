#include "console/helpers.h"
#include "programs/programs.h"
#include "shell/handover.h"
#include "shell/main_menu.h"
#include "shell/notice.h"

namespace km {
namespace {

// Runs menu 3, 4, 5 or 6 of this program; returns to the main menu.
void RunMenu(Console& console, Settings& settings, int item) {
  ShowNotReadyNotice(console, settings, item);
}

}  // namespace

int RunKm3(Console& console, const std::vector<std::string>& args) {
  const std::optional<HandOverValues> values = ParseHandOverArgs(args);
  if (!values) StartOpeningProgram(console, "KM3");
  Settings s;
  s.familyName = values->familyName;
  s.familyLength = values->familyLength;
  s.sex = values->sex;
  LoadAllSettings(s);
  const int instruction = ReadInstruction();

  switch (instruction) {
    case 3:
    case 4:
    case 5:
    case 6:
      RunMenu(console, s, instruction);
      break;
    case 11:
    case 12:
      // Diagrams for menu 2 come with the method explanations.
      HandOver(console, s, "KM2", 15);
    case 25:
      RunMenu(console, s, 5);
      break;
    default:
      break;
  }
  for (;;) {
    const int item = ShowMainMenu(console, s);
    if (item >= 3 && item <= 6) {
      RunMenu(console, s, item);
      continue;
    }
    ShowPleaseWait(console, s.display.colourMode);
    HandOver(console, s, ProgramForInstruction(item), item);
  }
}

}  // namespace km
