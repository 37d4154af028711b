// The working tables of the ephemeris: the 29 mean arguments of the Moon, the Sun and the
// planets with their daily rates (FundamentalArgs), the work vectors of the ten bodies
// (BodyVectors) and the scalars of one computation. They hold values only from
// read_fundamental_args to clear_ephemeris_arrays; only the chart's PositionTable keeps the
// result.
#pragma once

#include <cstdint>

#include "engine/names.h"

namespace pc {
class Screen;
}

namespace kiro {

// Rows of FundamentalArgs by the symbols of the series (row 6 is unused, Pluto has none).
namespace arg {
inline constexpr std::uint8_t Lm = 1, Mm = 2, Fm = 3, D = 4, Om = 5;
inline constexpr std::uint8_t Ls = 7, Ms = 8;
inline constexpr std::uint8_t L1 = 9, M1 = 10, F1 = 11;
inline constexpr std::uint8_t L2 = 12, M2 = 13, F2 = 14;
inline constexpr std::uint8_t L4 = 15, M4 = 16, F4 = 17;
inline constexpr std::uint8_t L5 = 18, M5 = 19, F5 = 20;
inline constexpr std::uint8_t L6 = 21, M6 = 22, F6 = 23;
inline constexpr std::uint8_t L7 = 24, M7 = 25, F7 = 26;
inline constexpr std::uint8_t L8 = 27, M8 = 28, F8 = 29;
}  // namespace arg

inline constexpr int kArgumentRows = 29;
// The Moon's search needs only the arguments up to Venus's mean longitude.
inline constexpr int kMoonArgumentRows = 12;
inline constexpr int kBodySlots = 11;  // bodies 1 to 10; slot 0 unused

// Index 0 unused. value in revolutions at JD 2451545.0, rate in revolutions per day, argument
// at the current sample, in revolutions and then in radians.
struct FundamentalArgs {
  double value[kArgumentRows + 1] = {};
  double rate[kArgumentRows + 1] = {};
  double argument[kArgumentRows + 1] = {};
};

inline constexpr int kX = 0, kY = 1, kZ = 2;
inline constexpr int kLongitude = 0, kLatitude = 1;

// Work vectors by body index 1 (Sun) to 10 (Pluto), AU and degrees.
struct BodyVectors {
  double XYZ[kBodySlots][3] = {};     // [body][x, y, z]: Sun, Moon geocentric; others heliocentric
  double GEO[2][3][kBodySlots] = {};  // [sample][x, y, z][body], geocentric
  double POL[2][2][kBodySlots] = {};  // [sample][longitude, latitude][body], degrees
  double DIST[kBodySlots] = {};       // geocentric distance of the last sample
  double VEL[2][kBodySlots] = {};     // [longitude, latitude][body], degrees per day
  double APP[2][kBodySlots] = {};     // [longitude, latitude][body], light time applied
};

// Where store_body_rect shows each body's name as it is stored; without a screen nothing is
// shown.
struct BodyProgress {
  pc::Screen* screen = nullptr;
  const NameTables* names = nullptr;
  int row_base = 4;  // row of body b: b + row_base
  int column = 21;   // column of sample 0; sample 1 stands five columns further
};

// The ephemeris's tables and shared cells.
struct Ephemeris {
  FundamentalArgs args;
  BodyVectors vectors;
  double t = 0;          // days of the current sample from JD 2451545.0, ephemeris time
  double T = 0;          // t / 36525 + 1: Julian centuries from JD 2415020.0
  double dpsi = 0;       // nutation in longitude, degrees
  short sample = 0;      // 0 or 1
  short body = 0;        // the body being stored
  short body_count = 0;  // bodies treated by the geocentric and apparent steps
  double moon_only = 0;  // 1: the series store the Moon (and Sun) only and show nothing
  short progress_column = 0;
  double derived_ready = 0;  // the program's value once the derived charts 2 and 3 are computed
  BodyProgress progress;
};

// Loads value and rate of rows 1 to 29 from the built-in table.
void read_fundamental_args(FundamentalArgs& args);
// Every value, rate and argument and every element of the body vectors to zero.
void clear_ephemeris_arrays(Ephemeris& eph);

// Sets the arguments of rows 1 to `rows` for day t: value + rate * t, the Moon's elongation
// and node from rows 1, 3 and 7, then each reduced to radians in [0, 2 PI).
void set_arguments(FundamentalArgs& args, double t, int rows);

}  // namespace kiro
