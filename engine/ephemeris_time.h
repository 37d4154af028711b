// The two samples of time that every ephemeris computation takes, 0.01 day apart and ending at
// the instant: days from JD 2451545.0 on the ephemeris time scale. The programs form them in
// slightly different orders of operations; each order is a clock here.
#pragma once

#include <array>

namespace kiro {

enum class SampleClock {
  // t = JD0 + (ETFRAC - (2451545 + back)), then 0.01 added before each sample.
  kEpochLess,
  // t = (JD0 - 2451545) + (ETFRAC - back), then 0.01 added before each sample.
  kSplitEpoch,
  // The day itself runs: d = JD0 - back + 0.01 × (s + 1), t = d - 2451545 + ETFRAC.
  kRunningDay,
  // One running cell: c = JD0 - back once, then c = c + 0.01 before each sample, t = c -
  // 2451545 + ETFRAC.
  kRunningCell,
};

struct SampleTiming {
  SampleClock clock = SampleClock::kEpochLess;
  double back = 0.02;  // days from the first step back to the instant (0.01 before sample 0)
};

// The single-precision 0.02 of the return searches.
inline constexpr double kSingleTwoHundredths = 0.019999999552965164;

// t of sample 0 and sample 1 for an instant jd0 + etfrac.
std::array<double, 2> sample_times(const SampleTiming& timing, double jd0, double etfrac);

}  // namespace kiro
