// The main menu's items, the program of the suite that serves each, and the instructions
// one program leaves another in SIJI.DAT at a hand-over.
//
// A program started by a hand-over reads the instruction and goes where it says: to the
// menu of a main-menu item (the instruction is the item's number), to the main menu, or to
// a piece of work that another program asked for on its way (a diagram of the methods on
// the screen or on the printer) and back.
#pragma once

#include <array>
#include <string_view>

namespace km {

// The programs of the suite.
inline constexpr char kProgramKm[] = "KM";    // the opening, menu 1
inline constexpr char kProgramKm2[] = "KM2";  // the main menu, menu 2
inline constexpr char kProgramKm3[] = "KM3";  // menus 3 to 6
inline constexpr char kProgramKm4[] = "KM4";  // menu 7, the end of the work

// The items of the main menu by number.
enum MenuItem : int {
  kMenuNamesFromReadings = 1,
  kMenuNamesFromKanji = 2,
  kMenuCandidateReview = 3,
  kMenuCandidateListing = 4,
  kMenuCandidatePrinting = 5,
  kMenuPreparations = 6,
  kMenuDictionaries = 7,
  kMenuEndOfWork = 8,
};

struct MainMenuEntry {
  MenuItem item;
  std::string_view text;
  std::string_view program;
};

inline constexpr std::array<MainMenuEntry, 8> kMainMenu = {{
    {kMenuNamesFromReadings, "音から名前を考える", kProgramKm},
    {kMenuNamesFromKanji, "漢字の組み合わせから名前を考える", kProgramKm2},
    {kMenuCandidateReview, "名前の候補表を見てさらに候補を絞る", kProgramKm3},
    {kMenuCandidateListing, "名前の候補表を見る", kProgramKm3},
    {kMenuCandidatePrinting, "名前の候補表の印刷を試みる", kProgramKm3},
    {kMenuPreparations, "諸準備をする", kProgramKm3},
    {kMenuDictionaries, "漢字辞書の修正などをする", kProgramKm4},
    {kMenuEndOfWork, "作業を終了する", kProgramKm4},
}};

// The texts are of full-width characters (three bytes in UTF-8, two columns each); dots
// "・" follow each up to 50 columns.
constexpr int DotsAfter(std::string_view text) {
  return (50 - 2 * static_cast<int>(text.size() / 3)) / 2;
}
constexpr bool TextsFullWidth() {
  for (const MainMenuEntry& entry : kMainMenu) {
    if (entry.text.size() % 3 != 0 || entry.text.size() > 75) return false;
    for (std::size_t i = 0; i < entry.text.size(); i += 3) {
      if ((static_cast<unsigned char>(entry.text[i]) & 0xF0) != 0xE0) return false;
    }
  }
  return true;
}
static_assert(TextsFullWidth());

// The items stand in the order of their numbers, which the menu shows beside them.
constexpr bool ItemsInOrder() {
  for (std::size_t i = 0; i < kMainMenu.size(); ++i) {
    if (kMainMenu[i].item != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(ItemsInOrder());

// The instructions besides the items' numbers.
enum Instruction : int {
  kToMainMenu = 0,             // KM2: the main menu
  kShowDiagram1ForMenu2 = 11,  // KM3: diagram 1 of the methods for menu 2, then KM2 15
  kShowDiagram2ForMenu2 = 12,  // KM3: diagram 2 of the methods for menu 2, then KM2 15
  kMenu2AfterDiagram = 15,     // KM2: menu 2 goes on after the diagram
  kPrintDiagram1 = 21,         // KM4: diagram 1 on the printer for menu 5, then KM3 25
  kPrintDiagram2 = 22,         // KM4: diagram 2 on the printer for menu 5, then KM3 25
  kPrintingAfterDiagram = 25,  // KM3: the printing of menu 5 goes on after the diagram
};

struct InstructionEntry {
  int instruction;
  std::string_view program;  // the program that serves it
};

// Every instruction and the program that serves it; any other instruction is KM2's.
inline constexpr std::array<InstructionEntry, 7> kInstructions = {{
    {kToMainMenu, kProgramKm2},
    {kShowDiagram1ForMenu2, kProgramKm3},
    {kShowDiagram2ForMenu2, kProgramKm3},
    {kMenu2AfterDiagram, kProgramKm2},
    {kPrintDiagram1, kProgramKm4},
    {kPrintDiagram2, kProgramKm4},
    {kPrintingAfterDiagram, kProgramKm3},
}};

// The program that serves the instruction (a menu item's number or one of kInstructions).
constexpr std::string_view ProgramOf(int instruction) {
  for (const MainMenuEntry& entry : kMainMenu) {
    if (entry.item == instruction) return entry.program;
  }
  for (const InstructionEntry& entry : kInstructions) {
    if (entry.instruction == instruction) return entry.program;
  }
  return kProgramKm2;
}

}  // namespace km
