// The terminal backend in a pseudo-terminal, and the texts it lays out for any terminal size.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/terminal_text.h"
#include "tests/support/test_support.h"

namespace pc {
namespace {

TEST(WrappedLines, FitAnyWidthAndRows) {
  const std::string message = "KIRO_1: terminal too small: 80 x 25 needed, enlarge it to go on";
  struct Case {
    int width;
    int rows;
    std::vector<std::string> lines;
  };
  // The message has 63 characters. At width 60 the first line is filled exactly by "to go", and
  // the blank at the break is dropped. At width 4 a word longer than the line is cut into pieces,
  // and the third row is the last one allowed, so the rest is left out. A width or row count of 0
  // gives no lines.
  const Case cases[] = {
      {80, 25, {message}},
      {60, 20, {"KIRO_1: terminal too small: 80 x 25 needed, enlarge it to go", "on"}},
      {20, 25, {"KIRO_1: terminal too", "small: 80 x 25", "needed, enlarge it", "to go on"}},
      {4, 3, {"KIRO", "_1:", "term"}},
      {0, 5, {}},
      {10, 0, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = wrapped_lines(message, c.width, c.rows);
    EXPECT_EQ(lines, c.lines) << c.width << " x " << c.rows;
    for (const std::string& l : lines) EXPECT_LE(l.size(), static_cast<size_t>(c.width));
  }
}

TEST(WithoutPadding, OnlyTheDelaysGo) {
  // A delay is a number between $< and >, with * or / allowed after it. $<b> has no number and $<5
  // has no end, so both stay as text.
  const std::pair<const char*, const char*> cases[] = {
      {"\x1b[?1049l", "\x1b[?1049l"},
      {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},
      {"\x1b[24;1H$<5>", "\x1b[24;1H"},
      {"$<3.5*/>\x1b[K$<1/>", "\x1b[K"},
      {"a$<b>c", "a$<b>c"},
      {"a$<5", "a$<5"},
      {"", ""},
  };
  for (const auto& [sequence, written] : cases) EXPECT_EQ(without_padding(sequence), written);
}

// The status is kept as waitpid gives it, so WIFEXITED has to be asked before WEXITSTATUS.
struct PtyRun {
  int status = -1;
  std::string output;
};

// Runs the echo program on a pseudo-terminal of 80 x 25 with the given TERM; it is killed
// after a few seconds when it has not ended.
PtyRun run_on_pty(const char* term) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", term, 1);
    const std::string exe = (testing_support::bin_dir() / "echo_program").string();
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit ends the child without running the exit handlers or
    // flushing the buffers it copied from the test process.
    _exit(127);
  }
  PtyRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  char buf[4096];
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      break;
    }
    // The wait is at most 100 ms, so the deadline is looked at again even when the program writes
    // nothing.
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // the program ended: the other side of the terminal is closed
    run.output.append(buf, static_cast<size_t>(n));
  }
  close(master);
  // Both ways out of the loop come here, so the child is reaped and its status filled in.
  waitpid(pid, &run.status, 0);
  return run;
}

TEST(TerminalBackend, TerminalWithoutCursorAddressingIsRefused) {
  const PtyRun run = run_on_pty("dumb");
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal or killed: " << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_NE(run.output.find("ECHO: terminal cannot place the cursor (TERM=dumb)"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("NAME ?"), std::string::npos) << "nothing drawn";
}

}  // namespace
}  // namespace pc
