// The echo program in a real terminal (a pseudo-terminal): Alt+key as the terminal sends it, a
// lone Esc, and the last screen left readable when the program ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/test_support.h"

namespace {

using testing_support::bin_dir;
using testing_support::TempDrive;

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

  // Reads to the end and gives the exit status.
  int finish() {
    while (read_some()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

}  // namespace
