// The events a birth time is tested against: typed at the start of a run and on "More
// EVENTS", at most 18, kept in memory only. Their entry screen is the event list screen of the
// solar-return program, with the rows of a nine-line page and its own date field.
#pragma once

#include <array>
#include <string>

#include "desk/event_entry.h"
#include "platform/machine.h"

namespace kiro::dual_test {

inline constexpr int kTestEventCapacity = 18;
// Entry 0 serves the entry screen; the events are 1 to 18.
inline constexpr int kTestEventSlots = kTestEventCapacity + 1;
// The event lines of one page of the entry screen.
inline constexpr short kEventsPerPage = 9;

// The date and time fields of the program: only E or e as the first key leaves them; a
// refused text is shown again in 14 on 4, then the date field goes on in 7 on 0 and the time
// field in the 0 on 2 of the new-time prompt.
inline constexpr DigitEntryForm kDateFieldForm{.leave_on_letter_e = true,
                                               .retry_fg = 14,
                                               .retry_bg = 4,
                                               .after_retry_fg = 7,
                                               .after_retry_bg = 0};
inline constexpr DigitEntryForm kTimeFieldForm{.leave_on_letter_e = true,
                                               .retry_fg = 14,
                                               .retry_bg = 4,
                                               .after_retry_fg = 0,
                                               .after_retry_bg = 2};

struct TestEventList {
  std::array<std::string, kTestEventSlots> date;    // "MM/DD/YYYY" as keyed
  std::array<std::string, kTestEventSlots> number;  // right-aligned in two characters
  std::array<std::string, kTestEventSlots> kind;    // never empty
  // The Julian day at 0h of the date.
  std::array<double, kTestEventSlots> day{};
  // The hits of the event's last run; 0 after clearing.
  std::array<short, kTestEventSlots> hits{};
  short count = 0;
  // The line of the entry screen last used, 1 to 9.
  short screen_position = 0;

  // Entry i (0 to 18), checked.
  const std::string& date_of(int i) const;
  const std::string& number_of(int i) const;
  const std::string& kind_of(int i) const;
  double day_of(int i) const;
  short& hits_of(int i);
  short hits_of(int i) const;
};

// The entry screen: events appended after the last one held, from the screen position the
// caller set (0 for a fresh page with the box). Event n stands on row 2p + 4 of page position
// p; after the ninth event the screen is cleared and events 10 to 18 use rows 6 to 22 without
// the box. E as the first key of a date field drops the event being entered and ends the
// entry; E at the C/R/E prompt keeps the event and ends; the entry ends by itself after the
// 18th event, and does nothing when the list is full.
void event_list_entry(pc::Machine& machine, TestEventList& events);

}  // namespace kiro::dual_test
