/*
 * Binds the return job and the pair export by reference to one Kiro3State local to kiro3_main,
 * which has to outlive the menu program because both callbacks read it whenever they are called.
 */
#include "programs/tertiary_lunar_return/program.h"

#include "programs/tertiary_lunar_return/tert_charts.h"

namespace kiro::tertiary_lunar_return {

MenuProgram kiro3_program(Kiro3State& k3) {
  MenuProgram program;
  program.own_items[kOwnItem] = true;
  program.job = [&k3](pc::Machine& machine, DeskState& state) {
    tert_lunar_run(machine, state, k3);
  };
  program.pair = tert_pair_export(k3);
  program.graphic = {"PLOTAR", 18};
  return program;
}

void kiro3_main(pc::Machine& machine) {
  DeskState state;
  Kiro3State k3;
  run_menu_program(machine, state, kiro3_program(k3));
}

}  // namespace kiro::tertiary_lunar_return
