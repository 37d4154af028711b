// The date and time of day with which a chart's instant is shown and written. A chart's UT can
// lie outside its day (a return chart whose UT is the found ephemeris time less DELTA T), and
// its time text can round up to 24h; the date and time shown must still name the chart's own
// instant.
#pragma once

#include <string>

#include "engine/angle_format.h"
#include "engine/names.h"

namespace kiro {

// An instant as a day and the hours into it. `day` is any Julian day that falls on the date
// (the Julian day at 0h of the date plus one half, for example), as jd_to_date_string reads it.
struct ShownInstant {
  double day = 0;
  double hours = 0;
};

// The instant `hours` after 0h of the date of `day`, brought into the day it falls on: hours
// below 0 belong to the days before, hours of 24 or more to the days after, and hours that the
// time text rounds up to 24h are 0h of the next day.
ShownInstant shown_instant(double day, double hours);

// The shown instant with its date text "MM/DD/YYYY" and its time text "HHhMMmSSs".
struct ChartDateTime {
  ShownInstant instant;
  std::string date;
  std::string time;
};
ChartDateTime chart_date_time(AngleFormat& f, double day, double hours, const NameTables& names);

}  // namespace kiro
