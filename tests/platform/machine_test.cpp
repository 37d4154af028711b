/*
 * Plays key scripts through the machine layer and checks what reaches the screen, the printer, the
 * clock and the caller. Many tests build a TestMachine from a string of keys, call its machine and
 * then read the Screen, the backend's frames, beeps and pauses, or the printed file. The Headless
 * tests use the real HeadlessBackend through a pipe or a temporary file instead. Keys that run out
 * while one is awaited end in a Failure, so the script for an input field needs an Enter unless
 * that Failure is wanted.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/failure.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "tests/support/test_support.h"

namespace pc {
namespace {

using testing_support::TestMachine;

// Keys through the real headless backend, from a pipe holding the script.
std::vector<std::string> headless_keys(const std::string& script, int count) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  // The whole script is written before anything reads, so it has to fit the pipe's buffer or this
  // write would wait for ever.
  EXPECT_EQ(::write(fds[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
  ::close(fds[1]);
  std::FILE* sink = std::tmpfile();
  HeadlessBackend backend("T", fds[0], sink);
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    auto k = backend.read_key(true);
    keys.push_back(k ? *k : "<none>");
  }
  EXPECT_TRUE(backend.keys_exhausted());
  ::close(fds[0]);
  std::fclose(sink);
  return keys;
}

TEST(HeadlessKeys, ExtendedKeysAndEnter) {
  std::string script = std::string("a\r\n\x1b", 4) + std::string("\0\x47\0\x50\0\x3b", 6) + "\x08";
  std::vector<std::string> keys = headless_keys(script, 9);
  std::vector<std::string> expected = {"a",
                                       "\r",
                                       "\r",
                                       "\x1b",
                                       extended_key(Scan::Home),
                                       extended_key(Scan::Down),
                                       extended_key(Scan::F1),
                                       "\b",
                                       "<none>"};
  EXPECT_EQ(keys, expected);
}

TEST(HeadlessKeys, ExtendedKeyCutShortEndsTheKeys) {
  std::vector<std::string> keys = headless_keys(std::string("\0", 1), 1);
  EXPECT_EQ(keys[0], "<none>");
}

TEST(HeadlessFrames, WrittenOnWaitWhenChangedAndAtTheEnd) {
  std::FILE* out = std::tmpfile();
  HeadlessBackend backend("KIRO_9", -1, out);
  Screen s;
  s.print("ONE");
  backend.present(s);
  s.locate(5, 5);  // the cursor alone changes no frame
  backend.present(s);
  // TWO is printed but not presented, so frame 2 has to come from shutdown.
  s.print("TWO");
  backend.shutdown(s);
  std::rewind(out);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) text.append(buf, n);
  std::fclose(out);
  EXPECT_EQ(text.find("--- frame 1 KIRO_9\nONE\n"), 0u);
  EXPECT_NE(text.find("--- frame 2 KIRO_9\nONE\n\n\n\n    TWO\n"), std::string::npos);
  EXPECT_EQ(text.find("--- frame 3"), std::string::npos);
}

TEST(LineInput, EchoBackspaceAndEnter) {
  TestMachine t("ABX\bC\r");
  Screen& s = t.machine.screen();
  s.locate(4, 10);
  EXPECT_EQ(t.machine.input_line(), "ABC");
  EXPECT_EQ(s.text_at(4, 10, 4), "ABC ");
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 1);
}

TEST(LineInput, ExtendedKeysAndControlsAreNotTyped) {
  // Seven bytes, counted because the first is zero. The literals are split since a and b are hex
  // digits: "\x48a" would be read as one escape.
  TestMachine t(
      std::string("\0\x48"
                  "a\x01\x1b"
                  "b\n",
                  7));
  EXPECT_EQ(t.machine.input_line(false), "ab");
  EXPECT_EQ(t.machine.screen().col(), 3) << "no line end asked for";
}

TEST(LineInput, AFieldTypedOverLosesItsOldTextAtTheFirstKey) {
  // The old text "Albert Einstein" stands at (4, 10), a mark after it at column 26.
  struct Case {
    const char* what;
    std::string keys;
    // The number of cells, counted from the cursor, that the old text fills; 0 says that none is
    // given.
    size_t typed_over;
    std::string answer;
    const char* at_first_key;  // the row from column 10 after the first key typed
    const char* after;         // the row from column 10 after Enter
  };
  // Taking back all typed characters ends with the old text on the screen again, yet the answer is
  // empty, as for Enter at once. With 0 nothing is blanked, and Xyz just covers the first three
  // letters.
  const Case cases[] = {
      {"a shorter answer", "Xyz\r", 15, "Xyz", "X               |", "Xyz             |"},
      {"Enter at once", "\r", 15, "", "Albert Einstein |", "Albert Einstein |"},
      {"all typed taken back", "Xy\b\b\r", 15, "", "X               |", "Albert Einstein |"},
      {"a control key is no key typed",
       "\x01"
       "Xyz\r",
       15, "Xyz", "X               |", "Xyz             |"},
      {"no old text given", "Xyz\r", 0, "Xyz", "Xlbert Einstein |", "Xyzert Einstein |"},
  };
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    Screen& s = t.machine.screen();
    s.locate(4, 10);
    s.print("Albert Einstein |");
    s.locate(4, 10);
    EXPECT_EQ(t.machine.input_line(false, c.typed_over), c.answer) << c.what;
    // The frames: the field awaiting its first key, then after each key that changed it.
    const auto& frames = t.backend.frames();
    // Frame 0 is the untouched field and frame 1 the first change. Enter at once may leave a
    // single frame, so the index is held to the last one.
    const std::string& frame = frames[std::min<size_t>(1, frames.size() - 1)];
    EXPECT_EQ(testing_support::frame_row(frame, 4), std::string(9, ' ') + c.at_first_key) << c.what;
    EXPECT_EQ(s.text_at(4, 10, 17), c.after) << c.what;
  }

  // Within the row: an old text said to run past column 80 is blanked to the row's end.
  TestMachine t("x");
  Screen& s = t.machine.screen();
  s.locate(5, 75);
  s.print("OLDXY");
  s.locate(6, 1);
  s.print("NEXT");
  s.locate(5, 75);
  // The script has no Enter, so the keys run out and the field stays as the first key left it.
  // Twenty cells from column 75 would reach column 94; the blanking must stop at 80 and leave row
  // 6 alone.
  EXPECT_THROW(t.machine.input_line(false, 20), Failure);
  EXPECT_EQ(s.text_at(5, 75, 6), "x     ");
  EXPECT_EQ(s.text_at(6, 1, 4), "NEXT");

  // A number typed over an old one.
  TestMachine n("7\r");
  n.machine.screen().locate(5, 24);
  n.machine.screen().print("123");
  n.machine.screen().locate(5, 24);
  EXPECT_EQ(n.machine.input_number(false, 3), 7);
  EXPECT_EQ(n.machine.screen().text_at(5, 24, 3), "7  ");
}

TEST(NumberInput, NotANumberIsAskedAgainInPlace) {
  struct Case {
    const char* keys;
    double value;
    int beeps;
    const char* shown;  // the field after the answer, 6 characters
  };
  // A refused answer costs one beep and is wiped, so "1.2.3", "x" and 5 give two beeps and show
  // just 5. Enter alone is the number 0. D works as an exponent mark, so 1D3 is 1000, and an
  // overflow such as 1e400 is asked again, not read as 0.
  const Case cases[] = {{"12.5\r", 12.5, 0, "12.5  "},    {"-3\r", -3, 0, "-3    "},
                        {"\r", 0, 0, "      "},           {"abc\r7\r", 7, 1, "7     "},
                        {"1e2\r", 100, 0, "1e2   "},      {"1.2.3\rx\r5\r", 5, 2, "5     "},
                        {"  42  \r", 42, 0, "  42  "},    {"1D3\r", 1000, 0, "1D3   "},
                        {"1e400\r8\r", 8, 1, "8     "},   {"-1D999\r\r", 0, 1, "      "},
                        {"nan\rinf\r2\r", 2, 2, "2     "}};
  for (const Case& c : cases) {
    TestMachine t(c.keys);
    t.machine.screen().locate(5, 24);
    EXPECT_EQ(t.machine.input_number(), c.value) << c.keys;
    EXPECT_EQ(t.backend.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(t.machine.screen().text_at(5, 24, 6), c.shown) << c.keys;
    EXPECT_EQ(t.machine.screen().row(), 6) << c.keys;
  }
}

TEST(Keys, RunningOutIsTheEndOfKeyboardInput) {
  TestMachine t("a");
  EXPECT_EQ(t.machine.wait_key(), "a");
  // poll_key must return even when the keys are gone, while wait_key must throw, since no key can
  // come any more.
  EXPECT_EQ(t.machine.poll_key(), "") << "a poll only says nothing is waiting";
  try {
    t.machine.wait_key();
    FAIL();
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "end of keyboard input");
    EXPECT_EQ(f.status(), 3);
  }
}

TEST(PrintScreen, F12AndCtrlPSendTheScreenAndAreNotSeen) {
  TestMachine t(
      std::string("\0\x86"
                  "\x10"
                  "q",
                  4));
  t.machine.screen().locate(1, 3);
  t.machine.screen().print("\xc9\xcd\xbb  ");
  EXPECT_EQ(t.machine.wait_key(), "q");
  std::string printed = testing_support::read_file(t.drive.printer());
  // The box starts in column 3; its code page 437 bytes come out as UTF-8, without the blanks at
  // the end. The other 24 rows are bare line ends, and the two print keys give two copies.
  std::string one = "  ╔═╗\n" + std::string(24, '\n');
  EXPECT_EQ(printed, one + one);
}

TEST(Printer, CommandGetsTheListingAtItsEnd) {
  TestMachine t;
  std::filesystem::path sink = t.drive.root() / "piped.txt";
  // The leading | makes the target a command, which gets the lines when end_listing is called;
  // until then the sink file does not exist.
  Printer p("|cat > '" + sink.string() + "'", t.drive.drive() / "PRINTER.LOG");
  p.print_line("A\xf8");
  p.print_line("B");
  EXPECT_FALSE(std::filesystem::exists(sink));
  p.end_listing();
  EXPECT_EQ(testing_support::read_file(sink), "A°\nB\n");
  Printer failing("|exit 3", t.drive.drive() / "PRINTER.LOG");
  failing.print_line("x");
  EXPECT_THROW(failing.end_listing(), Failure);
}

TEST(Printer, CommandEndingBeforeItsListingIsAFailureNotASignal) {
  TestMachine t;
  Printer p("|exit 3", t.drive.drive() / "PRINTER.LOG");
  // More than a pipe holds, so that the writes still wait when the command has ended.
  for (int i = 0; i < 20000; ++i) p.print_line("a line of a long listing");
  // The listing is 20000 lines of 25 bytes, 500000 in all. Writing to a pipe with no reader raises
  // SIGPIPE, which by default ends the process, so the printer has to turn that case into a
  // Failure.
  EXPECT_THROW(p.end_listing(), Failure);
}

TEST(Clock, FixedByTheSettingAndAdvancedByTones) {
  TestMachine t;
  EXPECT_EQ(t.machine.clock().date_text(), "12-27-2026");
  EXPECT_DOUBLE_EQ(t.machine.clock().timer(), 36000);
  // A length of 18.2 lasts one second: the backend pauses for 1 and the fixed clock moves from
  // 36000 to 36001.
  t.machine.tone(440, 18.2);
  EXPECT_DOUBLE_EQ(t.machine.clock().timer(), 36001);
  EXPECT_DOUBLE_EQ(t.backend.paused(), 1);
  EXPECT_FALSE(Clock::from_setting("2026-13-01 00:00:00").is_fixed());
  EXPECT_FALSE(Clock::from_setting("garbage").is_fixed());
  EXPECT_EQ(Clock::fixed(987, 1, 5, 0).date_text(), "01-05-0987");
}

TEST(Rows, OnlyWhatTheDisplayShows) {
  TestMachine t;
  t.backend.max_rows = 25;
  EXPECT_FALSE(t.machine.set_rows(43));
  EXPECT_EQ(t.machine.screen().rows(), 25);
  t.backend.max_rows = 50;
  EXPECT_TRUE(t.machine.set_rows(43));
  EXPECT_EQ(t.machine.screen().rows(), 43);
  // 30 is refused although the display could show 50, so fitting the display is not enough for a
  // row count.
  EXPECT_FALSE(t.machine.set_rows(30));
}

TEST(ProgramStart, ByNameInTheExecutablesFolder) {
  EXPECT_EQ(program_path("KIRO_1.EXE", "/opt/k"), "/opt/k/kiro_1");
  EXPECT_EQ(program_path("KIRO.EXE", "/opt/k"), "/opt/k/kiro");
  EXPECT_EQ(program_path("yelt", "/opt/k"), "/opt/k/yelt");
  TestMachine t;
  try {
    t.machine.start_program("KIRO_2.EXE");
  } catch (const ProgramStart& s) {
    EXPECT_EQ(s.program, "KIRO_2.EXE");
  }
  EXPECT_THROW(t.machine.end_program(), ProgramEnd);
}

TEST(ProgramStart, AvailableOnlyAsAnExecutableInTheFolder) {
  testing_support::TempDrive d;
  const std::filesystem::path folder = d.cwd();
  auto make = [&](const char* name, std::filesystem::perms perms) {
    std::ofstream(folder / name) << "#!/bin/sh\n";
    std::filesystem::permissions(folder / name, perms);
  };
  make("kiro_1", std::filesystem::perms::owner_all);
  make("kiro_2", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A folder normally has execute permission too, so that permission alone must not count as a
  // program.
  std::filesystem::create_directory(folder / "kiro_3");
  EXPECT_TRUE(program_available("KIRO_1.EXE", folder));
  EXPECT_FALSE(program_available("KIRO_2.EXE", folder)) << "not executable";
  EXPECT_FALSE(program_available("KIRO_3.EXE", folder)) << "a folder";
  EXPECT_FALSE(program_available("KIRO_4.EXE", folder)) << "missing";
  EXPECT_TRUE(std::filesystem::equivalent(executable_folder(), testing_support::bin_dir()))
      << "the tests run from the programs' folder";
}

TEST(Settings, DefaultsAndOverrides) {
  ::setenv("HOME", "/home/u", 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("KIRO_DRIVE_D");
  ::unsetenv("KIRO_PRINTER");
  // With XDG_DATA_HOME and KIRO_DRIVE_D unset, the drive is placed under HOME. Further down
  // XDG_DATA_HOME takes over from HOME, and KIRO_DRIVE_D from both. The printer file lies on the
  // drive unless KIRO_PRINTER is set.
  Settings s = settings_from_environment();
  EXPECT_EQ(s.drive_d, "/home/u/.local/share/kiro/D");
  EXPECT_EQ(s.printer, "/home/u/.local/share/kiro/D/PRINTER.TXT");
  ::setenv("XDG_DATA_HOME", "/x", 1);
  ::setenv("KIRO_PRINTER", "|lpr", 1);
  s = settings_from_environment();
  EXPECT_EQ(s.drive_d, "/x/kiro/D");
  EXPECT_EQ(s.printer, "|lpr");
  ::setenv("KIRO_DRIVE_D", "/d", 1);
  EXPECT_EQ(settings_from_environment().drive_d, "/d");
  ::unsetenv("KIRO_DRIVE_D");
  ::unsetenv("KIRO_PRINTER");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace pc
