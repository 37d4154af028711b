#include "platform/printer.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/cp437.h"
#include "platform/failure.h"

namespace pc {
namespace {
// While a listing goes to a command: a command that ends before reading it all makes the write
// fail (and the listing with it) instead of killing the program by SIGPIPE.
class SigpipeIgnored {
 public:
  SigpipeIgnored() : old_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~SigpipeIgnored() { std::signal(SIGPIPE, old_); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  void (*old_)(int);
};
}  // namespace

Printer::Printer(std::string destination) : destination_(std::move(destination)) {}

Printer::~Printer() {
  try {
    end_listing();
  } catch (const Failure&) {
    // A command that fails while the program is already ending has nobody left to tell.
  }
}

void Printer::print_line(std::string_view cp437_line) {
  std::string line = cp437_to_utf8(cp437_line);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (is_command()) {
    pending_.push_back(std::move(line));
    return;
  }
  std::ofstream out(destination_, std::ios::binary | std::ios::app);
  out << line << '\n';
  out.flush();
  if (!out) throw Failure("printer not ready: " + destination_);
}

void Printer::end_listing() {
  if (!is_command() || pending_.empty()) return;
  std::vector<std::string> lines;
  lines.swap(pending_);
  // The command comes from the user's own setting and runs with the user's rights.
  FILE* pipe = ::popen(destination_.c_str() + 1, "w");
  if (pipe == nullptr) throw Failure("printer command failed: " + destination_.substr(1));
  SigpipeIgnored guard;
  for (const auto& l : lines) {
    std::fputs(l.c_str(), pipe);
    std::fputc('\n', pipe);
  }
  int status = ::pclose(pipe);
  if (status != 0) throw Failure("printer command failed: " + destination_.substr(1));
}

}  // namespace pc
