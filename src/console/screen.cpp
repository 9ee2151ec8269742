/*
 * Turns UTF-8 text into cells of a grid held in memory. PrintText cuts the text into characters
 * and hands them to PutChar, which writes at the cursor and calls NewLine when a row is full;
 * NewLine scrolls the text window once the cursor is on its bottom row. They share the cursor and
 * pendingWrap_, which puts off the move to the next row until another character comes.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/codec.h"

namespace km {

Screen::Screen() = default;

void Screen::SetTextWindow(int top, int bottom) {
  top = std::clamp(top, 1, kRows);
  bottom = std::clamp(bottom, 1, kRows);
  // Clamping comes first, so (30, 10) becomes 25 and 10, then the window 10..25.
  if (bottom < top) std::swap(top, bottom);
  top_ = top;
  bottom_ = bottom;
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
}

void Screen::SetTextWindow() { SetTextWindow(1, kRows); }

// The blank takes the default colour 7, not the colour set for printing.
void Screen::ClearCell(int row, int column) { cells_[row - 1][column - 1] = Cell{}; }

void Screen::ClearWindow() {
  for (int r = top_; r <= bottom_; ++r) {
    for (int c = 1; c <= kColumns; ++c) ClearCell(r, c);
  }
  row_ = top_;
  column_ = 1;
  pendingWrap_ = false;
}

// The limits are those of the screen, not of the window, so text can be placed outside the window.
void Screen::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  pendingWrap_ = false;
}

void Screen::SetColour(int n) { colour_ = std::clamp(n, 0, 31); }

void Screen::ScrollWindow() {
  // Going from the top down, each row is copied before it is overwritten.
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  for (int c = 1; c <= kColumns; ++c) ClearCell(bottom_, c);
}

void Screen::NewLine() {
  column_ = 1;
  pendingWrap_ = false;
  // A cursor placed below the window moves down without scrolling and stays on row 25.
  if (row_ == bottom_) {
    ScrollWindow();
  } else if (row_ < kRows) {
    ++row_;
  }
}

void Screen::PutChar(const std::string& ch, int width) {
  if (pendingWrap_) NewLine();
  if (width == 2 && column_ == kColumns) {
    // A full-width character never splits: it moves whole to the next line.
    ClearCell(row_, column_);
    NewLine();
  }
  // Overwriting half of a full-width character leaves a blank in its other half.
  auto& line = cells_[row_ - 1];
  for (int c = column_; c < column_ + width; ++c) {
    if (line[c - 1].width == 0 && c > 1) line[c - 2] = Cell{};
    if (line[c - 1].width == 2 && c < kColumns) line[c] = Cell{};
  }
  line[column_ - 1] = Cell{ch, static_cast<uint8_t>(width), static_cast<uint8_t>(colour_)};
  if (width == 2) line[column_] = Cell{"", 0, static_cast<uint8_t>(colour_)};
  column_ += width;
  // After column 80 the cursor stays there, so a line feed after exactly 80 columns ends that row
  // without adding an empty one.
  if (column_ > kColumns) {
    column_ = kColumns;
    pendingWrap_ = true;
  }
}

void Screen::PrintText(std::string_view utf8) {
  for (const std::string& ch : Characters(utf8)) {
    if (ch == "\n") {
      NewLine();
      continue;
    }
    const auto c = static_cast<unsigned char>(ch[0]);
    // U+0080 to U+009F are the bytes C2 80 to C2 9F in UTF-8; C2 A0 and above print as text.
    const bool c1 = ch.size() == 2 && c == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;
    if ((ch.size() == 1 && (c < 0x20 || c == 0x7F)) || c1) {
      // A control character (from a file's contents) shows as its escape, \x1b: it
      // never reaches the terminal, and the reader sees what the file holds.
      for (char e : VisibleControls(ch)) PutChar(std::string(1, e), 1);
      continue;
    }
    PutChar(ch, CellWidth(ch));
  }
}

void Screen::PrintLine(std::string_view utf8) {
  PrintText(utf8);
  NewLine();
}

std::string Screen::RowText(int row) const {
  std::string text;
  // The second cell of a full-width character adds nothing, so the character appears once.
  for (const Cell& cell : cells_[row - 1]) text += cell.ch;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Screen::Text() const {
  std::string text;
  for (int r = 1; r <= kRows; ++r) {
    text += RowText(r);
    text += '\n';
  }
  return text;
}

}  // namespace km
