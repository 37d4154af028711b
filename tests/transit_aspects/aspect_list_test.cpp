#include <gtest/gtest.h>

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "desk/listings.h"
#include "desk/startup.h"
#include "engine/angles.h"
#include "tests/support/test_support.h"
#include "transit_aspects/transit_aspects.h"
#include "transit_aspects/transit_listing.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transit_aspects {
namespace {

const std::string kDeg(1, kDegreeSign);

// The radix with every point at 0 but the Moon at 101, the moving charts with every point at
// 7.5 but the Sun at 10: the moving Suns square the Moon, one hit of each moving chart.
void designed_charts(DeskState& state) {
  fill_name_tables(state.names, StartupOptions{});
  PositionTable& p = state.chart.positions;
  for (int i = 1; i <= kPointLastCusp; ++i) {
    p.LON(kChartRadix, i) = 0;
    p.LON(kChartEvent, i) = p.LON(kChartPrenatal, i) = 7.5;
  }
  p.LON(kChartRadix, kPointMoon) = 101;
  p.LON(kChartEvent, kPointSun) = p.LON(kChartPrenatal, kPointSun) = 10;
  state.chart.record(kChartEvent).kind = "Marriage";
  state.listing.title = "TRANSITS current";
}

// The aspect line of a moving Sun at 10 to the radix Moon, with its chart letters, mark and orb.
std::string sun_square_moon(const std::string& letters, const std::string& mark,
                            const std::string& orb) {
  return "  10" + kDeg + "00.0' / 101" + kDeg + "00.0'   SUN/MON   " + letters + "/R    90" + mark +
         "  " + orb;
}

// The view run as each program forms it, through the point search of the Moon: its hits stand
// directly below the program's header, whose caption and rule stay, in the sorted order (the
// prenatal or RE chart's hit first).
TEST(AspectList, PointSearchDirectlyBelowEachProgramsHeader) {
  struct Case {
    const char* what;
    int title_row;
    int base_row;
    std::array<std::string, 2> letters;
    std::string mark;
  };
  const Case cases[] = {
      {"the transits' header from row 1", 1, 7, {"curr", "pren"}, kDeg + " "},
      {"the progressions' header from row 2", 2, 8, {" pro", "  re"}, "  "},
  };
  for (const Case& c : cases) {
    testing_support::TestMachine t("60\n" + std::string("\n") + "dmo\n" + "c");
    DeskState state;
    designed_charts(state);
    state.view_mode = kViewAspects;
    TransitSearch search;
    input_orb_minutes_transits(t.machine, state.chart, search, true);
    const AspectListForm form{
        .chart_letters = c.letters,
        .second_title = "SECOND",
        .middle = {"first label", "second label"},
        .mark = c.mark,
        .listing = listing_form(c.title_row),
        .view = {.base_row = c.base_row, .bar = {}, .escape = results::EscapeAction::EndProgram}};
    show_aspect_list(t.machine, state, search, form);
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what;
    const pc::Screen& s = t.machine.screen();
    EXPECT_EQ(s.text_at(c.title_row, 7, 8), "Marriage") << c.what << ": chart 2's kind";
    EXPECT_EQ(s.text_at(c.title_row, 34, 6), "SECOND") << c.what;
    EXPECT_EQ(s.text_at(c.title_row + 2, 34, 11), "first label") << c.what;
    EXPECT_EQ(s.text_at(c.title_row + 5, 32, 32), kAspectsCaption) << c.what;
    EXPECT_EQ(s.text_at(c.title_row + 6, 7, 59), std::string(59, '\xc4')) << c.what;
    EXPECT_EQ(s.text_at(c.base_row + 1, 7, 58), sun_square_moon(c.letters[1], c.mark, " 60.00'"))
        << c.what;
    EXPECT_EQ(s.text_at(c.base_row + 2, 7, 58), sun_square_moon(c.letters[0], c.mark, "-60.00'"))
        << c.what;
    EXPECT_EQ(s.text_at(c.base_row + 3, 7, 58), std::string(58, ' ')) << c.what;
    EXPECT_EQ(search.hits.counter, 0) << c.what << ": the hits cleared on leaving";
  }
}

}  // namespace
}  // namespace kiro::transit_aspects
