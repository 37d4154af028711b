// The positions pages of the natal charts from the result menu: one page per natal chart with
// its positions, RAMC, place and cusps beside the header chart's date, time and coordinates,
// its key bar HARDCOPY, EPOCH (on the radix page when both charts take part) and MENU, and its
// printout under the texts of the listing shown last.
#pragma once

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "programs/solar_return/solar_state.h"

namespace kiro::solar_return {

// print_natal_positions: the page of natal chart k on paper: the event's short heading and the
// title and header texts of the last listing, the positions with the header chart's place,
// LONG and LAT, two empty lines.
void print_natal_positions(pc::Printer& printer, DeskState& state, const SolarReturnState& solar,
                           int k);

// natal_positions_page: the page of natal chart k and its key bar; true when the user asked
// for the epoch page (E), false for the menu (M).
bool natal_positions_page(pc::Machine& machine, DeskState& state, const SolarReturnState& solar,
                          int k);

// show_natal_positions: the page of the one natal chart, or the radix page and, on E, the
// epoch page.
void show_natal_positions(pc::Machine& machine, DeskState& state, const SolarReturnState& solar);

}  // namespace kiro::solar_return
