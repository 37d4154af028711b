#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace pc {
namespace {

using testing_support::TempDrive;

TEST(NumberText, LeadingBlankAndShortestDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{3, " 3"},
                        {0, " 0"},
                        {-0.0, " 0"},
                        {-2.5, "-2.5"},
                        {0.1, " 0.1"},
                        {1e-7, " 1e-07"},
                        {2451545.5, " 2451545.5"},
                        {-123.456789, "-123.456789"}};
  for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, RoundTripsToTheLastBit) {
  const double values[] = {
      M_PI,   1.0 / 3,       -359.99999999999994,      2451545.123456789,
      1e-300, 6.02214076e23, std::nextafter(1.0, 2.0), -std::numeric_limits<double>::denorm_min()};
  for (double v : values) {
    double back = number_value(number_text(v));
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << number_text(v);
  }
}

// A number that is not finite is never written: a program fault, whatever the line it goes to.
TEST(NumberText, NotFiniteIsAProgramFault) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
    EXPECT_THROW(number_text(v), Failure) << v;
    EXPECT_THROW(LineBuilder().text("SUN ").number(v), Failure) << v;
  }
}

TEST(NumberValue, LongestLeadingNumberOrZero) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{" 12.5", 12.5}, {"-3", -3},  {"+4", 4},     {"12abc", 12}, {"abc", 0},
                        {"", 0},         {".5", 0.5}, {"1E3", 1000}, {"1e999", 0},  {"  ", 0}};
  for (const Case& c : cases) EXPECT_EQ(number_value(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberValue, NotFiniteTextsReadAsZero) {
  for (const char* text :
       {"nan", "-nan", "NaN", "inf", "-inf", "infinity", "+Infinity", "1e400", "-1e400"}) {
    EXPECT_EQ(number_value(text), 0) << text;
    EXPECT_FALSE(finite_number(text)) << text;
  }
  EXPECT_EQ(finite_number("1e-400"), 0.0) << "an underflow is 0, not an overflow";
  EXPECT_EQ(finite_number("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(InputFile, NotFiniteNumbersOfARecordReadAsZero) {
  InputFile in("nan nan nan,inf\r\n 5 ,-infinity\r\n");
  for (double expected : {0.0, 0.0, 0.0, 0.0, 5.0, 0.0}) EXPECT_EQ(in.read_number(), expected);
}

TEST(LineBuilder, PrintZonesAndTabs) {
  EXPECT_EQ(LineBuilder().number(1.5).zone().number(-2).str(), " 1.5          -2 ");
  EXPECT_EQ(LineBuilder().text("DATE").zone().text("X").str(), "DATE          X");
  // An item that fills its zone pushes the next one to the zone after.
  std::string long_item(14, 'a');
  EXPECT_EQ(LineBuilder().text(long_item).zone().text("b").str(),
            long_item + std::string(14, ' ') + "b");
  EXPECT_EQ(LineBuilder().text("ab").tab(7).text("c").str(), "ab    c");
  // Past its column, TAB goes to that column of the next line, as on the screen.
  EXPECT_EQ(LineBuilder().text("abcdefgh").tab(7).text("c").str(), "abcdefgh\n      c");
  EXPECT_EQ(LineBuilder().text("abcdefgh").tab(7).text("c").tab(9).text("d").str(),
            "abcdefgh\n      c d");
  EXPECT_EQ(LineBuilder().text("abcdef").tab(7).text("c").str(), "abcdefc")
      << "at the column it stays";
  EXPECT_EQ(LineBuilder().text("ab").tab(0).text("c").str(), "ab\nc") << "TAB(0) is column 1";
}

TEST(InputFile, ItemsNumbersAndLines) {
  InputFile in("JOHN DOE,VIENNA \r\n\"A, B\"\r\n 1.5 ,-2\r\n3 4\nlast line\r\n");
  EXPECT_EQ(in.read_item(), "JOHN DOE");
  EXPECT_EQ(in.read_item(), "VIENNA");
  EXPECT_EQ(in.read_item(), "A, B") << "a quoted item keeps its comma";
  EXPECT_EQ(in.read_number(), 1.5);
  EXPECT_EQ(in.read_number(), -2);
  EXPECT_EQ(in.read_number(), 3) << "numbers split at blanks";
  EXPECT_EQ(in.read_number(), 4) << "LF accepted as a line end";
  EXPECT_EQ(in.read_line(), "last line");
  EXPECT_TRUE(in.at_end());
  EXPECT_EQ(in.read_number(), 0) << "past the end reads 0";
  EXPECT_EQ(in.read_item(), "");
  EXPECT_EQ(in.read_line(), "");
}

TEST(InputFile, ShortOrNonNumericRecordReadsZeros) {
  InputFile in("7,abc\r\n");
  EXPECT_EQ(in.read_number(), 7);
  EXPECT_EQ(in.read_number(), 0);
  EXPECT_EQ(in.read_number(), 0);
  EXPECT_EQ(in.read_number(), 0);
}

TEST(InputFile, AWholeLineReaderSeesEveryLineToThePhysicalEnd) {
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"empty and blank lines", "a\r\n\r\n   \r\nb\r\n", {"a", "", "   ", "b"}},
      {"blank lines at the end", "a\r\n\r\n  \r\n", {"a", "", "  "}},
      {"a byte 26 and what follows it", "a\r\n\x1a\r\nb\x1a c\r\nd", {"a", "\x1a", "b\x1a c", "d"}},
      {"LF line ends", "a\n\nb\n", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    InputFile in(c.content);
    std::vector<std::string> lines;
    while (in.lines_left()) lines.push_back(in.read_line());
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

TEST(Files, DriveDAndCurrentFolder) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  EXPECT_EQ(f.resolve("D:RADIX.SEQ"), d.drive() / "RADIX.SEQ");
  EXPECT_EQ(f.resolve("STATIST.DAT"), d.cwd() / "STATIST.DAT");
}

TEST(Files, WholeWritesWithCrlfAndAppends) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  f.write_lines("D:A.SEQ", {"one", " 2"});
  EXPECT_EQ(d.read("A.SEQ"), "one\r\n 2\r\n");
  f.write_lines("D:A.SEQ", {"new"});
  EXPECT_EQ(d.read("A.SEQ"), "new\r\n") << "replaced whole";
  f.append_lines("D:A.SEQ", {"7"});
  f.append_lines("D:B.SEQ", {"11"});
  EXPECT_EQ(d.read("A.SEQ"), "new\r\n7\r\n");
  EXPECT_EQ(d.read("B.SEQ"), "11\r\n");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(d.drive())) files += e.is_regular_file();
  EXPECT_EQ(files, 2) << "no temporary file is left";
  f.write_lines("LOCAL.DAT", {"x"});
  EXPECT_TRUE(std::filesystem::exists(d.cwd() / "LOCAL.DAT"));
}

TEST(Files, MissingFileAndMissingDriveAreFailures) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  try {
    f.open_input("D:EVENT.SEQ");
    FAIL();
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "file not found: D:EVENT.SEQ");
  }
  std::filesystem::remove_all(d.drive());
  for (auto op : {+[](Files& g) { g.open_input("D:EVENT.SEQ"); },
                  +[](Files& g) { g.write_lines("D:EVENT.SEQ", {"x"}); },
                  +[](Files& g) { g.append_lines("D:EVENT.SEQ", {"x"}); }}) {
    try {
      op(f);
      FAIL();
    } catch (const Failure& e) {
      EXPECT_STREQ(e.what(), "path not found: D:EVENT.SEQ");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(d.drive())) << "nothing creates drive D: silently";
}

TEST(Files, CreateDriveMakesTheFolderWithItsParentsOnce) {
  TempDrive d;
  const std::filesystem::path nested = d.root() / "data" / "kiro" / "D";
  Files f(nested, d.cwd());
  EXPECT_TRUE(f.create_drive()) << "the drive did not exist";
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  f.write_lines("D:A.SEQ", {"x"});
  EXPECT_FALSE(f.create_drive()) << "an existing drive is left as it is";
  EXPECT_TRUE(f.exists("D:A.SEQ"));

  d.write("PLAIN", "a file where the drive's parent should be");
  Files blocked(d.drive() / "PLAIN" / "D", d.cwd());
  EXPECT_THROW(blocked.create_drive(), Failure);
}

TEST(Files, WildcardDeleteIgnoresCase) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  for (const char* n : {"HAUS0.IPH", "haus11.iph", "HAUS.IPH", "COKE.SEQ", "IPH.SEQ"})
    d.write(n, "x");
  f.remove_matching("D:*.IPH");
  EXPECT_FALSE(d.exists("HAUS0.IPH"));
  EXPECT_FALSE(d.exists("haus11.iph"));
  EXPECT_FALSE(d.exists("HAUS.IPH"));
  EXPECT_TRUE(d.exists("COKE.SEQ"));
  EXPECT_TRUE(d.exists("IPH.SEQ"));
  EXPECT_TRUE(wildcard_match("HAUS?.IPH", "haus7.iph"));
  EXPECT_FALSE(wildcard_match("HAUS?.IPH", "HAUS71.IPH"));
}

}  // namespace
}  // namespace pc

namespace pc {
namespace {

namespace fs = std::filesystem;

// The message of the failure an operation ends with; "" when it ends without one.
template <typename Op>
std::string failure_message(Op&& op) {
  try {
    op();
  } catch (const Failure& e) {
    return e.what();
  }
  return "";
}

fs::perms mode_of(const fs::path& p) {
  return fs::status(p).permissions();
}

TEST(Files, ARewriteKeepsTheModeOfTheFile) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
    d.write("RADIX.SEQ", "old\r\n");
    fs::permissions(d.drive() / "RADIX.SEQ", mode);
    f.write_lines("D:RADIX.SEQ", {"new"});
    EXPECT_EQ(d.read("RADIX.SEQ"), "new\r\n");
    EXPECT_EQ(mode_of(d.drive() / "RADIX.SEQ"), mode) << static_cast<int>(mode);
  }
}

TEST(Files, AReadOnlyFileOrAFolderInItsPlaceIsTheSameFailureEverywhere) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  d.write("RADIX.SEQ", "old\r\n");
  fs::permissions(d.drive() / "RADIX.SEQ", fs::perms(0444));
  EXPECT_EQ(failure_message([&] { f.write_lines("D:RADIX.SEQ", {"new"}); }),
            "cannot write file: D:RADIX.SEQ");
  EXPECT_EQ(failure_message([&] { f.append_lines("D:RADIX.SEQ", {"new"}); }),
            "cannot write file: D:RADIX.SEQ");
  EXPECT_EQ(d.read("RADIX.SEQ"), "old\r\n") << "left as it was";
  EXPECT_EQ(failure_message([&] { f.open_input("D:RADIX.SEQ"); }), "") << "it can still be read";

  fs::create_directory(d.drive() / "EVENT.SEQ");
  for (auto op : {+[](const Files& g) { g.open_input("D:EVENT.SEQ"); },
                  +[](const Files& g) { g.write_lines("D:EVENT.SEQ", {"x"}); },
                  +[](const Files& g) { g.append_lines("D:EVENT.SEQ", {"x"}); }}) {
    EXPECT_EQ(failure_message([&] { op(f); }), "a folder, not a file: D:EVENT.SEQ");
  }
  EXPECT_TRUE(fs::is_directory(d.drive() / "EVENT.SEQ"));
}

// The id of a process that has ended.
pid_t ended_process() {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(Files, TemporariesOfEndedProcessesAreRemoved) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  const std::string dead = std::to_string(ended_process());
  const std::string alive = std::to_string(::getpid());
  for (const std::string& name :
       {"RADIX.SEQ.tmp" + dead, "NEW.SEQ.tmp" + dead, "RADIX.SEQ.tmp" + alive,
        std::string("RADIX.SEQ.tmpx1"), std::string("RADIX.SEQ")}) {
    d.write(name, "x");
  }
  fs::create_directory(d.drive() / ("DIR.tmp" + dead));
  auto in_cwd = [&](const std::string& name) { std::ofstream(d.cwd() / name) << "x"; };
  for (const std::string& name :
       {std::string("STATIST.DAT"), "STATIST.DAT.tmp" + dead, "notes.tmp" + dead})
    in_cwd(name);

  f.remove_stale_temporaries();
  EXPECT_FALSE(d.exists("RADIX.SEQ.tmp" + dead));
  EXPECT_FALSE(d.exists("NEW.SEQ.tmp" + dead)) << "on drive D: even without its file";
  EXPECT_TRUE(d.exists("RADIX.SEQ.tmp" + alive)) << "a write under way";
  EXPECT_TRUE(d.exists("RADIX.SEQ.tmpx1")) << "not a temporary's name";
  EXPECT_TRUE(d.exists("RADIX.SEQ"));
  EXPECT_TRUE(fs::is_directory(d.drive() / ("DIR.tmp" + dead))) << "only files";
  EXPECT_FALSE(fs::exists(d.cwd() / ("STATIST.DAT.tmp" + dead)));
  EXPECT_TRUE(fs::exists(d.cwd() / ("notes.tmp" + dead)))
      << "a user's file with no file of ours beside it";
}

// A write stopped at any moment by SIGKILL leaves the old file or the new one, never a part of
// either; the temporary it leaves is removed at the next start.
TEST(Files, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  const std::vector<std::string> old_lines(20000, "OLD LINE OF THE CHART FILE");
  const std::vector<std::string> new_lines(40000, "NEW");
  f.write_lines("D:RADIX.SEQ", old_lines);
  const std::string old_text = d.read("RADIX.SEQ");
  f.write_lines("D:X.SEQ", new_lines);
  const std::string new_text = d.read("X.SEQ");
  int old_seen = 0, new_seen = 0;
  for (int delay_us = 0; delay_us < 6000; delay_us += 200) {
    f.write_lines("D:RADIX.SEQ", old_lines);
    pid_t pid = ::fork();
    if (pid == 0) {
      for (;;) {
        f.write_lines("D:RADIX.SEQ", new_lines);
        f.write_lines("D:RADIX.SEQ", old_lines);
      }
    }
    ::usleep(static_cast<useconds_t>(delay_us));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string now = d.read("RADIX.SEQ");
    ASSERT_TRUE(now == old_text || now == new_text)
        << "a part of " << now.size() << " bytes after " << delay_us;
    old_seen += now == old_text;
    new_seen += now == new_text;
  }
  EXPECT_GT(old_seen + new_seen, 0);
  f.remove_stale_temporaries();
  int files = 0;
  for (const auto& e : fs::directory_iterator(d.drive())) files += e.is_regular_file();
  EXPECT_EQ(files, 2) << "RADIX.SEQ and X.SEQ, no temporary left";
}

}  // namespace
}  // namespace pc
