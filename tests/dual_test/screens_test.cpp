// The screens and listings of an event's results: the listing header, the printed listing,
// the viewer's key bar, the search for directions, and the positions of the charts with their
// HARDCOPY/CONTINUE bar.
#include "programs/dual_test/screens.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "programs/dual_test/dual_test.h"
#include "tests/dual_test/dual_test_fixture.h"

namespace kiro::dual_test {

using namespace radix_epoch;
using namespace results;

namespace {

// Row `row` of a headless frame back in code page 437, so that columns count characters.
std::string cp437_row(const std::string& frame, int row) {
  // Frames are UTF-8, where a frame character takes several bytes, so byte positions in them are
  // not columns. Each character is decoded and put back as one byte, after which substr(6) means
  // screen column 7.
  const std::string utf8 = testing_support::frame_row(frame, row);
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The first byte tells the length of the character, and the mask below keeps only its payload
    // bits: 0x1f for two bytes, 0x0f for three, 0x07 for four. Each following byte adds six bits.
    // E2 95 90 gives 2, then 0x95, then 0x2550, the double line, which is 0xCD in code page 437.
    const int length = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    char32_t cp = length == 1 ? b : b & (0x3f >> (length - 1));
    for (int k = 1; k < length; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    // A character without a counterpart becomes '?', so the row still has one byte for each
    // character.
    out.push_back(static_cast<char>(pc::unicode_to_cp437(cp).value_or('?')));
    i += static_cast<size_t>(length);
  }
  return out;
}

// Event 1 on 06/12/2005 run with an orb of `orb` minutes, its hits sorted, as the loop leaves
// it for the screen; `keys` for what follows.
struct RunEvent : DualTestFixture {
  RunEvent(double selector, double orb, std::string keys = {})
      : DualTestFixture(selector, kModeDualTest, std::move(keys)) {
    // The orb must be set before the event is run, since it decides which aspects count as hits.
    set_orb(orb);
    const int i = add_event("06/12/2005", "Wedding");
    // K0 is the tested chart, the radix for selectors 7 and 9 and the epoch for 8. Its texts are
    // put into the header by hand here, because no main loop runs in these tests.
    const ChartRecord& k0 = s.desk.chart.record(s.K0());
    s.header.ramc_field = k0.ramc_display;
    s.header.long_field = k0.long_display;
    s.header.lat_field = k0.lat_display;
    s.header.date_field = "EVENT DATE : 06/12/2005";
    s.header.event_line = " 1.EVENT :Wedding";
    s.run.current = static_cast<short>(i);
    dual_test_event(t.machine.screen(), s, i);
    // Sorting takes the event's count of hits and therefore has to follow the run. The listing and
    // the search below rely on this order.
    sort_aspect_hits(s.hits, s.events.hits_of(i));
  }
  std::vector<std::string> printed() const { return lines_of(read_file(t.drive.printer())); }
};

TEST(ListingHeader, TheEventsTextsAndTheTestedChartsDateAndTime) {
  // The selector decides whose date and time are shown, the flag whether the caption follows.
  // kCaption and kCaptionRepeat both draw it here; kNoCaption leaves it out.
  const struct {
    double selector;
    double caption_flag;
    const char* date;
    const char* ut;
    bool caption;
  } cases[] = {{7, kCaption, "RADIX : 03/10/1985", "UT : 14h30m00s", true},
               {8, kCaptionRepeat, "EPOCH : 06/12/1984", "UT : 04h10m00s", true},
               {9, kNoCaption, "RADIX : 03/10/1985", "UT : 14h30m00s", false}};
  for (const auto& c : cases) {
    RunEvent f(c.selector, 5);
    f.s.caption_flag = c.caption_flag;
    pc::Screen& screen = f.t.machine.screen();
    show_listing_header(screen, f.s);
    const ChartRecord& k0 = f.s.desk.chart.record(f.s.K0());
    EXPECT_EQ(screen.row_text(2).substr(0, 47), "     1.EVENT :Wedding         D U A L - T E S T")
        << c.selector;
    EXPECT_EQ(screen.text_at(2, 66, 11), "JOHN SAMPLE");
    EXPECT_EQ(screen.text_at(3, 7, 1), "\xcd");
    EXPECT_EQ(screen.text_at(4, 7, 27), "EVENT DATE : 06/12/2005    ");
    // The field is 25 wide and runs from column 34 to 58, right up to the date at column 59.
    EXPECT_EQ(screen.text_at(4, 34, 25),
              k0.long_display + std::string(25 - k0.long_display.size(), ' '));
    EXPECT_EQ(screen.text_at(4, 59, 18), c.date);
    EXPECT_EQ(screen.text_at(5, 7, k0.ramc_display.size()), k0.ramc_display);
    EXPECT_EQ(screen.text_at(5, 34, k0.lat_display.size()), k0.lat_display);
    EXPECT_EQ(screen.text_at(5, 62, 14), c.ut);
    EXPECT_EQ(screen.text_at(6, 76, 1), "\xc4");
    // Comparing the match with the flag tests both directions: the caption has to be there when
    // asked for and missing when not.
    EXPECT_EQ(screen.text_at(7, 32, 32) == "ASPECTS             ASP      ORB", c.caption)
        << c.selector;
    EXPECT_EQ(screen.text_at(8, 65, 1) == "\xc4", c.caption) << c.selector;
    // The cursor is left where the list goes on: row 9 below the caption and its line, or row 7
    // right below the header.
    EXPECT_EQ(screen.row(), c.caption ? 9 : 7);
  }
}

TEST(PrintedListing, HeaderCaptionAndTheSortedHits) {
  RunEvent f(9, 8);
  print_listing(f.t.machine.printer(), f.s);
  const std::vector<std::string> p = f.printed();
  const int n = f.s.events.hits_of(1);
  // At least two hits are needed, or the check of the sorted order at the end would compare
  // nothing.
  ASSERT_GT(n, 1);
  // Seven lines of header and caption, one line for each hit, and three empty lines at the end.
  ASSERT_EQ(p.size(), static_cast<size_t>(7 + n + 3));
  const ChartRecord& radix = f.s.desk.chart.record(0);
  // Builds an expected line of three texts at columns 7, `col_b` and `col_c`, and converts it to
  // UTF-8 because printed() reads the lines in that form.
  const auto tabs = [](const std::string& a, int col_b, const std::string& b, int col_c,
                       const std::string& c) {
    return pc::cp437_to_utf8(
        pc::LineBuilder().tab(7).text(a).tab(col_b).text(b).tab(col_c).text(c).str());
  };
  EXPECT_EQ(p[0], "     1.EVENT :Wedding            D U A L - T E S T               JOHN SAMPLE");
  EXPECT_EQ(p[1], "      " + pc::cp437_to_utf8(std::string(70, '\xcd')));
  EXPECT_EQ(p[2],
            tabs("EVENT DATE : 06/12/2005", 34, radix.long_display, 59, "RADIX : 03/10/1985"));
  EXPECT_EQ(p[3], tabs(radix.ramc_display, 34, radix.lat_display, 62, "UT : 14h30m00s"));
  EXPECT_EQ(p[4], "      " + pc::cp437_to_utf8(std::string(70, '\xc4')));
  EXPECT_EQ(p[5], "                               ASPECTS             ASP       ORB");
  EXPECT_EQ(p[6], "      " + pc::cp437_to_utf8(std::string(59, '\xc4')));
  for (int k = 1; k <= n; ++k) {
    // The header fills p[0] to p[6], so hit k stands in p[6 + k].
    EXPECT_EQ(p[static_cast<size_t>(6 + k)], "      " + pc::cp437_to_utf8(f.s.hits.listed_line(k)));
  }
  for (size_t e = p.size() - 3; e < p.size(); ++e) EXPECT_EQ(p[e], "");
  // The sorted order: ascending by the signed orb.
  for (int k = 2; k <= n; ++k) EXPECT_LE(f.s.hits.at(k - 1).value, f.s.hits.at(k).value);
}

TEST(Viewer, KeyBarOnRowTwentyFiveAndEscEndsTheProgram) {
  RunEvent f(7, 30, "\x1b");
  // Esc leaves the viewer by an exception and the screen stays as it was, so the key bar and the
  // first hit can still be read from it.
  EXPECT_THROW(show_event_hits(f.t.machine, f.s, 1), pc::ProgramEnd);
  const pc::Screen& s = f.t.machine.screen();
  EXPECT_EQ(s.text_at(25, 2, 3), " SC");
  EXPECT_EQ(s.cell(25, 2).attr, pc::make_attr(14, 1));
  EXPECT_EQ(s.text_at(25, 63, 17), " Cont.--\x1a RETURN ");
  EXPECT_EQ(s.cell(25, 63).attr, pc::make_attr(14, 4));
  EXPECT_EQ(s.text_at(9, 7, 60), f.s.hits.listed_line(1));
  // The coloured key bar must not leave its colours behind for later text.
  EXPECT_EQ(s.fg(), 7);
  EXPECT_EQ(s.bg(), 0);
}

TEST(SearchForDirections, OneWalkOfTheSortedHitsUnderTheHeader) {
  // The body is typed in lower case and still finds "SUN"; the RETURN answers the prompt below the
  // list.
  RunEvent f(9, 8,
             "su\n"
             "\r");
  filter_hits_by_body(f.t.machine, f.s);
  // The frame of the prompt: the list under the header.
  const std::vector<std::string>& frames = f.t.backend.frames();
  ASSERT_GE(frames.size(), 2u);
  // The list is read from the last frame and not from the screen, which is blank again once the
  // prompt has been answered.
  const std::string& list = frames.back();
  std::vector<std::string> expected;
  for (int k = 1; k <= f.s.events.hits_of(1); ++k) {
    // at(k).order leads from place k of the sorted list to the hit itself. The two separate tests
    // are intended: a hit with the Sun on both sides is listed twice.
    const AspectHit& h = f.s.hits.at(f.s.hits.at(k).order);
    if (h.mover == "SUN") expected.push_back(h.line);
    if (h.fixed == "SUN") expected.push_back(h.line);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_NE(list.find("ASPECTS             ASP      ORB"), std::string::npos);
  for (size_t r = 0; r < expected.size(); ++r) {
    EXPECT_EQ(testing_support::frame_row(list, 9 + static_cast<int>(r)),
              "      " + pc::cp437_to_utf8(expected[r]));
  }
  EXPECT_NE(list.find("proceed with \"RETURN\""), std::string::npos);
  EXPECT_EQ(f.t.machine.screen().row_text(9), std::string(80, ' ')) << "cleared after the prompt";
  EXPECT_EQ(f.s.caption_flag, kCaption);
}

TEST(PositionsScreens, EachChartWithItsBarThenTheEventAsBefore) {
  // Both charts: the radix printed and continued, the epoch continued after a stray key.
  RunEvent f(9, 8, "hxc");
  // A value other than the one the positions screens would need for themselves, so that the check
  // at the end can tell whether the flag was put back.
  f.s.caption_flag = kCaptionRepeat;
  // A copy, taken before the screens put their own texts into the header.
  const HeaderTexts before = f.s.header;
  positions_screen_selected(f.t.machine, f.s);
  const std::vector<std::string>& frames = f.t.backend.frames();
  ASSERT_GE(frames.size(), 3u);
  // The three keys give the last three frames: the radix before h, the epoch before x and the
  // epoch before c. Counting from the end leaves out whatever frames came earlier.
  const std::string& radix = frames[frames.size() - 3];
  const std::string& epoch = frames[frames.size() - 1];
  const auto row = [](const std::string& frame, int r) { return cp437_row(frame, r); };
  EXPECT_EQ(row(radix, 2).substr(0, 39), "      RADIX  PLANETS          POSITIONS");
  const std::string& ramc = f.s.desk.chart.record(0).ramc_display;
  EXPECT_EQ(row(radix, 4).substr(6, ramc.size()), ramc);
  EXPECT_EQ(row(radix, 4).substr(58), "RADIX : 03/10/1985");
  EXPECT_EQ(row(radix, 7), "           LONG          LAT          RA          DE");
  EXPECT_EQ(row(radix, 8).substr(6), std::string(70, '\xc4'));
  EXPECT_EQ(row(radix, 9).substr(6, 3), "SU ");
  EXPECT_EQ(row(radix, 9).substr(59), "PLACE: PARIS");
  EXPECT_EQ(row(radix, 10).substr(59), f.s.desk.chart.record(0).long_display);
  EXPECT_EQ(row(radix, 13).substr(62), "HOUSE CUSPS");
  EXPECT_EQ(row(radix, 15).substr(61, 3), "MC ");
  EXPECT_EQ(row(radix, 20).substr(6, 3), "PA ");
  EXPECT_EQ(row(radix, 24), std::string(26, ' ') + " HARDCOPY ---> H     CONTINUE ---> C");
  EXPECT_EQ(row(epoch, 2).substr(0, 20), "      EPOCH  PLANETS");
  EXPECT_EQ(row(epoch, 4).substr(58), "EPOCH : 06/12/1984");
  EXPECT_EQ(row(epoch, 9).substr(59), "PLACE: LYON");
  EXPECT_EQ(row(epoch, 24), "") << "the bar blanked by the stray key stays blank";
  EXPECT_EQ(f.s.header.title, before.title);
  EXPECT_EQ(f.s.header.event_line, before.event_line);
  EXPECT_EQ(f.s.caption_flag, kCaptionRepeat);

  // H printed the radix's positions under its own header, then three empty lines.
  const std::vector<std::string> p = f.printed();
  // Five header lines, 14 lines of positions and three empty ones, so the empty lines are p[19] to
  // p[21]. The paper follows the screen from row 2 on: screen row 9 with the place is p[7], and
  // row 13 with the house cusps is p[11].
  ASSERT_EQ(p.size(), 5u + 14u + 3u);
  EXPECT_EQ(p[0].substr(0, 20), "      RADIX  PLANETS");
  EXPECT_EQ(p[0].substr(33, 9), "POSITIONS");
  EXPECT_EQ(p[5], "           LONG          LAT          RA          DE");
  EXPECT_NE(p[7].find("PLACE: PARIS"), std::string::npos);
  EXPECT_NE(p[11].find("HOUSE CUSPS"), std::string::npos);
  EXPECT_EQ(p[19], "");
  EXPECT_EQ(p[21], "");
}

TEST(PositionsScreens, OneChartOnly) {
  // One c is enough here: with selector 8 the epoch is the only chart shown. A further screen
  // would ask for a key that the script does not have.
  RunEvent f(8, 8, "c");
  positions_screen_selected(f.t.machine, f.s);
  EXPECT_TRUE(f.t.backend.keys_exhausted());
  EXPECT_EQ(f.t.backend.frames().back().find("RADIX  PLANETS"), std::string::npos);
  EXPECT_NE(f.t.backend.frames().back().find("EPOCH  PLANETS"), std::string::npos);
}

TEST(HardcopyContinue, TheDualTestAndTheDirectionsToADateForms) {
  // In the default form h prints once and returns, and a stray key blanks the bar for good. In the
  // other form h prints and stays: "hxhc" prints twice, x draws the bar again, and only c returns.
  const struct {
    const char* what;
    HardcopyContinueForm form;
    std::string keys;
    int prints;
    bool bar_before_last_key;
  } cases[] = {
      {"H prints and returns", {}, "h", 1, true},
      {"C returns; a stray key before it blanks the bar", {}, "xC", 0, false},
      {"H keeps the bar, any key draws it again", {false, true}, "hxhc", 2, true},
  };
  for (const auto& c : cases) {
    testing_support::TestMachine t(c.keys);
    int prints = 0;
    // The caller passes in what H prints; here it merely counts the calls.
    positions_hardcopy_continue(
        t.machine, [&prints] { ++prints; }, c.form);
    EXPECT_EQ(prints, c.prints) << c.what;
    EXPECT_TRUE(t.backend.keys_exhausted()) << c.what;
    const std::vector<std::string>& frames = t.backend.frames();
    ASSERT_FALSE(frames.empty());
    // The last frame was taken while waiting for the last key, so it shows whether the bar was
    // still there at that moment.
    EXPECT_EQ(testing_support::frame_row(frames.back(), 24).empty(), !c.bar_before_last_key)
        << c.what;
    // In either form the bar's row is blank on return, whichever key ended the wait.
    EXPECT_EQ(t.machine.screen().row_text(24), std::string(80, ' ')) << c.what;
  }
}

}  // namespace
}  // namespace kiro::dual_test
