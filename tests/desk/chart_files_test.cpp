/*
 * Turns chart, event and planet files on a fresh drive into desk state and compares the fields
 * that result. The chart is loaded first, which sets the base chart and its frame; the planets are
 * then read from that chart's file or computed, depending on the menu's stored flag. The event has
 * its own file and a held flag that stops a second read. Reading brings in the texts, so the event
 * test calls derive_event before it looks at numbers and labels.
 */
#include "desk/chart_files.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "tests/desk/desk_fixture.h"

namespace kiro {
namespace {

using desk_testing::DeskFixture;
using desk_testing::failure_of;

// One byte, 248, as it stands between degrees and minutes in the display texts. Building it from a
// char keeps it a single byte whatever the encoding of the source.
const std::string kDeg(1, static_cast<char>(248));

TEST(ChartFile, ItemsOnOneLineLoadAsItemsOnLines) {
  const char* forms[] = {
      "Anna Beispiel\r\nVienna\r\n05/17/1950\r\n14h30m00s\r\n -6.3849\r\n 49.4514\r\n 59\r\n",
      "Anna Beispiel,Vienna,05/17/1950,14h30m00s, -6.3849, 49.4514, 59\r\n",
      "Anna Beispiel,Vienna\n05/17/1950,14h30m00s\n -6.3849, 49.4514, 59\n",
  };
  // Commas and line ends separate items alike here, so the three layouts must give identical
  // records.
  for (const char* form : forms) {
    DeskFixture f;
    f.t.drive.write("RADIX.SEQ", form);
    ChartDataRecord r = read_chart_data_record(f.machine().files(), kRadixFile);
    set_chart_data(f.state.chart, f.state.names, 0, r);
    const ChartRecord& c = f.state.chart.record(0);
    EXPECT_EQ(f.state.chart.base_name, "Anna Beispiel") << form;
    EXPECT_EQ(c.place, "Vienna") << form;
    EXPECT_EQ(c.date, "05/17/1950") << form;
    EXPECT_EQ(c.time, "14h30m00s") << form;
    // The text packs degrees, minutes and seconds: -6.3849 is 6 degrees 38 minutes 49 seconds,
    // about -6.6469, with the sign applied to the whole sum.
    EXPECT_NEAR(c.longitude, -(6 + 38 / 60.0 + 49 / 3600.0), 1e-9) << form;
    EXPECT_NEAR(c.latitude, 49 + 45 / 60.0 + 14 / 3600.0, 1e-9) << form;
    EXPECT_EQ(c.delta_t, 59) << form;
    // The sign has its own column, blank when positive, and the degrees are padded to three
    // places.
    EXPECT_EQ(c.long_display, "LONG :-  6" + kDeg + "38'49\"") << form;
    EXPECT_EQ(c.lat_display, "LAT  :  49" + kDeg + "45'14\"") << form;
    EXPECT_EQ(c.date_display, "RADIX : 05/17/1950") << form;
    EXPECT_EQ(c.ut_display, "UT : 14h30m00s") << form;
  }
}

TEST(ChartFile, SelectorNamesTheBaseChartAndItsFiles) {
  struct Case {
    double charts;
    int chart;
    const char* place;
    const char* planet_file;
  };
  // The menu programs work on one chart: "both" loads the radix.
  const Case cases[] = {{7, 0, "Vienna", "PL_RADIX.SEQ"},
                        {8, 1, "Linz", "PL_EPOCH.SEQ"},
                        {9, 0, "Vienna", "PL_RADIX.SEQ"}};
  for (const Case& c : cases) {
    DeskFixture f;
    f.write_drive();
    std::string planets;
    // Row i carries longitude 10 i + 0.5 and latitude i, so a value read back tells its row: point
    // 3 must give 30.5.
    for (int i = 1; i <= 10; ++i)
      planets += " " + std::to_string(10 * i) + ".5             " + std::to_string(i) + "\r\n";
    f.t.drive.write(c.planet_file, planets);
    f.state.menu.charts = c.charts;
    f.state.menu.positions_stored = 1;
    load_selected_chart(f.machine().files(), f.state);
    EXPECT_EQ(f.state.base_chart, c.chart) << c.charts;
    EXPECT_EQ(f.state.chart.K, c.chart) << c.charts;
    const ChartRecord& r = f.state.chart.record(c.chart);
    EXPECT_EQ(r.place, c.place) << c.charts;
    EXPECT_EQ(r.jd0, date_string_to_jd(r.date)) << "the frame's time is set";
    EXPECT_NE(r.ramc, 0) << c.charts;

    f.state.chart.K = kChartEvent;  // wherever a job left the cell
    // False means the planets were read, not computed. They must land in the base chart's rows
    // although the chart-index cell now names the event.
    EXPECT_FALSE(load_or_compute_planets(f.machine(), f.state));
    EXPECT_EQ(f.state.chart.positions.LON(c.chart, 3), 30.5) << c.charts;
    EXPECT_EQ(f.state.chart.positions.LAT(c.chart, 10), 10) << c.charts;
    const PositionTable& p = f.state.chart.positions;
    // The file has rows 1 to 10 only, so point 12 must be derived: the ascendant (16) plus the
    // Moon minus the Sun, here the ascendant plus 10 degrees.
    EXPECT_NEAR(p.LON(c.chart, 12), fn_norm_deg(p.LON(c.chart, 16) + 20.5 - 10.5), 1e-9)
        << "equatorial step ran";
    EXPECT_EQ(f.state.planets_computed_this_run, 0);
  }
}

TEST(ChartFile, PlanetsComputedWhenNoneAreStored) {
  DeskFixture f;
  f.write_drive();
  f.state.menu.charts = 9;
  load_selected_chart(f.machine().files(), f.state);
  // write_drive supplies no planet file. The true result, the two flags and the new PL_RADIX.SEQ
  // show together that the computing path ran and stored its positions.
  EXPECT_TRUE(load_or_compute_planets(f.machine(), f.state));
  EXPECT_EQ(f.state.menu.positions_stored, 1);
  EXPECT_EQ(f.state.planets_computed_this_run, 1);
  EXPECT_TRUE(f.t.drive.exists("PL_RADIX.SEQ"));
  EXPECT_FALSE(f.t.drive.exists("PL_EPOCH.SEQ")) << "only the base chart is computed";
  EXPECT_EQ(f.screen().text_at(3, 16, 15), "WORKING PLANETS");
  EXPECT_NE(f.state.chart.positions.RA(0, 1), 0);
}

TEST(EventFile, ReadByLinesSoCommasStayInTheirFields) {
  DeskFixture f;
  f.t.drive.write("EVENT.SEQ",
                  "Wedding, church\r\n\"Graz\", Styria\r\n06/15/1990\r\n10h30m00s\r\n -15.2600\r\n "
                  "47.0400\r\n 57\r\n");
  read_event_file(f.machine().files(), f.state);
  // The packed coordinates and the time are compared as numbers only after this step: 10h30m00s
  // becomes 10.5 hours.
  derive_event(f.state);
  const ChartRecord& e = f.state.chart.record(kChartEvent);
  EXPECT_EQ(e.kind, "Wedding, church");
  EXPECT_EQ(e.place, "\"Graz\", Styria");
  EXPECT_EQ(e.date, "06/15/1990");
  EXPECT_EQ(e.time, "10h30m00s");
  EXPECT_EQ(e.long_text, " -15.2600");
  EXPECT_NEAR(e.longitude, -(15 + 26 / 60.0), 1e-9);
  EXPECT_NEAR(e.latitude, 47 + 4 / 60.0, 1e-9);
  EXPECT_EQ(e.delta_t, 57);
  EXPECT_EQ(e.ut, 10.5);
  EXPECT_EQ(f.state.event_date_label, "EVENT DATE : 06/15/1990");
  EXPECT_EQ(f.state.event_time_label, "  \"   TIME : 10h30m00s");
  EXPECT_EQ(f.state.event_loaded, 1);

  // Held now: the file is not read again until the flag is cleared.
  f.t.drive.write("EVENT.SEQ", "Move\r\nLinz\r\n01/02/1991\r\n08h00m00s\r\n 0\r\n 0\r\n 0\r\n");
  // The record e is a reference into the state, so it would show a second read at once.
  read_event_file(f.machine().files(), f.state);
  EXPECT_EQ(e.kind, "Wedding, church");
  f.state.event_loaded = 0;
  read_event_file(f.machine().files(), f.state);
  EXPECT_EQ(e.kind, "Move");
}

TEST(EventFile, WrittenAsSevenLinesAndReadBackUnchanged) {
  DeskFixture f;
  // Outer blanks, a one-digit second and a latitude without a leading blank must pass through the
  // file unchanged.
  EventRecord e{"Birth, second child", " Graz ", "06/15/1990", "10h30m5s",
                " -15.2600",           "47.04",  "57"};
  write_event_record(f.machine().files(), e);
  EXPECT_EQ(
      f.t.drive.read("EVENT.SEQ"),
      "Birth, second child\r\n Graz \r\n06/15/1990\r\n10h30m5s\r\n -15.2600\r\n47.04\r\n57\r\n");
  EXPECT_EQ(read_event_record(f.machine().files()).lines(), e.lines());
}

TEST(LoadFailures, AMissingFileEndsTheProgramNamingIt) {
  struct Case {
    const char* missing;
    double charts;
    const char* report;
  };
  // The selector in each case must pick the missing file: 8 for the epoch's files, 7 for the
  // radix's.
  const Case cases[] = {
      {"RADIX.SEQ", 7, "file not found: D:RADIX.SEQ"},
      {"EPOCH.SEQ", 8, "file not found: D:EPOCH.SEQ"},
      {"EVENT.SEQ", 7, "file not found: D:EVENT.SEQ"},
      {"PL_RADIX.SEQ", 7, "file not found: D:PL_RADIX.SEQ"},
      {"PL_EPOCH.SEQ", 8, "file not found: D:PL_EPOCH.SEQ"},
  };
  for (const Case& c : cases) {
    DeskFixture f;
    f.write_drive();
    // One row is enough, because each run ends at its missing file before either stub is read.
    f.t.drive.write("PL_RADIX.SEQ", "1 0\r\n");
    f.t.drive.write("PL_EPOCH.SEQ", "1 0\r\n");
    std::filesystem::remove(f.t.drive.drive() / c.missing);
    f.state.menu.charts = c.charts;
    f.state.menu.positions_stored = 1;
    // The loads run in the order chart, event, planets, and the first failure ends the sequence,
    // so the report names the removed file.
    std::string report = failure_of([&] {
      load_selected_chart(f.machine().files(), f.state);
      read_event_file(f.machine().files(), f.state);
      load_or_compute_planets(f.machine(), f.state);
    });
    EXPECT_EQ(report, c.report) << c.missing;
  }
}

}  // namespace
}  // namespace kiro
