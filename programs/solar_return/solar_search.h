// The sidereal solar returns of an event: for each natal chart taking part the current return
// (the last return of the Sun to its natal longitude advanced by the precession, at or before
// the event's birthday) and the prenatal return (found around the date that mirrors the
// current return about the birth instant, with the precession taken backwards); each return
// cast as a chart at the radix place, with the apparent positions and daily motions of the
// Sun to Pluto and the mean node.
#pragma once

#include <array>
#include <string>

#include "desk/desk_state.h"
#include "engine/chart_frame.h"
#include "engine/moon_longitude.h"
#include "platform/screen.h"
#include "programs/solar_return/solar_state.h"
#include "prompts/search_screen.h"

namespace kiro::solar_return {

// The Sun as the searches evaluate it: the Sun's series alone on the mean arguments 1 to 19,
// both samples from 0.02 day back (held in single precision), light time on the motion between
// the samples with 1.73142 in single precision.
inline constexpr InstantForm kSolarReturnSun{
    .body = kPointSun,
    .argument_rows = 19,
    .timing = {SampleClock::kRunningDay, kSingleTwoHundredths}};

// The exact search takes six steps at least.
inline constexpr short kSolarMinSteps = 6;
// The mean node of a return chart moves 0.05 degree a day backwards (single precision).
inline constexpr double kNodeTravel = -0.05000000074505806;

inline constexpr std::array<const char*, kReturnCount> kSolarReturnLabels = {
    "SOL curr.R", "SOL pren.R", "SOL curr.E", "SOL pren.E"};

// The frame of a return chart: no node in the position table, no cusps, no RAMC text, the
// RAMC at the radix's geographic longitude.
inline const FrameForm kReturnFrame{
    .node_in_table = false, .cusps = false, .ramc_text = false, .place_chart = 0};

// The search block of natal chart k on rows 5k + 10 to 5k + 13.
prompts::SearchScreenForm solar_search_screen(int k);

// sun_longitude_at_jd: the apparent geocentric longitude of the Sun at jd (degrees, not
// reduced). Needs the fundamental arguments loaded.
double sun_longitude_at_jd(Ephemeris& eph, double jd);

// The day number (noon) of the natal month and day (characters 1-2 and 4-5 of the natal date)
// in the year of the event's date (characters 7-10).
double birthday_day_number(const std::string& natal_date, const std::string& event_date);

// approx_return_date_chart: the approximate Julian days of returns 2k and 2k + 1 of natal chart
// k for the event with day number `event_day` and date `event_date`: the birthday of the
// event's year (of the year before when it falls after the event day), one secant step on the
// Sun across it, and the mirror of that date about the natal instant.
void approx_return_date_chart(Ephemeris& eph, const ChartState& chart, SolarReturnState& solar,
                              int k, double event_day, const std::string& event_date);

// solar_return_exact: for natal chart k the precession of both returns, the search block on
// the screen, the exact searches with their step counters and "O.K.", and the time of return
// charts 2k + 4 and 2k + 5 with their date, time and precession texts.
void solar_return_exact(pc::Screen& screen, DeskState& state, SolarReturnState& solar, int k);

// The frames of the return charts of the natal charts taking part, their nodes into the
// return positions.
void return_chart_frames(DeskState& state, SolarReturnState& solar);

// working_planets_return_chart: the Sun to Pluto of return chart c with their daily motion,
// the chart's label at row 5 and the body names as they are stored from row 7.
void working_planets_return_chart(pc::Screen& screen, DeskState& state, SolarReturnState& solar,
                                  int c);

// working_planets_returns: the " WORKING PLANETS " heading of the event, then the planets of
// every return chart of the event.
void working_planets_returns(pc::Screen& screen, DeskState& state, SolarReturnState& solar);

// The returns of the current event from the fundamental arguments on: the approximate dates,
// the exact searches, the frames, then the planets on a cleared screen.
// A return not found is held on the screen of the searches until a key is pressed.
void solar_returns(pc::Machine& machine, DeskState& state, SolarReturnState& solar);

}  // namespace kiro::solar_return
