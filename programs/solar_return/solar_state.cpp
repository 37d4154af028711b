#include "programs/solar_return/solar_state.h"

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro::solar_return {

using namespace radix_epoch;

double& SolarDirections::DIR(int i, int kr, int p) {
  check_index(i, kDirectionKinds, "direction kind");
  check_index(kr, 2, "natal chart");
  check_index(p, kReturnPoints, "return point");
  return dir[static_cast<size_t>(i)][static_cast<size_t>(kr)][static_cast<size_t>(p)];
}

double SolarDirections::DIR(int i, int kr, int p) const {
  return const_cast<SolarDirections*>(this)->DIR(i, kr, p);
}

double birth_instant(const ChartRecord& chart) {
  return chart.jd0 + chart.ut / kHoursPerDay;
}

void clear_listing_arrays(Kiro8State& k8) {
  k8.returns = {};
  k8.positions = {};
  k8.directions = {};
}

int listed_hit_count(const Kiro8State& k8, int n) {
  check_index(n, kEventSlots, "event");
  return k8.hits.event == n ? k8.hits.count[static_cast<size_t>(n)] : 0;
}

}  // namespace kiro::solar_return
