#include "engine/angle_format.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/chart_state.h"
#include "platform/failure.h"

namespace kiro {
namespace {

// 1E-9 held in single precision: a guard against a fraction held a hair below its value.
constexpr double kMinuteGuard = 9.999999717180685E-10;
constexpr double kPerUnit = 60;  // minutes per degree, seconds per minute
constexpr double kHalfSecond = 0.5;
constexpr double kHalfMinute = 30;  // seconds: mode 2 rounds above it to the next minute
constexpr double kSignDegrees = 30;
constexpr int kSigns = 12;
constexpr double kTenthsPerMinute = 10;

// The digits of a whole number, without the cast that a value beyond the integer range would
// make undefined. A value that is not a finite number has no digits: the charts are checked
// where they are computed, so reaching here with one is a fault of the program.
std::string whole(double n) {
  if (!std::isfinite(n)) throw pc::program_fault("an angle text of no finite number");
  constexpr double kIntegerRange = 1e18;
  char digits[400];
  char* last = digits + sizeof digits;
  auto end = std::fabs(n) < kIntegerRange
                 ? std::to_chars(digits, last, static_cast<long long>(n)).ptr
                 : std::to_chars(digits, last, n, std::chars_format::fixed, 0).ptr;
  return std::string(digits, end);
}

// n right-aligned in `width` characters.
std::string right_aligned(double n, size_t width) {
  std::string s = whole(n);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The degrees in two characters: the last two digits of a value of 100 or more.
std::string two_char_degrees(double d) {
  std::string s = right_aligned(d, 2);
  return s.substr(s.size() - 2);
}

std::string name_prefix(const NameTables& names, int point) {
  check_index(point, kMaxPoints, "point index");
  return names.PointNames[point].substr(0, 2);
}

// Degrees within the sign and the sign's abbreviation; 360 reached by the carries is 00 AR.
void sign_form(AngleTexts& t, double D, int point, const NameTables& names) {
  double n = INT(D / kSignDegrees) + 1;
  std::string degrees =
      two_digits(INT(fn_round2((D / kSignDegrees - INT(D / kSignDegrees)) * kSignDegrees)));
  std::string sign = sign_abbrev(names, saturated<int>(n));
  if (n > kSigns) {
    degrees = "00";
    sign = sign_abbrev(names, 1);
  }
  t.sign_form = name_prefix(names, point) + " " + degrees + sign + t.minutes_mark + t.seconds_mark;
}

// The angle to a tenth of a minute, half up, with 60 minutes carried into the degrees.
void decimal_minutes(AngleTexts& t, double A, const std::string& mark) {
  double D = INT(A);
  double tenths = INT(((A - D) * kPerUnit + kMinuteGuard) * kTenthsPerMinute + 0.5);
  if (tenths >= kPerUnit * kTenthsPerMinute) {
    tenths -= kPerUnit * kTenthsPerMinute;
    D += 1;
  }
  double m = INT(tenths / kTenthsPerMinute);
  std::string rest = two_digits(m) + "." + whole(tenths - m * kTenthsPerMinute) + kMinuteMark;
  t.decimal_minutes = mark + right_aligned(D, 3) + kDegreeSign + rest;
  t.decimal_minutes2 = mark + two_char_degrees(D) + kDegreeSign + rest;
}

// Degrees, minutes and seconds of |x| as the texts show them: the seconds rounded half up
// (whole minutes in mode 2), carried into the minutes and the minutes into the degrees.
struct ShownParts {
  double D, M, S;
};

ShownParts shown_parts(double x, double mode) {
  const double A = std::fabs(x);
  double D = INT(A);
  double M = (A - D) * kPerUnit + kMinuteGuard;
  // The seconds plus one half: INT(S) is the seconds rounded half up.
  double S = (M - INT(M)) * kPerUnit + kHalfSecond;
  if (S >= kPerUnit) {
    S = 0;
    M = M + 1;
  }
  if (mode == kFormatWholeMinutes && S > kHalfMinute) {
    M = M + 1;
    S = 0;
  }
  if (M >= kPerUnit) {
    M = 0;
    D = D + 1;
  }
  return {D, M, S};
}

}  // namespace

double shown_whole_units(double x) {
  return shown_parts(x, kFormatNormal).D;
}

std::string two_digits(double n) {
  std::string s = whole(n);
  return s.size() < 2 ? "0" + s : s;
}

void format_angle(AngleFormat& f, double x, int point, const NameTables& names) {
  const double mode = f.mode;
  f.mode = kFormatNormal;
  AngleTexts& t = f.texts;

  const double A = std::fabs(x);
  const auto [D, M, S] = shown_parts(x, mode);

  t.minutes = two_digits(INT(M));
  t.minutes_mark = t.minutes + kMinuteMark;
  if (mode == kFormatWholeMinutes) {
    t.seconds.clear();
    t.seconds_mark.clear();
  } else {
    t.seconds = two_digits(INT(S));
    t.seconds_mark = t.seconds + kSecondMark;
  }
  if (mode == kFormatSignForm) {
    sign_form(t, D, point, names);
    return;
  }
  if (mode == kFormatTime) {
    t.time = two_digits(D) + "h" + t.minutes + "m" + t.seconds + "s";
    return;
  }

  const std::string ms = t.minutes_mark + t.seconds_mark;
  t.degree_field = right_aligned(D, 3) + kDegreeSign;
  t.unsigned_text = t.degree_field + ms;
  t.degree_field2 = two_char_degrees(D) + kDegreeSign;
  t.signed_text = (x >= 0 ? "+" : "-") + t.degree_field2 + ms;
  t.named_text = name_prefix(names, point) + " " + t.unsigned_text;
  const std::string mark = x > 0 ? " " : (x == 0 ? "+" : "-");
  t.sign_or_blank = mark + t.unsigned_text;
  decimal_minutes(t, A, mark);
}

std::string unsigned_text(AngleFormat& f, double x, const NameTables& names, int point) {
  format_angle(f, x, point, names);
  return f.texts.unsigned_text;
}

std::string time_text(AngleFormat& f, double hours, const NameTables& names, int point) {
  f.mode = kFormatTime;
  format_angle(f, hours, point, names);
  return f.texts.time;
}

}  // namespace kiro
