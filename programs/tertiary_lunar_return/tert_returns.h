// Main-menu item 7 of KIRO_3: the time from birth to the event mapped into tertiary time by the
// key TERT 1 or TERT 2, giving an operational date after birth and its mirror before birth;
// around each, the two instants at which the Moon passes a quarter point of the natal Moon
// shifted by the precession, listed with the dates they stand for back in the life.
#pragma once

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "platform/machine.h"

namespace kiro::tertiary_lunar_return {

// The key selection S of the sub-menu (M, back to the main menu, selects nothing).
inline constexpr short kSelectTert1 = 5;
inline constexpr short kSelectTert2 = 7;

// A key: days of life per day of tertiary time.
struct TertKey {
  short select;
  double days;
  const char* label;  // with its trailing blank
};
inline constexpr std::array<TertKey, 2> kTertKeys = {
    {{kSelectTert1, 27.3215824, "TERT 1 "}, {kSelectTert2, 13.3682664, "TERT 2 "}}};

// The key of a selection (5 or 7).
const TertKey& tert_key(short select);

// Returns: 0 current (after birth), 1 prenatal (before birth); points: 0 from, 1 to.
inline constexpr int kCurrent = 0;
inline constexpr int kPrenatal = 1;
inline constexpr int kFrom = 0;
inline constexpr int kTo = 1;

inline constexpr std::array<const char*, 2> kReturnLabels = {"Curr.", "Pren."};
// The phase of a from point by its quarter index; 4 names the to point in the progress line.
inline constexpr std::array<const char*, 5> kPhaseNames = {"Conj", "Quar", "Demi", "Quar",
                                                           "Last time"};
inline constexpr short kToPhase = 4;

// Step factors of the starting instants (single precision): degrees of the Moon per day when
// stepping back to before the from point, days from the from point to beyond the to point.
inline constexpr double kFromStepFactor = 11.800000190734863;
inline constexpr double kToStepDays = 7.699999809265137;
// A difference of the Moon beyond this crossed 0/360 degrees.
inline constexpr double kWrapLimit = 220;

// An instant (Julian day) with its date text and time text.
struct DatedInstant {
  double jd = 0;
  std::string date;
  std::string time;
};

// The operational dates, [key 0 TERT 1, 1 TERT 2][return].
using OperationalDates = std::array<std::array<DatedInstant, 2>, 2>;

// One phase point of a return.
struct TertReturnPoint {
  DatedInstant found;        // the instant found (ephemeris time)
  bool met = false;          // the search met its tolerance: the Moon stands on the point
  short phase = 0;           // quarter index, from points only
  DatedInstant operational;  // the date it stands for back in the life
};

// The pair for the drawing program as the return charts were cast: the code (8 for TERT 1,
// 9 for TERT 2) and the first line of each file.
struct CastPair {
  ExportCode code = 0;
  std::array<std::string, 2> labels;
};

// KIRO_3's own state beside the desk's.
struct TertiaryLunarReturnState {
  short select = 0;  // S: the key of the last search
  // The event's UT as loaded; chart 2 later holds the current return chart, whose UT differs.
  double event_ut = 0;
  OperationalDates operational;
  double prec = 0;                                       // degrees
  std::array<std::array<TertReturnPoint, 2>, 2> points;  // [return][from, to]
  CastPair cast;
};

// The instants of the job: the birth instant of the base chart and the event instant.
double birth_instant(const DeskState& state);
double event_instant(const DeskState& state, const TertiaryLunarReturnState& tert);

// x with its date text and with the time text of (x - INT(x + 0.5)) × 24 + 12 hours, as the
// operational dates have them; a time that rounds up to 24h is 00h00m00s of the next day.
DatedInstant operational_instant(DeskState& state, double x);
// x with its date text and with the time text of (x + 0.5 - INT(x + 0.5)) × 24 hours, as the
// found points have them; rounded up to 24h, likewise the next day.
DatedInstant found_instant(DeskState& state, double x);

// B + D / key and B - D / key for both keys, D the days from birth to the event.
void compute_operational_dates(DeskState& state, TertiaryLunarReturnState& tert);

// prec for the chosen key: the sidereal correction of the current operational date.
void precession_between(DeskState& state, TertiaryLunarReturnState& tert);

// The quarter point of return r that encloses its operational date with the next one: for the
// current return the last point the Moon passed at or before it, for the prenatal return the
// next one it reaches. Moon longitudes need not be reduced.
struct QuarterPoint {
  double point;  // degrees
  short phase;   // 0 to 3, a whole circle counting as 0
};
QuarterPoint quarter_point(double moon_at_op, double target, int r);

// The Moon's difference from a point, relative to the Moon at the operational date: a Moon
// more than 220 degrees from it has crossed 0/360 and is brought back by 360u (u the direction
// in time from the operational date to the search's start). A trial instant of the search has
// the point taken off first and the difference brought back; the start sample has the Moon
// itself brought back first, then the point taken off.
double trial_difference(double moon_at_op, double moon, double point, double u);
double start_difference(double moon_at_op, double moon, double point, double u);

// Return r (s = 1 - 2r) around its operational date `op`: the event row; then the from point
// (the quarter point enclosing op from before for the current return, from after for the
// prenatal one) and the to point (the next quarter point in the direction s from op), each
// found by the search with its progress on row 21 and listed on its row. Needs prec and the
// fundamental arguments loaded; leaves the Moon-only flag set.
void tert_lunar_search(pc::Screen& screen, DeskState& state, TertiaryLunarReturnState& tert, int r,
                       const DatedInstant& op);

// The listing of the chosen key: header, captions, and for both returns the search with its
// progress on row 21 and the rows of the points.
void tert_lunar_listing(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

// The sub-menu: the operational dates of both keys and the key choice; false for M (the job
// ends), otherwise S holds the key chosen.
bool tert_lunar_menu(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

// The job from the sub-menu on: sub-menu, listing and key bar, the return charts, until the
// user leaves for the main menu.
void tert_lunar_loop(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

// The job's entry after every load: the base chart's planets (read from their file when the
// hand-over record says exactly 1, computed otherwise), then the loop.
void tert_lunar_run(pc::Machine& machine, DeskState& state, TertiaryLunarReturnState& tert);

}  // namespace kiro::tertiary_lunar_return
