/*
 * Turns the PRO and RE instants of the chosen key into full charts. The two frames are cast first,
 * then the base chart's planets are brought in if needed, then the planets and equatorial
 * positions of the progressed charts follow, and the solar arc comes last. Many of the called
 * functions work on chart K, so K is set again between the steps.
 */
#include "programs/progressions/progressed_charts.h"

#include <vector>

#include "desk/chart_files.h"
#include "engine/chart_frame.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"
#include "programs/progressions/solar_arc.h"
#include "transit_aspects/transit_planets.h"

namespace kiro::progressions {

using namespace transit_aspects;

namespace {

// KIRO_4's driver: the transit program's progress columns, its own ready value, and the time
// of the samples formed as the common driver forms it.
constexpr transit_aspects::TransitPlanetOptions kPlanetOptions{
    .derived_ready = kProgressedChartsReady, .timing = SampleTiming{}};
// These are selections u = 2n - 1, not key numbers: key 1 gives 1 and key 2 gives 3.
constexpr short kBija = 1;
constexpr short kSecond = 3;

}  // namespace

void cast_progressed_frame(ChartState& chart, const NameTables& names, int base, int k,
                           const ProgressedInstant& instant) {
  const ChartRecord& b = chart.record(base);
  ChartRecord& r = chart.record(k);
  r.longitude = b.longitude;
  r.latitude = b.latitude;
  r.delta_t = b.delta_t;
  // Takes the instant back to its midnight: t = 1000.25 has 18 hours, so JD0 = 1000.25 - 0.75 +
  // 2360000 = 2360999.5. The exact hours are used here, not the rounded ones meant for display.
  r.jd0 = instant.t - instant.hours / kHoursPerDay + kJdOffset;
  r.ut = instant.hours;
  chart.K = static_cast<short>(k);
  chart_frame(chart, names);
}

void load_base_planets(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  load_or_compute_planets(machine, state, [](pc::Machine& m, DeskState& s) {
    transit_aspects::compute_planets(m, s, kPlanetOptions);
  });
  tables.planets_loaded = 1;
}

void compute_progressed_charts(pc::Machine& machine, DeskState& state, ProgressionsState& tables) {
  ChartState& chart = state.chart;
  NameTables& names = state.names;
  const int base = state.base_chart;
  // The progressed instants are made of the base chart's instant and the event's date and time.
  const std::vector<InstantData> sources = {
      chart_instant_data(chart.record(base), base),
      without_delta_t(event_instant_data(chart.record(kChartEvent)))};
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    // For TERT I, u = 5: chart 2 takes entry 5 (PRO) and chart 3 takes entry 6 (RE).
    cast_progressed_frame(chart, names, base, k, tables.table.at(tables.u + k - kChartEvent));
    const ChartRecord& r = chart.record(k);
    check_instant(r.jd0 + r.etfrac, sources);
  }
  machine.screen().clear();
  names.ChartTitles[kChartEvent] = " PRO";
  names.ChartTitles[kChartPrenatal] = "  RE ";
  if (state.menu.positions_stored == 0 || tables.planets_loaded == 0) {
    load_base_planets(machine, state, tables);
  }
  // Casting the frames moved K on to chart 3, and the driver is given no chart index, so K goes
  // back to chart 2 first.
  chart.K = kChartEvent;
  transit_aspects::compute_planets(machine, state, kPlanetOptions);
  for (int k = kChartEvent; k <= kChartPrenatal; ++k) {
    chart.K = static_cast<short>(k);
    chart_equatorial(chart);
  }
  // The two TERT keys, u = 5 and 7, keep the house frames as cast above.
  if (tables.u == kBija || tables.u == kSecond) solar_arc_mc(chart, base);
}

}  // namespace kiro::progressions
