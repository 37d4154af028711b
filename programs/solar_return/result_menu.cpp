/*
 * Asks which chart points the directions are searched against, and runs the result menu of the
 * current event. The combination menu turns the answer into point ranges in SearchSettings. The
 * result menu is redrawn after each key it serves itself, and returns only for C, X, M and A,
 * which event_menu acts on. Its lines depend on whether the event's aspects are listed, on the
 * output mode, on a printout just made and on the event's place in the list.
 */
#include "programs/solar_return/result_menu.h"

#include "desk/key_input.h"
#include "desk/main_menu.h"
#include "engine/angles.h"
#include "programs/solar_return/aspect_listing.h"
#include "programs/solar_return/natal_positions.h"
#include "programs/solar_return/return_listings.h"

namespace kiro::solar_return {

using namespace prompts;

namespace {

constexpr int kMenuColumn = 17;  // the framed menu's, which the heading lines up with
constexpr int kHeadingRow = 3;
constexpr int kHeadingWidth = 48;  // the event heading and its blanks
constexpr int kMenuRow = 5;
constexpr int kQuestionColumn = 15;
constexpr int kAnswerRow = 16;
constexpr int kAnswerColumn = 62;
constexpr int kAnswerWidth = 19;  // to the end of the row
constexpr int kLastCombination = 3;

}  // namespace

void solar_return_title_box(pc::Screen& screen) {
  draw_title_box(screen, " SOLAR RETURN ", 34);
}

void solar_combination_menu(pc::Machine& machine, SearchSettings& search) {
  pc::Screen& s = machine.screen();
  solar_return_title_box(s);
  s.locate(10, kQuestionColumn);
  s.print("CHOOSE one of the following combinations ");
  const char* items[] = {"PLANETS directed to PLANETS             -----> 1",
                         "PLANETS directed to HOUSE CUSPS         -----> 2",
                         "PLANETS to PLANETS and to HOUSE CUSPS   -----> 3"};
  for (int i = 0; i < 3; ++i) {
    s.locate(12 + i, kQuestionColumn);
    s.print(items[i]);
  }
  double answer = 0;
  // The asked flag forces the first pass, since the starting answer 0 would be refused anyway and
  // nothing needs wiping yet.
  for (bool asked = false; !asked || answer > kLastCombination || answer < 1; asked = true) {
    if (asked) {
      // The refused answer goes before the question is asked again.
      s.locate(kAnswerRow, kAnswerColumn);
      s.print(fn_blanks(kAnswerWidth));
    }
    s.locate(kAnswerRow, kQuestionColumn);
    s.print("Please INSERT one number                -----> ");
    // The prompt is 47 characters long, so from column 15 it ends at 61 and this reversed blank
    // marks the input cell at column 62.
    s.color(0, 7);
    s.print(" ");
    s.locate(kAnswerRow, kAnswerColumn);
    s.cursor_on(true);
    s.cursor_shape(1, 7);
    answer = machine.input_number(false);
    s.color(7, 0);
  }
  // First and last chart point for answers 1, 2 and 3, both included; the third range runs from
  // the first planet through the last cusp.
  const int chart_ranges[][2] = {{1, kPointNode}, {kPointMC, kPointLastCusp}, {1, kPointLastCusp}};
  for (int choice = 1; choice <= kLastCombination; ++choice) {
    // An answer such as 2.5 passes the range test above but equals no choice, so the settings stay
    // as they were.
    if (answer != choice) continue;
    search.c1 = chart_ranges[choice - 1][0];
    search.c2 = chart_ranges[choice - 1][1];
    search.m1 = 1;
    search.m2 = kPointNode;
  }
}

std::vector<std::string> result_menu_lines(const SolarReturnState& solar, int n) {
  // Once the aspects are listed, the search line A gives way to the lines that print, repeat or
  // filter them.
  const bool searched = solar.events.aspects_listed[static_cast<size_t>(n)] == 1;
  std::vector<std::string> lines{""};
  if (!searched)
    lines.push_back(menu_item(std::string("    ASPECTS SOLAR ---") + '\x1a' + " R/E   ", 'A'));
  lines.push_back(menu_item("    POSITIONS of SOLAR       ", " 1 or 2 "));
  lines.push_back("");
  if (searched) {
    // HARDCOPY is left out when the search already printed its result, and on the menu drawn
    // directly after H.
    if (solar.search.print_mode != prompts::Output::Printer && solar.hardcopy != 1) {
      lines.push_back(menu_item("    HARDCOPY of DIRECTIONS   ", 'H'));
    }
    lines.push_back(menu_item("    Repeat OUTPUT (Screen)   ", 'R'));
    lines.push_back(menu_item("    Search for DIRECTIONS    ", 'D'));
  }
  // With three events, event 2 offers X, while event 3 offers M and C instead.
  if (n < solar.events.last) {
    lines.push_back(menu_item("    NEXT EVENT               ", 'X'));
  } else {
    lines.push_back(menu_item("    More EVENTS              ", 'M'));
    lines.push_back(menu_item("    New COMBINATION          ", 'C'));
  }
  lines.push_back("");
  lines.push_back(menu_item("    POSITIONS of RADIX/EPOCH ", 'P'));
  lines.push_back(menu_item("    Start with NEW DATA      ", 'N'));
  lines.push_back(menu_item("    END of program           ", 'E'));
  lines.push_back("");
  return lines;
}

char solar_result_menu(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  pc::Screen& s = machine.screen();
  for (;;) {
    s.color(7, 0);
    s.clear();
    // event_progress_header must have set this heading for the current event.
    const std::string& heading = solar.heading.long_heading;
    s.locate(kHeadingRow, kMenuColumn);
    s.color(14, 1);
    s.print(heading + fn_blanks(kHeadingWidth - static_cast<double>(heading.size())));
    s.color(7, 0);
    draw_framed_menu(s, kMenuRow, result_menu_lines(solar, solar.n));

    const int key = wait_key_upper(machine);
    // Cleared before the key is served, so that only H can set it again: the HARDCOPY line comes
    // back after the next key.
    solar.hardcopy = 0;
    switch (key) {
      case 'N':
        // No break is needed, because starting the main program leaves this one; end_program below
        // ends it likewise.
        machine.start_program(kMainProgram);
      case 'E':
        s.clear();
        machine.end_program();
      case 'P':
        show_natal_positions(machine, state, solar);
        break;
      case 'R':
        show_solar_aspects(machine, state, solar);
        break;
      case '1':
        list_solar_return_times(machine, state, solar);
        break;
      case '2':
        list_solar_return_jd(machine, state, solar);
        break;
      case 'H':
        print_solar_aspects(machine.printer(), state, solar);
        solar.hardcopy = 1;
        break;
      case 'D':
        filter_hits_by_body(machine, state, solar);
        break;
      case 'C':
      case 'X':
      case 'M':
      case 'A':
        // wait_key_upper has already made the key a capital, so event_menu compares with capitals
        // only.
        return static_cast<char>(key);
      default:
        break;
    }
  }
}

}  // namespace kiro::solar_return
