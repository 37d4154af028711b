// The derived charts of the transits: chart 2 cast for the event (the current transits) and
// chart 3, the prenatal chart, cast for the instant that lies as far before the birth as the
// event lies after it, at the event's place.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/transits/state.h"

namespace kiro::transits {

// The prenatal instant 2 × birth − event (Julian days) as a civil date and a time of day.
struct PrenatalInstant {
  double jd = 0;     // the instant
  double day = 0;    // the Julian day whose date text names the prenatal date (noon-based)
  double hours = 0;  // UT hours after that date's midnight, [0, 24)
  double jd0 = 0;    // the Julian day of that midnight
};

// From the birth and the event instants (Julian days, UT). Hours after noon below 12 keep the
// day of INT(jd) and add 12; from 12 on they lose 12 and the day moves on by one.
PrenatalInstant prenatal_instant(double birth, double event);

// prenatal_charts_setup: JD0 and ET fraction of chart 2 from the event; chart 3 at the prenatal
// instant with DELTA T 0 and chart 2's place; the chart titles "DIRECT" and "CONVERS"; the
// planets of both (on a cleared screen when the base chart's planets were read, beside their
// progress when they were computed), their frames, right ascensions and declinations; the
// prenatal labels; the LONG and LAT displays of charts 2 and 3 from chart 2's place; the event
// labels as the header's left texts; then prenatal_ready = 1.
void prenatal_charts_setup(pc::Machine& machine, DeskState& state, TransitsState& tables);

}  // namespace kiro::transits
