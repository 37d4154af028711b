// KIRO_8's menus: the combination, the result menu's lines by the state of the event and its
// keys, and the search of the hits by body.
#include "programs/solar_return/result_menu.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "programs/solar_return/aspect_listing.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {

using namespace results;

namespace {

using testing::SolarReturnFixture;
using testing::trimmed;
using testing_support::frame_row;

// A refused answer is asked again: of 0, 4, -1 and 2 the first three leave the menu waiting and 2
// sets the ranges 1 to 11 against 13 to 18. The fraction 2.5 is not refused; the menu ends on it
// with all four limits at 0.
TEST(CombinationMenu, RangesOfTheAnswer) {
  const struct {
    const char* keys;
    int m1, m2, c1, c2;
  } cases[] = {{"1\n", 1, 11, 1, 11},
               {"2\n", 1, 11, 13, 18},
               {"3\n", 1, 11, 1, 18},
               {"0\n4\n-1\n2\n", 1, 11, 13, 18},
               {"2.5\n", 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SolarReturnFixture f(9, c.keys);
    solar_combination_menu(f.t.machine, f.solar.search);
    // An empty keyboard shows that the menu read past the refused answers and did not settle on an
    // earlier one.
    EXPECT_TRUE(f.t.backend.keys_exhausted()) << c.keys;
    const SearchSettings& s = f.solar.search;
    EXPECT_EQ((std::vector<int>{s.m1, s.m2, s.c1, s.c2}),
              (std::vector<int>{c.m1, c.m2, c.c1, c.c2}))
        << c.keys;
  }
}

TEST(CombinationMenu, TitleBoxQuestionAndAnswerField) {
  // The script holds nothing after 40, so the repeated question runs out of keys and throws. That
  // leaves the menu standing as it waits for an answer, which is the screen examined below.
  SolarReturnFixture f(9, "40\n");
  EXPECT_THROW(solar_combination_menu(f.t.machine, f.solar.search), pc::Failure)
      << "40 is asked again";
  // The box's corners stand in columns 25 and 55: 24 blanks, a corner, 29 bars, a corner. The side
  // checked on row 4 is in the same column 55.
  EXPECT_EQ(trimmed(f.row(2)), std::string(24, ' ') + "\xc9" + std::string(29, '\xcd') + "\xbb");
  EXPECT_EQ(f.screen().text_at(4, 34, 14), " SOLAR RETURN ");
  EXPECT_EQ(f.screen().cell(4, 34).attr, pc::make_attr(14, 1));
  EXPECT_EQ(f.screen().text_at(4, 55, 1), "\xba");
  EXPECT_EQ(trimmed(f.row(14)), "              PLANETS to PLANETS and to HOUSE CUSPS   -----> 3");
  EXPECT_EQ(trimmed(f.row(16)), "              Please INSERT one number                ----->")
      << "the refused 40 is gone";
  EXPECT_EQ(f.screen().cell(16, 62).attr, pc::make_attr(0, 7));
  EXPECT_EQ(f.screen().cursor_first_line(), 1) << "a full block";
  EXPECT_EQ(f.screen().row(), 16);
  EXPECT_EQ(f.screen().col(), 62);
}

// The keys of the menu's lines from top to bottom (blank lines as '.'; the POSITIONS of SOLAR
// line ends in " 1 or 2 ").
std::string menu_keys(const std::vector<std::string>& lines) {
  // Takes the last non-blank character of a line as its key. A spacer line must be truly empty:
  // for a line of blanks alone find_last_not_of gives npos, which is no index into it.
  std::string keys;
  for (const std::string& l : lines) keys += l.empty() ? '.' : l[l.find_last_not_of(' ')];
  return keys;
}

// A is offered until the event is listed, then R and D take its place, with H as long as nothing
// has been printed. X stands while later events remain; at the last event M and C replace it. So
// event 1 of 2, listed on the screen, gives ".2.HRDX.PNE.".
TEST(ResultMenu, LinesByTheStateOfTheEvent) {
  constexpr auto kScreen = prompts::Output::Screen, kPrinter = prompts::Output::Printer;
  const struct {
    const char* what;
    double listed;
    prompts::Output print_mode;
    double hardcopy;
    int n, last;
    const char* keys;
  } cases[] = {
      {"not searched, more events to come", 0, kScreen, 0, 1, 2, ".A2.X.PNE."},
      {"not searched, the last event", 0, kScreen, 0, 2, 2, ".A2.MC.PNE."},
      {"searched on the screen", 1, kScreen, 0, 1, 2, ".2.HRDX.PNE."},
      {"searched and printed from the menu", 1, kScreen, 1, 1, 2, ".2.RDX.PNE."},
      {"searched in print mode", 1, kPrinter, 0, 2, 2, ".2.RDMC.PNE."},
      {"no events at all", 0, kScreen, 0, 0, 0, ".A2.MC.PNE."},
  };
  for (const auto& c : cases) {
    SolarReturnState solar;
    // The flag is kept by event number, so the case without events uses element 0, and n equal to
    // last (0 and 0) counts as the last event.
    solar.events.aspects_listed[static_cast<size_t>(c.n)] = c.listed;
    solar.search.print_mode = c.print_mode;
    solar.hardcopy = c.hardcopy;
    solar.events.last = static_cast<short>(c.last);
    EXPECT_EQ(menu_keys(result_menu_lines(solar, c.n)), c.keys) << c.what;
  }
}

TEST(ResultMenu, FrameOfTheMenu) {
  SolarReturnFixture f(9, "X");
  f.solar.events.last = 2;
  f.solar.n = 1;
  f.solar.heading.long_heading = " 1.EVENT [ 06/15/1990] : Wedding";
  EXPECT_EQ(solar_result_menu(f.t.machine, f.state, f.solar), 'X');
  // The heading of 32 characters is padded with 16 blanks to the 48 columns of the box, 17 to 64;
  // the colour checked in column 64 shows that the padding is painted too.
  EXPECT_EQ(f.screen().text_at(3, 17, 48),
            " 1.EVENT [ 06/15/1990] : Wedding" + std::string(16, ' '));
  EXPECT_EQ(f.screen().cell(3, 64).attr, pc::make_attr(14, 1));
  const std::string side = "\xba \xba";
  // Outer rows are 1 + 46 + 1 characters and inner ones 3 + 42 + 3, both 48. The loop below counts
  // 14 rows, so a line added to the menu changes the table, that bound and the blank row 19 after
  // it.
  const std::string rows[] = {
      "\xc9" + std::string(46, '\xcd') + "\xbb",
      "\xba \xc9" + std::string(42, '\xcd') + "\xbb \xba",
      side + std::string(42, ' ') + side,
      side + "    ASPECTS SOLAR ---\x1a R/E   ----\x1a   A    " + side,
      side + "    POSITIONS of SOLAR       ----\x1a 1 or 2 " + side,
      side + std::string(42, ' ') + side,
      side + "    NEXT EVENT               ----\x1a   X    " + side,
      side + std::string(42, ' ') + side,
      side + "    POSITIONS of RADIX/EPOCH ----\x1a   P    " + side,
      side + "    Start with NEW DATA      ----\x1a   N    " + side,
      side + "    END of program           ----\x1a   E    " + side,
      side + std::string(42, ' ') + side,
      "\xba \xc8" + std::string(42, '\xcd') + "\xbc \xba",
      "\xc8" + std::string(46, '\xcd') + "\xbc",
  };
  for (int r = 0; r < 14; ++r)
    EXPECT_EQ(f.screen().text_at(5 + r, 17, 48), rows[r]) << "row " << 5 + r;
  EXPECT_EQ(trimmed(f.row(19)), "");
}

// H prints the aspects and hides its own line until the next key; a lower-case key acts as
// the capital; N starts the main program, E clears the screen and ends.
TEST(ResultMenu, KeysServedInPlace) {
  // H is served inside the menu, q has no action but ends the hiding of the H line, and a is
  // handed back as 'A', although a listed event shows no line for it.
  SolarReturnFixture f(7, "Hqa");
  f.load();
  f.solar.n = 1;
  f.solar.events.last = 1;
  f.solar.events.aspects_listed[1] = 1;
  EXPECT_EQ(solar_result_menu(f.t.machine, f.state, f.solar), 'A');
  std::vector<bool> hardcopy_line;
  // One frame was kept for each of the three keys: the H line is there before H, gone after it and
  // back after q.
  for (const std::string& frame : f.t.backend.frames()) {
    hardcopy_line.push_back(frame.find("HARDCOPY of DIRECTIONS") != std::string::npos);
  }
  EXPECT_EQ(hardcopy_line, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(f.printed().size(), 7u + 3) << "the header and caption of an empty list";
  EXPECT_EQ(f.solar.hardcopy, 0);

  f.t.backend.add_keys("n");
  // Caught by hand because the name of the program to start must be checked too; a plain return
  // from the menu is reported as a failure.
  try {
    solar_result_menu(f.t.machine, f.state, f.solar);
    ADD_FAILURE() << "N returned";
  } catch (const pc::ProgramStart& start) {
    EXPECT_EQ(start.program, "KIRO.EXE");
  }
  f.t.backend.add_keys("E");
  EXPECT_THROW(solar_result_menu(f.t.machine, f.state, f.solar), pc::ProgramEnd);
  EXPECT_EQ(trimmed(f.row(3)), "") << "the screen was cleared";
}

// R lists the event's hits again in the viewer: its key bar on row 25, the cursor waiting at
// the row's end, and Esc ends the program.
TEST(ResultMenu, RepeatedListAndEscape) {
  SolarReturnFixture f(7, "r\x1b");
  f.solar.n = 2;
  f.solar.events.last = 2;
  // The list holds the hits of one event at a time, and this must match n for them to count as
  // that event's.
  f.solar.hits.event = 2;
  // A hit is recorded before its text is filled in. Twenty are more than the viewer's 15 rows, 9
  // to 23, so the first page ends at hit 15.
  for (int h = 1; h <= 20; ++h) {
    record_aspect_hit(f.solar.hits.list, h);
    f.solar.hits.list.at(h).line = "hit " + std::to_string(h);
  }
  f.solar.hits.count[2] = 20;
  EXPECT_THROW(solar_result_menu(f.t.machine, f.state, f.solar), pc::ProgramEnd);
  EXPECT_EQ(trimmed(f.row(9)), "      hit 1");
  EXPECT_EQ(trimmed(f.row(23)), "      hit 15");
  EXPECT_EQ(f.row(25),
            " SCROLL SCREEN --\x1a [\x19] or [\x18] , PgDn or PgUp , End or Home  Continue --\x1a "
            "RETURN ");
  EXPECT_EQ(f.screen().cell(25, 1).attr, pc::make_attr(14, 1));
  // The bar fills all 80 columns; column 60 is the blank before "Continue", already in the second
  // colour.
  EXPECT_EQ(f.screen().cell(25, 60).attr, pc::make_attr(14, 6));
  EXPECT_EQ(f.screen().row(), 25);
  EXPECT_EQ(f.screen().col(), 80);
  EXPECT_EQ(f.screen().fg(), 7) << "colours 7 on 0 at the end";
}

// After the return listing the aspect list keeps its own title, in the viewer and on paper,
// and leaves it with its header texts for the positions printout.
TEST(ResultMenu, AspectListTitledAfterTheReturnListing) {
  // 1 opens the return listing and m leaves it, r opens the viewer and RETURN closes it, H prints,
  // and x leaves the menu. Event 2 is added so that event 1 is not the last and X is offered.
  SolarReturnFixture f(7,
                       "1m"
                       "r\r"
                       "Hx");
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.add_event(2, "06/15/1991", "Move");
  f.work(1);
  f.solar.n = 1;
  f.solar.hits.event = 1;
  f.solar.events.aspects_listed[1] = 1;
  EXPECT_EQ(solar_result_menu(f.t.machine, f.state, f.solar), 'X');
  // The frames also hold menus and the return listing, so the viewer's is found by its key bar.
  size_t viewer = 0;
  const auto& frames = f.t.backend.frames();
  while (viewer < frames.size() && frames[viewer].find("SCROLL SCREEN") == std::string::npos)
    ++viewer;
  ASSERT_LT(viewer, frames.size());
  EXPECT_EQ(frame_row(frames[viewer], 2).substr(30, 16), "SOLAR DIRECTIONS");
  EXPECT_EQ(f.printed().at(0).substr(33, 16), "SOLAR DIRECTIONS");
  // The return listing had left its own title and texts here; the aspect list must put back the
  // title and the radix RAMC.
  EXPECT_EQ(f.solar.listing.title, "SOLAR DIRECTIONS");
  EXPECT_EQ(f.solar.listing.text[1], f.state.chart.record(0).ramc_display);
}

// The search by body walks the sorted hits once: a hit is listed for its moving point, then
// again for its chart point.
TEST(FilterHitsByBody, OneWalkOverTheSortedHits) {
  // For "su" the walk gives hits 1 and 3 for the mover, and 2 and 3 for the fixed point. Hit 3,
  // Sun to Sun, matches on both sides and so appears twice running.
  const struct {
    const char* typed;
    std::vector<int> listed;  // the hits, by their line's number
  } cases[] = {{"su\n", {1, 2, 3, 3}}, {"2\n", {4}}, {"MO\n", {1, 2}}, {"x\n", {}}, {"\n", {}}};
  for (const auto& c : cases) {
    SolarReturnFixture f(7, c.typed);
    f.solar.n = 1;
    f.solar.hits.event = 1;
    // A cusp is stored as its number between blanks, which the typed 2 must still find.
    const char* pairs[][2] = {{"SUN", "MON"}, {"MON", "SUN"}, {"SUN", "SUN"}, {"VEN", " 2 "}};
    HitList& hits = f.solar.hits.list;
    for (int h = 1; h <= 4; ++h) {
      record_aspect_hit(hits, h);
      hits.at(h).mover = pairs[h - 1][0];
      hits.at(h).fixed = pairs[h - 1][1];
      hits.at(h).line = "line " + std::to_string(h);
    }
    f.solar.hits.count[1] = 4;
    // The script ends with the name typed, so the wait for RETURN throws and leaves the list on
    // the screen.
    EXPECT_THROW(filter_hits_by_body(f.t.machine, f.state, f.solar), pc::Failure)
        << "waits for RETURN";
    for (size_t k = 0; k < c.listed.size(); ++k) {
      EXPECT_EQ(trimmed(f.row(9 + static_cast<int>(k))),
                "      line " + std::to_string(c.listed[k]))
          << c.typed;
    }
    // The row after the last expected hit must be blank; where nothing matches, that is row 9
    // itself.
    EXPECT_EQ(trimmed(f.row(9 + static_cast<int>(c.listed.size()))), "") << c.typed;
    EXPECT_EQ(f.screen().text_at(24, 47, 23), " proceed with \"RETURN\" ");
    EXPECT_EQ(trimmed(f.row(7)).substr(9, 11), "SOLAR '    ") << "under the aspect header";
  }
}

}  // namespace
}  // namespace kiro::solar_return
