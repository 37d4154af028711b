/*
 * Turns the text records of the chart and event files into the chart state that a menu program
 * works on, and back into records for writing. A base chart passes from file to texts, then to
 * numbers and displays, then through its time frame to a check of its instant. An event takes two
 * calls: read_event_file fills the texts and derive_event the numbers and labels, so the second
 * must follow the first. Planet loading relies on the base chart index that load_selected_chart
 * leaves in the shared state.
 */
#include "desk/chart_files.h"

#include <cmath>

#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/planets.h"

namespace kiro {
namespace {

constexpr short kSingleChartProgress = 1;
constexpr char kDittoMark = '"';

// The packed D.MMSS text with its sign as decimal degrees.
double packed_degrees(const std::string& text) {
  // The sign is taken off before the conversion and put back after it: "-9.3000" becomes 9.30,
  // then 9.5, and returns as -9.5.
  double v = pc::number_value(text);
  return SGN(v) * fn_dms_to_dec(std::fabs(v));
}

}  // namespace

ChartDataRecord read_chart_data_record(const pc::Files& files, std::string_view file_name) {
  pc::InputFile in = files.open_input(file_name);
  ChartDataRecord r;
  // The order of this list is the order of the items in the file; moving an entry would put texts
  // into the wrong fields without an error.
  for (std::string* item :
       {&r.name, &r.place, &r.date, &r.time, &r.long_text, &r.lat_text, &r.delta_t_text}) {
    *item = in.read_item();
  }
  return r;
}

std::vector<std::string> EventRecord::lines() const {
  // Must keep the same order as the reading list in read_event_record, or a written event would
  // not read back.
  return {kind, place, date, time, long_text, lat_text, delta_t_text};
}

EventRecord read_event_record(const pc::Files& files) {
  pc::InputFile in = files.open_input(kEventFile);
  EventRecord e;
  for (std::string* line :
       {&e.kind, &e.place, &e.date, &e.time, &e.long_text, &e.lat_text, &e.delta_t_text}) {
    *line = in.read_line();
  }
  return e;
}

void write_event_record(const pc::Files& files, const EventRecord& event) {
  files.write_lines(kEventFile, event.lines());
}

EventRecord event_record_of(const ChartRecord& c) {
  // Filled by position, so it depends on the member order of EventRecord.
  return {c.kind, c.place, c.date, c.time, c.long_text, c.lat_text, c.delta_t_text};
}

void set_event_texts(ChartRecord& c, const EventRecord& e) {
  c.kind = e.kind;
  c.place = e.place;
  c.date = e.date;
  c.time = e.time;
  c.long_text = e.long_text;
  c.lat_text = e.lat_text;
  c.delta_t_text = e.delta_t_text;
}

short base_chart_of(double charts) {
  // With the radix selector 7, a selector of 8 gives 1, the epoch, while 9 gives 2 and falls back
  // to the radix.
  return CINT(charts - kSelectorRadix) == kChartEpoch ? kChartEpoch : kChartRadix;
}

const char* chart_file_name(int k) {
  return k == kChartEpoch ? kEpochFile : kRadixFile;
}

void set_place_numbers(ChartRecord& c) {
  c.longitude = packed_degrees(c.long_text);
  c.latitude = packed_degrees(c.lat_text);
  c.delta_t = pc::number_value(c.delta_t_text);
}

void set_chart_displays(ChartState& chart, const NameTables& names, int k) {
  ChartRecord& c = chart.record(k);
  chart.point = 0;
  format_angle(chart.angle, c.longitude, chart.point, names);
  // Copied before the latitude is formatted, since both calls work on the same chart.angle.
  c.long_display = "LONG :" + chart.angle.texts.sign_or_blank;
  format_angle(chart.angle, c.latitude, chart.point, names);
  c.lat_display = "LAT  :" + chart.angle.texts.sign_or_blank;
  check_index(k, static_cast<int>(names.ChartTitles.size()), "chart title");
  c.date_display = names.ChartTitles[k] + ": " + c.date;
  c.ut_display = "UT : " + c.time;
}

void set_chart_texts(ChartRecord& c, const ChartDataRecord& data) {
  c.place = data.place;
  c.date = data.date;
  c.time = data.time;
  c.long_text = data.long_text;
  c.lat_text = data.lat_text;
  c.delta_t_text = data.delta_t_text;
}

void copy_chart_texts(const ChartRecord& c, ChartDataRecord& data) {
  // The name in `data` is left as it was, because a ChartRecord's texts here do not include it.
  data.place = c.place;
  data.date = c.date;
  data.time = c.time;
  data.long_text = c.long_text;
  data.lat_text = c.lat_text;
  data.delta_t_text = c.delta_t_text;
}

void set_chart_data(ChartState& chart, const NameTables& names, int k,
                    const ChartDataRecord& data) {
  chart.base_name = data.name;
  ChartRecord& c = chart.record(k);
  set_chart_texts(c, data);
  // Comes before the displays, which format the longitude and latitude set here.
  set_place_numbers(c);
  set_chart_displays(chart, names, k);
}

InstantData chart_instant_data(const ChartRecord& c, int k) {
  return {chart_file_name(k), c.jd0, c.ut, c.delta_t};
}

InstantData event_instant_data(const ChartRecord& e) {
  // The Julian day is worked out from the date text, as derive_event does not set one.
  return {kEventFile, date_string_to_jd(e.date), e.ut, e.delta_t};
}

void check_chart_instant(const ChartState& chart, int k) {
  const ChartRecord& c = chart.record(k);
  if (!usable_instant(c.jd0, c.etfrac)) report_unusable_instant({chart_instant_data(c, k)});
}

void load_selected_chart(const pc::Files& files, DeskState& state, const FrameForm& frame) {
  const short k = base_chart_of(state.menu.charts);
  state.chart.K = k;
  set_chart_data(state.chart, state.names, k, read_chart_data_record(files, chart_file_name(k)));
  state.base_chart = k;
  chart_set_time(state.chart, state.names, frame);
  // Stands last because set_chart_data does not fill the jd0 and etfrac that the check tests.
  check_chart_instant(state.chart, k);
}

void read_event_file(const pc::Files& files, DeskState& state) {
  if (state.event_loaded == 1) return;
  set_event_texts(state.chart.record(kChartEvent), read_event_record(files));
  state.event_loaded = 1;
}

void derive_event(DeskState& state) {
  ChartRecord& e = state.chart.record(kChartEvent);
  set_place_numbers(e);
  // set_place_numbers leaves UT alone, so it is derived separately here.
  e.ut = time_text_to_hours(e.time);
  state.event_date_label = "EVENT DATE : " + e.date;
  state.event_time_label = std::string("  ") + kDittoMark + "   TIME : " + e.time;
}

bool load_or_compute_planets(pc::Machine& machine, DeskState& state, const ProgramStep& compute) {
  ChartState& chart = state.chart;
  // The base chart, whatever chart a job left in the cell: a cell above 1 would make the
  // driver compute the derived charts instead.
  chart.K = state.base_chart;
  const EngineIo io{machine.screen(), machine.files(), state.names};
  // Held from before the computation, since a program's own step receives the whole state, this
  // flag included.
  const bool computing = state.menu.positions_stored == 0;
  if (computing) {
    machine.screen().clear();
    state.ephemeris.progress_column = kSingleChartProgress;
    if (compute) {
      compute(machine, state);
    } else {
      // Turns the index back into a selector: 7 + 0 for the radix, 7 + 1 for the epoch.
      compute_planets(chart, state.ephemeris, io, kSelectorRadix + state.base_chart,
                      state.menu.positions_stored);
    }
    state.planets_computed_this_run = 1;
  } else {
    read_planet_file(chart, io);
  }
  chart_equatorial(chart);
  check_chart_positions(chart, chart.K);
  return computing;
}

}  // namespace kiro
