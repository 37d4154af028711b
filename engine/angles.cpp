/*
 * Rounds to 16 bits and builds the runs of one character from which rules and box edges are made.
 */
#include "engine/angles.h"

#include "platform/cp437.h"

namespace kiro {
namespace {
// Halves round away from zero, unlike CINT: 2.5 gives 3 characters; a count of 0 or less gives an
// empty text.
std::string run_of(double n, char c) {
  long count = std::lround(n);
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}
}  // namespace

short CINT(double x) {
  // Rounding comes first because saturated drops the fraction: 2.7 gives 3.
  return saturated<short>(std::nearbyint(x));
}

std::string fn_blanks(double n) {
  return run_of(n, ' ');
}
std::string fn_rule_single(double n) {
  return run_of(n, pc::box::kHorizontal);
}
std::string fn_rule_double(double n) {
  return run_of(n, pc::box::kDoubleHorizontal);
}

std::string box_row(char left, char fill, char right, int width) {
  return left + run_of(width, fill) + right;
}
std::string box_top(int width) {
  return box_row(pc::box::kDoubleTopLeft, pc::box::kDoubleHorizontal, pc::box::kDoubleTopRight,
                 width);
}
std::string box_bottom(int width) {
  return box_row(pc::box::kDoubleBottomLeft, pc::box::kDoubleHorizontal,
                 pc::box::kDoubleBottomRight, width);
}
// `inner` is neither padded nor cut, so it lines up with box_top(width) only when `width`
// characters long.
std::string box_side(std::string_view inner) {
  return pc::box::kDoubleVertical + std::string(inner) + pc::box::kDoubleVertical;
}

}  // namespace kiro
