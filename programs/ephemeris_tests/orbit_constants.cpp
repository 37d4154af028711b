/*
 * Builds the starting constants, the angle factors following in order from PI.
 */
#include "programs/ephemeris_tests/orbit_constants.h"

#include "engine/angles.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kGaussK = 0.01720209895;
// Light travels 173.142 AU a day.
constexpr double kLightAuPerDay = single(173.142);

}  // namespace

OrbitConstants init_orbit_constants() {
  OrbitConstants k;
  k.PI = kiro::PI;
  k.DEG = k.PI / 180;
  k.ARCSEC = k.DEG / 3600;
  k.GAUSS_K = kGaussK;
  // The speed is already rounded to single; the product is taken in double.
  k.LIGHT_FACTOR = kLightAuPerDay * k.DEG;
  return k;
}

}  // namespace kiro::ephemeris_tests
