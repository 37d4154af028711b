// What the solar-return tests share: a machine on a scripted keyboard with a drive D: holding a
// radix (Vienna) and an epoch (Linz), loaded with their planets as KIRO_8 loads them, events
// put straight into the list, and the reading of the printer's file.
#pragma once

#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "platform/screen.h"
#include "programs/solar_return/program.h"
#include "programs/solar_return/solar_state.h"
#include "radix_epoch/event_list.h"
#include "radix_epoch/natal_charts.h"
#include "tests/support/test_support.h"

namespace kiro::solar_return::testing {

struct Birth {
  std::string date;
  std::string time;
};

inline const Birth kRadixBirth{"05/17/1950", "14h30m00s"};
inline const Birth kEpochBirth{"08/09/1949", "03h10m00s"};

struct SolarReturnFixture {
  explicit SolarReturnFixture(double selector = 9, std::string keys = {}) : t(std::move(keys)) {
    fill_solar_tables(state.names);
    state.menu = {
        .item = 5, .menu = 7, .charts = selector, .positions_stored = 0, .base_exported = 0};
    solar.charts = radix_epoch::natal_charts(selector);
  }

  void write_charts(const Birth& radix = kRadixBirth, const Birth& epoch = kEpochBirth) const {
    using testing_support::chart_file;
    t.drive.write("RADIX.SEQ",
                  chart_file(testing_support::kViennaRadix.at(radix.date, radix.time)));
    t.drive.write("EPOCH.SEQ", chart_file(testing_support::kLinzEpoch.at(epoch.date, epoch.time)));
  }

  // The natal charts of the selector with their planets, computed and written.
  void load(const Birth& radix = kRadixBirth, const Birth& epoch = kEpochBirth) {
    write_charts(radix, epoch);
    load_chart_data(t.machine.files(), state, solar.charts);
    load_natal_planets(t.machine, state, solar.charts);
  }

  // Event n of the list, as the entry leaves it.
  void add_event(int n, const std::string& date, const std::string& kind) {
    const auto e = static_cast<size_t>(n);
    solar.events.date[e] = date;
    solar.events.number[e] = radix_epoch::event_number_text(n);
    solar.events.kind[e] = kind;
    solar.events.day[e] = radix_epoch::event_day_number(date);
    if (solar.events.last < n) solar.events.last = static_cast<short>(n);
  }

  // The returns, their charts and the directions of event n.
  void work(int n) { work_event(t.machine, state, solar, n); }

  pc::Screen& screen() { return t.machine.screen(); }
  std::string row(int r) { return screen().row_text(r); }

  std::vector<std::string> printed() const {
    return testing_support::lines_of(testing_support::read_file(t.drive.printer()),
                                     testing_support::LineEnd::kKeepCr);
  }

  testing_support::TestMachine t;
  DeskState state;
  SolarReturnState solar;
};

using testing_support::trimmed;

}  // namespace kiro::solar_return::testing
