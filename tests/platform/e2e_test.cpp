// The echo program run as a real executable: headless with a piped key script, and in a real
// terminal (a pseudo-terminal) for Alt+key as the terminal sends it, a lone Esc, and the last
// screen left readable when the program ends, by its end or by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "tests/support/test_support.h"

namespace {

using testing_support::bin_dir;
using testing_support::drive_env;
using testing_support::ended_as_expected;
using testing_support::frame_row;
using testing_support::run_executable;
using testing_support::TempDrive;

std::filesystem::path echo() {
  return bin_dir() / "echo_program";
}

TEST(HeadlessRun, FramesFilesPrinterAndExit) {
  TempDrive d;
  auto r = run_executable(echo(), "ANNA\nx\n12.5\nE", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "a name, a refused key, a number"));
  auto frames = r.frames();
  ASSERT_GE(frames.size(), 2u) << r.out;
  EXPECT_EQ(frames[0].substr(0, frames[0].find('\n')), "--- frame 1 ECHO");
  EXPECT_EQ(frame_row(frames[0], 2), "         ECHO ╔═╗ °");
  EXPECT_EQ(frame_row(frames[0], 4), "NAME ?");
  const std::string& last = frames.back();
  EXPECT_EQ(frame_row(last, 4), "NAME ? ANNA");
  EXPECT_EQ(frame_row(last, 5), "NUMBER ? 12.5");
  EXPECT_EQ(frame_row(last, 6), "E end, S start, F fail, X and U faults");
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
  const Case cases[] = {
      {"keys run out", "ANNA\n", false, 3, "ECHO: end of keyboard input\n"},
      {"missing file", "A\n1\nF", false, 1, "ECHO: file not found: D:NOFILE.SEQ\n"},
      {"missing drive", "A\n1\n", true, 1, "ECHO: path not found: D:ECHO.SEQ\n"},
      {"missing program", "A\n1\nM", false, 1, "ECHO: program not found: MISSING.EXE\n"},
      {"an exception of the library", "A\n1\nX", false, 1,
       "ECHO: program fault: vector::_M_range_check"},
      {"an unknown exception", "A\n1\nU", false, 1, "ECHO: program fault: unknown exception\n"},
  };
  for (const Case& c : cases) {
    TempDrive d;
    if (c.remove_drive) std::filesystem::remove_all(d.drive());
    auto r = run_executable(echo(), c.keys, drive_env(d));
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err) << c.what;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": one line";
    EXPECT_FALSE(r.frames().empty()) << c.what << ": the last screen is still written";
  }
}

TEST(HeadlessRun, ProgramStartExecsTheSiblingOnTheSameKeys) {
  TempDrive d;
  auto r = run_executable(echo(), "ONE\n1\nSTWO\n2\nE", drive_env(d));
  EXPECT_TRUE(ended_as_expected(r, "a start of the sibling"));
  EXPECT_EQ(d.read("ECHO.SEQ"), "TWO\r\n 2" + std::string(12, ' ') + "-2 \r\n");
  std::ifstream p(d.printer());
  std::string a, b;
  std::getline(p, a);
  std::getline(p, b);
  EXPECT_EQ(a, "PRINTED ONE");
  EXPECT_EQ(b, "PRINTED TWO");
  size_t second_start = r.out.find("--- frame 1 ECHO", 1);
  EXPECT_NE(second_start, std::string::npos) << "the started program writes its own frames";
}

// A fault of the program still sends the listing gathered for a printer command; a command
// that fails or stops reading ends in the error report with its status and first error line,
// its output and errors kept in PRINTER.LOG on drive D:, never on the terminal.
TEST(HeadlessRun, PrinterCommandsOnEveryWayOut) {
  struct Case {
    const char* what;
    std::string printer;  // with SINK for the file the command writes
    const char* keys;
    int status;
    std::string err;
    std::string sink;
    std::string log;
  };
  const Case cases[] = {
      {"the end", "|cat > SINK", "A\n1\nE", 0, "", "PRINTED A\n", ""},
      {"a program fault", "|cat > SINK", "A\n1\nX", 1, "ECHO: program fault: ", "PRINTED A\n", ""},
      {"an unknown exception", "|cat > SINK", "A\n1\nU", 1, "ECHO: program fault: unknown",
       "PRINTED A\n", ""},
      {"output and errors to the log", "|cat; echo oops >&2", "A\n1\nE", 0, "", "",
       "PRINTED A\noops\n"},
      {"a failing command", "|cat > SINK; echo first >&2; echo second >&2; exit 4", "A\n1\nE", 1,
       "ECHO: printer command failed: cat > SINK; echo first >&2; echo second >&2; exit 4 (status "
       "4: first)\n",
       "PRINTED A\n", "first\nsecond\n"},
      {"a missing command", "|no_such_printer_command_x", "A\n1\nE", 1,
       "ECHO: printer command failed: no_such_printer_command_x (status 127: ", "", "not found"},
      {"a command that stops reading", "|head -c 3 > SINK", "A\n1\nE", 1,
       "ECHO: printer command failed: head -c 3 > SINK (status 0, stopped reading)\n", "PRI", ""},
      {"a command that reads nothing", "|true", "A\n1\nE", 1,
       "ECHO: printer command failed: true (status 0, stopped reading)\n", "", ""},
  };
  for (const Case& c : cases) {
    TempDrive d;
    const std::string sink = (d.root() / "sink.txt").string();
    std::string printer = c.printer;
    if (size_t at = printer.find("SINK"); at != std::string::npos) printer.replace(at, 4, sink);
    std::string err = c.err;
    if (size_t at = err.find("SINK"); at != std::string::npos) err.replace(at, 4, sink);
    auto env = drive_env(d);
    env["KIRO_PRINTER"] = printer;
    auto r = run_executable(echo(), c.keys, env);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
    EXPECT_EQ(r.err.substr(0, err.size()), err) << c.what;
    EXPECT_EQ(testing_support::read_file(sink), c.sink) << c.what;
    EXPECT_NE(d.read("PRINTER.LOG").find(c.log), std::string::npos)
        << c.what << ": " << d.read("PRINTER.LOG");
    EXPECT_EQ(r.out.find("PRINTED"), std::string::npos)
        << c.what << ": nothing of the command on the screen";
  }
}

TEST(HeadlessRun, APrinterCommandWithoutACommandIsRefusedAtStart) {
  for (const char* printer : {"|", "|  "}) {
    TempDrive d;
    auto env = drive_env(d);
    env["KIRO_PRINTER"] = printer;
    auto r = run_executable(echo(), "A\n1\nE", env);
    EXPECT_TRUE(ended_as_expected(
        r, std::string("printer ") + printer,
        {1, std::string("ECHO: printer command missing: KIRO_PRINTER is '") + printer + "'\n"}));
    EXPECT_EQ(r.out, "") << "refused before the program runs";
    EXPECT_FALSE(d.exists("ECHO.SEQ"));
  }
}

// A program start touches no file of drive D: or of the folder it starts in; the program's
// rewrite of its file removes the temporaries of that file that ended processes left.
TEST(HeadlessRun, OnlyTheStaleTemporariesOfAFileRewrittenAreRemoved) {
  TempDrive d;
  const std::string alive = std::to_string(::getpid());
  const std::vector<std::string> kept_on_d = {
      "NOTES.TXT.tmp999999999", "mydata.tmp999999999", "ECHO.SEQ.tmp999999999",
      ".NOTES.TXT.kiro-tmp-999999999", ".ECHO.SEQ.kiro-tmp-" + alive};
  for (const std::string& name : kept_on_d) d.write(name, "x");
  d.write(".ECHO.SEQ.kiro-tmp-999999999", "a part");
  const std::vector<std::string> kept_in_cwd = {"report.txt", "report.txt.tmp999999999",
                                                ".ECHO.SEQ.kiro-tmp-999999999"};
  for (const std::string& name : kept_in_cwd) std::ofstream(d.cwd() / name) << "x";
  auto r = run_executable(echo(), "A\n1\nE", drive_env(d), d.cwd());
  EXPECT_TRUE(ended_as_expected(r, "files of other names left"));
  EXPECT_FALSE(d.exists(".ECHO.SEQ.kiro-tmp-999999999"));
  for (const std::string& name : kept_on_d) EXPECT_TRUE(d.exists(name)) << name;
  for (const std::string& name : kept_in_cwd)
    EXPECT_TRUE(std::filesystem::exists(d.cwd() / name)) << name;
}

constexpr int kWaitMs = 5000;
constexpr int kSettleMs = 150;

// A program run on the slave side of a pseudo-terminal of 30 × 100.
class TerminalRun {
 public:
  explicit TerminalRun(const TempDrive& d) {
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 100;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      for (const auto& [k, v] : testing_support::drive_env(d)) ::setenv(k.c_str(), v.c_str(), 1);
      ::setenv("TERM", "xterm", 1);
      const std::string exe = (bin_dir() / "echo_program").string();
      ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~TerminalRun() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the terminal until `text` has come since `from`; false when it does not come in time.
  bool wait_for(const std::string& text, size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (output_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || !read_some()) return false;
    }
    return true;
  }

  void send(int signal) { ::kill(pid_, signal); }

  // Reads to the end and gives the exit status; -1 when a signal ended the program.
  int finish() {
    while (read_some()) {
    }
    ::waitpid(pid_, &status_, 0);
    ended_ = true;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // After finish: the signal that ended the program, 0 when none did.
  int end_signal() const { return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }
  // The terminal's modes as the program left them.
  termios modes() const {
    termios t{};
    ::tcgetattr(master_, &t);
    return t;
  }

  // Reads what comes for a while, long enough for a lone Esc to be taken as Esc.
  void settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    while (std::chrono::steady_clock::now() < until && read_some()) {
    }
  }

  const std::string& output() const { return output_; }

 private:
  bool read_some() {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 100) < 0) return false;
    if ((p.revents & (POLLIN | POLLHUP)) == 0) return true;
    char buf[4096];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;  // EIO: the program has ended
    output_.append(buf, static_cast<size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string output_;
};

TEST(TerminalRun, AltKeysLoneEscAndTheLastScreenLeftReadable) {
  TempDrive d;
  TerminalRun t(d);
  ASSERT_TRUE(t.wait_for("NAME ?")) << t.output();
  t.type("ANNA\r");
  ASSERT_TRUE(t.wait_for("NUMBER ?")) << t.output();
  t.type("1\r");
  ASSERT_TRUE(t.wait_for("E end")) << t.output();
  // Alt+A, Alt+1 and Alt+? as the terminal sends them, a lone Esc, then Esc and the Up key
  // (xterm's keypad form).
  for (const char* keys : {"\x1b"
                           "a",
                           "\x1b"
                           "1",
                           "\x1b"
                           "?",
                           "\x1b", "\x1b", "\x1bOA", "E"}) {
    t.type(keys);
    t.settle();
  }
  EXPECT_EQ(t.finish(), 0);
  // After the terminal is restored (the alternate screen left), the screen's rows stay.
  const std::string& out = t.output();
  const size_t restored = out.rfind("\x1b[?1049l");
  ASSERT_NE(restored, std::string::npos) << out;
  const std::string after = out.substr(restored);
  EXPECT_NE(after.find("NAME ? ANNA\r\n"), std::string::npos) << after;
  EXPECT_NE(after.find("E end, S start, F fail, X and U faults"), std::string::npos) << after;
  EXPECT_NE(after.find("KEYS 0,30 0,120 0,53 27 27 0,72 69\r\n"), std::string::npos) << after;
}

// Ctrl-C, SIGTERM and SIGHUP still end the program by the signal, and leave the terminal as a
// normal end does: the shell's modes back and the rows of the last screen readable.
TEST(TerminalRun, ASignalThatEndsTheProgramLeavesTheLastScreenReadable) {
  struct Case {
    const char* what;
    int signal;
    const char* typed;  // the key that sends it, or nothing for a signal sent by kill
  };
  const Case cases[] = {{"Ctrl-C", SIGINT, "\x03"},
                        {"SIGINT", SIGINT, nullptr},
                        {"SIGTERM", SIGTERM, nullptr},
                        {"SIGHUP", SIGHUP, nullptr}};
  for (const Case& c : cases) {
    TempDrive d;
    TerminalRun t(d);
    ASSERT_TRUE(t.wait_for("NAME ?")) << c.what << ": " << t.output();
    t.type("ANNA\r");
    ASSERT_TRUE(t.wait_for("NUMBER ?")) << c.what << ": " << t.output();
    t.type("1\r");
    ASSERT_TRUE(t.wait_for("E end")) << c.what << ": " << t.output();
    if (c.typed != nullptr) {
      t.type(c.typed);
    } else {
      t.send(c.signal);
    }
    EXPECT_EQ(t.finish(), -1) << c.what;
    EXPECT_EQ(t.end_signal(), c.signal) << c.what;
    const std::string& out = t.output();
    const size_t restored = out.rfind("\x1b[?1049l");
    ASSERT_NE(restored, std::string::npos) << c.what << ": " << out;
    EXPECT_NE(out.find("         ECHO ╔═╗ °\r\nNAME ? ANNA\r\nNUMBER ? 1\r\n"
                       "E end, S start, F fail, X and U faults\r\n",
                       restored),
              std::string::npos)
        << c.what << ": " << out.substr(restored);
    const termios modes = t.modes();
    EXPECT_NE(modes.c_lflag & ICANON, 0u) << c.what;
    EXPECT_NE(modes.c_lflag & ECHO, 0u) << c.what;
    EXPECT_NE(modes.c_oflag & ONLCR, 0u) << c.what;
  }
}

}  // namespace
