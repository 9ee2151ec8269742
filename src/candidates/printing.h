// Menu 5: the candidate table on the printer, after the conditions of its ratings, with the
// account of how the candidates came about.  A method diagram is printed by KM4: the
// printout hands over to it (instruction 21 or 22) and goes on in the KM3 that KM4 starts
// again (instruction 25).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "candidates/listing.h"
#include "candidates/sheet.h"
#include "console/console.h"
#include "console/helpers.h"
#include "evaluation/table_in_use.h"
#include "settings/settings.h"

namespace km {

// The printer's lines are at most this wide (a full-width character takes two columns).
inline constexpr int kPrinterColumns = 80;

// The text broken into lines of at most columns columns; a full-width character is never
// split and a line does not begin with 、 。 」 ） and the like.
std::vector<std::string> WrapForPrinter(std::string_view text, int columns = kPrinterColumns);

// A name line of the printout: the number, the family name, the given name, the stroke
// counts of its kanji and the four sums, each in the column of its header; the rating
// marks follow it.
std::string NameLineText(const NameLineValues& values);
// The header over the name lines of a group.
std::string NameHeaderText(const std::array<std::string, 4>& sumNames);

// The heading that opens every printout: "  山田家　男の子の名前の候補表　2026年12月20日
// 10時00分 印刷", from the clock's "YYYY/MM/DD" and "HH:MM:SS".
std::string PrintoutHeading(const Settings& settings, const std::string& date,
                            const std::string& time);

// The account on the printer; total is the number of candidates printed.
void PrintSelectionAccount(Console& console, const Settings& settings,
                           const SelectionAccount& account, int total);

// The typesetter of the PDF sheet (WritePdfSheet): only KM3 has one.  Returns the pages.
using SheetWriter = int (*)(const SheetContent& sheet, const std::string& path);

// The printout.  With afterDiagram it goes on behind the method diagram that KM4 has
// printed; otherwise it starts from the conditions and, when the methods in use are shown
// by a diagram, hands over to KM4 (and does not return).  When the printer is a PDF
// sheet, sheet typesets the whole table in this run, diagrams included.
void PrintCandidates(Console& console, Settings& settings, TableInUse& table, bool afterDiagram,
                     SheetWriter sheet = nullptr);

// The PDF sheet of the candidate table at path, through sheet; the screen says where it
// went and how many pages it has.
void PrintCandidateSheet(Console& console, Settings& settings, TableInUse& table,
                         const std::string& path, SheetWriter sheet);

}  // namespace km
