/*
 * Fills the shared listing texts for the two lunar return charts, then draws or prints a chart
 * from them. A run calls set_result_texts once, which writes what both charts share, and then
 * set_return_chart_texts for each chart in turn, which lays that chart's own lines over them.
 * Screen and paper both read state.listing through the same header form, so a printout carries
 * whichever chart's texts were set last.
 */
#include "programs/lunar_return/lunar_listing.h"

#include "engine/angle_format.h"

namespace kiro::lunar_return {
namespace {

constexpr int kSecondTitleColumn = 41;
constexpr int kPrintedSecondTitleColumn = 44;
constexpr int kNatalRamcColumn = 60;
constexpr int kBarGap = 3;
const std::string kDitto(1, '"');

}  // namespace

ListingForm result_listing_form() {
  ListingForm form;
  form.second_title_column = kSecondTitleColumn;
  form.printed_second_title_column = kPrintedSecondTitleColumn;
  form.rules = [](const DeskState&) { return HeaderRules{true, false}; };
  return form;
}

void set_result_texts(DeskState& state, const LunarReturns& returns) {
  ListingTexts& t = state.listing;
  const int b = state.base_chart;
  // Clearing drops the lines of an earlier run, so this has to come before set_return_chart_texts,
  // not after it.
  t = {};
  t.title = kCurrentTitle;
  t.left = {"ENTERED DATE : " + state.chart.record(kChartEvent).date,
            "  " + state.event_time_label};
  t.middle[0] = "curr.date : " + returns[kCurrentReturn].date_text;
  // The row must exist before it is written through: set_return_chart_texts fills its left and
  // middle without creating it.
  t.third_row = HeaderRow{};
  t.third_row->right =
      "RAMC :" + unsigned_text(state.chart.angle, state.chart.record(b).ramc, state.names);
  t.third_row->right_column = kNatalRamcColumn;
  t.row_offset = kResultRowOffset;
}

void set_return_chart_texts(DeskState& state, const LunarReturns& returns, int c) {
  ListingTexts& t = state.listing;
  const ChartRecord& chart = state.chart.record(c);
  // Chart 2 keeps the title and date line from set_result_texts. Chart 3 replaces them, so
  // returning to chart 2 would need set_result_texts again.
  if (c == kChartPrenatal) {
    t.title = kPrenatalTitle;
    t.middle[0] = "pren.date : " + returns[kPrenatalReturn].date_text;
  }
  // Chart 2 maps to record 0 and chart 3 to record 1; any other c would index outside the array.
  const LunarReturnRecord& r = returns[static_cast<size_t>(c - kChartEvent)];
  t.middle[1] = "  " + kDitto + "  time : " + r.time_text;
  t.third_row->left = r.precession_text;
  t.third_row->middle =
      "  " + kDitto + "  RAMC :" + unsigned_text(state.chart.angle, chart.ramc, state.names);
}

void result_screen_header(pc::Screen& screen, const DeskState& state) {
  show_listing_header(screen, state, result_listing_form());
}

RightColumn event_right_column(const DeskState& state) {
  return right_column_of(state.chart.record(kChartEvent));
}

void show_return_chart(pc::Screen& screen, DeskState& state, int c) {
  result_screen_header(screen, state);
  show_positions_screen(screen, state, c, event_right_column(state));
}

void hardcopy_lunar_return(pc::Printer& printer, DeskState& state, int c) {
  print_listing_header(printer, state, result_listing_form());
  print_positions_table(printer, state, c, event_right_column(state));
  printer.print_line("");
  printer.print_line("");
  printer.end_listing();
}

PositionsBar lunar_positions_bar(std::function<void()> print) {
  return {{{'H', BarAction::Hardcopy, " HARDCOPY ---> H ", 1, 3, BarShown::UnlessPrinted},
           {'P', BarAction::Prenatal, " PRENATAL ---> P ", 0, 3, BarShown::UnlessPrenatalChart},
           {'M', BarAction::Menu, " MENU ---> M ", 6, 3, BarShown::Always},
           {'C', BarAction::Menu, "", 0, 0, BarShown::Never}},
          kBarGap,
          std::move(print),
          {}};
}

}  // namespace kiro::lunar_return
