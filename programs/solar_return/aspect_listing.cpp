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
constexpr int kRuleWidth = 70;
constexpr int kEmptyLinesAfterAspects = 3;

// The caption over the hit lines; on paper ORB stands one column further right.
std::string aspect_caption(const DeskState& state, const Kiro8State& k8, bool printed) {
  return "SOLAR '    " + state.names.ChartTitles[static_cast<size_t>(k8.charts.title_index())] +
         (printed ? "   ASPECTS                     ASP       ORB "
                  : "   ASPECTS                    ASP       ORB ");
}

// The aspect listing's texts, which it also leaves for the printout of the natal positions.
ListingTexts aspect_texts(const DeskState& state, Kiro8State& k8) {
  k8.listing = aspect_listing_header(state, k8);
  const ListingHeader& l = k8.listing;
  return solar_listing_texts(k8, l.title, l.text[1], l.text[0], l.text[2]);
}

ListingForm aspect_form(const Kiro8State& k8) {
  ListingForm form = solar_listing_form(k8.charts.header(), kAspectTitleColumn);
  form.printed_title_column = kHeadingColumn;
  return form;
}

}  // namespace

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

ListingTexts solar_listing_texts(const Kiro8State& k8, const std::string& title,
                                 const std::string& left2, const std::string& middle1,
                                 const std::string& middle2) {
  ListingTexts t;
  t.title = k8.heading.short_heading;
  t.second_title = title;
  t.left = {k8.heading.date_line, left2};
  t.middle = {middle1, middle2};
  return t;
}

ListingHeader aspect_listing_header(const DeskState& state, const Kiro8State& k8) {
  const ChartRecord& h = state.chart.record(k8.charts.header());
  return {kAspectListingTitle, {h.long_display, h.ramc_display, h.lat_display}};
}

void show_aspect_listing_header(pc::Screen& screen, DeskState& state, Kiro8State& k8) {
  state.listing = aspect_texts(state, k8);
  show_listing_header(screen, state, aspect_form(k8));
  screen.tab(kCaptionColumn);
  screen.print_line(aspect_caption(state, k8, false));
  screen.tab(kRuleColumn);
  screen.print_line(fn_rule_single(kRuleWidth));
}

void print_solar_aspects(pc::Printer& printer, DeskState& state, Kiro8State& k8) {
  state.listing = aspect_texts(state, k8);
  print_listing_header(printer, state, aspect_form(k8));
  printer.print_line(
      pc::LineBuilder().tab(kCaptionColumn).text(aspect_caption(state, k8, true)).str());
  printer.print_line(pc::LineBuilder().tab(kRuleColumn).text(fn_rule_single(kRuleWidth)).str());
  const int n = listed_hit_count(k8, k8.n);
  print_hit_lines(printer, k8.hits.list, n, kRuleColumn);
  for (int i = 0; i < kEmptyLinesAfterAspects; ++i) printer.print_line("");
  printer.end_listing();
}

HitListView solar_hit_list_view() {
  HitListView view;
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

void show_solar_aspects(pc::Machine& machine, DeskState& state, Kiro8State& k8) {
  show_aspect_listing_header(machine.screen(), state, k8);
  show_hit_list(machine, k8.hits.list, listed_hit_count(k8, k8.n), solar_hit_list_view());
}

void filter_hits_by_body(pc::Machine& machine, DeskState& state, Kiro8State& k8) {
  const PointSearch search{
      .draw_header = [&] { show_aspect_listing_header(machine.screen(), state, k8); },
      .first_row = kListBaseRow + 1,
      .walk_order = true};
  search_hits_by_point(machine, k8.hits.list, listed_hit_count(k8, k8.n), search);
  wait_for_return(machine, AfterPrompt::ClearScreen);
}

}  // namespace kiro::solar_return
