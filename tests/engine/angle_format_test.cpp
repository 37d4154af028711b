/*
 * Runs format_angle over angles, modes and point indexes and compares the texts it leaves in the
 * AngleFormat it is given. The mode is set in that object before a call and is back to normal
 * after it, so a test that wants another form sets it anew each time. The texts stay in the object
 * too, and a mode that does not build a certain text leaves the one from an earlier call. The last
 * tests cover the limits: bad indexes and non-finite angles must throw, while huge finite angles
 * must still give digits.
 */
#include "engine/angle_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/chart_state.h"
#include "platform/failure.h"
#include "tests/engine/engine_fixtures.h"

namespace kiro {
namespace {

using testing_engine::program_names;

// Kept as a string of its own because a hex escape takes in all hex digits that follow it: written
// in one literal, the degree sign and the 30 behind it would be read as a single escape.
const std::string kDeg = "\xf8";

struct TextCase {
  const char* what;
  double x;
  double mode;
  // Index of the point whose name leads the named text and the sign form: here 1 gives SU, 2 gives
  // MO and 14 gives 11.
  int point;
  // A pointer to member picks the text to compare, so one loop serves every kind of text.
  std::string AngleTexts::*field;
  std::string expected;
};

// Rounding happens before the split into degrees, minutes and seconds, so carries run through.
// 359.9999 is 359 degrees 59'59.64", which becomes 360 degrees 00'00" in the degree text, while
// the sign form wraps to 00AR.
TEST(FormatAngle, TextsOfTheListedExamples) {
  const NameTables names = program_names();
  // In the sign form each sign takes 30 degrees: 45.5 is 15.5 into the second sign, hence
  // 15TA30'00". The sign-or-blank text has three states: a blank for positive, a plus for zero and
  // a minus for negative. Decimal minutes round to a tenth and may carry: 59.96 becomes 60.0 and
  // so adds a degree.
  const TextCase cases[] = {
      {"12.5125 minutes", 12.5125, 1, 0, &AngleTexts::minutes, "30"},
      {"12.5125 seconds", 12.5125, 1, 0, &AngleTexts::seconds, "45"},
      {"12.5125 unsigned", 12.5125, 1, 0, &AngleTexts::unsigned_text, " 12" + kDeg + "30'45\""},
      {"12.5125 signed", 12.5125, 1, 0, &AngleTexts::signed_text, "+12" + kDeg + "30'45\""},
      {"12.5125 sign-or-blank", 12.5125, 1, 0, &AngleTexts::sign_or_blank,
       "  12" + kDeg + "30'45\""},
      {"12.5125 decimal minutes", 12.5125, 1, 0, &AngleTexts::decimal_minutes,
       "  12" + kDeg + "30.8'"},
      {"12.5125 two-character decimal minutes", 12.5125, 1, 0, &AngleTexts::decimal_minutes2,
       " 12" + kDeg + "30.8'"},
      {"12.5125 named, Moon", 12.5125, 1, 2, &AngleTexts::named_text, "MO  12" + kDeg + "30'45\""},
      {"0 signed", 0, 1, 0, &AngleTexts::signed_text, "+ 0" + kDeg + "00'00\""},
      {"0 sign-or-blank", 0, 1, 0, &AngleTexts::sign_or_blank, "+  0" + kDeg + "00'00\""},
      {"-6.6469444 signed", -6.6469444, 1, 0, &AngleTexts::signed_text, "- 6" + kDeg + "38'49\""},
      {"-6.6469444 sign-or-blank", -6.6469444, 1, 0, &AngleTexts::sign_or_blank,
       "-  6" + kDeg + "38'49\""},
      {"-6.6469444 decimal minutes", -6.6469444, 1, 0, &AngleTexts::decimal_minutes,
       "-  6" + kDeg + "38.8'"},
      {"359.9999 reaches 360", 359.9999, 1, 0, &AngleTexts::unsigned_text,
       "360" + kDeg + "00'00\""},
      {"359.9999 sign form is 00 AR", 359.9999, 3, 1, &AngleTexts::sign_form, "SU 00AR00'00\""},
      {"45.5 sign form, Sun", 45.5, 3, 1, &AngleTexts::sign_form, "SU 15TA30'00\""},
      {"cusp 11 sign form", 345.25, 3, 14, &AngleTexts::sign_form, "11 15PI15'00\""},
      {"12.995 whole minutes", 12.995, 2, 0, &AngleTexts::unsigned_text, " 13" + kDeg + "00'"},
      {"12.995 whole minutes, no seconds", 12.995, 2, 0, &AngleTexts::seconds_mark, ""},
      {"12.995 whole minutes, signed", 12.995, 2, 0, &AngleTexts::signed_text,
       "+13" + kDeg + "00'"},
      {"29.5 seconds stay in mode 2", 10 + 29.4 / 3600, 2, 0, &AngleTexts::unsigned_text,
       " 10" + kDeg + "00'"},
      {"34.96 minutes to the tenth", 12 + 34.96 / 60, 1, 0, &AngleTexts::decimal_minutes,
       "  12" + kDeg + "35.0'"},
      {"59.96 minutes carry a degree", 12 + 59.96 / 60, 1, 0, &AngleTexts::decimal_minutes,
       "  13" + kDeg + "00.0'"},
      {"5.5 hours", 5.5, 4, 0, &AngleTexts::time, "05h30m00s"},
      {"23:59:59.6 rounds to 24h00m00s", 23 + 59.0 / 60 + 59.6 / 3600, 4, 0, &AngleTexts::time,
       "24h00m00s"},
      {"123.456789 two-character field", 123.456789, 1, 0, &AngleTexts::degree_field2, "23" + kDeg},
      {"123.456789 degree field", 123.456789, 1, 0, &AngleTexts::degree_field, "123" + kDeg},
      {"0.5 second rounds up", 1.0 / 7200, 1, 0, &AngleTexts::seconds, "01"},
      {"a value beyond any table keeps its digits", 1e20, 1, 0, &AngleTexts::degree_field,
       "100000000000000000000" + kDeg},
  };
  for (const TextCase& c : cases) {
    // A new object per case, so that a text left by an earlier case cannot pass for the result.
    AngleFormat f;
    f.mode = c.mode;
    format_angle(f, c.x, c.point, names);
    EXPECT_EQ(f.texts.*c.field, c.expected) << c.what;
  }
}

// Lengths are in bytes, the degree sign being one. The unsigned text has 3 digits, the sign, and
// two digits with a mark for minutes and again for seconds: 3 + 1 + 3 + 3 = 10. Whole minutes drop
// the last 3, giving 7.
TEST(FormatAngle, LengthsOfEveryText) {
  const NameTables names = program_names();
  AngleFormat f;
  format_angle(f, 12.5125, 3, names);
  // A reference, not a copy: the checks after the later calls read the new texts through it.
  const AngleTexts& t = f.texts;
  EXPECT_EQ(t.minutes_mark.size(), 3u);
  EXPECT_EQ(t.seconds_mark.size(), 3u);
  EXPECT_EQ(t.degree_field.size(), 4u);
  EXPECT_EQ(t.unsigned_text.size(), 10u);
  EXPECT_EQ(t.degree_field2.size(), 3u);
  EXPECT_EQ(t.signed_text.size(), 10u);
  EXPECT_EQ(t.named_text.size(), 13u);
  EXPECT_EQ(t.sign_or_blank.size(), 11u);
  EXPECT_EQ(t.decimal_minutes.size(), 10u);
  EXPECT_EQ(t.decimal_minutes2.size(), 9u);
  f.mode = kFormatWholeMinutes;
  format_angle(f, 12.5125, 3, names);
  EXPECT_EQ(t.unsigned_text.size(), 7u);
  EXPECT_EQ(t.named_text.size(), 10u);
  f.mode = kFormatSignForm;
  format_angle(f, 12.5125, 3, names);
  EXPECT_EQ(t.sign_form.size(), 13u);
}

TEST(FormatAngle, ModeIsResetAndModesThreeAndFourKeepTheDegreeTexts) {
  const NameTables names = program_names();
  AngleFormat f;
  // 7 stands for a mode outside the known ones; it must be reset like the others.
  for (double mode : {kFormatWholeMinutes, kFormatSignForm, kFormatTime, 7.0}) {
    f.mode = mode;
    format_angle(f, 5.5, 1, names);
    EXPECT_EQ(f.mode, kFormatNormal) << "mode " << mode;
  }
  // Relies on the loop having left the mode at normal: this call fills the degree texts that the
  // next two modes must not touch.
  format_angle(f, 100.25, 1, names);
  const std::string degrees = f.texts.unsigned_text;
  f.mode = kFormatSignForm;
  format_angle(f, 5.5, 1, names);
  EXPECT_EQ(f.texts.unsigned_text, degrees) << "mode 3 leaves the degree texts";
  // 100.25 had left 15 here, so 30 can only come from the 5.5 of this call.
  EXPECT_EQ(f.texts.minutes, "30") << "mode 3 refreshes the minutes";
  f.mode = kFormatTime;
  format_angle(f, 7.25, 1, names);
  EXPECT_EQ(f.texts.unsigned_text, degrees) << "mode 4 leaves the degree texts";
  // The time call was given 7.25, so a rebuilt sign form would show 07AR15 instead.
  EXPECT_EQ(f.texts.sign_form, "SU 05AR30'00\"") << "mode 4 leaves the sign form";
  f.mode = 7;  // an unknown mode acts as 1
  format_angle(f, 5.5, 1, names);
  EXPECT_EQ(f.texts.unsigned_text, "  5" + kDeg + "30'00\"");
}

TEST(FormatAngle, PointIndexOutOfRangeIsAProgramFault) {
  const NameTables names = program_names();
  AngleFormat f;
  // kMaxPoints is the first index past the end; the angle itself is valid, so only the index can
  // cause the failure.
  EXPECT_THROW(format_angle(f, 1, kMaxPoints, names), pc::Failure) << "a program fault";
  EXPECT_THROW(format_angle(f, 1, -1, names), pc::Failure);
}

// Every text of the angle, in the order of AngleTexts.
std::vector<std::string> all_texts(const AngleTexts& t) {
  // A text added to AngleTexts must be listed here as well, or the search for "nan" and "inf"
  // passes it by.
  return {t.minutes,         t.minutes_mark,     t.seconds,     t.seconds_mark, t.degree_field,
          t.unsigned_text,   t.degree_field2,    t.signed_text, t.named_text,   t.sign_or_blank,
          t.decimal_minutes, t.decimal_minutes2, t.sign_form,   t.time};
}

// Huge angles from damaged files: every form gives texts of digits, no "nan" or "inf", and no
// conversion is undefined (the sanitizer build checks the latter).
TEST(FormatAngle, HugeAnglesGiveDigitTexts) {
  const NameTables names = program_names();
  const double max = std::numeric_limits<double>::max();
  // Both ends of the double range, and with 4.9e-324 the smallest value above zero.
  for (double x : {1e308, -1e19, max, -max, 4.9e-324}) {
    for (double mode : {kFormatNormal, kFormatWholeMinutes, kFormatSignForm, kFormatTime}) {
      AngleFormat f;
      f.mode = mode;
      format_angle(f, x, 1, names);
      // The minutes are checked because each of the four modes fills them, the time form included.
      EXPECT_FALSE(f.texts.minutes.empty()) << x << " mode " << mode;
      for (const std::string& text : all_texts(f.texts)) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << x << " mode " << mode << ": " << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << x << " mode " << mode << ": " << text;
      }
    }
  }
}

// A value that is not a finite number has no text: it is a program fault (the charts are
// checked where they are computed), in every mode, and two_digits alike.
TEST(FormatAngle, NotFiniteAngleIsAProgramFault) {
  const NameTables names = program_names();
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
    for (double mode : {kFormatNormal, kFormatWholeMinutes, kFormatSignForm, kFormatTime}) {
      AngleFormat f;
      f.mode = mode;
      EXPECT_THROW(format_angle(f, x, 1, names), pc::Failure) << x << " mode " << mode;
    }
    // two_digits takes no mode, so one call per value is enough.
    EXPECT_THROW(two_digits(x), pc::Failure) << x;
  }
}

}  // namespace
}  // namespace kiro
