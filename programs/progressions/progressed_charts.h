// The progressed charts of a key: chart 2 cast for its PRO instant and chart 3 for its RE
// instant, both at the birth place, with their planets, right ascensions and declinations, and
// for BIJA and SECOND the house frame moved by the solar arc.
#pragma once

#include "desk/desk_state.h"
#include "engine/names.h"
#include "platform/machine.h"
#include "programs/progressions/progressed_instants.h"
#include "programs/progressions/state.h"

namespace kiro::progressions {

// The frame of chart k for a progressed instant: longitude, latitude and DELTA T of the base
// chart; JD0 = the instant's midnight, UT = its hours; then chart_frame.
void cast_progressed_frame(ChartState& chart, const NameTables& names, int base, int k,
                           const ProgressedInstant& instant);

// load_or_compute_planets with KIRO_4's ephemeris driver for the base chart; the planets are
// then loaded for the run.
void load_base_planets(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

// Charts 2 and 3 of the selection u: their frames, a cleared screen, the titles " PRO" and
// "  RE ", the base chart's planets when none are in yet (or none are stored), the planets of
// both charts (the derived-charts-ready flag becomes 4), their right ascensions and
// declinations, and for BIJA and SECOND the solar arc.
void compute_progressed_charts(pc::Machine& machine, DeskState& state, ProgressionsState& tables);

}  // namespace kiro::progressions
