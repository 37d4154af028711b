// KIRO_5's ephemeris driver, which the progressions program shares: the base chart, or the
// derived charts 2 and 3 with their ready flag, with the progress title placed by the
// hand-over record's item.
#pragma once

#include "desk/desk_state.h"
#include "engine/ephemeris_time.h"
#include "engine/planets.h"
#include "platform/machine.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transit_aspects {

// KIRO_5 forms the time of its first sample as (JD0 - 2451545) + (ET fraction - 0.02).
inline constexpr SampleTiming kTransitSampleTiming{SampleClock::kSplitEpoch, 0.02};

// How a program's form of the driver differs: the progressions program sets its own ready flag
// and forms the time as the common driver does.
struct TransitPlanetOptions {
  double derived_ready = kTransitChartsReady;
  SampleTiming timing = kTransitSampleTiming;
};

// The progress layout: while the record's item is below 5 a base chart's title stands at row 3,
// column 13 × chart + 51; otherwise, and for the derived charts always, at 13 × progress column
// + 22. The body names keep the common columns.
PlanetForm transit_planet_form(const DeskState& state, const TransitPlanetOptions& options = {});

// compute_planets, KIRO_5 form: with the chart-index cell at 2 or more the derived charts 2 and
// 3 (no file, the ready flag set); otherwise the base chart, written to its planet file.
void compute_planets(pc::Machine& machine, DeskState& state,
                     const TransitPlanetOptions& options = {});

}  // namespace kiro::transit_aspects
