// The two samples of time that every ephemeris computation takes, 0.01 day apart and ending at
// the instant: days from JD 2451545.0 on the ephemeris time scale. The programs form them in
// slightly different orders of operations; each order is a clock here.
#pragma once

#include <array>
#include <functional>

#include "engine/ephemeris_tables.h"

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
  // The instant's days run: t = JD0 + ETFRAC - 2451545 - back, then t = t + step before each
  // sample.
  kRunningInstant,
};

struct SampleTiming {
  SampleClock clock = SampleClock::kEpochLess;
  double back = 0.02;  // days from the first step back to the instant (0.01 before sample 0)
  double step = 0.01;  // days from one sample to the next
};

// The single-precision 0.02 of the return searches and 0.01 of the trial birth time.
inline constexpr double kSingleTwoHundredths = 0.019999999552965164;
inline constexpr double kSingleHundredth = 0.009999999776482582;

// t of sample 0 and sample 1 for an instant jd0 + etfrac.
std::array<double, 2> sample_times(const SampleTiming& timing, double jd0, double etfrac);

// The loop of every ephemeris computation: for sample n = 0 and then 1, the sample index, t[n],
// T (centuries from JD 2415020.0) and the first `argument_rows` mean arguments, then
// `step(n)`, which runs the series of the sample.
void for_each_sample(Ephemeris& eph, const std::array<double, 2>& t, int argument_rows,
                     const std::function<void(short)>& step);

}  // namespace kiro
