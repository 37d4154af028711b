// The base chart's planets as KIRO_5 loads them, with the speculum of its bodies.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// load_or_compute_planets, KIRO_5 form: the desk's load with the driver above, the flag of
// whether the planets were computed, then speculum_compute_bodies for the base chart.
void load_or_compute_planets(pc::Machine& machine, DeskState& state, Kiro5State& tables);

}  // namespace kiro::transits
