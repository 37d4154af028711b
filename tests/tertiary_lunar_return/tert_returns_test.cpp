// The operational dates, the quarter points and the search of the tertiary lunar returns, and
// the sub-menu and listing screens around them.
#include "programs/tertiary_lunar_return/tert_returns.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calendar.h"
#include "engine/return_search.h"
#include "tests/tertiary_lunar_return/tert_fixture.h"

namespace kiro::tertiary_lunar_return {
namespace {

using testing::angle_between;
using testing::Dates;
using testing::TertFixture;

// The desk's dates as Julian days: birth 05/17/1950 14h30m UT, event 06/15/1990 10h30m UT.
constexpr double kBirth = 2433418.5 + 14.5 / 24;
constexpr double kEvent = 2448057.5 + 10.5 / 24;

TEST(OperationalDates, ReferenceValues) {
  TertFixture f;
  f.load();
  f.tert.event_ut = f.state.chart.record(kChartEvent).ut;
  compute_operational_dates(f.state, f.tert);
  // Dates and times evaluated apart from this code.
  const struct {
    int key, r;
    double jd;
    const char* date;
    const char* time;
  } cases[] = {{0, kCurrent, kBirth + (kEvent - kBirth) / 27.3215824, "11/04/1951", "09h38m17s"},
               {0, kPrenatal, kBirth - (kEvent - kBirth) / 27.3215824, "11/27/1948", "19h21m43s"},
               {1, kCurrent, kBirth + (kEvent - kBirth) / 13.3682664, "05/16/1953", "15h32m39s"},
               {1, kPrenatal, kBirth - (kEvent - kBirth) / 13.3682664, "05/18/1947", "13h27m21s"}};
  for (const auto& c : cases) {
    const DatedInstant& op =
        f.tert.operational[static_cast<size_t>(c.key)][static_cast<size_t>(c.r)];
    EXPECT_NEAR(op.jd, c.jd, 1e-8) << c.date;
    EXPECT_EQ(op.date, c.date);
    EXPECT_EQ(op.time, c.time) << c.date;
  }
}

TEST(OperationalDates, EventHoursAndEventsBeforeBirth) {
  const auto dates_of = [](const Dates& d) {
    TertFixture f;
    f.load(d);
    f.tert.event_ut = f.state.chart.record(kChartEvent).ut;
    compute_operational_dates(f.state, f.tert);
    return f.tert.operational;
  };
  Dates midnight;
  midnight.event_time = "00h00m00s";
  const OperationalDates at_hours = dates_of({});
  const OperationalDates at_midnight = dates_of(midnight);
  for (size_t j = 0; j < kTertKeys.size(); ++j) {
    const double shift = (10.5 / 24) / kTertKeys[j].days;
    EXPECT_NEAR(at_hours[j][kCurrent].jd - at_midnight[j][kCurrent].jd, shift, 1e-9)
        << kTertKeys[j].label;
    EXPECT_NEAR(at_hours[j][kPrenatal].jd - at_midnight[j][kPrenatal].jd, -shift, 1e-9)
        << kTertKeys[j].label;
  }
  Dates before;
  before.event_date = "03/01/1940";
  const OperationalDates early = dates_of(before);
  for (size_t j = 0; j < kTertKeys.size(); ++j) {
    EXPECT_LT(early[j][kCurrent].jd, kBirth) << "roles exchanged";
    EXPECT_GT(early[j][kPrenatal].jd, kBirth);
  }
}

// A found point or operational date a fraction of a second before midnight is shown as 0h of
// the next day, never as 24h of its own.
TEST(DatedInstants, RoundedUpToMidnightTheNextDay) {
  TertFixture f;
  constexpr double kNoon = 2448058;  // 06/15/1990 12h
  const struct {
    const char* what;
    double x;
    const char* date;
    const char* time;
  } cases[] = {
      {"a quarter second before midnight", kNoon + 0.5 - 0.25 / 86400, "06/16/1990", "00h00m00s"},
      {"a second before midnight", kNoon + 0.5 - 1 / 86400.0, "06/15/1990", "23h59m59s"},
      {"just after midnight", kNoon + 0.5 + 1e-9, "06/16/1990", "00h00m00s"},
  };
  for (const auto& c : cases) {
    for (const DatedInstant& d : {found_instant(f.state, c.x), operational_instant(f.state, c.x)}) {
      EXPECT_EQ(d.jd, c.x) << c.what;
      EXPECT_EQ(d.date, c.date) << c.what;
      EXPECT_EQ(d.time, c.time) << c.what;
    }
  }
}

TEST(QuarterPoint, LastPassedForTheCurrentNextForThePrenatal) {
  const struct {
    double moon, target;
    int r;
    double point;
    short phase;
  } cases[] = {
      {100, 50, kCurrent, 50, 0},  // past the target: the conjunction
      {100, 5, kCurrent, 95, 1},   // one quarter past it
      {200, 5, kCurrent, 185, 2},  // the opposition
      {290, 5, kCurrent, 275, 3},
      {10, 50, kCurrent, -40, 1},      // the target ahead: k = -1
      {10, 359.9, kCurrent, -0.1, 0},  // a whole circle (k = -4) names the conjunction
      {100, 50, kPrenatal, 140, 1},    // the next point ahead
      {40, 50, kPrenatal, 50, 0},
      {355, 0.1, kPrenatal, 360.1, 0},  // k = 4: the conjunction after 0 degrees
      {10, 350, kPrenatal, 80, 3},      // k = -3
      {10, 200, kPrenatal, 20, 2},      // k = -2
  };
  for (const auto& c : cases) {
    const QuarterPoint q = quarter_point(c.moon, c.target, c.r);
    EXPECT_NEAR(q.point, c.point, 1e-12) << c.moon << " " << c.target << " r " << c.r;
    EXPECT_EQ(q.phase, c.phase) << c.moon << " " << c.target << " r " << c.r;
  }
}

// Across 0/360 the start sample is brought back before the point is taken off, a trial instant
// after: the two orders differ in the last bits, which the search carries to the instant.
TEST(TertSearch, DifferencesAcrossZero) {
  const struct {
    double moon_at_op, moon, point, u;
    double start, trial;
  } cases[] = {
      {10.2, 355.3, 0.7, 1, -0x1.599999999998dp+2, -0x1.5999999999980p+2},
      {4.0, 359.9, 0.3, 1, -0x1.9999999999b33p-2, -0x1.9999999999c00p-2},
      {356.0, 2.7, 358.1, -1, 0x1.2666666666640p+2, 0x1.2666666666640p+2},
      {100.0, 95.3, 90.0, 1, 0x1.5333333333330p+2, 0x1.5333333333330p+2},  // no crossing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(start_difference(c.moon_at_op, c.moon, c.point, c.u), c.start)
        << c.moon << " from " << c.point;
    EXPECT_EQ(trial_difference(c.moon_at_op, c.moon, c.point, c.u), c.trial)
        << c.moon << " from " << c.point;
  }
}

// The search against the Moon itself: every point lies on a quarter point of its target, the
// from and to points enclose the operational date one quarter apart, their phase names follow
// the quarter, and the dates back in the life map from them by the key.
TEST(TertSearch, FindsTheQuarterPointsAroundTheOperationalDates) {
  // The Moon at the TERT 1 operational dates of a birth at 04/27/1950 0h is 27.6 degrees
  // (current) and 288.7 degrees (prenatal): the natal Moons below put the targets next to
  // 0 degrees, a whole circle ahead of the current Moon or behind the prenatal one.
  Dates near_zero;
  near_zero.birth_date = "04/27/1950";
  near_zero.birth_time = "00h00m00s";
  Dates before_birth;
  before_birth.event_date = "03/01/1940";
  struct Case {
    const char* what;
    Dates dates;
    std::string key;
    double natal;   // degrees
    int prec_sign;  // with the key's precession added (+1) or taken away (-1)
    const char* from_phases[2];
  };
  const Case cases[] = {
      {"desk dates, TERT 1", {}, "1", 62.2947, 0, {"Demi", "Demi"}},
      {"desk dates, TERT 2", {}, "2", 62.2947, 0, {"Conj", "Conj"}},
      {"current target a circle ahead", near_zero, "1", 359.99, -1, {"Conj", "Conj"}},
      {"prenatal target a circle behind", near_zero, "1", 0.01, +1, {"Conj", "Conj"}},
      {"event before birth", before_birth, "2", 123.4, 0, {"Demi", "Quar"}},
  };
  for (const Case& c : cases) {
    const size_t j = c.key == "1" ? 0 : 1;
    TertFixture f(c.key + "SM");
    f.load(c.dates);
    const double natal = c.natal + c.prec_sign * f.precession(kTertKeys[j].select);
    f.write_natal_moon(natal);
    tert_lunar_run(f.machine(), f.state, f.tert);

    const double key = kTertKeys[j].days;
    const double B = birth_instant(f.state);
    const double ops[2] = {f.tert.operational[j][kCurrent].jd,
                           2 * B - f.tert.operational[j][kCurrent].jd};
    for (int r = kCurrent; r <= kPrenatal; ++r) {
      const double s = 1 - 2 * r;
      const double target = natal + s * f.tert.prec;
      const TertReturnPoint& from = f.tert.points[static_cast<size_t>(r)][kFrom];
      const TertReturnPoint& to = f.tert.points[static_cast<size_t>(r)][kTo];
      const std::string where = std::string(c.what) + ", " + kReturnLabels[static_cast<size_t>(r)];
      for (const TertReturnPoint* p : {&from, &to}) {
        const double off = angle_between(f.moon_at(p->found.jd), target);
        const double quarters = std::round(off / 90);
        EXPECT_NEAR(off, 90 * quarters, 2e-5) << where << ": on a quarter point";
        EXPECT_EQ(p->found.date, jd_to_date_string(INT(p->found.jd + 0.5))) << where;
        const double life =
            r == kCurrent ? B + (p->found.jd - B) * key : B + (B - p->found.jd) * key;
        EXPECT_NEAR(p->operational.jd, life, 1e-6) << where << ": back in the life";
        if (p == &from) {
          const int quarter = static_cast<int>(std::fmod(quarters + 4, 4));
          EXPECT_STREQ(kPhaseNames[static_cast<size_t>(quarter)], c.from_phases[r]) << where;
          EXPECT_STREQ(kPhaseNames[static_cast<size_t>(from.phase)], c.from_phases[r]) << where;
        }
      }
      // In time: from, op, to for the current return; to, op, from for the prenatal one.
      EXPECT_LT(s * (from.found.jd - ops[r]), 0) << where;
      EXPECT_GT(s * (to.found.jd - ops[r]), 0) << where;
      const double gap = s * (to.found.jd - from.found.jd);
      EXPECT_GT(gap, 5.5) << where;
      EXPECT_LT(gap, 8.5) << where;
      EXPECT_NEAR(angle_between(f.moon_at(to.found.jd), f.moon_at(from.found.jd)), 90 * s, 3e-5)
          << where << ": the next quarter";
    }
  }
}

// Points near the birth meet the tolerance within the steps; the instants they give are kept
// to the last bit.
TEST(TertSearch, NearbyInstantsBitForBit) {
  const struct {
    const char* key;
    double found[2][2];  // [return][from, to]
  } cases[] = {{"1SM",
                {{0x1.291cff0cf0653p+21, 0x1.291d317c63dc2p+21},
                 {0x1.28fbae9c944afp+21, 0x1.28fb7b8e0ecbap+21}}},
               {"2SM",
                {{0x1.292e7b7ca32cfp+21, 0x1.292eb4163f24fp+21},
                 {0x1.28ea3282de214p+21, 0x1.28e9fd91a4f97p+21}}}};
  for (const auto& c : cases) {
    TertFixture f(c.key);
    f.load();
    f.write_natal_moon(62.2947);
    tert_lunar_run(f.machine(), f.state, f.tert);
    for (size_t r = 0; r < 2; ++r) {
      for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(f.tert.points[r][i].found.jd, c.found[r][i]) << c.key << r << i;
    }
  }
}

// The rows of a frame (rows 1-based).
std::string row(const std::string& frame, int r) {
  return testing_support::frame_row(frame, r);
}
std::string rule(int n, const char* glyph) {
  std::string text;
  for (int k = 0; k < n; ++k) text += glyph;
  return text;
}

TEST(TertScreens, SubMenuAndListing) {
  TertFixture f("1SM");
  f.load();
  f.write_natal_moon(62.2947);
  tert_lunar_run(f.machine(), f.state, f.tert);
  const auto& frames = f.t.backend.frames();
  ASSERT_EQ(frames.size(), 3u) << "sub-menu, listing, sub-menu";
  const std::string& menu = frames[0];
  const std::string double70 = std::string(6, ' ') + rule(70, "═");
  const std::string single70 = std::string(6, ' ') + rule(70, "─");
  const char* sub_menu[] = {
      "      LUNAR RETURN , Sid.        SUB-MENU                      Anna Beispiel",
      double70.c_str(),
      "      EVENT DATE : 06/15/1990    LONG : - 15°26'00\"       RADIX : 05/17/1950",
      "        \"   TIME : 10h30m00s     LAT  :   47°04'00\"          UT : 14h30m00s",
      single70.c_str(),
      "                      DATE          TIME                DATE          TIME",
      single70.c_str(),
      "      TERT 1  curr. 11/04/1951    09h38m17s    pren. 11/27/1948    19h21m43s",
      "      TERT 2  curr. 05/16/1953    15h32m39s    pren. 05/18/1947    13h27m21s",
      "",
      "",
      "                       TERT 1 = 1     TERT 2 = 2     MENU ---> M",
  };
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(row(menu, r), sub_menu[r - 1]) << "sub-menu row " << r;
  for (int r = 13; r <= 25; ++r) EXPECT_EQ(row(menu, r), "") << "sub-menu row " << r;

  const std::string rule13 = std::string(8, ' ') + rule(13, "─");
  const std::string bottom = std::string(5, ' ') + rule(71, "═");
  const char* listing[] = {
      "      TERT 1   LUNAR RETURN ,Sid.                              Anna Beispiel",
      double70.c_str(),
      "      RADIX MOON :  62°17'41\"    LONG : - 15°26'00\"       RADIX : 05/17/1950",
      "      Precession :±  0°01'22\"    LAT  :   47°04'00\"          UT : 14h30m00s",
      "",
      double70.c_str(),
      "                          TERT 1 - Date                  Operational Date",
      single70.c_str(),
      "        Curr. Event : 11/04/1951   09h38m17s          06/15/1990   10h30m00s",
      rule13.c_str(),
      "               from : 11/01/1951   09h09m06s (Demi)   03/24/1990   22h03m22s",
      "                 to : 11/07/1951   16h27m28s          09/13/1990   03h58m38s",
      "",
      "",
      "        Pren. Event : 11/27/1948   19h21m43s          06/15/1990   10h30m00s",
      rule13.c_str(),
      "               from : 11/30/1948   07h50m06s (Demi)   04/07/1990   14h16m58s",
      "                 to : 11/23/1948   22h39m53s          09/28/1990   23h08m03s",
      "",
      bottom.c_str(),
      "       HARDCOPY ---> [PrtSc]     POSITIONS ---> P     SUB-MENU ---> S",
  };
  for (int r = 1; r <= 21; ++r) EXPECT_EQ(row(frames[1], r), listing[r - 1]) << "listing row " << r;

  // The key choice of the sub-menu (on the screen again at the end) in its colours.
  const struct {
    int first, last, fg, bg;
  } spans[] = {{23, 34, 1, 3}, {35, 37, 7, 0}, {38, 49, 0, 3}, {50, 52, 7, 0}, {53, 65, 6, 3}};
  for (const auto& span : spans) {
    for (int c = span.first; c <= span.last; ++c) {
      EXPECT_EQ(f.screen().cell(12, c).foreground(), span.fg) << "column " << c;
      EXPECT_EQ(f.screen().cell(12, c).background(), span.bg) << "column " << c;
    }
  }
  EXPECT_FALSE(f.screen().cursor_visible());
}

TEST(TertScreens, EpochBaseChartNamesItsMoon) {
  TertFixture f("2SM");
  f.state.menu.charts = 8;
  f.load();
  f.write_natal_moon(200.5);
  tert_lunar_run(f.machine(), f.state, f.tert);
  const std::string& listing = f.t.backend.frames().at(1);
  EXPECT_EQ(row(listing, 1).substr(0, 33), "      TERT 2   LUNAR RETURN ,Sid.");
  EXPECT_EQ(row(listing, 3).substr(0, 30), "      EPOCH MOON : 200°30'00\"");
  const std::string row3 = row(listing, 3);
  EXPECT_EQ(row3.substr(row3.size() - 20), "  EPOCH : 05/17/1950") << "the epoch's date display";
}

TEST(TertScreens, SubMenuTakesOnlyItsKeys) {
  // Other digits, a letter, an extended key (Home), then m in lower case.
  TertFixture f(std::string("3x\0Gm", 5));
  f.load();
  f.write_natal_moon(62.2947);
  tert_lunar_run(f.machine(), f.state, f.tert);
  EXPECT_EQ(f.t.backend.frames().size(), 1u) << "the sub-menu only";
  EXPECT_EQ(f.tert.select, 0) << "no search";
}

// The hand-over record names a stored planet file only with exactly 1: the job reads it then,
// and computes the planets (writing the file) for any other value, without a file to read.
TEST(TertRun, PlanetsReadOnlyWhenStoredIsExactlyOne) {
  for (double stored : {1.0, 0.0, 2.0, 0.5}) {
    TertFixture f("M");
    f.state.menu.positions_stored = stored;
    f.load();
    if (stored == 1) f.write_natal_moon(62.2947);
    ASSERT_NO_THROW(tert_lunar_run(f.machine(), f.state, f.tert)) << stored;
    const double moon = f.state.chart.positions.LON(0, kPointMoon);
    if (stored == 1) {
      EXPECT_EQ(moon, 62.2947) << "read from the file";
    } else {
      // The radix's DELTA T of 29 seconds counts in the chart's instant.
      EXPECT_NEAR(moon, f.moon_at(kBirth + 29.0 / 86400), 1e-6) << stored << ": computed";
      EXPECT_TRUE(f.t.drive.exists("PL_RADIX.SEQ")) << stored;
    }
    EXPECT_EQ(f.state.menu.positions_stored, 1) << stored;
  }
}

// The progress of both returns stays on row 21 side by side: the from point's phase name, the
// to point as "Last time", each with its step counter.
TEST(TertScreens, ProgressLine) {
  TertFixture f;
  f.load();
  f.write_natal_moon(62.2947);
  load_or_compute_planets(f.machine(), f.state);
  f.tert.event_ut = f.state.chart.record(kChartEvent).ut;
  f.tert.select = kSelectTert1;
  compute_operational_dates(f.state, f.tert);
  precession_between(f.state, f.tert);
  read_fundamental_args(f.state.ephemeris.args);
  const DatedInstant op = f.tert.operational[0][kCurrent];
  tert_lunar_search(f.screen(), f.state, f.tert, kCurrent, op);
  tert_lunar_search(f.screen(), f.state, f.tert, kPrenatal,
                    operational_instant(f.state, 2 * birth_instant(f.state) - op.jd));
  const std::string line = f.screen().row_text(21);
  const struct {
    int column;
    const char* text;
    int counter_column;  // 0: no counter follows
  } pieces[] = {{7, "Curr.:", 0},  {14, "Demi ", 19}, {25, "Last time ", 35},
                {44, "Pren.:", 0}, {51, "Demi ", 56}, {62, "Last time ", 72}};
  for (const auto& p : pieces) {
    EXPECT_EQ(line.substr(static_cast<size_t>(p.column - 1), std::string(p.text).size()), p.text)
        << line;
    if (p.counter_column == 0) continue;
    const int steps = std::stoi(line.substr(static_cast<size_t>(p.counter_column - 1), 3));
    EXPECT_GE(steps, 1) << line;
    EXPECT_LE(steps, kReturnMaxSteps) << line;
  }
}

}  // namespace
}  // namespace kiro::tertiary_lunar_return
