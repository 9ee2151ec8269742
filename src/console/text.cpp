/*
 * Trims, measures and pads UTF-8 text. WithoutBlanks and TextWidth split it with Characters, so a
 * character of several bytes is handled as one unit, while TrimRight works on the bytes.
 */
#include "console/text.h"

#include "console/codec.h"

namespace km {

namespace {

bool IsBlank(const std::string& ch) { return ch == " " || ch == "　"; }

}  // namespace

std::string WithoutBlanks(const std::string& text) {
  std::vector<std::string> chars = Characters(text);
  std::size_t begin = 0, end = chars.size();
  while (begin < end && IsBlank(chars[begin])) ++begin;
  while (end > begin && IsBlank(chars[end - 1])) --end;
  std::string kept;
  for (std::size_t i = begin; i < end; ++i) kept += chars[i];
  return kept;
}

std::string TrimRight(std::string text) {
  for (;;) {
    if (!text.empty() && text.back() == ' ') {
      text.pop_back();
    } else if (text.size() >= 3 && text.compare(text.size() - 3, 3, "　") == 0) {
      // The full-width space is three bytes in UTF-8, so three go at once; the loop then looks
      // again, since blanks of both widths may alternate.
      text.resize(text.size() - 3);
    } else {
      return text;
    }
  }
}

int TextWidth(std::string_view text) {
  int width = 0;
  for (const std::string& ch : Characters(text)) width += CellWidth(ch);
  return width;
}

std::string PadToWidth(std::string_view text, int columns) {
  return std::string(text) +
         std::string(static_cast<std::size_t>(std::max(0, columns - TextWidth(text))), ' ');
}

}  // namespace km
