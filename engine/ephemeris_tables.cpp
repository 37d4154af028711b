#include "engine/ephemeris_tables.h"

#include "engine/angles.h"

namespace kiro {
namespace {

struct MeanArgument {
  double value;  // revolutions at JD 2451545.0
  double rate;   // revolutions per day
};

// Rows 1 to 29; rows 4 and 5 are formed at every sample, row 6 is unused.
constexpr MeanArgument kMeanArguments[kArgumentRows] = {
    {0.606434, 0.03660110129},  // Lm  Moon, mean longitude
    {0.374897, 0.03629164709},  // Mm  Moon, mean anomaly
    {0.259091, 0.0367481952},   // Fm  Moon, argument of latitude
    {0, 0},                     // D   Moon, mean elongation from the Sun
    {0, 0},                     // Om  Moon, longitude of the ascending node
    {0, 0},                     // -
    {0.779072, 0.00273790931},  // Ls  Sun, mean longitude
    {0.993126, 0.0027377785},   // Ms  Sun, mean anomaly
    {0.700695, 0.011367714},    // L1  Mercury
    {0.485541, 0.01136759566},  // M1
    {0.566441, 0.01136762384},  // F1
    {0.505498, 0.00445046867},  // L2  Venus
    {0.140023, 0.00445036173},  // M2
    {0.292498, 0.00445040017},  // F2
    {0.987353, 0.00145575328},  // L4  Mars
    {0.053856, 0.00145561327},  // M4
    {0.849694, 0.00145569465},  // F4
    {0.089608, 0.00023080893},  // L5  Jupiter
    {0.056531, 0.00023080893},  // M5
    {0.814794, 0.00023080893},  // F5
    {0.133295, 0.00009294371},  // L6  Saturn
    {0.882987, 0.00009294371},  // M6
    {0.821218, 0.00009294371},  // F6
    {0.870169, 0.00003269438},  // L7  Uranus
    {0.400589, 0.00003269438},  // M7
    {0.664614, 0.00003265562},  // F7
    {0.846912, 0.00001672092},  // L8  Neptune
    {0.725368, 0.00001672092},  // M8
    {0.480856, 0.00001663715},  // F8
};

}  // namespace

void read_fundamental_args(FundamentalArgs& args) {
  for (int i = 1; i <= kArgumentRows; ++i) {
    args.value[i] = kMeanArguments[i - 1].value;
    args.rate[i] = kMeanArguments[i - 1].rate;
  }
}

void clear_ephemeris_arrays(Ephemeris& eph) {
  eph.args = FundamentalArgs{};
  eph.vectors = BodyVectors{};
}

void set_arguments(FundamentalArgs& args, double t, int rows) {
  double* a = args.argument;
  for (int i = 1; i <= rows; ++i) a[i] = args.value[i] + args.rate[i] * t;
  // Elongation D = Lm - Ls and node Om = Lm - Fm, in revolutions.
  a[arg::D] = a[arg::Lm] - a[arg::Ls];
  a[arg::Om] = a[arg::Lm] - a[arg::Fm];
  for (int i = 1; i <= rows; ++i) a[i] = fn_rev_to_rad(a[i]);
}

}  // namespace kiro
