#include "programs/ephemeris_tests/inner_planets.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "programs/ephemeris_tests/orbit_position.h"

namespace kiro::ephemeris_tests {
namespace {

constexpr double kSecondsPerDegree = 3600;
constexpr double kMilliPerUnit = 1000;  // the longitude sum is in 0.001"
constexpr double kLogRadiusUnit = 1e9;  // the radius sum is in 1e-9 of log10 r
constexpr double kLogBase = 10;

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

// ---- Mercury -------------------------------------------------------------------------
enum { kMeV, kMeG, kMeJ, kMeS };
constexpr Argument kMercuryArguments[] = {
    {{single(765129.6), 711561.54, 0, 0}, 162},  // Venus
    {{1290780, 1293166.8, 0, 0}, 99},            // Earth
    {{811296, single(557074.8), 0, 0}, 8},       // Jupiter
    {{632448, 511056, 0, 0}, 3},                 // Saturn
};
constexpr Term kMercuryVenusL[] = {
    {2100, -2, 2, 161.148f}, {3724, -1, 2, 160.692f}, {1329, -2, 3, 104.78f}, {885, -1, 1, 209.3f},
    {762, -3, 3, 233.91f},   {641, -3, 4, 279.6f},    {534, -1, 3, 175.4f},   {451, -3, 5, 50.2f},
    {382, -4, 5, 305.7f},    {316, -2, 4, 114.1f},    {248, -4, 6, 88.3f},    {196, -2, 5, 17.8f},
    {157, -5, 7, 242.5f},    {121, -4, 4, 330.6f},
};
constexpr Term kMercuryEarthL[] = {
    {443, -1, 2, 218.48f}, {374, -2, 4, 151.81f}, {808, -1, 4, 145.93f}};
constexpr Term kMercuryJupiterL[] = {
    {3275, -1, 2, 37.0033f}, {697, -1, 1, 181.07f}, {218, -1, 3, 96.2f},
    {175, -2, 2, 51.9f},     {127, 0, 1, 272.3f},   {103, -2, 3, 308.1f},
};
constexpr Term kMercurySaturnL[] = {{380, -1, 2, 239.87f}};
constexpr Term kMercuryVenusR[] = {
    {2370, -2, 2, 71.1883f}, {1157, -2, 3, 14.84f}, {1560, -1, 2, 70.69f}, {420, -1, 1, 119.3f},
    {362, -3, 3, 143.9f},    {305, -3, 4, 189.6f},  {254, -1, 3, 85.4f},   {215, -3, 5, 320.2f},
    {182, -4, 5, 215.7f},    {150, -2, 4, 24.1f},   {118, -4, 6, 358.3f},  {93, -2, 5, 287.8f},
};
constexpr Term kMercuryEarthR[] = {{397, -2, 4, 61.63f}, {319, -2, 2, 129.11f}};
constexpr Term kMercuryJupiterR[] = {
    {1185, -2, 2, 306.97f}, {3268, -1, 2, 306.9867f}, {331, -1, 1, 91.07f},
    {104, -1, 3, 6.2f},     {83, -2, 3, 218.1f},      {61, 0, 1, 182.3f},
};
constexpr Group kMercuryL[] = {{kMeV, kMercuryVenusL},
                               {kMeG, kMercuryEarthL},
                               {kMeJ, kMercuryJupiterL},
                               {kMeS, kMercurySaturnL}};
constexpr Group kMercuryR[] = {
    {kMeV, kMercuryVenusR}, {kMeG, kMercuryEarthR}, {kMeJ, kMercuryJupiterR}};

constexpr PlanetTheory kMercury = {3,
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
enum { kVeG, kVeR, kVeJ, kVeS };
constexpr Argument kVenusArguments[] = {
    {{1291070, 1293694.2, 0, 0}, 99},       // Earth
    {{1151060, 217032.13, 0, 0}, 53},       // Mars
    {{811548, single(557614.8), 0, 0}, 8},  // Jupiter
    {{631678.38, 509585.28, 0, 0}, 3},      // Saturn
};
constexpr Term kVenusEarthL[] = {
    {11261, -2, 2, 148.225f}, {4889, -1, 1, 119.107f}, {2790, -8, 13, 227.943f},
    {1460, -3, 3, 175.8f},    {842, -1, 2, 97.7f},     {512, -4, 4, 208.1f},
    {349, -3, 5, 262.6f},     {208, -5, 5, 236.9f},    {121, -2, 3, 46.2f},
};
constexpr Term kVenusMarsL[] = {{1208, -1, 3, 237.572f}, {673, -2, 3, 221.62f}};
constexpr Term kVenusJupiterL[] = {
    {2966, -1, 1, 208.087f}, {1563, 0, 1, 268.3117f}, {437, -2, 2, 199.4f}, {117, -1, 2, 79.6f}};
constexpr Term kVenusSaturnL[] = {{208, 0, 1, 270}};
constexpr Term kVenusEarthR[] = {
    {2246, -1, 1, 29.11f}, {9772, -2, 2, 58.2083f}, {1233, -3, 3, 85.8f}, {605, -1, 2, 7.7f},
    {445, -4, 4, 118.1f},  {288, -3, 5, 172.6f},    {172, -5, 5, 146.9f}, {98, -2, 3, 316.2f},
};
constexpr Term kVenusJupiterR[] = {
    {2991, -1, 1, 118.09f}, {1335, -2, 2, 55.1667f}, {464, -1, 2, 80.95f}};
constexpr Group kVenusL[] = {
    {kVeG, kVenusEarthL}, {kVeR, kVenusMarsL}, {kVeJ, kVenusJupiterL}, {kVeS, kVenusSaturnL}};
constexpr Group kVenusR[] = {{kVeG, kVenusEarthR}, {kVeJ, kVenusJupiterR}};

constexpr PlanetTheory kVenus = {4,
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
enum { kMaA, kMaV, kMaG, kMaJ, kMaS };
constexpr Argument kMarsArguments[] = {
    {{1150308, 215492.36, 0, 0}, 53},   // Mars itself
    {{764597, 710536.54, 0, 0}, 162},   // Venus
    {{1290294, 1292144.26, 0, 0}, 99},  // Earth
    {{810752, 556062.97, 0, 0}, 8},     // Jupiter
    {{632880, 511557.84, 0, 0}, 3},     // Saturn
};
constexpr Term kMarsVenusL[] = {
    {6368, 3, -1, 57.6017f}, {623, 2, -1, 246.03f}, {352, 1, -1, 163.4f},
    {218, 4, -2, 291.7f},    {151, 3, -2, 120.5f},  {104, 5, -2, 32.8f},
};
constexpr Term kMarsEarthL[] = {
    {13966, 2, -1, 20.495f}, {8559, 1, -1, 35.0967f}, {1756, 2, -2, 313.63f},
    {1462, 3, -2, 102.06f},  {1079, 3, -3, 287.15f},  {890, 4, -3, 73.72f},
    {662, 4, -2, 255.41f},   {535, 4, -4, 260.89f},   {448, 5, -3, 195.4f},
    {372, 5, -4, 44.52f},    {302, 6, -4, 338.71f},   {242, 5, -5, 233.6f},
    {205, 6, -5, 17.3f},     {175, 7, -5, 310.07f},   {143, 6, -6, 206.5f},
    {122, 7, -4, 125.9f},    {103, 7, -6, 350.1f},    {88, 8, -6, 283.2f},
    {74, 8, -5, 95.6f},      {62, 7, -7, 179.8f},     {52, 8, -7, 323.4f},
    {45, 9, -7, 256.3f},     {37, 9, -6, 68.9f},      {32, 3, -1, 298.2f},
    {27, 10, -7, 229.6f},    {23, 9, -8, 296.7f},     {20, 10, -8, 202.9f},
};
constexpr Term kMarsJupiterL[] = {
    {25384, -1, 1, 48.9583f}, {16035, -2, 2, 191.8967f}, {21869, -1, 2, 188.35f},
    {1481, 0, 1, 92.18f},     {820, -1, 3, 275.3f},      {686, -2, 3, 102.6f},
    {529, -3, 2, 12.9f},      {446, -3, 3, 244.8f},      {348, -2, 4, 14.7f},
    {282, -3, 4, 300.2f},     {236, -4, 3, 161.4f},      {196, -1, 4, 67.3f},
    {154, -4, 4, 30.5f},      {126, 0, 2, 176.1f},       {105, -3, 5, 232.6f},
    {86, -4, 5, 110.8f},      {69, -5, 4, 289.4f},       {55, -2, 5, 319.7f},
    {43, -5, 5, 149.3f},      {33, -4, 6, 54.2f},
};
constexpr Term kMarsSaturnL[] = {
    {1351, -1, 1, 325.8967f}, {1768, -1, 2, 32.5033f}, {585, -2, 2, 251.3f},
    {392, 0, 1, 91.6f},       {251, -2, 3, 197.4f},    {187, -1, 3, 120.8f},
    {132, -3, 2, 304.2f},     {96, -3, 3, 38.5f},      {71, 0, 2, 179.7f},
};
constexpr Term kMarsVenusR[] = {
    {684, 1, -1, 156.14f}, {812, 2, -1, 155.77f}, {330, 3, -1, 327.6f}, {161, 4, -2, 201.7f}};
constexpr Term kMarsEarthR[] = {
    {1112, 0, -1, 304.05f}, {6947, 1, -1, 304.445f}, {3070, 2, -1, 290.5f}, {1585, 2, -2, 223.6f},
    {1302, 3, -2, 12.1f},   {967, 3, -3, 197.2f},    {780, 4, -3, 343.7f},  {572, 4, -2, 165.4f},
    {467, 4, -4, 170.9f},   {385, 5, -3, 105.4f},    {322, 5, -4, 314.5f},  {257, 6, -4, 248.7f},
    {205, 5, -5, 143.6f},   {175, 6, -5, 287.3f},    {147, 7, -5, 220.1f},
};
constexpr Term kMarsJupiterR[] = {
    {23116, -1, 1, 318.8694f}, {22144, -2, 2, 101.9847f}, {4920, -1, 2, 98.35f},
    {737, -1, 3, 185.3f},      {617, -2, 3, 12.6f},       {475, -3, 2, 282.9f},
    {402, -3, 3, 154.8f},      {312, -2, 4, 284.7f},      {252, -3, 4, 210.2f},
    {212, -4, 3, 71.4f},       {175, -1, 4, 337.3f},      {137, -4, 4, 300.5f},
    {112, 0, 1, 2.2f},         {92, -3, 5, 142.6f},       {75, -4, 5, 20.8f},
    {60, -5, 4, 199.4f},       {47, -2, 5, 229.7f},
};
constexpr Term kMarsSaturnR[] = {
    {1345, -1, 1, 235.85f}, {1661, -1, 2, 302.5133f}, {869, -2, 2, 305.3f}};
constexpr Group kMarsL[] = {
    {kMaV, kMarsVenusL}, {kMaG, kMarsEarthL}, {kMaJ, kMarsJupiterL}, {kMaS, kMarsSaturnL}};
constexpr Group kMarsR[] = {
    {kMaV, kMarsVenusR}, {kMaG, kMarsEarthR}, {kMaJ, kMarsJupiterR}, {kMaS, kMarsSaturnR}};

constexpr PlanetTheory kMars = {
    5,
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
                  const double* args) {
  double sum = 0;
  for (const Group& group : groups) {
    const double P = args[group.argument];
    for (const Term& t : group.terms)
      sum += t.amplitude * fn_cos_deg(k, t.own * own + t.other * P - t.phase);
  }
  return sum;
}

void planet_theory(Q79Ephemeris& q, const PlanetTheory& p) {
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
  double args[5];
  for (size_t i = 0; i < p.arguments.size(); ++i) args[i] = p.arguments[i].at(T);
  const double own = p.own_is_first_argument ? args[0] : el.M;
  const double longitude_sum = sum_groups(k, p.longitude, own, args);
  const double radius_sum = sum_groups(k, p.radius, own, args);
  // The orbit, perturbed in the argument of latitude and the radius.
  solve_kepler_orbit(q, p.body);
  OrbitWork& w = q.work;
  w.u += longitude_sum * k.ARCSEC / kMilliPerUnit;
  w.r_pert = w.r * std::pow(kLogBase, radius_sum / kLogRadiusUnit);
  heliocentric_vector(q, p.body);
  geocentric_apparent(q, p.body, w.position, w.velocity);
}

}  // namespace

void mercury_theory(Q79Ephemeris& q) {
  planet_theory(q, kMercury);
}
void venus_theory(Q79Ephemeris& q) {
  planet_theory(q, kVenus);
}
void mars_theory(Q79Ephemeris& q) {
  planet_theory(q, kMars);
}

}  // namespace kiro::ephemeris_tests
