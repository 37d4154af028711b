// A chart's frame from its date, time and place: the time arguments, the ephemeris-time
// fraction, the mean lunar node, the true obliquity, the RAMC, the house cusps MC, 11, 12,
// ASC, 2 and 3 by the topocentric system of Polich and Page, and, once the planets are in,
// the Part of Fortune and the right ascension and declination of points 1 to 12. All work on
// the chart in the chart-index cell.
#pragma once

#include "engine/chart_state.h"
#include "engine/names.h"

namespace kiro {

// How a program's form of the chart frame differs from the common one.
struct FrameForm {
  // Days from J2000.0 straight from JD0 (the days from 1900 are then not kept).
  bool j2000_direct = false;
  // The mean node into LON and LAT of point 11; a chart kept outside PositionTable takes it
  // from the return value instead.
  bool node_in_table = true;
  // The house cusps 13 to 18 into LON, and with cusp_frame their POLE and OA.
  bool cusps = true;
  bool cusp_frame = true;
  // The RAMC display text of the chart.
  bool ramc_text = true;
  // The chart whose geographic longitude turns the sidereal time into the RAMC; -1 for the
  // chart itself (return charts stand at the radix place).
  int place_chart = -1;
};

// JD0 from the date text and UT from the time text of the chart, then chart_frame.
void chart_set_time(ChartState& s, const NameTables& names, const FrameForm& form = {});

// The frame of the chart; needs JD0, UT, DELTA T, longitude and latitude. Returns the mean
// lunar node in degrees. Sets the point-index cell to 0 for the RAMC text and runs it over the
// cusps 13 to 18 (it is left at 19).
double chart_frame(ChartState& s, const NameTables& names, const FrameForm& form = {});

// The cusp step of chart_frame on its own for the chart in the chart-index cell: its latitude
// in radians, then the cusps 13 to 18 (with their POLE and OA, as the form says) from the RAMC
// and the obliquity the chart holds, for a RAMC moved after the frame was cast.
void house_cusps_from_ramc(ChartState& s, const FrameForm& form = {});

// Part of Fortune, then RA and DE of points 1 to 12; needs LON and LAT of 1 to 11, the
// ascendant and the obliquity. The point-index cell is not touched.
void chart_equatorial(ChartState& s);

}  // namespace kiro
