/*
 * Computes the heliocentric vectors of Jupiter, Saturn, Uranus, Neptune and Pluto for the instant
 * in the ephemeris. The first four are sums of periodic terms, evaluated by the same evaluate_body
 * routine as other series. Pluto is treated differently: its position comes from a Kepler ellipse
 * whose elements drift linearly with T, and a fitted correction is then added to the stored
 * vector. The planets' series depend on the loaded arguments while Pluto's steps read T directly,
 * so both must describe the same instant. The orbit must be stored before the correction, which
 * adds to that row.
 */
#include "engine/series_outer.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/chart_state.h"
#include "engine/series_term.h"

namespace kiro {
namespace {

using enum Trig;
using namespace arg;

// Jupiter, heliocentric longitude (seconds of arc).
constexpr Term kJupiterLongitude[] = {
    {19934, 0, kSin, {{1, M5}}},
    {5023, 1, kNone, {}},
    {2511, 0, kNone, {}},
    {1093, 0, kCos, {{2, M5}, {-5, M6}}},
    {601, 0, kSin, {{2, M5}}},
    {-479, 0, kSin, {{2, M5}, {-5, M6}}},
    {-185, 0, kSin, {{2, M5}, {-2, M6}}},
    {137, 0, kSin, {{3, M5}, {-5, M6}}},
    {-131, 0, kSin, {{1, M5}, {-2, M6}}},
    {79, 0, kCos, {{1, M5}, {-1, M6}}},
    {-76, 0, kCos, {{2, M5}, {-2, M6}}},
    {-74, 1, kCos, {{1, M5}}},
    {68, 1, kSin, {{1, M5}}},
    {66, 0, kCos, {{2, M5}, {-3, M6}}},
    {63, 0, kCos, {{3, M5}, {-5, M6}}},
    {53, 0, kCos, {{1, M5}, {-5, M6}}},
    {49, 0, kSin, {{2, M5}, {-3, M6}}},
    {-43, 1, kSin, {{2, M5}, {-5, M6}}},
    {-37, 0, kCos, {{1, M5}}},
    {25, 0, kSin, {{2, L5}}},
    {25, 0, kSin, {{3, M5}}},
    {-23, 0, kSin, {{1, M5}, {-5, M6}}},
    {-19, 1, kCos, {{2, M5}, {-5, M6}}},
    {17, 0, kCos, {{2, M5}, {-4, M6}}},
    {17, 0, kCos, {{3, M5}, {-3, M6}}},
    {-14, 0, kSin, {{1, M5}, {-1, M6}}},
    {-13, 0, kSin, {{3, M5}, {-4, M6}}},
    {9, 0, kSin, {{4, M5}, {-5, M6}}},
    {9, 0, kCos, {{1, M6}}},
    {-9, 0, kSin, {{1, M6}}},
    {-9, 0, kSin, {{3, M5}, {-2, M6}}},
    {-9, 0, kCos, {{2, L5}}},
    {9, 0, kSin, {{2, M5}, {-6, M6}, {3, M7}}},
    {-8, 0, kCos, {{4, M5}, {-10, M6}}},
    {7, 0, kCos, {{3, M5}, {-4, M6}}},
    {-7, 0, kCos, {{1, M5}, {-3, M6}}},
    {-7, 0, kSin, {{4, M5}, {-10, M6}}},
    {-7, 0, kSin, {{1, M5}, {-3, M6}}},
    {6, 0, kCos, {{4, M5}, {-5, M6}}},
    {-6, 0, kSin, {{3, M5}, {-3, M6}}},
    {5, 0, kCos, {{2, M6}}},
    {-4, 0, kSin, {{4, M5}, {-4, M6}}},
    {-4, 0, kCos, {{3, M6}}},
    {4, 0, kCos, {{2, M5}, {-1, M6}}},
    {-4, 0, kCos, {{3, M5}, {-2, M6}}},
    {-4, 1, kCos, {{2, M5}}},
    {3, 0, kCos, {{5, M6}}},
    {3, 1, kSin, {{2, M5}}},
    {3, 0, kCos, {{5, M5}, {-10, M6}}},
    {3, 0, kSin, {{2, M6}}},
    {2, 0, kSin, {{1, M5}, {-2, L5}}},
    {2, 0, kSin, {{1, M5}, {2, L5}}},
    {-2, 1, kSin, {{3, M5}, {-5, M6}}},
    {-2, 1, kSin, {{1, M5}, {-5, M6}}},
};

// Jupiter, latitude.
constexpr Term kJupiterLatitude[] = {
    {-4692, 0, kCos, {{1, M5}}},
    {259, 0, kSin, {{1, M5}}},
    {227, 0, kNone, {}},
    {-227, 0, kCos, {{2, M5}}},
    {30, 1, kSin, {{1, M5}}},
    {21, 1, kCos, {{1, M5}}},
    {16, 0, kSin, {{3, M5}, {-5, M6}}},
    {-13, 0, kSin, {{1, M5}, {-5, M6}}},
    {-12, 0, kCos, {{3, M5}}},
    {12, 0, kSin, {{2, M5}}},
    {7, 0, kCos, {{3, M5}, {-5, M6}}},
    {-5, 0, kCos, {{1, M5}, {-5, M6}}},
};

// Jupiter, distance (0.00001 AU).
constexpr Term kJupiterDistance[] = {
    {520883, 0, kNone, {}},
    {-25122, 0, kCos, {{1, M5}}},
    {-604, 0, kCos, {{2, M5}}},
    {260, 0, kCos, {{2, M5}, {-2, M6}}},
    {-170, 0, kCos, {{3, M5}, {-5, M6}}},
    {-106, 0, kSin, {{2, M5}, {-2, M6}}},
    {-91, 1, kSin, {{1, M5}}},
    {-84, 1, kCos, {{1, M5}}},
    {69, 0, kSin, {{2, M5}, {-3, M6}}},
    {-67, 0, kSin, {{1, M5}, {-5, M6}}},
    {66, 0, kSin, {{3, M5}, {-5, M6}}},
    {63, 0, kSin, {{1, M5}, {-1, M6}}},
    {-51, 0, kCos, {{2, M5}, {-3, M6}}},
    {-46, 0, kSin, {{1, M5}}},
    {-29, 0, kCos, {{1, M5}, {-5, M6}}},
    {27, 0, kCos, {{1, M5}, {-2, M6}}},
    {-22, 0, kCos, {{3, M5}}},
    {-21, 0, kSin, {{2, M5}, {-5, M6}}},
};

// Saturn, heliocentric longitude.
constexpr Term kSaturnLongitude[] = {
    {23045, 0, kSin, {{1, M6}}},
    {5014, 1, kNone, {}},
    {-2689, 0, kCos, {{5, M6}, {-2, M5}}},
    {2507, 0, kNone, {}},
    {-1177, 0, kSin, {{5, M6}, {-2, M5}}},
    {-826, 0, kCos, {{4, M6}, {-2, M5}}},
    {802, 0, kSin, {{2, M6}}},
    {-425, 0, kSin, {{2, M6}, {-1, M5}}},
    {-229, 1, kCos, {{1, M6}}},
    {-153, 0, kCos, {{6, M6}, {-2, M5}}},
    {-142, 1, kSin, {{1, M6}}},
    {-114, 0, kCos, {{1, M6}}},
    {-101, 1, kSin, {{5, M6}, {-2, M5}}},
    {-70, 0, kCos, {{2, L6}}},
    {67, 0, kSin, {{2, L6}}},
    {-66, 0, kSin, {{6, M6}, {-2, M5}}},
    {60, 1, kCos, {{5, M6}, {-2, M5}}},
    {-41, 0, kSin, {{3, M6}, {-1, M5}}},
    {39, 0, kSin, {{3, M6}}},
    {-31, 0, kSin, {{1, M6}, {-1, M5}}},
    {-31, 0, kSin, {{2, M6}, {-2, M5}}},
    {-29, 0, kCos, {{3, M6}, {-2, M5}}},
    {28, 0, kSin, {{6, M6}, {-2, M5}, {-3, M7}}},
    {28, 0, kCos, {{3, M6}, {-1, M5}}},
    {-22, 1, kSin, {{4, M6}, {-2, M5}}},
    {-22, 0, kSin, {{1, M6}, {-3, M7}}},
    {20, 0, kCos, {{10, M6}, {-4, M5}}},
    {-20, 0, kSin, {{3, M6}, {-2, M5}}},
    {19, 0, kCos, {{2, M6}, {-3, M7}}},
    {-19, 0, kSin, {{10, M6}, {-4, M5}}},
    {-17, 1, kCos, {{2, M6}}},
    {-16, 0, kCos, {{1, M6}, {-3, M7}}},
    {12, 0, kSin, {{4, M6}, {-2, M5}}},
    {12, 0, kCos, {{1, M5}}},
    {-12, 0, kSin, {{2, M6}, {-2, M7}}},
    {-11, 1, kSin, {{2, M6}}},
    {-11, 0, kCos, {{7, M6}, {-2, M5}}},
    {10, 0, kSin, {{2, M6}, {-3, M7}}},
    {10, 0, kCos, {{2, M6}, {-2, M5}}},
    {-9, 0, kSin, {{9, M6}, {-4, M5}}},
    {-8, 0, kSin, {{1, M6}, {-2, M7}}},
    {-8, 0, kCos, {{1, M6}, {2, L6}}},
    {8, 0, kCos, {{1, M6}, {-2, L6}}},
    {8, 0, kCos, {{1, M6}, {-1, M7}}},
    {8, 0, kSin, {{1, M6}, {-2, L6}}},
    {7, 0, kSin, {{1, M6}, {2, L6}}},
    {-7, 0, kCos, {{2, M6}, {-1, M5}}},
    {-7, 0, kCos, {{2, M6}}},
    {6, 1, kSin, {{10, M6}, {-4, M5}}},
    {6, 1, kCos, {{10, M6}, {-4, M5}}},
    {-6, 1, kSin, {{6, M6}, {-2, M5}}},
    {-5, 0, kSin, {{7, M6}, {-2, M5}}},
    {5, 0, kSin, {{7, M6}, {-3, M5}}},
    {-5, 0, kCos, {{3, M6}, {-3, M5}}},
    {-5, 0, kCos, {{2, M6}, {-2, M7}}},
    {-5, 0, kSin, {{4, M6}, {-3, M5}}},
    {4, 1, kCos, {{2, M6}, {-1, M5}}},
    {-4, 0, kSin, {{3, M6}, {-3, M5}}},
    {-4, 0, kSin, {{5, M6}, {-3, M5}}},
    {-3, 0, kSin, {{1, M6}, {-2, M5}}},
    {3, 0, kCos, {{7, M6}, {-3, M5}}},
    {3, 1, kCos, {{4, M6}, {-2, M5}}},
    {3, 0, kCos, {{6, M6}, {-2, M5}, {-3, M7}}},
    {-3, 1, kSin, {{2, L6}}},
    {3, 1, kCos, {{6, M6}, {-2, M5}}},
    {-3, 1, kCos, {{2, L6}}},
    {3, 0, kCos, {{9, M6}, {-4, M5}}},
    {-3, 0, kSin, {{6, M6}, {-3, M5}}},
    {-3, 0, kSin, {{4, M6}, {-1, M5}}},
    {-2, 1, kSin, {{2, M6}, {-1, M5}}},
    {2, 0, kCos, {{3, M6}, {-3, M7}}},
    {2, 0, kSin, {{4, M6}}},
    {-2, 0, kCos, {{4, M6}, {-3, M5}}},
    {-2, 0, kCos, {{1, M6}, {-2, M5}}},
    {2, 0, kSin, {{7, M6}, {-2, M5}, {-3, M7}}},
    {2, 0, kCos, {{4, M6}, {-1, M5}}},
    {2, 0, kCos, {{11, M6}, {-4, M5}}},
    {-2, 0, kSin, {{1, M6}, {-1, M7}}},
};

// Saturn, latitude.
constexpr Term kSaturnLatitude[] = {
    {8297, 0, kSin, {{1, M6}}},
    {-3346, 0, kCos, {{1, M6}}},
    {462, 0, kSin, {{2, M6}}},
    {-189, 0, kCos, {{2, M6}}},
    {185, 0, kNone, {}},
    {79, 1, kCos, {{1, M6}}},
    {-71, 0, kCos, {{4, M6}, {-2, M5}}},
    {-46, 0, kSin, {{6, M6}, {-2, M5}}},
    {-45, 0, kCos, {{6, M6}, {-2, M5}}},
    {29, 0, kSin, {{3, M6}}},
    {-20, 0, kCos, {{3, M6}, {-2, M5}}},
    {18, 1, kSin, {{1, M6}}},
    {-14, 0, kCos, {{5, M6}, {-2, M5}}},
    {-11, 0, kCos, {{3, M6}}},
    {-10, 1, kNone, {}},
    {-9, 0, kSin, {{3, M6}, {-1, M5}}},
    {-8, 0, kSin, {{1, M6}, {-1, M5}}},
    {6, 0, kSin, {{3, M6}, {-2, M5}}},
    {-5, 0, kSin, {{7, M6}, {-2, M5}}},
    {-5, 0, kCos, {{7, M6}, {-2, M5}}},
    {-4, 0, kSin, {{5, M6}, {-2, M5}}},
    {-4, 1, kSin, {{2, M6}}},
    {-3, 0, kSin, {{2, M6}, {-1, M5}}},
    {-3, 0, kCos, {{1, M6}, {-1, M5}}},
    {3, 0, kCos, {{3, M6}, {-1, M5}}},
    {-3, 1, kSin, {{4, M6}, {-2, M5}}},
    {2, 0, kSin, {{4, M6}}},
    {-2, 0, kCos, {{2, M6}, {-2, M5}}},
};

// Saturn, distance.
constexpr Term kSaturnDistance[] = {
    {955774, 0, kNone, {}},
    {-53252, 0, kCos, {{1, M6}}},
    {1878, 0, kSin, {{4, M6}, {-2, M5}}},
    {-1482, 0, kCos, {{2, M6}}},
    {-817, 0, kSin, {{1, M6}, {-1, M5}}},
    {-539, 0, kCos, {{2, M6}, {-1, M5}}},
    {-524, 1, kSin, {{1, M6}}},
    {-349, 0, kSin, {{5, M6}, {-2, M5}}},
    {-347, 0, kSin, {{6, M6}, {-2, M5}}},
    {328, 1, kCos, {{1, M6}}},
    {-225, 0, kSin, {{1, M6}}},
    {149, 0, kCos, {{6, M6}, {-2, M5}}},
    {-126, 0, kCos, {{2, M6}, {-2, M5}}},
    {104, 0, kCos, {{1, M6}, {-1, M5}}},
    {101, 0, kCos, {{5, M6}, {-2, M5}}},
    {98, 0, kCos, {{3, M6}, {-1, M5}}},
    {-73, 0, kCos, {{3, M6}, {-2, M5}}},
    {-62, 0, kCos, {{3, M6}}},
    {42, 0, kSin, {{2, M6}, {-3, M7}}},
    {-41, 0, kSin, {{2, M6}, {-2, M5}}},
    {40, 0, kSin, {{3, M6}, {-1, M5}}},
    {40, 0, kCos, {{4, M6}, {-2, M5}}},
    {-28, 1, kNone, {}},
    {-23, 0, kSin, {{1, M5}}},
    {-20, 0, kSin, {{7, M6}, {-2, M5}}},
};

// Uranus, heliocentric longitude.
constexpr Term kUranusLongitude[] = {
    {19397, 0, kSin, {{1, M7}}},
    {570, 0, kSin, {{2, M7}}},
    {-536, 1, kCos, {{1, M7}}},
    {-143, 0, kSin, {{2, M7}, {-1, M6}}},
    {110, 1, kSin, {{1, M7}}},
    {-102, 0, kSin, {{3, M7}, {-1, M6}}},
    {76, 0, kCos, {{3, M7}, {-1, M6}}},
    {49, 0, kSin, {{1, M7}, {-1, M5}}},
    {32, 2, kNone, {}},
    {-30, 1, kCos, {{2, M7}}},
    {29, 0, kCos, {{2, M7}, {-2, M8}}},
    {29, 0, kSin, {{3, M7}, {2, M5}, {-6, M6}}},
    {-28, 0, kCos, {{1, M7}, {-1, M8}}},
    {23, 0, kSin, {{3, M7}}},
    {-21, 0, kCos, {{1, M7}, {-1, M5}}},
    {20, 0, kSin, {{1, M7}, {-1, M8}}},
    {20, 0, kCos, {{2, M7}, {-1, M6}}},
    {-19, 0, kCos, {{1, M7}, {-1, M6}}},
    {17, 0, kSin, {{2, M7}, {-3, M8}}},
    {14, 0, kSin, {{3, M7}, {-3, M8}}},
    {-13, 0, kSin, {{1, M7}, {-1, M6}}},
    {-12, 2, kCos, {{1, M7}}},
    {-12, 0, kCos, {{1, M7}}},
    {10, 0, kSin, {{2, M7}, {-2, M8}}},
    {-9, 0, kSin, {{2, F7}}},
    {-9, 2, kSin, {{1, M7}}},
    {9, 0, kCos, {{2, M7}, {-3, M8}}},
    {8, 1, kCos, {{2, M7}, {-1, M6}}},
    {7, 1, kSin, {{2, M7}}},
    {7, 1, kCos, {{3, M7}, {-1, M6}}},
    {7, 1, kSin, {{3, M7}, {-1, M6}}},
    {6, 0, kSin, {{2, M7}, {2, M5}, {-6, M6}}},
    {6, 0, kCos, {{2, M7}, {2, M5}, {-6, M6}}},
    {-5, 0, kSin, {{4, M7}, {-1, M6}}},
    {-4, 0, kSin, {{3, M7}, {-4, M8}}},
    {4, 0, kCos, {{3, M7}, {-3, M8}}},
    {-3, 0, kCos, {{1, M8}}},
    {-2, 0, kSin, {{1, M8}}},
};

// Uranus, latitude.
constexpr Term kUranusLatitude[] = {
    {2775, 0, kSin, {{1, F7}}},
    {131, 0, kSin, {{1, M7}, {-1, F7}}},
    {130, 0, kSin, {{1, M7}, {1, F7}}},
};

// Uranus, distance.
constexpr Term kUranusDistance[] = {
    {1921216, 0, kNone, {}},
    {-90154, 0, kCos, {{1, M7}}},
    {-2488, 1, kSin, {{1, M7}}},
    {-2121, 0, kCos, {{2, M7}}},
    {-585, 0, kCos, {{2, M7}, {-1, M6}}},
    {-508, 1, kCos, {{1, M7}}},
    {-451, 0, kCos, {{1, M7}, {-1, M5}}},
    {-336, 0, kSin, {{1, M7}, {-1, M6}}},
    {-198, 0, kSin, {{1, M7}, {-1, M5}}},
    {118, 0, kCos, {{3, M7}, {-1, M6}}},
    {-107, 0, kSin, {{2, M7}, {-1, M6}}},
    {-103, 1, kSin, {{2, M7}}},
    {-81, 0, kCos, {{3, M7}, {-3, M8}}},
};

// Neptune, heliocentric longitude.
constexpr Term kNeptuneLongitude[] = {
    {3523, 0, kSin, {{1, M8}}},         {-50, 0, kSin, {{2, F8}}},
    {-43, 1, kCos, {{1, M8}}},          {-29, 0, kSin, {{1, M8}, {-1, M5}}},
    {19, 0, kSin, {{2, M8}}},           {-18, 0, kCos, {{1, M8}, {-1, M5}}},
    {13, 0, kCos, {{1, M8}, {-1, M6}}}, {-13, 0, kSin, {{1, M8}, {-1, M6}}},
    {9, 0, kCos, {{2, M8}, {-2, M7}}},  {9, 0, kSin, {{3, M8}, {-2, M7}}},
    {-5, 0, kCos, {{3, M8}, {-2, M7}}}, {4, 0, kCos, {{2, M8}, {-1, M7}}},
    {-4, 1, kSin, {{1, M8}}},           {4, 2, kSin, {{1, M8}}},
};

// Neptune, latitude.
constexpr Term kNeptuneLatitude[] = {
    {6404, 0, kSin, {{1, F8}}},
    {55, 0, kSin, {{1, M8}, {1, F8}}},
    {55, 0, kSin, {{1, M8}, {-1, F8}}},
    {-33, 1, kSin, {{1, F8}}},
};

// Neptune, distance.
constexpr Term kNeptuneDistance[] = {
    {3007175, 0, kNone, {}},
    {-25701, 0, kCos, {{1, M8}}},
    {-787, 0, kCos, {{2, L8}, {-2, L7}, {1, M7}}},
    {409, 0, kCos, {{1, M8}, {-1, M5}}},
    {-314, 1, kSin, {{1, M8}}},
    {-250, 0, kSin, {{1, M8}, {-1, M5}}},
    {194, 0, kSin, {{1, M8}, {-1, M6}}},
    {185, 0, kCos, {{1, M8}, {-1, M6}}},
};

constexpr BodySeries kOuterPlanets[] = {
    {6, L5, kJupiterLongitude, kJupiterLatitude, kJupiterDistance, 1},
    {7, L6, kSaturnLongitude, kSaturnLatitude, kSaturnDistance, 1},
    {8, L7, kUranusLongitude, kUranusLatitude, kUranusDistance, 1},
    {9, L8, kNeptuneLongitude, kNeptuneLatitude, kNeptuneDistance, 1},
};

// Pluto's elements, linear in T: rate × T + value. Angles in seconds of arc.
struct LinearElement {
  double rate;
  double value;
  // The unit of the result is that of the two fields, so the caller converts: the four angles need
  // ARCSEC, the eccentricity must not have it.
  double at(double T) const { return rate * T + value; }
};
// At T = 0 this is 827212 / 3600 = 229.78 degrees. The rate is 145.18 degrees a century, one
// revolution in about 248 years. The value is not reduced to a single turn, and at T = 1 it
// reaches 374.96 degrees.
constexpr LinearElement kPlutoMeanAnomaly = {522641, 827212};
// A pure number, not an angle. It must stay below 1, or the square root and the divisions in
// pluto_orbit lose their meaning; at T = 1 it is 0.25087251.
constexpr LinearElement kPlutoEccentricity = {0.00289875, 0.24797376};
constexpr LinearElement kPlutoNode = {4946, 392199};
// Measured from the node along the orbit and not from the equinox, which is why pluto_orbit adds
// the node separately and only after projecting onto the ecliptic.
constexpr LinearElement kPlutoPerihelion = {751, 408732};
constexpr LinearElement kPlutoInclination = {-58, 61745};
// Equal to 39.539 AU. With the eccentricity at T = 0 the distance from the Sun runs between about
// 29.73 and 49.34 AU.
constexpr double kPlutoSemiMajorAxis = 3953903.455;  // 0.00001 AU
// A fixed number of passes, with no test of convergence. It suits an eccentricity near 0.25; a
// much more elongated orbit could need more.
constexpr int kKeplerIterations = 3;

// One term of Pluto's correction: coefficient × cos(rate × T + phase), angles in degrees.
struct CosineTerm {
  double coefficient;  // 0.00001 AU
  double rate;
  double phase;
};
// One axis: Σ terms / 100000 + (a × T + b) × T + c, in AU.
struct CorrectionAxis {
  CosineTerm terms[4];
  // The number of entries of `terms` in use. The Z axis has three, and its fourth entry is filled
  // with zeros by the initialisation.
  int count;
  double a, b, c;
};
constexpr double kCorrectionUnitsPerAu = 100000;
// The rows must stand in the order X, Y, Z, because the axis index selects both a row here and a
// column of XYZ.
constexpr CorrectionAxis kPlutoCorrection[3] = {
    {{{4902, 273.9737, 89.9782},
      {-493, 3030.6202, 61.3389},
      {272, 1075.2815, -28.0824},
      {-73, 1402.306, 20.3145}},
     4,
     -0.61269,
     0.50019,
     -0.06031},
    {{{3708, 372.0049, -331.3258},
      {-488, 3049.5803, -39.1961},
      {-1080, 566.2111, 318.2629},
      {32, 1746.4546, -238.3146}},
     4,
     -0.02917,
     0.07302,
     -0.04264},
    {{{1173, 302.6401, -77.3145}, {198, 528.1363, 48.5671}, {-18, 1000.372, -46.117}},
     3,
     0.11951,
     -0.09284,
     0.0145},
};
// The years the correction was fitted for, in Julian centuries from 1900.
constexpr double kCorrectionFirstT = 0;
// Both limits belong to the range, so T = 0 and T = 1 are still corrected.
constexpr double kCorrectionLastT = 1;

}  // namespace

// Pluto's two steps must keep this order: the orbit writes the row afresh, so a correction made
// earlier would be lost. The four planets before them write rows of their own and could run at
// another point.
void series_outer(Ephemeris& eph) {
  for (const BodySeries& planet : kOuterPlanets) evaluate_body(eph, planet);
  pluto_orbit(eph);
  pluto_correction(eph);
}

// Goes from the mean anomaly to the eccentric anomaly, then to the true anomaly, the angle from
// the node, and finally ecliptic longitude, latitude and distance. It reads nothing but T, and
// replaces Pluto's row with the uncorrected vector.
void pluto_orbit(Ephemeris& eph) {
  const double T = eph.T;
  // Whole turns in M do no harm, since E is used below only through sines, cosines and the tangent
  // of its half, which repeat after a full turn.
  const double M = kPlutoMeanAnomaly.at(T) * ARCSEC;
  const double e = kPlutoEccentricity.at(T);
  const double node = kPlutoNode.at(T) * ARCSEC;
  const double perihelion = kPlutoPerihelion.at(T) * ARCSEC;
  const double inclination = kPlutoInclination.at(T) * ARCSEC;
  // Kepler's equation by a second-order Newton step, three times.
  double E = M;
  // Finds the root of E - e × sin(E) - M. Starting from E = M is close enough because the two
  // differ by at most e radians. For M = 90 degrees and e = 0.248 the first pass has s = 0.248, c
  // = 1 and d = 0.248, and moves E by 0.248 - 0.0076 = 0.2404 radian; the exact answer is 0.2408,
  // so the later passes have little left to do.
  for (int i = 0; i < kKeplerIterations; ++i) {
    // s is also the second derivative of the function being solved and c its first, so both must
    // be taken again from the new E on each pass.
    double s = e * std::sin(E);
    double c = 1 - e * std::cos(E);
    // The plain Newton step. The divisor cannot vanish, being at least 1 - e, about 0.75.
    double d = (M - E + s) / c;
    // The subtracted part allows for the curvature of the function; without it three passes would
    // converge less closely.
    E = E + d - 0.5 * d * d * s / c;
  }
  // The half-angle form keeps the true anomaly on the same side of perihelion as E without a
  // quadrant test. For E = 90 degrees and e = 0.248 the root is 1.288 and nu is 104.4 degrees:
  // near perihelion the planet runs ahead of E. The result lies between minus and plus half a
  // turn, whatever number of turns E holds.
  double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
  // The angle from the node within the orbit's plane. The projection that follows divides both
  // components by cos(inclination), which is positive here, so the direction and its quadrant are
  // kept. With u = 45 degrees and an inclination of 17.15, alpha becomes 43.70 degrees.
  double u = perihelion + nu;
  // The angle from the node, projected onto the ecliptic.
  double alpha = rect_to_polar(std::cos(u) / std::cos(inclination), std::sin(u), 0).alpha;
  // The node is added after the projection because alpha is counted from it within the ecliptic.
  // The sum may pass a full turn, which does not alter a rectangular vector.
  double lambda = alpha + node;
  // Uses alpha, not lambda or u, because the tangent relation holds for the angle measured in the
  // ecliptic from the node. For alpha = 43.70 degrees and an inclination of 17.15 it gives a
  // latitude of 12.04 degrees.
  double beta = std::atan(std::sin(alpha) * std::tan(inclination));
  // Taken from E rather than nu, which spares a division. The unit remains 0.00001 AU, as in the
  // distance tables of the other planets.
  double r = (1 - e * std::cos(E)) * kPlutoSemiMajorAxis;
  store_body_rect(eph, kPointPluto, lambda, beta, r);
}

// Adds to the row in place, so it must run exactly once after each pluto_orbit; a second call
// would apply the correction twice.
void pluto_correction(Ephemeris& eph) {
  const double T = eph.T;
  // Outside the fitted span the polynomial and the cosines would be extrapolated, so the row keeps
  // the plain ellipse. The position therefore steps by the size of the correction when T crosses a
  // limit.
  if (T < kCorrectionFirstT || T > kCorrectionLastT) return;
  for (int axis = kX; axis <= kZ; ++axis) {
    const CorrectionAxis& c = kPlutoCorrection[axis];
    double sum = 0;
    for (int i = 0; i < c.count; ++i) {
      // Rates and phases are in degrees, unlike the radians used for the orbit, hence the degree
      // form of the cosine.
      sum += c.terms[i].coefficient * fn_cos_deg(c.terms[i].rate * T + c.terms[i].phase);
    }
    // The cosine sum is scaled to AU first, since the polynomial is already in AU. For X at T = 0
    // the four terms add up to about -63, or -0.00063 AU, and with c = -0.06031 the row changes by
    // -0.06094 AU.
    eph.vectors.XYZ[kPointPluto][axis] += sum / kCorrectionUnitsPerAu + (c.a * T + c.b) * T + c.c;
  }
}

}  // namespace kiro
