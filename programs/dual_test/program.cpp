/*
 * Drives a whole run: setup, questions, loading of the charts, then a loop that computes an event,
 * shows or prints its hits and acts on the key from the result menu. One state object, created at
 * the entry, carries the mode, settings, events and hits through these steps. The mode and the
 * charts must be known before the main loop starts, because both the questions asked and the test
 * chosen depend on them.
 */
#include "programs/dual_test/program.h"

#include "desk/startup.h"
#include "engine/names.h"
#include "programs/dual_test/birth_time.h"
#include "programs/dual_test/charts.h"
#include "programs/dual_test/dual_test.h"
#include "programs/dual_test/result_menu.h"
#include "programs/dual_test/screens.h"
#include "programs/dual_test/test_events.h"
#include "prompts/please_wait.h"

namespace kiro::dual_test {

using namespace prompts;
using namespace radix_epoch;
using namespace results;

namespace {

constexpr int kScreenRows = 25;

void please_wait(pc::Machine& machine) {
  prompts::show_please_wait_screen(machine.screen(), prompts::kPleaseWaitRow);
}

}  // namespace

void run_event(pc::Machine& machine, DualTestState& s, int i) {
  const TestEventList& events = s.events;
  // The menu, the printed listing and the orb statistics find their event through this field.
  s.run.current = static_cast<short>(i);
  s.header.date_field = "EVENT DATE : " + events.date_of(i);
  s.header.event_line = events.number_of(i) + ".EVENT :" + events.kind_of(i);
  start_hit_count(s.hits);
  s.caption_flag = kCaption;
  if (s.mode == kModeCorrection) {
    correction_event(machine.screen(), s, i);
  } else {
    dual_test_event(machine.screen(), s, i);
  }
  // The count passed here is the one the test has just stored, so the sort has to follow the
  // search.
  sort_aspect_hits(s.hits, events.hits_of(i));
}

bool correction_followup(pc::Machine& machine, DualTestState& s, int key) {
  if (key == 'T') {
    enter_new_birth_time(machine, s);
  } else if (key == 'C') {
    machine.screen().clear();
    const double combination = correction_combination_menu(machine);
    // Leaving before the reset below keeps the hits and the old combination, so the caller can
    // show the same menu again.
    if (combination == kExitCombination) return false;
    s.run.combination = combination;
  }
  s.run.first_event = 1;
  clear_aspect_hits(s);
  return true;
}

void main_loop(pc::Machine& machine, DualTestState& s) {
  pc::Screen& screen = machine.screen();
  TestEventList& events = s.events;
  if (s.mode == kModeCorrection) {
    const double combination = correction_combination_menu(machine);
    if (combination == kExitCombination) {
      screen.clear();
      machine.end_program();
    }
    s.run.combination = combination;
  }
  s.run.first_event = 1;
  events.screen_position = 0;
  events.count = 0;
  event_list_entry(machine, events);
  // The row of the orb question is worked out from the screen position left by the event entry, so
  // this call comes after it.
  ask_orb_and_output(machine, s);
  load_chart_data(machine, s);
  if (s.positions_read == 1) please_wait(machine);
  const ChartRecord& tested = s.desk.chart.record(s.K0());
  s.header.ramc_field = tested.ramc_display;
  s.header.long_field = tested.long_display;
  s.header.lat_field = tested.lat_display;

  int i = s.run.first_event;
  // `run` tells whether event i still has to be computed; when a key starts nothing it stays false
  // and the loop goes straight back to the menu.
  for (bool run = true;;) {
    if (run && i > events.count) {
      // Nothing (more) to run: the menu of the last event, where M adds events.
      i = events.count;
    } else if (run) {
      run_event(machine, s, i);
      if (s.run.output == Output::Printer) {
        please_wait(machine);
        print_listing(machine.printer(), s);
        // On the printer the events follow one another without a menu; only the last one stops at
        // it.
        if (i < events.count) {
          ++i;
          continue;
        }
      } else {
        show_event_hits(machine, s, i);
      }
    }
    run = false;
    // Set again because the fallback to the last event changes i without passing through
    // run_event.
    s.run.current = static_cast<short>(i);
    const int key = dual_test_result_menu(machine, s);
    if (key == 'H') {
      print_listing(machine.printer(), s);
    } else if (key == 'X') {
      clear_aspect_hits(s);
      please_wait(machine);
      if (i < events.count) {
        ++i;
        run = true;
      }
    } else if (key == 'M') {
      events.screen_position = 0;
      // With 3 events the next run starts at 4; if none is added, 4 lies above the count and the
      // menu of event 3 returns.
      s.run.first_event = static_cast<short>(events.count + 1);
      event_list_entry(machine, events);
      clear_aspect_hits(s);
      please_wait(machine);
      i = s.run.first_event;
      run = true;
    } else if (s.mode == kModeCorrection && correction_followup(machine, s, key)) {
      i = s.run.first_event;
      run = true;
    }
  }
}

void startup(pc::Machine& machine, DualTestState& s) {
  machine.set_rows(kScreenRows);
  machine.screen().color(7, 0);
  machine.screen().clear();
  fill_name_tables(s.desk.names, StartupOptions{});
  add_negative_aspect_angles(s.desk.names);
  s.desk.menu = read_menu_state_head(machine.files());
  // Only 4 is tested for later, so another value here runs as the dual test.
  s.mode = s.desk.menu.item;
  s.charts = radix_epoch::natal_charts(s.desk.menu.charts);
  main_loop(machine, s);
}

void entry(pc::Machine& machine) {
  DualTestState s;
  startup(machine, s);
}

}  // namespace kiro::dual_test
