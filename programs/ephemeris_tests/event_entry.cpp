#include "programs/ephemeris_tests/event_entry.h"

#include <algorithm>
#include <string_view>

#include "engine/angles.h"
#include "engine/key_bar.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr int kBoxColumn = 11;
constexpr int kTextColumn = 12;
constexpr int kFieldColumn = 24;
constexpr int kKindRow = 8, kRuleRow = 9, kDateRow = 11, kTimeRow = 12;
constexpr int kChoiceRow = 18;
// Keys below this code (Enter, Esc, blank and the like) keep a field's default.
constexpr unsigned char kFirstFieldKey = 48;
// The cursor of the digit fields: the lower part of the cell.
constexpr int kCursorFirstLine = 5, kCursorLastLine = 7;

// A box of rows at (row, kBoxColumn) in `fg` on `bg`, each row followed by 7 on 0.
void draw_box(pc::Screen& s, int row, int fg, int bg,
              std::initializer_list<std::string_view> lines) {
  const int width = static_cast<int>(std::data(lines)[0].size());
  auto put = [&](int r, const std::string& text) {
    kiro::box_band(s, r, kBoxColumn, text, fg, bg);
  };
  put(row++, kiro::box_top(width));
  for (std::string_view line : lines) put(row++, kiro::box_side(line));
  put(row, kiro::box_bottom(width));
}

bool is_digit(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

bool keeps_default(const std::string& key) {
  return static_cast<unsigned char>(key[0]) < kFirstFieldKey;
}

// A key that is not a digit is refused with a beep and read again: a field never takes a
// control character, a letter or a sign.
std::string read_digit(pc::Machine& m) {
  for (;;) {
    std::string key = m.wait_key();
    if (is_digit(key)) return key;
    m.beep();
  }
}

// The first key of a group: one that keeps the default, or a digit; any other is refused with
// a beep and read again.
std::string read_first_key(pc::Machine& m) {
  for (;;) {
    std::string key = m.wait_key();
    if (keeps_default(key) || is_digit(key)) return key;
    m.beep();
  }
}

// The rest typed at (row, column); a year without a number is refused with a beep, its echo
// blanked, and typed again.
std::string read_rest(pc::Machine& m, int row, int column, bool year) {
  pc::Screen& s = m.screen();
  for (;;) {
    s.locate(row, column);
    std::string rest = m.input_line(false);
    if (!year || pc::finite_number(rest)) return rest;
    m.beep();
    s.locate(row, column);
    s.print(std::string(std::min<size_t>(rest.size(), pc::Screen::kColumns - column + 1), ' '));
  }
}

}  // namespace

EventTexts default_event(pc::Machine& m, const std::string& time) {
  EventTexts e;
  // The clock gives MM-DD-YYYY.
  e.date = m.clock().date_text();
  for (char& c : e.date) {
    if (c == '-') c = '/';
  }
  e.time = time;
  return e;
}

void draw_event_screen(pc::Screen& s, const EventTexts& e) {
  s.clear();
  draw_box(s, 3, 14, 1, {"         E V E N T          "});
  s.locate(kKindRow, kTextColumn);
  s.cursor_on(true);
  s.print("Kind of Event : " + e.kind);
  s.locate(kRuleRow, kTextColumn);
  s.print(kiro::fn_rule_double(30));
  s.locate(kDateRow, kTextColumn);
  s.print("DATE        " + e.date);
  s.locate(kTimeRow, kTextColumn);
  s.print("TIME (GMT)  " + e.time);
}

void enter_digit_group(pc::Machine& m, int row, int column, std::string& field,
                       const DigitGroup& group) {
  pc::Screen& s = m.screen();
  s.locate(row, column);
  s.cursor_on(true);
  s.cursor_shape(kCursorFirstLine, kCursorLastLine);
  std::string key = read_first_key(m);
  if (keeps_default(key)) return;
  std::string digits = key;
  // The first digit and the separators in their places; the rest of the old text goes.
  std::string shown = key + " " + group.first_sep + "  " + group.second_sep;
  shown.resize(std::max(shown.size(), field.size()), ' ');
  s.print(shown);
  for (int offset : {1, 3, 4}) {
    key = read_digit(m);
    s.locate(row, column + offset);
    s.print(key);
    digits += key;
  }
  const std::string rest = read_rest(m, row, column + 6, group.rest_is_year);
  field = digits.substr(0, 2) + group.first_sep + digits.substr(2, 2) + group.second_sep + rest +
          group.end;
  s.locate(row, column);
  s.print(field);
}

void enter_event_date_time(pc::Machine& m, EventTexts& e) {
  enter_digit_group(m, kDateRow, kFieldColumn, e.date, kDateGroup);
  enter_digit_group(m, kTimeRow, kFieldColumn, e.time, kTimeGroup);
}

bool repeat_entry(pc::Machine& m) {
  pc::Screen& s = m.screen();
  s.cursor_on(false);
  draw_box(s, kChoiceRow, 14, 4,
           {"  Repeat DATA Input ........ R  ", "  Continue of programm ..... C  "});
  for (;;) {
    const std::string key = m.wait_key();
    if (key == "R" || key == "r") return true;
    if (key == "C" || key == "c") return false;
  }
}

}  // namespace kiro::ephemeris_tests
