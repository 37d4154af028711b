/*
 * Feeds typed keys to the primary directions screens and compares what they draw, print and leave
 * in the state. The key string is given to the TestMachine before the run and spells the whole
 * path, down to the key that leaves. The first tests call the header, the result menu, the orb
 * question and the page's keys singly; the later ones go through primary_directions_run. The
 * chosen view passes between these steps in view_mode, which also decides the items a menu offers,
 * so a test that calls a menu directly sets it first.
 */
#include "programs/primary_directions/directions_item.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "programs/primary_directions/listing.h"
#include "tests/primary_directions/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

using testing_support::TestMachine;

TEST(Kiro1ListingHeader, RowsTwoToSixAndTheCaption) {
  PrimaryDirectionsFixture f;
  f.state.listing.title = "Marriage";
  f.state.listing.second_title = "PRIMARY (Aspects)";
  f.state.listing.left = {"EVENT DATE : 12/31/2000", "LEFT 2"};
  f.state.listing.middle = {"MIDDLE 1", "MIDDLE 2"};
  for (bool caption : {false, true}) {
    pc::Screen s;
    // A colour other than 7 on 0 is set first, so that the attribute check below shows the header
    // choosing its own colour.
    s.color(3, 1);
    show_listing_header(s, f.state, listing_form(caption));
    EXPECT_EQ(s.text_at(1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(s.text_at(2, 7, 8), "Marriage");
    EXPECT_EQ(s.text_at(2, 34, 17), "PRIMARY (Aspects)");
    EXPECT_EQ(s.text_at(2, 66, 11), "JOHN SAMPLE") << "ends at column 76";
    EXPECT_EQ(s.text_at(3, 7, 70), std::string(70, '\xcd'));
    EXPECT_EQ(s.text_at(4, 7, 23), "EVENT DATE : 12/31/2000");
    EXPECT_EQ(s.text_at(4, 34, 8), "MIDDLE 1");
    EXPECT_EQ(s.text_at(4, 59, 18), "RADIX : 01/01/2000");
    EXPECT_EQ(s.text_at(5, 7, 6), "LEFT 2");
    EXPECT_EQ(s.text_at(5, 34, 8), "MIDDLE 2");
    // This text ends at column 75 (62 + 14 - 1), one left of the name and the RADIX text, which
    // end at 76.
    EXPECT_EQ(s.text_at(5, 62, 14), "UT : 12h00m00s");
    EXPECT_EQ(s.text_at(6, 7, 70), std::string(70, '\xc4'));
    EXPECT_EQ(s.cell(2, 7).attr, pc::make_attr(7, 0));
    EXPECT_EQ(s.text_at(7, 32, 32), caption ? kAspectsCaption : std::string(32, ' '));
    // The caption's rule covers columns 7 to 65; the 60th character read is the blank that shows
    // where it stops. Without a caption both rows stay blank.
    EXPECT_EQ(s.text_at(8, 7, 60), caption ? std::string(59, '\xc4') + " " : std::string(60, ' '));
  }
}

TEST(DirectionsResultMenu, BarByModeAndKeys) {
  struct Case {
    double mode;
    std::string keys;
    const char* bar;  // row 24 from column 11
    double chosen;
  };
  // The bar leaves out the view one comes from, and letters work in either case. x chooses
  // nothing. In the last case the length 3 keeps the leading zero byte, at which a plain literal
  // would end; neither it nor the P after it chooses, so m does.
  const Case cases[] = {
      {kViewMenu, "xp", " POSITIONS ---> P     ASPECTS ---> A     MENU ---> M ", kViewPositions},
      {kViewAspects, "P", " POSITIONS ---> P     MENU ---> M ", kViewPositions},
      {kViewPositions, std::string("\0Pm", 3), " ASPECTS ---> A     MENU ---> M ", kViewMenu},
  };
  for (const Case& c : cases) {
    PrimaryDirectionsFixture f;
    f.state.view_mode = c.mode;
    TestMachine t(c.keys);
    directions_result_menu(t.machine, f.state, f.tables.orb);
    const std::string bar = c.bar;
    EXPECT_EQ(t.machine.screen().text_at(24, 11, static_cast<int>(bar.size())), bar);
    EXPECT_EQ(f.state.view_mode, c.chosen) << c.bar;
  }
  // The first item is drawn in 1 on 3 and the gaps in 7 on 0.
  PrimaryDirectionsFixture f;
  TestMachine t("m");
  directions_result_menu(t.machine, f.state, f.tables.orb);
  EXPECT_EQ(t.machine.screen().cell(24, 11).attr, pc::make_attr(1, 3));
  // An item is drawn with a blank on each side: the first takes 18 characters, columns 11 to 28,
  // the gap is 29 to 31, and the second item begins at 32.
  EXPECT_EQ(t.machine.screen().cell(24, 29).attr, pc::make_attr(7, 0));
  EXPECT_EQ(t.machine.screen().cell(24, 32).attr, pc::make_attr(0, 3));
}

TEST(InputOrbMinutes, AskedAgainUntilNotZero) {
  Orb orb;
  // 0 is refused and the question comes again; a negative orb is accepted, and -30 minutes become
  // -0.5 degrees.
  TestMachine t("0\n-30\n");
  input_orb_minutes(t.machine, orb);
  EXPECT_EQ(orb.minutes, -30);
  EXPECT_EQ(orb.degrees, -0.5);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(5, 24, 33), "ORBIS IN MINUTES (') of ARC = -30");
  EXPECT_EQ(s.text_at(8, 34, 13), " PLEASE WAIT ");
  EXPECT_EQ(s.cell(8, 34).attr, pc::make_attr(14, 4));
  EXPECT_FALSE(s.cursor_visible());
  // The question was asked twice: the screen showed it with 0 typed, then fresh.
  int asked = 0;
  for (const std::string& frame : t.backend.frames()) {
    // Frame rows carry no trailing blanks, so a row that ends at the equals sign is a question
    // with nothing typed yet. Rows that already show 0 or -30 are not counted.
    if (testing_support::frame_row(frame, 5) ==
        std::string(23, ' ') + "ORBIS IN MINUTES (') of ARC =") {
      ++asked;
    }
  }
  EXPECT_EQ(asked, 2);
}

TEST(PositionsMenuKeys, ChoosesAndClearsItsRow) {
  struct Case {
    std::string keys;
    double mode;
  };
  // x is passed over, and c leads to the menu just as m does.
  const Case cases[] = {{"xm", kViewMenu}, {"c", kViewMenu}, {"A", kViewAspects}};
  for (const Case& c : cases) {
    PrimaryDirectionsFixture f;
    f.state.view_mode = kViewPositions;
    TestMachine t(c.keys);
    positions_menu_keys(t.machine, f.state);
    EXPECT_EQ(f.state.view_mode, c.mode) << c.keys;
    EXPECT_EQ(t.machine.screen().text_at(24, 1, 80), std::string(80, ' ')) << c.keys;
    // The row is blank again once a key has chosen, so the bar is read from the first frame kept.
    const std::string& shown = t.backend.frames().front();
    EXPECT_EQ(testing_support::frame_row(shown, 24),
              "       HARDCOPY ---> [PrtSc]     ASPECTS ---> A     MENU ---> M")
        << c.keys;
  }
}

TEST(PrimaryDirectionsRun, DirectionsPage) {
  PrimaryDirectionsFixture f;
  TestMachine t("pm");
  primary_directions_run(t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.view_mode, kViewMenu);
  const pc::Screen& s = t.machine.screen();
  EXPECT_EQ(s.text_at(2, 7, 8), "Marriage");
  EXPECT_EQ(s.text_at(2, 34, 18), "PRIMARY DIRECTIONS");
  EXPECT_EQ(s.text_at(4, 7, 23), "EVENT DATE : 12/31/2000");
  EXPECT_EQ(s.text_at(5, 7, 22), "  \"   TIME : 12h00m00s");
  EXPECT_EQ(s.text_at(4, 34, 17), f.state.chart.record(0).long_display);
  EXPECT_EQ(s.text_at(7, 15, 13), "LONG (direct)");
  EXPECT_EQ(s.text_at(7, 53, 14), "LONG (convers)");
  EXPECT_EQ(s.text_at(8, 7, 70).substr(0, 34), std::string(34, '\xc4'));
  // In column 41 the divider begins as a tee in the header's lower rule (row 6), runs through the
  // titles in row 7 and crosses the rule in row 8.
  const unsigned char column41[] = {0xc2, 0xb3, 0xc5};
  for (int row = 6; row <= 8; ++row) EXPECT_EQ(s.cell(row, 41).ch, column41[row - 6]) << row;
  for (int row = 9; row <= 20; ++row) EXPECT_EQ(s.cell(row, 41).ch, 0xb3) << row;
  // The form is 13 characters long: a two-character name, a blank, degrees within the sign (00 to
  // 29), the sign, minutes and seconds.
  const std::regex sign_form(
      "[A-Z 0-9]{2} [0-2][0-9](AR|TA|GE|CA|LE|VI|LI|SC|SA|CP|AQ|PI)[0-5][0-9]'[0-5][0-9]\"");
  const char* names[] = {"SU", "MO", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "NO", "PA"};
  const char* cusps[] = {"MC", "11", "12", "AS", " 2", " 3"};
  // The direct half starts at column 7 and the converse half at 45, with the same layout. The
  // points fill rows 9 to 20, and the cusps stand 18 columns to the right in rows 15 to 20.
  for (int col : {7, 45}) {
    for (int i = 1; i <= 12; ++i) {
      const std::string text = s.text_at(8 + i, col, 13);
      EXPECT_TRUE(std::regex_match(text, sign_form)) << text;
      EXPECT_EQ(text.substr(0, 2), names[i - 1]);
    }
    for (int i = 0; i < 6; ++i) {
      const std::string text = s.text_at(15 + i, col + 18, 13);
      EXPECT_TRUE(std::regex_match(text, sign_form)) << text;
      EXPECT_EQ(text.substr(0, 2), cusps[i]);
    }
    EXPECT_EQ(s.text_at(13, col + 19, 11), "HOUSE CUSPS");
    EXPECT_EQ(s.text_at(14, col + 18, 13), std::string(13, '\xc4'));
  }
  // The two values lie one arc to either side of 100°: 100° + 0°59'06" is 100°59'06", and 100° -
  // 0°59'06" is 99°00'54".
  EXPECT_EQ(s.text_at(9, 23, 16), "RAMC :100" + kDeg + "59'06\"");
  EXPECT_EQ(s.text_at(9, 61, 16), "RAMC : 99" + kDeg + "00'54\"");
  EXPECT_EQ(s.text_at(11, 24, 15), "ARC :+ 0" + kDeg + "59'06\"");
  EXPECT_EQ(s.text_at(11, 62, 15), "ARC :- 0" + kDeg + "59'06\"");

  // The page copied the directed longitudes into charts 2 and 3 for the drawing export.
  const DirectionsState& d = f.tables.directions;
  EXPECT_EQ(d.copied, kDirectionsCopied);
  // The direct longitudes, directed[0], go to the event chart and the converse ones, directed[1],
  // to the prenatal chart, points and cusps alike.
  for (int i = 1; i <= kPointLastCusp; ++i) {
    EXPECT_EQ(f.state.chart.positions.LON(kChartEvent, i), d.directed[0][i]);
    EXPECT_EQ(f.state.chart.positions.LON(kChartPrenatal, i), d.directed[1][i]);
  }
}

TEST(PrimaryDirectionsRun, CopiesOncePerRun) {
  PrimaryDirectionsFixture f;
  // With the mark already set, the page has to leave the chart alone, so the Sun of the event
  // chart still reads 0 afterwards.
  f.tables.directions.copied = kDirectionsCopied;
  TestMachine t("pc");
  primary_directions_run(t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.chart.positions.LON(kChartEvent, kPointSun), 0) << "not copied again";
}

// The orb text of a listing line (below 100 minutes) as the sort value it shows: "-" marks a
// positive value.
double shown_value(const std::string& line) {
  // The number is the five characters before the last one, and its sign stands just ahead of them:
  // a line ending in -12.50' would give 12.5, and any other sign there -12.5. Counting from the
  // end keeps the degree signs, two bytes each in UTF-8, from shifting the positions.
  const double minutes = std::stod(line.substr(line.size() - 6, 5));
  return line[line.size() - 7] == '-' ? minutes : -minutes;
}

TEST(PrimaryDirectionsRun, AspectsListedSortedPrintedAndSearched) {
  PrimaryDirectionsFixture f;
  // Result menu A, orb 90', RETURN in the viewer, H prints, D searches the Sun, C; then M.
  TestMachine t("a90\n\nhdsu\ncm");
  primary_directions_run(t.machine, f.state, f.tables);
  EXPECT_EQ(f.state.view_mode, kViewMenu);
  EXPECT_EQ(f.tables.hits.counter, 0) << "cleared after the list";

  const std::vector<std::string> printed = lines_of(read_file(t.drive.printer()), LineEnd::kKeepCr);
  ASSERT_GT(printed.size(), 12u);
  // The blanks rebuild the screen columns: 6 + 8 + 19 = 33 puts the second title at column 34, and
  // 33 + 17 + 15 = 65 puts the name at 66.
  EXPECT_EQ(printed[0], std::string(6, ' ') + "Marriage" + std::string(19, ' ') +
                            "PRIMARY (Aspects)" + std::string(15, ' ') + "JOHN SAMPLE");
  EXPECT_EQ(printed[2], std::string(6, ' ') + "EVENT DATE : 12/31/2000" + std::string(4, ' ') +
                            "LONG :-  2°21'00\"" + std::string(8, ' ') + "RADIX : 01/01/2000");
  EXPECT_EQ(printed[5], std::string(31, ' ') + kAspectsCaption);
  std::string rule = std::string(6, ' ');
  // The line character takes several bytes in UTF-8, so the rule is put together by appending; a
  // string of one repeated char cannot hold it.
  for (int i = 0; i < 59; ++i) rule += "─";
  EXPECT_EQ(printed[6], rule);
  // Orb 90' finds more hits than the list holds: the closest are listed, then the note.
  std::vector<std::string> hit_lines(printed.begin() + 7, printed.end() - 4);
  // The seven lines cut off at the front are the header, screen rows 2 to 8. Of the 257 hits, 137
  // are left out.
  ASSERT_EQ(hit_lines.size(), 120u);
  EXPECT_EQ(printed[printed.size() - 4],
            std::string(6, ' ') + "LIST FULL: 257 HITS FOUND, 120 LISTED");
  for (size_t k = 1; k < hit_lines.size(); ++k) {
    // Closeness decides which hits are kept, but they are listed by signed value, from the lowest
    // to the highest. Equal neighbours are allowed.
    EXPECT_LE(shown_value(hit_lines[k - 1]), shown_value(hit_lines[k])) << hit_lines[k];
  }
  EXPECT_EQ(printed.back(), "");
  EXPECT_EQ(printed[printed.size() - 3], "");

  // The search by point: the hits of the Sun as moving point in the sorted order, then those
  // with the Sun as chart point, one per row under the header, the screen scrolled as needed.
  // The lines are compared from the names on (the part without degree signs); row 24 holds
  // the key bars drawn since.
  std::vector<std::string> expected;
  // In the 34-character tail the moving point's name starts at 0 and the chart point's at 4. The
  // outer loop puts all hits of the first kind ahead of the second, and a hit of the Sun to itself
  // would be expected twice.
  for (int side : {0, 4}) {
    for (const std::string& l : hit_lines) {
      const std::string tail = l.substr(l.size() - 34);
      if (tail.substr(side, 3) == "SUN") expected.push_back(tail);
    }
  }
  // Sixteen results fill rows 9 to 24 under the header, so only a longer list makes the screen
  // scroll.
  ASSERT_GT(expected.size(), 16u);
  const pc::Screen& s = t.machine.screen();
  const int total = static_cast<int>(expected.size());
  for (int j = 1; j <= total; ++j) {
    // The last result stands in row 24 and the others above it: with 20 results, the first is in
    // row 5. A row below 1 means that the result has scrolled off the top.
    const int row = 24 - total + j;
    if (row >= 1 && row < 24) {
      EXPECT_EQ(s.text_at(row, 32, 34), expected[j - 1]) << "result " << j;
    }
  }
  EXPECT_EQ(s.text_at(25, 1, 80).substr(0, 5), std::string(5, ' '));
}

TEST(PrimaryDirectionsRun, EscapeInTheViewerLeavesAtOnce) {
  PrimaryDirectionsFixture f;
  // No M follows the Esc, so Esc itself has to end the run and not just return to the result menu.
  // The hits are cleared on this way out too.
  TestMachine t("a90\n\x1b");
  primary_directions_run(t.machine, f.state, f.tables);
  EXPECT_EQ(f.tables.hits.counter, 0);
  EXPECT_FALSE(std::filesystem::exists(t.drive.printer()));
}

TEST(PrimaryDirectionsRun, FromThePageToTheAspects) {
  PrimaryDirectionsFixture f;
  // P, then A on the page's bar asks for the orb; the list; C; then the result menu without
  // ASPECTS, where M leaves.
  TestMachine t("pa-5\n\ncm");
  primary_directions_run(t.machine, f.state, f.tables);
  const std::vector<std::string>& frames = t.backend.frames();
  const std::string& last = frames.back();
  EXPECT_EQ(testing_support::frame_row(last, 24), "           POSITIONS ---> P     MENU ---> M");
  // Row 9 is where the first hit would stand, right under the caption's rule.
  EXPECT_EQ(testing_support::frame_row(last, 9), "") << "a negative orb finds nothing";
}

}  // namespace
}  // namespace kiro::primary_directions
