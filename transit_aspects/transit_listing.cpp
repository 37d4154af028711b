/*
 * Builds a header form whose rules are worked out from the desk state when asked, and prints that
 * header followed by either the aspect lines or one chart's positions.
 */
#include "transit_aspects/transit_listing.h"

#include "engine/angles.h"
#include "platform/files.h"
#include "results/hit_viewer.h"
#include "transit_aspects/transit_state.h"

namespace kiro::transit_aspects {

using namespace results;

namespace {

constexpr int kCaptionColumn = 32;

}  // namespace

ListingForm listing_form(int title_row) {
  ListingForm form;
  form.title_row = title_row;
  // Captures nothing, so a stored form follows later changes of view_mode instead of freezing the
  // mode it was built under.
  form.rules = [](const DeskState& state) {
    return HeaderRules{
        .single_rule = true,
        .caption = state.view_mode != kViewPositions && state.view_mode != kViewMundane};
  };
  return form;
}

void print_positions_hardcopy(pc::Printer& printer, DeskState& state, int k, const HitList& hits,
                              int n, const RightColumn& right) {
  print_listing_header(printer, state, listing_form());
  // Mode 3 (kViewMundane) takes the aspect branch too; k and right matter only in the other
  // branch, hits and n only here.
  if (state.view_mode != kViewPositions) {
    printer.print_line(pc::LineBuilder().tab(kCaptionColumn).text(kAspectsCaption).str());
    printer.print_line(
        pc::LineBuilder().tab(kListingColumn).text(fn_rule_single(kAspectLineWidth)).str());
    results::print_hit_lines(printer, hits, n, kListingColumn);
    printer.print_line("");
  } else {
    print_positions_table(printer, state, k, right);
  }
  printer.print_line("");
  printer.print_line("");
  printer.end_listing();
}

}  // namespace kiro::transit_aspects
