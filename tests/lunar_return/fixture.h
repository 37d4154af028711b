// What the lunar return tests share: a machine on a scripted keyboard and a fresh drive D:
// holding a radix, an epoch, an event and their planet files with a natal Moon of the test's
// choice, loaded into a desk state as KIRO_2 loads it; and the reading of printed and written
// files.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/ephemeris_tables.h"
#include "engine/moon_longitude.h"
#include "engine/units.h"
#include "platform/files.h"
#include "programs/lunar_return/lunar_search.h"
#include "programs/lunar_return/program.h"
#include "tests/support/test_support.h"

namespace kiro::lunar_return::testing {

// Born in Paris; the event a marriage there 25 years later, with its own DELTA T.
struct Dates {
  std::string birth_date = "03/10/1985";
  std::string birth_time = "14h30m00s";
  std::string event_date = "03/10/2010";
  std::string event_time = "12h00m00s";
};

struct LunarReturnFixture {
  explicit LunarReturnFixture(std::string keys = {}, double charts = 7, double positions_stored = 1)
      : t(std::move(keys)) {
    fill_name_tables(state.names, StartupOptions{.aspect_angles = false});
    state.menu = {.item = 1,
                  .menu = 3,
                  .charts = charts,
                  .positions_stored = positions_stored,
                  .base_exported = 0};
  }

  // Writes the radix (Paris), the epoch (born alike, in Lyon, a day later) and the event, and
  // loads the base chart of the record with its frame and the event, as the desk does before
  // the job.
  void load(const Dates& d = {}) {
    using testing_support::chart_file;
    testing_support::ChartLines epoch = testing_support::kLyonEpoch.at(
        jd_to_date_string(date_string_to_jd(d.birth_date) + 1), d.birth_time);
    epoch.delta_t = " 55";
    t.drive.write("RADIX.SEQ",
                  chart_file(testing_support::kParisRadix.at(d.birth_date, d.birth_time)));
    t.drive.write("EPOCH.SEQ", chart_file(epoch));
    t.drive.write("EVENT.SEQ",
                  chart_file(testing_support::kParisEvent.at(d.event_date, d.event_time)));
    load_selected_chart(t.machine.files(), state, kFrameForm);
    read_event_file(t.machine.files(), state);
    parse_event_data(state);
  }

  // The planet files of radix and epoch: the natal Moon given, the other bodies spread out.
  void write_natal_moon(double moon) const {
    std::string lines;
    for (int i = 1; i <= kBodyCount; ++i) {
      const double lon = i == kPointMoon ? moon : 33.3 * i;
      lines += pc::LineBuilder().number(lon).zone().number(i == kPointSun ? 0 : 0.5).str() + "\r\n";
    }
    t.drive.write("PL_RADIX.SEQ", lines);
    t.drive.write("PL_EPOCH.SEQ", lines);
  }

  double birth_instant() const {
    const ChartRecord& b = state.chart.record(state.base_chart);
    return b.jd0 + b.ut / kHoursPerDay;
  }
  double event_jd0() const { return date_string_to_jd(state.chart.record(kChartEvent).date); }
  double event_instant() const {
    return event_jd0() + state.chart.record(kChartEvent).ut / kHoursPerDay;
  }

  // The Moon at x as the search evaluates it.
  static double moon_at(double x) {
    Ephemeris eph;
    read_fundamental_args(eph.args);
    return moon_longitude_at(eph, x, kLunarReturnMoon);
  }

  pc::Machine& machine() { return t.machine; }
  pc::Screen& screen() { return t.machine.screen(); }
  const std::vector<std::string>& frames() const { return t.backend.frames(); }

  testing_support::TestMachine t;
  DeskState state;
  LunarReturnState lunar;
};

// The angle from b to a, in (-180, 180].
inline double angle_between(double a, double b) {
  return 180 - fn_norm_deg(180 - (a - b));
}

using testing_support::read_file;

using testing_support::lines_of;

}  // namespace kiro::lunar_return::testing
