// The solar directions of an event: each point of a return chart moved forward (PRO) or
// backward (RE) by its daily motion times the part of a year between the return and the event;
// and their aspects to the natal charts, every aspect within the orb making a hit.
#pragma once

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "platform/machine.h"
#include "programs/solar_return/solar_state.h"

namespace kiro::solar_return {

inline constexpr std::array<const char*, kDirectionKinds> kDirectionLabels = {
    "PRO-curr.", "PRO-pren.", " RE-curr.", " RE-pren."};
// Days of a year, 365.24 in single precision.
inline constexpr double kDaysPerSolarYear = 365.239990234375;

// solar_directions_positions: for the current event the days D(r) from each return to the
// event (to the event mirrored about the birth instant for the prenatal returns), the years
// Y(r) = D(r) / 365.24, and PRO = LON + Y |TRAVEL|, RE = LON - Y |TRAVEL| of points 1 to 11,
// raised by 360 when below 0.
void solar_directions_positions(const DeskState& state, SolarReturnState& solar);

// The hit line (67 characters): the directed and the natal longitude in the decimal-minute
// text, the two point names, the kind of direction with the letters of the return's and the
// natal chart, the signed angle with the degree sign, and the orb in minutes.
struct SolarHitText {
  double directed = 0;
  double natal = 0;
  int mover = 0;
  int fixed = 0;
  int kind = 0;
  int return_source = 0;  // Kr
  int natal_chart = 0;    // K
  double signed_angle = 0;
  double value = 0;  // the signed orb in minutes
};

// aspect_hit_text: line, mover and fixed of the hit just recorded.
void aspect_hit_text(results::HitList& hits, const SolarHitText& hit, AngleFormat& angle,
                     const NameTables& names);

// working_aspects_solar: pass p of the search, the directions of kind i of the returns of
// natal chart kr against the points of natal chart k: every moving point against every chart
// point but the Part of Fortune, each aspect within the orb a hit of its own, the value's sign
// reversed for the epoch's returns. The pass shows its line on row 6 + p with its hit count.
void working_aspects_solar(pc::Screen& screen, DeskState& state, SolarReturnState& solar, int p,
                           int k, int kr, int i);

// solar_aspect_search_driver: the passes of the current event (4 with one natal chart, 16
// with both) under " PLEASE WAIT ", and the event's hit count.
void solar_aspect_search_driver(pc::Screen& screen, DeskState& state, SolarReturnState& solar);

// ask_orbis_and_output: the orb in minutes until one other than 0 is typed, then the screen or
// the printer.
void ask_orbis_and_output(pc::Machine& machine, SearchSettings& search);

// solar_directions_search: the header texts of the aspect listing; the orb and the output
// when not yet asked; then, unless the event was searched before, the search, the sort and
// the listing on the screen or the printer, and the event's mark.
void solar_directions_search(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

}  // namespace kiro::solar_return
