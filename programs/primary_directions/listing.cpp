/*
 * Supplies the listing header form that the pages and printouts here share, and prints the aspect
 * list under it, with the caption at a tab stop of its own and both the rule and the hit lines at
 * kListingColumn.
 */
#include "programs/primary_directions/listing.h"

#include "engine/angles.h"
#include "platform/files.h"
#include "results/hit_viewer.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

constexpr int kTitleRow = 2;
constexpr int kCaptionColumn = 32;

}  // namespace

ListingForm listing_form(bool aspect_caption) {
  ListingForm form;
  form.title_row = kTitleRow;
  // The flag is captured by value, since the form is returned and its rules are asked for after
  // this call has ended.
  form.rules = [aspect_caption](const DeskState&) {
    return HeaderRules{.single_rule = true, .caption = aspect_caption};
  };
  return form;
}

void print_aspect_listing(pc::Printer& printer, const DeskState& state, const HitList& hits,
                          int n) {
  print_listing_header(printer, state, listing_form(true));
  printer.print_line(pc::LineBuilder().tab(kCaptionColumn).text(kAspectsCaption).str());
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_single(kAspectLineWidth)).str());
  print_hit_lines(printer, hits, n, kListingColumn);
  for (int blank = 0; blank < 3; ++blank) printer.print_line("");
  printer.end_listing();
}

}  // namespace kiro::primary_directions
