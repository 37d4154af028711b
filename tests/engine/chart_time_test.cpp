/*
 * Checks how a day number and an hour count become the date and time texts of a chart. The hours
 * may be negative or exceed a day, and rounding to whole seconds may carry into the next date.
 */
#include "engine/chart_time.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/names.h"

namespace kiro {
namespace {

TEST(ChartTime, DateAndTimeNameTheChartsInstant) {
  // Whole Julian day numbers fall at noon, so each stands for the civil day around it.
  constexpr double kSept1 = 2459094;  // noon of 09/01/2020
  constexpr double kJan1 = 2459216;   // noon of 01/01/2021
  struct Case {
    const char* what;
    double day, hours;
    const char* date;
    const char* time;
  };
  // 23h 59m 59.6s rounds to 24h and so becomes 0h of the next date. From 09/02, -0.64 h is 23.36 h
  // of the day before, or 23h21m36s.
  const Case cases[] = {
      {"within the day", kSept1, 12.5, "09/01/2020", "12h30m00s"},
      {"0h", kSept1, 0, "09/01/2020", "00h00m00s"},
      {"a second short of midnight", kSept1, 23 + 59 / 60.0 + 59.4 / 3600, "09/01/2020",
       "23h59m59s"},
      {"rounding up to 24h", kSept1, 23 + 59 / 60.0 + 59.6 / 3600, "09/02/2020", "00h00m00s"},
      {"a hair below 24h", kSept1, 23.99999999, "09/02/2020", "00h00m00s"},
      {"negative", kSept1 + 1, -0.64, "09/01/2020", "23h21m36s"},
      {"negative across the year", kJan1, -1, "12/31/2020", "23h00m00s"},
      {"a hair below 0h", kSept1, -1e-12, "09/01/2020", "00h00m00s"},
      {"a day and more after", kSept1, 25.5, "09/02/2020", "01h30m00s"},
      {"a day and more before", kSept1, -24.5, "08/30/2020", "23h30m00s"},
  };
  NameTables names;
  for (const Case& c : cases) {
    AngleFormat f;
    const ChartDateTime d = chart_date_time(f, c.day, c.hours, names);
    EXPECT_EQ(d.date, c.date) << c.what;
    EXPECT_EQ(d.time, c.time) << c.what;
    // The format's mode must be normal after the call.
    EXPECT_EQ(f.mode, kFormatNormal) << c.what;
  }
}

TEST(ChartTime, ShownInstantKeepsAnInstantWithinItsDay) {
  const ShownInstant s = shown_instant(2459095, -0.64);
  EXPECT_EQ(s.day, 2459094);
  // Near, because adding 24 to -0.64 rounds.
  EXPECT_NEAR(s.hours, 23.36, 1e-12);
  const ShownInstant t = shown_instant(2459094, 7.25);
  EXPECT_EQ(t.day, 2459094);
  EXPECT_EQ(t.hours, 7.25) << "an instant within its day is left exactly as it is";
}

}  // namespace
}  // namespace kiro
