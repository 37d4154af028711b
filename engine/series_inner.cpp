/*
 * Turns the arguments and T held in the ephemeris into rectangular vectors for the Sun, the Moon,
 * Mercury, Venus and Mars. The work lies in the tables: a term such as {-17, 1, kSin, {{1, Ms}}}
 * stands for -17 × T × sin(Ms), and a body's terms are summed into its longitude, latitude and
 * distance. A BodySeries ties the three tables of a body to its row in XYZ, its base longitude and
 * its distance scale, and evaluate_body works from that record. The tables refer to arguments and
 * not to other bodies' results, so the arguments and T must belong to the same instant before a
 * function here is called.
 */
#include "engine/series_inner.h"

#include "engine/chart_state.h"
#include "engine/series_term.h"

namespace kiro {
namespace {

using enum Trig;
using namespace arg;

// Sun, longitude (seconds of arc).
constexpr Term kSunLongitude[] = {
    {6910, 0, kSin, {{1, Ms}}},         {72, 0, kSin, {{2, Ms}}},
    {-17, 1, kSin, {{1, Ms}}},          {-7, 0, kCos, {{1, Ms}, {-1, M5}}},
    {6, 0, kSin, {{1, Lm}, {-1, Ls}}},  {5, 0, kSin, {{4, Ms}, {-8, M4}, {3, M5}}},
    {-5, 0, kCos, {{2, Ms}, {-2, M2}}}, {4, 0, kCos, {{4, Ms}, {-8, M4}, {3, M5}}},
    {-4, 0, kSin, {{1, Ms}, {-1, M2}}}, {3, 0, kSin, {{2, Ms}, {-2, M2}}},
    {-3, 0, kSin, {{1, M5}}},           {-3, 0, kSin, {{2, Ms}, {-2, M5}}},
};

// Sun, distance (0.00001 AU).
constexpr Term kSunDistance[] = {
    {100014, 0, kNone, {}},
    {-1675, 0, kCos, {{1, Ms}}},
    {-14, 0, kCos, {{2, Ms}}},
};

// Moon, longitude.
constexpr Term kMoonLongitude[] = {
    {22640, 0, kSin, {{1, Mm}}},
    {-4586, 0, kSin, {{1, Mm}, {-2, D}}},
    {2370, 0, kSin, {{2, D}}},
    {769, 0, kSin, {{2, Mm}}},
    {-668, 0, kSin, {{1, Ms}}},
    {-412, 0, kSin, {{2, Fm}}},
    {-212, 0, kSin, {{2, Mm}, {-2, D}}},
    {-206, 0, kSin, {{1, Mm}, {-2, D}, {1, Ms}}},
    {192, 0, kSin, {{1, Mm}, {2, D}}},
    {165, 0, kSin, {{2, D}, {-1, Ms}}},
    {148, 0, kSin, {{1, Mm}, {-1, Ms}}},
    {-125, 0, kSin, {{1, D}}},
    {-110, 0, kSin, {{1, Mm}, {1, Ms}}},
    {55, 0, kSin, {{2, D}, {-2, Fm}}},
    {-45, 0, kSin, {{1, Mm}, {2, Fm}}},
    {40, 0, kSin, {{1, Mm}, {-2, Fm}}},
    {-38, 0, kSin, {{1, Mm}, {-4, D}}},
    {36, 0, kSin, {{3, Mm}}},
    {-31, 0, kSin, {{2, Mm}, {-4, D}}},
    {28, 0, kSin, {{1, Mm}, {-2, D}, {-1, Ms}}},
    {-24, 0, kSin, {{2, D}, {1, Ms}}},
    {19, 0, kSin, {{1, Mm}, {-1, D}}},
    {18, 0, kSin, {{1, D}, {1, Ms}}},
    {15, 0, kSin, {{1, Mm}, {2, D}, {-1, Ms}}},
    {14, 0, kSin, {{2, Mm}, {2, D}}},
    {14, 0, kSin, {{4, D}}},
    {-13, 0, kSin, {{3, Mm}, {-2, D}}},
    {-11, 0, kSin, {{1, Mm}, {-18, L2}, {16, Ls}}},
    {10, 0, kSin, {{2, Mm}, {-1, Ms}}},
    {9, 0, kCos, {{1, Mm}, {-18, L2}, {16, Ls}}},
    {9, 0, kSin, {{1, Mm}, {-2, D}, {-2, Fm}}},
    {-9, 0, kSin, {{2, Mm}, {-2, D}, {1, Ms}}},
    {-8, 0, kSin, {{1, Mm}, {1, D}}},
    {8, 0, kSin, {{2, D}, {-2, Ms}}},
    {-8, 0, kSin, {{2, Mm}, {1, Ms}}},
    {-7, 0, kSin, {{2, Ms}}},
    {-7, 0, kSin, {{1, Mm}, {-2, D}, {2, Ms}}},
    {7, 0, kSin, {{1, Om}}},
    {-6, 0, kSin, {{1, Mm}, {2, D}, {-2, Fm}}},
    {-6, 0, kSin, {{2, D}, {2, Fm}}},
    {4, 1, kCos, {{1, Mm}, {-18, L2}, {16, Ls}}},
    {4, 1, kSin, {{1, Mm}, {-18, L2}, {16, Ls}}},
    {-4, 0, kSin, {{1, Mm}, {-4, D}, {1, Ms}}},
    {-4, 0, kSin, {{2, Mm}, {2, Fm}}},
    {3, 0, kSin, {{1, Mm}, {-3, D}}},
    {-3, 0, kSin, {{1, Mm}, {2, D}, {1, Ms}}},
    {-3, 0, kSin, {{2, Mm}, {-4, D}, {1, Ms}}},
    {3, 0, kSin, {{1, Mm}, {-2, Ms}}},
    {3, 0, kSin, {{1, Mm}, {-2, D}, {-2, Ms}}},
    {2, 0, kSin, {{4, Mm}}},
    {2, 0, kSin, {{4, D}, {-1, Ms}}},
    {2, 0, kSin, {{2, Mm}, {-1, D}}},
    {2, 0, kSin, {{1, Mm}, {4, D}}},
    {-2, 0, kSin, {{2, Mm}, {-2, D}, {-1, Ms}}},
    {2, 0, kSin, {{2, D}, {-2, Fm}, {-1, Ms}}},
};

// Moon, latitude.
constexpr Term kMoonLatitude[] = {
    {18461, 0, kSin, {{1, Fm}}},
    {1010, 0, kSin, {{1, Mm}, {1, Fm}}},
    {1000, 0, kSin, {{1, Mm}, {-1, Fm}}},
    {624, 0, kSin, {{2, D}, {-1, Fm}}},
    {-199, 0, kSin, {{1, Mm}, {-2, D}, {-1, Fm}}},
    {-167, 0, kSin, {{1, Mm}, {-2, D}, {1, Fm}}},
    {117, 0, kSin, {{2, D}, {1, Fm}}},
    {62, 0, kSin, {{2, Mm}, {1, Fm}}},
    {33, 0, kSin, {{1, Mm}, {2, D}, {-1, Fm}}},
    {32, 0, kSin, {{2, Mm}, {-1, Fm}}},
    {30, 0, kSin, {{2, D}, {-1, Fm}, {-1, Ms}}},
    {-16, 0, kSin, {{2, Mm}, {-2, D}, {1, Fm}}},
    {15, 0, kSin, {{1, Mm}, {2, D}, {1, Fm}}},
    {-12, 0, kSin, {{2, D}, {-1, Fm}, {1, Ms}}},
    {-9, 0, kSin, {{1, Mm}, {-2, D}, {-1, Fm}, {1, Ms}}},
    {-8, 0, kSin, {{1, Fm}, {1, Om}}},
    {8, 0, kSin, {{2, D}, {1, Fm}, {-1, Ms}}},
    {-7, 0, kSin, {{1, Mm}, {-2, D}, {1, Fm}, {1, Ms}}},
    {7, 0, kSin, {{1, Mm}, {1, Fm}, {-1, Ms}}},
    {-7, 0, kSin, {{1, Mm}, {-4, D}, {1, Fm}}},
    {-6, 0, kSin, {{1, Fm}, {1, Ms}}},
    {-6, 0, kSin, {{3, Fm}}},
    {6, 0, kSin, {{1, Mm}, {-1, Fm}, {-1, Ms}}},
    {-5, 0, kSin, {{1, D}, {1, Fm}}},
    {-5, 0, kSin, {{1, Mm}, {1, Fm}, {1, Ms}}},
    {-5, 0, kSin, {{1, Mm}, {-1, Fm}, {1, Ms}}},
    {5, 0, kSin, {{1, Fm}, {-1, Ms}}},
    {-5, 0, kSin, {{1, D}, {-1, Fm}}},
    {4, 0, kSin, {{3, Mm}, {1, Fm}}},
    {4, 0, kSin, {{4, D}, {-1, Fm}}},
    {-3, 0, kSin, {{1, Mm}, {-4, D}, {-1, Fm}}},
    {3, 0, kSin, {{1, Mm}, {-3, Fm}}},
    {2, 0, kSin, {{1, Mm}, {2, D}, {-1, Fm}, {-1, Ms}}},
    {2, 0, kSin, {{2, Mm}, {-2, D}, {-1, Fm}}},
    {2, 0, kSin, {{3, Mm}, {-1, Fm}}},
    {-2, 0, kSin, {{2, Mm}, {-4, D}, {-1, Fm}}},
    {2, 0, kSin, {{2, D}, {-3, Fm}}},
    {2, 0, kSin, {{2, Mm}, {2, D}, {-1, Fm}}},
};

// Moon, distance: 100000 times the distance in Earth radii.
constexpr Term kMoonDistance[] = {
    {6036298, 0, kNone, {}},
    {-327746, 0, kCos, {{1, Mm}}},
    {-57994, 0, kCos, {{1, Mm}, {-2, D}}},
    {-46357, 0, kCos, {{2, D}}},
};

// Mercury, heliocentric longitude.
constexpr Term kMercuryLongitude[] = {
    {84378, 0, kSin, {{1, M1}}},
    {10733, 0, kSin, {{2, M1}}},
    {1892, 0, kSin, {{3, M1}}},
    {-646, 0, kSin, {{2, F1}}},
    {381, 0, kSin, {{4, M1}}},
    {-306, 0, kSin, {{1, M1}, {-2, F1}}},
    {-274, 0, kSin, {{1, M1}, {2, F1}}},
    {-92, 0, kSin, {{2, M1}, {2, F1}}},
    {83, 0, kSin, {{5, M1}}},
    {-28, 0, kSin, {{3, M1}, {2, F1}}},
    {25, 0, kSin, {{2, M1}, {-2, F1}}},
    {19, 0, kSin, {{6, M1}}},
    {-9, 0, kSin, {{4, M1}, {2, F1}}},
    {8, 1, kSin, {{1, M1}}},
    {7, 0, kCos, {{2, M1}, {-5, M2}}},
};

// Mercury, latitude.
constexpr Term kMercuryLatitude[] = {
    {24134, 0, kSin, {{1, F1}}},         {5180, 0, kSin, {{1, M1}, {-1, F1}}},
    {4910, 0, kSin, {{1, M1}, {1, F1}}}, {1124, 0, kSin, {{2, M1}, {1, F1}}},
    {271, 0, kSin, {{3, M1}, {1, F1}}},  {132, 0, kSin, {{2, M1}, {-1, F1}}},
    {67, 0, kSin, {{4, M1}, {1, F1}}},   {18, 0, kSin, {{3, M1}, {-1, F1}}},
    {17, 0, kSin, {{5, M1}, {1, F1}}},   {-10, 0, kSin, {{3, F1}}},
    {-9, 0, kSin, {{1, M1}, {-3, F1}}},
};

// Mercury, distance.
constexpr Term kMercuryDistance[] = {
    {39528, 0, kNone, {}},      {-7834, 0, kCos, {{1, M1}}}, {-795, 0, kCos, {{2, M1}}},
    {-121, 0, kCos, {{3, M1}}}, {-22, 0, kCos, {{4, M1}}},
};

// Venus, heliocentric longitude.
constexpr Term kVenusLongitude[] = {
    {2814, 0, kSin, {{1, M2}}},          {-181, 0, kSin, {{2, F2}}},
    {-20, 1, kSin, {{1, M2}}},           {12, 0, kSin, {{2, M2}}},
    {-10, 0, kCos, {{2, M2}, {-2, Ms}}}, {7, 0, kCos, {{3, M2}, {-3, Ms}}},
};

// Venus, latitude.
constexpr Term kVenusLatitude[] = {
    {12215, 0, kSin, {{1, F2}}},
    {83, 0, kSin, {{1, M2}, {1, F2}}},
    {83, 0, kSin, {{1, M2}, {-1, F2}}},
};

// Venus, distance.
constexpr Term kVenusDistance[] = {
    {72335, 0, kNone, {}},
    {-493, 0, kCos, {{1, M2}}},
};

// Mars, heliocentric longitude.
constexpr Term kMarsLongitude[] = {
    {38451, 0, kSin, {{1, M4}}},
    {2238, 0, kSin, {{2, M4}}},
    {181, 0, kSin, {{3, M4}}},
    {-52, 0, kSin, {{2, F4}}},
    {37, 1, kSin, {{1, M4}}},
    {-22, 0, kCos, {{1, M4}, {-2, M5}}},
    {-19, 0, kSin, {{1, M4}, {-1, M5}}},
    {17, 0, kCos, {{1, M4}, {-1, M5}}},
    {17, 0, kSin, {{4, M4}}},
    {-16, 0, kCos, {{2, M4}, {-2, M5}}},
    {13, 0, kCos, {{2, M4}, {-1, Ms}}},
    {-10, 0, kSin, {{1, M4}, {-2, F4}}},
    {-10, 0, kSin, {{1, M4}, {2, F4}}},
    {7, 0, kCos, {{1, M4}, {-1, Ms}}},
    {-7, 0, kCos, {{3, M4}, {-2, Ms}}},
    {5, 0, kSin, {{3, M4}, {-1, M2}}},
    {5, 0, kSin, {{1, M4}, {-1, Ms}}},
    {5, 0, kSin, {{2, M4}, {-1, Ms}}},
    {4, 1, kSin, {{2, M4}}},
    {-4, 0, kCos, {{4, M4}, {-2, Ms}}},
    {4, 0, kCos, {{1, M5}}},
    {3, 0, kCos, {{3, M4}, {-1, M2}}},
    {3, 0, kSin, {{2, M4}, {-2, M5}}},
};

// Mars, latitude.
constexpr Term kMarsLatitude[] = {
    {6603, 0, kSin, {{1, F4}}},
    {622, 0, kSin, {{1, M4}, {-1, F4}}},
    {615, 0, kSin, {{1, M4}, {1, F4}}},
    {64, 0, kSin, {{2, M4}, {1, F4}}},
};

// Mars, distance.
constexpr Term kMarsDistance[] = {
    {153031, 0, kNone, {}},
    {-14170, 0, kCos, {{1, M4}}},
    {-660, 0, kCos, {{2, M4}}},
    {-47, 0, kCos, {{3, M4}}},
};

// The Moon's bracket is 100000 times the distance in Earth radii; 23454.6 Earth radii make one AU.
constexpr double kEarthRadiiPerAu = 23454.6;

// The empty latitude table is deliberate: the Sun defines the ecliptic, so its latitude sum is 0.
// The longitude terms are small corrections around Ls, the largest being 6910 seconds of arc or
// 1.92 degrees, so Ls must be current for the result to mean anything. For the distance, Ms = 0
// gives 100014 - 1675 - 14 = 98325, that is 0.98325 AU, and Ms = 180 degrees gives 1.01675 AU.
constexpr BodySeries kSun = {kPointSun, Ls, kSunLongitude, {}, kSunDistance, 1};
// The last field brings the Moon's distance to the same unit as the other bodies. The constant
// term alone gives 6036298 / 100000 = 60.36298 Earth radii, and 60.36298 / 23454.6 = 0.0025736 AU.
// With a scale of 1 here the Moon would be stored some 60 AU away, and combining its vector with
// those of the other bodies would give nonsense.
constexpr BodySeries kMoon = {kPointMoon,      Lm, kMoonLongitude, kMoonLatitude, kMoonDistance,
                              kEarthRadiiPerAu};
// The row number and the argument number do not run together: Mercury has row 3 with L1, Venus row
// 4 with L2, but Mars row 5 with L4. Unlike the Sun and the Moon these vectors start at the Sun,
// so they need the later geocentric step before they can serve as chart positions. The distances
// are in 0.00001 AU, hence the scale 1; Mercury with M1 = 0 comes to 39528 - 7834 - 795 - 121 - 22
// = 30756, or 0.30756 AU.
constexpr BodySeries kInnerPlanets[] = {
    {3, L1, kMercuryLongitude, kMercuryLatitude, kMercuryDistance, 1},
    {4, L2, kVenusLongitude, kVenusLatitude, kVenusDistance, 1},
    {5, L4, kMarsLongitude, kMarsLatitude, kMarsDistance, 1},
};

}  // namespace

// Runs the two partial entry points one after the other, so a change to either of them also
// changes the full computation. The Moon-only flag has no effect on the Sun, which is computed
// here in both cases.
void series_sun_moon_inner(Ephemeris& eph) {
  series_sun(eph);
  series_moon_inner(eph);
}

// Serves callers that already hold a usable Sun row. Since that row is not recomputed, a caller
// that has moved on to another instant and then combines the Sun with these bodies would mix two
// times.
void series_moon_inner(Ephemeris& eph) {
  evaluate_body(eph, kMoon);
  // Only the exact value 1 stops here; 0 or another value lets the planets run. After an early
  // return rows 3 to 5 still hold whatever was there before, so a caller must not read Mercury,
  // Venus or Mars from a Moon-only pass. This is why the full chart computation requires the flag
  // to be other than 1.
  if (eph.moon_only == 1) return;
  for (const BodySeries& planet : kInnerPlanets) evaluate_body(eph, planet);
}

// Pays for one short pair of tables instead of five bodies, which matters in a search that
// evaluates the Sun at many instants. The flag is not consulted, and the rows of the other bodies
// are left at their earlier instant.
void series_sun(Ephemeris& eph) {
  evaluate_body(eph, kSun);
}

}  // namespace kiro
