// What the tests of KIRO_4's screens share: a drive D: with a radix, an event at another place
// and a hand-over record, loaded as the program loads them, with the sub-menu's instants and
// header texts; `choose(u)` casts the progressed charts of a key as the sub-menu does.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "desk/startup.h"
#include "programs/progressions/progressed_charts.h"
#include "programs/progressions/progression_submenu.h"
#include "programs/progressions/state.h"
#include "tests/support/test_support.h"

namespace kiro::progressions {

inline const std::string kRadix = testing_support::chart_file(testing_support::kParisRadix);
inline const std::string kEvent = testing_support::chart_file(testing_support::kLondonEvent);

inline constexpr short kBija = 1, kSecond = 3, kTertOne = 5, kTertTwo = 7;

struct ProgressionsFixture {
  testing_support::TestMachine t;
  DeskState state;
  ProgressionsState tables;

  explicit ProgressionsFixture(const std::string& event = kEvent) {
    t.drive.write("RADIX.SEQ", kRadix);
    t.drive.write("EVENT.SEQ", event);
    t.drive.write("MENU_NUR.SEQ", " 1 4 7 0 0\r\n");
    fill_name_tables(state.names, StartupOptions{});
    state.menu = read_menu_state(t.machine.files());
    load_selected_chart(t.machine.files(), state);
    read_event_file(t.machine.files(), state);
    derive_event(state);
    start_progressions(state, tables);
  }

  // The progressed charts of selection u, as after its key in the sub-menu.
  void choose(short u) {
    tables.u = u;
    compute_progressed_charts(t.machine, state, tables);
  }
  void keys(const std::string& k) { t.backend.add_keys(k); }
  const pc::Screen& screen() { return t.machine.screen(); }
  std::string at(int row, int col, int n) { return screen().text_at(row, col, n); }
  int attr(int row, int col) { return screen().cell(row, col).attr; }
};

using testing_support::lines_of;

using testing_support::read_file;

}  // namespace kiro::progressions
