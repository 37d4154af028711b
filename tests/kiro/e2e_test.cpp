// The main program as a real executable with a piped key script: the first run on a missing
// drive D:, the programs not built beside it, and the chain into KIRO_1 and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/kiro/fixture.h"
#include "tests/support/test_support.h"

namespace kiro::kiro {
namespace {

namespace fs = std::filesystem;
using namespace kiro_testing;
using testing_support::bin_dir;
using testing_support::drive_env;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::run_executable;
using testing_support::RunResult;
using testing_support::TempDrive;

// The program named in a frame's header line "--- frame N PROGRAM".
std::string program_of(const std::string& frame) {
  const std::string header = frame.substr(0, frame.find('\n'));
  return header.substr(header.rfind(' ') + 1);
}

// The frames' programs in order, each run of frames of one program once.
std::vector<std::string> programs_shown(const RunResult& r) {
  std::vector<std::string> names;
  for (const std::string& f : r.frames()) {
    const std::string name = program_of(f);
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  return names;
}

bool shows(const std::string& frame, const std::string& text) {
  return frame.find(text) != std::string::npos;
}

TEST(KiroRun, FirstRunMakesTheDriveWithTheSample) {
  TempDrive d;
  fs::remove_all(d.drive());
  auto env = drive_env(d);
  const fs::path drive = d.root() / "share" / "kiro" / "D";
  env["KIRO_DRIVE_D"] = drive.string();
  auto r = run_executable(bin_dir() / "kiro", "E", env);
  EXPECT_TRUE(ended_as_expected(r, "E on a new drive"));
  auto read = [&](const char* name) {
    std::ifstream in(drive / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read("RADIX.SEQ"), kSampleRadix);
  EXPECT_EQ(read("EPOCH.SEQ"), kSampleEpoch);
  EXPECT_EQ(read("EVENT.SEQ"), kSampleEvent);
  EXPECT_EQ(read("MENU_NUR.SEQ"), kFirstRecord);
  const auto frames = r.frames();
  ASSERT_EQ(frames.size(), 1u) << "the screen, unchanged at the end";
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 KIRO");
  EXPECT_EQ(frame_row(frames[0], 6),
            " NAME    : Albert Einstein               NAME    : Albert Einstein");
  EXPECT_EQ(frame_row(frames[0], 8),
            " DATE    : 03/14/1879                    DATE    : 06/16/1878");
}

TEST(KiroRun, ProgramsBesideItDecideWhatIsBuilt) {
  // A folder holding the main program and a KIRO_1 that always ends with the error report.
  TempDrive d;
  const fs::path folder = d.root() / "bin";
  fs::create_directories(folder);
  fs::copy_file(bin_dir() / "kiro", folder / "kiro");
  {
    std::ofstream(folder / "kiro_1")
        << "#!/bin/sh\necho 'KIRO_1: file not found: D:EVENT.SEQ' >&2\nexit 1\n";
  }
  fs::permissions(folder / "kiro_1", fs::perms::owner_all);

  auto r = run_executable(folder / "kiro", "1", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "KIRO_1 started", {1, "KIRO_1: file not found: D:EVENT.SEQ\n"}));

  r = run_executable(folder / "kiro", "3SE", drive_env(d));
  ASSERT_TRUE(ended_as_expected(r, "the programs not built not started"));
  const std::string screen = r.frames().front();
  EXPECT_TRUE(frame_row(screen, 16).starts_with(" POSITIONS/SPECULUM KIRO_1   ----\u2192 1"))
      << "a program that failed stays offered";
  EXPECT_TRUE(frame_row(screen, 18).starts_with(" LUNAR RETURN       KIRO_2   (not built)"));
  EXPECT_TRUE(frame_row(screen, 16).ends_with("SOLAR RETURN       KIRO_8   (not built)"));
}

TEST(KiroRun, ChainThroughKiro1AndBack) {
  ASSERT_TRUE(fs::exists(bin_dir() / "kiro_1")) << "KIRO_1 is built beside KIRO";
  TempDrive d;
  fs::remove_all(d.drive());
  // KIRO: item 2. KIRO_1: aspects with an orb of 60', RETURN leaves the list, C the key bar,
  // M the result menu, N back to KIRO. KIRO: item 1. KIRO_1: M to its main menu, E ends.
  auto r = run_executable(bin_dir() / "kiro", "2A60\n\nCMN1ME", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "items 2 and 1 of KIRO_1"));
  EXPECT_EQ(programs_shown(r), (std::vector<std::string>{"KIRO", "KIRO_1", "KIRO", "KIRO_1"}));

  const auto frames = r.frames();
  auto first_of = [&](const std::string& text) {
    return std::find_if(frames.begin(), frames.end(),
                        [&](const std::string& f) { return shows(f, text); });
  };
  // KIRO_1 found menu 2 and the radix: it computed the planets and reached the aspect list.
  auto aspects = first_of("PRIMARY (Aspects)");
  ASSERT_NE(aspects, frames.end()) << r.out;
  EXPECT_TRUE(frame_row(*aspects, 2).ends_with("Albert Einstein"));
  EXPECT_TRUE(shows(frame_row(*aspects, 4), "EVENT DATE : 01/06/1903"));
  EXPECT_TRUE(shows(frame_row(*aspects, 4), "RADIX : 03/14/1879"));
  EXPECT_LT(first_of("WORKING PLANETS"), aspects);
  auto menu = first_of("M A I N - M E N U");
  ASSERT_NE(menu, frames.end());
  EXPECT_TRUE(shows(*menu, "POSITIONS or SPECULUM of RADIX"));

  // The second start found the planets and the base chart stored by the first.
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                          [](const std::string& f) { return shows(f, "WORKING PLANETS"); }),
            1);
  EXPECT_EQ(d.read("MENU_NUR.SEQ"),
            " 5             1             7             1             1 \r\n");
  EXPECT_TRUE(d.exists("PL_RADIX.SEQ"));
  EXPECT_TRUE(d.exists("HAUS0.IPH"));
}

// A drive as a menu program left it: both charts, the event, the record of the radix with its
// planets stored and its base chart exported, both planet files and the export.
void left_by_a_menu_program(const TempDrive& d) {
  d.write("RADIX.SEQ", kSampleRadix);
  d.write("EPOCH.SEQ", kSampleEpoch);
  d.write("EVENT.SEQ", kSampleEvent);
  d.write("MENU_NUR.SEQ", " 5             1             7             1             1 \r\n");
  for (const char* f : {"PL_RADIX.SEQ", "PL_EPOCH.SEQ", "HAUS0.IPH"}) d.write(f, " 1\r\n");
}

// Every file of drive D: with its bytes.
std::map<std::string, std::string> drive_files(const TempDrive& d) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(d.drive()))
    files[e.path().filename().string()] = d.read(e.path().filename().string());
  return files;
}

// The name typed over, the other fields kept, and the keys run out at the Repeat/Continue box.
const std::string kNewName = "Max\n\n\n\n\n\n\n";

TEST(KiroRun, AnEntryIsOnTheDriveAsSoonAsItsLastFieldIsIn) {
  const std::string new_radix = "Max" + kSampleRadix.substr(kSampleRadix.find("\r\n"));
  const std::string new_epoch = "Max" + kSampleEpoch.substr(kSampleEpoch.find("\r\n"));
  const struct {
    const char* what;
    std::string keys;
    std::string radix, epoch;
    bool radix_planets, epoch_planets;
    const char* record;
  } cases[] = {
      {"the radix", "R" + kNewName, new_radix, kSampleEpoch, false, true,
       " 5             1             7             0             0 \r\n"},
      {"the epoch", "P" + kNewName, kSampleRadix, new_epoch, true, false,
       " 5             1             7             1             0 \r\n"},
      {"the radix's second pass", "R" + kNewName + "RMoritz\n\n\n\n9.5924\n\n\n",
       "Moritz\r\nUlm\r\n03/14/1879\r\n10h50m00s\r\n9.5924\r\n48.2400\r\n-5\r\n", kSampleEpoch,
       false, true, " 5             1             7             0             0 \r\n"},
  };
  for (const auto& c : cases) {
    TempDrive d;
    left_by_a_menu_program(d);
    const RunResult r = run_executable(bin_dir() / "kiro", c.keys, drive_env(d));
    EXPECT_TRUE(ended_as_expected(r, c.what, {3, "KIRO: end of keyboard input\n"}));
    EXPECT_TRUE(shows(r.frames().back(), "Repeat DATA Input")) << c.what;
    EXPECT_EQ(d.read("RADIX.SEQ"), c.radix) << c.what;
    EXPECT_EQ(d.read("EPOCH.SEQ"), c.epoch) << c.what;
    // The planets and the export of the old chart went with it, and the record says so.
    EXPECT_EQ(d.exists("PL_RADIX.SEQ"), c.radix_planets) << c.what;
    EXPECT_EQ(d.exists("PL_EPOCH.SEQ"), c.epoch_planets) << c.what;
    EXPECT_FALSE(d.exists("HAUS0.IPH")) << c.what;
    EXPECT_EQ(d.read("MENU_NUR.SEQ"), c.record) << c.what;
    EXPECT_EQ(d.read("EVENT.SEQ"), kSampleEvent) << c.what;
  }
}

TEST(KiroRun, AReadOnlyFileThatAChangedChartDeletesIsAnError) {
  const struct {
    const char* keys;
    const char* read_only;
  } cases[] = {
      {"R", "PL_RADIX.SEQ"}, {"R", "HAUS0.IPH"}, {"P", "PL_EPOCH.SEQ"}, {"P", "HAUS0.IPH"}};
  for (const auto& c : cases) {
    TempDrive d;
    left_by_a_menu_program(d);
    fs::permissions(d.drive() / c.read_only, fs::perms(0444));
    const std::map<std::string, std::string> before = drive_files(d);
    const RunResult r = run_executable(bin_dir() / "kiro", c.keys + kNewName + "CE", drive_env(d));
    EXPECT_TRUE(ended_as_expected(
        r, c.read_only, {1, std::string("KIRO: cannot write file: D:") + c.read_only + "\n"}));
    EXPECT_EQ(drive_files(d), before) << c.keys << ", " << c.read_only << ": no file changed";
  }
}

// The lines of D:RADIX.SEQ after a run of the main program on a fresh drive with the keys.
std::vector<std::string> radix_after(const std::string& keys) {
  TempDrive d;
  fs::remove_all(d.drive());
  const RunResult r = run_executable(bin_dir() / "kiro", keys, drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, keys));
  return testing_support::lines_of(d.read("RADIX.SEQ"));
}

TEST(KiroRun, ADateOrTimeStartsWithADigitAndADateHasAYear) {
  struct Case {
    const char* keys;  // R, the name, the place kept, the date and time, the rest kept, C, E
    const char* date;
    const char* time;
  };
  const Case cases[] = {
      {"RNEW\r\r03251987\rA14530\r\r\r\rCE", "03/25/1987", "14h53m0s"},
      {"RNEW\r\r03251987\r:~14530\r\r\r\rCE", "03/25/1987", "14h53m0s"},
      {"RNEW\r\rX03251987\r14530\r\r\r\rCE", "03/25/1987", "14h53m0s"},
      {"RNEW\r\r0325\r03251987\r\r\r\r\rCE", "03/25/1987", "10h50m00s"},
      {"RNEW\r\r0325\r\r\r\r\r\rCE", "03/14/1879", "10h50m00s"},
  };
  for (const Case& c : cases) {
    const auto lines = radix_after(c.keys);
    ASSERT_EQ(lines.size(), 7u) << c.keys;
    EXPECT_EQ(lines[0], "NEW") << c.keys;
    EXPECT_EQ(lines[2], c.date) << c.keys;
    EXPECT_EQ(lines[3], c.time) << c.keys;
  }
}

TEST(KiroRun, ANameTypedOverLosesItsOldTextAtTheFirstKey) {
  TempDrive d;
  fs::remove_all(d.drive());
  const RunResult r = run_executable(bin_dir() / "kiro", "RAbc\r\r\r\r\r\r\rCE", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "a name typed over"));
  const auto frames = r.frames();
  const std::string name_row = "           Name          : ";
  // The frames while typing: the name as far as it is typed, no tail of the old one.
  for (const char* typed : {"A", "Ab", "Abc"}) {
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const std::string& f) {
      return frame_row(f, 8) == name_row + typed;
    })) << typed;
  }
  EXPECT_FALSE(std::any_of(frames.begin(), frames.end(), [](const std::string& f) {
    return shows(f, "Abbert Einstein") || shows(f, "Abcert Einstein");
  }));
  EXPECT_EQ(testing_support::lines_of(d.read("RADIX.SEQ"))[0], "Abc");
}

}  // namespace
}  // namespace kiro::kiro
