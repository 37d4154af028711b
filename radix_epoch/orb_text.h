// The orb text of the aspect searches on the radix and the epoch (the solar directions and the
// dual test).
#pragma once

#include <string>

namespace kiro::radix_epoch {

// format_fixed2: |x| rounded to hundredths with at least three places before the point (" 5.07"
// after one more blank, "123.45").
std::string format_fixed2(double x);

}  // namespace kiro::radix_epoch
