// The units of time and angle and the two epochs from which the suite counts its days. Every
// routine that converts between them takes the number from here.
#pragma once

namespace kiro {

inline constexpr double kHoursPerDay = 24;         // hours
inline constexpr double kMinutesPerHour = 60;      // minutes of time
inline constexpr double kSecondsPerHour = 3600;    // seconds of time
inline constexpr double kSecondsPerDay = 86400;    // seconds of time
inline constexpr double kHalfDay = 0.5;            // days: from midnight to noon
inline constexpr double kDaysPerCentury = 36525;   // days, the Julian century
inline constexpr double kFullTurn = 360;           // degrees
inline constexpr double kHalfTurn = 180;           // degrees
inline constexpr double kMinutesPerDegree = 60;    // minutes of arc
inline constexpr double kSecondsPerDegree = 3600;  // seconds of arc
inline constexpr double kDegreesPerHour = 15;      // degrees of hour angle per sidereal hour

inline constexpr double kJd1900 = 2415020;  // JD of 1900 January 0.5, where T = 0
inline constexpr double kJ2000 = 2451545;   // JD of 2000 January 1.5 (J2000.0)

}  // namespace kiro
