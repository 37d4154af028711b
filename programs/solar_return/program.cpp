/*
 * Runs the program from start-up through the events. kiro8_startup prepares the tables, the chart
 * selection and the combination, then enters kiro8_main_loop, which never returns. The loop works
 * events first + 1 to last of k8.events; a menu choice changes that pair and asks for a restart.
 * For each event work_event sets k8.n and the headings and works the returns and directions, and
 * only then does event_menu show the menu or, in print mode, search without one.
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
AfterEvent event_menu(pc::Machine& machine, DeskState& state, Kiro8State& k8) {
  for (;;) {
    if (k8.search.print_mode == kToPrinter) {
      solar_directions_search(machine, state, k8);
      return AfterEvent::NextEvent;
    }
    switch (solar_result_menu(machine, state, k8)) {
      case 'C':
        solar_combination_menu(machine, k8.search);
        // With first at 0 the restarted loop begins again at event 1, so the whole list is worked
        // with the new combination.
        k8.events.first = 0;
        return AfterEvent::Restart;
      case 'A':
        solar_directions_search(machine, state, k8);
        break;
      case 'X':
        k8.hardcopy = 0;
        return AfterEvent::NextEvent;
      case 'M':
        // Raising first to last keeps the events already listed out of the restarted loop: with
        // last at 3, first becomes 3, and if the entry raises last to 5, events 4 and 5 are
        // worked.
        k8.events.first = k8.events.last;
        event_list_entry(machine, k8.events);
        clear_listing_arrays(k8);
        return AfterEvent::Restart;
    }
  }
}

}  // namespace

void fill_solar_tables(NameTables& names) {
  // The desk's tables are filled first, so that the titles written below replace the desk's own.
  fill_name_tables(names, StartupOptions{});
  add_negative_aspect_angles(names);
  names.ChartTitles[2] = " R/E  ";
  for (int r = 0; r < kReturnCount; ++r) {
    names.ChartTitles[static_cast<size_t>(return_chart(r))] =
        kSolarReturnLabels[static_cast<size_t>(r)];
  }
}

void event_progress_header(pc::Screen& s, Kiro8State& k8, int n) {
  const auto e = static_cast<size_t>(n);
  const EventList& events = k8.events;
  EventHeading& h = k8.heading;
  s.clear();
  // The three headings outlive this screen: the listings take date_line and short_heading, the
  // result menu takes long_heading.
  h.date_line = "EVENT DATE : " + events.date[e];
  h.short_heading = events.number[e] + ".EVENT : " + events.kind[e];
  h.long_heading = events.number[e] + ".EVENT [ " + events.date[e] + "] : " + events.kind[e];
  s.locate(kHeadingRow, kHeadingColumn);
  s.cursor_on(false);
  s.color(14, 1);
  // Blanks fill the heading up to 44 characters, so the coloured bar keeps its length from event
  // to event: a heading of 30 gets 14 blanks.
  s.print(" WORKING PRECESSION  " + h.long_heading +
          fn_blanks(kHeadingWidth - static_cast<double>(h.long_heading.size())));
  s.color(7, 0);
  prompts::show_please_wait(s, kWaitRow, kWaitColumn);
}

void work_event(pc::Machine& machine, DeskState& state, Kiro8State& k8, int n) {
  // The result menu and the hit listings read the current event from k8.n, not from an argument.
  k8.n = static_cast<short>(n);
  event_progress_header(machine.screen(), k8, n);
  solar_returns(machine, state, k8);
  solar_directions_positions(state, k8);
}

void kiro8_main_loop(pc::Machine& machine, DeskState& state, Kiro8State& k8) {
  load_chart_data(machine.files(), state, k8.charts);
  load_natal_planets(machine, state, k8.charts);
  k8.events.first = 0;
  k8.events.last = 0;
  event_list_entry(machine, k8.events);
  for (;;) {
    machine.screen().color(7, 0);
    AfterEvent after = AfterEvent::NextEvent;
    // Events count from 1. A restart ends the loop at once, and when first equals last it runs no
    // round.
    for (int n = k8.events.first + 1; n <= k8.events.last && after == AfterEvent::NextEvent; ++n) {
      work_event(machine, state, k8, n);
      after = event_menu(machine, state, k8);
      if (after == AfterEvent::NextEvent) clear_listing_arrays(k8);
    }
    if (after == AfterEvent::Restart) continue;
    // After the last event its menu stays until more events are entered.
    k8.n = k8.events.last;
    while (solar_result_menu(machine, state, k8) != 'M') {
    }
    k8.events.first = k8.events.last;
    event_list_entry(machine, k8.events);
  }
}

void kiro8_startup(pc::Machine& machine, DeskState& state, Kiro8State& k8) {
  machine.set_rows(25);
  machine.screen().color(7, 0);
  machine.screen().clear();
  fill_solar_tables(state.names);
  state.menu = read_menu_state_head(machine.files());
  // The chart selection comes from the hand-over record, so the record must be read before this
  // line.
  k8.charts = natal_charts(state.menu.charts);
  solar_combination_menu(machine, k8.search);
  kiro8_main_loop(machine, state, k8);
}

void kiro8_entry(pc::Machine& machine) {
  DeskState state;
  // Both states live in this frame for the whole run, since kiro8_startup does not return.
  Kiro8State k8;
  kiro8_startup(machine, state, k8);
}

}  // namespace kiro::solar_return
