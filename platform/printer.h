// The printer: a file to append to, or "|command" that takes each listing on its input.
// Lines arrive in code page 437 and leave as UTF-8 with LF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

class Printer {
 public:
  // `destination` is a file path or "|command".
  explicit Printer(std::string destination);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void print_line(std::string_view cp437_line);
  // The listing is complete: a command receives the lines gathered so far.
  void end_listing();
  const std::string& destination() const { return destination_; }

 private:
  bool is_command() const { return !destination_.empty() && destination_[0] == '|'; }

  std::string destination_;
  std::vector<std::string> pending_;
};

}  // namespace pc
