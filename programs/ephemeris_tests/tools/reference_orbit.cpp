/*
 * Fits a numerical integration of the five outer planets to the suite's series and serves
 * positions from it. SuiteSeries evaluates the series, to_equator_1950 brings their vectors into
 * one fixed frame, and the ReferenceOrbit constructor adjusts the state at the epoch until the
 * integrated orbits match them best. It then integrates once more into states_, which position and
 * step_halving_change read. An OrbitState holds six numbers for each planet p from index 6 * p:
 * three of position, then three of velocity.
 */
#include "programs/ephemeris_tests/tools/reference_orbit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/series_inner.h"
#include "engine/series_outer.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/orbit_constants.h"
#include "programs/ephemeris_tests/outer_planets.h"
#include "programs/ephemeris_tests/sun_theory.h"

namespace kiro::ephemeris_tests::table_fit {
namespace {

constexpr double kArcsecPerRadian = 180 * kSecondsPerDegree / M_PI;
constexpr int kPluto = 4;
// When the corrections have not become small enough by then, the state reached so far is used.
constexpr int kMaxIterations = 10;

// k² times the masses: the Sun's with the inner planets' and the planet's own (the direct
// attraction), and the planet's alone (its pull on the others).
struct Gravity {
  double direct[kOuterPlanetCount];
  double planet[kOuterPlanetCount];
};

// In heliocentric coordinates the Sun is itself pulled by the planet, so the planet's own mass
// adds to the Sun's in the direct term. An inverse mass of 1000 gives m = 0.001.
Gravity gravity() {
  const double k2 = std::pow(init_orbit_constants().GAUSS_K, 2);
  Gravity g;
  for (int p = 0; p < kOuterPlanetCount; ++p) {
    const double m = 1 / kOuterPlanetRecords[static_cast<size_t>(p)].inv_mass;
    g.direct[p] = k2 * (1 + kInnerMasses + m);
    g.planet[p] = k2 * m;
  }
  return g;
}

// The heliocentric equations of motion: the Sun's attraction, the other planets' and the
// indirect term (the Sun's acceleration towards each other planet).
OrbitState derivative(const Gravity& g, const OrbitState& y) {
  OrbitState f{};
  double indirect[kOuterPlanetCount][3];
  for (int p = 0; p < kOuterPlanetCount; ++p) {
    const double* r = &y[static_cast<size_t>(6 * p)];
    const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    const double r3 = r2 * std::sqrt(r2);
    for (int c = 0; c < 3; ++c) {
      f[static_cast<size_t>(6 * p + c)] = y[static_cast<size_t>(6 * p + 3 + c)];
      f[static_cast<size_t>(6 * p + 3 + c)] = -g.direct[p] * r[c] / r3;
      indirect[p][c] = g.planet[p] * r[c] / r3;
    }
  }
  // Each pair is visited once and shares its distance: q pulls p along d with the mass of q, and p
  // pulls q the opposite way with the mass of p.
  for (int p = 0; p < kOuterPlanetCount; ++p)
    for (int q = p + 1; q < kOuterPlanetCount; ++q) {
      double d[3];
      for (int c = 0; c < 3; ++c)
        d[c] = y[static_cast<size_t>(6 * q + c)] - y[static_cast<size_t>(6 * p + c)];
      const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      const double d3 = d2 * std::sqrt(d2);
      for (int c = 0; c < 3; ++c) {
        f[static_cast<size_t>(6 * p + 3 + c)] += g.planet[q] * d[c] / d3;
        f[static_cast<size_t>(6 * q + 3 + c)] -= g.planet[p] * d[c] / d3;
      }
    }
  // A planet's own indirect term is left out because g.direct already contains its mass.
  for (int p = 0; p < kOuterPlanetCount; ++p)
    for (int q = 0; q < kOuterPlanetCount; ++q)
      if (q != p)
        for (int c = 0; c < 3; ++c) f[static_cast<size_t>(6 * p + 3 + c)] -= indirect[q][c];
  return f;
}

OrbitState moved(const OrbitState& y, const OrbitState& f, double h) {
  OrbitState r;
  for (size_t i = 0; i < r.size(); ++i) r[i] = y[i] + h * f[i];
  return r;
}

// The classical fourth-order Runge-Kutta step. The forces depend on the positions alone, so no
// time is passed, and a negative h steps back in time.
OrbitState rk4_step(const Gravity& g, const OrbitState& y, double h) {
  const OrbitState k1 = derivative(g, y);
  const OrbitState k2 = derivative(g, moved(y, k1, h / 2));
  const OrbitState k3 = derivative(g, moved(y, k2, h / 2));
  const OrbitState k4 = derivative(g, moved(y, k3, h));
  OrbitState r;
  for (size_t i = 0; i < r.size(); ++i)
    r[i] = y[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
  return r;
}

// Rounds to the nearest step: with h = 10, a day 24 after kSpanFirst gives index 2 and a day 26
// after it gives 3. The result is unsigned, so d must not lie before the span.
size_t step_index(double d, double h) {
  return static_cast<size_t>(std::lround((d - kSpanFirst) / h));
}

// The states at every step h of the span, from the epoch forward and back.
void integrate(const Gravity& g, const OrbitState& epoch, double h, std::vector<OrbitState>& out) {
  const size_t last = step_index(kSpanLast, h), first_epoch = step_index(kEpoch, h);
  out.resize(last + 1);
  // The epoch state is stored at the nearest step, so kEpoch has to fall on a step.
  out[first_epoch] = epoch;
  for (size_t i = first_epoch + 1; i <= last; ++i) out[i] = rk4_step(g, out[i - 1], h);
  // The test comes before the decrement, so an unsigned i runs from first_epoch - 1 down to 0 and
  // stops there without wrapping.
  for (size_t i = first_epoch; i-- > 0;) out[i] = rk4_step(g, out[i + 1], -h);
}

Eigen::Vector3d position_in(const OrbitState& y, int planet) {
  const size_t i = static_cast<size_t>(6 * planet);
  return {y[i], y[i + 1], y[i + 2]};
}

Eigen::Vector3d series_position(const SuiteSeries& series, int planet, double d) {
  const kiro::Ephemeris e = series.outer_at(d);
  return to_equator_1950(e.vectors.XYZ[kFirstOuterBody + planet], d);
}

// One day of the fit: the series' positions there and which planets are fitted.
struct FitDay {
  double d;
  std::array<Eigen::Vector3d, kOuterPlanetCount> series;
  bool pluto;
};

// The series do not depend on the fitted state, so their positions are computed once here and
// compared with every trial integration.
std::vector<FitDay> fit_days(const SuiteSeries& series) {
  std::vector<FitDay> days;
  for (double d = kSpanFirst; d <= kSpanLast; d += kFitInterval) {
    FitDay day{d, {}, d >= kPlutoFirstDay && d <= kPlutoLastDay};
    for (int p = 0; p < kOuterPlanetCount; ++p)
      day.series[static_cast<size_t>(p)] = series_position(series, p, d);
    days.push_back(day);
  }
  return days;
}

// (integrated - series) / |series| of every fitted planet on every fit day.
Eigen::VectorXd residual(const std::vector<FitDay>& days, const std::vector<OrbitState>& states) {
  std::vector<double> r;
  for (const FitDay& day : days) {
    // The stored state is taken without interpolation, so the fit days have to fall on integration
    // steps.
    const OrbitState& y = states[step_index(day.d, kStep)];
    for (int p = 0; p < kOuterPlanetCount; ++p) {
      if (p == kPluto && !day.pluto) continue;
      const Eigen::Vector3d& s = day.series[static_cast<size_t>(p)];
      // Dividing by the distance makes the miss relative, so that a distant planet does not
      // outweigh a nearer one.
      const Eigen::Vector3d miss = (position_in(y, p) - s) / s.norm();
      r.insert(r.end(), miss.data(), miss.data() + 3);
    }
  }
  // The map only views r; returning it as a VectorXd copies the numbers before r is destroyed.
  return Eigen::Map<Eigen::VectorXd>(r.data(), static_cast<Eigen::Index>(r.size()));
}

// The series' positions at the epoch and their central differences over a day.
OrbitState initial_guess(const SuiteSeries& series) {
  OrbitState y;
  for (int p = 0; p < kOuterPlanetCount; ++p) {
    const Eigen::Vector3d r = series_position(series, p, kEpoch);
    // The two positions lie two days apart, so half their difference is the motion per day, the
    // unit the integration uses.
    const Eigen::Vector3d v =
        (series_position(series, p, kEpoch + 1) - series_position(series, p, kEpoch - 1)) / 2;
    for (int c = 0; c < 3; ++c) {
      y[static_cast<size_t>(6 * p + c)] = r[c];
      y[static_cast<size_t>(6 * p + 3 + c)] = v[c];
    }
  }
  return y;
}

// The size of each coordinate: the length of its planet's position or velocity.
OrbitState coordinate_sizes(const OrbitState& y) {
  // A coordinate near zero would give a uselessly small difference step by itself, so all three of
  // a vector share its length: (3, 4, 0) gives 5 for each.
  OrbitState s;
  for (size_t i = 0; i < y.size(); i += 3) {
    const double n = std::hypot(y[i], y[i + 1], y[i + 2]);
    std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(i), 3, n);
  }
  return s;
}

// Gauss-Newton on the 30 coordinates at the epoch.
OrbitState fit_epoch_state(const Gravity& g, const std::vector<FitDay>& days, OrbitState x) {
  // The sizes are taken from the first guess and stay fixed, so the scale of the steps is the same
  // in every iteration.
  const OrbitState size = coordinate_sizes(x);
  std::vector<OrbitState> states;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
    integrate(g, x, kStep, states);
    const Eigen::VectorXd r0 = residual(days, states);
    // Each column per unit of the difference step, so that the columns are alike in size.
    Eigen::MatrixXd J(r0.size(), kStateSize);
    // Each column costs a full integration with one coordinate shifted, so an iteration takes 31
    // of them. The rows of residual come in the same order each time, which lets the two vectors
    // be subtracted.
    for (int j = 0; j < kStateSize; ++j) {
      OrbitState xj = x;
      xj[static_cast<size_t>(j)] += kDifferenceStep * size[static_cast<size_t>(j)];
      integrate(g, xj, kStep, states);
      J.col(j) = residual(days, states) - r0;
    }
    // The system has more rows than unknowns, so QR gives the least-squares correction. It is
    // counted in difference steps: an s of 2 moves a coordinate by twice the shift used for its
    // column.
    const Eigen::VectorXd s = J.householderQr().solve(-r0);
    for (int j = 0; j < kStateSize; ++j)
      x[static_cast<size_t>(j)] += s(j) * kDifferenceStep * size[static_cast<size_t>(j)];
    // The correction is applied before this test, so the last small one is kept too.
    if (s.cwiseAbs().maxCoeff() * kDifferenceStep < kConverged) break;
  }
  return x;
}

}  // namespace

// The arguments are read once into base_; each evaluation then works on its own copy.
SuiteSeries::SuiteSeries() {
  kiro::read_fundamental_args(base_.args);
}

kiro::Ephemeris SuiteSeries::prepared(double d) const {
  kiro::Ephemeris e = base_;
  // The two times have different origins: t counts days from J2000 and T centuries from 1900, so
  // at d = kJ2000Day t is 0 and T is 1. The arguments are set from t and must follow it.
  e.t = d - kJ2000Day;
  e.T = e.t / kDaysPerCentury + 1;
  kiro::set_arguments(e.args, e.t, kiro::kArgumentRows);
  return e;
}

kiro::Ephemeris SuiteSeries::at(double d) const {
  kiro::Ephemeris e = prepared(d);
  kiro::series_sun_moon_inner(e);
  kiro::series_outer(e);
  return e;
}

kiro::Ephemeris SuiteSeries::outer_at(double d) const {
  kiro::Ephemeris e = prepared(d);
  kiro::series_outer(e);
  return e;
}

Eigen::Vector3d to_equator_1950(const double* v, double d) {
  const OrbitConstants k0 = init_orbit_constants();
  // The mean obliquity of the date comes from the Sun, computed with the program's constants.
  const SunTheory sun = sun_theory_steps(k0, d, d / kDaysPerCentury);
  OrbitConstants k = k0;
  const OuterFrame frame = outer_frame(k, d);
  const double ce = std::cos(sun.eps0), se = std::sin(sun.eps0);
  // Turns the vector from the ecliptic to the equator of date about the x axis: (0, 1, 0) becomes
  // (0, ce, se).
  const Eigen::Vector3d equator(v[0], v[1] * ce - v[2] * se, v[1] * se + v[2] * ce);
  Eigen::Matrix3d PM;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) PM(i, j) = frame.PM[i][j];
  // Solving with PM undoes its rotation: PM applied to the result gives the equator vector of the
  // date back.
  return PM.partialPivLu().solve(equator);
}

double angle_arcsec(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  // The arc tangent keeps its precision for tiny angles, where an arc cosine would lose it, and
  // the vectors need not be of unit length.
  return std::atan2(a.cross(b).norm(), a.dot(b)) * kArcsecPerRadian;
}

ReferenceOrbit::ReferenceOrbit(const SuiteSeries& series) {
  const Gravity g = gravity();
  const std::vector<FitDay> days = fit_days(series);
  epoch_state_ = fit_epoch_state(g, days, initial_guess(series));
  // The integrations inside the fit used local states, the last of them with a shifted coordinate,
  // so the final state is integrated again.
  integrate(g, epoch_state_, kStep, states_);
  std::array<double, kOuterPlanetCount> squares{};
  std::array<int, kOuterPlanetCount> count{};
  for (const FitDay& day : days) {
    const OrbitState& y = states_[step_index(day.d, kStep)];
    for (int p = 0; p < kOuterPlanetCount; ++p) {
      if (p == kPluto && !day.pluto) continue;
      const auto i = static_cast<size_t>(p);
      const double a = angle_arcsec(position_in(y, p), day.series[i]);
      squares[i] += a * a;
      ++count[i];
      // The first value, the rms, stays 0 until the loop below fills it in after all days are
      // summed.
      if (a > miss_[i].worst_arcsec) miss_[i] = {0, a, day.d};
    }
  }
  // Misses of 3 and 4 arcsec give the root of 25 / 2, about 3.54. Each planet needs at least one
  // fit day, or the division has no finite result.
  for (size_t i = 0; i < miss_.size(); ++i) miss_[i].rms_arcsec = std::sqrt(squares[i] / count[i]);
}

Eigen::Vector3d ReferenceOrbit::position(int planet, double d) const {
  // Starts from the nearest stored state, so within the span the remaining step is at most half of
  // kStep either way. A day outside it is reached from the end state in a single step, however
  // long.
  const size_t i =
      std::min(step_index(std::clamp(d, kSpanFirst, kSpanLast), kStep), states_.size() - 1);
  const double h = d - (kSpanFirst + kStep * static_cast<double>(i));
  return position_in(h == 0 ? states_[i] : rk4_step(gravity(), states_[i], h), planet);
}

double ReferenceOrbit::step_halving_change() const {
  std::vector<OrbitState> halved;
  integrate(gravity(), epoch_state_, kStep / 2, halved);
  double worst = 0;
  // Half the step doubles the index, so state 3 here and state 6 there are the same day. With a
  // fourth-order method the change is close to the whole error of the longer step.
  for (size_t i = 0; i < states_.size(); ++i)
    for (int p = 0; p < kOuterPlanetCount; ++p)
      worst =
          std::max(worst, angle_arcsec(position_in(states_[i], p), position_in(halved[2 * i], p)));
  return worst;
}

}  // namespace kiro::ephemeris_tests::table_fit
