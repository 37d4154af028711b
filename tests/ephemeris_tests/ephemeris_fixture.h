// What the tests of the ephemeris test programs share: a Q_79 computation of one instant, the
// suite's own ephemeris of the same instant as the independent reference, and angle
// differences.
#pragma once

#include <cmath>

#include "engine/ephemeris_tables.h"
#include "engine/planets.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "programs/ephemeris_tests/program_tables.h"
#include "programs/ephemeris_tests/q79_program.h"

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

}  // namespace eph_test
