// What the tests of KIRO_1's screens share: a radix with its speculum and an event, and the
// reading of the printer's file.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desk/desk_state.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "programs/primary_directions/directions_item.h"
#include "tests/support/test_support.h"

namespace kiro::primary_directions {

inline const std::string kDeg(1, kDegreeSign);

// The radix of a sample chart at latitude 48.85 with its speculum, and an event 365 days later.
struct PrimaryDirectionsFixture {
  DeskState state;
  PrimaryDirectionsState tables;

  PrimaryDirectionsFixture() {
    fill_name_tables(state.names, StartupOptions{});
    ChartState& chart = state.chart;
    chart.K = 0;
    state.base_chart = 0;
    chart.base_name = "JOHN SAMPLE";
    ChartRecord& r = chart.record(0);
    r.date = "01/01/2000";
    r.jd0 = date_string_to_jd(r.date);
    r.ramc = 100;
    r.ramc_rad = r.ramc * DEG;
    r.latitude_rad = 48.85 * DEG;
    r.obliquity = 23.44 * DEG;
    r.cos_obliquity = std::cos(r.obliquity);
    r.sin_obliquity = std::sin(r.obliquity);
    r.long_display = "LONG :-  2" + kDeg + "21'00\"";
    r.lat_display = "LAT  : 48" + kDeg + "51'00\"";
    r.date_display = "RADIX : 01/01/2000";
    r.ut_display = "UT : 12h00m00s";
    r.place = "PARIS";
    r.ramc_display = "RADIX RAMC : 100" + kDeg + "00'00\"";
    const double lons[] = {10, 40.5, 71, 100.2, 130, 161, 190.7, 220, 250.3, 281, 310, 340.6};
    for (int i = 1; i <= kPointFortune; ++i) {
      const double l = lons[i - 1] * DEG;
      chart.positions.LON(0, i) = lons[i - 1];
      chart.positions.RA(0, i) =
          fn_norm_deg(std::atan2(std::sin(l) * r.cos_obliquity, std::cos(l)) / DEG);
      chart.positions.DE(0, i) = std::asin(r.sin_obliquity * std::sin(l)) / DEG;
    }
    results::speculum_compute_chart(chart, tables.speculum);
    // The cusps' own longitudes: their oblique ascensions moved by no arc.
    results::DirectedLongitudes own{};
    results::direct_chart_points(chart, 0, 0, own);
    for (int i = kPointMC; i <= kPointLastCusp; ++i) chart.positions.LON(0, i) = own[0][i];

    ChartRecord& event = chart.record(kChartEvent);
    event.kind = "Marriage";
    event.date = "12/31/2000";
    state.event_date_label = "EVENT DATE : 12/31/2000";
    state.event_time_label = "  \"   TIME : 12h00m00s";
  }
};

using testing_support::read_file;

using testing_support::LineEnd;
using testing_support::lines_of;

}  // namespace kiro::primary_directions
