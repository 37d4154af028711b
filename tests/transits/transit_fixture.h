// What the tests of KIRO_5's screens share: a drive D: with a radix, an event and a hand-over
// record, loaded as the program loads them, and the reading of the printer's file.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "desk/startup.h"
#include "engine/angle_format.h"
#include "programs/transits/base_chart.h"
#include "programs/transits/prenatal.h"
#include "programs/transits/state.h"
#include "tests/support/test_support.h"
#include "transit_aspects/transit_planets.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transits {

inline const std::string kDeg(1, kDegreeSign);

inline const std::string kRadix = testing_support::chart_file(testing_support::kParisRadix);
// The epoch: born in Paris too, the DELTA T of its year.
inline const std::string kEpoch = testing_support::chart_file([] {
  testing_support::ChartLines epoch = testing_support::kParisRadix.at("05/30/1984", "09h10m00s");
  epoch.delta_t = " 54";
  return epoch;
}());
inline const std::string kEvent = testing_support::chart_file(testing_support::kLondonEvent);

// The radix (or with charts 8 the epoch) and the event loaded; `setup()` adds the base chart's
// planets and the derived charts. Keys for the routine under test go in with `keys()`.
struct TransitFixture {
  testing_support::TestMachine t;
  DeskState state;
  TransitsState tables;

  explicit TransitFixture(int menu = 5, int charts = 7) {
    t.drive.write("RADIX.SEQ", kRadix);
    t.drive.write("EPOCH.SEQ", kEpoch);
    t.drive.write("EVENT.SEQ", kEvent);
    t.drive.write("MENU_NUR.SEQ",
                  " 5 " + std::to_string(menu) + " " + std::to_string(charts) + " 0 0\r\n");
    fill_name_tables(state.names, StartupOptions{.mundane_aspects = true});
    state.menu = read_menu_state(t.machine.files());
    load_selected_chart(t.machine.files(), state);
    read_event_file(t.machine.files(), state);
    derive_event(state);
  }

  void setup() {
    load_base_planets(t.machine, state, tables);
    prenatal_charts_setup(t.machine, state, tables);
  }
  void keys(const std::string& k) { t.backend.add_keys(k); }
  bool keys_left() const { return !t.backend.keys_exhausted(); }
  const pc::Screen& screen() { return t.machine.screen(); }
  std::string at(int row, int col, int n) { return screen().text_at(row, col, n); }
};

using testing_support::read_file;

using testing_support::lines_of;

}  // namespace kiro::transits
