/*
 * Builds the texts and layout of the aspect listing's header, then shows, prints or searches the
 * current event's hits under it. Screen and paper take the same path: aspect_texts fills
 * solar.listing and state.listing, a ListingForm places them, and the caption, rule and hit lines
 * follow. The viewer, the printout and the search take their number of hits from listed_hit_count
 * for solar.n, so solar.n must already name the event wanted. The form and text builders also
 * serve the natal positions pages.
 */
#include "programs/solar_return/aspect_listing.h"

#include "engine/angles.h"
#include "prompts/wait_prompt.h"

namespace kiro::solar_return {

using namespace prompts;
using namespace results;

namespace {

constexpr int kTitleRow = 2;
constexpr int kHeadingColumn = 5;
constexpr int kPrintedHeadingColumn = 7;
constexpr int kPrintedTitleColumn = 34;
constexpr int kAspectTitleColumn = 31;
constexpr int kCaptionColumn = 10;
constexpr int kRuleColumn = 7;
// From column 7, 70 characters end the rule at column 76.
constexpr int kRuleWidth = 70;
constexpr int kEmptyLinesAfterAspects = 3;

// The caption over the hit lines; on paper ORB stands one column further right.
std::string aspect_caption(const DeskState& state, const SolarReturnState& solar, bool printed) {
  // The extra blank on paper stands before ASP, so ASP moves right together with ORB.
  return "SOLAR '    " + state.names.ChartTitles[static_cast<size_t>(solar.charts.title_index())] +
         (printed ? "   ASPECTS                     ASP       ORB "
                  : "   ASPECTS                    ASP       ORB ");
}

// The aspect listing's texts, which it also leaves for the printout of the natal positions.
ListingTexts aspect_texts(const DeskState& state, SolarReturnState& solar) {
  // The header is kept in solar because print_natal_positions reads it there later, after
  // state.listing may have been replaced. Its texts are in the order LONG, RAMC, LAT: index 1 goes
  // to the left of the second row, 0 and 2 to the middle of the first and second.
  solar.listing = aspect_listing_header(state, solar);
  const ListingHeader& l = solar.listing;
  return solar_listing_texts(solar, l.title, l.text[1], l.text[0], l.text[2]);
}

ListingForm aspect_form(const SolarReturnState& solar) {
  ListingForm form = solar_listing_form(solar.charts.header(), kAspectTitleColumn);
  // Replaces the 7 set by solar_listing_form, so the heading starts at column 5 on paper as on the
  // screen.
  form.printed_title_column = kHeadingColumn;
  return form;
}

}  // namespace

// The caller chooses the second title's column for the screen only; on paper it stays at 34. A
// listing that needs another heading column changes the returned form, as aspect_form and
// natal_positions_page do.
ListingForm solar_listing_form(int chart, int title_column) {
  return {.title_row = kTitleRow,
          .title_column = kHeadingColumn,
          .second_title_column = title_column,
          .printed_title_column = kPrintedHeadingColumn,
          .printed_second_title_column = kPrintedTitleColumn,
          .rules =
              [](const DeskState&) {
                return HeaderRules{true, false};
              },
          .header_chart = chart};
}

ListingTexts solar_listing_texts(const SolarReturnState& solar, const std::string& title,
                                 const std::string& left2, const std::string& middle1,
                                 const std::string& middle2) {
  ListingTexts t;
  t.title = solar.heading.short_heading;
  t.second_title = title;
  t.left = {solar.heading.date_line, left2};
  t.middle = {middle1, middle2};
  return t;
}

ListingHeader aspect_listing_header(const DeskState& state, const SolarReturnState& solar) {
  const ChartRecord& h = state.chart.record(solar.charts.header());
  return {kAspectListingTitle, {h.long_display, h.ramc_display, h.lat_display}};
}

void show_aspect_listing_header(pc::Screen& screen, DeskState& state, SolarReturnState& solar) {
  // Must come before the header is drawn, since show_listing_header is handed the state and the
  // form but no texts.
  state.listing = aspect_texts(state, solar);
  show_listing_header(screen, state, aspect_form(solar));
  screen.tab(kCaptionColumn);
  screen.print_line(aspect_caption(state, solar, false));
  screen.tab(kRuleColumn);
  screen.print_line(fn_rule_single(kRuleWidth));
}

void print_solar_aspects(pc::Printer& printer, DeskState& state, SolarReturnState& solar) {
  state.listing = aspect_texts(state, solar);
  print_listing_header(printer, state, aspect_form(solar));
  printer.print_line(
      pc::LineBuilder().tab(kCaptionColumn).text(aspect_caption(state, solar, true)).str());
  printer.print_line(pc::LineBuilder().tab(kRuleColumn).text(fn_rule_single(kRuleWidth)).str());
  const int n = listed_hit_count(solar, solar.n);
  print_hit_lines(printer, solar.hits.list, n, kRuleColumn);
  for (int i = 0; i < kEmptyLinesAfterAspects; ++i) printer.print_line("");
  printer.end_listing();
}

HitListView solar_hit_list_view() {
  HitListView view;
  // The base is the row above the first line, so 8 puts the first hit on row 9.
  view.base_row = kListBaseRow;
  view.bar = {.row = 25,
              .help_column = 1,
              .help_fg = 14,
              .help_bg = 1,
              .continue_column = 60,
              .continue_fg = 14,
              .continue_bg = 6,
              .continue_text = " Continue --\x1a RETURN ",
              .wait_row = 25,
              .wait_column = 80};
  view.escape = EscapeAction::EndProgram;
  return view;
}

void show_solar_aspects(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  show_aspect_listing_header(machine.screen(), state, solar);
  show_hit_list(machine, solar.hits.list, listed_hit_count(solar, solar.n), solar_hit_list_view());
}

void filter_hits_by_body(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  // The callback refers to this call's arguments, so the search description must not be kept
  // beyond this function.
  const PointSearch search{
      .draw_header = [&] { show_aspect_listing_header(machine.screen(), state, solar); },
      .first_row = kListBaseRow + 1,
      .walk_order = true};
  search_hits_by_point(machine, solar.hits.list, listed_hit_count(solar, solar.n), search);
  wait_for_return(machine, AfterPrompt::ClearScreen);
}

}  // namespace kiro::solar_return
