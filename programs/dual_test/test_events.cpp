/*
 * Fills a fixed list of events from the keyboard and gives index-checked access to its columns. A
 * new event takes the next count as its index into the parallel arrays, and its date and kind are
 * typed again for as long as the prompt answers R. The count runs on over both pages, while the
 * screen position restarts after the ninth event.
 */
#include "programs/dual_test/test_events.h"

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_state.h"
#include "radix_epoch/event_list.h"

namespace kiro::dual_test {

using namespace radix_epoch;

namespace {

constexpr int kFirstRowBase = 4;  // page position p stands on row 2p + 4
constexpr int kLineColumn = 2;
constexpr int kLineWidth = 75;

size_t slot(int i) {
  check_index(i, kTestEventSlots, "test event");
  return static_cast<size_t>(i);
}

}  // namespace

const std::string& TestEventList::date_of(int i) const {
  return date[slot(i)];
}
const std::string& TestEventList::number_of(int i) const {
  return number[slot(i)];
}
const std::string& TestEventList::kind_of(int i) const {
  return kind[slot(i)];
}
double TestEventList::day_of(int i) const {
  return day[slot(i)];
}
short& TestEventList::hits_of(int i) {
  return hits[slot(i)];
}
short TestEventList::hits_of(int i) const {
  return hits[slot(i)];
}

void event_list_entry(pc::Machine& machine, TestEventList& events) {
  if (events.count >= kTestEventCapacity) return;
  pc::Screen& s = machine.screen();
  s.color(7, 0);
  s.clear();
  radix_epoch::draw_entry_box(s);
  for (;;) {
    ++events.screen_position;
    // The count rises before anything is typed, so leaving the date field has to take it back.
    const size_t n = slot(++events.count);
    events.number[n] = radix_epoch::event_number_text(events.count);
    // Event 10 has position 1 and so row 2 * 1 + 4 = 6.
    const int row = 2 * events.screen_position + kFirstRowBase;
    events.date[0] = radix_epoch::kDateTemplate;
    radix_epoch::draw_event_line(s, row, events.number[n]);
    // What the line shows: the template and no kind, after R the date and kind typed before.
    std::string shown_date = events.date[0];
    size_t shown_kind = 0;
    char answer = 'R';
    while (answer == 'R') {
      const DigitResult date = radix_epoch::date_entry(machine, row, radix_epoch::kDateFieldColumn,
                                                       shown_date, kDateFieldForm);
      if (date.left) {
        s.locate(row, kLineColumn);
        s.print(fn_blanks(kLineWidth));
        events.date[n].clear();
        events.number[n].clear();
        events.kind[n].clear();
        --events.count;
        return;
      }
      events.date[n] = shown_date = date.text;
      events.kind[n] = radix_epoch::enter_event_kind(machine, row, shown_kind);
      // After R the next round gets only the length of this kind, not its text.
      shown_kind = events.kind[n].size();
      answer = radix_epoch::continue_repeat_end(machine, row);
    }
    // Converted after the last R, so the day matches the date finally kept.
    events.day[n] = date_string_to_jd(events.date[n]);
    // At 18 the loop ends even on C, before slot 19 is asked for.
    if (answer == 'E' || events.count >= kTestEventCapacity) return;
    if (events.count == kEventsPerPage) {
      events.screen_position = 0;
      s.clear();
    }
  }
}

}  // namespace kiro::dual_test
