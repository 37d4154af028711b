#include "engine/ephemeris_time.h"

#include "engine/units.h"

namespace kiro {
namespace {

constexpr double kSampleStep = 0.01;  // days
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
      t[0] = start + kSampleStep;
      t[1] = t[0] + kSampleStep;
      break;
    }
    case SampleClock::kRunningDay:
      for (int s = 0; s < 2; ++s) {
        t[s] = jd0 - timing.back + kSampleStep * (s + 1) - kJ2000 + etfrac;
      }
      break;
    case SampleClock::kRunningCell: {
      double cell = jd0 - timing.back;
      for (int s = 0; s < 2; ++s) {
        cell = cell + kSampleStep;
        t[s] = cell - kJ2000 + etfrac;
      }
      break;
    }
  }
  return t;
}

}  // namespace kiro
