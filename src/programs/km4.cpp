#include "console/helpers.h"
#include "dictionary/dictionary_menu.h"
#include "evaluation/methods.h"
#include "programs/info.h"
#include "programs/programs.h"
#include "shell/closing.h"
#include "shell/handover.h"
#include "shell/main_menu.h"

namespace km {
namespace {

// Menu 7, the kanji dictionary; returns to the main menu.
void RunMenu7(Console& console, Settings& settings) { RunDictionaryMenu(console, settings); }

}  // namespace

int RunKm4(Console& console, const std::vector<std::string>& args) {
  CheckWorkFiles(FindDeliveredData());  // before anything is shown or asked
  Settings s = StartSettings(console, kProgramKm4, args);
  s.conditions = LoadConditions(s.sex);
  s.display = LoadDisplaySettings();
  LoadDictionaryHeader(s);  // the stroke-kind names, then sumNames and diagramTexts
  s.dictionaryList = LoadDictionaryList();
  s.conditions.dictionaryCount = static_cast<int>(s.dictionaryList.size());
  s.conditionTableList = LoadConditionTableList();
  const int instruction = ReadInstruction();

  switch (instruction) {
    case kMenuEndOfWork:
      return ShowClosingScreen(console, s);
    case kPrintDiagram1:
    case kPrintDiagram2:
      // Menu 5 of KM3 asks for the diagram of the methods in use on the printer.
      console.ClearWindow();
      ShowPleaseWait(console, s.display.colourMode, WaitLineStyle::kKm4);
      if (instruction == kPrintDiagram1) {
        ShowMethodDiagram1(console, s, kLetterLabels, Device::kPrinter);
      } else {
        ShowMethodDiagram2(console, s, kLetterLabels, Device::kPrinter);
      }
      HandOver(console, s, kProgramKm3, kPrintingAfterDiagram);
    default:
      RunMenu7(console, s);
      break;
  }
  for (;;) {
    const int item = ShowMainMenu(console, s);
    if (item == kMenuDictionaries) {
      RunMenu7(console, s);
      continue;
    }
    if (item == kMenuEndOfWork) return ShowClosingScreen(console, s);
    ShowPleaseWait(console, s.display.colourMode, WaitLineStyle::kKm4);
    HandOver(console, s, ProgramForInstruction(item), item);
  }
}

}  // namespace km
