// KIRO_2's job and its forms of the desk: the return charts' frames, the screens and key bar of
// the current and prenatal return charts, the printed listing, the export pair, and the event
// entry with the built-in location.
#include "programs/lunar_return/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/export_files.h"
#include "desk/main_menu.h"
#include "engine/return_search.h"
#include "platform/failure.h"
#include "programs/lunar_return/lunar_listing.h"
#include "prompts/wait_prompt.h"
#include "tests/lunar_return/fixture.h"

namespace kiro::lunar_return {

using namespace prompts;

namespace {

using testing::lines_of;
using testing::LunarReturnFixture;
using testing_support::frame_row;

constexpr double kNatalMoon = 219.0295;
const std::string kCurrentBar = " HARDCOPY ---> H     PRENATAL ---> P     MENU ---> M";
const std::string kPrenatalBar = " HARDCOPY ---> H     MENU ---> M";

// The frames whose row 1 starts with the title.
std::vector<std::string> frames_titled(const std::vector<std::string>& frames,
                                       const std::string& title) {
  std::vector<std::string> out;
  for (const std::string& f : frames) {
    if (frame_row(f, 1).rfind("      " + title, 0) == 0) out.push_back(f);
  }
  return out;
}

int listings_printed(const std::vector<std::string>& printed) {
  int n = 0;
  for (const std::string& l : printed) n += l.find("LUNAR RETURN , Sid.") != std::string::npos;
  return n;
}

TEST(ReturnCharts, FramesAtTheFoundInstants) {
  LunarReturnFixture f;
  f.load();
  ChartState& chart = f.state.chart;
  // Return instants as the search leaves them: chart 2 found 36 seconds after 0h, less than
  // the event's DELTA T of 66 seconds.
  const double found[] = {2455258.5 + 36.0 / 86400, 2436949.68};
  for (int c = kChartEvent; c <= kChartPrenatal; ++c) {
    const ReturnChartTime at = return_chart_time(found[c - kChartEvent]);
    chart.record(c).jd0 = at.jd0;
    chart.record(c).ut = at.ut;
    chart.record(c).delta_t = 77;  // left over; chart 3 takes 0
  }
  chart.record(kChartPrenatal).place = "ELSEWHERE";
  chart.record(kChartEvent).delta_t = 66;
  frame_return_charts(f.state);

  const ChartRecord& current = chart.record(kChartEvent);
  const ChartRecord& prenatal = chart.record(kChartPrenatal);
  EXPECT_NEAR(current.ut, (36.0 - 66) / 3600, 1e-8) << "a UT below zero";
  EXPECT_EQ(current.jd0, 2455258.5) << "JD0 unchanged";
  EXPECT_EQ(current.delta_t, 66) << "chart 2 keeps the event's DELTA T";
  EXPECT_EQ(prenatal.delta_t, 0);
  EXPECT_NEAR(prenatal.ut, (0.68 + 0.5 - 1) * 24, 1e-6) << "no DELTA T to take off";
  EXPECT_EQ(prenatal.place, current.place);
  EXPECT_EQ(prenatal.longitude, current.longitude);
  EXPECT_EQ(prenatal.latitude, current.latitude);
  for (int c = kChartEvent; c <= kChartPrenatal; ++c) {
    const ChartRecord& r = chart.record(c);
    // The ephemeris instant is the one found, and the frame stands at the event's place.
    EXPECT_NEAR(r.jd0 + r.etfrac, found[c - kChartEvent], 1e-9) << c;
    EXPECT_GT(r.ramc, 0) << c;
    EXPECT_NE(chart.positions.LON(c, kPointAsc), 0) << c;
    EXPECT_NEAR(chart.positions.LON(c, kPointFortune),
                fn_norm_deg(chart.positions.LON(c, kPointAsc) + chart.positions.LON(c, kPointMoon) -
                            chart.positions.LON(c, kPointSun)),
                1e-9)
        << c;
  }
}

// The job from the search to the last key bar, by the keys typed on the charts' bars.
TEST(LunarReturnDriver, KeyBarsOfTheReturnCharts) {
  struct Case {
    const char* keys;  // after the key that leaves the wait prompt
    int current_shown, prenatal_shown;
    int printed;
  };
  const Case cases[] = {
      {"M", 1, 0, 0},   {"c", 1, 0, 0},    // C leaves like M
      {"ZM", 1, 0, 0},                     // a key not offered is read again
      {"pm", 1, 1, 0},  {"pp", 1, 1, 0},   // P under the prenatal chart ends like M
      {"PC", 1, 1, 0},  {"hHm", 1, 0, 2},  // H prints again, hidden label or not
      {"hpm", 1, 1, 1},
  };
  for (const Case& c : cases) {
    LunarReturnFixture f(std::string("x") + c.keys);
    f.write_natal_moon(kNatalMoon);
    f.load();
    lunar_return_driver(f.machine(), f.state, f.lunar);
    const std::vector<std::string>& frames = f.frames();
    const std::vector<std::string> current = frames_titled(frames, kCurrentTitle);
    const std::vector<std::string> prenatal = frames_titled(frames, kPrenatalTitle);
    EXPECT_EQ(current.size() > 0, c.current_shown == 1) << c.keys;
    EXPECT_EQ(prenatal.size() > 0, c.prenatal_shown == 1) << c.keys;
    if (!current.empty()) {
      EXPECT_EQ(frame_row(current.front(), 24), "      " + kCurrentBar) << c.keys;
    }
    if (!prenatal.empty()) {
      EXPECT_EQ(frame_row(prenatal.front(), 24), "      " + kPrenatalBar) << c.keys;
    }
    EXPECT_EQ(listings_printed(lines_of(testing::read_file(f.t.drive.printer()))), c.printed)
        << c.keys;
    EXPECT_EQ(f.screen().row_text(24), std::string(80, ' ')) << c.keys << ": the bar erased";
    EXPECT_EQ(f.state.hardcopy_done, 0) << c.keys;
  }
}

TEST(LunarReturnDriver, HardcopyLabelHiddenOncePrinted) {
  LunarReturnFixture f("xhpm");
  f.write_natal_moon(kNatalMoon);
  f.load();
  lunar_return_driver(f.machine(), f.state, f.lunar);
  const std::vector<std::string> current = frames_titled(f.frames(), kCurrentTitle);
  ASSERT_EQ(current.size(), 2u);
  EXPECT_EQ(frame_row(current[1], 24), "       PRENATAL ---> P     MENU ---> M");
  // The next screen offers it again.
  const std::vector<std::string> prenatal = frames_titled(f.frames(), kPrenatalTitle);
  ASSERT_EQ(prenatal.size(), 1u);
  EXPECT_EQ(frame_row(prenatal[0], 24), "      " + kPrenatalBar);
}

// The search screen under " PLEASE WAIT ", the planets' progress of charts 2 and 3 beside it,
// and the header of the current return chart, for a radix and an epoch, with the base chart's
// planets read or computed.
TEST(LunarReturnDriver, SearchScreenAndHeader) {
  struct Case {
    double charts;
    double positions_stored;
    bool please_wait_stays;
    const char* date_display;
  };
  const Case cases[] = {
      {7, 1, false, "RADIX : 03/10/1985"},
      {8, 1, false, "EPOCH : 03/11/1985"},
      {7, 0, true, "RADIX : 03/10/1985"},
  };
  for (const Case& c : cases) {
    LunarReturnFixture f("xM", c.charts, c.positions_stored);
    f.write_natal_moon(kNatalMoon);
    f.load();
    lunar_return_driver(f.machine(), f.state, f.lunar);
    const std::vector<std::string>& frames = f.frames();
    size_t wait = 0;
    while (wait < frames.size() &&
           frames[wait].find("proceed with \"RETURN\"") == std::string::npos)
      ++wait;
    ASSERT_LT(wait, frames.size()) << c.charts;
    const std::string& search = frames[wait];
    EXPECT_EQ(frame_row(search, 8).find("PLEASE WAIT") != std::string::npos, c.please_wait_stays)
        << c.charts << " " << c.positions_stored;
    EXPECT_EQ(frame_row(search, 3).substr(15, 15), "WORKING PLANETS");
    EXPECT_EQ(frame_row(search, 3).substr(47, 6), "DIRECT");
    EXPECT_EQ(frame_row(search, 3).substr(60, 7), "CONVERS");
    EXPECT_EQ(frame_row(search, 14).substr(46, 21), "PLU  PLU     PLU  PLU");
    EXPECT_EQ(frame_row(search, 18).substr(37, 12),
              f.state.names.ChartTitles[static_cast<size_t>(f.state.base_chart)] + "MOON :");
    EXPECT_EQ(frame_row(search, 24), std::string(46, ' ') + " proceed with \"RETURN\"");
    EXPECT_EQ(f.state.ephemeris.derived_ready, kChartsReady);
    EXPECT_EQ(f.state.ephemeris.moon_only, 0);

    // The screen as the job left it: chart 2 under its header, the bar erased.
    const pc::Screen& s = f.screen();
    const std::string name = "JOHN SAMPLE";
    EXPECT_EQ(s.text_at(1, 7, 27), "LUNAR RETURN , Sid. current");
    EXPECT_EQ(s.text_at(1, 66, 11), name) << "ends at column 76";
    EXPECT_EQ(s.text_at(2, 7, 70), std::string(70, '\xcd'));
    EXPECT_EQ(s.text_at(3, 7, 26), "ENTERED DATE : 03/10/2010 ");
    EXPECT_EQ(s.text_at(3, 34, 22), "curr.date : " + f.lunar.returns[kCurrentReturn].date_text);
    EXPECT_EQ(s.text_at(3, 59, 18), c.date_display) << c.charts;
    EXPECT_EQ(s.text_at(4, 7, 24), "    \"   TIME : 12h00m00s");
    EXPECT_EQ(s.text_at(4, 34, 12), "  \"  time : ");
    EXPECT_EQ(s.text_at(4, 62, 14), "UT : 14h30m00s");
    EXPECT_EQ(s.text_at(5, 7, 14), "PRECESSION   :");
    EXPECT_EQ(s.text_at(5, 34, 11), "  \"  RAMC :");
    EXPECT_EQ(s.text_at(5, 60, 6), "RAMC :");
    EXPECT_EQ(s.text_at(6, 7, 70), std::string(70, '\xc4'));
    EXPECT_EQ(s.text_at(7, 12, 41), "LONG          LAT          RA          DE");
    EXPECT_EQ(s.text_at(8, 7, 70), std::string(70, '\xc4'));
    // The event's place and coordinates beside the Sun, the Moon and Mercury.
    EXPECT_EQ(s.text_at(9, 60, 12), "PLACE: PARIS");
    EXPECT_EQ(s.text_at(10, 60, 17),
              "LONG :-  2\xf8"
              "21'00\"");
    EXPECT_EQ(s.text_at(11, 60, 17),
              "LAT  :  48\xf8"
              "51'00\"");
    EXPECT_EQ(s.text_at(13, 63, 11), "HOUSE CUSPS");
    EXPECT_EQ(s.text_at(15, 62, 3), "MC ");
    EXPECT_EQ(s.text_at(20, 62, 3), " 3 ");
    EXPECT_EQ(s.text_at(20, 7, 3), "PA ");
  }
}

// Printed and shown alike: the listing is the screen's rows 1 to 20, then two empty lines.
TEST(LunarReturnDriver, PrintedListingFollowsTheScreen) {
  LunarReturnFixture f("xPHM");
  f.write_natal_moon(kNatalMoon);
  f.load();
  lunar_return_driver(f.machine(), f.state, f.lunar);
  const std::vector<std::string> prenatal = frames_titled(f.frames(), kPrenatalTitle);
  ASSERT_FALSE(prenatal.empty());
  const std::vector<std::string> printed = lines_of(testing::read_file(f.t.drive.printer()));
  ASSERT_EQ(printed.size(), 22u);
  for (int row = 1; row <= 20; ++row) {
    EXPECT_EQ(printed[static_cast<size_t>(row - 1)], frame_row(prenatal.front(), row))
        << "row " << row;
  }
  EXPECT_EQ(printed[20], "");
  EXPECT_EQ(printed[21], "");
  EXPECT_EQ(printed[2].substr(33, 22), "pren.date : 03/16/1960");
}

TEST(LunarPairExport, WrittenOnceTheChartsAreReady) {
  LunarReturnFixture f("xM");
  f.write_natal_moon(kNatalMoon);
  f.load();
  const PairExport pair = lunar_pair_export(f.lunar);
  const pc::Files& files = f.machine().files();
  // Before the job: the base chart alone.
  write_haus0_file(files, f.state, pair);
  EXPECT_EQ(f.state.export_code, kExportNothing);
  EXPECT_TRUE(f.t.drive.exists("HAUS0.IPH"));
  EXPECT_FALSE(f.t.drive.exists("HAUS2.IPH"));
  EXPECT_FALSE(f.t.drive.exists("COKE.SEQ"));

  lunar_return_driver(f.machine(), f.state, f.lunar);
  write_haus0_file(files, f.state, pair);
  write_haus0_file(files, f.state, pair);
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 2\r\n") << "logged once";
  for (int c = kChartEvent; c <= kChartPrenatal; ++c) {
    const char* name = c == kChartEvent ? "HAUS2.IPH" : "HAUS21.IPH";
    const std::vector<std::string> lines = lines_of(f.t.drive.read(name));
    ASSERT_EQ(lines.size(), 19u) << name;
    EXPECT_EQ(lines[0], f.lunar.returns[static_cast<size_t>(c - kChartEvent)].date_text) << name;
    for (int i = 1; i <= 18; ++i) {
      EXPECT_EQ(pc::number_value(lines[static_cast<size_t>(i)]), f.state.chart.positions.LON(c, i))
          << name << i;
    }
  }
  EXPECT_EQ(lines_of(f.t.drive.read("HAUS2.IPH"))[0], "03/04/2010");
  EXPECT_EQ(lines_of(f.t.drive.read("HAUS21.IPH"))[0], "03/16/1960");
}

// M in the main menu: the event stamped with the built-in location and parsed again; the
// drawing files are not reset, so the pair keeps the last returns until item 3 runs again.
TEST(LunarReturnEventEntry, BuiltInLocationAndNoReset) {
  const std::string entry = "Party\nLYON\n\n\n 10.3000\n\n 12\nc";
  LunarReturnFixture f("xM" + std::string("M") + entry + "E");
  f.write_natal_moon(kNatalMoon);
  f.load();
  LunarReturnState& lunar = f.lunar;
  const MenuProgram program = menu_program(lunar);
  lunar_return_driver(f.machine(), f.state, lunar);
  EXPECT_THROW(main_menu(f.machine(), f.state, program), pc::ProgramEnd);

  const std::vector<std::string> event = lines_of(f.t.drive.read("EVENT.SEQ"));
  const std::vector<std::string> expected = {"Party",    "LYON",     "12/27/2026", "12h00m00s",
                                             " -6.3849", " 49.4514", " 59"};
  EXPECT_EQ(event, expected);
  const ChartRecord& e = f.state.chart.record(kChartEvent);
  EXPECT_NEAR(e.longitude, -(6 + 38 / 60.0 + 49 / 3600.0), 1e-9);
  EXPECT_NEAR(e.latitude, 49 + 45 / 60.0 + 14 / 3600.0, 1e-9);
  EXPECT_EQ(e.delta_t, 59);
  EXPECT_EQ(e.ut, 12);
  EXPECT_EQ(e.long_display,
            "LONG :-  6\xf8"
            "38'49\"");
  EXPECT_EQ(f.state.event_date_label, "EVENT DATE : 12/27/2026");
  EXPECT_EQ(f.state.event_loaded, 0) << "the next load reads the file";
  // Not reset: the base chart stays exported, the pair holds the returns of the old event.
  EXPECT_EQ(f.t.drive.read("COKE.SEQ"), " 2\r\n");
  EXPECT_TRUE(f.t.drive.exists("HAUS0.IPH"));
  EXPECT_EQ(f.state.menu.base_exported, 1);
  EXPECT_EQ(lines_of(f.t.drive.read("HAUS2.IPH"))[0], "03/04/2010");
}

// An event written by another program keeps its own place when it is loaded here.
TEST(LunarReturnEventEntry, LoadedEventKeepsItsLocation) {
  LunarReturnFixture f;
  f.load();
  const ChartRecord& e = f.state.chart.record(kChartEvent);
  EXPECT_EQ(e.long_text, " -2.2100");
  EXPECT_NEAR(e.longitude, -(2 + 21 / 60.0), 1e-9);
  EXPECT_EQ(e.delta_t, 66);
  EXPECT_EQ(e.lat_display,
            "LAT  :  48\xf8"
            "51'00\"");
}

TEST(WaitForReturn, PromptAndAfter) {
  for (AfterPrompt after : {AfterPrompt::EraseRow, AfterPrompt::ClearScreen}) {
    testing_support::TestMachine t(std::string("\0H", 2));
    pc::Screen& s = t.machine.screen();
    s.locate(24, 1);
    s.print("ABCDEFGHIJ");
    s.locate(1, 1);
    s.print("TOP");
    wait_for_return(t.machine, after);
    const std::vector<std::string>& frames = t.backend.frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frame_row(frames.back(), 24),
              "ABCDEF" + std::string(40, ' ') + " proceed with \"RETURN\"");
    const bool erase = after == AfterPrompt::EraseRow;
    EXPECT_EQ(s.row_text(24), erase ? "ABCDEF" + std::string(74, ' ') : std::string(80, ' '));
    EXPECT_EQ(s.text_at(1, 1, 3), erase ? "TOP" : "   ");
  }
}

// A return not found: what was sought and that the last estimate stands on row 23, held by the
// prompt until a key, then both rows erased and the rest of the screen kept.
TEST(WaitForReturn, UnfoundReturnHeld) {
  testing_support::TestMachine t("x");
  pc::Screen& s = t.machine.screen();
  s.locate(21, 17);
  s.print("pren.:");
  hold_unfound_return(t.machine, "pren. RETURN");
  const std::vector<std::string>& frames = t.backend.frames();
  ASSERT_EQ(frames.size(), 1u) << "one key waited for";
  EXPECT_EQ(frame_row(frames.back(), 23),
            "       pren. RETURN NOT FOUND - THE LAST ESTIMATE IS SHOWN");
  EXPECT_EQ(frame_row(frames.back(), 24), std::string(46, ' ') + " proceed with \"RETURN\"");
  EXPECT_EQ(s.row_text(23), std::string(80, ' '));
  EXPECT_EQ(s.row_text(24), std::string(80, ' '));
  EXPECT_EQ(s.text_at(21, 17, 6), "pren.:");
}

}  // namespace
}  // namespace kiro::lunar_return
