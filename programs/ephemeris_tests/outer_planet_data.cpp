#include "programs/ephemeris_tests/outer_planet_data.h"

namespace kiro::ephemeris_tests {
namespace {

// The corrections of each planet, orders N - 1 down to 0, x, y and z within an order, in
// units of 5e-7: relative to the position along the radius, along the motion (by the mean
// anomaly) and along the orbit's normal. Made by the table fit of the build.
#include "programs/ephemeris_tests/outer_planet_coefficients.inc"

}  // namespace

const std::array<OuterPlanetRecord, kOuterPlanetCount> kOuterPlanetRecords = {{
    {"JUPITER", 5.2029737, 0.048525422, 274.169895, 1.308122, 99.848097, 1047.355, 239.954874,
     kJupiterOrders},
    {"SATURN", 9.5371950, 0.054179408, 338.991032, 2.486946, 113.382301, 3501.6, 180.374080,
     kSaturnOrders},
    {"URANUS", 19.1843420, 0.047328819, 96.312192, 0.773735, 73.745938, 22869, 76.119648,
     kUranusOrders},
    {"NEPTUN", 30.0729814, 0.008852234, 275.039422, 1.774465, 131.236967, 19314, 40.524435,
     kNeptuneOrders},
    {"PLUTO", 39.4870157, 0.248266637, 113.719012, 17.143503, 109.634196, 360000, 230.365375,
     kPlutoOrders},
}};

std::vector<DataItem> outer_planet_block() {
  std::vector<DataItem> block;
  for (const OuterPlanetRecord& r : kOuterPlanetRecords) {
    block.push_back({r.name, 0});
    for (double value : {static_cast<double>(r.orders.size()), r.a, r.e, r.omega, r.incl, r.node,
                         r.inv_mass, r.M0}) {
      block.push_back({{}, value});
    }
    for (const ChebyshevOrder& order : r.orders) {
      for (double c : {order.x, order.y, order.z}) block.push_back({{}, c});
    }
    block.push_back({{}, kOuterEndMark});
  }
  return block;
}

}  // namespace kiro::ephemeris_tests
