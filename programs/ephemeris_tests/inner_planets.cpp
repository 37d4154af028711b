#include "programs/ephemeris_tests/inner_planets.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/units.h"
#include "programs/ephemeris_tests/orbit_position.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kMilliPerUnit = 1000;  // the longitude sum is in 0.001"
constexpr double kLogRadiusUnit = 1e9;  // the radius sum is in 1e-9 of log10 r
constexpr double kLogBase = 10;
constexpr int kBodyMercury = 3, kBodyVenus = 4, kBodyMars = 5;

// c0 + c1 T + c2 T² + c3 T³.
struct Cubic {
  double c0, c1, c2, c3;
  double at(double T) const { return c0 + (c1 + (c2 + c3 * T) * T) * T; }
};

// An argument in degrees: (c0 + c1 T) / 3600 + 360 frac(n T), or the same with the mean
// anomaly's T² and T³ terms.
struct Argument {
  Cubic seconds;
  double turns;  // n: whole revolutions per century
  double at(double T) const { return seconds.at(T) / kSecondsPerDegree + fn_rev_to_deg(turns * T); }
};

struct PlanetElements {
  Argument M;
  Cubic e;
  double a;
  Cubic varpi, node, incl;  // seconds of arc
  double inv_mass;
};

// amplitude × cos(own·Q + other·P − phase), degrees; Q the planet's own argument, P the
// group's perturbing argument.
struct Term {
  float amplitude;
  std::int8_t own, other;
  float phase;
};

struct Group {
  int argument;  // index into the planet's perturbing arguments
  std::span<const Term> terms;
};

struct PlanetTheory {
  int body;
  PlanetElements elements;
  std::span<const Argument> arguments;  // the perturbing arguments; Mars's own is the first
  bool own_is_first_argument;           // Mercury and Venus use their mean anomaly instead
  std::span<const Group> longitude;
  std::span<const Group> radius;
};

// The perturbation terms and their groups, made by the table fit of the build.
#include "programs/ephemeris_tests/inner_planet_terms.inc"

// ---- Mercury -------------------------------------------------------------------------
constexpr Argument kMercuryArguments[] = {
    {{single(765129.6), 711561.54, 0, 0}, 162},  // Venus
    {{1290780, 1293166.8, 0, 0}, 99},            // Earth
    {{811296, single(557074.8), 0, 0}, 8},       // Jupiter
    {{632448, 511056, 0, 0}, 3},                 // Saturn
};
constexpr PlanetTheory kMercury = {kBodyMercury,
                                   {{{368205.77, 261055.04, single(0.024), 0}, 415},
                                    {0.20561421, single(0.00002046), single(-0.00000003), 0},
                                    single(0.3870986),
                                    {273238.91, single(5599.76), single(1.061), 0},
                                    {single(169725.4), single(4266.75), single(0.626), 0},
                                    {single(25210.37), single(6.699), single(-0.066), 0},
                                    6000000},
                                   kMercuryArguments,
                                   false,
                                   kMercuryL,
                                   kMercuryR};

// ---- Venus ---------------------------------------------------------------------------
constexpr Argument kVenusArguments[] = {
    {{1291070, 1293694.2, 0, 0}, 99},       // Earth
    {{1151060, 217032.13, 0, 0}, 53},       // Mars
    {{811548, single(557614.8), 0, 0}, 8},  // Jupiter
    {{631678.38, 509585.28, 0, 0}, 3},      // Saturn
};
constexpr PlanetTheory kVenus = {kBodyVenus,
                                 {{{765371.59, 712093.95, single(4.6298), 0}, 162},
                                  {single(0.00682069), single(-0.00004744), single(0.000000091), 0},
                                  single(0.7233316),
                                  {468590, single(5068.93), single(-3.515), 0},
                                  {272806.73, single(3239.46), single(1.476), 0},
                                  {single(12217.07), single(3.621), single(-0.0035), 0},
                                  408000},
                                 kVenusArguments,
                                 false,
                                 kVenusL,
                                 kVenusR};

// ---- Mars ----------------------------------------------------------------------------
constexpr Argument kMarsArguments[] = {
    {{1150308, 215492.36, 0, 0}, 53},   // Mars itself
    {{764597, 710536.54, 0, 0}, 162},   // Venus
    {{1290294, 1292144.26, 0, 0}, 99},  // Earth
    {{810752, 556062.97, 0, 0}, 8},     // Jupiter
    {{632880, 511557.84, 0, 0}, 3},     // Saturn
};
constexpr PlanetTheory kMars = {
    kBodyMars,
    {{{1150305.93, single(215490.6), single(0.6509), single(0.0043)}, 53},
     {single(0.09331289), single(0.000092064), single(-0.000000077), 0},
     1.5236915,
     {1203185.53, single(6626.73), single(0.4675), single(-0.0043)},
     {175631.19, single(2775.57), single(-0.005), single(-0.0192)},
     {single(6661.2), single(-2.43), single(0.0454), 0},
     3093500},
    kMarsArguments,
    true,
    kMarsL,
    kMarsR};

double sum_groups(const OrbitConstants& k, std::span<const Group> groups, double own,
                  const PerturbingArguments& a) {
  double sum = 0;
  for (const Group& group : groups) {
    const double P = a.args[static_cast<size_t>(group.argument)];
    for (const Term& t : group.terms)
      sum += t.amplitude * fn_cos_deg(k, t.own * own + t.other * P - t.phase);
  }
  return sum;
}

const PlanetTheory& theory_of(int body) {
  static constexpr const PlanetTheory* kTheories[] = {&kMercury, &kVenus, &kMars};
  return *kTheories[body - kBodyMercury];
}

}  // namespace

PerturbingArguments unperturbed_orbit(Q79Ephemeris& q, int body) {
  const PlanetTheory& p = theory_of(body);
  const OrbitConstants& k = q.k;
  const double T = q.time.T;
  // The elements of the date.
  const PlanetElements& pe = p.elements;
  OrbitElements& el = q.elements[static_cast<size_t>(p.body)];
  el.M = pe.M.at(T);
  el.e = pe.e.at(T);
  el.a = pe.a;
  el.varpi = pe.varpi.at(T) * k.ARCSEC;
  el.node = pe.node.at(T) * k.ARCSEC;
  el.incl = pe.incl.at(T) * k.ARCSEC;
  el.inv_mass = pe.inv_mass;
  // The perturbing arguments and the planet's own.
  PerturbingArguments a;
  for (size_t i = 0; i < p.arguments.size(); ++i) a.args[i] = p.arguments[i].at(T);
  a.own = p.own_is_first_argument ? a.args[0] : el.M;
  solve_kepler_orbit(q, p.body);
  return a;
}

void planet_theory(Q79Ephemeris& q, int body) {
  const PlanetTheory& p = theory_of(body);
  const PerturbingArguments a = unperturbed_orbit(q, body);
  const double longitude_sum = sum_groups(q.k, p.longitude, a.own, a);
  const double radius_sum = sum_groups(q.k, p.radius, a.own, a);
  // The orbit, perturbed in the argument of latitude and the radius.
  OrbitWork& w = q.work;
  w.u += longitude_sum * q.k.ARCSEC / kMilliPerUnit;
  w.r_pert = w.r * std::pow(kLogBase, radius_sum / kLogRadiusUnit);
  heliocentric_vector(q, body);
  geocentric_apparent(q, body, w.position, w.velocity);
}

void mercury_theory(Q79Ephemeris& q) {
  planet_theory(q, kBodyMercury);
}
void venus_theory(Q79Ephemeris& q) {
  planet_theory(q, kBodyVenus);
}
void mars_theory(Q79Ephemeris& q) {
  planet_theory(q, kBodyMars);
}

}  // namespace kiro::ephemeris_tests
