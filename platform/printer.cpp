#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// How long a write into a full pipe waits before it looks whether the command still runs.
constexpr int kFeedWaitMs = 20;

// Whether the process has ended, without reaping it.
bool has_ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

// Puts the data into the pipe to the command `pid` while the command runs; false when it ends
// before the pipe has taken all of them.
bool feed(int fd, pid_t pid, std::string_view data) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, kFeedWaitMs) == 0 && has_ended(pid)) return false;
  }
  return true;
}

// What became of a printer command: what waitpid gave (-1 when no process could be made), and
// whether it read the whole listing.
struct CommandEnd {
  int status = -1;
  bool read_all = false;
};

// The shell runs the command with the listing on its input, its output into the log and its
// errors into `err`. The pipe stays open here at its reading end too, so that a command that
// stops reading never makes a write fail or raise SIGPIPE, and what it left unread is still
// there to be counted when it has ended.
CommandEnd run_shell(const std::string& command, const std::string& listing, int log, int err) {
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(log, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  CommandEnd end;
  if (pid > 0) {
    const bool fed = feed(in[1], pid, listing);
    ::close(in[1]);
    while (::waitpid(pid, &end.status, 0) < 0 && errno == EINTR) {
    }
    int unread = 0;
    end.read_all = fed && ::ioctl(in[0], FIONREAD, &unread) == 0 && unread == 0;
  } else {
    ::close(in[1]);
  }
  ::close(in[0]);
  return end;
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
  const CommandEnd end =
      err == nullptr ? CommandEnd{} : run_shell(command, listing, log, ::fileno(err));
  const std::string errors = err == nullptr ? std::string() : read_all(::fileno(err));
  if (err != nullptr) std::fclose(err);
  write_all(log, errors);
  ::close(log);
  if (end.status == -1) throw Failure("printer command failed: " + command);
  if (end.status == 0 && end.read_all) return;
  std::string cause = "printer command failed: " + command + " (" + status_text(end.status);
  // A command that ended with success failed by leaving a part of the listing unread.
  if (end.status == 0) cause += ", stopped reading";
  const std::string first = errors.substr(0, errors.find('\n'));
  if (!first.empty()) cause += ": " + first;
  throw Failure(cause + ")");
}

}  // namespace pc
