// The question for the reading of a candidate: the readings its kanji give, most usual
// first, to pick by number, or any reading typed in kana.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "readings/reading_check.h"

namespace km {

// Readings offered at most: they fit one screen with the question.
inline constexpr int kOfferedReadings = 15;
// Full-width characters a reading may have: its line under a name stays within the row.
inline constexpr int kMaxReadingLength = 10;

// Asks for the reading of the writing (the name's kanji joined).  current is its reading
// now (half-width katakana, "" when open).  Gives the reading chosen in half-width
// katakana, or "" for an empty answer (the reading stays as it is).  A typed reading that
// the kanji do not give is taken, with a notice that says so.  Throws EndOfInput.
std::string AskCandidateReading(Console& console, int colourMode, int displaySpeed,
                                const std::string& writing, const ReadingSources& sources,
                                std::string_view current);

}  // namespace km
