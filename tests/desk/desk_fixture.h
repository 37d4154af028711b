// What the desk's tests share: a machine on a scripted keyboard and a fresh drive D:, a desk
// state with the start-up tables, the chart and event files of a small drive, and the ways a
// routine leaves the program.
#pragma once

#include <string>
#include <utility>

#include "desk/desk_state.h"
#include "desk/startup.h"
#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace kiro::desk_testing {

inline const std::string kRadixFile = testing_support::chart_file(testing_support::kViennaRadix);
inline const std::string kEpochFile = testing_support::chart_file(testing_support::kLinzEpoch);
inline const std::string kEventFile = testing_support::chart_file(testing_support::kGrazEvent);
// item 3, menu 7, radix, positions not stored, base chart not exported
inline const std::string kMenuRecord = " 3  7  7  0  0\r\n";

struct DeskFixture {
  explicit DeskFixture(std::string keys = {}) : t(std::move(keys)) {
    fill_name_tables(state.names, StartupOptions{});
  }
  // The chart files, the event and the hand-over record that a menu program finds at start.
  void write_drive() const {
    t.drive.write("RADIX.SEQ", kRadixFile);
    t.drive.write("EPOCH.SEQ", kEpochFile);
    t.drive.write("EVENT.SEQ", kEventFile);
    t.drive.write("MENU_NUR.SEQ", kMenuRecord);
  }
  pc::Machine& machine() { return t.machine; }
  pc::Screen& screen() { return t.machine.screen(); }

  testing_support::TestMachine t;
  DeskState state;
};

// The program file a routine started, "" when it returned.
template <class F>
std::string started_program(F&& f) {
  try {
    f();
  } catch (const pc::ProgramStart& start) {
    return start.program;
  }
  return "";
}

// Whether a routine ended the program.
template <class F>
bool ends_program(F&& f) {
  try {
    f();
  } catch (const pc::ProgramEnd&) {
    return true;
  }
  return false;
}

// The error report a routine ended with, "" when it did not fail.
template <class F>
std::string failure_of(F&& f) {
  try {
    f();
  } catch (const pc::Failure& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace kiro::desk_testing
