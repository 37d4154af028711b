/*
 * Lays out the results of an event and the positions of the charts, on screen or paper. Each path
 * copies the header texts into the desk's listing texts and passes them, with a form of rows and
 * columns, to the common listing routines. The caption flag must be set beforehand: it decides
 * whether the header has the aspect caption and whether paper gets positions or hits. The
 * positions screens overwrite header texts and flag, and the routine that walks through the charts
 * puts them back.
 */
#include "programs/dual_test/screens.h"

#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "platform/files.h"
#include "prompts/wait_prompt.h"

namespace kiro::dual_test {

using namespace prompts;
using namespace radix_epoch;
using namespace results;

namespace {

constexpr int kTitleRow = 2;
constexpr int kEventLineColumn = 5;
constexpr int kTitleColumn = 31;
constexpr int kPrintedTitleColumn = 34;
constexpr int kCaptionColumn = 32;
constexpr short kPositionsRowOffset = 2;  // the positions rule on row 8
constexpr int kClosingLines = 3;
const char* const kPrintedAspectsCaption = "ASPECTS             ASP       ORB";

constexpr int kViewerBarRow = 25;  // the viewer's bar, on the last row
constexpr int kBarHelpColumn = 2;
constexpr int kBarContinueColumn = 63;

void set_listing_texts(DualTestState& s) {
  ListingTexts& t = s.desk.listing;
  // The event line goes into the first title slot and the name of the test into the second, to
  // match columns 5 and 31 of the form.
  t.title = s.header.event_line;
  t.second_title = s.header.title;
  t.left = {s.header.date_field, s.header.ramc_field};
  t.middle = {s.header.long_field, s.header.lat_field};
  // The listing texts belong to the shared desk state, so the slots this header does not use are
  // emptied; otherwise earlier contents could show up.
  t.third_row.reset();
  t.column60.clear();
  t.row_offset = kPositionsRowOffset;
}

void print_closing(pc::Printer& printer) {
  for (int blank = 0; blank < kClosingLines; ++blank) printer.print_line("");
}

}  // namespace

ListingForm listing_form(const DualTestState& s, int chart) {
  // Only the value 1 drops the caption. The rules function below holds its own copy of the result,
  // so a later change of the flag does not alter a form already made.
  const bool caption = s.caption_flag != kNoCaption;
  return {.title_row = kTitleRow,
          .title_column = kEventLineColumn,
          .second_title_column = kTitleColumn,
          .printed_title_column = kEventLineColumn,
          .printed_second_title_column = kPrintedTitleColumn,
          .rules =
              [caption](const DeskState&) {
                return HeaderRules{true, caption};
              },
          .header_chart = chart};
}

void show_listing_header(pc::Screen& screen, DualTestState& s) {
  set_listing_texts(s);
  kiro::show_listing_header(screen, s.desk, listing_form(s, s.K0()));
}

void print_listing(pc::Printer& printer, DualTestState& s, int chart) {
  set_listing_texts(s);
  const ListingForm form = listing_form(s, chart);
  // The flag, not the chart number, selects the positions; the closing lines go along as a
  // callback because the hardcopy routine does the printing on this path.
  if (s.caption_flag == kNoCaption) {
    print_positions_hardcopy(printer, s.desk, chart, form, print_closing);
    return;
  }
  print_listing_header(printer, s.desk, form);
  printer.print_line(pc::LineBuilder().tab(kCaptionColumn).text(kPrintedAspectsCaption).str());
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_single(kAspectLineWidth)).str());
  // The hits are printed in the order left by the sort in run_event, so the list must still be
  // that of the current event.
  const int n = s.events.hits_of(s.run.current);
  print_hit_lines(printer, s.hits, n, kListingColumn);
  print_closing(printer);
  printer.end_listing();
}

void print_listing(pc::Printer& printer, DualTestState& s) {
  print_listing(printer, s, s.K0());
}

HitListView event_hit_list_view() {
  HitListView view;
  view.base_row = kListBaseRow;
  view.bar.row = kViewerBarRow;
  view.bar.help_column = kBarHelpColumn;
  view.bar.continue_column = kBarContinueColumn;
  view.bar.continue_fg = 14;
  view.bar.continue_bg = 4;
  view.escape = EscapeAction::EndProgram;
  return view;
}

void show_event_hits(pc::Machine& machine, DualTestState& s, int i) {
  // The header fills the rows above the viewer's window, which begins below kListBaseRow.
  show_listing_header(machine.screen(), s);
  show_hit_list(machine, s.hits, s.events.hits_of(i), event_hit_list_view());
}

void filter_hits_by_body(pc::Machine& machine, DualTestState& s) {
  search_hits_by_point(machine, s.hits, s.events.hits_of(s.run.current),
                       PointSearch{.draw_header =
                                       [&machine, &s] {
                                         // The header drawn for the search must carry the aspect
                                         // caption, so the flag is set before the form is built.
                                         s.caption_flag = kCaption;
                                         show_listing_header(machine.screen(), s);
                                       },
                                   .first_row = kListBaseRow + 1,
                                   .walk_order = true});
  // The result menu clears the screen as soon as this function returns, so the wait keeps the hits
  // found readable.
  wait_for_return(machine, AfterPrompt::ClearScreen);
}

void show_positions_screen(pc::Screen& screen, DualTestState& s, int k) {
  // Starting from empty texts blanks the LONG and LAT fields of the event; the RAMC text of chart
  // k then takes the slot of the event date.
  s.header = HeaderTexts{};
  s.header.event_line = "  " + s.desk.names.ChartTitles.at(static_cast<size_t>(k)) + " PLANETS";
  s.header.title = "POSITIONS";
  s.header.date_field = s.desk.chart.record(k).ramc_display;
  // Besides dropping the aspect caption, this makes a HARDCOPY from the bar print positions
  // instead of hits.
  s.caption_flag = kNoCaption;
  set_listing_texts(s);
  kiro::show_listing_header(screen, s.desk, listing_form(s, k));
  kiro::show_positions_screen(screen, s.desk, k);
}

void positions_screen_selected(pc::Machine& machine, DualTestState& s) {
  // These must be copies, not references, because each pass of the loop overwrites the originals.
  const HeaderTexts event_header = s.header;
  const double event_caption = s.caption_flag;
  for (int k = s.charts.first(); k <= s.charts.last(); ++k) {
    show_positions_screen(machine.screen(), s, k);
    // The callback carries k, so the paper shows the same chart as the screen.
    positions_hardcopy_continue(machine,
                                [&machine, &s, k] { print_listing(machine.printer(), s, k); });
  }
  // Without this, a following H would print positions under the last chart's header in place of
  // the event's hits.
  s.header = event_header;
  s.caption_flag = event_caption;
}

}  // namespace kiro::dual_test
