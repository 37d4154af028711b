/*
 * Draws the listing header once for each view mode and compares whole screen rows, so that a
 * shifted column shows up as well as a wrong text. The titles and the rule on row 5 appear in all
 * four modes; the caption and its rule on rows 6 and 7 depend on the mode.
 */
#include "transit_aspects/transit_listing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/transits/transit_fixture.h"

namespace kiro::transits {

using namespace transit_aspects;

namespace {

TEST(ShowListingHeader, AspectsCaptionUnlessPositionsOrMundane) {
  for (double view_mode : {kViewMenu, kViewPositions, kViewAspects, kViewMundane}) {
    TransitFixture f;
    f.state.view_mode = view_mode;
    f.state.listing.title = "TITLE";
    f.state.listing.second_title = "SECOND";
    f.state.listing.left = {"LEFT 1", "LEFT 2"};
    f.state.listing.middle = {"MIDDLE 1", "MIDDLE 2"};
    show_listing_header(f.t.machine.screen(), f.state, transit_aspects::listing_form());
    const bool caption = view_mode == kViewMenu || view_mode == kViewAspects;
    // Six blanks, five letters and 22 blanks put the second title at column 34, the column of the
    // middle texts below.
    EXPECT_EQ(f.at(1, 1, 80),
              "      TITLE                      SECOND" + std::string(26, ' ') + "JOHN SAMPLE    ")
        << "the name ends at column 76";
    EXPECT_EQ(f.at(3, 1, 80),
              "      LEFT 1                     MIDDLE 1                 RADIX : 03/10/1985    ");
    EXPECT_EQ(f.at(4, 34, 8), "MIDDLE 2");
    // The rule covers columns 7 to 76 and so ends with the name above it.
    EXPECT_EQ(f.at(5, 7, 70), std::string(70, '\xc4')) << view_mode;
    EXPECT_EQ(f.at(6, 32, 32), caption ? kAspectsCaption : std::string(32, ' ')) << view_mode;
    EXPECT_EQ(f.at(7, 7, 59), std::string(59, caption ? '\xc4' : ' ')) << view_mode;
  }
}

}  // namespace
}  // namespace kiro::transits
