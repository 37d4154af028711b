// The list of events of a run: its entry screen with the digit-by-digit date field, the event
// numbers and day numbers, the blank-padded date text of a Julian day, and "D:EVENTS.IZT",
// which holds the first six events after every entry. The pieces of the entry screen serve the
// dual test's event list too.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "desk/event_entry.h"
#include "engine/usable_numbers.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace kiro::radix_epoch {

// Entry 0 is the entry buffer; events are numbered 1 to 19.
inline constexpr int kEventSlots = 20;
inline constexpr int kLastEvent = kEventSlots - 1;

// The events typed in this run.
struct EventList {
  std::array<std::string, kEventSlots> date;    // "mm/dd/yyyy" as typed
  std::array<std::string, kEventSlots> number;  // the number right-aligned in two characters
  std::array<std::string, kEventSlots> kind;
  // The Julian day number of the date: its Julian day at 0h + 0.5.
  std::array<double, kEventSlots> day{};
  // 1 once the event's aspects have been searched; never cleared in a run.
  std::array<double, kEventSlots> aspects_listed{};
  short first = 0;  // the events up to this one were handled before the current entry
  short last = 0;   // the number of events
};

inline constexpr const char* kEventListFile = "D:EVENTS.IZT";
// The file holds events 1 to 6, whatever the number of events.
inline constexpr int kEventListLines = 6;
// An entry ends by itself once this event number is kept.
inline constexpr int kLastEventOfEntry = 10;
inline constexpr int kDateFieldColumn = 22;
inline constexpr const char* kDateTemplate = "MM/DD/YYYY";

// The date field of the event lists: only E or e as the first key leaves it; a refused date is
// shown again in 11 on 0.
inline const DigitEntryForm kEventDateForm{.leave_on_letter_e = true};

// date_entry with date_entry_retry: the keyed date at (row, column) until it is valid, or left
// by E (the result then holds `text`, the field's text before the entry).
DigitResult date_entry(pc::Machine& machine, int row, int column, const std::string& text,
                       const DigitEntryForm& form = kEventDateForm);

// The number of event n right-aligned in two characters (" 3", "12").
std::string event_number_text(int n);

// The Julian day number of a date text "mm/dd/yyyy": its Julian day at 0h + 0.5.
double event_day_number(const std::string& date);

// The data of the instant of event n with day number `day` (its date at noon): its date, as
// "D:EVENTS.IZT" holds it for the events the file keeps.
InstantData event_list_instant_data(int n, double day);

// The box "C = CONTINUE ,  R = REPEAT ,  E = END" on rows 2 to 4 from column 15 in 14 on 1.
void draw_entry_box(pc::Screen& screen);

// The line of an event being entered on `row`: its number, ". DATE OF EVENT : ", the date
// template, ", KIND OF EVENT : " at column 33.
void draw_event_line(pc::Screen& screen, int row, const std::string& number);

// The kind of event typed at column 51 of `row` over the kind of `typed_over` columns shown
// there, which goes at the first key; an empty answer is asked again.
std::string enter_event_kind(pc::Machine& machine, int row, size_t typed_over = 0);

// The "---→ C/R/E " prompt at column 68 of `row`: 'C', 'R' or 'E' (either case); the prompt
// is blanked after every key, and any other key is read again.
char continue_repeat_end(pc::Machine& machine, int row);

// The lines of "D:EVENTS.IZT": for events 1 to 6 the day number, the date text and the kind,
// each in its print zone.
std::vector<std::string> event_list_lines(const EventList& events);
void write_events_izt(const pc::Files& files, const EventList& events);

// event_list_entry: the entry screen; events are appended after the last one, each on row
// 2 × (its place in this entry) + 4. E at a date field drops the event being entered and ends
// the entry; E at the C/R/E prompt keeps it and ends; the entry ends by itself after event 10
// (or when the list is full). The file is written at the end.
void event_list_entry(pc::Machine& machine, EventList& events);

}  // namespace kiro::radix_epoch
