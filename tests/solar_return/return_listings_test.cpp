// The listings of the solar returns: the pages of the return charts with their key bar and
// printout, and the Julian-day listing with its PRO and RE tables.
#include "programs/solar_return/return_listings.h"

#include <gtest/gtest.h>

#include "engine/angle_format.h"
#include "platform/failure.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {
namespace {

using testing::SolarReturnFixture;
using testing::trimmed;
using testing_support::frame_row;

// A fixture with the returns of the Wedding worked out.
struct Worked : SolarReturnFixture {
  explicit Worked(double selector, std::string keys = {})
      : SolarReturnFixture(selector, std::move(keys)) {
    load();
    add_event(1, "06/15/1990", "Wedding");
    work(1);
  }
};

TEST(UsingFixed, RoundedAndRightAligned) {
  EXPECT_EQ(using_fixed(-180.254, 7, 2), "-180.25");
  EXPECT_EQ(using_fixed(28.6449, 7, 2), "  28.64");
  EXPECT_EQ(using_fixed(-3.0000000447, 7, 2), "  -3.00");
  EXPECT_EQ(using_fixed(2448029.36485, 12, 4), "2448029.3649");
  EXPECT_EQ(using_fixed(12345.6, 7, 2), "%12345.60") << "too wide for the field";
}

// Four pages with both charts: CONTINUE goes on, H prints the page and goes on, the fourth
// page has no CONTINUE and ignores C.
TEST(ReturnTimesListing, FourPagesWithBothCharts) {
  Worked f(9, "cHCCm");
  list_solar_return_times(f.t.machine, f.state, f.solar);
  EXPECT_TRUE(f.t.backend.keys_exhausted());
  const auto& frames = f.t.backend.frames();
  ASSERT_EQ(frames.size(), 4u);
  const char* kinds[] = {"curr. date : ", "pren. date : ", "curr. date : ", "pren. date : "};
  for (int page = 0; page < 4; ++page) {
    const int r = page;
    const std::string row4 = frame_row(frames[static_cast<size_t>(page)], 4);
    EXPECT_EQ(row4.substr(33, 22),
              kinds[page] + f.solar.returns[static_cast<size_t>(r)].date_text.substr(1))
        << page;
    EXPECT_EQ(row4.substr(58), page < 2 ? "RADIX : 05/17/1950" : "EPOCH : 08/09/1949") << page;
    EXPECT_EQ(frame_row(frames[static_cast<size_t>(page)], 24),
              page < 3 ? "          HARDCOPY ---> H     CONTINUE ---> C     MENU ---> M"
                       : "          HARDCOPY ---> H     MENU ---> M")
        << page;
  }
  const std::string row2 = frame_row(frames[0], 2);
  EXPECT_EQ(row2.substr(0, 50), "     1.EVENT : Wedding           SOLAR RETURN Sid.");
  EXPECT_EQ(frame_row(frames[0], 5), "        \"   TIME : 12h00m00s       \"   time :" +
                                         f.state.chart.record(4).time + "       UT : 14h30m00s");
  // The fourth page stands: precession, diff days and the natal RAMC on row 6.
  EXPECT_EQ(f.screen().text_at(6, 7, 26), f.solar.returns[3].precession_text + "    ");
  EXPECT_EQ(f.screen().text_at(6, 34, 19),
            "diff. DAYS :" + using_fixed(f.solar.directions.diff_days[3], 7, 2));
  EXPECT_EQ(f.screen().text_at(6, 60, 16),
            "RAMC :" + f.state.chart.record(kChartEpoch).ramc_display.substr(13));
  EXPECT_LT(f.solar.directions.diff_days[3], 0) << "a prenatal return";
  EXPECT_EQ(frame_row(frames[1], 8),
            "           LONG          LAT      TRAVEL     SOLAR PRO        SOLAR RE");
  // The node of a prenatal page: its travel in minutes a day; its directions of kinds 1 and 3.
  const std::string node = return_point_line(f.state, f.solar, 5, kPointNode, 1);
  EXPECT_EQ(node.substr(0, 3), "NO ");
  EXPECT_EQ(node.substr(25, 12), "   -3.00'   ");
  EXPECT_EQ(f.screen().text_at(20, 7, 67), return_point_line(f.state, f.solar, 7, kPointNode, 1));
  const double pro = f.solar.directions.DIR(1, kChartRadix, kPointNode);
  EXPECT_NEAR(pro, f.solar.positions[1][kPointNode].lon + 0.05 * f.solar.directions.years[1], 1e-6)
      << "PRO moves a prenatal return backward";

  // The second page printed: its header with the three text rows, the caption, eleven points.
  const auto paper = f.printed();
  ASSERT_EQ(paper.size(), 21u);
  EXPECT_EQ(paper[0].substr(0, 19), "       1.EVENT : We");
  EXPECT_EQ(paper[2].substr(33, 13), "pren. date : ");
  EXPECT_EQ(paper[4].substr(0, 18), "      PRECESSION :");
  EXPECT_EQ(paper[6], "           LONG          LAT      TRAVEL     SOLAR PRO        SOLAR RE");
  EXPECT_EQ(paper[8].find("SU "), 6u);
  EXPECT_NE(paper[18].find("\"    -3.00'   NO "), std::string::npos)
      << "two blanks after the latitude on paper";
  EXPECT_EQ(paper[19], "");

  // The listing leaves its title and the texts of its last page.
  EXPECT_EQ(f.solar.listing.title, "SOLAR RETURN Sid.");
  EXPECT_EQ(f.solar.listing.text[0], "pren. date :" + f.solar.returns[3].date_text);
}

TEST(ReturnTimesListing, TwoPagesWithOneChart) {
  Worked f(7, "CC");
  list_solar_return_times(f.t.machine, f.state, f.solar);
  EXPECT_TRUE(f.t.backend.keys_exhausted()) << "C on the second page ends the listing";
  const auto& frames = f.t.backend.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frame_row(frames[1], 24),
            "          HARDCOPY ---> H     CONTINUE ---> C     MENU ---> M");

  Worked g(7, "m");
  list_solar_return_times(g.t.machine, g.state, g.solar);
  EXPECT_EQ(g.t.backend.frames().size(), 1u) << "M on the first page goes back";
}

// The epoch alone: its returns in the columns of returns 2 and 3, its date and time in the
// header; C turns the PRO table into the RE table, whose bar has no CONTINUE.
TEST(ReturnJdListing, EpochAloneThenTheReTable) {
  Worked f(8, "xcC");
  EXPECT_THROW(list_solar_return_jd(f.t.machine, f.state, f.solar), pc::Failure)
      << "C on the RE table is ignored";
  const auto& frames = f.t.backend.frames();
  ASSERT_EQ(frames.size(), 2u);
  const std::string& pro = frames[0];
  EXPECT_EQ(frame_row(pro, 2).substr(0, 47), "     1.EVENT : Wedding        SOLAR RETURN Sid.");
  EXPECT_EQ(frame_row(pro, 11),
            "             PRO :" + std::string(32, ' ') + "SOL curr.E     SOL pren.E");
  EXPECT_EQ(frame_row(pro, 25),
            "          HARDCOPY ---> [PrtSc]     CONTINUE ---> C     MENU ---> M");
  EXPECT_EQ(frame_row(frames[1], 25), "          HARDCOPY ---> [PrtSc]     MENU ---> M");

  // The RE table stands now.
  const ChartRecord& epoch = f.state.chart.record(kChartEpoch);
  EXPECT_EQ(f.screen().text_at(4, 59, 18), epoch.date_display);
  EXPECT_EQ(f.screen().text_at(5, 62, 14), epoch.ut_display);
  EXPECT_EQ(f.screen().text_at(4, 34, 17), epoch.long_display);
  EXPECT_EQ(f.screen().text_at(5, 7, 23), epoch.ramc_display);
  EXPECT_EQ(trimmed(f.screen().text_at(7, 1, 50)), "      PRECESSION :") << "no radix returns";
  format_angle(f.state.chart.angle, f.solar.returns[3].precession, 0, f.state.names);
  EXPECT_EQ(f.screen().text_at(7, 66, 10), f.state.chart.angle.texts.unsigned_text)
      << "without the prenatal minus";
  EXPECT_EQ(f.screen().text_at(8, 50, 13), using_fixed(f.solar.returns[2].exact, 12, 4) + " ");
  EXPECT_EQ(f.screen().text_at(9, 50, 10), f.solar.returns[2].date_text);
  EXPECT_EQ(f.screen().text_at(10, 53, 7), using_fixed(f.solar.directions.diff_days[2], 7, 2));
  EXPECT_EQ(f.screen().text_at(11, 14, 6), " RE : ");
  f.state.chart.angle.mode = 3;
  format_angle(f.state.chart.angle, f.solar.directions.DIR(3, kChartEpoch, kPointSun), kPointSun,
               f.state.names);
  EXPECT_EQ(f.screen().text_at(13, 64, 13), f.state.chart.angle.texts.sign_form)
      << "RE of the prenatal return";
  EXPECT_EQ(trimmed(f.screen().text_at(13, 1, 48)), "") << "no radix columns";
  EXPECT_EQ(f.solar.listing.text[1], epoch.ramc_display);

  Worked g(9, "H");
  list_solar_return_jd(g.t.machine, g.state, g.solar);
  EXPECT_EQ(g.printed().size(), 0u) << "H prints nothing here";
  EXPECT_EQ(frame_row(g.t.backend.frames()[0], 11),
            "             PRO :  SOL curr.R     SOL pren.R     SOL curr.E     SOL pren.E");
  EXPECT_EQ(frame_row(g.t.backend.frames()[0], 8).substr(19, 13),
            using_fixed(g.solar.returns[0].exact, 12, 4) + " ");
}

}  // namespace
}  // namespace kiro::solar_return
