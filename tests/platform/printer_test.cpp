// The printer: a file kept open for a listing, lines broken by a TAB past its column, and a
// read-only file or a folder in the file's place.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/failure.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDrive;

TEST(Printer, AFileIsOpenedOncePerListingAndFilledAtItsEnd) {
  TempDrive d;
  const fs::path file = d.printer(), moved = d.root() / "moved.txt";
  Printer p(file.string(), d.drive() / "PRINTER.LOG");
  p.print_line("ONE");
  // The listing goes on into the file it opened, wherever that file is now.
  fs::rename(file, moved);
  p.print_line("TWO");
  p.end_listing();
  EXPECT_EQ(read_file(moved), "ONE\nTWO\n");
  EXPECT_FALSE(fs::exists(file));
  p.print_line("THREE");
  p.end_listing();
  EXPECT_EQ(read_file(file), "THREE\n") << "the next listing opens the file again";
}

TEST(Printer, ALineBrokenByATabPastItsColumnIsTwoLines) {
  TempDrive d;
  Printer p(d.printer().string(), d.drive() / "PRINTER.LOG");
  p.print_line(
      LineBuilder().text("LUNAR RETURN , Sid. current").tab(20).text("A VERY LONG NAME").str());
  p.print_line("\xf8 ");
  p.end_listing();
  EXPECT_EQ(read_file(d.printer()),
            "LUNAR RETURN , Sid. current\n                   A VERY LONG NAME\n°\n");
}

TEST(Printer, AReadOnlyFileOrAFolderIsAFailure) {
  TempDrive d;
  std::ofstream(d.printer()) << "old\n";
  fs::permissions(d.printer(), fs::perms(0444));
  fs::create_directory(d.root() / "folder");
  const struct {
    fs::path file;
    std::string message;
  } cases[] = {{d.printer(), "cannot write file: " + d.printer().string()},
               {d.root() / "folder", "a folder, not a file: " + (d.root() / "folder").string()},
               {d.root() / "none" / "p.txt",
                "printer not ready: " + (d.root() / "none" / "p.txt").string()}};
  for (const auto& c : cases) {
    Printer p(c.file.string(), d.drive() / "PRINTER.LOG");
    try {
      p.print_line("x");
      p.end_listing();
      ADD_FAILURE() << c.message;
    } catch (const Failure& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(read_file(d.printer()), "old\n");
}

// A command takes the whole listing or is a printer failure, whatever its exit status: one that
// reads a part and ends, or reads nothing, stopped reading, with a listing that the pipe holds
// at once or a longer one; a failing status is reported as it is. None of it ends this process
// by SIGPIPE.
TEST(Printer, ACommandThatStopsReadingIsAFailure) {
  struct Case {
    std::string command;  // with SINK for the file the command writes
    int lines;
    std::string message;
    size_t sink_bytes;
  };
  const std::string line(51, 'x');  // 100 lines: 5,200 bytes
  const size_t all = 100 * (line.size() + 1), all_long = 20000 * (line.size() + 1);
  const Case cases[] = {
      {"cat > SINK", 100, "", all},
      {"cat > SINK", 20000, "", all_long},
      {"head -c 10 > SINK", 100, "head -c 10 > SINK (status 0, stopped reading)", 10},
      {"head -c 10 > SINK", 20000, "head -c 10 > SINK (status 0, stopped reading)", 10},
      {"true", 1, "true (status 0, stopped reading)", 0},
      {"true", 20000, "true (status 0, stopped reading)", 0},
      {"exit 3", 20000, "exit 3 (status 3)", 0},
      {"head -c 10 > SINK; echo jammed >&2", 100,
       "head -c 10 > SINK; echo jammed >&2 (status 0, stopped reading: jammed)", 10},
  };
  for (const Case& c : cases) {
    TempDrive d;
    const std::string sink = (d.root() / "sink.txt").string();
    std::string command = c.command;
    if (size_t at = command.find("SINK"); at != std::string::npos) command.replace(at, 4, sink);
    Printer p("|" + command, d.drive() / "PRINTER.LOG");
    for (int i = 0; i < c.lines; ++i) p.print_line(line);
    std::string message;
    try {
      p.end_listing();
    } catch (const Failure& e) {
      message = e.what();
    }
    std::string expected = c.message;
    if (size_t at = expected.find("SINK"); at != std::string::npos) expected.replace(at, 4, sink);
    EXPECT_EQ(message, expected.empty() ? "" : "printer command failed: " + expected)
        << c.command << ", " << c.lines << " lines";
    EXPECT_EQ(testing_support::read_file(sink).size(), c.sink_bytes) << c.command;
  }
}

}  // namespace
}  // namespace pc
