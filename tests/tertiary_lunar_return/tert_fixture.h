// What the tertiary lunar return tests share: a machine on a scripted keyboard and a fresh
// drive D: holding a radix, an event and the radix's planet file, with a natal Moon of the
// test's choice, loaded into a desk state as the program loads it.
#pragma once

#include <string>
#include <utility>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "engine/moon_longitude.h"
#include "platform/files.h"
#include "programs/tertiary_lunar_return/tert_returns.h"
#include "tests/support/test_support.h"

namespace kiro::tertiary_lunar_return::testing {

// The drive of the desk's tests: radix born in Vienna, the event a wedding in Graz.
struct Dates {
  std::string birth_date = "05/17/1950";
  std::string birth_time = "14h30m00s";
  std::string event_date = "06/15/1990";
  std::string event_time = "10h30m00s";
};

struct TertFixture {
  explicit TertFixture(std::string keys = {}) : t(std::move(keys)) {
    fill_name_tables(state.names, StartupOptions{});
    state.menu = {.item = 5, .menu = 7, .charts = 7, .positions_stored = 1, .base_exported = 0};
  }

  // Writes the radix, the epoch (born alike, in Linz) and the event and loads the base chart of
  // the record (with its frame) and the event (chart 2 with its numbers and labels), as the
  // desk does before the job.
  void load(const Dates& d = {}) {
    using testing_support::chart_file;
    const testing_support::ChartLines radix =
        testing_support::kViennaRadix.at(d.birth_date, d.birth_time);
    testing_support::ChartLines epoch = radix;
    epoch.place = "Linz";
    t.drive.write("RADIX.SEQ", chart_file(radix));
    t.drive.write("EPOCH.SEQ", chart_file(epoch));
    t.drive.write("EVENT.SEQ",
                  chart_file(testing_support::kGrazEvent.at(d.event_date, d.event_time)));
    load_selected_chart(t.machine.files(), state);
    read_event_file(t.machine.files(), state);
    derive_event(state);
  }

  // The correction of the key for the loaded dates, as the listing will compute it.
  double precession(short select) {
    TertiaryLunarReturnState probe;
    probe.event_ut = state.chart.record(kChartEvent).ut;
    probe.select = select;
    compute_operational_dates(state, probe);
    precession_between(state, probe);
    return probe.prec;
  }

  // The planet files of radix and epoch with the natal Moon given and the other bodies at 0;
  // the job reads them since the hand-over record says the positions are stored.
  void write_natal_moon(double moon) const {
    std::string lines;
    for (int i = 1; i <= kBodyCount; ++i) {
      lines += pc::LineBuilder().number(i == kPointMoon ? moon : 0).zone().number(0).str() + "\r\n";
    }
    t.drive.write("PL_RADIX.SEQ", lines);
    t.drive.write("PL_EPOCH.SEQ", lines);
  }

  // The Moon's longitude at x with the search's own evaluation, reduced to [0, 360).
  double moon_at(double x) {
    Ephemeris eph;
    read_fundamental_args(eph.args);
    return fn_norm_deg(moon_longitude_at(eph, x));
  }

  pc::Machine& machine() { return t.machine; }
  pc::Screen& screen() { return t.machine.screen(); }

  testing_support::TestMachine t;
  DeskState state;
  TertiaryLunarReturnState tert;
};

// The angle from b to a reduced to (-180, 180].
inline double angle_between(double a, double b) {
  double d = fn_norm_deg(a - b);
  return d > 180 ? d - 360 : d;
}

}  // namespace kiro::tertiary_lunar_return::testing
