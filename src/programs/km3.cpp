#include "candidates/candidate_menus.h"
#include "console/helpers.h"
#include "evaluation/methods.h"
#include "evaluation/table_in_use.h"
#include "preparations/settings_menu.h"
#include "programs/info.h"
#include "programs/programs.h"
#include "shell/handover.h"
#include "shell/main_menu.h"

namespace km {
namespace {

// Runs menu 3, 4, 5 or 6 of this program; returns to the main menu.
void RunMenu(Console& console, Settings& settings, TableInUse& table, int item, SheetWriter sheet) {
  switch (item) {
    case kMenuCandidateReview:
      RunCandidateReview(console, settings, table);
      break;
    case kMenuCandidateListing:
      RunCandidateListing(console, settings, table);
      break;
    case kMenuCandidatePrinting:
      RunCandidatePrinting(console, settings, table, false, sheet);
      break;
    default:
      RunSettingsMenu(console, settings, table);
      break;
  }
}

// Method diagram 1 or 2 for menu 2 of KM2, then back to KM2 and on with menu 2.
// The heading stands above it as KM2 printed it before the hand-over.  The key pause lets
// the diagram be read: KM2 clears the window as soon as it resumes.
[[noreturn]] void ShowDiagramForMenu2(Console& console, const Settings& settings, int instruction) {
  const Palette p{settings.display.colourMode};
  console.SetTextWindow();
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine();
  console.PrintLine("次の条件で、良いとされる画数の組み合わせの計算などをします。");
  console.PrintLine();
  if (instruction == kShowDiagram1ForMenu2) {
    ShowMethodDiagram1(console, settings);
  } else {
    ShowMethodDiagram2(console, settings);
  }
  WaitForKey(console, settings.display.colourMode);
  HandOver(console, settings, kProgramKm2, kMenu2AfterDiagram);
}

}  // namespace

int RunKm3(Console& console, const std::vector<std::string>& args, SheetWriter sheet) {
  CheckWorkFiles(FindDeliveredData());  // before anything is shown or asked
  Settings s = StartSettings(console, kProgramKm3, args);
  LoadAllSettings(s);
  const int instruction = ReadInstruction();
  TableInUse table;  // loaded by the first menu that rates a sum

  switch (instruction) {
    case kMenuCandidateReview:
    case kMenuCandidateListing:
    case kMenuCandidatePrinting:
    case kMenuPreparations:
      RunMenu(console, s, table, instruction, sheet);
      break;
    case kShowDiagram1ForMenu2:
    case kShowDiagram2ForMenu2:
      ShowDiagramForMenu2(console, s, instruction);
    case kPrintingAfterDiagram:
      RunCandidatePrinting(console, s, table, true, sheet);
      break;
    default:
      break;
  }
  for (;;) {
    const int item = ShowMainMenu(console, s);
    if (ProgramOf(item) == kProgramKm3) {
      RunMenu(console, s, table, item, sheet);
      continue;
    }
    ShowPleaseWait(console, s.display.colourMode);
    HandOver(console, s, ProgramForInstruction(item), item);
  }
}

}  // namespace km
