#include "programs/progressions/progressed_instants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/calendar.h"

namespace kiro::progressions {
namespace {

constexpr double kBirth1985 = 2446135.1041666665;  // 03/10/1985 14h30m00s UT
constexpr double kEvent2010 = 2455266.0;           // 03/10/2010 12h00m00s UT
constexpr double kJan2000 = 2451544.5;             // 01/01/2000 0h UT
constexpr double kHourTolerance = 1e-6;

// Civil dates and times of the progressed instants, taken from an independent calendar
// (birth + age / divisor days, counted in seconds of civil time).
TEST(ProgressedInstants, ReferenceDatesAndTimes) {
  struct Case {
    double birth, event;
    int entry;
    const char* date;
    double hours;
  };
  const Case cases[] = {
      {kBirth1985, kEvent2010, 1, "04/04/1985", 12.851130586388889},  // BIJA PRO
      {kBirth1985, kEvent2010, 2, "02/13/1985", 16.14886941361111},   // BIJA RE
      {kBirth1985, kEvent2010, 3, "04/04/1985", 14.489561720555555},  // SECOND PRO
      {kBirth1985, kEvent2010, 4, "02/13/1985", 14.510438279444445},  // SECOND RE
      {kBirth1985, kEvent2010, 5, "02/07/1986", 19.32019963833333},   // TERT I PRO
      {kBirth1985, kEvent2010, 6, "04/10/1984", 9.679800361666667},   // TERT I RE
      {kBirth1985, kEvent2010, 7, "01/22/1987", 15.1640480475},       // TERT II PRO
      {kBirth1985, kEvent2010, 8, "04/27/1983", 13.8359519525},       // TERT II RE
      // 36524.21875 days of life: SECOND gives 100 days exactly, both ways across a year end.
      {kJan2000, kJan2000 + 36524.21875, 3, "04/10/2000", 0},
      {kJan2000, kJan2000 + 36524.21875, 4, "09/23/1999", 0},
      {kJan2000, kJan2000 + 36524.21875, 1, "04/09/2000", 17.446161445555557},
      {kJan2000, kJan2000 + 36524.21875, 8, "07/08/1992", 20.203046581944445},
  };
  for (const Case& c : cases) {
    const ProgressedInstant e = progressed_instants(c.birth, c.event).at(c.entry);
    EXPECT_EQ(e.date, c.date) << "entry " << c.entry << " of birth " << c.birth;
    EXPECT_NEAR(e.hours, c.hours, kHourTolerance) << "entry " << c.entry << " of birth " << c.birth;
  }
}

// The divisors are the exact values the keys always used: whole numbers of days come out
// exactly where the age is a whole multiple of them.
TEST(ProgressedInstants, WholeDaysOfProgression) {
  struct Case {
    int key;  // 1 to 4
    double age;
    double days;
    double tolerance;
  };
  const Case cases[] = {
      {2, 36524.21875, 100, 0},        // SECOND, 365.2421875 and not 365.2422
      {1, 3662.423095703125, 10, 0},   // BIJA, 366.2423095703125 and not 366.2423
      {4, 13.3682664, 1, 1e-9},        // TERT II
      {3, 27.3215824 * 12, 12, 1e-9},  // TERT I
  };
  for (const Case& c : cases) {
    const double b = kJan2000 - kJdOffset;
    const ProgressionTable table = progressed_instants(kJan2000, kJan2000 + c.age);
    EXPECT_NEAR(table.at(2 * c.key - 1).t - b, c.days, c.tolerance) << "PRO of key " << c.key;
    EXPECT_NEAR(b - table.at(2 * c.key).t, c.days, c.tolerance) << "RE of key " << c.key;
  }
}

TEST(ProgressedInstants, EventAtTheBirthInstant) {
  const ProgressionTable table = progressed_instants(kBirth1985, kBirth1985);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(table.at(i).t, kBirth1985 - kJdOffset) << "entry " << i;
    EXPECT_EQ(table.at(i).date, "03/10/1985") << "entry " << i;
    EXPECT_NEAR(table.at(i).hours, 14.5, kHourTolerance) << "entry " << i;
  }
}

// Over ages of a day to a century, forward and backward, every entry's time lies in [0, 24),
// its midnight is a Julian day ending in .5, and its date text starts at that midnight.
TEST(ProgressedInstants, CivilDateAndMidnightOfEveryEntry) {
  double worst_midnight = 0, worst_date = 0;
  int checked = 0;
  for (double age = -40000; age <= 40000; age += 97.3) {
    const ProgressionTable table = progressed_instants(kBirth1985, kBirth1985 + age);
    for (int i = 1; i <= 8; ++i) {
      const ProgressedInstant& e = table.at(i);
      ASSERT_GE(e.hours, 0) << "age " << age << " entry " << i;
      ASSERT_LT(e.hours, 24) << "age " << age << " entry " << i;
      const double jd0 = e.t - e.hours / 24 + kJdOffset;
      worst_midnight = std::max(worst_midnight, std::fabs(jd0 - (std::floor(jd0) + 0.5)));
      worst_date = std::max(worst_date, std::fabs(date_string_to_jd(e.date) - jd0));
      ++checked;
    }
  }
  EXPECT_GT(checked, 6000);
  EXPECT_LT(worst_midnight, 1e-9) << "JD0 off a midnight by " << worst_midnight << " days";
  EXPECT_LT(worst_date, 1e-9) << "date text off JD0 by " << worst_date << " days";
}

// An instant a fraction of a second before midnight keeps its hours for its chart and is shown
// as 0h of the next day.
TEST(ProgressedInstants, RoundedUpToMidnightTheNextDay) {
  const double t = kJan2000 - kJdOffset + 1 - 0.25 / 86400;
  const ProgressedInstant e = progressed_instant(t);
  EXPECT_NEAR(e.hours, 24 - 0.25 / 3600, 1e-9);
  EXPECT_EQ(e.shown_hours, 0);
  EXPECT_EQ(e.date, "01/02/2000");
  const ProgressedInstant noon = progressed_instant(kJan2000 - kJdOffset + 0.5);
  EXPECT_EQ(noon.shown_hours, noon.hours);
  EXPECT_EQ(noon.date, "01/01/2000");
}

}  // namespace
}  // namespace kiro::progressions
