/*
 * Resets the hit list, the hit counts of the events and the pairing start together, so that no
 * count refers to hits already cleared.
 */
#include "programs/dual_test/state.h"

namespace kiro::dual_test {

void clear_aspect_hits(DualTestState& s) {
  results::clear_aspect_hits(s.hits);
  s.events.hits.fill(0);
  s.pairing_start = 0;
}

}  // namespace kiro::dual_test
