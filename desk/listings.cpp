/*
 * Lays out a chart's positions twice, by cursor addressing on the screen and line by line on the
 * printer, from shared column constants and shared text builders. The header comes first, then the
 * table, then a key bar on the screen or the closing lines on paper. Angle texts pass through the
 * one work area chart.angle, which each formatting call overwrites, so a text has to be taken
 * before the next call. The key bars report the user's choice through view_mode,
 * prenatal_requested and hardcopy_done in DeskState rather than by a return value.
 */
#include "desk/listings.h"

#include "desk/key_input.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/key_bar.h"

namespace kiro {
namespace {

constexpr int kCaptionColumn = 32;
constexpr int kCaptionRuleWidth = 59;
constexpr int kDateDisplayColumn = 59;
constexpr int kUtDisplayColumn = 62;
constexpr int kListedPoints = 12;  // the Sun to the Part of Fortune
constexpr int kCuspOffset = 6;     // printed line 7 carries cusp 13
constexpr int kPlaceLabelLength = 11;
constexpr int kPlaceShownLength = 17;
// Blanking covers 72 columns from column 7, so a bar drawn wider than that would leave its tail on
// the screen.
constexpr int kBarWidth = 72;
constexpr int kLunarBarWidth = 70;
constexpr int kOperationalRuleWidth = 18;

// Right-aligns the name: one of 10 characters starts at column 67 and ends at column 76, level
// with the end of the 70-character rules.
int name_tab(const std::string& name) {
  return kNameEndTab - static_cast<int>(name.size());
}

const ChartRecord& header_chart(const DeskState& state, const ListingForm& form) {
  return state.chart.record(form.header_chart < 0 ? state.base_chart : form.header_chart);
}

void text_row(pc::Screen& s, const std::string& left, const std::string& middle,
              const std::string& right, int right_column) {
  s.tab(kListingColumn);
  s.print(left);
  s.tab(kMiddleColumn);
  s.print(middle);
  s.tab(right_column);
  s.print_line(right);
}

// Same columns as the screen version, but the whole line is built before it is sent to the
// printer.
void text_row(pc::Printer& p, const std::string& left, const std::string& middle,
              const std::string& right, int right_column) {
  p.print_line(pc::LineBuilder()
                   .tab(kListingColumn)
                   .text(left)
                   .tab(kMiddleColumn)
                   .text(middle)
                   .tab(right_column)
                   .text(right)
                   .str());
}

// Leaves chart.angle.mode at the sign form, and position_line relies on that for its later
// format_angle calls. The text is returned as a copy, so it survives the next formatting.
std::string sign_form(ChartState& chart, const NameTables& names, int k, int i) {
  chart.angle.mode = kFormatSignForm;
  format_angle(chart.angle, chart.positions.LON(k, i), i, names);
  return chart.angle.texts.sign_form;
}

// Decides the drawing only. positions_footer_menu searches all the keys of the bar, so a key
// without a visible label still works.
bool label_shown(const BarKey& key, const DeskState& state, int k) {
  switch (key.shown) {
    case BarShown::Always:
      return true;
    case BarShown::UnlessPrinted:
      return state.hardcopy_done != 1;
    case BarShown::UnlessPrenatalChart:
      return k != kChartPrenatal;
    case BarShown::Never:
      return false;
  }
  return false;
}

void draw_positions_bar(pc::Screen& s, const DeskState& state, int k, const PositionsBar& bar) {
  s.locate(kKeyBarRow, kListingColumn);
  s.cursor_on(false);
  // The row is blanked first because a redraw can be shorter: once the listing is printed the
  // HARDCOPY label drops out and the others move left.
  s.print(fn_blanks(kBarWidth));
  s.locate(kKeyBarRow, kListingColumn);
  s.cursor_on(true);
  // Hidden labels are filtered out before drawing, so that gaps fall only between labels that are
  // really shown and none trails after the last.
  std::vector<const BarKey*> shown;
  for (const BarKey& key : bar.keys) {
    if (label_shown(key, state, k)) shown.push_back(&key);
  }
  for (size_t j = 0; j < shown.size(); ++j) {
    s.color(shown[j]->fg, shown[j]->bg);
    s.print(shown[j]->label);
    s.color(7, 0);
    if (j + 1 < shown.size()) s.print(fn_blanks(bar.gap));
  }
}

}  // namespace

HeaderRules header_rules_by_view_mode(double view_mode) {
  if (view_mode == kViewBareHeader) return {false, false};
  return {true, view_mode != kViewPositions};
}

void show_listing_header(pc::Screen& screen, const DeskState& state, const ListingForm& form) {
  screen.color(7, 0);
  screen.clear();
  screen.locate(form.title_row, 1);
  show_listing_header_here(screen, state, form);
}

void show_listing_header_here(pc::Screen& s, const DeskState& state, const ListingForm& form) {
  const ListingTexts& t = state.listing;
  const ChartRecord& base = header_chart(state, form);
  s.tab(form.title_column);
  s.print(t.title);
  if (!t.second_title.empty()) {
    s.tab(form.second_title_column);
    s.print(t.second_title);
  }
  s.tab(name_tab(state.chart.base_name));
  s.print_line(state.chart.base_name);
  s.tab(kListingColumn);
  s.print_line(fn_rule_double(kListingRuleWidth));
  text_row(s, t.left[0], t.middle[0], base.date_display, kDateDisplayColumn);
  text_row(s, t.left[1], t.middle[1], base.ut_display, kUtDisplayColumn);
  // The third text row is optional; when present it moves the rules, and the row where the cursor
  // ends, down by one.
  if (t.third_row)
    text_row(s, t.third_row->left, t.third_row->middle, t.third_row->right,
             t.third_row->right_column);
  // A form's own rules function replaces the choice by view_mode entirely.
  const HeaderRules rules =
      form.rules ? form.rules(state) : header_rules_by_view_mode(state.view_mode);
  if (rules.single_rule) {
    s.tab(kListingColumn);
    s.print_line(fn_rule_single(kListingRuleWidth));
  }
  if (rules.caption) {
    s.tab(kCaptionColumn);
    s.print_line(kAspectsCaption);
    s.tab(kListingColumn);
    s.print_line(fn_rule_single(kCaptionRuleWidth));
  }
}

// Either way the text has at most 17 characters: a place of 10 gives 7 + 10 = 17 with its label,
// and a longer one is cut to 17. From column 60 that ends at column 76, where the listing rules
// end.
std::string place_text(const std::string& place) {
  if (place.size() >= kPlaceLabelLength) return place.substr(0, kPlaceShownLength);
  return "PLACE: " + place;
}

RightColumn right_column_of(const ChartRecord& chart) {
  return {chart.place, chart.long_display, chart.lat_display};
}

std::string position_line(ChartState& chart, const NameTables& names, int k, int i) {
  std::string line = sign_form(chart, names, k, i);
  // A reference to the shared texts, not a copy: each format_angle call below changes what it
  // shows. Every text must therefore be appended to the line before the next angle is formatted.
  const AngleTexts& t = chart.angle.texts;
  format_angle(chart.angle, chart.positions.LAT(k, i), i, names);
  line += "  " + t.signed_text;
  format_angle(chart.angle, chart.positions.RA(k, i), i, names);
  line += "   " + t.unsigned_text;
  format_angle(chart.angle, chart.positions.DE(k, i), i, names);
  line += "  " + t.signed_text;
  return line;
}

void show_positions_screen(pc::Screen& screen, DeskState& state, int k) {
  show_positions_screen(screen, state, k, right_column_of(state.chart.record(k)));
}

void show_positions_screen(pc::Screen& s, DeskState& state, int k, const RightColumn& right) {
  // The caption goes on the cursor's row, but everything below is placed from R. The two must
  // agree: a header from row 1 with two text rows and the single rule leaves the cursor on row 6,
  // and R = 1 then puts the table's rule on row 7.
  const int R = state.listing.row_offset;
  s.tab(kPositionsCaptionColumn);
  s.print(kPositionsCaption);
  if (!state.listing.column60.empty()) {
    s.tab(kRightColumn);
    s.print(state.listing.column60);
  }
  s.locate(R + 6, kListingColumn);
  s.cursor_on(false);
  s.print(fn_rule_single(kListingRuleWidth));
  for (int i = 1; i <= kListedPoints; ++i) {
    s.locate(R + 6 + i, kListingColumn);
    s.print(position_line(state.chart, state.names, k, i));
  }
  // Rows R + 7 to R + 9 are those of points 1 to 3, so place, LONG and LAT stand beside them as
  // they do on paper.
  s.locate(R + 7, kRightColumn);
  s.print(place_text(right.place));
  s.locate(R + 8, kRightColumn);
  s.print(right.long_display);
  s.locate(R + 9, kRightColumn);
  s.print(right.lat_display);
  s.locate(R + 11, kCuspCaptionColumn);
  s.print(kHouseCusps);
  s.locate(R + 12, kCuspColumn);
  s.print(fn_rule_single(kCuspRuleWidth));
  for (int i = kPointMC; i <= kPointLastCusp; ++i) {
    // Point 13 lands on row R + 13, which is also the row of listed point 7 (R + 6 + 7). The
    // printed table makes the same pairing with kCuspOffset.
    s.locate(R + i, kCuspColumn);
    s.print(sign_form(state.chart, state.names, k, i));
  }
}

// The four labels take 64 columns and the three gaps of 2 take 6, so the full bar is 70 wide and
// stays within the 72 that are blanked.
PositionsBar submenu_positions_bar(std::function<void()> print, std::function<void()> on_submenu) {
  return {{{'H', BarAction::Hardcopy, " HARDCOPY ---> H ", 1, 3, BarShown::UnlessPrinted},
           {'P', BarAction::Prenatal, " PRENATAL ---> P ", 0, 3, BarShown::UnlessPrenatalChart},
           {'S', BarAction::SubMenu, " SUB-MENU ---> S ", 5, 3, BarShown::Always},
           {'M', BarAction::Menu, " MENU ---> M ", 6, 3, BarShown::Always}},
          2,
          std::move(print),
          std::move(on_submenu)};
}

// The visible labels take 63 columns and the three gaps of 3 take 9, which fills the 72 blanked
// columns exactly. A longer label or a wider gap needs a larger kBarWidth. The C entry is never
// drawn and so adds no gap.
PositionsBar aspects_positions_bar(std::function<void()> print) {
  return {{{'H', BarAction::Hardcopy, " HARDCOPY ---> H ", 1, 3, BarShown::UnlessPrinted},
           {'A', BarAction::Aspects, " ASPECTS ---> A ", 0, 3, BarShown::Always},
           {'P', BarAction::Prenatal, " PRENATAL ---> P ", 5, 3, BarShown::UnlessPrenatalChart},
           {'M', BarAction::Menu, " MENU ---> M ", 6, 3, BarShown::Always},
           {'C', BarAction::Menu, "", 0, 0, BarShown::Never}},
          3,
          std::move(print),
          {}};
}

// The outer loop draws the bar and the inner one waits for keys. A key that is not in the bar only
// waits again; a hardcopy goes back to the outer loop for a fresh bar; the other actions leave.
void positions_footer_menu(pc::Machine& machine, DeskState& state, int k, const PositionsBar& bar) {
  pc::Screen& s = machine.screen();
  for (bool leave = false; !leave;) {
    draw_positions_bar(s, state, k, bar);
    for (bool redraw = false; !leave && !redraw;) {
      const int code = wait_key_upper(machine);
      const BarKey* key = nullptr;
      // The search runs through to the end, so if a bar held the same key twice the later entry
      // would win.
      for (const BarKey& b : bar.keys) {
        if (b.key == code) key = &b;
      }
      if (key == nullptr) continue;
      switch (key->action) {
        case BarAction::Menu:
          state.view_mode = kViewMenu;
          leave = true;
          break;
        case BarAction::Hardcopy:
          // Set before the callback runs, so the program's print function finds the positions view
          // in the state. hardcopy_done follows after printing, and the redraw then omits the
          // label, though H can still print again.
          state.view_mode = kViewPositions;
          if (bar.print) bar.print();
          state.hardcopy_done = 1;
          redraw = true;
          break;
        case BarAction::Prenatal:
          state.prenatal_requested = 1;
          leave = true;
          break;
        case BarAction::SubMenu:
          // on_submenu runs with view_mode already changed, so an export step called from it sees
          // the new value.
          state.view_mode = kViewSubMenu;
          if (bar.on_submenu) bar.on_submenu();
          leave = true;
          break;
        case BarAction::Aspects:
          state.view_mode = kViewAspects;
          leave = true;
          break;
      }
    }
  }
  s.color(7, 0);
  s.locate(kKeyBarRow, kListingColumn);
  s.print(fn_blanks(kBarWidth));
  // Cleared on every way out, so the bar of the next chart offers HARDCOPY again.
  state.hardcopy_done = 0;
}

// Only S and P end the wait. The PrtSc label names a key that this loop does not act on.
void lunar_footer_menu(pc::Machine& machine, DeskState& state) {
  pc::Screen& s = machine.screen();
  s.locate(kLunarBarRow, kListingColumn);
  s.cursor_on(true);
  const std::pair<const char*, std::pair<int, int>> labels[] = {{" HARDCOPY ---> [PrtSc] ", {1, 3}},
                                                                {" POSITIONS ---> P ", {0, 3}},
                                                                {" SUB-MENU ---> S ", {6, 3}}};
  for (size_t j = 0; j < std::size(labels); ++j) {
    s.color(labels[j].second.first, labels[j].second.second);
    s.print(labels[j].first);
    s.color(7, 0);
    if (j + 1 < std::size(labels)) s.print("   ");
  }
  for (;;) {
    const int code = wait_key_upper(machine);
    if (code == 'S') {
      state.view_mode = kViewSubMenu;
      break;
    }
    if (code == 'P') {
      state.view_mode = kViewPositions;
      break;
    }
  }
  s.color(7, 0);
  s.locate(kLunarBarRow, kListingColumn);
  s.cursor_on(true);
  s.print(fn_blanks(kLunarBarWidth));
}

void print_position_line(pc::LineBuilder& line, ChartState& chart, const NameTables& names, int k,
                         int i) {
  chart.point = static_cast<short>(i);
  line.tab(kListingColumn).text(position_line(chart, names, k, i));
}

// Unlike the screen header, this one does not consult form.rules or view_mode: the single rule is
// printed every time and the aspects caption never.
void print_listing_header(pc::Printer& printer, const DeskState& state, const ListingForm& form) {
  const ListingTexts& t = state.listing;
  const ChartRecord& base = header_chart(state, form);
  pc::LineBuilder title;
  title.tab(form.printed_title_column).text(t.title);
  if (!t.second_title.empty()) title.tab(form.printed_second_title_column).text(t.second_title);
  printer.print_line(title.tab(name_tab(state.chart.base_name)).text(state.chart.base_name).str());
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_double(kListingRuleWidth)).str());
  text_row(printer, t.left[0], t.middle[0], base.date_display, kDateDisplayColumn);
  text_row(printer, t.left[1], t.middle[1], base.ut_display, kUtDisplayColumn);
  if (t.third_row) {
    text_row(printer, t.third_row->left, t.third_row->middle, t.third_row->right,
             t.third_row->right_column);
  }
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_single(kListingRuleWidth)).str());
}

void print_positions_table(pc::Printer& printer, DeskState& state, int k,
                           const RightColumn& right) {
  pc::LineBuilder caption;
  caption.tab(kPositionsCaptionColumn).text(kPositionsCaption);
  if (!state.listing.column60.empty()) caption.tab(kRightColumn).text(state.listing.column60);
  printer.print_line(caption.str());
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_single(kListingRuleWidth)).str());
  // Paper takes one line at a time, so each point line is completed with its right-hand text
  // before it is printed, where the screen version goes back up to fill the column.
  for (int i = 1; i <= kListedPoints; ++i) {
    pc::LineBuilder line;
    print_position_line(line, state.chart, state.names, k, i);
    switch (i) {
      case 1:
        line.tab(kRightColumn).text(place_text(right.place));
        break;
      case 2:
        line.tab(kRightColumn).text(right.long_display);
        break;
      case 3:
        line.tab(kRightColumn).text(right.lat_display);
        break;
      case 4:
        break;
      case 5:
        line.tab(kCuspCaptionColumn).text(kHouseCusps);
        break;
      case 6:
        line.tab(kCuspColumn).text(fn_rule_single(kCuspRuleWidth));
        break;
      default:
        line.tab(kCuspColumn).text(sign_form(state.chart, state.names, k, i + kCuspOffset));
        break;
    }
    printer.print_line(line.str());
  }
}

void print_positions_hardcopy(pc::Printer& printer, DeskState& state, int k,
                              const ListingForm& form, const ListingClosing& closing) {
  print_listing_header(printer, state, form);
  print_positions_table(printer, state, k, right_column_of(state.chart.record(k)));
  // A given closing replaces the two empty lines, so it has to print its own spacing. end_listing
  // is called here in both cases and does not belong in the closing.
  if (closing) {
    closing(printer);
  } else {
    printer.print_line("");
    printer.print_line("");
  }
  printer.end_listing();
}

void print_operational_dates(pc::Printer& printer, const std::string& from, const std::string& to) {
  printer.print_line("");
  printer.print_line(pc::LineBuilder()
                         .tab(kListingColumn)
                         .text("Operational Date : from  " + from + "  to  " + to)
                         .str());
  // The 18-character rule underlines just the words "Operational Date :", which are 18 characters
  // long and start at the same column.
  printer.print_line(
      pc::LineBuilder().tab(kListingColumn).text(fn_rule_double(kOperationalRuleWidth)).str());
  printer.print_line("");
  printer.print_line("");
}

}  // namespace kiro
