// The event entry of the two ephemeris test programs: the E V E N T box, the kind, date and
// time lines, the date and time keyed as digit groups, and the Repeat/Continue box.
#pragma once

#include <string>

namespace pc {
class Machine;
class Screen;
}  // namespace pc

namespace kiro::ephemeris_tests {

struct EventTexts {
  std::string kind = "TEST";
  std::string date;  // MM/DD/YYYY
  std::string time;  // HHhMMmSSs, universal time
};

// The defaults: kind TEST, today's date from the system clock and the given time.
EventTexts default_event(pc::Machine& m, const std::string& time);

// The cleared screen with the box at rows 3 to 5 and the kind (row 8), rule (row 9), date
// (row 11) and time (row 12) lines, the cursor on.
void draw_event_screen(pc::Screen& screen, const EventTexts& event);

// How the keys of a digit group make its text: `first_sep` and `second_sep` join the two pairs
// of digits and the rest, `end` follows the rest; the rest of a date is its year.
struct DigitGroup {
  const char* first_sep;
  const char* second_sep;
  const char* end;
  bool rest_is_year;
};
inline constexpr DigitGroup kDateGroup{"/", "/", "", true};
inline constexpr DigitGroup kTimeGroup{"h", "m", "s", false};

// A field keyed at (row, column): a first key below code 48 keeps `field` as it is; a digit
// and three more are shown at column, +1, +3 and +4 (any other key is refused with a beep and
// read again), the rest of the old text blanked at the first digit, and the rest is a line
// typed at column + 6; a year without a number is refused with a beep and typed again. The
// field then shows the text it holds.
void enter_digit_group(pc::Machine& m, int row, int column, std::string& field,
                       const DigitGroup& group);

// The date at row 11 and the time at row 12, each a digit group at column 24.
void enter_event_date_time(pc::Machine& m, EventTexts& event);

// The Repeat/Continue box at row 18 with the cursor off, then single keys: true for R or r
// (repeat the entry), false for C or c; other keys are ignored.
bool repeat_entry(pc::Machine& m);

}  // namespace kiro::ephemeris_tests
