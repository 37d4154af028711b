// Main-menu item 2 of KIRO_1: the primary directions of the base chart to the event date, their
// page, and their aspects in the hit-list viewer with its key bar, point search and printout.
#pragma once

#include <string>

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "results/directions.h"
#include "results/hit_list.h"
#include "results/hit_viewer.h"
#include "results/result_key_bar.h"
#include "results/speculum.h"

namespace kiro::primary_directions {

// The view-mode cell is KIRO_1's screen mode: kViewMenu leaves for the main menu,
// kViewPositions is a page (the directions, or item 1's positions or speculum), kViewAspects
// the aspect list.

// KIRO_1 keeps the hits of both directions in count slot 2.
inline constexpr int kCountSlot = 2;

// KIRO_1's own tables beside the desk's state.
struct PrimaryDirectionsState {
  results::SpeculumTable speculum;
  results::DirectionsState directions;
  results::HitList hits;
  results::Orb orb;
};

// The page "PRIMARY DIRECTIONS" under the listing header: the directed longitudes of chart K,
// direct on the left and converse on the right, with the directed RAMC, the arc and the cusps.
void show_directions_page(pc::Screen& screen, DeskState& state, const results::DirectionsState& d);

// The key bar under the directions page: M and C set the mode to the main menu, A to the
// aspects. The HARDCOPY item points to the print-screen key.
void positions_menu_keys(pc::Machine& machine, DeskState& state);

// The aspects of both directions against the chart with the orb: searched, sorted, shown in the
// viewer and, unless Esc left it, followed by the key bar under the list. The hit list is
// cleared afterwards.
results::ListExit show_direction_aspects(pc::Machine& machine, DeskState& state,
                                         PrimaryDirectionsState& tables);

// The key bar under the list: H prints the aspects, D searches them by point, C leaves.
void aspect_list_menu(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables);

// The item-2 driver: the directions of chart K (the chart-index cell), then the result menu
// and its pages until the user goes back to the main menu.
void primary_directions_run(pc::Machine& machine, DeskState& state, PrimaryDirectionsState& tables);

}  // namespace kiro::primary_directions
