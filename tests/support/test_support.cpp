/*
 * Lets a test drive a program in two ways and read its screens as text frames. In the test's own
 * process, ScriptedBackend hands out the key script and keeps the changed screens; as a separate
 * process, run_executable feeds the script as standard input and RunResult cuts the captured
 * output into frames. TempDrive supplies the folders for both, through settings() or drive_env(),
 * and removes them when it is destroyed, so it has to outlive the run and the reading of its
 * files.
 */
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace testing_support {
namespace fs = std::filesystem;

void ScriptedBackend::present(const pc::Screen& screen) {
  std::string frame = pc::render_frame(screen, static_cast<int>(frames_.size()) + 1, "TEST");
  std::string body = frame.substr(frame.find('\n') + 1);
  // The frame number passed to render_frame grows with each stored frame, so only the text after
  // the header line is compared; with the header included, an unchanged screen would count as new.
  if (!frames_.empty()) {
    const std::string& last = frames_.back();
    if (last.substr(last.find('\n') + 1) == body) return;
  }
  frames_.push_back(frame);
}

std::optional<std::string> ScriptedBackend::read_key(bool /*wait*/) {
  if (pos_ >= keys_.size()) return std::nullopt;
  char c = keys_[pos_++];
  // An extended key takes two bytes of the script and comes back as one two-character string. A
  // script that ends right after the 0 gives no key.
  if (c == '\0') {
    if (pos_ >= keys_.size()) return std::nullopt;
    return std::string{'\0', keys_[pos_++]};
  }
  if (c == '\n') return std::string(1, '\r');
  return std::string(1, c);
}

TempDrive::TempDrive() {
  std::string tmpl = (fs::temp_directory_path() / "kiro_test_XXXXXX").string();
  // mkdtemp replaces the six X's inside the buffer itself, which is why it gets the writable
  // data() of a named string.
  char* made = ::mkdtemp(tmpl.data());
  root_ = made != nullptr ? fs::path(made) : fs::path(tmpl);
  fs::create_directories(drive());
  fs::create_directories(cwd());
}

TempDrive::~TempDrive() {
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempDrive::write(const std::string& name, const std::string& content) const {
  std::ofstream out(drive() / name, std::ios::binary);
  out << content;
}

std::string TempDrive::read(const std::string& name) const {
  return read_file(drive() / name);
}

bool TempDrive::exists(const std::string& name) const {
  return fs::exists(drive() / name);
}

pc::Settings TempDrive::settings(const std::string& clock) const {
  pc::Settings s;
  s.drive_d = drive();
  s.current_folder = cwd();
  s.printer = printer().string();
  s.clock = clock;
  return s;
}

// Members are built in the order of their declaration: the drive comes first, so its folders exist
// when settings() is called for the machine, and it is destroyed last.
TestMachine::TestMachine(std::string keys, std::string program)
    : backend(std::move(keys)), machine(std::move(program), backend, drive.settings()) {}

std::vector<std::string> RunResult::frames() const {
  std::vector<std::string> result;
  size_t pos = 0;
  while ((pos = out.find("--- frame ", pos)) != std::string::npos) {
    // A later header counts only at the start of a line. The line feed before it stays with the
    // earlier frame, so the next search begins exactly on the header; for the last frame, pos
    // becomes out.size() and the loop ends.
    size_t next = out.find("\n--- frame ", pos + 1);
    size_t end = next == std::string::npos ? out.size() : next + 1;
    result.push_back(out.substr(pos, end - pos));
    pos = end;
  }
  return result;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t find_frame(const std::vector<std::string>& frames, size_t from, const std::string& text) {
  for (size_t f = from; f < frames.size(); ++f) {
    if (frames[f].find(text) != std::string::npos) return f;
  }
  return frames.size();
}

std::vector<std::string> frames_with(const std::vector<std::string>& frames,
                                     const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& f : frames) {
    if (f.find(text) != std::string::npos) found.push_back(f);
  }
  return found;
}

void install_programs(const fs::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& from_to) {
  fs::create_directories(folder);
  for (const auto& [from, to] : from_to) {
    fs::copy_file(bin_dir() / from, folder / to, fs::copy_options::overwrite_existing);
    // The copy gets read, write and execute rights for the owner alone, replacing whatever rights
    // came with the built file.
    fs::permissions(folder / to, fs::perms::owner_all);
  }
}

RunResult run_executable(const fs::path& exe, const std::string& keys,
                         const std::map<std::string, std::string>& env, const fs::path& cwd) {
  fs::path dir = fs::temp_directory_path() /
                 ("kiro_run_" + std::to_string(::getpid()) + "_" + std::to_string(std::rand()));
  fs::create_directories(dir);
  { std::ofstream(dir / "keys", std::ios::binary) << keys; }
  // The key file is already written and closed here, so the child can read all of it. Output goes
  // to files, not pipes, so the parent can simply wait: no amount of output blocks the child.
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open((dir / "keys").c_str(), O_RDONLY);
    int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // Set after the fork, so the test's own environment stays as it was; the 1 lets a value
    // replace an inherited one.
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    // The folder changes before execl, so a relative exe path would be looked up from cwd. Status
    // 126 means chdir failed, 127 that the program could not be started; _exit keeps the child
    // from running the test process's exit handlers.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  RunResult r;
  r.program = exe.filename().string();
  // A run killed by a signal gets 128 plus its number, as in a shell: an abort (6) gives 134.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = read_file(dir / "out");
  r.err = read_file(dir / "err");
  std::error_code ec;
  fs::remove_all(dir, ec);
  return r;
}

::testing::AssertionResult ended_as_expected(const RunResult& run, const std::string& what,
                                             const RunEnd& end) {
  // Each mismatch is appended, so one failure shows them all: a program that could not be started
  // gives "; exit status 127, not 0; no frame shown".
  std::string wrong;
  if (run.status != end.status) {
    wrong += "; exit status " + std::to_string(run.status) + ", not " + std::to_string(end.status);
  }
  if (run.err != end.error) {
    wrong += "; standard error " + ::testing::PrintToString(run.err) + ", not " +
             (end.error.empty() ? "empty" : ::testing::PrintToString(end.error));
  }
  if (end.status == 0 && run.frames().empty()) wrong += "; no frame shown";
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << run.program << ", " << what << wrong;
}

std::map<std::string, std::string> drive_env(const TempDrive& drive, const std::string& clock) {
  return {{"KIRO_DRIVE_D", drive.drive().string()},
          {"KIRO_PRINTER", drive.printer().string()},
          {"KIRO_CLOCK", clock}};
}

fs::path bin_dir() {
  return fs::path(KIRO_BIN_DIR);
}

std::string frame_row(const std::string& frame, int row) {
  std::istringstream in(frame);
  std::string line;
  std::getline(in, line);  // header
  for (int r = 1; std::getline(in, line); ++r) {
    if (r == row) return line;
  }
  return {};
}

std::string trimmed(std::string text) {
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> lines_of(const std::string& text, LineEnd end) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // "A\r\nB" gives A and B; a final LF adds no empty line, and an empty text gives no lines.
  for (std::string l; std::getline(in, l);) {
    if (end == LineEnd::kStripCr && !l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

ChartLines ChartLines::at(std::string other_date, std::string other_time) const {
  ChartLines moved = *this;
  moved.date = std::move(other_date);
  moved.time = std::move(other_time);
  return moved;
}

std::string chart_file(const ChartLines& chart) {
  std::string text;
  for (const std::string* line : {&chart.name, &chart.place, &chart.date, &chart.time,
                                  &chart.longitude, &chart.latitude, &chart.delta_t}) {
    text += *line + "\r\n";
  }
  return text;
}

void expect_base_chart_exported(const TempDrive& drive, const std::string& time_text) {
  const std::vector<std::string> haus0 = lines_of(drive.read("HAUS0.IPH"));
  const std::vector<std::string> planets = lines_of(drive.read("PL_RADIX.SEQ"));
  // The sizes are asserted before the indexing below. A failed ASSERT leaves only this function,
  // so the calling test goes on.
  ASSERT_EQ(haus0.size(), 19u);
  ASSERT_EQ(planets.size(), 10u);
  EXPECT_EQ(haus0[0], time_text);
  for (size_t i = 1; i <= 10; ++i) {
    EXPECT_EQ(pc::number_value(haus0[i]), pc::number_value(planets[i - 1])) << "point " << i;
  }
}

void EndToEndTest::install(const std::string& program,
                           const std::vector<std::pair<std::string, std::string>>& stand_ins) {
  program_ = program;
  std::vector<std::pair<std::string, std::string>> from_to{{program, program}};
  from_to.insert(from_to.end(), stand_ins.begin(), stand_ins.end());
  install_programs(programs, from_to);
}

RunResult EndToEndTest::run_program(const std::string& keys) const {
  return run_executable(programs / program_, keys, drive_env(drive), drive.cwd());
}

}  // namespace testing_support
