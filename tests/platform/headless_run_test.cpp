// The echo program run as a real executable with a piped key script.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_support.h"

namespace {

using testing_support::bin_dir;
using testing_support::drive_env;
using testing_support::frame_row;
using testing_support::run_executable;
using testing_support::TempDrive;

std::filesystem::path echo() { return bin_dir() / "echo_program"; }

TEST(HeadlessRun, FramesFilesPrinterAndExit) {
  TempDrive d;
  // The script answers NAME with ANNA, gives x to NUMBER, which is refused and asked again, then
  // 12.5, and E ends the program.
  auto r = run_executable(echo(), "ANNA\nx\n12.5\nE", drive_env(d));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto frames = r.frames();
  ASSERT_GE(frames.size(), 2u) << r.out;
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 ECHO");
  EXPECT_EQ(frame_row(frames[0], 2), "         ECHO ╔═╗ °");
  EXPECT_EQ(frame_row(frames[0], 4), "NAME ?");
  const std::string& last = frames.back();
  EXPECT_EQ(frame_row(last, 4), "NAME ? ANNA");
  EXPECT_EQ(frame_row(last, 5), "NUMBER ? 12.5");
  EXPECT_EQ(frame_row(last, 6), "E end, S start, F fail");
  // The second number starts in the next print zone: " 12.5 " takes 6 columns and 8 more blanks
  // reach column 15.
  EXPECT_EQ(d.read("ECHO.SEQ"), "ANNA\r\n 12.5         -12.5 \r\n");
  std::ifstream p(d.printer());
  std::string line;
  std::getline(p, line);
  EXPECT_EQ(line, "PRINTED ANNA");
}

TEST(HeadlessRun, ErrorReports) {
  struct Case {
    const char* what;
    const char* keys;
    bool remove_drive;
    int status;
    const char* err;
  };
  // Running out of keys has its own status, 3, and the other failures give 1. The missing drive
  // needs no menu key, because writing ECHO.SEQ fails before one is read.
  const Case cases[] = {
      {"keys run out", "ANNA\n", false, 3, "ECHO: end of keyboard input\n"},
      {"missing file", "A\n1\nF", false, 1, "ECHO: file not found: D:NOFILE.SEQ\n"},
      {"missing drive", "A\n1\n", true, 1, "ECHO: path not found: D:ECHO.SEQ\n"},
      {"missing program", "A\n1\nM", false, 1, "ECHO: program not found: MISSING.EXE\n"},
  };
  for (const Case& c : cases) {
    TempDrive d;
    if (c.remove_drive) std::filesystem::remove_all(d.drive());
    auto r = run_executable(echo(), c.keys, drive_env(d));
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
    EXPECT_FALSE(r.frames().empty()) << c.what << ": the last screen is still written";
  }
}

TEST(HeadlessRun, ProgramStartExecsTheSiblingOnTheSameKeys) {
  TempDrive d;
  // The first program takes the keys up to S and the second goes on at TWO from the same pipe.
  // Reading ahead in the first would lose keys for the second. ECHO.SEQ is replaced by the second
  // run, while the printer file keeps both lines.
  auto r = run_executable(echo(), "ONE\n1\nSTWO\n2\nE", drive_env(d));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(d.read("ECHO.SEQ"), "TWO\r\n 2" + std::string(12, ' ') + "-2 \r\n");
  std::ifstream p(d.printer());
  std::string a, b;
  std::getline(p, a);
  std::getline(p, b);
  EXPECT_EQ(a, "PRINTED ONE");
  EXPECT_EQ(b, "PRINTED TWO");
  // Frame numbers restart in the started program; searching from offset 1 passes over the header
  // that opens the output.
  size_t second_start = r.out.find("--- frame 1 ECHO", 1);
  EXPECT_NE(second_start, std::string::npos) << "the started program writes its own frames";
}

}  // namespace
