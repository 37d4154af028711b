/*
 * Plugs the transit job into the desk's shared main menu: entry owns both states, and menu_program
 * packs the callbacks through which run_menu_program reaches them. The job and the new-event
 * callback get DeskState as an argument but hold TransitsState by reference.
 */
#include "programs/transits/program.h"

#include "engine/angles.h"
#include "programs/transits/base_chart.h"
#include "programs/transits/mdo_transits.h"
#include "programs/transits/prenatal.h"
#include "programs/transits/transits_run.h"
#include "transit_aspects/transit_planets.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

constexpr int kTransitsItem = 5;

}  // namespace

// The base chart comes first because the transits and the set-up of the derived charts both read
// it. Items 5 and 6 build the derived charts only while prenatal_ready is 0, whereas the default
// case builds them on each call.
void transit_dispatch(pc::Machine& machine, DeskState& state, TransitsState& tables) {
  load_base_planets(machine, state, tables);
  switch (CINT(state.menu.menu)) {
    case kTransitsItem:
      transits_run(machine, state, tables);
      break;
    case kMundaneItem:
      mdo_transits_run(machine, state, tables);
      break;
    default:
      prenatal_charts_setup(machine, state, tables);
      break;
  }
}

PairExport transit_pair_export() {
  return PairExport{
      .ready = ready_flag(kTransitChartsReady),
      .code = [](const DeskState&) { return kTransitExportCode; },
      .labels = [](const DeskState&) { return std::array<std::string, 2>{}; },
      .log_every_export = false,
  };
}

MenuProgram menu_program(TransitsState& tables) {
  MenuProgram program;
  program.own_items[kTransitsItem] = program.own_items[kMundaneItem] = true;
  program.job = [&tables](pc::Machine& machine, DeskState& state) {
    transit_dispatch(machine, state, tables);
  };
  program.startup.mundane_aspects = true;
  program.pair = transit_pair_export();
  // A new event needs new derived charts at the next item 5 or 6.
  program.event_entry.on_box_drawn = [&tables](DeskState&) { tables.prenatal_ready = 0; };
  return program;
}

void entry(pc::Machine& machine) {
  DeskState state;
  TransitsState tables;
  run_menu_program(machine, state, menu_program(tables));
}

}  // namespace kiro::transits
