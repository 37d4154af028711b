// The star research: a celestial body entered by its ecliptic or its equatorial coordinates
// becomes point 19 of the program's chart, with its right ascension and declination or its
// longitude and latitude, and its oblique ascension and pole under the chart's house frame;
// the figures are shown for control and may be revised before the search.
#pragma once

#include <string>

#include "engine/chart_state.h"
#include "platform/machine.h"
#include "results/hit_list.h"

namespace kiro::directions_to_date {

// The largest |tan φ × tan δ| for which the star's ascensional difference is computed.
inline constexpr double kAscensionalLimit = 0.999999999999;

// The choices of the entry screen.
inline constexpr double kEclipticInput = 1;
inline constexpr double kEquatorialInput = 2;
inline constexpr double kStarEnd = 3;

struct Star {
  std::string name;
  int chart = 0;   // Ks, the chart whose point 19 the star is
  double phi = 0;  // the pole height in degrees, 0 when no pole was found
  bool revising = false;
};

// The chart of the star: CINT(selector − 7) for one chart; with both charts loaded the radix,
// which is also the chart of the listing headers.
int star_chart(double selector);

// Both rotations about the equinox by the obliquity ε (radians); degrees in and out, the
// longitude and the right ascension in [0, 360).
struct SkyPosition {
  double first = 0;   // longitude or right ascension
  double second = 0;  // latitude or declination
};
SkyPosition ecliptic_to_equatorial(double lon, double lat, double eps);
SkyPosition equatorial_to_ecliptic(double ra, double de, double eps);

// A number as a PRINT USING field of `width` characters with four decimals ("####.####" is
// width 9); a number too wide for it is shown whole after "%".
std::string using_fixed4(double x, int width);

// star_ascensional_difference: the star's OA/OD, pole tangent and PHI under the frame of its
// chart, or, for a star that never rises or never sets there, the message on row 18 and a
// cleared hit list with the three left at 0.
void star_ascensional_difference(pc::Screen& screen, ChartState& chart, Star& star,
                                 results::HitList& hits);

// star_from_ecliptic and star_from_equatorial: the two coordinates typed packed D.MMSS, the
// other pair computed, then the ascensional difference.
void star_from_ecliptic(pc::Machine& machine, ChartState& chart, Star& star,
                        results::HitList& hits);
void star_from_equatorial(pc::Machine& machine, ChartState& chart, Star& star,
                          results::HitList& hits);

// star_control_display: the figures on rows 15 and 16 and the revision question on row 19;
// true when the user asked for a revision (Y).
bool star_control_display(pc::Machine& machine, ChartState& chart, Star& star);

// star_base_figures: the entry screen, the conversion of the choice and the control display,
// again for every revision. Returns the last choice: 3 or more is END.
double star_base_figures(pc::Machine& machine, ChartState& chart, Star& star,
                         results::HitList& hits);

}  // namespace kiro::directions_to_date
