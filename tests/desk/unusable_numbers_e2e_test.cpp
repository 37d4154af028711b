// Charts, events and returns whose numbers the computation cannot work with, run whole and
// headless in every program that computes charts: each ends with the one error report naming
// the file and the field that made it so, status 1, and nothing shown, printed or written holds
// "nan" or "inf"; no file is left half-written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChartLines;

// What drive D: holds for a run: the chart files, the event and, when the hand-over record says
// the positions are stored, the radix's planet file.
struct DriveData {
  ChartLines radix = testing_support::kParisRadix;
  ChartLines epoch = testing_support::kLyonEpoch;
  ChartLines event = testing_support::kParisEvent;
  std::map<int, std::string> planet_longitudes;  // by line; empty: no planet file
};

constexpr const char* kMax = "1.7976931348623157e308";
constexpr const char* kMinusMax = "-1.7976931348623157e308";

// Ordinary positions, but the longitudes of the lines given.
std::string planet_file(const std::map<int, std::string>& longitudes) {
  std::string text;
  for (int line = 1; line <= 10; ++line) {
    const auto it = longitudes.find(line);
    const std::string lon = it == longitudes.end() ? " " + std::to_string(33 * line) : it->second;
    text += lon + "            -0.5\r\n";
  }
  return text;
}

struct Case {
  const char* what;
  const char* program;
  const char* record;  // the hand-over record
  std::string keys;
  void (*damage)(DriveData&);
  // The error report after the program's name; "" when the run goes on as with ordinary data.
  const char* report;
  // The base chart itself is refused: no planet file may be computed and written for it.
  bool base_refused;
};

// The keys that bring each program to its charts: KIRO_2's wait prompt, KIRO_3's TERT 1,
// KIRO_4's BIJA, KIRO_8's list of one event, KIRO_7M's list, orb and output, KIRO_6M's window.
const std::string kSolarReturnEvent = "3\n06151990\nWedding\ne";
const std::string kDualTestEvent = "06122005\nWedding\ne12\ns";
const std::string kDirectionsToDateWindow = "4\n01011990\n01011993\ns";

const Case kCases[] = {
    {"radix DELTA T", "kiro_1", " 1 1 7 0 0", "p", [](DriveData& d) { d.radix.delta_t = " 1e20"; },
     "not a usable number: D:RADIX.SEQ DELTA T", true},
    {"radix DELTA T beyond 64 bits", "kiro_1", " 1 1 7 0 0", "p",
     [](DriveData& d) { d.radix.delta_t = " 9223372036854775808"; },
     "not a usable number: D:RADIX.SEQ DELTA T", true},
    {"radix year 1e308", "kiro_1", " 1 1 7 0 0", "p",
     [](DriveData& d) { d.radix.date = "12/31/1e308"; }, "not a usable number: D:RADIX.SEQ DATE",
     true},
    {"epoch DELTA T", "kiro_1", " 1 1 8 0 0", "p", [](DriveData& d) { d.epoch.delta_t = " 1e20"; },
     "not a usable number: D:EPOCH.SEQ DELTA T", true},
    {"Part of Fortune of stored planets", "kiro_1", " 1 1 7 1 0", "p",
     [](DriveData& d) {
       d.planet_longitudes = {{1, kMax}, {2, kMinusMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 1", false},
    {"event year 1e308", "kiro_2", " 1 3 7 0 0", "x",
     [](DriveData& d) { d.event.date = "03/10/1e308"; }, "not a usable number: D:EVENT.SEQ DATE",
     false},
    {"event DELTA T of the return's UT", "kiro_2", " 1 3 7 0 0", "x",
     [](DriveData& d) { d.event.delta_t = " 1e20"; }, "not a usable number: D:EVENT.SEQ DELTA T",
     false},
    {"radix year -2e4 of the prenatal return", "kiro_2", " 1 3 7 0 0", "x",
     [](DriveData& d) { d.radix.date = "03/10/-2e4"; }, "not a usable number: D:RADIX.SEQ DATE",
     false},
    {"stored Moon the search runs off from", "kiro_2", " 1 3 7 1 0", "x",
     [](DriveData& d) {
       d.planet_longitudes = {{2, kMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 2", false},
    {"radix DELTA T", "kiro_3", " 5 7 7 0 0", "1", [](DriveData& d) { d.radix.delta_t = " 1e20"; },
     "not a usable number: D:RADIX.SEQ DELTA T", true},
    {"event year 1e308", "kiro_3", " 5 7 7 0 0", "1",
     [](DriveData& d) { d.event.date = "03/10/1e308"; }, "not a usable number: D:EVENT.SEQ DATE",
     false},
    {"stored Moon the search runs off from", "kiro_3", " 5 7 7 1 0", "1",
     [](DriveData& d) {
       d.planet_longitudes = {{2, kMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 2", false},
    {"radix year 1e308", "kiro_4", " 1 4 7 0 0", "b",
     [](DriveData& d) { d.radix.date = "12/31/1e308"; }, "not a usable number: D:RADIX.SEQ DATE",
     true},
    {"event year 1e308 of the progressions", "kiro_4", " 1 4 7 0 0", "b",
     [](DriveData& d) { d.event.date = "03/10/1e308"; }, "not a usable number: D:EVENT.SEQ DATE",
     false},
    {"radix DELTA T beyond 64 bits", "kiro_5", " 5 5 7 0 0", "p",
     [](DriveData& d) { d.radix.delta_t = " 9223372036854775808"; },
     "not a usable number: D:RADIX.SEQ DELTA T", true},
    {"event DELTA T of the transits", "kiro_5", " 5 5 7 0 0", "p",
     [](DriveData& d) { d.event.delta_t = " 1e20"; }, "not a usable number: D:EVENT.SEQ DELTA T",
     false},
    {"event year -3e4 of the prenatal chart", "kiro_5", " 5 5 7 0 0", "p",
     [](DriveData& d) { d.event.date = "03/10/-3e4"; }, "not a usable number: D:EVENT.SEQ DATE",
     false},
    {"epoch year 1e308 of both charts", "kiro_8", " 5 7 9 0 0", kSolarReturnEvent,
     [](DriveData& d) { d.epoch.date = "06/12/1e308"; }, "not a usable number: D:EPOCH.SEQ DATE",
     true},
    {"listed event year 1e308", "kiro_8", " 5 7 7 0 0", "3\n06151e308\nWedding\ne",
     [](DriveData&) {}, "not a usable number: D:EVENTS.IZT event 1 DATE", false},
    {"listed event year -3e4 of the prenatal return", "kiro_8", " 5 7 7 0 0",
     "3\n0615-3e4\nWedding\ne", [](DriveData&) {}, "not a usable number: D:EVENTS.IZT event 1 DATE",
     false},
    {"stored Sun the search runs off from", "kiro_8", " 5 7 7 1 0", kSolarReturnEvent,
     [](DriveData& d) {
       d.planet_longitudes = {{1, kMinusMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 1", false},
    {"radix year 1e308", "kiro_7m", " 3 1 7 0 0", kDualTestEvent,
     [](DriveData& d) { d.radix.date = "03/10/1e308"; }, "not a usable number: D:RADIX.SEQ DATE",
     true},
    {"epoch DELTA T of both charts", "kiro_7m", " 3 1 9 0 0", kDualTestEvent,
     [](DriveData& d) { d.epoch.delta_t = " 1e20"; }, "not a usable number: D:EPOCH.SEQ DELTA T",
     true},
    {"Part of Fortune of stored planets", "kiro_7m", " 3 1 7 1 0", kDualTestEvent,
     [](DriveData& d) {
       d.planet_longitudes = {{1, kMinusMax}, {2, kMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 1", false},
    {"test event year 1e308: arcs only", "kiro_7m", " 3 1 7 0 0", "06121e308\nWedding\ne12\ns",
     [](DriveData&) {}, "", false},
    {"radix DELTA T", "kiro_6m", " 1 1 7 0 0", kDirectionsToDateWindow,
     [](DriveData& d) { d.radix.delta_t = " 1e20"; }, "not a usable number: D:RADIX.SEQ DELTA T",
     true},
    {"Part of Fortune of stored planets", "kiro_6m", " 1 1 7 1 0", kDirectionsToDateWindow,
     [](DriveData& d) {
       d.planet_longitudes = {{1, kMax}, {2, kMinusMax}};
     },
     "not a usable number: D:PL_RADIX.SEQ line 1", false},
    {"window year 1e308: arcs only", "kiro_6m", " 1 1 7 0 0", "4\n01011e308\n01011993\ns\re",
     [](DriveData&) {}, "", false},
};

// Whether a text holds what a number that is not finite prints as.
bool shows_not_finite(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// The files of a folder that hold such a text, and those left half-written.
std::vector<std::string> faulty_files(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos ||
        shows_not_finite(testing_support::read_file(entry.path()))) {
      found.push_back(name);
    }
  }
  return found;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(UnusableNumbers, EveryProgramEndsWithTheReportNamingFileAndField) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.what);
    testing_support::TempDrive drive;
    DriveData data;
    c.damage(data);
    drive.write("RADIX.SEQ", testing_support::chart_file(data.radix));
    drive.write("EPOCH.SEQ", testing_support::chart_file(data.epoch));
    drive.write("EVENT.SEQ", testing_support::chart_file(data.event));
    if (!data.planet_longitudes.empty()) {
      drive.write("PL_RADIX.SEQ", planet_file(data.planet_longitudes));
    }
    drive.write("MENU_NUR.SEQ", std::string(c.record) + "\r\n");
    const testing_support::RunResult r =
        testing_support::run_executable(testing_support::bin_dir() / c.program, c.keys,
                                        testing_support::drive_env(drive), drive.cwd());
    if (*c.report != '\0') {
      EXPECT_TRUE(testing_support::ended_as_expected(
          r, c.what, {1, upper(c.program) + ": " + c.report + "\n"}));
    } else {
      EXPECT_NE(r.status, 1) << r.err;
      EXPECT_EQ(r.err.find("not a usable number"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(shows_not_finite(r.out)) << r.out;
    EXPECT_EQ(faulty_files(drive.drive()), std::vector<std::string>{});
    EXPECT_EQ(faulty_files(drive.cwd()), std::vector<std::string>{});
    EXPECT_FALSE(shows_not_finite(testing_support::read_file(drive.printer())));
    if (c.base_refused) {
      EXPECT_FALSE(drive.exists("PL_RADIX.SEQ") || drive.exists("PL_EPOCH.SEQ"))
          << "no planet file for a refused chart";
    }
  }
}

}  // namespace
