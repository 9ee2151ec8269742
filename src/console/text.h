// Small helpers for the texts of screens and answers, in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace km {

// The text without the blanks (half-width and full-width spaces) around it, as a typed
// answer is read where it may be a kanji or a reading.
std::string WithoutBlanks(const std::string& text);

// The text without the half-width and full-width spaces at its end.
std::string TrimRight(std::string text);

// The columns the text takes on the screen (a full-width character two).
int TextWidth(std::string_view text);

// The text followed by blanks up to the columns (as it is when it takes them already).
std::string PadToWidth(std::string_view text, int columns);

// The lines of a constant array of lines, as a list.
template <std::size_t N>
std::vector<std::string_view> Lines(const std::string_view (&lines)[N]) {
  return {lines, lines + N};
}

}  // namespace km
