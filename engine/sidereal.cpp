#include "engine/sidereal.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro {
namespace {

constexpr double kOffsetBase = 30;  // degrees

// Mean node of the Moon, arc seconds: constant, per century, per century squared.
constexpr double kNode0 = 933060;
constexpr double kNode1 = -6962911;
constexpr double kNode2 = 7.5;
// Twice the Sun's mean longitude, arc seconds: per century, constant.
constexpr double kTwoL1 = 259205536;
constexpr double kTwoL0 = 2013816;

// The arc-second coefficients are held in single precision; these are the values used.
constexpr double kNutationNode = 17.229999542236328;  // 17.23" × sin(node)
constexpr double kNutationTwoL = 1.2699999809265137;  // 1.27" × sin(2L)
constexpr double kPrecession1 = 5025.64013671875;     // 5025.64" per century
constexpr double kPrecession2 = 1.1100000143051147;   // 1.11" per century squared
constexpr double kOffsetConstant = 84038.27;          // arc seconds (a double)

}  // namespace

double sidereal_offset(double jd) {
  const double T = (jd - kJd1900) / kDaysPerCentury;
  const double node = fn_norm_deg((kNode0 + kNode1 * T + kNode2 * T * T) / kSecondsPerDegree);
  // Not reduced: the sine takes care of the turns.
  const double two_l = (kTwoL1 * T + kTwoL0) / kSecondsPerDegree;
  const double a = kNutationNode * std::sin(node * DEG) + kNutationTwoL * std::sin(two_l * DEG) -
                   T * (kPrecession1 + kPrecession2 * T);
  return kOffsetBase + (a - kOffsetConstant) / kSecondsPerDegree;
}

double sidereal_correction(double birth, double x) {
  return sidereal_offset(birth) - sidereal_offset(x) + kSiderealCorrectionConstant;
}

}  // namespace kiro
