// The reference orbit of Q_79's outer planets: Jupiter to Pluto integrated numerically as five
// bodies about the Sun, from initial states fitted to the suite's ephemeris series where those
// series hold, in the frame of the program's orbits (the equator of 1950).
#pragma once

#include <Eigen/Core>
#include <array>
#include <vector>

#include "engine/ephemeris_tables.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/outer_planet_data.h"

namespace kiro::ephemeris_tests::table_fit {

// The span of the outer planets' series: 36800 days either side of day 180.5 after 1900
// January 0.5 (09/27/1799 to 04/01/2001).
inline constexpr double kSeriesCentre = 180.5;
inline constexpr double kSeriesHalfSpan = 36800;
inline constexpr double kSpanFirst = kSeriesCentre - kSeriesHalfSpan;
inline constexpr double kSpanLast = kSeriesCentre + kSeriesHalfSpan;
// The integration: fixed-step RK4 from 12/30/1949, near 1950.0, forward to the span's end and
// back to its start; both ends and every day of the fit lie on the steps. RK4's error of
// energy makes the error of the longitude grow with the square of the time: with a step of 5
// days halving it would move Jupiter by 0.0017" in 1802, with 2.5 days by less than 0.0001".
inline constexpr double kEpoch = 18260.5;
inline constexpr double kStep = 2.5;  // days
// The initial states: fitted to the series every 10 days; Pluto only within the years of its
// correction, 1900 to 2000 (T in [0, 1]).
inline constexpr double kFitInterval = 10;
inline constexpr double kPlutoFirstDay = 0;
inline constexpr double kPlutoLastDay = kDaysPerCentury;
// Gauss-Newton: the Jacobian by forward differences of this part of the length of each
// coordinate's vector (its planet's position or velocity); done after the step that moves no
// coordinate by more than kConverged of that length.
inline constexpr double kDifferenceStep = 1e-7;
inline constexpr double kConverged = 1e-9;
// Day 0 of the engine's time (JD 2451545.0), from 1900 January 0.5.
inline constexpr double kJ2000Day = kJ2000 - kJd1900;
// The first body of the outer planets in the suite's numbering (Jupiter).
inline constexpr int kFirstOuterBody = 6;

// The suite's ephemeris series at d days from 1900 January 0.5: vectors of every body, AU,
// mean ecliptic and equinox of the date; the planets heliocentric. Pluto's correction holds
// for 1900 to 2000 only, as the series give it.
class SuiteSeries {
 public:
  SuiteSeries();
  kiro::Ephemeris at(double d) const;
  // Jupiter to Pluto alone.
  kiro::Ephemeris outer_at(double d) const;

 private:
  kiro::Ephemeris base_;
  kiro::Ephemeris prepared(double d) const;
};

// A heliocentric vector of the ecliptic and mean equinox of the date d turned to the equator of
// 1950 as the program turns it back: by its mean obliquity of the date and its precession.
Eigen::Vector3d to_equator_1950(const double* ecliptic_of_date, double d);

// The angle between two vectors seen from the Sun, seconds of arc.
double angle_arcsec(const Eigen::Vector3d& a, const Eigen::Vector3d& b);

// Positions and velocities of Jupiter to Pluto (AU, AU a day; per planet x, y, z, then the
// velocity), heliocentric, equator of 1950.
inline constexpr int kStateSize = 6 * kOuterPlanetCount;
using OrbitState = std::array<double, kStateSize>;

// How far the fitted orbit lies from the series over the days fitted, seen from the Sun.
struct SeriesMiss {
  double rms_arcsec = 0, worst_arcsec = 0, worst_day = 0;
};

class ReferenceOrbit {
 public:
  // Fits the initial states to the series and integrates the span.
  explicit ReferenceOrbit(const SuiteSeries& series);

  // The position of planet 0 (Jupiter) to 4 (Pluto) at d, within the span.
  Eigen::Vector3d position(int planet, double d) const;
  // The largest change of a position at any step of the span when the step is halved,
  // seconds of arc seen from the Sun.
  double step_halving_change() const;
  const std::array<SeriesMiss, kOuterPlanetCount>& series_miss() const { return miss_; }

 private:
  OrbitState epoch_state_;
  std::vector<OrbitState> states_;  // every step from the span's first day
  std::array<SeriesMiss, kOuterPlanetCount> miss_;
};

}  // namespace kiro::ephemeris_tests::table_fit
