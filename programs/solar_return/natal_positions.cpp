/*
 * Shows the positions of the natal charts one page at a time and prints a page on request from its
 * key bar. Each page writes its own texts to state.listing, while the printout takes its title and
 * header texts from solar.listing, the last stored listing header. The key pressed comes back
 * through state.view_mode, which decides whether the epoch page follows the radix page.
 */
#include "programs/solar_return/natal_positions.h"

#include "desk/listings.h"
#include "programs/solar_return/aspect_listing.h"

namespace kiro::solar_return {
namespace {

constexpr short kPageRowOffset = 2;  // the positions from row 9, the cusps from row 15
constexpr int kPageTitleColumn = 7;
constexpr int kPageSecondTitleColumn = 34;

// The place belongs to chart k but LONG and LAT to the header chart. The screen page passes its
// own chart, the printout the header chart.
RightColumn header_right_column(const DeskState& state, const SolarReturnState& solar, int k) {
  const ChartRecord& h = state.chart.record(solar.charts.header());
  return {state.chart.record(k).place, h.long_display, h.lat_display};
}

}  // namespace

void print_natal_positions(pc::Printer& printer, DeskState& state, const SolarReturnState& solar,
                           int k) {
  const ListingHeader& l = solar.listing;
  // Overwrites the texts that natal_positions_page put in state.listing for the screen.
  state.listing = solar_listing_texts(solar, l.title, l.text[1], l.text[0], l.text[2]);
  print_listing_header(printer, state,
                       solar_listing_form(solar.charts.header(), kPageSecondTitleColumn));
  print_positions_table(printer, state, k,
                        header_right_column(state, solar, solar.charts.header()));
  printer.print_line("");
  printer.print_line("");
  printer.end_listing();
}

bool natal_positions_page(pc::Machine& machine, DeskState& state, const SolarReturnState& solar,
                          int k) {
  pc::Screen& screen = machine.screen();
  ListingTexts page;
  page.title = state.names.ChartTitles[static_cast<size_t>(k)] + " PLANETS";
  page.second_title = "POSITIONS";
  page.left = {state.chart.record(k).ramc_display, ""};
  page.row_offset = kPageRowOffset;
  state.listing = page;
  ListingForm form = solar_listing_form(solar.charts.header(), kPageSecondTitleColumn);
  form.title_column = kPageTitleColumn;
  show_listing_header(screen, state, form);
  show_positions_screen(screen, state, k, header_right_column(state, solar, k));

  // The epoch page itself gets no E key, so the sequence ends there.
  const bool epoch_offered = solar.charts.both && k == kChartRadix;
  // E uses the bar's Aspects action, so any view mode other than the menu's means that the epoch
  // page was asked for.
  const PositionsBar bar{
      {{'H', BarAction::Hardcopy, " HARDCOPY ---> H ", 15, 5, BarShown::UnlessPrinted},
       {'E', BarAction::Aspects, " EPOCH ---> E ", 6, 2,
        epoch_offered ? BarShown::Always : BarShown::Never},
       {'M', BarAction::Menu, " MENU ---> M ", 14, 4, BarShown::Always}},
      3,
      [&] { print_natal_positions(machine.printer(), state, solar, k); },
      {}};
  positions_footer_menu(machine, state, k, bar);
  return state.view_mode != kViewMenu;
}

void show_natal_positions(pc::Machine& machine, DeskState& state, const SolarReturnState& solar) {
  if (!solar.charts.both) {
    // With a single chart there is no page to go on to, so the result is not used.
    natal_positions_page(machine, state, solar, solar.charts.chart);
    return;
  }
  if (natal_positions_page(machine, state, solar, kChartRadix)) {
    natal_positions_page(machine, state, solar, kChartEpoch);
  }
}

}  // namespace kiro::solar_return
