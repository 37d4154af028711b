/*
 * Takes events from the keyboard into the parallel arrays of EventList and copies the leading ones
 * to a file. event_list_entry drives it: each event gets a slot and a screen line, then date, kind
 * and answer are asked until the answer is not R. Only then is the day number worked out. Both
 * ways out of the entry write the file, so it follows the list even after a dropped event. The
 * smaller screen functions take the row from their caller and keep no state.
 */
#include "radix_epoch/event_list.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/key_bar.h"
#include "engine/units.h"

namespace kiro::radix_epoch {
namespace {

constexpr int kBoxColumn = 15;
constexpr int kBoxWidth = 49;
// The first event of an entry stands on row 6 and the tenth on row 24.
constexpr int kFirstEventRow = 4;  // row of the n-th event of an entry: 2n + 4
constexpr int kLineColumn = 2;
constexpr int kKindLabelColumn = 33;
constexpr int kKindColumn = 51;
constexpr int kPromptColumn = 68;
constexpr int kPromptWidth = 11;
constexpr int kLineWidth = 75;

}  // namespace

DigitResult date_entry(pc::Machine& machine, int row, int column, const std::string& text,
                       const DigitEntryForm& form) {
  return enter_date_time_digits(machine, {row, column, false, text}, form);
}

std::string event_number_text(int n) {
  const std::string s = " " + std::to_string(n);
  // The leading blank makes one digit fill both places: 3 gives " 3", while 12 gives " 12", cut to
  // "12". Only the last two characters survive, which is enough for events up to 19.
  return s.substr(s.size() - 2);
}

double event_day_number(const std::string& date) {
  return date_string_to_jd(date) + kHalfDay;
}

InstantData event_list_instant_data(int n, double day) {
  const std::string event = "event " + std::to_string(n);
  const std::string where =
      n <= kEventListLines ? std::string(kEventListFile) + " " + event : event;
  // Takes off the half day that event_day_number added, which gives back the value of
  // date_string_to_jd.
  return {where, day - kHalfDay, 0, 0};
}

void draw_entry_box(pc::Screen& s) {
  box_band(s, 2, kBoxColumn, box_top(kBoxWidth), 14, 1);
  box_band(s, 3, kBoxColumn, box_side("      C = CONTINUE ,  R = REPEAT ,  E = END      "), 14, 1);
  box_band(s, 4, kBoxColumn, box_bottom(kBoxWidth), 14, 1);
}

void draw_event_line(pc::Screen& s, int row, const std::string& number) {
  s.locate(row, kLineColumn);
  s.print(number + ". DATE OF EVENT : " + kDateTemplate);
  s.locate(row, kKindLabelColumn);
  s.print_line(", KIND OF EVENT : ");
}

std::string enter_event_kind(pc::Machine& machine, int row, size_t typed_over) {
  // The cursor is placed again before each try, so a kind that is returned is never empty.
  for (;;) {
    machine.screen().locate(row, kKindColumn);
    std::string kind = machine.input_line(false, typed_over);
    if (!kind.empty()) return kind;
  }
}

char continue_repeat_end(pc::Machine& machine, int row) {
  pc::Screen& s = machine.screen();
  s.locate(row, kPromptColumn);
  // Three dashes, the arrow character and seven more characters make the 11 columns of
  // kPromptWidth; a changed text needs a changed width, or part of it stays on the screen.
  s.print(std::string("---") + '\x1a' + " C/R/E ");
  for (;;) {
    const std::string key = machine.wait_key();
    // Blanking comes before the key is tested, so after a key without a meaning the loop waits on
    // with no prompt shown.
    s.locate(row, kPromptColumn);
    s.print(fn_blanks(kPromptWidth));
    if (key == "C" || key == "c") return 'C';
    if (key == "R" || key == "r") return 'R';
    if (key == "E" || key == "e") return 'E';
  }
}

std::vector<std::string> event_list_lines(const EventList& events) {
  std::vector<std::string> lines;
  // Runs over all six slots even when fewer events exist: with two events the last four lines
  // carry day 0 and empty texts.
  for (size_t n = 1; n <= kEventListLines; ++n) {
    lines.push_back(pc::LineBuilder()
                        .number(events.day[n])
                        .zone()
                        .text(events.date[n])
                        .zone()
                        .text(events.kind[n])
                        .str());
  }
  return lines;
}

void write_events_izt(const pc::Files& files, const EventList& events) {
  files.write_lines(kEventListFile, event_list_lines(events));
}

void event_list_entry(pc::Machine& machine, EventList& events) {
  pc::Screen& s = machine.screen();
  s.color(7, 0);
  s.clear();
  draw_entry_box(s);
  short count = events.first;
  // A list that is already full skips the loop and only has its file written.
  for (bool more = events.last < kLastEvent; more;) {
    ++count;
    // The slot is counted before the event is accepted, so the exit through E at the date has to
    // take it back.
    const auto n = static_cast<size_t>(++events.last);
    events.number[n] = event_number_text(events.last);
    const int row = 2 * (count - events.first) + kFirstEventRow;
    events.date[0] = kDateTemplate;
    draw_event_line(s, row, events.number[n]);
    // What the line shows: the template and no kind, after R the date and kind typed before.
    std::string shown_date = events.date[0];
    size_t shown_kind = 0;
    char answer = 'R';
    while (answer == 'R') {
      // After R this runs again with the date typed before; E here then drops the event although
      // its date and kind had been entered.
      const DigitResult date = date_entry(machine, row, kDateFieldColumn, shown_date);
      if (date.left) {
        // The event being entered is not kept: its line and its entries go.
        s.locate(row, kLineColumn);
        s.print(fn_blanks(kLineWidth));
        events.date[n].clear();
        events.number[n].clear();
        events.kind[n].clear();
        events.day[n] = 0;
        // Gives the number back, so last again counts kept events only and the next entry uses
        // this slot.
        --events.last;
        write_events_izt(machine.files(), events);
        return;
      }
      events.date[n] = shown_date = date.text;
      events.kind[n] = enter_event_kind(machine, row, shown_kind);
      shown_kind = events.kind[n].size();
      answer = continue_repeat_end(machine, row);
    }
    // Waits until the answer is C or E, because R may still change the date.
    events.day[n] = event_day_number(events.date[n]);
    // The test is for exactly event 10, not for 10 or more: an entry that begins with 10 events in
    // the list starts at 11 and can go on to 19.
    more = answer == 'C' && events.last != kLastEventOfEntry && events.last < kLastEvent;
  }
  write_events_izt(machine.files(), events);
}

}  // namespace kiro::radix_epoch
