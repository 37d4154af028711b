#include "programs/progressions/listing.h"

#include "desk/listings.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::progressions {

using namespace transit_aspects;

namespace {

constexpr int kTitleRow = 2;

}  // namespace

void show_listing_header(pc::Screen& screen, const DeskState& state) {
  kiro::show_listing_header(screen, state, transit_aspects::listing_form(kTitleRow));
}

void show_listing_header_here(pc::Screen& screen, const DeskState& state) {
  kiro::show_listing_header_here(screen, state, transit_aspects::listing_form(kTitleRow));
}

}  // namespace kiro::progressions
