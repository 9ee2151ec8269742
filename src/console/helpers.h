// Screen routines shared by all three programs: colour numbers by role, the key pause,
// the wait line, page breaks of long lists, the paced pauses and the name line.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "console/console.h"

namespace km {

// Colour numbers by the role of the text, from colourMode m (1 colour, 0 monochrome).
// In monochrome every number falls back to 7, 15 or 23.
struct Palette {
  int m = 1;
  int Normal() const { return 7 - 5 * m; }       // running text
  int Value() const { return 7 - 4 * m; }        // values inside text, sums of name lines
  int Intro() const { return 7 - m; }            // introductory lines, column headers
  int Request() const { return 7 - 3 * m; }      // requests for a choice number
  int Star() const { return 7 - 6 * m; }         // the star of an examined combination
  int ItemNumber() const { return 15 - m; }      // "（１）" of choice lists
  int Highlight() const { return 15 - 4 * m; }   // family name and kanji in name lines
  int Notice() const { return 15 - 3 * m; }      // nothing found, entry refused
  int Heading() const { return 15 - 13 * m; }    // family name in headings, menu items
  int Question() const { return 23 - m; }        // the question to answer now (blinks)
  int Wait() const { return 23 - 4 * m; }        // please wait (blinks)
  int Apology() const { return 23 - 3 * m; }     // apologies and refusals (blinks)
  int Refusal136() const { return 15 + 5 * m; }  // the 136th kanji of one stroke count
  int KanjiFull() const { return 7 + 3 * m; }    // a dictionary entry's kanji in full
  int KatakanaWarning() const { return 15 + 13 * m; }
  int Decoration(int i) const { return 7 + 2 * m * i; }  // main-menu decoration row i
};

// Prints "画面を確認されたら何かキーを押して下さい" in the question colour and waits for
// any key; the colour is left at the normal one.
void WaitForKey(Console& console, int colourMode);

// The wait line "しばらくお待ち下さい。"; the KM4 form centres it after two empty lines.
enum class WaitLineStyle { kStandard, kKm4 };
void ShowPleaseWait(Console& console, int colourMode,
                    WaitLineStyle style = WaitLineStyle::kStandard);

// Page break of long lists.  Does nothing (returns nullopt) unless lineCounter is 18;
// then asks the variant's question, sets lineCounter to 0, clears the window and
// returns the answer (0 for an empty one: the next page follows).
enum class PageBreakKind {
  kSkip,        // 700 skips to the next step (combination and kanji lists)
  kClose,       // 900 closes the work (candidate listing)
  kEndListing,  // 700 ends the listing (candidate review)
};
std::optional<double> PageBreak(Console& console, int& lineCounter, int colourMode,
                                PageBreakKind kind);

// Paced pauses: 100 x displaySpeed delay units, and three of 160 x displaySpeed.
void ShortPause(Console& console, int displaySpeed);
void LongPause(Console& console, int displaySpeed);

// One line of a list of names; the caller prints the rating marks behind it.
struct NameLineValues {
  int length = 1;                       // given-name length n, 1..3
  long long number = 0;                 // the line's number
  std::array<std::string, 3> family;    // family characters; empty beyond its length
  std::array<int, 4> sums{};            // sums A..D
  std::array<std::string, 3> kanji;     // given-name kanji 1..3
  std::array<int, 3> strokes{};         // their stroke counts
  std::array<std::string, 4> sumNames;  // names of sums A..D
};
// The KM2 copy prints an empty line before the header and shows numbers of 1000 or
// more as "###" for two- and three-kanji names.
enum class NameLineStyle { kKm2, kKm3 };
void PrintNameLine(Console& console, int colourMode, int lineCounter, const NameLineValues& values,
                   NameLineStyle style);

// The family-name field of name lines, always six bytes wide.
std::string FamilyField(const std::array<std::string, 3>& family);

}  // namespace km
