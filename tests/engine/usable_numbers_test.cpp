/*
 * Checks which instants and chart positions count as usable numbers, and which input the error
 * report blames when one does not. Failures are turned into text by one helper, so a test compares
 * the whole message or just its opening. The position tests build a chart in a fixed order before
 * checking it: time, then planets read or computed, then the equatorial values. A bad value that
 * no input file accounts for is expected as a program fault instead.
 */
#include "engine/usable_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calendar.h"
#include "engine/chart_frame.h"
#include "engine/planets.h"
#include "platform/failure.h"
#include "tests/engine/engine_fixtures.h"
#include "tests/support/test_support.h"

namespace kiro {
namespace {

using testing_engine::program_names;

// The Julian day of J2000.0, which is noon; the calendar's dates start at 0h and end in .5, so
// 01/01/2000 is 2451544.5.
constexpr double kEpoch = 2451545;

// The cause of the error report that `call` ends in, "" when it returns.
template <typename Call>
std::string report_of(Call call) {
  // Only pc::Failure becomes text; any other exception passes through and fails the test. An empty
  // result therefore means that the call returned.
  try {
    call();
  } catch (const pc::Failure& f) {
    return f.what();
  }
  return "";
}

TEST(InstantField, TheTermFarthestFromTheEpoch) {
  // The terms compare in days and by size, whatever their sign. In the third case the date lies
  // 5410.5 days off and the time adds 0.6, while 1e20 seconds of DELTA T make about 1.2e15 days.
  const struct {
    InstantData data;
    const char* field;
  } cases[] = {
      {{"", kEpoch + 4e7, 12, 55}, "DATE"},
      {{"", kEpoch - 4e7, 12, 55}, "DATE"},
      {{"", 2446134.5, 14.5, 1e20}, "DELTA T"},
      {{"", 2446134.5, 0, -9223372036854775808.0}, "DELTA T"},
      {{"", kEpoch, 12, 0}, "TIME"},
      {{"", kEpoch, 0, 0}, "DATE"},  // all terms 0: the date
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(instant_field(c.data), c.field)
        << c.data.jd0 << " " << c.data.ut << " " << c.data.delta_t;
  }
}

// The ephemeris computes every date of four-digit years; far beyond them its series leave the
// finite numbers.
TEST(UsableInstant, FourDigitYearsAreUsableFarInstantsAndNonNumbersAreNot) {
  // The half day moves each date from 0h to noon.
  for (const char* date : {"01/01/2000", "03/10/1985", "01/01/-999", "12/31/9999"}) {
    EXPECT_TRUE(usable_instant(date_string_to_jd(date) + 0.5)) << date;
  }
  const double inf = std::numeric_limits<double>::infinity();
  // 1e20 / 86400 is a DELTA T of 1e20 seconds expressed in days. Infinities and NaN must be
  // refused as well, not only finite instants that lie too far out.
  for (double jd : {kEpoch + 1e8, kEpoch - 1e8, kEpoch + 1e20 / 86400, 1e33, -inf, inf,
                    std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(usable_instant(jd)) << jd;
  }
}

// The place never takes a chart out of the finite numbers: only its instant can, so the fields
// named are those of the instant.
TEST(UsableInstant, PlacesOfAnySizeGiveFiniteCharts) {
  const double max = std::numeric_limits<double>::max();
  const NameTables names = program_names();
  testing_support::TestMachine tm;
  const EngineIo io{tm.machine.screen(), tm.machine.files(), names};
  // Of these latitudes only 90, the pole, is one a real place can have; the rest are there for
  // their size.
  for (double longitude : {max, -max, 1e300}) {
    for (double latitude : {max, -max, 90.0, -1e300}) {
      // A fresh state for each place, so that no position left by the previous one can hide a
      // value that was not computed.
      ChartState s;
      ChartRecord& r = s.current();
      r.date = "03/10/1985";
      r.time = "14h30m00s";
      r.longitude = longitude;
      r.latitude = latitude;
      chart_set_time(s, names);
      Ephemeris eph;
      read_fundamental_args(eph.args);
      compute_planets_for_chart(s, eph, io);
      chart_equatorial(s);
      EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartRadix); }), "")
          << longitude << " " << latitude;
      for (double v : {r.ramc, r.obliquity, s.positions.LON(kChartRadix, kPointAsc)}) {
        EXPECT_TRUE(std::isfinite(v)) << longitude << " " << latitude;
      }
    }
  }
}

TEST(CheckInstant, NamesTheChartFarthestFromTheEpochAndItsField) {
  const InstantData radix{"D:RADIX.SEQ", 2446134.5, 14.5, 55};
  const InstantData far_event{"D:EVENT.SEQ", kEpoch - 1.2e7, 12, 0};
  const InstantData far_radix{"D:RADIX.SEQ", 2446134.5, 14.5, 1e20};
  EXPECT_EQ(report_of([&] { check_instant(instant_of(radix), {radix}); }), "");
  EXPECT_EQ(report_of([&] { check_instant(instant_of(far_radix), {far_radix}); }),
            "not a usable number: D:RADIX.SEQ DELTA T");
  // A prenatal instant 2B - E: the event made it so.
  const double prenatal = 2 * instant_of(radix) - instant_of(far_event);
  EXPECT_EQ(report_of([&] {
              check_instant(prenatal, {radix, far_event});
            }),
            "not a usable number: D:EVENT.SEQ DATE");
  EXPECT_EQ(report_of([&] {
              check_instant(prenatal, {far_event, radix});
            }),
            "not a usable number: D:EVENT.SEQ DATE")
      << "whatever the order of the sources";
  // The same DELTA T of 1e20 does no harm here, because it is taken out of both the instant and
  // the source handed over with it.
  EXPECT_EQ(report_of([&] {
              check_instant(instant_of(without_delta_t(far_radix)), {without_delta_t(far_radix)});
            }),
            "")
      << "an instant that leaves DELTA T out";
}

TEST(CheckReturnInstant, NamesTheTargetBodysLineOfThePlanetFile) {
  ChartRecord target;
  EXPECT_EQ(report_of([&] { check_return_instant(kEpoch, target, kPointMoon); }), "");
  // With a file named, the report gives the line of the body searched for, Sun 1 and Moon 2,
  // whether the instant is NaN or merely too far off.
  target.planet_file = "D:PL_RADIX.SEQ";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(report_of([&] { check_return_instant(nan, target, kPointMoon); }),
            "not a usable number: D:PL_RADIX.SEQ line 2");
  EXPECT_EQ(report_of([&] { check_return_instant(kEpoch + 1e9, target, kPointSun); }),
            "not a usable number: D:PL_RADIX.SEQ line 1");
  target.planet_file.clear();
  // rfind with position 0 matches only at the start of the text, so the result 0 means that the
  // report begins with this prefix.
  EXPECT_EQ(
      report_of([&] { check_return_instant(nan, target, kPointMoon); }).rfind("program fault: ", 0),
      0u)
      << "computed planets keep a search on the usable instants";
}

class ChartPositionsTest : public ::testing::Test {
 protected:
  ChartPositionsTest() {
    // Set before the record is taken, so that the date, time and place go to the chart that the
    // tests check as kChartEpoch.
    s.K = kChartEpoch;
    ChartRecord& r = s.current();
    r.date = "06/12/1984";
    r.time = "04h10m00s";
    r.latitude = 45.75;
    chart_set_time(s, names);
  }
  // The planet file of the chart with every longitude and latitude given, read back.
  void read_file(const std::string& sun, const std::string& moon) {
    // One line per body, longitude then latitude: the Sun first, the Moon second, the others at 30
    // degrees times their number, body 3 at 90.
    std::string text = sun + " 0\r\n" + moon + " 1.5\r\n";
    for (int i = 3; i <= kBodyCount; ++i) text += " " + std::to_string(30 * i) + " -0.5\r\n";
    tm.drive.write("PL_EPOCH.SEQ", text);
    read_planet_file(s, io);
    chart_equatorial(s);
  }

  NameTables names = program_names();
  testing_support::TestMachine tm;
  EngineIo io{tm.machine.screen(), tm.machine.files(), names};
  ChartState s;
};

TEST_F(ChartPositionsTest, PlanetFileNumbersThatOverflowNameTheirLine) {
  read_file(" 10.5", " 200.25");
  EXPECT_EQ(s.current().planet_file, "D:PL_EPOCH.SEQ");
  EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartEpoch); }), "");
  // The Part of Fortune, ASC + Moon - Sun, overflows.
  read_file(" 1.7976931348623157e308", "-1e308");
  EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartEpoch); }),
            "not a usable number: D:PL_EPOCH.SEQ line 1");
  read_file(" -1e308", " 1.7976931348623157e308");
  EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartEpoch); }),
            "not a usable number: D:PL_EPOCH.SEQ line 2");
}

TEST_F(ChartPositionsTest, ComputedPlanetsAreNoFilesAndStayFinite) {
  // Starts from a file that would fail the check, so the computed planets must replace both its
  // numbers and its name.
  read_file(" 1.7976931348623157e308", "-1e308");
  Ephemeris eph;
  read_fundamental_args(eph.args);
  compute_planets_for_chart(s, eph, io);
  EXPECT_EQ(s.current().planet_file, "") << "computed, not read";
  chart_equatorial(s);
  EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartEpoch); }), "");
  // With no planet file to name, a NaN planted among the computed values has to be reported as a
  // program fault.
  s.positions.DE(kChartEpoch, kPointMoon) = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(report_of([&] { check_chart_positions(s, kChartEpoch); }).rfind("program fault: ", 0),
            0u);
}

}  // namespace
}  // namespace kiro
