// Drive D: and the current folder: the sequential text files through which the programs hand
// over their state. Names are used as the programs write them ("D:RADIX.SEQ", "STATIST.DAT").
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The PC's number output: a leading blank for a value that is not negative, then the shortest
// digits that read back to the same double. A value that is not finite is a fault of the
// program (the error report): no file or screen ever shows one.
std::string number_text(double value);

// The longest leading number of a text; nothing when there is none or it is not finite ("nan",
// "inf", a value beyond the range of a double). A value too small for a double is 0.
std::optional<double> finite_number(std::string_view text);
// The PC's reading of a number item: finite_number, 0 when there is none.
double number_value(std::string_view text);
// A text that is one finite number and nothing else, blanks around it allowed, so that a
// reader of the files takes all of it; nothing for any other text ("9.5924E", "abc", "1e400").
std::optional<double> whole_number(std::string_view text);

// A line laid out as the PC's PRINT laid it out: items at print zones of 14 columns, tabs to a
// column, numbers with their leading blank and a trailing blank.
class LineBuilder {
 public:
  static constexpr int kZoneWidth = 14;

  LineBuilder& text(std::string_view s);
  // A number as PRINT writes it: number_text and one trailing blank.
  LineBuilder& number(double value);
  // To the start of the next print zone (the comma of a PRINT list).
  LineBuilder& zone();
  // To column n (1-based); when the line is already past it, to column n of the next line (a
  // '\n' inside the text), as TAB does on the screen.
  LineBuilder& tab(int col);
  const std::string& str() const { return line_; }
  // The column of the current (last) line where the next text goes.
  int column() const;

 private:
  std::string line_;
};

// A whole text file read for sequential input: items split at commas and line ends (the PC's
// INPUT #), numbers also at blanks, or whole lines.
class InputFile {
 public:
  explicit InputFile(std::string content) : data_(std::move(content)) {}

  // The end for item reads: only blanks and line ends are left, or a byte 26 comes next.
  bool at_end() const;
  // The end for a reader of whole lines: nothing at all is left. Empty lines, lines of blanks
  // and whatever follows a byte 26 are lines like any other.
  bool lines_left() const { return pos_ < data_.size(); }
  // A text item: leading blanks skipped; a quoted item runs to its closing quote, any other to
  // the next comma or line end; trailing blanks dropped.
  std::string read_item();
  // A number item, split at blanks, commas and line ends; 0 when the item is not a number or
  // the file has ended.
  double read_number();
  // The rest of the current line, without its line end.
  std::string read_line();

 private:
  void skip_separator_after_item();

  std::string data_;
  size_t pos_ = 0;
};

// Flushes what was written to a file, or the entries of a folder, to the disk (fsync): 0, or -1
// with errno set.
using FlushCall = std::function<int(int fd)>;

class Files {
 public:
  // `flush` is fsync when none is given.
  Files(std::filesystem::path drive_d, std::filesystem::path current_folder, FlushCall flush = {});

  const std::filesystem::path& drive_d() const { return drive_d_; }
  // Makes the drive D: folder with its parents. Only the suite's main program calls it, on
  // its first run; every other program finds a missing drive an error. True when the folder
  // did not exist before; a folder that cannot be made is a failure (error report).
  bool create_drive() const;
  // "D:NAME" in drive D:, any other name in the current folder.
  std::filesystem::path resolve(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Reads a whole file; a missing file or drive, or a folder in the file's place, is a
  // failure (error report).
  InputFile open_input(std::string_view name) const;
  // Writes a file whole, each line ended by CR LF, so that after a failure or a crash of the
  // machine it is the old file or the new one: the lines go into a temporary file
  // ".NAME.kiro-tmp-PID" beside it, with the file's mode, which is flushed to the disk and renamed
  // over the file; then the folder is flushed. Then the temporaries of this file that processes no
  // longer running left behind, stopped in the middle of a rewrite, are removed; no other file is
  // touched. A read-only file, a folder in its place or an error of any step is a failure.
  void write_lines(std::string_view name, const std::vector<std::string>& lines) const;
  // Adds whole lines at the end, creating the file when there is none; a read-only file or a
  // folder in its place is a failure.
  void append_lines(std::string_view name, const std::vector<std::string>& lines) const;
  // A failure when the file could not be written: a folder in its place, or read-only.
  void check_writable(std::string_view name) const { writable_target(name); }
  // Deleting a file is writing it: a file matching the pattern that is read-only is the
  // failure "cannot write file", named as the programs name it ("D:HAUS3.IPH").
  void check_removable(std::string_view pattern) const;
  // Deletes every file matching a pattern such as "D:*.IPH" (case-insensitive, * and ?). Every
  // match is checked first, so a read-only one deletes none; a deletion the system refuses is
  // the same failure.
  void remove_matching(std::string_view pattern) const;

 private:
  void check_drive(std::string_view name) const;
  // The path of a file about to be written; a failure when it is a folder or read-only.
  std::filesystem::path writable_target(std::string_view name) const;

  std::filesystem::path drive_d_;
  std::filesystem::path current_;
  FlushCall flush_;
};

// Writes all bytes to a file descriptor; false on an error.
bool write_all(int fd, std::string_view data);

// Whether an existing file may not be written: this process lacks the right, or the file has
// no write permission at all (so that it is read-only to the superuser as well).
bool is_read_only(const std::filesystem::path& path);

// Whether a file name matches a pattern with * and ?, ignoring case.
bool wildcard_match(std::string_view pattern, std::string_view name);

}  // namespace pc
