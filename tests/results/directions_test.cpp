/*
 * Tests the primary directions from the arc of direction to the longitudes copied for export. The
 * chart tests build a framed chart, run speculum_compute_chart and then
 * primary_directions_compute, and read the outcome in two places: the DirectionsState, and the
 * event and prenatal records, which receive the directed RAMCs. In the arc texts and in the first
 * two rows of directed, index 0 is the direct motion and 1 the converse; rows 2 and 3 are the ones
 * the export copies.
 */
#include "results/directions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "desk/startup.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "results/speculum.h"

namespace kiro::results {
namespace {

const std::string kDeg(1, kDegreeSign);
constexpr double kObliquity = 23.44;

NameTables default_names() {
  NameTables names;
  fill_name_tables(names, StartupOptions{});
  return names;
}

// Chart K with its frame: date, RAMC, latitude and obliquity; the event date in chart 2.
ChartState framed_chart(int k, const char* date, double ramc, double phi, const char* event_date) {
  ChartState chart;
  chart.K = static_cast<short>(k);
  ChartRecord& r = chart.record(k);
  r.date = date;
  r.jd0 = date_string_to_jd(date);
  r.ramc = ramc;
  r.ramc_rad = ramc * DEG;
  r.latitude_rad = phi * DEG;
  r.obliquity = kObliquity * DEG;
  r.cos_obliquity = std::cos(r.obliquity);
  r.sin_obliquity = std::sin(r.obliquity);
  // Written last, so k must not be kChartEvent: the chart's own date would be replaced while jd0
  // kept the old day.
  chart.record(kChartEvent).date = event_date;
  return chart;
}

// A body on the ecliptic at longitude lon: its right ascension and declination.
void place_on_ecliptic(ChartState& chart, int i, double lon) {
  const double e = kObliquity * DEG, l = lon * DEG;
  chart.positions.LON(chart.K, i) = lon;
  // atan2 keeps the quadrant but answers from -180 to 180: longitude 270 gives -90, which
  // fn_norm_deg turns into 270.
  chart.positions.RA(chart.K, i) =
      fn_norm_deg(std::atan2(std::sin(l) * std::cos(e), std::cos(l)) / DEG);
  chart.positions.DE(chart.K, i) = std::asin(std::sin(e) * std::sin(l)) / DEG;
}

// The angular distance of two longitudes, for comparisons across 0.
double separation(double a, double b) {
  // remainder brings the difference into -180 to 180 before the sign is dropped: 359.9 and 0.1
  // differ by 359.8, which becomes -0.2 and so 0.2.
  return std::fabs(std::remainder(a - b, 360.0));
}

TEST(PrimaryDirections, ArcByTheNaibodRate) {
  struct Case {
    const char* what;
    const char* event;
    double arc;
    const char* direct_text;
    const char* converse_text;
  };
  // The arcs are days times 0.00269861 degrees, so 365 days give 0.98499265, which is 59'05.97"
  // and is shown rounded as 59'06". The literals are split after \xf8 because a hex escape takes
  // in all the hex digits that follow it, and the minutes would become part of the character.
  const Case cases[] = {
      {"the chart's own date", "01/01/2000", 0,
       "ARC :+ 0\xf8"
       "00'00\"",
       "ARC :+ 0\xf8"
       "00'00\""},
      {"365 days", "12/31/2000", 0.98499265,
       "ARC :+ 0\xf8"
       "59'06\"",
       "ARC :- 0\xf8"
       "59'06\""},
      {"10 000 days", "05/19/2027", 26.9861,
       "ARC :+26\xf8"
       "59'10\"",
       "ARC :-26\xf8"
       "59'10\""},
      {"10 000 days before", "08/15/1972", -26.9861,
       "ARC :-26\xf8"
       "59'10\"",
       "ARC :+26\xf8"
       "59'10\""},
  };
  const NameTables names = default_names();
  for (const Case& c : cases) {
    ChartState chart = framed_chart(1, "01/01/2000", 100, 45, c.event);
    SpeculumTable s;
    speculum_compute_chart(chart, s);
    DirectionsState d;
    primary_directions_compute(chart, names, d);
    EXPECT_NEAR(d.ARC[1], c.arc, 1e-11) << c.what;
    EXPECT_EQ(d.arc_texts[0], c.direct_text) << c.what;
    EXPECT_EQ(d.arc_texts[1], c.converse_text) << c.what;
  }
}

TEST(PrimaryDirections, DirectedRamc) {
  struct Case {
    const char* what;
    double ramc;
    const char* event;
    double direct, converse;
    const char* converse_text;
  };
  // The direct RAMC is the chart's plus the arc, the converse the chart's minus the arc. 10 -
  // 26.9861 is negative and gains 360, giving 343.0139, but 350 + 26.9861 stays 376.9861 in the
  // number and in the text.
  const Case cases[] = {
      {"forward arc: the converse RAMC brought up by 360", 10, "05/19/2027", 36.9861, 343.0139,
       "343\xf8"
       "00'50\""},
      {"negative arc: the direct RAMC reduced, the converse past 360", 350, "08/15/1972", 323.0139,
       376.9861,
       "376\xf8"
       "59'10\""},
      {"arc 0: both equal the chart's RAMC", 123.25, "01/01/2000", 123.25, 123.25,
       "123\xf8"
       "15'00\""},
  };
  const NameTables names = default_names();
  for (const Case& c : cases) {
    ChartState chart = framed_chart(0, "01/01/2000", c.ramc, 45, c.event);
    SpeculumTable s;
    speculum_compute_chart(chart, s);
    DirectionsState d;
    primary_directions_compute(chart, names, d);
    EXPECT_NEAR(chart.record(kChartEvent).ramc, c.direct, 1e-9) << c.what;
    EXPECT_NEAR(chart.record(kChartPrenatal).ramc, c.converse, 1e-9) << c.what;
    EXPECT_EQ(d.ramc_texts[1], c.converse_text) << c.what;
    EXPECT_EQ(chart.record(kChartPrenatal).ramc_display, std::string("RAMC :") + c.converse_text)
        << c.what;
  }
}

TEST(PrimaryDirections, AtArcZeroEveryPointIsItsOwnLongitude) {
  // With no arc a body on the ecliptic, moved under its own pole, comes back to its own
  // longitude, east or west, above or below the horizon; the MC and the ascendant are those of
  // the standard formulas. Reported: the largest difference.
  const NameTables names = default_names();
  double worst = 0;
  std::string where;
  // The latitudes stay below 90 - 23.44 = 66.56, so all points of the ecliptic rise and set.
  // Beyond that, tan(latitude) times tan(declination) can pass 1 and the ascensional difference
  // does not exist.
  for (double ramc : {0.5, 75.0, 160.0, 250.0, 333.0}) {
    for (double phi : {-35.0, 0.0, 48.85, 60.0}) {
      ChartState chart = framed_chart(0, "03/10/1985", ramc, phi, "03/10/1985");
      for (int i = 1; i <= kPointFortune; ++i)
        place_on_ecliptic(chart, i, fn_norm_deg(ramc + 29.7 * i));
      SpeculumTable s;
      speculum_compute_chart(chart, s);
      DirectionsState d;
      primary_directions_compute(chart, names, d);
      const double r = ramc * DEG, e = kObliquity * DEG;
      const double mc = std::atan2(std::sin(r), std::cos(r) * std::cos(e)) / DEG;
      // The signs of the two arguments make atan2 pick the rising intersection and not the setting
      // one: RAMC 0 at latitude 0 gives 90. The result may be negative, which separation allows
      // for.
      const double asc = std::atan2(std::cos(r), -(std::sin(e) * std::tan(phi * DEG) +
                                                   std::cos(e) * std::sin(r))) /
                         DEG;
      // The bodies, the node and the Part of Fortune, then the MC and the ascendant.
      for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kPointMC, kPointAsc}) {
        const double expected = i == kPointMC    ? mc
                                : i == kPointAsc ? asc
                                                 : chart.positions.LON(0, i);
        for (int f = 0; f <= 1; ++f) {
          const double diff = separation(d.directed[f][i], expected);
          if (diff > worst) {
            worst = diff;
            where = "RAMC " + std::to_string(ramc) + " phi " + std::to_string(phi) + " point " +
                    std::to_string(i);
          }
          // separation would accept 360 or a value just below 0, so the range is checked apart
          // from the difference.
          EXPECT_GE(d.directed[f][i], 0);
          EXPECT_LT(d.directed[f][i], 360);
        }
      }
    }
  }
  EXPECT_LT(worst, 1e-9) << "largest difference at " << where;
}

TEST(DirectedLongitude, LimitWhereTheSineOfTheObliqueAscensionIsZero) {
  const double cos_e = std::cos(kObliquity * DEG);
  struct Case {
    const char* what;
    double oa, k, longitude;
  };
  // At 0 the sign of cos e - k decides, at 180 the sign of k + cos e. cos e is about 0.9175, so k
  // = 1 at 0 leaves -0.0825 and the limit is 180; k = -1 at 180 also leaves -0.0825 and the limit
  // is 0.
  const Case cases[] = {
      {"0, k below cos e", 0, 0, 0},
      {"0, k above cos e", 0, 1, 180},
      {"180, k + cos e positive", 180, 0, 180},
      {"180, k + cos e negative", 180, -1, 0},
  };
  for (const Case& c : cases) {
    const double l = directed_longitude(c.oa, c.k, cos_e);
    EXPECT_EQ(l, c.longitude) << c.what;
    // The limit joins the values on both sides.
    EXPECT_LT(separation(directed_longitude(fn_norm_deg(c.oa + 1e-7), c.k, cos_e), l), 1e-5)
        << c.what;
    EXPECT_LT(separation(directed_longitude(fn_norm_deg(c.oa - 1e-7), c.k, cos_e), l), 1e-5)
        << c.what;
  }
  // The MC of a chart whose RAMC is 0 moved by no arc: exactly 0, not a hair below.
  const NameTables names = default_names();
  ChartState chart = framed_chart(0, "01/01/2000", 0, 45, "01/01/2000");
  SpeculumTable s;
  speculum_compute_chart(chart, s);
  DirectionsState d;
  primary_directions_compute(chart, names, d);
  // The comparison is exact because a longitude such as -1e-17 would round to 360.0 itself when
  // 360 is added, outside the range from 0 to below 360.
  EXPECT_EQ(d.directed[0][kPointMC], 0);
  EXPECT_EQ(d.directed[1][kPointMC], 0);
}

TEST(DirectionsCopyForExport, ChartsTwoAndThreeTakeTheDirectedLongitudes) {
  ChartState chart;
  chart.K = 1;
  DirectionsState d;
  // Row 3 is offset by 100, so swapped rows or a shifted point number give a different value.
  for (int i = 1; i <= kPointLastCusp; ++i) {
    d.directed[2][i] = i;
    d.directed[3][i] = 100 + i;
  }
  directions_copy_for_export(chart, d);
  for (int i = 1; i <= kPointLastCusp; ++i) {
    EXPECT_EQ(chart.positions.LON(kChartEvent, i), i);
    EXPECT_EQ(chart.positions.LON(kChartPrenatal, i), 100 + i);
  }
  EXPECT_EQ(d.copied, kDirectionsCopied);
}

}  // namespace
}  // namespace kiro::results
