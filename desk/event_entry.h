// MORE EVENTS: the entry screen of a new event with the last event's data as defaults, its
// field sequence, the digit-by-digit date and time fields with their range checks, the
// Repeat/Continue box, and "D:EVENT.SEQ" written whole on Continue.
#pragma once

#include <functional>
#include <string>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "platform/machine.h"

namespace kiro {

// Where the fields of the entry screen stand.
inline constexpr int kEntryLabelColumn = 12;
inline constexpr int kEntryColumn = 24;  // the label column plus 12
inline constexpr int kPlaceRow = 10;
inline constexpr int kDateRow = 11;
inline constexpr int kTimeRow = 12;
inline constexpr int kLongRow = 13;
inline constexpr int kLatRow = 14;
inline constexpr int kDeltaTRow = 15;
// The cursor of the date and time fields: the lower part of the character cell.
inline constexpr int kFieldCursorFirst = 5;
inline constexpr int kFieldCursorLast = 7;

// One keyed date or time field: two keys, a separator, two keys, a separator, then the rest
// (the year, or the seconds) typed as a line.
struct DigitField {
  int row = 0;
  int col = 0;
  bool time = false;  // a time "HHhMMmSSs", otherwise a date "MM/DD/YYYY"
  // The field's text before the entry; it stays when the field is left.
  std::string text;
};

// How a program's form of the field differs.
struct DigitEntryForm {
  // The first key that leaves the field: any key below "0" (Enter, blank, Esc, ...), or, in
  // the forms that take Enter as a digit, only E or e. There a printing key below "0" (a
  // blank, "-", "/", ...) is the field's first character; in every form a digit is, and any
  // other first key is refused with a beep.
  bool leave_on_letter_e = false;
  // The colours of a refused text shown again, and the colours after it.
  int retry_fg = 11;
  int retry_bg = 0;
  int after_retry_fg = 7;
  int after_retry_bg = 0;
};

struct DigitResult {
  // True when the first key left the field; text is then the field's text before the entry.
  bool left = false;
  std::string text;
};

// The range checks: month 1 to 12, day 1 to 31, 30 days in April, June, September and
// November, February 28 days and 29 in a Gregorian leap year; hours 0 to 23, minutes and
// seconds 0 to 59.
bool date_digits_valid(double month, double day, double year);
bool time_digits_valid(double hours, double minutes, double seconds);

// The keyed entry of one field, asked again until the date or time is in range and a date's
// year holds a number. At the first key the field shows that key and its separators, the rest
// of its old text blanked. A field left after a refusal keeps its text from before the entry,
// shown again in its place.
DigitResult enter_date_time_digits(pc::Machine& machine, const DigitField& field,
                                   const DigitEntryForm& form = {});
// The second entry: the refused text first shown in the retry colours, then the entry.
DigitResult enter_date_time_digits_retry(pc::Machine& machine, const DigitField& field,
                                         const std::string& refused,
                                         const DigitEntryForm& form = {});

// An input field at the cursor: a line ended by Enter, without its outer blanks; an answer
// holding a comma is refused and asked for again at the same place. The old text of
// `typed_over` columns that the field shows goes at the first key typed.
std::string input_field(pc::Machine& machine, size_t typed_over = 0);

// An input field whose answer is empty or a number, as a reader of the chart files takes it
// whole; any other answer ("9.5924E", "abc", "1e400") is refused with a beep, wiped and asked
// for again at the same place, as the number prompts refuse one.
std::string input_number_field(pc::Machine& machine, size_t typed_over = 0);

// How a field's answer is read at the cursor over the old text of `typed_over` columns.
using FieldReader = std::string (*)(pc::Machine&, size_t typed_over);
// The field at the cursor typed over: an answer that is not empty replaces `held`; the field
// shows exactly what it holds, while typing too (the old text goes at the first key), and
// after Enter with the typed echo beyond it blanked.
void enter_over_field(pc::Machine& machine, std::string& held, FieldReader read = input_field);

// The fields place, date, time, longitude, latitude and DELTA T of chart k at column 24, rows
// 10 to 15; an empty answer (a field left at its first key) keeps the old text. The longitude,
// the latitude and DELTA T take only numbers (`input_number_field`).
void enter_chart_data(pc::Machine& machine, DeskState& state, int k,
                      const DigitEntryForm& digits = {});

// The pieces of the data-entry screens, at column 11: the boxed title of 28 characters on rows
// 3 to 5 in 14 on 1; the labels and texts of chart k's fields on rows 10 to 15 from column 12;
// the Repeat/Continue box on rows 18 to 21 in 14 on 4, waiting for R or C (true for Continue).
void draw_entry_title(pc::Screen& screen, const std::string& title);
void draw_entry_fields(pc::Screen& screen, const ChartRecord& chart);
bool repeat_or_continue(pc::Machine& machine);

// `title` in a box of double lines at (row, column), as wide as the title, in 14 on 1 with a
// blank on either side.
void draw_boxed_title(pc::Screen& screen, int row, int column, const std::string& title);

// How a program's form of the event entry differs.
struct EventEntryForm {
  // Continue resets the drawing files before the event is written.
  bool reset_drawing_files = true;
  DigitEntryForm digits;
  // Run as soon as the title box is drawn, before the defaults are filled in.
  std::function<void(DeskState&)> on_box_drawn;
  // Run on Continue right before the file is written, and right after it.
  std::function<void(DeskState&)> before_write;
  std::function<void(DeskState&)> after_write;
};

// The MORE EVENTS screen for chart 2 (the chart-index cell becomes 2); returns after Continue.
void event_entry(pc::Machine& machine, DeskState& state, const EventEntryForm& form = {});

}  // namespace kiro
