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

}  // namespace
}  // namespace pc
