/*
 * Runs the lunar return job of the menu program. After a load the driver searches both returns
 * from the event held in chart 2, which the search then overwrites with the current return. It
 * goes on to compute the planets, frame charts 2 and 3 and date them, all before a page is built.
 * LunarReturnState carries the two return records from the search to the pages and to the export
 * labels, and the job and export hooks hold it by reference.
 */
#include "programs/lunar_return/program.h"

#include "desk/chart_files.h"
#include "desk/listings.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/chart_time.h"
#include "engine/ephemeris_tables.h"
#include "engine/planets.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"
#include "programs/lunar_return/lunar_listing.h"
#include "prompts/please_wait.h"
#include "prompts/wait_prompt.h"

namespace kiro::lunar_return {

using namespace prompts;

namespace {

constexpr int kPleaseWaitColumn = 32;
// The blanks that erase " PLEASE WAIT " when the base chart's planets were not computed.
constexpr int kPleaseWaitEraseColumn = 30;
// From column 30 the 20 blanks reach column 49, beyond both ends of the 13-character text that
// stands in columns 32 to 44.
constexpr int kPleaseWaitEraseWidth = 20;

}  // namespace

void set_event_displays(DeskState& state) {
  set_chart_displays(state.chart, state.names, kChartEvent);
}

void parse_event_data(DeskState& state) {
  derive_event(state);
  set_event_displays(state);
}

// Only the texts change here; the numbers follow when parse_event_data runs after the write.
void set_default_event_location(DeskState& state) {
  ChartRecord& event = state.chart.record(kChartEvent);
  event.long_text = kDefaultLongText;
  event.lat_text = kDefaultLatText;
  event.delta_t_text = kDefaultDeltaTText;
}

// Takes DELTA T off the UT in place, so it must run once per search: a second call would take it
// off again.
void frame_return_charts(DeskState& state) {
  ChartState& chart = state.chart;
  const ChartRecord& current = chart.record(kChartEvent);
  ChartRecord& prenatal = chart.record(kChartPrenatal);
  // Zero makes the subtraction in the loop leave the prenatal UT as found.
  prenatal.delta_t = 0;
  prenatal.place = current.place;
  prenatal.longitude = current.longitude;
  prenatal.latitude = current.latitude;
  // The current return's DELTA T is the event's.
  const InstantData event = event_instant_data(current);
  for (chart.K = kChartEvent; chart.K <= kChartPrenatal; ++chart.K) {
    // The found instant is ephemeris time; the chart's UT is that less its DELTA T.
    ChartRecord& c = chart.current();
    // With DELTA T 59 s a found 0.0100 h becomes 0.0100 - 0.0164 = -0.0064 h. JD0 is not moved
    // with it here, so the UT can be negative.
    c.ut = c.ut - c.delta_t / kSecondsPerHour;
    check_instant(c.jd0 + c.ut / kHoursPerDay, {event});
    chart_frame(chart, state.names, kFrameForm);
    chart_equatorial(chart);
  }
}

// Must follow frame_return_charts. It replaces the date the search wrote, which was that of the
// found ephemeris time; a UT of -0.0064 h belongs to the day before.
void date_return_charts(DeskState& state, LunarReturns& returns) {
  for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
    const ChartRecord& c = state.chart.record(i + kChartEvent);
    // JD0 ends in .5: half a day on, whatever its last bit, lies within the chart's date.
    const ChartDateTime shown = chart_date_time(state.chart.angle, c.jd0 + 0.5, c.ut, state.names);
    returns[static_cast<size_t>(i)].date_text = shown.date;
    returns[static_cast<size_t>(i)].time_text = shown.time;
  }
}

void lunar_return_driver(pc::Machine& machine, DeskState& state, LunarReturnState& lunar) {
  pc::Screen& s = machine.screen();
  set_event_displays(state);
  load_or_compute_planets(machine, state);
  const double event_jd0 = date_string_to_jd(state.chart.record(kChartEvent).date);
  prompts::show_please_wait_screen(s, prompts::kPleaseWaitRow, kPleaseWaitColumn);

  read_fundamental_args(state.ephemeris.args);
  // The search reads the event's UT from chart 2 and then stores the found instant there, so it
  // cannot be repeated on the same charts without the event being loaded again.
  lunar_return_search(s, state, lunar.returns, event_jd0);
  // A search that missed its tolerance has still left an instant in its chart, so the miss is told
  // here, by the label the search gave that chart.
  for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
    if (!lunar.returns[static_cast<size_t>(i)].met) {
      hold_unfound_return(
          machine, state.names.ChartLabels[static_cast<size_t>(i + kChartEvent)] + " RETURN");
    }
  }
  state.names.ChartTitles[kChartEvent] = "DIRECT";
  state.names.ChartTitles[kChartPrenatal] = "CONVERS";
  // The search leaves the Moon-only flag set; the return charts need the other planets too.
  state.ephemeris.moon_only = 0;
  if (state.planets_computed_this_run != 1) {
    s.locate(prompts::kPleaseWaitRow, kPleaseWaitEraseColumn);
    s.print(fn_blanks(kPleaseWaitEraseWidth));
  }

  // The fundamental arguments are those the search loaded.
  PlanetForm planets;
  // The export in lunar_pair_export is tied to this same value, so the two must change together.
  planets.derived_ready_value = kChartsReady;
  compute_planets_events(state.chart, state.ephemeris, {s, machine.files(), state.names}, planets);
  wait_for_return(machine, AfterPrompt::EraseRow);
  frame_return_charts(state);
  date_return_charts(state, lunar.returns);

  set_result_texts(state, lunar.returns);
  state.view_mode = kViewPositions;
  // The mode is set once, before the loop: P leaves it alone and leads on to chart 3, while M or C
  // turn it to the menu and end the job.
  for (int c = kChartEvent; c <= kChartPrenatal; ++c) {
    set_return_chart_texts(state, lunar.returns, c);
    show_return_chart(s, state, c);
    positions_footer_menu(machine, state, c, lunar_positions_bar([&] {
                            hardcopy_lunar_return(machine.printer(), state, c);
                          }));
    const bool continue_flag = state.view_mode != kViewMenu;
    if (!continue_flag) return;
  }
}

PairExport lunar_pair_export(const LunarReturnState& lunar) {
  PairExport pair;
  pair.ready = ready_flag(kChartsReady);
  pair.code = [](const DeskState&) { return kLunarExportCode; };
  // The dates are read from the records when the labels are asked for, not when the hook is built,
  // so `lunar` must outlive the returned object.
  pair.labels = [&lunar](const DeskState&) {
    return std::array<std::string, 2>{lunar.returns[kCurrentReturn].date_text,
                                      lunar.returns[kPrenatalReturn].date_text};
  };
  return pair;
}

EventEntryForm event_entry_form() {
  EventEntryForm form;
  form.reset_drawing_files = false;
  form.before_write = set_default_event_location;
  form.after_write = parse_event_data;
  return form;
}

MenuProgram menu_program(LunarReturnState& lunar) {
  MenuProgram program;
  program.own_items[kOwnItem] = true;
  program.job = [&lunar](pc::Machine& machine, DeskState& state) {
    lunar_return_driver(machine, state, lunar);
  };
  program.frame = kFrameForm;
  program.startup.aspect_angles = false;
  program.pair = lunar_pair_export(lunar);
  program.event_entry = event_entry_form();
  return program;
}

// Both objects live here until the menu program returns, which the references held by its hooks
// rely on.
void entry(pc::Machine& machine) {
  DeskState state;
  LunarReturnState lunar;
  run_menu_program(machine, state, menu_program(lunar));
}

}  // namespace kiro::lunar_return
