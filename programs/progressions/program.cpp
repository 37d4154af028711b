/*
 * Connects the progression sub-menu, the export of the progressed pair and the digit entry colours
 * to the desk's menu loop, with the tables shared by reference between the callbacks.
 */
#include "programs/progressions/program.h"

#include "programs/progressions/progressed_charts.h"
#include "programs/progressions/progression_export.h"
#include "programs/progressions/progression_submenu.h"

namespace kiro::progressions {
namespace {

// A refused date or time is shown again in yellow on magenta.
constexpr DigitEntryForm kDigitForm{.retry_fg = 14, .retry_bg = 5};

}  // namespace

MenuProgram menu_program(ProgressionsState& tables) {
  MenuProgram program;
  program.own_items[kProgressionsItem] = true;
  program.job = [&tables](pc::Machine& machine, DeskState& state) {
    progression_submenu(machine, state, tables);
  };
  program.before_export = [&tables](pc::Machine& machine, DeskState& state) {
    // load_base_planets sets planets_loaded itself, so a later export step does not load them here
    // again.
    if (state.menu.base_exported != 1 && tables.planets_loaded == 0) {
      load_base_planets(machine, state, tables);
    }
  };
  program.pair = progression_pair_export(tables);
  program.event_entry.digits = kDigitForm;
  return program;
}

// The tables are declared here because the program's callbacks refer to them for as long as the
// menu loop runs.
void entry(pc::Machine& machine) {
  DeskState state;
  ProgressionsState tables;
  machine.screen().color(7, 0);
  run_menu_program(machine, state, menu_program(tables));
}

}  // namespace kiro::progressions
