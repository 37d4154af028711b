#include "programs/ephemeris_tests/orbit_position.h"

#include <cmath>

namespace kiro::ephemeris_tests {
namespace {

constexpr int kKeplerSteps = 5;

}  // namespace

Spherical rect_to_spherical(const OrbitConstants& k, double X, double Y, double Z) {
  // The arctangent, with a half turn for a negative ratio and another for Y below zero. A point
  // on the negative X axis is a half turn too (the arctangent of -0 does not count as negative).
  double theta = k.PI / 2;
  if (X != 0) theta = std::atan(Y / X);
  if (theta < 0 || (Y == 0 && X < 0)) theta += k.PI;
  if (Y < 0) theta += k.PI;
  Spherical s;
  s.rho2 = X * X + Y * Y;
  s.rho = std::sqrt(s.rho2);
  s.delta2 = Z * Z + s.rho2;
  s.delta = std::sqrt(s.delta2);
  s.longitude = theta / k.DEG;
  s.latitude = std::atan(Z / s.rho) / k.DEG;
  return s;
}

Spherical ecliptic_to_equatorial(const OrbitConstants& k, double lambda, double beta,
                                 double cos_eps, double sin_eps) {
  const double l = lambda * k.DEG, bt = beta * k.DEG;
  // The unit vector on the ecliptic, turned about x by the obliquity.
  double x = std::cos(l) * std::cos(bt);
  double y = std::sin(l) * std::cos(bt);
  double z = std::sin(bt);
  return rect_to_spherical(k, x, y * cos_eps - z * sin_eps, y * sin_eps + z * cos_eps);
}

void store_body_position(Q79Ephemeris& q, int b, double lambda, double beta) {
  Spherical eq = ecliptic_to_equatorial(q.k, lambda, beta, q.sun.cos_eps, q.sun.sin_eps);
  q.positions.LON(kiro::kChartRadix, b) = lambda;
  q.positions.LAT(kiro::kChartRadix, b) = beta;
  q.positions.RA(kiro::kChartRadix, b) = eq.longitude;
  q.positions.DE(kiro::kChartRadix, b) = eq.latitude;
}

void geocentric_apparent(Q79Ephemeris& q, int b, const Vector3& p, const Vector3& v) {
  const OrbitConstants& k = q.k;
  const Vector3& S = q.sun.S;
  const Vector3& Sd = q.sun.Sdot;
  const double X = p.x + S.x, Y = p.y + S.y, Z = p.z;
  const double Xd = v.x + Sd.x, Yd = v.y + Sd.y, Zd = v.z;
  const Spherical g = rect_to_spherical(k, X, Y, Z);
  // Motion in longitude and latitude per unit of light time, degrees per AU.
  double dlambda = (X * Yd - Y * Xd) / (g.rho2 * k.LIGHT_FACTOR);
  double dbeta =
      ((X * Zd - Z * Xd) * X + (Y * Zd - Z * Yd) * Y) / (g.rho * g.delta2 * k.LIGHT_FACTOR);
  double lambda = fn_norm_deg(g.longitude - dlambda * g.delta + q.sun.dpsi);
  double beta = g.latitude - dbeta * g.delta;
  store_body_position(q, b, lambda, beta);
}

void solve_kepler_orbit(Q79Ephemeris& q, int b) {
  const OrbitElements& el = q.elements[static_cast<size_t>(b)];
  OrbitWork& w = q.work;
  const double M = el.M * q.k.DEG;
  const double e = el.e;
  // Newton's method with its second-order term, a fixed number of steps.
  double E = M;
  for (int i = 0; i < kKeplerSteps; ++i) {
    double s = e * std::sin(E);
    double c = 1 - e * std::cos(E);
    double delta = (M - E + s) / c;
    E = E + delta * (1 - delta * s / (2 * c));
  }
  w.E = E;
  w.r = el.a * (1 - e * std::cos(E));
  const double nu = 2 * std::atan(std::tan(E / 2) * std::sqrt((1 + e) / (1 - e)));
  w.u = nu + el.varpi - el.node;
}

void heliocentric_vector(Q79Ephemeris& q, int b) {
  const OrbitConstants& k = q.k;
  const OrbitElements& el = q.elements[static_cast<size_t>(b)];
  OrbitWork& w = q.work;
  // The angle from the node projected onto the ecliptic.
  double wp = k.PI / 2;
  if (std::cos(w.u) != 0) {
    wp = std::atan(std::cos(el.incl) * std::tan(w.u));
    if (std::cos(w.u) < 0) wp += k.PI;
  }
  double l = el.node + wp;
  double bt = std::atan(std::sin(wp) * std::tan(el.incl));
  w.position = {std::cos(l) * std::cos(bt) * w.r_pert, std::sin(l) * std::cos(bt) * w.r_pert,
                std::sin(bt) * w.r_pert};
  // The velocity in the orbit plane, then turned by the argument of perihelion, the node and
  // the inclination.
  const double e = el.e;
  double v =
      k.GAUSS_K * std::sqrt(1 + 1 / el.inv_mass) / ((1 - e * std::cos(w.E)) * std::sqrt(el.a));
  double x0 = -v * std::sin(w.E);
  double y0 = std::sqrt(1 - e * e) * v * std::cos(w.E);
  double om = el.varpi - el.node;
  double co = std::cos(om), so = std::sin(om);
  double cn = std::cos(el.node), sn = std::sin(el.node);
  double ci = std::cos(el.incl), si = std::sin(el.incl);
  w.velocity = {(co * cn - so * sn * ci) * x0 - (co * sn * ci + so * cn) * y0,
                (so * cn * ci + co * sn) * x0 - (so * sn - co * cn * ci) * y0,
                (x0 * so + y0 * co) * si};
}

}  // namespace kiro::ephemeris_tests
