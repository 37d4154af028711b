/*
 * Formats the size of an orb, without its sign, as text padded on the left.
 */
#include "radix_epoch/orb_text.h"

#include <cmath>

#include "engine/angle_format.h"
#include "engine/angles.h"

namespace kiro::radix_epoch {

std::string format_fixed2(double x) {
  // Rounding before the split lets a carry reach the whole part: 59.996 becomes 6000 hundredths
  // and prints " 60.00".
  const double hundredths = INT(std::fabs(x) * 100 + 0.5);
  const double whole = INT(hundredths / 100);
  const double rest = hundredths - whole * 100;
  std::string text;
  if (whole < 100) text += " ";
  if (whole < 10) text += " ";
  return text + std::to_string(saturated<long long>(whole)) + "." + two_digits(rest);
}

}  // namespace kiro::radix_epoch
