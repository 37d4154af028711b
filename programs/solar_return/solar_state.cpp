/*
 * Index-checked access to the directions table, and small helpers that derive or reset values of
 * the solar return state.
 */
#include "programs/solar_return/solar_state.h"

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro::solar_return {

using namespace radix_epoch;

// The checks precede the casts, which would turn a negative index into a huge one.
double& SolarDirections::DIR(int i, int kr, int p) {
  check_index(i, kDirectionKinds, "direction kind");
  check_index(kr, 2, "natal chart");
  check_index(p, kReturnPoints, "return point");
  return dir[static_cast<size_t>(i)][static_cast<size_t>(kr)][static_cast<size_t>(p)];
}

// Casting const away is harmless: the other overload only reads, and the value is returned by
// copy.
double SolarDirections::DIR(int i, int kr, int p) const {
  return const_cast<SolarDirections*>(this)->DIR(i, kr, p);
}

// A UT of 18 hours adds 0.75 day.
double birth_instant(const ChartRecord& chart) {
  return chart.jd0 + chart.ut / kHoursPerDay;
}

// The hit list and search settings stay.
void clear_listing_arrays(SolarReturnState& solar) {
  solar.returns = {};
  solar.positions = {};
  solar.directions = {};
}

// With event 3 searched last, n = 2 gives 0 whatever count[2] holds.
int listed_hit_count(const SolarReturnState& solar, int n) {
  check_index(n, kEventSlots, "event");
  return solar.hits.event == n ? solar.hits.count[static_cast<size_t>(n)] : 0;
}

}  // namespace kiro::solar_return
