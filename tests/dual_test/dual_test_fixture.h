// What the tests of KIRO_7M share: a drive D: with a radix and an epoch, the program's state
// with the charts of a selector loaded from there (their planets computed), and events.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "desk/startup.h"
#include "engine/calendar.h"
#include "engine/names.h"
#include "programs/dual_test/charts.h"
#include "programs/dual_test/state.h"
#include "tests/support/test_support.h"

namespace kiro::dual_test {

inline const std::string kRadixFile = testing_support::chart_file(testing_support::kParisRadix);
inline const std::string kEpochFile = testing_support::chart_file(testing_support::kLyonEpoch);

// The charts of the hand-over record's selector for item `mode`, loaded as the program loads
// them, the planets computed (no planet file was stored), and a key script for the machine.
struct DualTestFixture {
  testing_support::TestMachine t;
  DualTestState s;

  explicit DualTestFixture(double selector, short mode = kModeDualTest, std::string keys = {})
      : t(std::move(keys), "KIRO_7M") {
    t.drive.write("RADIX.SEQ", kRadixFile);
    t.drive.write("EPOCH.SEQ", kEpochFile);
    fill_name_tables(s.desk.names, StartupOptions{});
    add_negative_aspect_angles(s.desk.names);
    s.mode = mode;
    s.desk.menu = {.item = mode, .menu = 1, .charts = selector};
    s.charts = radix_epoch::natal_charts(selector);
    load_chart_data(t.machine, s);
  }

  // Event n + 1 on `date` ("MM/DD/YYYY"), as the entry screen keeps it.
  int add_event(const std::string& date, const std::string& kind) {
    const auto n = static_cast<size_t>(++s.events.count);
    s.events.date[n] = date;
    s.events.number[n] = (n < 10 ? " " : "") + std::to_string(n);
    s.events.kind[n] = kind;
    s.events.day[n] = date_string_to_jd(date);
    return s.events.count;
  }

  void set_orb(double minutes) {
    s.run.orb_minutes = minutes;
    s.run.orb = minutes / 60;
  }
};

using testing_support::read_file;

using testing_support::lines_of;

}  // namespace kiro::dual_test
