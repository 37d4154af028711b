// The built-in records of Q_79's outer planets: a fixed Kepler orbit of epoch 1950 and the
// integer coefficients of Chebyshev series of its corrections, highest order first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "programs/ephemeris_tests/data_block.h"

namespace kiro::ephemeris_tests {

// The x, y and z corrections of one order, units of 5e-7.
struct ChebyshevOrder {
  std::int32_t x, y, z;
};

struct OuterPlanetRecord {
  std::string_view name;
  double a;         // semi-major axis, AU
  double e;         // eccentricity
  double omega;     // argument of perihelion, degrees, ecliptic and equinox 1950
  double incl;      // inclination, degrees
  double node;      // longitude of the ascending node, degrees
  double inv_mass;  // reciprocal mass in solar masses
  double M0;        // mean anomaly, degrees, at day 180.5 after 1900 January 0.5
  std::span<const ChebyshevOrder> orders;  // orders N - 1 down to 0
};

inline constexpr double kOuterEndMark = 4711;
inline constexpr int kOuterPlanetCount = 5;

extern const std::array<OuterPlanetRecord, kOuterPlanetCount> kOuterPlanetRecords;

// The DATA block of the five records, each: name, N, the seven elements, 3 N coefficients and
// the end mark.
std::vector<DataItem> outer_planet_block();

}  // namespace kiro::ephemeris_tests
