// The test of a birth time against one event: the chart points directed by the primary arc of
// the event date, direct and converse, under their own poles, searched for the nine aspects to
// the points of a chart. DUAL TEST runs the radix and the epoch (in four pairings when both
// are loaded), CORRECTION one chart by a combination of planets and house cusps.
#pragma once

#include <string>

#include "platform/screen.h"
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

// The progress lines of the searches: row 18 and below by pairing, the event number at
// column 6, the lines from column 16.
inline constexpr int kProgressRow = 18;

inline const std::string kDualTestTitle = "D U A L - T E S T";
inline const std::string kCorrectionTitle = "C O R R E C T I O N";

// The points a search moves and the chart points it searches.
struct PointRanges {
  int m1 = 1, m2 = kPointLastCusp;
  int c1 = 1, c2 = kPointLastCusp;
};
inline constexpr PointRanges kAllPoints{};
inline constexpr PointRanges kPlanetsToCuspRanges{1, kPointFortune, kPointMC, kPointLastCusp};
inline constexpr PointRanges kCuspsToPlanetRanges{kPointMC, kPointLastCusp, 1, kPointFortune};

// The orb at the end of a hit line: "-" for a positive value (a blank otherwise), the
// absolute value rounded to hundredths with three places before the point, an apostrophe.
std::string dual_test_orb_text(double value);

// The arc of chart d for event i, (day of the event − JD0 of the chart) × the Naibod rate,
// both at 0h, and rows 2d and 2d + 1 of the directed longitudes. Needs the chart's speculum.
void compute_directed_positions(DualTestState& s, int i, int d);

// One search of the pairing: the directed points of chart d (direct, then converse) against
// the longitudes of chart c, appended to the hit list (at most 80), with its progress line on
// row 18 + (2d + c) × the row step and the count of the hits since the pairing's start.
void find_direction_aspects(pc::Screen& screen, DualTestState& s, int d, int c,
                            const PointRanges& ranges);

// DUAL TEST of event i: one chart against itself, or with both charts the pairings R/R, R/E,
// E/R and E/E, every point against every point of another number. The hits follow the hits
// already recorded; the event's hit count is then the hit counter.
void dual_test_event(pc::Screen& screen, DualTestState& s, int i);

// CORRECTION of event i on chart K0 by the combination: planets directed to the cusps, the
// cusps directed to the planets, both passes, or (any other value, EXIT) no search. The
// event's hit count is then the hit counter.
void correction_event(pc::Screen& screen, DualTestState& s, int i);

}  // namespace kiro::dual_test
