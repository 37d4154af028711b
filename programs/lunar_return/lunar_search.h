// The sidereal lunar returns of an event: the current return, in the lunar month in which the
// Moon last passed the natal Moon at or before the event, and the prenatal return, the first
// after the date that mirrors the event about the birth instant. The target is the natal Moon
// advanced by the precession between birth and the return (taken backwards for the prenatal
// return); each instant found is bracketed from its start, refined by regula falsi and cast as
// the time of a return chart (chart 2 current, chart 3 prenatal).
#pragma once

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "engine/moon_longitude.h"
#include "platform/screen.h"
#include "prompts/search_screen.h"

namespace kiro::lunar_return {

inline constexpr int kCurrentReturn = 0;
inline constexpr int kPrenatalReturn = 1;

// The Moon as the search evaluates it: one cell moved 0.02 day back (held in single
// precision), then 0.01 day forward for each sample; light time on the motion per day with
// 173.142 in single precision.
inline constexpr InstantForm kLunarReturnMoon{
    .timing = {SampleClock::kRunningCell, kSingleTwoHundredths},
    .motion_scale = 100,
    .light_divisor = 173.14199829101562};

// The search screen on rows 18 to 21.
inline const prompts::SearchScreenForm kLunarSearchScreen{};

// One return: where its search started, its sidereal correction (degrees), the instant found
// (Julian day, ephemeris time) with its date (that of its chart once the chart is framed) and
// its chart's time, and the precession text of its listing.
struct LunarReturnRecord {
  double start = 0;
  double correction = 0;
  double found = 0;
  short steps = 0;
  bool met = false;  // the search met its tolerance: the Moon stands on its target
  std::string date_text;
  std::string time_text;
  std::string precession_text;
};

using LunarReturns = std::array<LunarReturnRecord, 2>;

// The bracket of one return: the difference d0 of the Moon from the natal Moon at the start,
// the side of the crossing the start lies on, two instants x1 and x2 whose differences d1 and
// d2 enclose the crossing, and the secant estimate between them.
struct LunarBracket {
  double d0;
  // SGN(d0); a Moon standing exactly on the natal Moon counts as just past it (current
  // return) or just short of it (prenatal), so that the crossing at the start is the one
  // bracketed and not the one a month away.
  double side;
  double x1, d1;
  double x2, d2;
  double estimate;
};

// The bracket from `start` in direction s (+1 current, -1 prenatal) about the natal Moon.
// Needs the fundamental arguments loaded.
LunarBracket lunar_return_bracket(Ephemeris& eph, double natal_moon, double start, double s);

// Both returns of the event held in chart 2 against the base chart: the labels of the return
// charts, the caption block and the progress lines on the screen, both records, and JD0, UT and
// ET fraction of charts 2 and 3 at their found instants. `event_jd0` is the event date's Julian
// day at 0h; the event's hours count, its DELTA T does not. Needs the fundamental arguments
// loaded; leaves the Moon-only flag set.
void lunar_return_search(pc::Screen& screen, DeskState& state, LunarReturns& returns,
                         double event_jd0);

}  // namespace kiro::lunar_return
