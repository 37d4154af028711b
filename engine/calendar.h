// Date texts "MM/DD/YYYY" and Julian days: the Julian day at 0h UT of a date, and the date on
// which a Julian day falls. Both are integer algorithms carried out in doubles with INT as the
// floor.
#pragma once

#include <string>
#include <string_view>

namespace kiro {

// The Julian day at 0h UT of "MM/DD/YYYY" (ending in .5). The fields are read by position,
// the separators not examined; a missing or non-numeric field counts 0, and impossible days
// or months are converted by the formula. Dates up to 10/15/1582 are counted in the Julian
// calendar, later ones in the Gregorian.
double date_string_to_jd(std::string_view date);

// The numeric value of characters first to first + count - 1 (1-based) of a text, as far as
// the text reaches; 0 when they hold no number.
double text_field_value(std::string_view text, size_t first, size_t count);

// Hours from a time text "HHhMMmSSs": characters 1-2, 4-5 and 7-8, the separators not read.
double time_text_to_hours(std::string_view time);

// How a month or a day below 10 fills its two places: "02/09/1996" or, in the event lists,
// " 2/ 9/1996".
enum class DateFill { Zeros, Blanks };

// The Gregorian date "MM/DD/YYYY" on which jd falls, the day starting at 0h UT. The year is
// the last four characters of its number text, so a year below 1000 starts with a blank.
std::string jd_to_date_string(double jd, DateFill fill = DateFill::Zeros);

}  // namespace kiro
