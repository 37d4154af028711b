// KIRO_1's page "S P E C U L U M": right ascension, declination, MDO with its quadrant, pole
// and oblique ascension or descension of the points 1 to 12 of chart K.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "platform/screen.h"
#include "results/speculum.h"

namespace kiro::primary_directions {

// The line of point i of chart K (70 characters from column 7). A circumpolar point shows its
// right ascension and declination, then "circumpolar" where the MDO stands and dashes for the
// quadrant, pole and oblique ascension, which have no value.
std::string speculum_line(ChartState& chart, const NameTables& names,
                          const results::SpeculumTable& speculum, int i);

// The page of chart K under KIRO_1's listing header, whose texts it sets; the quadrant labels
// (row 0) are computed first.
void speculum_screen(pc::Screen& screen, DeskState& state, results::SpeculumTable& speculum);

}  // namespace kiro::primary_directions
