// What the tests of the ephemeris test programs share: a Q_79 computation of one instant, the
// suite's own ephemeris of the same instant as the independent reference, and angle
// differences.
#pragma once

#include <cmath>
#include <span>

#include "engine/ephemeris_tables.h"
#include "engine/planets.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "programs/ephemeris_tests/data_block.h"
#include "programs/ephemeris_tests/outer_planets.h"
#include "programs/ephemeris_tests/program_tables.h"
#include "programs/ephemeris_tests/q79_program.h"
#include "programs/ephemeris_tests/sun_theory.h"

namespace eph_test {

// The difference of two longitudes in seconds of arc, brought into (-180°, 180°].
inline double arc_seconds(double a, double b) {
  return std::remainder(a - b, 360.0) * 3600;
}

// Q_79's ten bodies at JD0 + UT (hours), as the program computes them.
struct Q79Run {
  Q79Run(double jd0, double ut) {
    p.jd0 = jd0;
    p.ut = ut;
    ok = kiro::ephemeris_tests::compute_working_planets(screen, p);
  }
  pc::Screen screen;
  kiro::ephemeris_tests::Q79Program p;
  bool ok = false;
  double lon(int b) const { return p.eph.positions.LON(0, b); }
  double lat(int b) const { return p.eph.positions.LAT(0, b); }
};

// The suite's ephemeris: LON and LAT of the ten bodies at the same instant (ΔT 0).
struct EngineRun {
  EngineRun(double jd0, double ut) : files("/nonexistent", "/nonexistent") {
    s.K = 0;
    s.record(0).jd0 = jd0;
    s.record(0).etfrac = ut / 24;
    kiro::read_fundamental_args(e.args);
    kiro::EngineIo io{screen, files, names};
    kiro::compute_planets_for_chart(s, e, io);
  }
  pc::Screen screen;
  pc::Files files;
  kiro::NameTables names = kiro::ephemeris_tests::read_program_tables();
  kiro::ChartState s;
  kiro::Ephemeris e;
  double lon(int b) const { return s.positions.LON(0, b); }
  double lat(int b) const { return s.positions.LAT(0, b); }
};

// Q_79's heliocentric vector and velocity of outer body 6 to 10, ecliptic of the date, from
// the records of a block: the frame (precession, obliquity) of day d_frame, the orbit and the
// series at day d.
inline kiro::ephemeris_tests::HeliocentricState outer_heliocentric(
    std::span<const kiro::ephemeris_tests::DataItem> block, double d_frame, double d, int body) {
  kiro::ephemeris_tests::OrbitConstants k = kiro::ephemeris_tests::init_orbit_constants();
  const kiro::ephemeris_tests::SunTheory s =
      kiro::ephemeris_tests::sun_theory_steps(k, d_frame, d_frame / 36525);
  kiro::ephemeris_tests::SunResults sun;
  sun.cos_eps0 = std::cos(s.eps0);
  sun.sin_eps0 = std::sin(s.eps0);
  kiro::ephemeris_tests::OuterFrame frame = kiro::ephemeris_tests::outer_frame(k, d_frame);
  frame.x = (d - 180.5) / 36800;
  kiro::ephemeris_tests::DataReader data(block);
  kiro::ephemeris_tests::HeliocentricState h;
  for (int b = 6; b <= body; ++b) {
    const kiro::ephemeris_tests::OuterElements el =
        kiro::ephemeris_tests::read_outer_elements(data, k);
    const kiro::ephemeris_tests::KeplerOrbit o =
        kiro::ephemeris_tests::kepler_orbit(k, frame, el, d);
    const kiro::ephemeris_tests::Corrections c =
        kiro::ephemeris_tests::chebyshev_corrections(data, el.N, frame.x, o.f, nullptr, 0);
    data.read_number();
    h = kiro::ephemeris_tests::corrected_orbit(o, c, frame, sun);
  }
  return h;
}

}  // namespace eph_test
