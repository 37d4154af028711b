// The base chart's planets as KIRO_5 loads them, with the speculum of its bodies.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// The base chart's planets by the desk's load_or_compute_planets with KIRO_5's driver, the
// flag of whether they were computed, then speculum_compute_bodies for the base chart.
void load_base_planets(pc::Machine& machine, DeskState& state, TransitsState& tables);

}  // namespace kiro::transits
