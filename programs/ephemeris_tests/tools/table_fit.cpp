#include "programs/ephemeris_tests/tools/table_fit.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/calendar.h"
#include "engine/ephemeris_tables.h"
#include "engine/units.h"
#include "programs/ephemeris_tests/inner_planets.h"
#include "programs/ephemeris_tests/orbit_constants.h"
#include "programs/ephemeris_tests/outer_planet_data.h"
#include "programs/ephemeris_tests/outer_planets.h"

namespace kiro::ephemeris_tests::table_fit {
namespace {

using kiro::ephemeris_tests::Vector3;

constexpr double kCoefficientUnit = kiro::ephemeris_tests::single(0.0000005);

std::string format(const char* f, auto... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, f, args...);
  return buffer;
}

// ---- Jupiter to Pluto ------------------------------------------------------------------

// A coefficient the fit keeps at a given value: order, component (0 x, 1 y, 2 z), value.
struct FixedCoefficient {
  int order, component, value;
};

struct OuterRecipe {
  const char* array;  // the name of the generated array
  int orders;         // N
  std::vector<FixedCoefficient> fixed;
  long original_largest;  // the largest magnitude of the original's coefficients
};

// The order counts, the coefficients the original table is known to hold and its largest
// magnitudes.
const OuterRecipe kOuterRecipes[kiro::ephemeris_tests::kOuterPlanetCount] = {
    {"kJupiterOrders", 130, {{129, 0, -2}, {129, 1, 0}, {129, 2, 0}}, 965},
    {"kSaturnOrders", 110, {{109, 0, 2}, {109, 1, 0}, {109, 2, 0}}, 2558},
    {"kUranusOrders", 58, {}, 1046},
    {"kNeptuneOrders", 60, {}, 2909},
    {"kPlutoOrders", 61, {{0, 0, -1356}, {0, 1, 137}, {0, 2, 14}}, 2323},
};

// Q_79's unperturbed orbit of one record at d and the reference orbit there, both in the
// equator of 1950.
struct OuterNode {
  double d;
  double x;           // Chebyshev time
  Vector3 X0, V0, W;  // what the corrections p1, p2, p3 multiply
  Eigen::Vector3d target;
};

OuterNode outer_node(const ReferenceOrbit& orbit, int planet, double d) {
  const kiro::ephemeris_tests::OuterPlanetRecord& rec =
      kiro::ephemeris_tests::kOuterPlanetRecords[static_cast<size_t>(planet)];
  kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const kiro::ephemeris_tests::OuterFrame frame = kiro::ephemeris_tests::outer_frame(k, d);
  kiro::ephemeris_tests::OuterElements el;
  el.N = static_cast<double>(rec.orders.size());
  el.a = rec.a;
  el.e = rec.e;
  el.omega = rec.omega * k.DEG;
  el.incl = rec.incl * k.DEG;
  el.node = rec.node * k.DEG;
  el.inv_mass = rec.inv_mass;
  el.M0 = rec.M0 * k.DEG;
  const kiro::ephemeris_tests::KeplerOrbit o = kiro::ephemeris_tests::kepler_orbit(k, frame, el, d);
  return {d, frame.x, o.X0, o.V0, o.W, orbit.position(planet, d)};
}

// The weight of order n in the series as Q_79 sums it: c0 + 2 Σ c(n) T(n).
double order_weight(int n) {
  return n == 0 ? 1 : 2;
}

// The vector that coefficient (order n, component j) adds, per unit coefficient.
Eigen::Vector3d coefficient_effect(const OuterNode& node, int n, int j) {
  const Vector3& v = j == 0 ? node.X0 : j == 1 ? node.V0 : node.W;
  const double f = kCoefficientUnit * order_weight(n) * std::cos(n * std::acos(node.x));
  return {v.x * f, v.y * f, v.z * f};
}

// The angle between the corrected orbit and the reference orbit, seen from the Sun.
double outer_miss(const OuterNode& node, const std::vector<std::array<long, 3>>& c) {
  Eigen::Vector3d p(node.X0.x, node.X0.y, node.X0.z);
  for (size_t n = 0; n < c.size(); ++n)
    for (int j = 0; j < 3; ++j)
      p += coefficient_effect(node, static_cast<int>(n), j) * static_cast<double>(c[n][j]);
  return angle_arcsec(p, node.target);
}

}  // namespace

long OuterFit::largest() const {
  long m = 0;
  for (const std::array<long, 3>& order : orders)
    for (long c : order) m = std::max(m, std::labs(c));
  return m;
}

// Least squares in position at 3 N Chebyshev nodes of the span, every coefficient together,
// the fixed ones held; then each rounded to an integer.
OuterFit fit_outer_planet(const ReferenceOrbit& orbit, int planet, QuotedValues quoted) {
  const OuterRecipe& recipe = kOuterRecipes[planet];
  const std::vector<FixedCoefficient> fixed =
      quoted == QuotedValues::kHeld ? recipe.fixed : std::vector<FixedCoefficient>{};
  const int N = recipe.orders;
  const int nodes = 3 * N;
  auto is_fixed = [&](int n, int j) {
    return std::ranges::any_of(
        fixed, [&](const FixedCoefficient& f) { return f.order == n && f.component == j; });
  };
  std::vector<std::pair<int, int>> free;
  for (int n = 0; n < N; ++n)
    for (int j = 0; j < 3; ++j)
      if (!is_fixed(n, j)) free.emplace_back(n, j);
  std::vector<OuterNode> at;
  Eigen::MatrixXd A(3 * nodes, static_cast<Eigen::Index>(free.size()));
  Eigen::VectorXd b(3 * nodes);
  for (int i = 0; i < nodes; ++i) {
    const double x = std::cos(M_PI * (i + 0.5) / nodes);
    at.push_back(outer_node(orbit, planet, kSeriesCentre + kSeriesHalfSpan * x));
    const OuterNode& node = at.back();
    Eigen::Vector3d rhs = node.target - Eigen::Vector3d(node.X0.x, node.X0.y, node.X0.z);
    for (const FixedCoefficient& f : fixed)
      rhs -= coefficient_effect(node, f.order, f.component) * f.value;
    b.segment<3>(3 * i) = rhs;
    for (size_t c = 0; c < free.size(); ++c)
      A.block<3, 1>(3 * i, static_cast<Eigen::Index>(c)) =
          coefficient_effect(node, free[c].first, free[c].second);
  }
  const Eigen::VectorXd solution = A.colPivHouseholderQr().solve(b);
  OuterFit fit;
  fit.orders.assign(static_cast<size_t>(N), {0, 0, 0});
  for (const FixedCoefficient& f : fixed)
    fit.orders[static_cast<size_t>(f.order)][static_cast<size_t>(f.component)] = f.value;
  for (size_t c = 0; c < free.size(); ++c)
    fit.orders[static_cast<size_t>(free[c].first)][static_cast<size_t>(free[c].second)] =
        std::lround(solution(static_cast<Eigen::Index>(c)));
  for (const OuterNode& node : at) {
    const double miss = outer_miss(node, fit.orders);
    if (miss > fit.worst_arcsec) {
      fit.worst_arcsec = miss;
      fit.worst_day = node.d;
    }
  }
  return fit;
}

namespace {

std::string outer_array(const OuterRecipe& recipe, const OuterFit& fit) {
  std::string out = format("constexpr ChebyshevOrder %s[%d] = {\n", recipe.array, recipe.orders);
  int column = 0;
  for (int n = recipe.orders - 1; n >= 0; --n) {
    const std::array<long, 3>& c = fit.orders[static_cast<size_t>(n)];
    if (column == 0) out += "   ";
    out += format(" {%ld, %ld, %ld},", c[0], c[1], c[2]);
    if (++column == 5 || n == 0) {
      out += "\n";
      column = 0;
    }
  }
  return out + "};\n";
}

// ---- Mercury, Venus and Mars -----------------------------------------------------------

// One term as the theory sums it: amplitude × cos(own·Q + other·P − phase).
struct Term {
  double amplitude;
  int own, other;
  double phase;         // degrees
  std::string written;  // a quoted term as the source writes it
};

struct GroupRecipe {
  const char* array;
  const char* label;
  int argument;  // index of P among the planet's perturbing arguments
  int count;
  std::vector<Term> quoted;
};

struct SumRecipe {
  const char* array;
  std::vector<GroupRecipe> groups;
};

struct PlanetRecipe {
  const char* name;
  int body;
  SumRecipe longitude, radius;
};

Term quoted(double amplitude, int own, int other, double phase, const char* written) {
  return {amplitude, own, other, phase, written};
}

// The groups, their term counts and the terms the source quotes, as (own, other) multiples
// of the planet's own argument Q and the group's argument P.
const PlanetRecipe kPlanets[] = {
    {"Mercury",
     3,
     {"kMercuryL",
      {{"kMercuryVenusL",
        "Venus",
        0,
        14,
        {quoted(2100, -2, 2, 161.148, "{2100, -2, 2, 161.148f}"),
         quoted(3724, -1, 2, 160.692, "{3724, -1, 2, 160.692f}"),
         quoted(1329, -2, 3, 104.78, "{1329, -2, 3, 104.78f}")}},
       {"kMercuryEarthL",
        "Earth",
        1,
        3,
        {quoted(443, -1, 2, 218.48, "{443, -1, 2, 218.48f}"),
         quoted(374, -2, 4, 151.81, "{374, -2, 4, 151.81f}"),
         quoted(808, -1, 4, 145.93, "{808, -1, 4, 145.93f}")}},
       {"kMercuryJupiterL",
        "Jupiter",
        2,
        6,
        {quoted(3275, -1, 2, 37.0033, "{3275, -1, 2, 37.0033f}"),
         quoted(697, -1, 1, 181.07, "{697, -1, 1, 181.07f}")}},
       {"kMercurySaturnL", "Saturn", 3, 1, {quoted(380, -1, 2, 239.87, "{380, -1, 2, 239.87f}")}}}},
     {"kMercuryR",
      {{"kMercuryVenusR",
        "Venus",
        0,
        12,
        {quoted(2370, -2, 2, 71.1883, "{2370, -2, 2, 71.1883f}"),
         quoted(1157, -2, 3, 14.84, "{1157, -2, 3, 14.84f}")}},
       {"kMercuryEarthR",
        "Earth",
        1,
        2,
        {quoted(397, -2, 4, 61.63, "{397, -2, 4, 61.63f}"),
         quoted(319, -2, 2, 129.11, "{319, -2, 2, 129.11f}")}},
       {"kMercuryJupiterR",
        "Jupiter",
        2,
        6,
        {quoted(1185, -2, 2, 306.97, "{1185, -2, 2, 306.97f}"),
         quoted(3268, -1, 2, 306.9867, "{3268, -1, 2, 306.9867f}")}}}}},
    {"Venus",
     4,
     {"kVenusL",
      {{"kVenusEarthL",
        "Earth",
        0,
        9,
        {quoted(11261, -2, 2, 148.225, "{11261, -2, 2, 148.225f}"),
         quoted(4889, -1, 1, 119.107, "{4889, -1, 1, 119.107f}"),
         quoted(2790, -8, 13, 227.943, "{2790, -8, 13, 227.943f}")}},
       {"kVenusMarsL",
        "Mars",
        1,
        2,
        {quoted(1208, -1, 3, 237.572, "{1208, -1, 3, 237.572f}"),
         quoted(673, -2, 3, 221.62, "{673, -2, 3, 221.62f}")}},
       {"kVenusJupiterL",
        "Jupiter",
        2,
        4,
        {quoted(2966, -1, 1, 208.087, "{2966, -1, 1, 208.087f}"),
         quoted(1563, 0, 1, 268.3117, "{1563, 0, 1, 268.3117f}")}},
       {"kVenusSaturnL", "Saturn", 3, 1, {quoted(208, 0, 1, 270, "{208, 0, 1, 270}")}}}},
     {"kVenusR",
      {{"kVenusEarthR",
        "Earth",
        0,
        8,
        {quoted(2246, -1, 1, 29.11, "{2246, -1, 1, 29.11f}"),
         quoted(9772, -2, 2, 58.2083, "{9772, -2, 2, 58.2083f}")}},
       {"kVenusJupiterR",
        "Jupiter",
        2,
        3,
        {quoted(2991, -1, 1, 118.09, "{2991, -1, 1, 118.09f}"),
         quoted(1335, -2, 2, 55.1667, "{1335, -2, 2, 55.1667f}"),
         quoted(464, -1, 2, 80.95, "{464, -1, 2, 80.95f}")}}}}},
    {"Mars",
     5,
     {"kMarsL",
      {{"kMarsVenusL",
        "Venus",
        1,
        6,
        {quoted(6368, 3, -1, 57.6017, "{6368, 3, -1, 57.6017f}"),
         quoted(623, 2, -1, 246.03, "{623, 2, -1, 246.03f}")}},
       {"kMarsEarthL",
        "Earth",
        2,
        27,
        {quoted(13966, 2, -1, 20.495, "{13966, 2, -1, 20.495f}"),
         quoted(8559, 1, -1, 35.0967, "{8559, 1, -1, 35.0967f}")}},
       {"kMarsJupiterL",
        "Jupiter",
        3,
        20,
        {quoted(25384, -1, 1, 48.9583, "{25384, -1, 1, 48.9583f}"),
         quoted(16035, -2, 2, 191.8967, "{16035, -2, 2, 191.8967f}"),
         quoted(21869, -1, 2, 188.35, "{21869, -1, 2, 188.35f}")}},
       {"kMarsSaturnL",
        "Saturn",
        4,
        9,
        {quoted(1351, -1, 1, 325.8967, "{1351, -1, 1, 325.8967f}"),
         quoted(1768, -1, 2, 32.5033, "{1768, -1, 2, 32.5033f}")}}}},
     {"kMarsR",
      {{"kMarsVenusR",
        "Venus",
        1,
        4,
        {quoted(684, 1, -1, 156.14, "{684, 1, -1, 156.14f}"),
         quoted(812, 2, -1, 155.77, "{812, 2, -1, 155.77f}")}},
       {"kMarsEarthR",
        "Earth",
        2,
        15,
        {quoted(1112, 0, -1, 304.05, "{1112, 0, -1, 304.05f}"),
         quoted(6947, 1, -1, 304.445, "{6947, 1, -1, 304.445f}")}},
       {"kMarsJupiterR",
        "Jupiter",
        3,
        17,
        {quoted(23116, -1, 1, 318.8694, "{23116, -1, 1, 318.8694f}"),
         quoted(22144, -2, 2, 101.9847, "{22144, -2, 2, 101.9847f}")}},
       {"kMarsSaturnR",
        "Saturn",
        4,
        3,
        {quoted(1345, -1, 1, 235.85, "{1345, -1, 1, 235.85f}"),
         quoted(1661, -1, 2, 302.5133, "{1661, -1, 2, 302.5133f}"),
         quoted(869, -2, 2, 305.3, "{869, -2, 2, 305.3f}")}}}}},
};

// The candidates of a fitted term: own multiples up to 8, other multiples up to 15.
constexpr int kMaxOwn = 8;
constexpr int kMaxOther = 15;
// The samples of the inner planets' fit, days apart over the span.
constexpr double kInnerStep = 1.25;
constexpr double kMilli = 1000;   // the longitude sum is in 0.001"
constexpr double kLogUnit = 1e9;  // the radius sum is in 1e-9 of log10 r

// What the sums must supply at one instant, and the arguments there (radians).
struct InnerSample {
  double longitude;  // 0.001"
  double radius;     // 1e-9 of log10 r
  double own;
  std::array<double, 5> args;
};

std::vector<InnerSample> inner_samples(const SuiteSeries& engine, int body) {
  std::vector<InnerSample> samples;
  const kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  for (double d = kSpanFirst; d <= kSpanLast; d += kInnerStep) {
    kiro::ephemeris_tests::Q79Ephemeris q;
    q.k = k;
    q.time = {d, d / kDaysPerCentury, d - kJ2000Day};
    const kiro::ephemeris_tests::PerturbingArguments a =
        kiro::ephemeris_tests::unperturbed_orbit(q, body);
    const kiro::ephemeris_tests::OrbitElements& el = q.elements[static_cast<size_t>(body)];
    const kiro::Ephemeris e = engine.at(d);
    const double* v = e.vectors.XYZ[body];
    // The argument of latitude whose longitude in the orbit is the series' longitude.
    const double w = std::atan2(v[1], v[0]) - el.node;
    const double u = std::atan2(std::sin(w), std::cos(w) * std::cos(el.incl));
    InnerSample s;
    s.longitude = std::remainder(u - q.work.u, 2 * M_PI) / k.ARCSEC * kMilli;
    s.radius = std::log10(std::hypot(v[0], v[1], v[2]) / q.work.r) * kLogUnit;
    s.own = a.own * k.DEG;
    for (size_t i = 0; i < a.args.size(); ++i) s.args[i] = a.args[i] * k.DEG;
    samples.push_back(s);
  }
  return samples;
}

// The argument of (own, other) of group g at a sample, radians.
double combination(const InnerSample& s, int own, int other, int argument) {
  return own * s.own + other * s.args[static_cast<size_t>(argument)];
}

struct Candidate {
  int group, own, other;
  double amplitude;
};

// Whether a canonical combination is one of the quoted terms of the sum (own-only terms are
// the same in every group).
bool is_quoted(const SumRecipe& sum, int group, int own, int other) {
  for (size_t g = 0; g < sum.groups.size(); ++g) {
    if (static_cast<int>(g) != group && other != 0) continue;
    for (const Term& t : sum.groups[g].quoted) {
      if ((t.own == own && t.other == other) || (t.own == -own && t.other == -other)) return true;
    }
  }
  return false;
}

struct SumFit {
  std::vector<std::vector<Term>> groups;  // quoted terms first, then the fitted ones
  double worst = 0, rms = 0;              // of the sum after the fit, its own unit
  double worst_day = 0;
};

// Chooses each group's missing terms and fits them: the residual of the series after the
// quoted terms is projected on every candidate combination (own multiples |j| <= 8, other
// multiples 0 <= k <= 15), the largest amplitudes fill each group (a combination of Q alone
// only once in the sum), and their amplitudes and phases are fitted together by least squares.
SumFit fit_sum(const SumRecipe& recipe, const std::vector<InnerSample>& samples,
               double InnerSample::*target) {
  const size_t groups = recipe.groups.size();
  std::vector<double> residual;
  for (const InnerSample& s : samples) {
    double r = s.*target;
    for (const GroupRecipe& g : recipe.groups)
      for (const Term& t : g.quoted)
        r -= t.amplitude *
             std::cos(combination(s, t.own, t.other, g.argument) - t.phase * M_PI / 180);
    residual.push_back(r);
  }
  // Projections on every candidate: exp(-i (j Q + k P)), by powers.
  const int owns = 2 * kMaxOwn + 1;
  std::vector<std::complex<double>> sums(groups * static_cast<size_t>(owns * (kMaxOther + 1)));
  auto index = [&](size_t g, int own, int other) {
    return (g * static_cast<size_t>(kMaxOther + 1) + static_cast<size_t>(other)) *
               static_cast<size_t>(owns) +
           static_cast<size_t>(own + kMaxOwn);
  };
  std::vector<std::complex<double>> own_power(static_cast<size_t>(owns));
  for (size_t i = 0; i < samples.size(); ++i) {
    const InnerSample& s = samples[i];
    const std::complex<double> zq = std::polar(1.0, -s.own);
    own_power[static_cast<size_t>(kMaxOwn)] = residual[i];
    for (int j = 1; j <= kMaxOwn; ++j) {
      own_power[static_cast<size_t>(kMaxOwn + j)] =
          own_power[static_cast<size_t>(kMaxOwn + j - 1)] * zq;
      own_power[static_cast<size_t>(kMaxOwn - j)] =
          own_power[static_cast<size_t>(kMaxOwn - j + 1)] * std::conj(zq);
    }
    for (size_t g = 0; g < groups; ++g) {
      const std::complex<double> zp =
          std::polar(1.0, -s.args[static_cast<size_t>(recipe.groups[g].argument)]);
      std::complex<double> p = 1;
      for (int k = 0; k <= kMaxOther; ++k, p *= zp)
        for (int j = -kMaxOwn; j <= kMaxOwn; ++j)
          sums[index(g, j, k)] += own_power[static_cast<size_t>(j + kMaxOwn)] * p;
    }
  }
  std::vector<Candidate> candidates;
  for (size_t g = 0; g < groups; ++g)
    for (int k = 0; k <= kMaxOther; ++k)
      for (int j = -kMaxOwn; j <= kMaxOwn; ++j) {
        if (k == 0 && j <= 0) continue;  // canonical sign; (0, 0) is no term
        if (is_quoted(recipe, static_cast<int>(g), j, k)) continue;
        candidates.push_back(
            {static_cast<int>(g), j, k,
             2 * std::abs(sums[index(g, j, k)]) / static_cast<double>(samples.size())});
      }
  std::ranges::stable_sort(
      candidates, [](const Candidate& a, const Candidate& b) { return a.amplitude > b.amplitude; });
  std::vector<int> missing;
  for (const GroupRecipe& g : recipe.groups)
    missing.push_back(g.count - static_cast<int>(g.quoted.size()));
  std::set<int> own_only_taken;
  std::vector<Candidate> chosen;
  for (const Candidate& c : candidates) {
    int& left = missing[static_cast<size_t>(c.group)];
    if (left == 0) continue;
    if (c.other == 0 && !own_only_taken.insert(c.own).second) continue;
    --left;
    chosen.push_back(c);
  }
  // Amplitude and phase of every chosen term together: a cos + b sin of its argument.
  const auto rows = static_cast<Eigen::Index>(samples.size());
  const auto cols = static_cast<Eigen::Index>(2 * chosen.size());
  Eigen::MatrixXd A(rows, cols);
  Eigen::VectorXd b(rows);
  for (Eigen::Index i = 0; i < rows; ++i) {
    const InnerSample& s = samples[static_cast<size_t>(i)];
    b(i) = residual[static_cast<size_t>(i)];
    for (size_t c = 0; c < chosen.size(); ++c) {
      const double arg = combination(s, chosen[c].own, chosen[c].other,
                                     recipe.groups[static_cast<size_t>(chosen[c].group)].argument);
      A(i, static_cast<Eigen::Index>(2 * c)) = std::cos(arg);
      A(i, static_cast<Eigen::Index>(2 * c + 1)) = std::sin(arg);
    }
  }
  const Eigen::MatrixXd normal = A.transpose() * A;
  const Eigen::VectorXd x = normal.ldlt().solve(A.transpose() * b);
  SumFit fit;
  for (const GroupRecipe& g : recipe.groups) fit.groups.push_back(g.quoted);
  for (size_t c = 0; c < chosen.size(); ++c) {
    const double ca = x(static_cast<Eigen::Index>(2 * c)),
                 sa = x(static_cast<Eigen::Index>(2 * c + 1));
    double phase = std::atan2(sa, ca) * 180 / M_PI;
    if (phase < 0) phase += kFullTurn;
    phase = std::round(phase * 100) / 100;
    if (phase >= kFullTurn) phase -= kFullTurn;
    fit.groups[static_cast<size_t>(chosen[c].group)].push_back(
        {static_cast<double>(std::lround(std::hypot(ca, sa))), chosen[c].own, chosen[c].other,
         phase, ""});
  }
  // The sum's difference from the series after the fit, with the stored values.
  double squares = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const InnerSample& s = samples[i];
    double r = s.*target;
    for (size_t g = 0; g < groups; ++g)
      for (const Term& t : fit.groups[g])
        r -= t.amplitude * std::cos(combination(s, t.own, t.other, recipe.groups[g].argument) -
                                    t.phase * M_PI / 180);
    squares += r * r;
    if (std::fabs(r) > fit.worst) {
      fit.worst = std::fabs(r);
      fit.worst_day = kSpanFirst + kInnerStep * static_cast<double>(i);
    }
  }
  fit.rms = std::sqrt(squares / static_cast<double>(samples.size()));
  return fit;
}

std::string term_text(const Term& t) {
  if (!t.written.empty()) return t.written;
  return format("{%.0f, %d, %d, %.2ff}", t.amplitude, t.own, t.other, t.phase);
}

std::string sum_arrays(const SumRecipe& recipe, const SumFit& fit) {
  std::string out;
  for (size_t g = 0; g < recipe.groups.size(); ++g) {
    const GroupRecipe& group = recipe.groups[g];
    out += format("// %s: %d terms, %zu quoted.\n", group.label, group.count, group.quoted.size());
    out += format("constexpr Term %s[] = {\n", group.array);
    for (const Term& t : fit.groups[g]) out += "    " + term_text(t) + ",\n";
    out += "};\n";
  }
  out += format("constexpr Group %s[] = {\n", recipe.array);
  for (const GroupRecipe& group : recipe.groups)
    out += format("    {%d, %s},\n", group.argument, group.array);
  return out + "};\n";
}

}  // namespace

namespace {

// The span of the outer planets' series, as the heads say it.
std::string span_text() {
  return format("// Span: day %.1f +- %.0f from 1900 January 0.5 (%s to %s).\n", kSeriesCentre,
                kSeriesHalfSpan, kiro::jd_to_date_string(kJd1900 + kSpanFirst).c_str(),
                kiro::jd_to_date_string(kJd1900 + kSpanLast).c_str());
}

// A number as %g gives it, with no leading zero in its exponent (1e-7, not 1e-07).
std::string number_text(double x) {
  std::string t = format("%g", x);
  const size_t e = t.find("e-0");
  if (e != std::string::npos) t.erase(e + 2, 1);
  return t;
}

// The head's account of the reference orbit, from the values it is made with.
std::string orbit_recipe(const ReferenceOrbit& orbit) {
  std::string masses;
  for (const kiro::ephemeris_tests::OuterPlanetRecord& r :
       kiro::ephemeris_tests::kOuterPlanetRecords)
    masses += format("%s1/%.10g", masses.empty() ? "" : ", ", r.inv_mass);
  return R"(// 1. The reference orbit: Jupiter to Pluto integrated numerically.
//    Series: the suite's ephemeris series of Jupiter to Neptune and its Pluto, with Pluto's
//    correction only for 1900 to 2000 (T in [0, 1]) as the series give it; heliocentric, mean
//    ecliptic and equinox of the date, turned to the equator of 1950 as the program turns it
//    back: by its mean obliquity of the date, then by the inverse of its precession matrix.
)" +
         format(
             "//    Dynamics: heliocentric, AU and days, k = %.11g; the Sun's mass plus the "
             "inner\n",
             kiro::ephemeris_tests::init_orbit_constants().GAUSS_K) +
         "//    planets' " + number_text(kiro::ephemeris_tests::kInnerMasses) +
         "; the planets' masses, the records' 1/m:\n" + "//    " + masses +
         "; each planet attracted by the Sun and\n" +
         "//    by the other four, with the indirect term.\n" +
         format(
             "//    Integrator: fixed-step RK4, h = %g days, from day %.1f (%s) forward to the\n",
             kStep, kEpoch, kiro::jd_to_date_string(kJd1900 + kEpoch).c_str()) +
         "//    span's end and back to its start.\n" +
         format("//    Step check: halving h moves no position of the span by more than %.5f\".\n",
                orbit.step_halving_change()) +
         "//    Initial states: Gauss-Newton on the 30 coordinates (each planet's position and\n" +
         "//    velocity at the epoch), from the series' position and its central difference "
         "over\n" +
         format(
             "//    +-1 day. Residual: (integrated - series) / |series| every %g days from the\n",
             kFitInterval) +
         format(
             "//    span's start, Jupiter to Neptune over the whole span, Pluto over days %g to "
             "%g\n",
             kPlutoFirstDay, kPlutoLastDay) +
         "//    (1900 to 2000) only. Jacobian: forward differences of " +
         number_text(kDifferenceStep) + " of the length of\n" +
         "//    each coordinate's vector (its planet's position or velocity); each step solved "
         "by\n" +
         "//    least squares (Householder QR); done after the step that moves no coordinate by\n" +
         "//    more than " + number_text(kConverged) + " of that length.\n";
}

}  // namespace

std::string outer_planet_coefficients(const ReferenceOrbit& orbit) {
  std::string body, orbit_miss, worst;
  for (int planet = 0; planet < kiro::ephemeris_tests::kOuterPlanetCount; ++planet) {
    const OuterFit fit = fit_outer_planet(orbit, planet, QuotedValues::kHeld);
    const std::string name(
        kiro::ephemeris_tests::kOuterPlanetRecords[static_cast<size_t>(planet)].name);
    const SeriesMiss& miss = orbit.series_miss()[static_cast<size_t>(planet)];
    body += outer_array(kOuterRecipes[planet], fit);
    orbit_miss += format("//      %-8s rms %5.2f\", worst %5.2f\" at day %8.1f\n", name.c_str(),
                         miss.rms_arcsec, miss.worst_arcsec, miss.worst_day);
    worst +=
        format("//      %-8s %4.2f\" at day %8.1f; largest coefficient %4ld (the original's %ld)\n",
               name.c_str(), fit.worst_arcsec, fit.worst_day, fit.largest(),
               kOuterRecipes[planet].original_largest);
  }
  return "// Made by fit_ephemeris_tables (programs/ephemeris_tests/tools); do not edit.\n" +
         span_text() + orbit_recipe(orbit) +
         "//    The orbit against the series over the days fitted, seen from the Sun:\n" +
         orbit_miss +
         R"(// 2. The Chebyshev fit, per planet: every coefficient at once by least squares in
//    heliocentric position (AU, equator of 1950) at 3 N Chebyshev nodes of the span (N the
//    planet's order count) against the reference orbit there (one RK4 step from the nearest
//    step of the integration), scale 5e-7, each coefficient then rounded to an integer.
//    Held fixed: Jupiter's order 129 (-2, 0, 0), Saturn's order 109 (2, 0, 0), Pluto's
//    order 0 (-1356, 137, 14).
//    Worst difference at the nodes, seen from the Sun, and the largest magnitude of a
//    coefficient beside the original's:
)" + worst +
         body;
}

std::string outer_planet_coefficients() {
  return outer_planet_coefficients(ReferenceOrbit(SuiteSeries()));
}

std::string inner_planet_terms() {
  const SuiteSeries engine;
  std::string body;
  std::string worst;
  for (const PlanetRecipe& p : kPlanets) {
    const std::vector<InnerSample> samples = inner_samples(engine, p.body);
    const SumFit l = fit_sum(p.longitude, samples, &InnerSample::longitude);
    const SumFit r = fit_sum(p.radius, samples, &InnerSample::radius);
    body += format("\n// ---- %s\n", p.name) + sum_arrays(p.longitude, l) + sum_arrays(p.radius, r);
    worst += format("//   %-8s longitude %.2f\" (rms %.2f\"), radius %.0f (rms %.0f) x 1e-9\n",
                    p.name, l.worst / kMilli, l.rms / kMilli, r.worst, r.rms);
  }
  return R"(// Made by fit_ephemeris_tables (programs/ephemeris_tests/tools); do not edit.
// Each term is amplitude x cos(own Q + other P - phase): the longitude sum in 0.001", the
// radius sum in 1e-9 of log10 r. Q is the planet's own argument (Mercury's and Venus's mean
// anomaly M, Mars's argument A), P the group's perturbing argument: the number beside the
// group in its sum's list is P's place, from 0, in the planet's table of perturbing
// arguments (Mercury V, G, J, S; Venus G, R, J, S; Mars A, V, G, J, S). Both are taken as the
// program computes them at the instant, in degrees. The first terms of each group are the
// source's own, held as written; the others are fitted, for each sum of each planet apart:
// 1. Samples every 1.25 days over day 180.5 +- 36800 from 1900 January 0.5 (09/27/1799 to
//    04/01/2001). At each, the suite's ephemeris series of the planet (heliocentric, mean
//    ecliptic and equinox of the date) and the program's unperturbed orbit (its elements of
//    the date and Kepler's equation, giving u and r). The longitude target is u' - u within
//    +-180 degrees, u' the argument of latitude whose longitude in the program's orbit (its
//    node and inclination) is the series' longitude; the radius target is log10(r' / r), r'
//    the series' distance.
// 2. The residual: the target less the sum's quoted terms.
// 3. Candidates: in each group every combination own Q + other P with |own| <= 8 and
//    0 <= other <= 15, own > 0 when other = 0 (a combination and its negative are one term),
//    except those that match a quoted term (or its negative): a quoted term of the group
//    itself, or, for a combination of Q alone (other = 0), a quoted term of Q alone in any
//    group of the sum. A candidate's amplitude is 2 |S| / n, S the sum over the n samples of
//    residual x exp(-i (own Q + other P)).
// 4. Choice: the candidates by decreasing amplitude (equal ones in the order group, other,
//    own); each is taken while its group has terms left to fill up to its count. A
//    combination of Q alone is the same in every group of the sum, so it is taken once per
//    sum only: by the first group with room when its turn comes.
// 5. Fit: a and b of a cos + b sin of every chosen term of the sum together, by linear least
//    squares against the residual, solved by the normal equations (A^T A x = A^T b, by the
//    LDL^T decomposition); amplitude sqrt(a^2 + b^2) rounded to a whole unit, phase
//    atan2(b, a) in degrees in [0, 360) rounded to 0.01 (360 becomes 0).
// 6. In each group the fitted terms follow the quoted ones in the order they were chosen.
// Worst difference of the sums from the series after the fit:
)" + worst +
         body;
}

}  // namespace kiro::ephemeris_tests::table_fit
