/*
 * Takes the transit program's listing form with the title on row 2, so the other header rules come
 * from there.
 */
#include "programs/progressions/listing.h"

#include "desk/listings.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::progressions {

using namespace transit_aspects;

namespace {

constexpr int kTitleRow = 2;

}  // namespace

ListingForm listing_form() {
  return transit_aspects::listing_form(kTitleRow);
}

}  // namespace kiro::progressions
