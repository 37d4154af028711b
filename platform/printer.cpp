#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace pc {
namespace {

// Held lines go out when they reach this size, so that a long listing needs little memory.
constexpr size_t kHeldBytes = 1 << 16;

std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  ::lseek(fd, 0, SEEK_SET);
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buf, static_cast<size_t>(n));
  }
}

// The command's log, or the null device when drive D: cannot take it.
int open_log(const std::filesystem::path& log) {
  int fd = log.empty() ? -1 : ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  return fd >= 0 ? fd : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}

// "status 4" or "signal 9", from what waitpid gave.
std::string status_text(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(WEXITSTATUS(status));
}

// The shell runs the command with the listing on its input, its output into the log and its
// errors into `err`; the result is what waitpid gave, or -1 when no process could be made.
int run_shell(const std::string& command, const std::string& listing, int log, int err) {
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(log, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  if (pid < 0) {
    ::close(in[1]);
    return -1;
  }
  // A command that stops reading early must not end this program by SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  write_all(in[1], listing);
  ::close(in[1]);
  ::sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

Printer::Printer(std::string destination, std::filesystem::path log)
    : destination_(std::move(destination)), log_(std::move(log)) {}

Printer::~Printer() {
  try {
    end_listing();
  } catch (const Failure&) {
    // A printer that fails while the program is already ending has nobody left to tell.
  }
}

void Printer::check_destination(const std::string& destination) {
  if (destination.empty() || destination[0] != '|') return;
  if (destination.find_first_not_of(" \t", 1) == std::string::npos) {
    throw Failure("printer command missing: KIRO_PRINTER is '" + destination + "'");
  }
}

void Printer::print_line(std::string_view cp437_line) {
  for (;;) {
    const size_t end = cp437_line.find('\n');
    std::string line = cp437_to_utf8(cp437_line.substr(0, end));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    held_ += line;
    held_ += '\n';
    if (end == std::string_view::npos) break;
    cp437_line.remove_prefix(end + 1);
  }
  if (is_command()) return;
  if (fd_ < 0) open_file();
  if (held_.size() >= kHeldBytes) write_held();
}

void Printer::open_file() {
  std::error_code ec;
  std::string cause;
  if (std::filesystem::is_directory(destination_, ec)) {
    cause = "a folder, not a file: ";
  } else if (is_read_only(destination_)) {
    cause = "cannot write file: ";
  } else {
    fd_ = ::open(destination_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    cause = "printer not ready: ";
  }
  held_.clear();
  throw Failure(cause + destination_);
}

void Printer::write_held() {
  const bool written = write_all(fd_, held_);
  held_.clear();
  if (!written) throw Failure("printer not ready: " + destination_);
}

void Printer::end_listing() {
  if (held_.empty() && fd_ < 0) return;
  std::string listing;
  listing.swap(held_);
  if (is_command()) {
    run_command(listing);
    return;
  }
  held_.swap(listing);
  const int fd = fd_;
  fd_ = -1;
  const bool written = write_all(fd, held_);
  held_.clear();
  if (::close(fd) != 0 || !written) throw Failure("printer not ready: " + destination_);
}

void Printer::run_command(const std::string& listing) {
  const std::string command = destination_.substr(1);
  const int log = open_log(log_);
  std::FILE* err = std::tmpfile();
  const int status = err == nullptr ? -1 : run_shell(command, listing, log, ::fileno(err));
  const std::string errors = err == nullptr ? std::string() : read_all(::fileno(err));
  if (err != nullptr) std::fclose(err);
  write_all(log, errors);
  ::close(log);
  if (status == -1) throw Failure("printer command failed: " + command);
  if (status == 0) return;
  std::string cause = "printer command failed: " + command + " (" + status_text(status);
  const std::string first = errors.substr(0, errors.find('\n'));
  if (!first.empty()) cause += ": " + first;
  throw Failure(cause + ")");
}

}  // namespace pc
