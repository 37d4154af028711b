// The PC's colour text screen as a model: 80 columns of code-page-437 cells, 25, 43 or 50 rows,
// addressed 1-based by row and column as the programs address it. Everything above platform/
// draws only into this model; a backend shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A code-page-437 byte and its colour attribute: foreground in the low nibble, background in
// bits 4 to 6.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;

  int foreground() const { return attr & 0x0f; }
  int background() const { return (attr >> 4) & 0x07; }
  bool operator==(const Cell&) const = default;
};

inline constexpr std::uint8_t make_attr(int fg, int bg) {
  return static_cast<std::uint8_t>((fg & 0x0f) | ((bg & 0x07) << 4));
}

class Screen {
 public:
  static constexpr int kColumns = 80;

  explicit Screen(int rows = 25);

  int rows() const { return rows_; }
  // Switches the row count (25, 43 or 50); the screen is cleared as a mode switch does.
  void set_rows(int rows);

  // Clears the whole screen in the current colours; the cursor goes to row 1, column 1.
  void clear();
  // Moves the cursor; values outside the screen are clamped.
  void locate(int row, int col);
  // Foreground 0 to 15, background 0 to 7.
  void color(int fg, int bg);
  // Writes text at the cursor, wrapping at column 80 and scrolling past the last row.
  void print(std::string_view text);
  // Writes text, then the line end (cursor to column 1 of the next line, scrolling if needed).
  void print_line(std::string_view text = {});
  // Moves to column n of the current line; when the cursor is already past it, to column n of
  // the next line.
  void tab(int col);
  void new_line();

  void cursor_on(bool visible);
  void cursor_shape(int first_line, int last_line);

  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_first_line() const { return cursor_first_; }
  int cursor_last_line() const { return cursor_last_; }
  int fg() const { return attr_ & 0x0f; }
  int bg() const { return (attr_ >> 4) & 0x07; }

  const Cell& cell(int row, int col) const;
  // The code-page-437 characters of one row, 80 of them.
  std::string row_text(int row) const;
  // The characters starting at (row, col), n of them (clipped at the row's end).
  std::string text_at(int row, int col, int n) const;

  // Grows on every change; a backend compares it to know whether to redraw.
  std::uint64_t version() const { return version_; }

 private:
  void put(std::uint8_t ch);
  void scroll_up();
  Cell& at(int row, int col);

  int rows_;
  std::vector<Cell> cells_;
  int row_ = 1;
  int col_ = 1;
  std::uint8_t attr_ = 0x07;
  bool cursor_visible_ = true;
  int cursor_first_ = 6;
  int cursor_last_ = 7;
  std::uint64_t version_ = 0;
};

}  // namespace pc
