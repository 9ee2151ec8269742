/*
 * Narrows the double of a number prompt to a whole number within limits, or to no value, and
 * repeats a prompt until its answer passes.
 */
#include "preparations/questions.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "console/helpers.h"

namespace km {

std::optional<int> AsInt16(double answer) {
  // Testing the range before the cast matters: converting a double that int cannot hold is
  // undefined.
  if (answer != std::floor(answer) || answer < std::numeric_limits<int16_t>::min() ||
      answer > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(answer);
}

int AskInt16(Console& console, const Settings& settings, std::string_view prompt) {
  const Palette p{settings.display.colourMode};
  for (;;) {
    // Kept so that the repeated prompt has the caller's colour again.
    const int colour = console.screen().colour();
    if (const std::optional<int> n = AsInt16(console.AskNumber(prompt))) return *n;
    console.SetColour(p.Notice());
    console.PrintLine(
        "その数は入れられません。－３２７６８から３２７６７までの整数を入れて下さい。");
    console.SetColour(colour);
    ShortPause(console, settings.display.displaySpeed);
  }
}

std::optional<int> AsChoice(double answer, int first, int last) {
  if (answer != std::floor(answer) || answer < first || answer > last) return std::nullopt;
  return static_cast<int>(answer);
}

}  // namespace km
