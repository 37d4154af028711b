/*
 * Wires the tertiary lunar return job and its chart export into the desk's menu program and starts
 * it.
 */
#include "programs/tertiary_lunar_return/program.h"

#include "programs/tertiary_lunar_return/tert_charts.h"

namespace kiro::tertiary_lunar_return {

MenuProgram menu_program(TertiaryLunarReturnState& tert) {
  MenuProgram program;
  program.own_items[kOwnItem] = true;
  program.job = [&tert](pc::Machine& machine, DeskState& state) {
    tert_lunar_run(machine, state, tert);
  };
  program.pair = tert_pair_export(tert);
  program.graphic = {"PLOTAR", 18};
  return program;
}

void entry(pc::Machine& machine) {
  DeskState state;
  // Has to live as long as the menu runs, because the job and the pair's callbacks hold references
  // to it.
  TertiaryLunarReturnState tert;
  run_menu_program(machine, state, menu_program(tert));
}

}  // namespace kiro::tertiary_lunar_return
