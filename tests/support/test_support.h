// What the tests share: a backend with a key script, a drive D: folder made for each test, a
// machine on both, the sample chart files, the reading of written files by lines, and a run of
// a real executable with a piped key script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"

namespace testing_support {

// Keys from a script (the headless byte form: 0 and a scan code for an extended key, 10 for
// Enter); every present() of a changed screen is kept as a frame.
class ScriptedBackend : public pc::Backend {
 public:
  explicit ScriptedBackend(std::string keys = {}) : keys_(std::move(keys)) {}

  void add_keys(const std::string& keys) { keys_ += keys; }
  const std::vector<std::string>& frames() const { return frames_; }
  int beeps() const { return beeps_; }
  double paused() const { return paused_; }

  void present(const pc::Screen& screen) override;
  std::optional<std::string> read_key(bool wait) override;
  bool keys_exhausted() const override { return pos_ >= keys_.size(); }
  void beep() override { ++beeps_; }
  void pause(double seconds) override { paused_ += seconds; }
  bool supports_rows(int rows) const override { return rows <= max_rows; }
  bool has_colour() const override { return colour; }
  void shutdown(const pc::Screen& screen) override { present(screen); }

  int max_rows = 50;
  bool colour = true;

 private:
  std::string keys_;
  size_t pos_ = 0;
  std::vector<std::string> frames_;
  int beeps_ = 0;
  double paused_ = 0;
};

// A fresh folder for each test, holding drive D: (folder "D") and a current folder ("cwd").
class TempDrive {
 public:
  TempDrive();
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path drive() const { return root_ / "D"; }
  std::filesystem::path cwd() const { return root_ / "cwd"; }
  std::filesystem::path printer() const { return root_ / "printer.txt"; }

  // Writes a file on drive D: as the text given (line ends as written).
  void write(const std::string& name, const std::string& content) const;
  // The raw bytes of a file on drive D: ("" when missing).
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  pc::Settings settings(const std::string& clock = "2026-12-27 10:00:00") const;

 private:
  std::filesystem::path root_;
};

// A machine on a scripted backend and a temporary drive.
struct TestMachine {
  explicit TestMachine(std::string keys = {}, std::string program = "TEST");
  TempDrive drive;
  ScriptedBackend backend;
  pc::Machine machine;
};

struct RunResult {
  std::string program;  // the executable's file name
  int status = -1;
  std::string out;
  std::string err;
  // The frames of the standard output, each with its header line.
  std::vector<std::string> frames() const;
};

// Runs an executable with the key script as its standard input and the given environment
// added to this process's.
RunResult run_executable(const std::filesystem::path& exe, const std::string& keys,
                         const std::map<std::string, std::string>& env,
                         const std::filesystem::path& cwd = {});

// How a case expects a run to end: its exit status, and its standard error, which holds no
// error report unless the case expects one.
struct RunEnd {
  int status = 0;
  std::string error;
};

// Whether the run ended as the case `what` expects, having shown a frame where it ended with
// status 0; the failure names the program and the case and shows what the run gave.
::testing::AssertionResult ended_as_expected(const RunResult& run, const std::string& what,
                                             const RunEnd& end = {});

// The drive's environment for run_executable.
std::map<std::string, std::string> drive_env(const TempDrive& drive,
                                             const std::string& clock = "2026-12-27 10:00:00");

std::filesystem::path bin_dir();

// The bytes of a file ("" when there is none).
std::string read_file(const std::filesystem::path& path);

// The first frame at or after `from` holding `text`; frames.size() when none.
size_t find_frame(const std::vector<std::string>& frames, size_t from, const std::string& text);

// The frames that hold `text`, in order.
std::vector<std::string> frames_with(const std::vector<std::string>& frames,
                                     const std::string& text);

// Copies built executables into `folder` under the names a program starts them by (a stand-in
// for a started program is a renamed copy of another executable), so that a program starts its
// siblings there.
void install_programs(const std::filesystem::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& from_to);

// The text of one row of a headless frame (rows 1-based), "" past its end.
std::string frame_row(const std::string& frame, int row);

// A text without its trailing blanks.
std::string trimmed(std::string text);

// Whether lines_of takes the CR of a CR LF line end off or leaves it on the line.
enum class LineEnd { kStripCr, kKeepCr };

// The lines of a text split at LF, a last line without LF included.
std::vector<std::string> lines_of(const std::string& text, LineEnd end = LineEnd::kStripCr);

// The seven lines of a chart file as the menu programs write it; an event's file holds the
// kind of event as its name. The numbers are the texts as written, with their leading blank.
struct ChartLines {
  std::string name;
  std::string place;
  std::string date;
  std::string time;
  std::string longitude;
  std::string latitude;
  std::string delta_t;

  // The same chart at another date and time.
  ChartLines at(std::string other_date, std::string other_time) const;
};

// The text of a chart file, every line ended by CR LF.
std::string chart_file(const ChartLines& chart);

// The sample charts of the tests. John Sample: born in Paris, the epoch in Lyon, married in
// Paris (or, at another place, in London) 25 years after birth.
inline const ChartLines kParisRadix{"JOHN SAMPLE", "PARIS",    "03/10/1985", "14h30m00s",
                                    " -2.2100",    " 48.5100", " 55"};
inline const ChartLines kLyonEpoch{"JOHN SAMPLE", "LYON",     "06/12/1984", "04h10m00s",
                                   " -4.5000",    " 45.4500", " 54"};
inline const ChartLines kParisEvent{"Marriage", "PARIS",    "03/10/2010", "12h00m00s",
                                    " -2.2100", " 48.5100", " 66"};
inline const ChartLines kLondonEvent{"Marriage", "LONDON",   "03/10/2010", "12h00m00s",
                                     " 0.0500",  " 51.3000", " 66"};
// Anna Beispiel: born in Vienna, the epoch in Linz, a wedding in Graz at 40.
inline const ChartLines kViennaRadix{"Anna Beispiel", "Vienna",   "05/17/1950", "14h30m00s",
                                     " -16.2200",     " 48.1200", " 29"};
inline const ChartLines kLinzEpoch{"Anna Beispiel", "Linz",     "08/09/1949", "03h10m00s",
                                   " -14.1700",     " 48.1800", " 29"};
inline const ChartLines kGrazEvent{"Wedding",   "Graz",     "06/15/1990", "10h30m00s",
                                   " -15.2600", " 47.0400", " 57"};

// Checks the base chart a program exported for the drawing program: HAUS0.IPH holds the TIME
// text and the 18 longitudes, the first ten those of the radix's planet file.
void expect_base_chart_exported(const TempDrive& drive, const std::string& time_text);

// The fixture of an end-to-end test: a fresh drive D: and beside it a folder into which the
// program and the stand-ins of the programs it starts are installed, the program run from
// there in the drive's current folder.
class EndToEndTest : public ::testing::Test {
 protected:
  // Installs `program` and the stand-ins, each a built executable and the name it is started by.
  void install(const std::string& program,
               const std::vector<std::pair<std::string, std::string>>& stand_ins);
  // Runs the installed program with the key script and the drive's environment.
  RunResult run_program(const std::string& keys) const;

  TempDrive drive;
  std::filesystem::path programs = drive.root() / "programs";

 private:
  std::string program_;
};

}  // namespace testing_support
