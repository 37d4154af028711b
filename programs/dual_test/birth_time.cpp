/*
 * Recasts one chart for a newly typed birth time. The entry screen stores the time as text in the
 * chart record, and the recomputation derives everything else from that text: the hours, the
 * frame, the fast planets, then the equatorial positions and the speculum. These steps share the
 * chart-index cell and the ephemeris in the desk state, so their order matters.
 */
#include "programs/dual_test/birth_time.h"

#include "desk/event_entry.h"
#include "engine/apparent.h"
#include "engine/calendar.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "engine/units.h"
#include "programs/dual_test/charts.h"
#include "programs/dual_test/test_events.h"
#include "prompts/please_wait.h"
#include "radix_epoch/natal_charts.h"

namespace kiro::dual_test {

using namespace prompts;
using namespace radix_epoch;

namespace {

// The sample step of 0.01 day and the start 0.02 day back, in single precision.
constexpr SampleTiming kFastPlanetTiming{SampleClock::kRunningInstant, kSingleTwoHundredths,
                                         kSingleHundredth};

constexpr int kPromptRow = 12;
constexpr int kPromptColumn = 15;
constexpr int kTimeColumn = 36;
constexpr int kWaitRow = 14;
constexpr int kWaitColumn = 25;
constexpr int kTitleRow = 3;

}  // namespace

std::array<double, 2> fast_planet_samples(double jd0, double etfrac) {
  // The running clock starts 0.02 day before t and has moved on by 0.01 at the first sample: t =
  // 100 gives about 99.99 and 100.
  return sample_times(kFastPlanetTiming, jd0, etfrac);
}

void compute_fast_planets(pc::Screen& screen, DualTestState& s) {
  ChartState& chart = s.desk.chart;
  Ephemeris& eph = s.desk.ephemeris;
  const ChartRecord& r = chart.current();
  const ProgressLayout layout = right_column_planet_form().progress;
  eph.progress = {&screen, &s.desk.names, layout.name_row_base, layout.names.at(0, chart.K)};
  geocentric_samples(eph, fast_planet_samples(r.jd0, r.etfrac), kFastBodyCount);
  apparent_positions(eph, chart.positions, chart.K);
  // The progress record holds pointers to the screen and the name tables; emptying it keeps them
  // from outliving this call.
  eph.progress = {};
}

void recompute_birth_time(pc::Screen& screen, DualTestState& s) {
  ChartState& chart = s.desk.chart;
  // The steps below work on the chart this cell names, so it is set before the record is fetched.
  chart.K = s.K0();
  ChartRecord& r = chart.current();
  r.ut_display = "UT : " + r.time;
  read_fundamental_args(s.desk.ephemeris.args);
  // The hours must be renewed before the frame is cast; otherwise the frame would still belong to
  // the old time.
  r.ut = time_text_to_hours(r.time);
  chart_frame(chart, s.desk.names, radix_epoch::kNatalFrame);
  // Copied only after the frame is cast, so that the listing header shows the RAMC of the new
  // time.
  s.header.ramc_field = r.ramc_display;
  compute_fast_planets(screen, s);
  chart_equatorial(chart);
  chart_speculum(s);
  clear_ephemeris_arrays(s.desk.ephemeris);
}

void enter_new_birth_time(pc::Machine& machine, DualTestState& s) {
  pc::Screen& screen = machine.screen();
  const short k = s.K0();
  ChartRecord& r = s.desk.chart.record(k);
  screen.color(7, 0);
  screen.clear();
  screen.locate(kPromptRow, kPromptColumn);
  screen.cursor_on(false);
  screen.color(0, 2);
  screen.print(" New time (GMT) ---> __h__m__s ");
  const DigitResult time =
      enter_date_time_digits(machine, {kPromptRow, kTimeColumn, true, r.time}, kTimeFieldForm);
  screen.color(7, 0);
  // The digits typed so far may have overwritten the field, so the old time is printed over them.
  if (time.left) {
    screen.locate(kPromptRow, kTimeColumn);
    screen.print(r.time);
  } else {
    r.time = time.text;
  }
  prompts::show_please_wait(screen, kWaitRow, kWaitColumn);
  screen.locate(kTitleRow, right_column_planet_form().progress.title.at(0, k));
  screen.print(s.desk.names.ChartTitles.at(static_cast<size_t>(k)));
  recompute_birth_time(screen, s);
}

}  // namespace kiro::dual_test
