// Q_79's Jupiter to Pluto: a fixed Kepler orbit of epoch 1950 plus corrections given as
// Chebyshev series in time read from the built-in DATA, precessed to the equator of the date,
// turned to the ecliptic of the date by the mean obliquity and handed to the geocentric step
// like a heliocentric planet.
#pragma once

#include <span>
#include <string>

#include "programs/ephemeris_tests/data_block.h"
#include "programs/ephemeris_tests/q79_ephemeris.h"

namespace pc {
class Screen;
}

namespace kiro::ephemeris_tests {

// The sum of the inner planets' masses, solar masses, added to the Sun's.
inline constexpr double kInnerMasses = single(5.97682e-6);

// The quantities every outer planet of one computation shares.
struct OuterFrame {
  double PM[3][3] = {};  // precession from the equator of 1950 to the equator of the date
  double x = 0;          // Chebyshev time, held to [-1, 1]: the series span 1800 to 2001
  double cos_eps50 = 0, sin_eps50 = 0;
};

// The frame at d days from 1900 January 0.5. Replaces PI, DEG and ARCSEC by their
// single-precision values, which hold for the rest of the computation. Outside the span of
// the series the corrections are held at the span's nearer end: the polynomials grow without
// bound beyond it.
OuterFrame outer_frame(OrbitConstants& k, double d);

// A record's elements as the series reads them; angles in radians.
struct OuterElements {
  double N = 0, a = 0, e = 0, omega = 0, incl = 0, node = 0, inv_mass = 0, M0 = 0;
};

// The head of a body's record: its name (passed over), the order count and the elements, the
// angles turned from degrees by k.DEG.
OuterElements read_outer_elements(DataReader& data, const OrbitConstants& k);

// The unperturbed orbit at d: orbit vectors in the equator of 1950 (scaled by a, b and a),
// the mean motion, the eccentric anomaly and the position and its derivative by the mean
// anomaly.
struct KeplerOrbit {
  Vector3 P, Q, W;
  double n = 0;  // radians a day
  double f = 0;  // 1 / (n × 36800): derivative by the Chebyshev time to by the mean anomaly
  double E = 0, c = 0, e = 0;
  Vector3 X0, V0;
};
KeplerOrbit kepler_orbit(const OrbitConstants& k, const OuterFrame& frame, const OuterElements& el,
                         double d);

// Corrections p (and their derivatives q by the mean anomaly) read from 3 N coefficients.
struct Corrections {
  double p[3] = {}, q[3] = {};
};
// With a screen, the remaining orders are counted down at (row, 61).
Corrections chebyshev_corrections(DataReader& data, double N, double x, double f,
                                  pc::Screen* screen, int row);

// The corrected orbit, precessed and turned to the ecliptic of the date.
struct HeliocentricState {
  Vector3 position, velocity;
};
HeliocentricState corrected_orbit(const KeplerOrbit& orbit, const Corrections& c,
                                  const OuterFrame& frame, const SunResults& sun);

// Jupiter to Pluto from the block: each name at (body + 4, 52), its countdown beside it, its
// end mark checked. False, with "FALSCH !!!" shown, when an end mark is not 4711; the program
// must then end at once.
bool outer_planets_driver(Q79Ephemeris& q, std::span<const DataItem> block, pc::Screen& screen,
                          std::span<const std::string> point_names);

}  // namespace kiro::ephemeris_tests
