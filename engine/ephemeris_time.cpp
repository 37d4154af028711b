/*
 * Forms the two sample times in the order of operations that the clock selects, then runs the
 * caller's step once per sample with the shared cells set for it. The clocks agree algebraically
 * and differ only in rounding, so merging them could change the last digits.
 */
#include "engine/ephemeris_time.h"

#include "engine/units.h"

namespace kiro {
namespace {

static_assert(kJ2000 + 0.02 == 2451545.02, "the epoch less 0.02 day is the literal 2451545.02");

}  // namespace

std::array<double, 2> sample_times(const SampleTiming& timing, double jd0, double etfrac) {
  std::array<double, 2> t{};
  switch (timing.clock) {
    case SampleClock::kEpochLess:
    case SampleClock::kSplitEpoch: {
      double start = timing.clock == SampleClock::kEpochLess
                         ? jd0 + (etfrac - (kJ2000 + timing.back))
                         : (jd0 - kJ2000) + (etfrac - timing.back);
      // With back 0.02 and step 0.01, sample 0 falls 0.01 day before the instant and sample 1 on
      // it.
      t[0] = start + timing.step;
      t[1] = t[0] + timing.step;
      break;
    }
    case SampleClock::kRunningDay:
      for (int s = 0; s < 2; ++s) {
        t[s] = jd0 - timing.back + timing.step * (s + 1) - kJ2000 + etfrac;
      }
      break;
    case SampleClock::kRunningCell: {
      double cell = jd0 - timing.back;
      for (int s = 0; s < 2; ++s) {
        // The sum carries its rounding from sample 0 into sample 1, where kRunningDay multiplies
        // afresh.
        cell = cell + timing.step;
        t[s] = cell - kJ2000 + etfrac;
      }
      break;
    }
    case SampleClock::kRunningInstant: {
      double day = jd0 + etfrac - kJ2000 - timing.back;
      for (double& sample : t) {
        day += timing.step;
        sample = day;
      }
      break;
    }
  }
  return t;
}

void for_each_sample(Ephemeris& eph, const std::array<double, 2>& t, int argument_rows,
                     const std::function<void(short)>& step) {
  for (short n = 0; n < 2; ++n) {
    eph.sample = n;
    eph.t = t[static_cast<size_t>(n)];
    eph.T = eph.t / kDaysPerCentury + 1;
    set_arguments(eph.args, eph.t, argument_rows);
    step(n);
  }
}

}  // namespace kiro
