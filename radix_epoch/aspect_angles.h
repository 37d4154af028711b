// The aspect angles and the orb text of the aspect searches on the radix and the epoch (the
// solar directions and the dual test).
#pragma once

#include <array>
#include <string>

#include "engine/names.h"

namespace kiro::radix_epoch {

// The seven angles after the nine aspects in the angle table, entries 9 to 15; the solar
// directions and the dual test search only the nine.
inline constexpr std::array<double, 7> kNegativeAspectAngles = {-30,  -45,  -60, -90,
                                                                -120, -135, -150};
// The aspect angles 0 to 180 degrees, entries 0 to 8 of the angle table.
inline constexpr int kAspectAngleCount = 9;

// The seven negative angles into entries 9 to 15 of the angle table, which then holds 16.
void add_negative_aspect_angles(NameTables& names);

// format_fixed2: |x| rounded to hundredths with at least three places before the point (" 5.07"
// after one more blank, "123.45").
std::string format_fixed2(double x);

}  // namespace kiro::radix_epoch
