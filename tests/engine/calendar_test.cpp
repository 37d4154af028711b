#include "engine/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kiro {
namespace {

struct DateCase {
  const char* date;
  double jd;
};

TEST(Calendar, DatesToJulianDayAtZeroHours) {
  const DateCase cases[] = {
      {"01/01/2000", 2451544.5}, {"02/29/2000", 2451603.5},
      {"03/01/2000", 2451604.5}, {"02/29/1996", 2450142.5},
      {"01/01/1900", 2415020.5}, {"10/16/1582", 2299161.5},  // the first Gregorian day
      {"10/15/1582", 2299170.5},                             // still counted in the Julian calendar
      {"10/04/1582", 2299159.5},                             // the last day of the Julian calendar
      {"01/01/0001", 1721423.5},                             // Julian calendar
      {"12/31/9999", 5373483.5}, {"01/05/1990", 2447896.5},
  };
  for (const DateCase& c : cases) EXPECT_EQ(date_string_to_jd(c.date), c.jd) << c.date;
}

TEST(Calendar, JulianDayToDateText) {
  const struct {
    double jd;
    const char* date;
  } cases[] = {
      {2451603.5, "02/29/2000"},  {2451604.5, "03/01/2000"}, {2415020.5, "01/01/1900"},
      {2415020.4, "12/31/1899"},  // the day starts at 0h UT
      {2415021.49, "01/01/1900"}, {2447896.5, "01/05/1990"}, {2299160.5, "10/15/1582"},
      {5373483.5, "12/31/9999"},  {2085937.5, "01/01/ 999"},  // a three-digit year: a blank
      {1721425.5, "01/01/ 1"},                                // the last four characters of " 1"
  };
  for (const auto& c : cases) EXPECT_EQ(jd_to_date_string(c.jd), c.date) << c.jd;
}

TEST(Calendar, MalformedTextsConvertByTheFormula) {
  // 13/45/1990: month 13 is January of the next year, day 45 runs on into February.
  EXPECT_EQ(date_string_to_jd("13/45/1990"), date_string_to_jd("02/14/1991"));
  // Short texts are read as far as they reach; missing fields count 0.
  EXPECT_EQ(date_string_to_jd("01/01/19"), date_string_to_jd("01/01/0019"));
  EXPECT_EQ(date_string_to_jd("03/0"), date_string_to_jd("03/00/0000"));
  EXPECT_EQ(date_string_to_jd(""), date_string_to_jd("00/00/0000"));
  EXPECT_EQ(date_string_to_jd("01-02-2003"), date_string_to_jd("01/02/2003"))
      << "separators are not examined";
  EXPECT_TRUE(std::isfinite(date_string_to_jd("ab/cd/efgh")));
}

TEST(Calendar, TimeTextToHours) {
  EXPECT_EQ(time_text_to_hours("12h00m00s"), 12);
  EXPECT_DOUBLE_EQ(time_text_to_hours("06h30m36s"), 6.51);
  EXPECT_DOUBLE_EQ(time_text_to_hours("06:30:36"), 6.51);
  EXPECT_EQ(time_text_to_hours("7"), 7) << "a short text reads as far as it reaches";
}

// Every day from 10/16/1582 to 12/31/9999 goes to its text and back to the same Julian day;
// the text has two-digit month and day and consecutive days never give the same text.
TEST(Calendar, EveryGregorianDayRoundTrips) {
  const double first = 2299161.5;
  const double last = 5373483.5;
  std::string previous;
  double worst = 0;
  double worst_jd = 0;
  int failures = 0;
  for (double jd = first; jd <= last; jd += 1) {
    std::string date = jd_to_date_string(jd);
    double back = date_string_to_jd(date);
    if (back != jd || date == previous || date[0] == ' ' || date[3] == ' ') {
      if (++failures <= 5) ADD_FAILURE() << jd << " gives " << date << " and back " << back;
      if (std::fabs(back - jd) > worst) {
        worst = std::fabs(back - jd);
        worst_jd = jd;
      }
    }
    previous = date;
  }
  EXPECT_EQ(failures, 0) << "largest difference " << worst << " days at JD " << worst_jd;
}

// Before the reform a text is read as a Julian-calendar date while a Julian day is written as
// its Gregorian date: reading and writing back shows the calendars' difference of that era.
TEST(Calendar, EarlyDatesAreReadInTheJulianCalendar) {
  const struct {
    const char* julian;
    const char* gregorian;
  } cases[] = {{"01/01/0100", "12/30/ 99"},
               {"03/01/0200", "03/01/ 200"},
               {"03/01/1500", "03/11/1500"},
               {"10/04/1582", "10/14/1582"}};
  for (const auto& c : cases) {
    EXPECT_EQ(jd_to_date_string(date_string_to_jd(c.julian)), c.gregorian) << c.julian;
  }
}

}  // namespace
}  // namespace kiro
