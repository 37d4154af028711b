// The printer: a file to append to, or "|command" that takes each listing on its input.
// Lines arrive in code page 437 and leave as UTF-8 with LF line ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

class Printer {
 public:
  // `destination` is a file path or "|command"; a command's own output and errors go to the
  // file `log` (PRINTER.LOG on drive D:), never to the terminal.
  Printer(std::string destination, std::filesystem::path log);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // A failure (error report) for a setting that names no printer: "|" without a command.
  static void check_destination(const std::string& destination);

  // One printed line; a '\n' inside it (a TAB past its column) starts the next line.
  void print_line(std::string_view cp437_line);
  // The listing is complete: a file receives what is still held and is closed, a command
  // runs on the lines gathered. A command that fails, or ends before it has read the whole
  // listing, is a failure naming its status, that it stopped reading, and the first line of its
  // error output.
  void end_listing();
  const std::string& destination() const { return destination_; }

 private:
  bool is_command() const { return !destination_.empty() && destination_[0] == '|'; }
  void open_file();
  void write_held();
  void run_command(const std::string& listing);

  std::string destination_;
  std::filesystem::path log_;
  // Whole lines, each ended by LF, not yet sent.
  std::string held_;
  // The printer file, open for the listing under way; -1 between listings.
  int fd_ = -1;
};

}  // namespace pc
