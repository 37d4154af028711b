/*
 * Runs the program from start-up to its exit: tables, combination of points, natal charts, event
 * list, then each event in turn. work_event prepares an event, and event_menu searches or shows
 * its results and tells main_loop whether to take the next event or begin its loop again. The
 * events to work are those from events.first + 1 to events.last, so moving first decides what is
 * worked again. The state lives in entry and is passed by reference through all steps.
 */
#include "programs/solar_return/program.h"

#include "desk/startup.h"
#include "engine/angles.h"
#include "programs/solar_return/aspect_listing.h"
#include "programs/solar_return/result_menu.h"
#include "programs/solar_return/solar_directions.h"
#include "programs/solar_return/solar_search.h"
#include "prompts/please_wait.h"
#include "radix_epoch/event_list.h"
#include "radix_epoch/natal_charts.h"

namespace kiro::solar_return {

using namespace prompts;
using namespace radix_epoch;

namespace {

constexpr int kHeadingRow = 3;
constexpr int kHeadingColumn = 9;
constexpr int kHeadingWidth = 44;  // the event heading and its blanks
constexpr int kWaitColumn = 33;

// What the main loop does after an event's result menu.
enum class AfterEvent { NextEvent, Restart };

// An event once its returns are worked: in print mode its aspects searched and printed;
// otherwise its result menu until a key that moves on.
AfterEvent event_menu(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  for (;;) {
    // In print mode no menu appears between events; the search runs once and the next event
    // follows.
    if (solar.search.print_mode == Output::Printer) {
      solar_directions_search(machine, state, solar);
      return AfterEvent::NextEvent;
    }
    switch (solar_result_menu(machine, state, solar)) {
      case 'C':
        solar_combination_menu(machine, solar.search);
        // With first at 0 the whole list is worked again under the new combination.
        solar.events.first = 0;
        return AfterEvent::Restart;
      case 'A':
        solar_directions_search(machine, state, solar);
        break;
      case 'X':
        solar.hardcopy = 0;
        return AfterEvent::NextEvent;
      case 'M':
        // Only events entered now are worked: if last goes from 3 to 5, first is 3 and the loop
        // takes 4 and 5.
        solar.events.first = solar.events.last;
        event_list_entry(machine, solar.events);
        clear_listing_arrays(solar);
        return AfterEvent::Restart;
    }
  }
}

}  // namespace

void fill_solar_tables(NameTables& names) {
  // The desk's tables are filled first, because the titles below replace entries in them.
  fill_name_tables(names, StartupOptions{});
  add_negative_aspect_angles(names);
  names.ChartTitles[2] = " R/E  ";
  for (int r = 0; r < kReturnCount; ++r) {
    names.ChartTitles[static_cast<size_t>(return_chart(r))] =
        kSolarReturnLabels[static_cast<size_t>(r)];
  }
}

void event_progress_header(pc::Screen& s, SolarReturnState& solar, int n) {
  const auto e = static_cast<size_t>(n);
  const EventList& events = solar.events;
  EventHeading& h = solar.heading;
  s.clear();
  // The three headings are stored for later use: the listings take the date line and the short
  // heading, the result menu the long one.
  h.date_line = "EVENT DATE : " + events.date[e];
  h.short_heading = events.number[e] + ".EVENT : " + events.kind[e];
  h.long_heading = events.number[e] + ".EVENT [ " + events.date[e] + "] : " + events.kind[e];
  s.locate(kHeadingRow, kHeadingColumn);
  s.cursor_on(false);
  s.color(14, 1);
  // The blanks fill the coloured bar to a fixed width: a heading of 30 characters is followed by
  // 14.
  s.print(" WORKING PRECESSION  " + h.long_heading +
          fn_blanks(kHeadingWidth - static_cast<double>(h.long_heading.size())));
  s.color(7, 0);
  prompts::show_please_wait(s, kWaitRow, kWaitColumn);
}

void work_event(pc::Machine& machine, DeskState& state, SolarReturnState& solar, int n) {
  // Set before the other steps because the menu and the listings find their event through solar.n.
  solar.n = static_cast<short>(n);
  event_progress_header(machine.screen(), solar, n);
  solar_returns(machine, state, solar);
  solar_directions_positions(state, solar);
}

void main_loop(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  load_chart_data(machine.files(), state, solar.charts);
  load_natal_planets(machine, state, solar.charts);
  solar.events.first = 0;
  solar.events.last = 0;
  event_list_entry(machine, solar.events);
  for (;;) {
    machine.screen().color(7, 0);
    AfterEvent after = AfterEvent::NextEvent;
    // The loop stops as soon as an event asks for a restart, leaving first as event_menu set it.
    for (int n = solar.events.first + 1; n <= solar.events.last && after == AfterEvent::NextEvent;
         ++n) {
      work_event(machine, state, solar, n);
      after = event_menu(machine, state, solar);
      if (after == AfterEvent::NextEvent) clear_listing_arrays(solar);
    }
    // Goes back without reloading the natal charts, which are read once before the loop.
    if (after == AfterEvent::Restart) continue;
    // After the last event its menu stays until more events are entered.
    solar.n = solar.events.last;
    while (solar_result_menu(machine, state, solar) != 'M') {
    }
    solar.events.first = solar.events.last;
    event_list_entry(machine, solar.events);
  }
}

void startup(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  machine.set_rows(25);
  machine.screen().color(7, 0);
  machine.screen().clear();
  fill_solar_tables(state.names);
  state.menu = read_menu_state_head(machine.files());
  // Needs the menu state read just before, which says which natal charts take part.
  solar.charts = natal_charts(state.menu.charts);
  solar_combination_menu(machine, solar.search);
  main_loop(machine, state, solar);
}

void entry(pc::Machine& machine) {
  DeskState state;
  SolarReturnState solar;
  startup(machine, state, solar);
}

}  // namespace kiro::solar_return
