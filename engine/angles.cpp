/*
 * Rounds to 16-bit integers and builds character runs through one shared helper.
 */
#include "engine/angles.h"

namespace kiro {
namespace {
std::string run_of(double n, char c) {
  // lround takes halves away from zero: 2.5 gives three characters, while CINT(2.5) is 2.
  long count = std::lround(n);
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}
}  // namespace

short CINT(double x) {
  return saturated<short>(std::nearbyint(x));
}

std::string fn_blanks(double n) {
  return run_of(n, ' ');
}
std::string fn_rule_single(double n) {
  return run_of(n, static_cast<char>(196));
}
std::string fn_rule_double(double n) {
  return run_of(n, static_cast<char>(205));
}

}  // namespace kiro
