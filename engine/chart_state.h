// The tables in which a program keeps its charts: the positions of every point of every chart
// (PositionTable), the date, place and frame of each chart (ChartRecord), the time arguments of
// the last chart frame (FrameInstant), and the shared cells through which the routines pass
// the current chart and point. Every index is checked on access: a chart or point number out
// of range stops the program instead of writing beside a table.
#pragma once

#include <array>
#include <string>

#include "engine/angle_format.h"
#include "engine/names.h"

namespace kiro {

// Charts 0 radix, 1 epoch, 2 event or first derived chart, 3 second derived chart.
inline constexpr int kChartCount = 4;
// The solar-return program keeps return charts 4 to 7 in ChartRecord (not in PositionTable).
inline constexpr int kChartRecordCount = 8;

inline constexpr int kChartRadix = 0;
inline constexpr int kChartEpoch = 1;
inline constexpr int kChartEvent = 2;
inline constexpr int kChartPrenatal = 3;

// The chart selector of the hand-over record: one base chart, kSelectorRadix + its index, or
// both.
inline constexpr double kSelectorRadix = 7;
inline constexpr double kSelectorEpoch = 8;
inline constexpr double kSelectorBoth = 9;

// Points: 1 to 10 Sun to Pluto, 11 mean node, 12 Part of Fortune, 13 to 18 the cusps MC, 11,
// 12, ASC, 2, 3; 0 is a placeholder; 19 is the star of the star research.
inline constexpr int kPointSun = 1;
inline constexpr int kPointMoon = 2;
inline constexpr int kPointPluto = 10;
inline constexpr int kPointNode = 11;
inline constexpr int kPointFortune = 12;
inline constexpr int kPointMC = 13;
inline constexpr int kPointAsc = 16;
inline constexpr int kPointLastCusp = 18;
inline constexpr int kBodyCount = 10;
// The fast bodies: the Sun, the Moon, Mercury, Venus and Mars (bodies 1 to 5).
inline constexpr int kFastBodyCount = 5;

// A program fault (the error report) when i is not in [0, n).
void check_index(int i, int n, const char* what);

// Per chart and point, in degrees (POLE is a tangent): LON and LAT ecliptic, RA and DE
// equatorial, POLE and OA the pole tangent and oblique ascension of a cusp (or, in the
// speculum programs, of points 1 to 12).
class PositionTable {
 public:
  double& LON(int k, int p) { return cell(lon_, k, p); }
  double& LAT(int k, int p) { return cell(lat_, k, p); }
  double& RA(int k, int p) { return cell(ra_, k, p); }
  double& DE(int k, int p) { return cell(de_, k, p); }
  double& POLE(int k, int p) { return cell(pole_, k, p); }
  double& OA(int k, int p) { return cell(oa_, k, p); }
  double LON(int k, int p) const { return cell(lon_, k, p); }
  double LAT(int k, int p) const { return cell(lat_, k, p); }
  double RA(int k, int p) const { return cell(ra_, k, p); }
  double DE(int k, int p) const { return cell(de_, k, p); }
  double POLE(int k, int p) const { return cell(pole_, k, p); }
  double OA(int k, int p) const { return cell(oa_, k, p); }

  // Every column of chart k to zero.
  void clear_chart(int k);

 private:
  using Column = std::array<std::array<double, kMaxPoints>, kChartCount>;
  static double& cell(Column& c, int k, int p);
  static double cell(const Column& c, int k, int p);

  Column lon_{}, lat_{}, ra_{}, de_{}, pole_{}, oa_{};
};

// One chart: its texts as loaded or entered, the numbers made from them and its frame.
struct ChartRecord {
  std::string kind;  // kind of event (event chart only)
  std::string place;
  std::string date;          // "MM/DD/YYYY"
  std::string time;          // "12h00m00s": characters 1-2, 4-5 and 7-8 are read
  std::string long_text;     // packed D.MMSS with sign, west positive
  std::string lat_text;      // packed D.MMSS with sign, north positive
  std::string delta_t_text;  // ET - UT in seconds
  double jd0 = 0;            // Julian day at 0h UT of date
  double ut = 0;             // universal time, hours
  double etfrac = 0;         // ut / 24 + delta_t / 86400, days
  double delta_t = 0;        // seconds
  double longitude = 0;      // degrees, west positive
  double latitude = 0;       // degrees, north positive
  double latitude_rad = 0;
  double ramc = 0;  // degrees, [0, 360)
  double ramc_rad = 0;
  double obliquity = 0;  // true obliquity, radians
  double cos_obliquity = 0;
  double sin_obliquity = 0;
  std::string long_display;  // "LONG :" + sign-or-blank degree text
  std::string lat_display;   // "LAT  :" + sign-or-blank degree text
  std::string ramc_display;  // title + "RAMC : " + unsigned degree text
  std::string date_display;  // title + ": " + date (charts 0 and 1)
  std::string ut_display;    // "UT : " + time (charts 0 and 1)
  // The planet-position file the chart's planets were read from; empty when computed.
  std::string planet_file;
};

// The time arguments of the most recent chart frame.
struct FrameInstant {
  double days_from_1900 = 0;   // JD0 - 2415020 + UT / 24
  double days_from_j2000 = 0;  // days_from_1900 - 36525
  double T = 0;                // Julian centuries from JD 2415020.0
};

// The chart tables and the shared cells of a program.
struct ChartState {
  PositionTable positions;
  FrameInstant frame;
  std::string base_name;  // the name of the base chart, for listing headers
  short K = 0;            // the chart-index cell: the chart the routines work on
  short point = 0;        // the point-index cell
  AngleFormat angle;      // the format-mode cell and the texts of the last format_angle

  // The record of chart k, checked.
  ChartRecord& record(int k);
  const ChartRecord& record(int k) const;
  // The record of the chart in the chart-index cell.
  ChartRecord& current() { return record(K); }
  const ChartRecord& current() const { return record(K); }

 private:
  std::array<ChartRecord, kChartRecordCount> records_;
};

}  // namespace kiro
