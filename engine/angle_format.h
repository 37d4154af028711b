// The one routine through which every shown or printed angle passes: from one value it makes
// the degree, minute and second texts in all their layouts, the zodiac-sign form and the time
// text at once; the caller picks the text it needs.
#pragma once

#include <string>

#include "engine/names.h"

namespace kiro {

// Code page 437 marks of the angle texts.
inline constexpr char kDegreeSign = static_cast<char>(248);
inline constexpr char kMinuteMark = '\'';
inline constexpr char kSecondMark = '"';

// The modes of format_angle; any other value acts as kFormatNormal.
inline constexpr double kFormatNormal = 1;
inline constexpr double kFormatWholeMinutes = 2;
inline constexpr double kFormatSignForm = 3;
inline constexpr double kFormatTime = 4;

// The texts made from one value. Modes 1 and 2 refresh everything but sign_form and time;
// mode 3 refreshes only the minute and second texts and sign_form, mode 4 only those and
// time: the other texts keep the values of the previous call.
struct AngleTexts {
  std::string minutes;           // two digits
  std::string minutes_mark;      // minutes + '
  std::string seconds;           // two digits; empty in mode 2
  std::string seconds_mark;      // seconds + "; empty in mode 2
  std::string degree_field;      // degrees right-aligned in 3 + degree sign
  std::string unsigned_text;     // degree_field + minutes_mark + seconds_mark
  std::string degree_field2;     // degrees in 2 (last two digits) + degree sign
  std::string signed_text;       // "+" or "-" + degree_field2 + minutes_mark + seconds_mark
  std::string named_text;        // two letters of the point name + blank + unsigned_text
  std::string sign_or_blank;     // blank (> 0), "+" (= 0) or "-" (< 0) + unsigned_text
  std::string decimal_minutes;   // mark + degree_field + MM.m'
  std::string decimal_minutes2;  // mark + degree_field2 + MM.m'
  std::string sign_form;         // mode 3: name, degrees in the sign, sign, minutes, seconds
  std::string time;              // mode 4: HHhMMmSSs
};

// The format-mode cell and the texts it governs.
struct AngleFormat {
  double mode = kFormatNormal;  // back to kFormatNormal after every call
  AngleTexts texts;
};

// A whole number as at least two digits: "0" and the digit below 10.
std::string two_digits(double n);

// The whole degrees (or hours) of |x| as the texts of modes 1, 3 and 4 show them, after the
// rounded seconds have carried: 23.99999 hours show as 24h00m00s, so this gives 24.
double shown_whole_units(double x);

// Formats x (degrees, or hours for the time text) into f.texts by f.mode and resets the mode
// to 1. The point index selects the name of the named and sign-form texts. The texts of a
// value that is not a finite number (and two_digits of one) are a fault of the program: the
// error report, never a text.
void format_angle(AngleFormat& f, double x, int point, const NameTables& names);

// format_angle, then the one text a caller takes: the unsigned text (by the mode f holds) and
// the time text HHhMMmSSs (mode 4 set first).
std::string unsigned_text(AngleFormat& f, double x, const NameTables& names, int point = 0);
std::string time_text(AngleFormat& f, double hours, const NameTables& names, int point = 0);

}  // namespace kiro
