/*
 * Computes bodies 6 to 10 in turn from one DATA block read in sequence, so a body's head,
 * coefficients and end mark must be consumed in that order and in full. The driver sets the shared
 * frame first, because that step also changes the constants in k by which the elements' angles are
 * converted. A body then goes from its fixed orbit through the corrections to a heliocentric
 * state, which geocentric_apparent turns into stored positions. The Sun's results must already be
 * in q.
 */
#include "programs/ephemeris_tests/outer_planets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/units.h"
#include "platform/screen.h"
#include "programs/ephemeris_tests/orbit_position.h"
#include "programs/ephemeris_tests/outer_planet_data.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kDays1950 = 18262.423;  // 1950.0 in days from 1900 January 0.5
// The precession polynomials are in units of 1e-8 (held in single precision).
constexpr double kPrecessionUnit = single(1e-8);
constexpr double kP11[2] = {29696, 13};
constexpr double kP12[3] = {-2234941, -676, 221};
constexpr double kP13[3] = {-971690, 207, 96};
constexpr double kP22[2] = {24975, 15};
constexpr double kP23 = single(0.00010858);
constexpr double kP33 = single(0.00004721);

// The Chebyshev series span 36800 days either side of day 180.5.
constexpr double kSeriesCentre = 180.5;
constexpr double kSeriesHalfSpan = 36800;
// The obliquity of 1950, seconds of arc (84404.84375).
constexpr double kObliquity1950 = single(84404.84);
// The coefficients' unit.
constexpr double kCoefficientUnit = single(0.0000005);

constexpr int kKeplerSteps = 5;
constexpr int kNameColumn = 52;
constexpr int kCountdownColumn = 61;
constexpr int kRowBase = 4;
constexpr int kFirstOuter = 6;

Vector3 add(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 scale(const Vector3& a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
Vector3 apply(const double (&m)[3][3], const Vector3& v) {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}
// From the ecliptic of 1950 to its equator.
Vector3 to_equator(const OuterFrame& f, const Vector3& v) {
  return {v.x, v.y * f.cos_eps50 - v.z * f.sin_eps50, v.y * f.sin_eps50 + v.z * f.cos_eps50};
}
// From the equator of the date to its ecliptic by the mean obliquity.
Vector3 to_ecliptic(const SunResults& s, const Vector3& v) {
  return {v.x, v.y * s.cos_eps0 + v.z * s.sin_eps0, -v.y * s.sin_eps0 + v.z * s.cos_eps0};
}

}  // namespace

OuterFrame outer_frame(OrbitConstants& k, double d) {
  OuterFrame f;
  // T50: Julian centuries from 1950.0.
  const double T = (d - kDays1950) / kDaysPerCentury;
  const double T2 = T * T;
  f.PM[0][0] = 1 - (kP11[0] + kP11[1] * T) * T2 * kPrecessionUnit;
  f.PM[0][1] = (kP12[0] + kP12[1] * T + kP12[2] * T2) * T * kPrecessionUnit;
  f.PM[0][2] = (kP13[0] + kP13[1] * T + kP13[2] * T2) * T * kPrecessionUnit;
  f.PM[1][0] = -f.PM[0][1];
  f.PM[1][1] = 1 - (kP22[0] + kP22[1] * T) * T2 * kPrecessionUnit;
  f.PM[1][2] = -T2 * kP23;
  f.PM[2][0] = -f.PM[0][2];
  f.PM[2][1] = f.PM[1][2];
  f.PM[2][2] = 1 - T2 * kP33;
  // PI in single precision from here on.
  k.PI = kSinglePrecisionPi;
  // DEG and ARCSEC are derived anew from the replaced PI before eps50 uses ARCSEC, so the frame
  // and the element angles read later rest on one value of PI.
  k.DEG = k.PI / 180;
  k.ARCSEC = k.DEG / 3600;
  // Only the Chebyshev time is clamped; kepler_orbit still takes d itself. For d = 18262.423 the
  // value is 18081.923 / 36800, about 0.4914.
  f.x = std::clamp((d - kSeriesCentre) / kSeriesHalfSpan, -1.0, 1.0);
  const double eps50 = kObliquity1950 * k.ARCSEC;
  f.cos_eps50 = std::cos(eps50);
  f.sin_eps50 = std::sin(eps50);
  return f;
}

KeplerOrbit kepler_orbit(const OrbitConstants& k, const OuterFrame& frame, const OuterElements& el,
                         double d) {
  KeplerOrbit o;
  o.e = el.e;
  o.n = k.GAUSS_K * std::sqrt(1 / el.inv_mass + 1 + kInnerMasses) / (std::sqrt(el.a) * el.a);
  o.f = 1 / (o.n * kSeriesHalfSpan);
  // The orbit vectors in the ecliptic of 1950, to its equator, then scaled.
  const double cw = std::cos(el.omega), sw = std::sin(el.omega);
  const double ci = std::cos(el.incl), si = std::sin(el.incl);
  const double cn = std::cos(el.node), sn = std::sin(el.node);
  const double b = std::sqrt(1 - el.e * el.e) * el.a;
  // P points to the perihelion, Q a quarter turn ahead in the orbit plane and W along its normal.
  // With the lengths a and b already in P and Q, X0 below needs only the factors cos E - e and sin
  // E.
  o.P = scale(to_equator(frame, {cw * cn - ci * sw * sn, ci * sw * cn + cw * sn, si * sw}), el.a);
  o.Q = scale(to_equator(frame, {-ci * cw * sn - sw * cn, ci * cw * cn - sw * sn, si * cw}), b);
  o.W = scale(to_equator(frame, {si * sn, -si * cn, ci}), el.a);
  // Kepler's equation, five second-order Newton steps.
  const double M = o.n * (d - kSeriesCentre) + el.M0;
  // For M = 1.5708 and e = 0.05 the first step has s = 0.05, c = 1 and delta = 0.05, which gives E
  // = 1.6207. An e below 1 keeps c above zero.
  double E = M;
  for (int i = 0; i < kKeplerSteps; ++i) {
    double s = el.e * std::sin(E);
    double c = 1 - el.e * std::cos(E);
    double delta = (M - E + s) / c;
    E = E + delta - 0.5 * delta * delta * s / c;
  }
  o.E = E;
  o.c = 1 - el.e * std::cos(E);
  o.X0 = add(scale(o.P, std::cos(E) - el.e), scale(o.Q, std::sin(E)));
  // The derivative of E by M is 1 / c, hence the division; c has to come from the final E.
  o.V0 = add(scale(o.P, -std::sin(E) / o.c), scale(o.Q, std::cos(E) / o.c));
  return o;
}

Corrections chebyshev_corrections(DataReader& data, double N, double x, double f,
                                  pc::Screen* screen, int row) {
  // Clenshaw's recurrence for the series (b) and, on the coefficients of its derivative
  // (t, by c'(k-1) = c'(k+1) + 2k c(k)), for the derivative (d).
  double c[3], b1[3] = {}, b2[3] = {}, d1[3] = {}, d2[3] = {}, e1[3] = {}, e2[3] = {}, last[3] = {};
  // The first triple is order N - 1, the loop reads orders N - 2 to 1 and order 0 follows it. N
  // must be 3 or more, so that the loop runs and leaves the order 1 coefficients in last.
  for (int j = 0; j < 3; ++j) {
    c[j] = data.read_number();
    b1[j] = c[j];
  }
  const double x2 = 2 * x;
  double m = 2 * N;
  for (double I = 2; I <= N - 1; ++I) {
    m -= 2;
    if (screen != nullptr) {
      char count[32];
      std::snprintf(count, sizeof count, "%3.0f", N - I);
      screen->locate(row, kCountdownColumn);
      screen->print_line(count);
    }
    for (int j = 0; j < 3; ++j) {
      // t takes the old c with its factor 2k, so it must be formed before c is overwritten by the
      // next order; e2 holds the derivative's coefficient two orders above t.
      const double t = c[j] * m + e2[j];
      c[j] = data.read_number();
      const double b = x2 * b1[j] - b2[j] + c[j];
      b2[j] = b1[j];
      b1[j] = b;
      const double dd = x2 * d1[j] - d2[j] + t;
      last[j] = c[j];
      e2[j] = e1[j];
      e1[j] = t;
      d2[j] = d1[j];
      d1[j] = dd;
    }
  }
  Corrections r;
  for (int j = 0; j < 3; ++j) {
    c[j] = data.read_number();
    // The sums count order 0 once and the higher orders twice. With N = 3, x = 0.5 and
    // coefficients 10, 20, 30 from the highest order down, p is 30 + 2 (20 × 0.5 - 10 × 0.5) = 40
    // and q is 80, before the unit and f.
    r.p[j] = (x2 * b1[j] - 2 * b2[j] + c[j]) * kCoefficientUnit;
    r.q[j] = (x2 * d1[j] - 2 * (d2[j] - last[j]) + e2[j]) * kCoefficientUnit * f;
  }
  return r;
}

HeliocentricState corrected_orbit(const KeplerOrbit& o, const Corrections& c,
                                  const OuterFrame& frame, const SunResults& sun) {
  const double sE = std::sin(o.E), cE = std::cos(o.E), c2 = o.c * o.c;
  const double F = 1 + c.p[0];
  // G, H and K come from differentiating F X0 + p[1] V0 + p[2] W by the mean anomaly: V0 is itself
  // divided by c, so its derivative gives the e sin E / c² term in G and the parts H along P and K
  // along Q.
  const double G = c.q[1] - c.p[1] * o.e * sE / c2 + F;
  const double H = c.p[1] * cE / c2;
  const double K = c.p[1] * sE / c2;
  Vector3 position = add(add(scale(o.X0, F), scale(o.V0, c.p[1])), scale(o.W, c.p[2]));
  Vector3 velocity = add(add(add(scale(o.V0, G), scale(o.X0, c.q[0])), scale(o.W, c.q[2])),
                         scale(add(scale(o.P, H), scale(o.Q, K)), -1));
  velocity = scale(velocity, o.n);
  return {to_ecliptic(sun, apply(frame.PM, position)), to_ecliptic(sun, apply(frame.PM, velocity))};
}

OuterElements read_outer_elements(DataReader& data, const OrbitConstants& k) {
  data.read_text();
  OuterElements el;
  // The reads follow the layout that outer_planet_block writes; a change to one needs the same
  // change in the other.
  el.N = data.read_number();
  el.a = data.read_number();
  el.e = data.read_number();
  el.omega = data.read_number() * k.DEG;
  el.incl = data.read_number() * k.DEG;
  el.node = data.read_number() * k.DEG;
  el.inv_mass = data.read_number();
  el.M0 = data.read_number() * k.DEG;
  return el;
}

bool outer_planets_driver(Q79Ephemeris& q, std::span<const DataItem> block, pc::Screen& screen,
                          std::span<const std::string> point_names) {
  const OuterFrame frame = outer_frame(q.k, q.time.d);
  const OrbitConstants& k = q.k;
  DataReader data(block);
  for (int body = kFirstOuter; body <= kiro::kBodyCount; ++body) {
    const int row = body + kRowBase;
    screen.locate(row, kNameColumn);
    screen.print_line(point_names[static_cast<size_t>(body)]);
    const OuterElements el = read_outer_elements(data, k);
    const KeplerOrbit orbit = kepler_orbit(k, frame, el, q.time.d);
    const Corrections c = chebyshev_corrections(data, el.N, frame.x, orbit.f, &screen, row);
    // A wrong N would leave the reader on some other number than the end mark. Bodies finished
    // before the failure stay stored in q.
    if (data.read_number() != kOuterEndMark) {
      screen.print_line("FALSCH !!!");
      return false;
    }
    const HeliocentricState h = corrected_orbit(orbit, c, frame, q.sun);
    geocentric_apparent(q, body, h.position, h.velocity);
  }
  return true;
}

}  // namespace kiro::ephemeris_tests
