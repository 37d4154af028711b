/*
 * Holds the screen as one vector of cells, row after row, with a cursor and a current attribute
 * that each written cell takes. Text goes through put(), which wraps before writing rather than
 * after, so the cursor column can rest at 81. new_line() scrolls once the last row is reached.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cassert>

namespace pc {

Screen::Screen(int rows) : rows_(rows), cells_(static_cast<size_t>(rows) * kColumns) {}

void Screen::set_rows(int rows) {
  rows_ = rows;
  cells_.assign(static_cast<size_t>(rows) * kColumns, Cell{});
  // Reset before clear(), which fills the cells with the current attribute.
  attr_ = 0x07;
  clear();
}

Cell& Screen::at(int row, int col) {
  assert(row >= 1 && row <= rows_ && col >= 1 && col <= kColumns);
  // Row 2, column 3 is index 1 * 80 + 2 = 82.
  return cells_[static_cast<size_t>(row - 1) * kColumns + static_cast<size_t>(col - 1)];
}

const Cell& Screen::cell(int row, int col) const {
  // Reads outside the screen are clamped to the nearest edge, so they never reach the assertion in
  // at().
  return const_cast<Screen*>(this)->at(std::clamp(row, 1, rows_), std::clamp(col, 1, kColumns));
}

void Screen::clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 1;
  col_ = 1;
  ++version_;
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, rows_);
  col_ = std::clamp(col, 1, kColumns);
  ++version_;
}

void Screen::color(int fg, int bg) {
  attr_ = make_attr(fg, bg);
}

void Screen::scroll_up() {
  std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  // The freed bottom row takes the current colours, not those of the row above.
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
}

void Screen::new_line() {
  col_ = 1;
  if (row_ == rows_) {
    scroll_up();
  } else {
    ++row_;
  }
  ++version_;
}

void Screen::put(std::uint8_t ch) {
  if (col_ > kColumns) new_line();
  at(row_, col_) = Cell{ch, attr_};
  ++col_;
}

void Screen::print(std::string_view text) {
  for (char c : text) put(static_cast<std::uint8_t>(c));
  // A text that ends exactly at column 80 leaves the cursor there, as the PC did; the wrap
  // happens only when the next character is written.
  if (col_ > kColumns) col_ = kColumns + 1;
  ++version_;
}

void Screen::print_line(std::string_view text) {
  print(text);
  new_line();
}

void Screen::tab(int col) {
  col = std::clamp(col, 1, kColumns);
  // From column 20, tab(10) starts a new line and writes nine blanks, overwriting the cells it
  // passes.
  if (col_ > col) new_line();
  while (col_ < col) put(' ');
  ++version_;
}

void Screen::cursor_on(bool visible) {
  cursor_visible_ = visible;
  ++version_;
}

void Screen::cursor_shape(int first_line, int last_line) {
  cursor_first_ = first_line;
  cursor_last_ = last_line;
  ++version_;
}

std::string Screen::row_text(int row) const {
  return text_at(row, 1, kColumns);
}

std::string Screen::text_at(int row, int col, int n) const {
  std::string out;
  for (int c = col; c < col + n && c <= kColumns; ++c)
    out.push_back(static_cast<char>(cell(row, c).ch));
  return out;
}

}  // namespace pc
