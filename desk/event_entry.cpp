#include "desk/event_entry.h"

#include <algorithm>
#include <cmath>

#include "desk/export_files.h"
#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "platform/files.h"

namespace kiro {
namespace {

constexpr int kFirstDigitCode = 48;     // "0": a first key below it leaves the field
constexpr int kFirstPrintingCode = 32;  // a blank; the codes below it are control characters
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
constexpr int kShortMonth = 30;
constexpr int kFebruary = 2;
constexpr int kFebruaryDays = 28;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

constexpr int kBoxColumn = 11;
constexpr int kTitleRow = 3;
constexpr int kKindRow = 8;
constexpr int kKindColumn = 28;
constexpr int kRuleRow = 9;
constexpr int kEntryRuleWidth = 30;
constexpr int kChoiceRow = 18;
constexpr int kChoiceBoxWidth = 32;
constexpr const char* kDefaultTime = "12h00m00s";

bool is_month_of_30_days(double month) {
  return month == 4 || month == 6 || month == 9 || month == 11;
}

bool gregorian_leap_year(double year) {
  double y = std::round(year);
  return std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
}

std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The columns from (row, col) to the end of the row.
size_t room_in_row(int col) {
  return static_cast<size_t>(std::max(pc::Screen::kColumns - col + 1, 0));
}

// How many columns of the row an echo from (row, col) to the cursor covers: all the rest of
// the row when it ran on into the next one.
size_t echo_width(const pc::Screen& s, int row, int col) {
  if (s.row() != row) return room_in_row(col);
  return static_cast<size_t>(std::max(s.col() - col, 0));
}

// An answer typed at (row, col) refused: a beep, its echo blanked, the cursor back at the field.
void refuse_answer(pc::Machine& machine, int row, int col) {
  pc::Screen& s = machine.screen();
  machine.beep();
  const size_t typed = echo_width(s, row, col);
  s.locate(row, col);
  s.print(std::string(typed, ' '));
  s.locate(row, col);
}

// A field's text over the widest text it showed, blanks to that width within the row.
std::string field_shown(const std::string& held, size_t widest, int col) {
  return padded(held, std::min(widest, room_in_row(col)));
}

bool is_digit_key(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

// A key that can stand in a field: one character other than a control character.
bool is_printing_key(const std::string& key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= kFirstPrintingCode;
}

// The second to fourth keys of a field are digits: any other key is refused with a beep and
// read again, so that no control character reaches the field's text or a data file.
std::string wait_digit(pc::Machine& machine) {
  for (;;) {
    std::string key = machine.wait_key();
    if (is_digit_key(key)) return key;
    machine.beep();
  }
}

bool leaves_field(const std::string& key, const DigitEntryForm& form) {
  if (form.leave_on_letter_e) return key == "E" || key == "e";
  return key.size() != 1 || static_cast<unsigned char>(key[0]) < kFirstDigitCode;
}

// A first key that the field takes as its first character: a digit, and in the forms left
// only by E a printing key below "0" too.
bool takes_first_key(const std::string& key, const DigitEntryForm& form) {
  if (is_digit_key(key)) return true;
  return form.leave_on_letter_e && is_printing_key(key) &&
         static_cast<unsigned char>(key[0]) < kFirstDigitCode;
}

// The first key: one that leaves the field or one that it takes; any other (a letter, a sign
// above "9", in the forms left only by E a control key) is refused with a beep and read again.
std::string wait_first_key(pc::Machine& machine, const DigitEntryForm& form) {
  for (;;) {
    std::string key = machine.wait_key();
    if (leaves_field(key, form) || takes_first_key(key, form)) return key;
    machine.beep();
  }
}

// What joins the two pairs of keys and the rest, and what follows the rest.
struct Separators {
  const char* first;
  const char* second;
  const char* end;
};
constexpr Separators kDateSeparators{"/", "/", ""};
constexpr Separators kTimeSeparators{"h", "m", "s"};

// The field as its first key makes it: the key and the separators in their places, the rest of
// the old text (`width` columns) blanked.
std::string field_at_first_key(const std::string& k1, const Separators& sep, size_t width,
                               int col) {
  return field_shown(k1 + " " + sep.first + "  " + sep.second, width, col);
}

void place_cursor(pc::Screen& s, const DigitField& field) {
  s.locate(field.row, field.col);
  s.cursor_on(true);
  s.cursor_shape(kFieldCursorFirst, kFieldCursorLast);
}

void show_refused(pc::Screen& s, const DigitField& field, const std::string& refused,
                  const DigitEntryForm& form) {
  place_cursor(s, field);
  s.color(form.retry_fg, form.retry_bg);
  s.print(refused);
  s.color(form.after_retry_fg, form.after_retry_bg);
}

// The entry from its first key on; `refused` is the text of the last refusal, if any.
DigitResult run_digit_entry(pc::Machine& machine, const DigitField& field,
                            const DigitEntryForm& form, std::string refused) {
  pc::Screen& s = machine.screen();
  if (refused.empty()) place_cursor(s, field);
  const Separators& sep = field.time ? kTimeSeparators : kDateSeparators;
  for (;;) {
    const std::string k1 = wait_first_key(machine, form);
    if (leaves_field(k1, form)) {
      if (!refused.empty()) {
        // The refused text does not stay in the field: the text from before comes back.
        s.locate(field.row, field.col);
        std::string shown = field.text;
        shown.resize(std::max(shown.size(), refused.size()), ' ');
        s.print(shown);
      }
      return {true, field.text};
    }
    s.locate(field.row, field.col);
    s.print(field_at_first_key(k1, sep, std::max(field.text.size(), refused.size()), field.col));
    std::string keys[3];
    const int key_columns[3] = {field.col + 1, field.col + 3, field.col + 4};
    for (int i = 0; i < 3; ++i) {
      s.locate(field.row, key_columns[i]);
      keys[i] = wait_digit(machine);
      s.print(keys[i]);
    }
    s.locate(field.row, field.col + 6);
    const std::string rest = input_field(machine);
    // The widest text the field showed: its old text, a refused one, the echo of this one.
    const size_t shown_width =
        std::max({field.text.size(), refused.size(), echo_width(s, field.row, field.col)});

    const std::string first = k1 + keys[0];
    const std::string second = keys[1] + keys[2];
    const double a = pc::number_value(first);
    const double b = pc::number_value(second);
    const double c = pc::number_value(rest);
    const std::string text = first + sep.first + second + sep.second + rest + sep.end;
    // A year without a number (Enter right after the day) is refused as a month without
    // digits is.
    const bool valid = field.time ? time_digits_valid(a, b, c)
                                  : pc::finite_number(rest) && date_digits_valid(a, b, c);
    s.locate(field.row, field.col);
    s.print(field_shown(text, shown_width, field.col));
    if (valid) return {false, text};
    refused = text;
    show_refused(s, field, refused, form);
  }
}

}  // namespace

bool date_digits_valid(double month, double day, double year) {
  if (month < 1 || month > kMonths) return false;
  if (day < 1 || day > kLongestMonth) return false;
  if (month == kFebruary)
    return day <= kFebruaryDays || (day <= kFebruaryDays + 1 && gregorian_leap_year(year));
  return !(is_month_of_30_days(month) && day > kShortMonth);
}

bool time_digits_valid(double hours, double minutes, double seconds) {
  return hours >= 0 && hours <= kLastHour && minutes >= 0 && minutes <= kLastMinute &&
         seconds >= 0 && seconds <= kLastMinute;
}

DigitResult enter_date_time_digits(pc::Machine& machine, const DigitField& field,
                                   const DigitEntryForm& form) {
  return run_digit_entry(machine, field, form, {});
}

DigitResult enter_date_time_digits_retry(pc::Machine& machine, const DigitField& field,
                                         const std::string& refused, const DigitEntryForm& form) {
  show_refused(machine.screen(), field, refused, form);
  return run_digit_entry(machine, field, form, refused);
}

std::string input_field(pc::Machine& machine, size_t typed_over) {
  pc::Screen& s = machine.screen();
  const int row = s.row();
  const int col = s.col();
  for (;;) {
    std::string text = machine.input_line(false, typed_over);
    if (text.find(',') == std::string::npos) {
      size_t b = text.find_first_not_of(' ');
      if (b == std::string::npos) return {};
      return text.substr(b, text.find_last_not_of(' ') - b + 1);
    }
    refuse_answer(machine, row, col);
  }
}

std::string input_number_field(pc::Machine& machine, size_t typed_over) {
  pc::Screen& s = machine.screen();
  const int row = s.row();
  const int col = s.col();
  for (;;) {
    std::string text = input_field(machine, typed_over);
    if (text.empty() || pc::whole_number(text)) return text;
    refuse_answer(machine, row, col);
  }
}

void enter_over_field(pc::Machine& machine, std::string& held, FieldReader read) {
  pc::Screen& s = machine.screen();
  const int row = s.row();
  const int col = s.col();
  const size_t old_width = held.size();
  if (std::string answer = read(machine, old_width); !answer.empty()) held = answer;
  const size_t widest = std::max(old_width, echo_width(s, row, col));
  s.locate(row, col);
  s.print(field_shown(held, widest, col));
}

void enter_chart_data(pc::Machine& machine, DeskState& state, int k, const DigitEntryForm& digits) {
  pc::Screen& s = machine.screen();
  ChartRecord& c = state.chart.record(k);
  s.locate(kPlaceRow, kEntryColumn);
  enter_over_field(machine, c.place);
  if (DigitResult d =
          enter_date_time_digits(machine, {kDateRow, kEntryColumn, false, c.date}, digits);
      !d.left) {
    c.date = d.text;
  }
  if (DigitResult t =
          enter_date_time_digits(machine, {kTimeRow, kEntryColumn, true, c.time}, digits);
      !t.left) {
    c.time = t.text;
  }
  for (auto [row, text] :
       {std::pair{kLongRow, &c.long_text}, {kLatRow, &c.lat_text}, {kDeltaTRow, &c.delta_t_text}}) {
    s.locate(row, kEntryColumn);
    enter_over_field(machine, *text, input_number_field);
  }
}

void draw_boxed_title(pc::Screen& s, int row, int column, const std::string& title) {
  const int width = static_cast<int>(title.size());
  box_band(s, row, column, box_top(width), 14, 1);
  box_band(s, row + 1, column, box_side(title), 14, 1);
  box_band(s, row + 2, column, box_bottom(width), 14, 1);
}

void draw_entry_title(pc::Screen& s, const std::string& title) {
  draw_boxed_title(s, kTitleRow, kBoxColumn, title);
}

void draw_entry_fields(pc::Screen& s, const ChartRecord& c) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"PLACE       ", &c.place},    {"DATE        ", &c.date},
      {"TIME (GMT)  ", &c.time},     {"LONG        ", &c.long_text},
      {"LAT         ", &c.lat_text}, {"DELTA T     ", &c.delta_t_text}};
  int row = kPlaceRow;
  for (const auto& [label, text] : fields) {
    s.locate(row++, kEntryLabelColumn);
    s.print(std::string(label) + *text);
  }
}

bool repeat_or_continue(pc::Machine& machine) {
  pc::Screen& s = machine.screen();
  s.cursor_on(false);
  box_band(s, kChoiceRow, kBoxColumn, box_top(kChoiceBoxWidth), 14, 4);
  box_band(s, kChoiceRow + 1, kBoxColumn, box_side("  Repeat DATA Input ........ R  "), 14, 4);
  box_band(s, kChoiceRow + 2, kBoxColumn, box_side("  Continue of programm ..... C  "), 14, 4);
  box_band(s, kChoiceRow + 3, kBoxColumn, box_bottom(kChoiceBoxWidth), 14, 4);
  int key;
  do {
    key = wait_key_upper(machine);
  } while (key != 'R' && key != 'C');
  return key == 'C';
}

void event_entry(pc::Machine& machine, DeskState& state, const EventEntryForm& form) {
  pc::Screen& s = machine.screen();
  s.color(7, 0);
  s.clear();
  draw_entry_title(s, "         E V E N T          ");
  if (form.on_box_drawn) form.on_box_drawn(state);

  ChartRecord& e = state.chart.record(kChartEvent);
  e.time = kDefaultTime;
  // The system date "MM-DD-YYYY" with slashes.
  const std::string today = machine.clock().date_text();
  e.date = today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(6, 4);
  state.chart.K = kChartEvent;

  s.locate(kKindRow, kEntryLabelColumn);
  s.cursor_on(true);
  s.print("Kind of Event : ");
  s.locate(kRuleRow, kEntryLabelColumn);
  s.print(fn_rule_double(kEntryRuleWidth));
  draw_entry_fields(s, e);

  for (;;) {
    s.locate(kKindRow, kKindColumn);
    enter_over_field(machine, e.kind, [](pc::Machine& m, size_t typed_over) {
      return m.input_line(false, typed_over);
    });
    enter_chart_data(machine, state, kChartEvent, form.digits);

    if (repeat_or_continue(machine)) break;
  }
  if (form.reset_drawing_files) reset_graphic_files(machine.files(), state);
  if (form.before_write) form.before_write(state);
  write_event_record(machine.files(), event_record_of(e));
  if (form.after_write) form.after_write(state);
}

}  // namespace kiro
