/*
 * Ties the program into the desk's menu loop and runs its job. The entry owns the desk state and
 * the tables, and the menu program holds callbacks that refer to those tables. After a load the
 * job brings in the planets, points K at the base chart, computes the speculum and then goes to
 * the directions or to the key loop of the pages. View mode, K and the listing texts in the desk
 * state carry the context from one step to the next, so the order of these steps matters.
 */
#include "programs/primary_directions/program.h"

#include "desk/chart_files.h"
#include "desk/key_input.h"
#include "desk/listings.h"
#include "engine/key_bar.h"
#include "engine/planets.h"
#include "programs/primary_directions/listing.h"
#include "programs/primary_directions/speculum_screen.h"

namespace kiro::primary_directions {

using namespace results;

namespace {

constexpr short kItemOwnColumns = 5;  // below this item the progress column follows the chart
constexpr ColumnRule kTitleByChart{13, 51, true};
constexpr ColumnRule kNamesByChart{13, 50, true};

constexpr short kPositionsRowOffset = 2;
constexpr int kBarColumn = 10;

// What the item-1 loop shows.
enum class Page { None, Positions, Speculum };

// The bar reads POSITIONS, SPECULUM, MENU at first; once a page was shown or printed it starts
// with HARDCOPY, which skips the POSITIONS item unless the speculum page is shown.
void draw_page_bar(pc::Screen& screen, double mode, Page page) {
  screen.locate(kKeyBarRow, kBarColumn);
  // The mode and the page are separate: H pressed before a page was shown changes the mode but
  // leaves the page at None, and the bar then reads HARDCOPY, SPECULUM, MENU.
  const bool positions_item = mode == kViewMenu || page == Page::Speculum;
  if (mode != kViewMenu) {
    // H prints the positions listing whatever page is up, so under the speculum the label names
    // PrtSc instead.
    const char* hardcopy = page == Page::Speculum ? " HARDCOPY ---> [PrtSc] " : " HARDCOPY ---> H ";
    bar_label(screen, hardcopy, 1, 3, "   ");
  }
  if (positions_item && page != Page::Positions) {
    bar_label(screen, " POSITIONS ---> P ", 0, 3, "   ");
  }
  if (page != Page::Speculum) bar_label(screen, " SPECULUM ---> S ", 5, 3, "   ");
  bar_label(screen, " MENU ---> M ", 6, 3, "");
}

void show_positions_page(pc::Screen& screen, DeskState& state) {
  const int k = state.chart.K;
  ListingTexts& t = state.listing;
  t.title = state.names.ChartTitles[k] + " PLANETS";
  t.second_title = "POSITIONS";
  // The second left text and both middle texts are emptied because the speculum page fills the
  // same fields, and its MC and place would otherwise stay in this header.
  t.left = {state.chart.record(k).ramc_display, ""};
  t.middle = {"", ""};
  t.row_offset = kPositionsRowOffset;
  state.view_mode = kViewPositions;
  show_listing_header(screen, state, listing_form(false));
  screen.color(7, 0);
  show_positions_screen(screen, state, k);
}

}  // namespace

void compute_base_planets(pc::Machine& machine, DeskState& state) {
  PlanetForm form;
  // For an item of 5 or more the form keeps its default column rules.
  if (state.menu.item < kItemOwnColumns) {
    form.progress.title = kTitleByChart;
    form.progress.names = kNamesByChart;
  }
  const EngineIo io{machine.screen(), machine.files(), state.names};
  compute_planets(state.chart, state.ephemeris, io, kSelectorRadix + state.base_chart,
                  state.menu.positions_stored, form);
}

// The outer loop draws the bar, and the inner one reads keys until one of them asks for a new bar,
// so an unknown key leaves the screen alone. The page is local, so a new call starts again with
// None.
void positions_page_loop(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables) {
  pc::Screen& screen = machine.screen();
  Page page = Page::None;
  for (;;) {
    draw_page_bar(screen, state.view_mode, page);
    for (bool redraw = false; !redraw;) {
      switch (wait_key_upper(machine)) {
        case 'H':
          state.view_mode = kViewPositions;
          print_positions_hardcopy(machine.printer(), state, state.chart.K, listing_form(false));
          redraw = true;
          break;
        case 'M':
        // C leaves as well, though the bar names M alone.
        case 'C':
          return;
        case 'P':
          page = Page::Positions;
          show_positions_page(screen, state);
          redraw = true;
          break;
        case 'S':
          page = Page::Speculum;
          speculum_screen(screen, state, tables.speculum);
          // speculum_screen does not assign the mode itself; if it stayed at kViewMenu, the next
          // bar would lack HARDCOPY.
          state.view_mode = kViewPositions;
          redraw = true;
          break;
        default:
          break;
      }
    }
  }
}

void directions_dispatch(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables) {
  machine.screen().color(7, 0);
  load_or_compute_planets(machine, state, compute_base_planets);
  // K has to be set before the speculum and the pages, which take the chart from K and not from an
  // argument.
  state.chart.K = state.base_chart;
  speculum_compute_chart(state.chart, tables.speculum);
  // A mode left over from an earlier run of the job would put HARDCOPY on the first bar before a
  // page is up.
  state.view_mode = kViewMenu;
  if (state.menu.menu == 2) {
    primary_directions_run(machine, state, tables);
  } else {
    positions_page_loop(machine, state, tables);
  }
}

// The callbacks read the tables when they are called, not when the pair is built, so a pair made
// at program start still sees directions copied later.
PairExport directions_pair_export(const PrimaryDirectionsState& tables) {
  return PairExport{
      .ready =
          [&tables](const DeskState&) { return tables.directions.copied == kDirectionsCopied; },
      .code = [](const DeskState&) { return kDirectionsExportCode; },
      .labels = [&tables](const DeskState&) { return tables.directions.ramc_texts; },
      .log_every_export = true,
  };
}

MenuProgram menu_program(PrimaryDirectionsState& tables) {
  MenuProgram program;
  program.own_items[1] = program.own_items[2] = true;
  program.job = [&tables](pc::Machine& machine, DeskState& state) {
    directions_dispatch(machine, state, tables);
  };
  program.frame.cusp_frame = false;  // the speculum writes the cusps' poles and ascensions
  program.pair = directions_pair_export(tables);
  program.graphic = GraphicPrompt{.drawing_program = "ZEPHON", .column = 28};
  return program;
}

// State and tables are locals of this call, and the callbacks hold references to the tables, so
// both must stay in scope until run_menu_program returns.
void entry(pc::Machine& machine) {
  DeskState state;
  PrimaryDirectionsState tables;
  machine.screen().color(7, 0);
  run_menu_program(machine, state, menu_program(tables));
}

}  // namespace kiro::primary_directions
