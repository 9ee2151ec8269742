// The 25 x 80 screen model.  It is the truth of what the user sees: the terminal shows a
// rendering of it, the screen log writes its rows, and tests read it directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace km {

// One character cell.  A full-width character occupies two cells: the first holds the
// character with width 2, the second is its continuation (empty text, width 0).
struct Cell {
  std::string ch = " ";
  uint8_t width = 1;
  uint8_t colour = 7;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen();

  // Rows and columns count from 1.
  // Limits printing and scrolling to rows top..bottom; the cursor goes to the window's
  // first row.  Rows out of order or out of range are clamped.
  void SetTextWindow(int top, int bottom);
  // The whole screen becomes the text window again.
  void SetTextWindow();
  // Clears the rows of the text window; cursor to its first row, column 1.
  void ClearWindow();
  void MoveCursor(int row, int column);
  // Colour number 0..31 of the text that follows (16 added: blinking).
  void SetColour(int n);
  int colour() const { return colour_; }

  // Prints text at the cursor; it wraps at column 80 and a full-width character that
  // does not fit in the last column moves whole to the next line.  Control characters
  // other than a line feed are shown as blanks.
  void PrintText(std::string_view utf8);
  // Prints text and ends the line (the cursor goes to column 1 of the next row,
  // scrolling the window when it was on its last row).
  void PrintLine(std::string_view utf8 = "");

  int row() const { return row_; }
  int column() const { return column_; }
  // The first row below the text printed so far, wrapped lines included: the cursor's row
  // when it stands at the start of a line, else the row after it (26 below the last row).
  // A window placed from this row on never covers that text.
  int RowBelowText() const { return column_ == 1 ? row_ : row_ + 1; }

  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  // The row's text, trailing blanks removed.
  std::string RowText(int row) const;
  // All 25 rows, each ended by a line feed, trailing blanks removed.
  std::string Text() const;

 private:
  void NewLine();
  void ScrollWindow();
  void PutChar(const std::string& ch, int width);
  void ClearCell(int row, int column);

  std::array<std::array<Cell, kColumns>, kRows> cells_;
  int top_ = 1;
  int bottom_ = kRows;
  int row_ = 1;
  int column_ = 1;
  int colour_ = 7;
  bool pendingWrap_ = false;
};

}  // namespace km
