/*
 * Shows the solar returns in two listings on the screen, and the first also on paper, from results
 * already held in SolarReturnState; only texts are made here. The search must have filled the
 * returns and positions, and solar_directions_positions the day differences and DIR, before a
 * listing is opened. A page and its printout take their header from page_texts and their lines
 * from return_point_line, so both carry the same data. solar_key_bar waits for a key and hands
 * back a page code, by which the listings go on or end. Angles are formatted through the shared
 * state.chart.angle, so a text is taken from it before the next one is formatted.
 */
#include "programs/solar_return/return_listings.h"

#include <cstdio>

#include "desk/key_input.h"
#include "desk/listings.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "programs/solar_return/aspect_listing.h"

namespace kiro::solar_return {
namespace {

constexpr const char* kReturnTitle = "SOLAR RETURN Sid.";
constexpr const char* kDiffDaysLabel = "diff. DAYS :";
constexpr const char* kPointsCaption = "LONG          LAT      TRAVEL";
constexpr const char* kDirectionsCaption = "SOLAR PRO        SOLAR RE";
constexpr int kPageTitleColumn = 34;
constexpr int kJdTitleColumn = 31;
constexpr int kRightTextColumn = 60;
constexpr int kCaptionRow = 8;
constexpr int kCaptionColumn = 12;
constexpr int kDirectionsCaptionColumn = 46;
constexpr int kLineColumn = 7;
constexpr int kRuleWidth = 70;
constexpr int kFirstPointRow = 10;
constexpr int kTableBarRow = 25;  // the direction tables' bar, on the last row
constexpr int kBarColumn = 10;
constexpr int kLastPage = 4;

// Listing 2: the entries of return r at column 15r + offset.
constexpr int kColumnStep = 15;
// Return 0 has its Julian day at column 20, return 1 at 15 + 20 = 35. The day and its blank take
// 13 characters, columns 20 to 32, so a wider entry would soon run into the next return.
constexpr int kPrecessionOffset = 21;
constexpr int kJdOffset = 20;
constexpr int kDiffOffset = 23;
constexpr int kTableOffset = 19;
constexpr int kReturnRowsStart = 7;
constexpr int kKindRow = 11;
constexpr int kKindColumn = 14;
constexpr int kTableRule = 12;
constexpr int kTableRow = 13;
constexpr int kTableBlankColumn = 17;
constexpr int kTableBlankWidth = 62;

// The mode must be set before the call to format_angle. It stays set in the shared AngleFormat
// afterwards, and return_point_line formats the latitude under it.
std::string sign_form(AngleFormat& angle, const NameTables& names, double x, int p) {
  angle.mode = kFormatSignForm;
  format_angle(angle, x, p, names);
  return angle.texts.sign_form;
}

// The texts of the page of return chart c under the listing's title and header texts.
ListingTexts page_texts(DeskState& state, const SolarReturnState& solar, int c) {
  // Charts are numbered from kFirstReturnChart, the arrays of returns and diff_days from 0. The
  // RAMC below is that of the natal chart the return belongs to, not of chart c.
  const int r = c - kFirstReturnChart;
  const ListingHeader& l = solar.listing;
  ListingTexts t = solar_listing_texts(solar, l.title, l.text[1], l.text[0], l.text[2]);
  const std::string ramc =
      "RAMC :" +
      unsigned_text(state.chart.angle, state.chart.record(natal_of_chart(c)).ramc, state.names);
  // Set after solar_listing_texts, so this row replaces whatever that call left in its place.
  t.third_row = HeaderRow{
      solar.returns[static_cast<size_t>(r)].precession_text,
      kDiffDaysLabel + using_fixed(solar.directions.diff_days[static_cast<size_t>(r)], 7, 2), ramc,
      kRightTextColumn};
  return t;
}

// The table of listing 2: the directions of kind offset x (0 PRO, 2 RE) of the returns shown.
void direction_table(pc::Screen& s, DeskState& state, const SolarReturnState& solar, int x) {
  s.cursor_on(false);
  for (int p = 1; p < kReturnPoints; ++p) {
    for (int kr = solar.charts.first(); kr <= solar.charts.last(); ++kr) {
      for (int j = kCurrent; j <= kPrenatal; ++j) {
        s.locate(kTableRow + p - 1, kColumnStep * return_index(kr, j) + kTableOffset);
        // x picks the table and j the return: the current return reads kind 0 for PRO and 2 for
        // RE, the prenatal one 1 and 3. The first index of DIR is therefore a kind of direction,
        // not a return number.
        s.print(sign_form(state.chart.angle, state.names, solar.directions.DIR(x + j, kr, p), p));
      }
    }
  }
}

}  // namespace

// The width is a minimum for snprintf, so a long number is never cut but grows past its field.
// With width 7 and 2 decimals, 1234.5 gives "1234.50" and just fits, while 12345.678 gives
// "%12345.68", nine characters, which shifts what follows on the line. A minus sign counts towards
// the width.
std::string using_fixed(double x, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, x);
  const std::string s = text;
  // Too wide for its field: the PC marked the overflow.
  return static_cast<int>(s.size()) > width ? "%" + s : s;
}

short solar_key_bar(pc::Machine& machine, int row, const std::string& hardcopy_label,
                    bool offer_continue) {
  pc::Screen& s = machine.screen();
  s.locate(row, kLineColumn);
  s.cursor_on(true);
  // The whole width is blanked first because the labels differ in length and CONTINUE may be
  // absent; otherwise parts of earlier text could remain between them.
  s.print(fn_blanks(kRuleWidth));
  s.locate(row, kBarColumn);
  bar_label(s, hardcopy_label.c_str(), 1, 3, "   ");
  if (offer_continue) bar_label(s, " CONTINUE ---> C ", 8, 3, "   ");
  bar_label(s, " MENU ---> M ", 6, 3, "");
  short code = kPageMenu;
  // Other keys fall through to another wait, so the caller gets one of the three page codes and
  // needs no check for an unknown key.
  for (bool done = false; !done;) {
    switch (wait_key_upper(machine)) {
      case 'C':
        // This break leaves only the switch. With CONTINUE not offered, C is ignored and the loop
        // waits for the next key.
        if (!offer_continue) break;
        code = kPageContinue;
        done = true;
        break;
      case 'H':
        code = kPagePrint;
        done = true;
        break;
      case 'M':
        code = kPageMenu;
        done = true;
        break;
      default:
        break;
    }
  }
  s.locate(row, kLineColumn);
  s.cursor_on(true);
  s.print(fn_blanks(kRuleWidth));
  return code;
}

std::string return_point_line(DeskState& state, const SolarReturnState& solar, int c, int p,
                              int after_latitude) {
  AngleFormat& angle = state.chart.angle;
  const NameTables& names = state.names;
  const ReturnPoint& point =
      solar.positions[static_cast<size_t>(c - kFirstReturnChart)][static_cast<size_t>(p)];
  const int kc = natal_of_chart(c);
  const int j = kind_of_chart(c);
  std::string line = sign_form(angle, names, point.lon, p) + "  ";
  // The latitude is read from signed_text, not from the sign form, and is copied into the line
  // before the next sign_form call reuses angle.
  format_angle(angle, point.lat, p, names);
  line += angle.texts.signed_text + fn_blanks(after_latitude);
  // The travel is held in degrees a day: 0.9856 becomes 59.14 minutes and is written as "
  // 59.14'".
  line += using_fixed(point.travel * kMinutesPerDegree, 7, 2) + "'   ";
  // DIR is indexed by the natal chart kc, while the positions above are indexed by the return.
  // Adding 2 to the kind turns PRO into RE for the same return.
  line += sign_form(angle, names, solar.directions.DIR(j, kc, p), p) + "    ";
  return line + sign_form(angle, names, solar.directions.DIR(j + 2, kc, p), p);
}

void print_solar_return_positions(pc::Printer& printer, DeskState& state,
                                  const SolarReturnState& solar, int c) {
  // The page texts are built again here, so printing does not depend on the page having been
  // shown. solar.listing must still hold the header texts of chart c, since page_texts reads them
  // from there.
  state.listing = page_texts(state, solar, c);
  print_listing_header(printer, state, solar_listing_form(natal_of_chart(c), kPageTitleColumn));
  printer.print_line(pc::LineBuilder()
                         .tab(kCaptionColumn)
                         .text(kPointsCaption)
                         .tab(kDirectionsCaptionColumn)
                         .text(kDirectionsCaption)
                         .str());
  printer.print_line(pc::LineBuilder().tab(kLineColumn).text(fn_rule_single(kRuleWidth)).str());
  // Slot 0 of the points is not listed; the lines run from point 1 to kReturnPoints - 1, as on the
  // screen.
  for (int p = 1; p < kReturnPoints; ++p) {
    printer.print_line(
        pc::LineBuilder().tab(kLineColumn).text(return_point_line(state, solar, c, p, 2)).str());
  }
  printer.print_line("");
  printer.print_line("");
  printer.end_listing();
}

short show_solar_return_positions(pc::Machine& machine, DeskState& state,
                                  const SolarReturnState& solar, int c, int page) {
  pc::Screen& s = machine.screen();
  state.listing = page_texts(state, solar, c);
  show_listing_header(s, state, solar_listing_form(natal_of_chart(c), kPageTitleColumn));
  s.locate(kCaptionRow, kCaptionColumn);
  s.cursor_on(false);
  s.print(kPointsCaption);
  s.locate(kCaptionRow, kDirectionsCaptionColumn);
  s.print(kDirectionsCaption);
  s.locate(kCaptionRow + 1, kLineColumn);
  s.print(fn_rule_single(kRuleWidth));
  for (int p = 1; p < kReturnPoints; ++p) {
    s.locate(kFirstPointRow + p - 1, kLineColumn);
    s.print(return_point_line(state, solar, c, p, 1));
  }
  // CONTINUE is left out on page 4 only, the last page when both natal charts are listed.
  const short code = solar_key_bar(machine, kKeyBarRow, " HARDCOPY ---> H ", page != kLastPage);
  // The printout is made after the key bar has been blanked. The code is still returned as
  // kPagePrint, so the caller can tell it from M.
  if (code == kPagePrint) print_solar_return_positions(machine.printer(), state, solar, c);
  return code;
}

void list_solar_return_times(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  ListingHeader& l = solar.listing;
  l.title = kReturnTitle;
  // This text is the same on each page and is set once; entries 0 and 2 change with the return and
  // are set in the loop.
  l.text[1] = "  \"   TIME : 12h00m00s";
  int page = 0;
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const int r = return_index(k, j);
      const int c = return_chart(r);
      // date_text and the time of the chart record are both written by solar_return_exact from the
      // same rounded instant, so they agree even when the time rounds up to the next day.
      l.text[0] = std::string(j == kCurrent ? "curr. date :" : "pren. date :") +
                  solar.returns[static_cast<size_t>(r)].date_text;
      l.text[2] = "  \"   time :" + state.chart.record(c).time;
      // Only M ends the listing early. After a printout the next page follows just as after C,
      // without showing the printed page again. The page number is raised before the call, so the
      // first page is 1.
      if (show_solar_return_positions(machine, state, solar, c, ++page) == kPageMenu) return;
    }
  }
}

void list_solar_return_jd(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  pc::Screen& s = machine.screen();
  const ChartRecord& h = state.chart.record(solar.charts.header());
  // This replaces the header texts left by the times listing. Entry 0 is the longitude, 1 the RAMC
  // and 2 the latitude, and the call below takes them in the order 1, 0, 2.
  solar.listing.text = {h.long_display, h.ramc_display, h.lat_display};
  const ListingHeader& l = solar.listing;
  state.listing = solar_listing_texts(solar, kReturnTitle, l.text[1], l.text[0], l.text[2]);
  show_listing_header(s, state, solar_listing_form(solar.charts.header(), kJdTitleColumn));

  // The order of the labels must match the rows written in the loop below: precession on row 7,
  // Julian day on 8, date on 9, difference on 10.
  const std::string labels[] = {"PRECESSION :", "JULIAN DAY :", " c/p  date :", "diff.DAYS  :"};
  for (int row = 0; row < 4; ++row) {
    s.locate(kReturnRowsStart + row, kLineColumn);
    s.print(labels[row]);
  }
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const int r = return_index(k, j);
      const SolarReturn& ret = solar.returns[static_cast<size_t>(r)];
      s.locate(kReturnRowsStart, kColumnStep * r + kPrecessionOffset);
      s.print(unsigned_text(state.chart.angle, ret.precession, state.names));
      s.locate(kReturnRowsStart + 1, kColumnStep * r + kJdOffset);
      // A present-day Julian day such as 2451545.0000 fills the twelve characters exactly.
      s.print(using_fixed(ret.exact, 12, 4) + " ");
      s.locate(kReturnRowsStart + 2, kColumnStep * r + kJdOffset);
      s.print(ret.date_text);
      s.locate(kReturnRowsStart + 3, kColumnStep * r + kDiffOffset);
      s.print(using_fixed(solar.directions.diff_days[static_cast<size_t>(r)], 7, 2));
    }
  }
  s.locate(kKindRow, kKindColumn);
  s.print("PRO : ");
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const int c = return_chart(return_index(k, j));
      s.locate(kKindRow, kColumnStep * return_index(k, j) + kTableOffset + 2);
      s.print(state.names.ChartTitles[static_cast<size_t>(c)]);
    }
  }
  s.locate(kTableRule, kLineColumn);
  s.print(fn_rule_single(kRuleWidth));
  direction_table(s, state, solar, 0);
  if (solar_key_bar(machine, kTableBarRow, " HARDCOPY ---> [PrtSc] ", true) != kPageContinue)
    return;
  // Only the table is blanked, columns 17 to 78 of each point's row, because the returns, titles
  // and rule above it stay valid for RE. A shorter RE text would otherwise leave the end of a PRO
  // text behind.
  for (int p = 1; p < kReturnPoints; ++p) {
    s.locate(kTableRow + p - 1, kTableBlankColumn);
    s.print(fn_blanks(kTableBlankWidth));
  }
  // " RE : " has the same six characters as "PRO : ", so it covers the old label completely.
  s.locate(kKindRow, kKindColumn);
  s.print(" RE : ");
  direction_table(s, state, solar, 2);
  // The code is dropped because H and M both end the listing here.
  solar_key_bar(machine, kTableBarRow, " HARDCOPY ---> [PrtSc] ", false);
}

}  // namespace kiro::solar_return
