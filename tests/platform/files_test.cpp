/*
 * Pins down how numbers turn into text and back, how a print line is laid out, how input records
 * are read, and how files are written, deleted and rewritten. The number, LineBuilder and
 * InputFile cases work on strings in memory. The Files cases hand the folders of a TempDrive to
 * Files, act through names such as D:A.SEQ and then check the disk directly. Many failures are
 * compared by their exact message, so a new wording breaks these tests. The later rewrite tests
 * pass their own flush function to Files or fork real processes to stop a write half-way.
 */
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

// The first column belongs to the sign: a minus or, for zero and above, a blank, so 3 gives " 3"
// and -2.5 gives "-2.5". Negative zero loses its sign.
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

// Negative zero is not among the values because number_text writes it as " 0", and its sign bit
// could not come back.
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

// Reading stops at the first character that cannot belong to the number, so "12abc" gives 12. An
// overflow such as "1e999" gives 0, not infinity.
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

TEST(WholeNumber, OneFiniteNumberAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // An empty optional {} means no number, which differs from a number that is 0: "1e-400" gives 0
  // but "" gives nothing. "0x10" is refused although strtod would read it as 16.
  const Case cases[] = {
      {"9.5924", 9.5924}, {" -10.0000 ", -10}, {"+5.3", 5.3},   {".5", 0.5},  {"55.", 55},
      {"1e-3", 0.001},    {"1e-400", 0},       {"9.5924E", {}}, {"abc", {}},  {"12abc", {}},
      {"1e400", {}},      {"nan", {}},         {"inf", {}},     {"", {}},     {"   ", {}},
      {"1D2", {}},        {"+-5", {}},         {"1 2", {}},     {"0x10", {}}, {"-", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(whole_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(InputFile, NotFiniteNumbersOfARecordReadAsZero) {
  InputFile in("nan nan nan,inf\r\n 5 ,-infinity\r\n");
  // A refused text still uses up its place: the first record gives four zeros, split at blanks and
  // the comma, before the 5 of the second.
  for (double expected : {0.0, 0.0, 0.0, 0.0, 5.0, 0.0}) EXPECT_EQ(in.read_number(), expected);
}

TEST(LineBuilder, PrintZonesAndTabs) {
  // Zones are 14 columns wide. A number carries a blank after it, so " 1.5" takes 5 columns and 9
  // more blanks lead to column 15, where -2 starts.
  EXPECT_EQ(LineBuilder().number(1.5).zone().number(-2).str(), " 1.5          -2 ");
  EXPECT_EQ(LineBuilder().text("DATE").zone().text("X").str(), "DATE          X");
  // An item that fills its zone pushes the next one to the zone after.
  std::string long_item(14, 'a');
  // The 14 letters already bring the line to column 15, yet zone() goes on to column 29 and leaves
  // 14 blanks.
  EXPECT_EQ(LineBuilder().text(long_item).zone().text("b").str(),
            long_item + std::string(14, ' ') + "b");
  EXPECT_EQ(LineBuilder().text("ab").tab(7).text("c").str(), "ab    c");
  // Past its column, TAB goes to that column of the next line, as on the screen.
  EXPECT_EQ(LineBuilder().text("abcdefgh").tab(7).text("c").str(), "abcdefgh\n      c");
  // Columns count from the last line end: c stands in column 7 of the second line, so tab(9) adds
  // one blank.
  EXPECT_EQ(LineBuilder().text("abcdefgh").tab(7).text("c").tab(9).text("d").str(),
            "abcdefgh\n      c d");
  EXPECT_EQ(LineBuilder().text("abcdef").tab(7).text("c").str(), "abcdefc")
      << "at the column it stays";
  EXPECT_EQ(LineBuilder().text("ab").tab(0).text("c").str(), "ab\nc") << "TAB(0) is column 1";
}

TEST(InputFile, ItemsNumbersAndLines) {
  // The readers share one position in the text. read_item keeps inner blanks, as in JOHN DOE, but
  // drops the one after VIENNA; read_number also splits at blanks.
  InputFile in("JOHN DOE,VIENNA \r\n\"A, B\"\r\n 1.5 ,-2\r\n3 4\nlast line\r\n");
  EXPECT_EQ(in.read_item(), "JOHN DOE");
  EXPECT_EQ(in.read_item(), "VIENNA");
  EXPECT_EQ(in.read_item(), "A, B") << "a quoted item keeps its comma";
  EXPECT_EQ(in.read_number(), 1.5);
  EXPECT_EQ(in.read_number(), -2);
  EXPECT_EQ(in.read_number(), 3) << "numbers split at blanks";
  EXPECT_EQ(in.read_number(), 4) << "LF accepted as a line end";
  // Reading the 4 has also used up its line end; otherwise this call would return the empty rest
  // of that line.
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
    // lines_left has to be asked before each read_line, since read_line returns "" both for an
    // empty line and past the end.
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
  // Here the drive exists and just the file is missing. Below, the whole drive folder is gone, and
  // then reading, writing and appending report the path instead.
  try {
    f.open_input("D:EVENT.SEQ");
    FAIL();
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "file not found: D:EVENT.SEQ");
  }
  std::filesystem::remove_all(d.drive());
  // The unary plus turns each lambda into a plain function pointer, giving the list one element
  // type.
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
  // The file written between the two calls shows that the second create_drive keeps the drive's
  // contents.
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
  // IPH.SEQ holds the letters of the pattern but not as its ending, so it must stay. A ? stands
  // for exactly one character: HAUS?.IPH matches haus7.iph but not HAUS71.IPH.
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

// Unix lets a file be unlinked when its folder is writable, whatever the file's own mode, so Files
// has to refuse a read-only match itself.
TEST(Files, DeletingAReadOnlyFileIsWritingIt) {
  namespace fs = std::filesystem;
  struct Case {
    const char* pattern;
    const char* read_only;  // on drive D: unless the pattern names the current folder
    const char* message;
  };
  const Case cases[] = {
      {"D:PL_RADIX.SEQ", "PL_RADIX.SEQ", "cannot write file: D:PL_RADIX.SEQ"},
      {"D:*.IPH", "HAUS3.IPH", "cannot write file: D:HAUS3.IPH"},
      {"D:*.IPH", "haus31.iph", "cannot write file: D:haus31.iph"},
      {"STATIST.DAT", "STATIST.DAT", "cannot write file: STATIST.DAT"},
  };
  const char* drive_files[] = {"PL_RADIX.SEQ", "HAUS0.IPH", "HAUS3.IPH", "haus31.iph"};
  for (const Case& c : cases) {
    TempDrive d;
    Files f(d.drive(), d.cwd());
    for (const char* n : drive_files) d.write(n, "x");
    std::ofstream(d.cwd() / "STATIST.DAT") << "x";
    const bool on_drive = c.pattern[1] == ':';
    fs::permissions((on_drive ? d.drive() : d.cwd()) / c.read_only, fs::perms(0444));
    // Both members must give the same failure, so that a caller can ask check_removable first and
    // learn what remove_matching would refuse.
    for (auto op : {&Files::check_removable, &Files::remove_matching}) {
      try {
        (f.*op)(c.pattern);
        ADD_FAILURE() << c.pattern << ": a read-only match was let through";
      } catch (const Failure& e) {
        EXPECT_STREQ(e.what(), c.message) << c.pattern;
      }
    }
    // A refusal deletes nothing at all. With D:*.IPH and a read-only HAUS3.IPH, the writable
    // HAUS0.IPH has to survive too, so the matches must be checked before the first one is
    // removed.
    for (const char* n : drive_files) EXPECT_TRUE(d.exists(n)) << c.pattern << ": " << n;
    EXPECT_TRUE(fs::exists(d.cwd() / "STATIST.DAT")) << c.pattern;
  }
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
  // A rewrite puts a new file in place of the old one, so the mode has to be carried over. None of
  // these modes is 0644, the usual result of umask 022, so a mode left at its default would show.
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
  // Renaming over a file needs write permission on the folder, not on the file, so without a check
  // of its own a rewrite would replace this read-only file.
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
  // _exit leaves at once, without running the exit handlers copied from the test process. The
  // waitpid that follows reaps the child; until then its id would still belong to an existing
  // process.
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// A rewrite removes the temporaries that ended processes left of that very file in its own
// folder, and nothing else: not a user's files that look like temporaries, not those of a
// write under way, of other files, or of the same name in the other folder.
TEST(Files, ARewriteRemovesOnlyTheStaleTemporariesOfItsOwnFile) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  // A temporary is named by a dot, the file name in its exact case, .kiro-tmp- and a process id of
  // at most nine digits. So 999999999 is taken as stale, while the ten digits of 1234567890 are
  // left alone.
  const std::string dead = std::to_string(ended_process());
  // Another process that runs (this one's own temporary is the one it writes).
  const std::string alive = std::to_string(::getppid());
  struct Case {
    bool on_drive_d;
    std::string name;
    bool removed;
    const char* why;
  };
  const Case cases[] = {
      {true, ".RADIX.SEQ.kiro-tmp-" + dead, true, "a rewrite stopped half-way"},
      {true, ".RADIX.SEQ.kiro-tmp-999999999", true, "beyond the largest process id"},
      {true, ".RADIX.SEQ.kiro-tmp-" + alive, false, "a write under way"},
      {true, ".EPOCH.SEQ.kiro-tmp-" + dead, false, "another file's, for its own rewrite"},
      {true, ".NOTES.TXT.kiro-tmp-" + dead, false, "a file the suite does not write"},
      {true, ".STATIST.DAT.kiro-tmp-" + dead, false, "STATIST.DAT is not written here"},
      {true, "RADIX.SEQ.tmp" + dead, false, "a user's name"},
      {true, "NOTES.TXT.tmp" + dead, false, "a user's name"},
      {true, "mydata.tmp" + dead, false, "a user's name"},
      {true, ".radix.seq.kiro-tmp-" + dead, false, "another file's name"},
      {true, ".RADIX.SEQ.BAK.kiro-tmp-" + dead, false, "another file's name"},
      {true, "RADIX.SEQ.kiro-tmp-" + dead, false, "not hidden"},
      {true, ".RADIX.SEQ.kiro-tmp-", false, "no process id"},
      {true, ".RADIX.SEQ.kiro-tmp-" + dead + "x", false, "not a process id"},
      {true, ".RADIX.SEQ.kiro-tmp-1234567890", false, "too long for a process id"},
      {false, ".STATIST.DAT.kiro-tmp-" + dead, true, "a rewrite stopped half-way"},
      {false, ".RADIX.SEQ.kiro-tmp-" + dead, false, "RADIX.SEQ is not written here"},
      {false, "report.txt.tmp" + dead, false, "a user's file beside report.txt"},
      {false, "STATIST.DAT.tmp" + dead, false, "a user's name"},
  };
  auto path_of = [&](const Case& c) { return (c.on_drive_d ? d.drive() : d.cwd()) / c.name; };
  for (const Case& c : cases) std::ofstream(path_of(c)) << "x";
  std::ofstream(d.cwd() / "report.txt") << "x";
  // The name would fit a stale temporary in full; being a folder is what spares it.
  const fs::path folder_temp = d.drive() / ".RADIX.SEQ.kiro-tmp-999999998";
  fs::create_directory(folder_temp);

  f.write_lines("D:RADIX.SEQ", {"new"});
  // The test makes no STATIST.DAT beforehand, so stale temporaries must also go when the file is
  // written for the first time.
  f.write_lines("STATIST.DAT", {"first store"});
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(path_of(c)), !c.removed) << c.name << ": " << c.why;
  EXPECT_TRUE(fs::is_directory(folder_temp)) << "only files";
  EXPECT_EQ(d.read("RADIX.SEQ"), "new\r\n");
  EXPECT_EQ(testing_support::read_file(d.cwd() / "STATIST.DAT"), "first store\r\n");
}

// What a flush found: the file or folder flushed, its size, and the file rewritten at that
// moment.
struct Flushed {
  bool folder;
  // A rename keeps the inode, so this number still identifies the temporary after it has taken the
  // file's name.
  ino_t inode;
  off_t size;
  std::string file_then;
};

ino_t inode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

// The temporary, with all the data, is flushed while the file is still the old one; the
// folder is flushed once the file is the new one. Both in drive D: and the current folder.
TEST(Files, ARewriteFlushesTheTemporaryBeforeTheRenameAndTheFolderAfterIt) {
  TempDrive d;
  for (const auto& [name, folder] :
       {std::pair{"D:RADIX.SEQ", d.drive()}, {"STATIST.DAT", d.cwd()}}) {
    const fs::path file = folder / std::string(name).substr(name[1] == ':' ? 2 : 0);
    std::ofstream(file) << "old\r\n";
    std::vector<Flushed> seen;
    // The flush function gets just a descriptor, so fstat tells which file or folder it is. The
    // result of the real fsync has to be returned, because Files treats a failed flush as a failed
    // write.
    Files f(d.drive(), d.cwd(), [&](int fd) {
      struct stat st {};
      ::fstat(fd, &st);
      seen.push_back(
          {S_ISDIR(st.st_mode), st.st_ino, st.st_size, testing_support::read_file(file)});
      return ::fsync(fd);
    });
    f.write_lines(name, {"new"});
    ASSERT_EQ(seen.size(), 2u) << name;
    EXPECT_FALSE(seen[0].folder) << name;
    EXPECT_EQ(seen[0].inode, inode_of(file)) << name << ": the temporary that became the file";
    // "new" and CRLF make 5 bytes; a smaller size would mean that the flush came before all the
    // data was written out.
    EXPECT_EQ(seen[0].size, 5) << name << ": all the data written";
    EXPECT_EQ(seen[0].file_then, "old\r\n") << name << ": before the rename";
    // The new name is an entry in the folder, and fsync of the file alone need not store that
    // entry.
    EXPECT_TRUE(seen[1].folder) << name;
    EXPECT_EQ(seen[1].inode, inode_of(folder)) << name << ": the file's own folder";
    EXPECT_EQ(seen[1].file_then, "new\r\n") << name << ": after the rename";
  }
}

// A flush that fails is a failure to write: the file is the old one when the temporary could
// not be flushed; no temporary stays. A folder that cannot be flushed at all (EINVAL) is not
// an error.
TEST(Files, AFlushThatFailsIsAWriteFailure) {
  struct Case {
    size_t failing_call;  // 1 the temporary, 2 the folder
    int error;
    const char* message;
    const char* file;
  };
  // The content follows from the order flush, rename, flush. A failure of the first call comes
  // before the rename and leaves the old text; one of the second comes after it, so the new text
  // stands although the write is reported as failed. EINVAL is forgiven for the folder alone.
  const Case cases[] = {{1, EIO, "cannot write file: D:RADIX.SEQ", "old\r\n"},
                        {1, ENOSPC, "cannot write file: D:RADIX.SEQ", "old\r\n"},
                        {1, EINVAL, "cannot write file: D:RADIX.SEQ", "old\r\n"},
                        {2, EIO, "cannot write file: D:RADIX.SEQ", "new\r\n"},
                        {2, EINVAL, "", "new\r\n"}};
  for (const Case& c : cases) {
    TempDrive d;
    d.write("RADIX.SEQ", "old\r\n");
    size_t calls = 0;
    Files f(d.drive(), d.cwd(), [&](int fd) {
      // Calls other than the chosen one do a real fsync. errno is set by hand because it is what
      // tells EINVAL from EIO.
      if (++calls != c.failing_call) return ::fsync(fd);
      errno = c.error;
      return -1;
    });
    EXPECT_EQ(failure_message([&] { f.write_lines("D:RADIX.SEQ", {"new"}); }), c.message)
        << c.failing_call << " " << c.error;
    EXPECT_EQ(d.read("RADIX.SEQ"), c.file) << c.failing_call << " " << c.error;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d.drive())) names.push_back(e.path().filename());
    // The whole listing is compared, and directory_iterator includes names with a leading dot, so
    // a hidden temporary would be found.
    EXPECT_EQ(names, std::vector<std::string>{"RADIX.SEQ"}) << "no temporary left";
  }
}

// A write stopped at any moment by SIGKILL leaves the old file or the new one, never a part of
// either; the temporary it leaves is removed by the next rewrite of the file.
TEST(Files, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  TempDrive d;
  Files f(d.drive(), d.cwd());
  // The two contents differ in text and size: 20000 lines of 28 bytes make 560000, 40000 of 5 make
  // 200000. A cut or mixed file can therefore equal neither, and the size helps a kill to land
  // inside a write.
  const std::vector<std::string> old_lines(20000, "OLD LINE OF THE CHART FILE");
  const std::vector<std::string> new_lines(40000, "NEW");
  f.write_lines("D:RADIX.SEQ", old_lines);
  const std::string old_text = d.read("RADIX.SEQ");
  f.write_lines("D:X.SEQ", new_lines);
  const std::string new_text = d.read("X.SEQ");
  int old_seen = 0, new_seen = 0;
  for (int delay_us = 0; delay_us < 6000; delay_us += 200) {
    // Sets the old text again and clears the temporary that the child killed in the round before
    // may have left.
    f.write_lines("D:RADIX.SEQ", old_lines);
    pid_t pid = ::fork();
    if (pid == 0) {
      // The child never leaves this loop by itself; SIGKILL ends it, so it cannot run on into the
      // rest of the test.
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
  // One more rewrite is needed before counting, since the last killed child may have left a
  // temporary.
  f.write_lines("D:RADIX.SEQ", old_lines);
  int files = 0;
  for (const auto& e : fs::directory_iterator(d.drive())) files += e.is_regular_file();
  EXPECT_EQ(files, 2) << "RADIX.SEQ and X.SEQ, no temporary left";
}

}  // namespace
}  // namespace pc
