#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/failure.h"

namespace pc {
namespace fs = std::filesystem;

std::string number_text(double value) {
  if (!std::isfinite(value)) throw program_fault("a number to write that is not finite");
  if (value == 0) value = 0;  // -0 prints as 0
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string digits(buf, res.ptr);
  return value < 0 ? digits : " " + digits;
}

namespace {
bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// The longest leading number of a text, and in `used` how many characters it takes, leading
// blanks and a plus sign included; nothing when there is none or it is not finite.
std::optional<double> leading_number(std::string_view text, size_t& used) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  if (first < last && *first == '+') ++first;
  // Read in the wider type so that an overflow of a double (1e400) tells itself from an
  // underflow (1e-400), which is 0.
  long double wide = 0;
  auto res = std::from_chars(first, last, wide, std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(wide) ||
      std::fabs(wide) > std::numeric_limits<double>::max()) {
    return std::nullopt;
  }
  double value = 0;
  std::from_chars(first, last, value, std::chars_format::general);
  used = static_cast<size_t>(res.ptr - text.data());
  return value;
}
}  // namespace

std::optional<double> finite_number(std::string_view text) {
  size_t used = 0;
  return leading_number(text, used);
}

double number_value(std::string_view text) {
  return finite_number(text).value_or(0);
}

std::optional<double> whole_number(std::string_view text) {
  size_t used = 0;
  const std::optional<double> value = leading_number(text, used);
  const size_t sign = text.find_first_not_of(" \t");
  // A plus sign is the number's own sign only when no minus follows it.
  if (!value || text.compare(sign, 2, "+-") == 0) return std::nullopt;
  const std::string_view rest = text.substr(used);
  if (!std::all_of(rest.begin(), rest.end(), is_blank)) return std::nullopt;
  return value;
}

LineBuilder& LineBuilder::text(std::string_view s) {
  line_.append(s);
  return *this;
}

LineBuilder& LineBuilder::number(double value) {
  line_.append(number_text(value));
  line_.push_back(' ');
  return *this;
}

// Adds at least one blank: a line of 5 characters grows to 14, and one of exactly 14 grows to 28.
LineBuilder& LineBuilder::zone() {
  size_t next = (line_.size() / kZoneWidth + 1) * kZoneWidth;
  line_.resize(next, ' ');
  return *this;
}

// Counts from the last '\n': for "AB\nC" the current line holds one character, so the result is 2.
int LineBuilder::column() const {
  const size_t start = line_.rfind('\n');
  return static_cast<int>(line_.size() - (start == std::string::npos ? 0 : start + 1)) + 1;
}

LineBuilder& LineBuilder::tab(int col) {
  col = std::max(col, 1);
  // The line break brings column() back to 1, so the difference below cannot be negative before
  // its cast to size_t. With "ABCDE" (column 6), tab(3) gives a new line and 2 blanks.
  if (column() > col) line_.push_back('\n');
  line_.append(static_cast<size_t>(col - column()), ' ');
  return *this;
}

namespace {
bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

// Looks ahead on a copy of the position, so asking does not consume anything.
bool InputFile::at_end() const {
  size_t p = pos_;
  while (p < data_.size() && (data_[p] == ' ' || is_line_end(data_[p]))) ++p;
  return p >= data_.size() || data_[p] == '\x1a';
}

// Takes at most one comma or line end, with CR LF counting as one. In "a,,b" the second comma
// therefore stays for the next read_item, which returns an empty text.
void InputFile::skip_separator_after_item() {
  while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
}

// Byte 26 is ordinary text here and an exhausted file gives an empty item, so a caller must ask
// at_end() first to tell these from data.
std::string InputFile::read_item() {
  while (pos_ < data_.size() && (data_[pos_] == ' ' || is_line_end(data_[pos_]))) ++pos_;
  std::string item;
  if (pos_ < data_.size() && data_[pos_] == '"') {
    ++pos_;
    // Commas and blanks inside quotes belong to the item; a line end closes a quote left open.
    while (pos_ < data_.size() && data_[pos_] != '"' && !is_line_end(data_[pos_]))
      item.push_back(data_[pos_++]);
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && !is_line_end(data_[pos_]))
      item.push_back(data_[pos_++]);
    while (!item.empty() && item.back() == ' ') item.pop_back();
  }
  skip_separator_after_item();
  return item;
}

// The whole item is consumed even when it is not a number, so "abc,7" gives 0 and then 7. Blanks
// before a comma go with it: "12 ,7" gives 12 and 7, with no 0 between.
double InputFile::read_number() {
  while (pos_ < data_.size() && (data_[pos_] == ' ' || is_line_end(data_[pos_]))) ++pos_;
  size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != ' ' && data_[pos_] != ',' &&
         !is_line_end(data_[pos_]))
    ++pos_;
  double value = number_value(std::string_view(data_).substr(start, pos_ - start));
  skip_separator_after_item();
  return value;
}

// CR, LF or CR LF each end one line. An empty result may be an empty line or the end of the data,
// which lines_left() tells apart.
std::string InputFile::read_line() {
  std::string line;
  while (pos_ < data_.size() && !is_line_end(data_[pos_])) line.push_back(data_[pos_++]);
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  return line;
}

Files::Files(fs::path drive_d, fs::path current_folder, FlushCall flush)
    : drive_d_(std::move(drive_d)),
      current_(std::move(current_folder)),
      flush_(flush ? std::move(flush) : FlushCall(::fsync)) {}

namespace {
bool on_drive_d(std::string_view name) {
  return name.size() >= 2 && (name[0] == 'D' || name[0] == 'd') && name[1] == ':';
}
}  // namespace

fs::path Files::resolve(std::string_view name) const {
  if (on_drive_d(name)) return drive_d_ / std::string(name.substr(2));
  return current_ / std::string(name);
}

// Names outside drive D: pass untested. A drive that cannot be examined counts as missing.
void Files::check_drive(std::string_view name) const {
  std::error_code ec;
  if (on_drive_d(name) && !fs::is_directory(drive_d_, ec)) {
    throw Failure("path not found: " + std::string(name));
  }
}

bool Files::create_drive() const {
  std::error_code ec;
  if (fs::is_directory(drive_d_, ec)) return false;
  fs::create_directories(drive_d_, ec);
  // This second look decides, not the error code of the creation, so a folder that another process
  // made meanwhile is accepted.
  if (!fs::is_directory(drive_d_, ec)) throw Failure("cannot create drive D: " + drive_d_.string());
  return true;
}

// A missing drive simply gives false here, where open_input throws.
bool Files::exists(std::string_view name) const {
  std::error_code ec;
  return fs::is_regular_file(resolve(name), ec);
}

namespace {
Failure cannot_write(std::string_view name) {
  return Failure("cannot write file: " + std::string(name));
}
Failure folder_in_place(std::string_view name) {
  return Failure("a folder, not a file: " + std::string(name));
}
}  // namespace

InputFile Files::open_input(std::string_view name) const {
  check_drive(name);
  std::error_code ec;
  // On Linux a stream can open a folder and fail only on reading, which would pass for an empty
  // file.
  if (fs::is_directory(resolve(name), ec)) throw folder_in_place(name);
  std::ifstream in(resolve(name), std::ios::binary);
  if (!in) throw Failure("file not found: " + std::string(name));
  std::ostringstream content;
  content << in.rdbuf();
  return InputFile(content.str());
}

namespace {
std::string joined_crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}
}  // namespace

// A write may take only part of the data, so the loop goes on with the rest, and an interrupted
// call is repeated. A result of 0 counts as an error, which keeps the loop from running forever.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool is_read_only(const fs::path& path) {
  struct stat st {};
  // A file that does not exist is not read-only, so new files can be created.
  if (::stat(path.c_str(), &st) != 0) return false;
  return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

fs::path Files::writable_target(std::string_view name) const {
  check_drive(name);
  fs::path target = resolve(name);
  std::error_code ec;
  if (fs::is_directory(target, ec)) throw folder_in_place(name);
  if (is_read_only(target)) throw cannot_write(name);
  return target;
}

namespace {
// What follows a file's name in the names of its temporaries.
constexpr std::string_view kTemporaryMark = ".kiro-tmp-";

// The temporary file through which process `pid` rewrites `target`: the hidden name
// ".NAME.kiro-tmp-PID" beside it, a form that only the suite makes.
fs::path temporary_of(const fs::path& target, long pid) {
  const std::string name = "." + target.filename().string() + std::string(kTemporaryMark);
  return target.parent_path() / (name + std::to_string(pid));
}

// The process id in the name of a temporary of the file `name`; 0 when `file` is not one.
long temporary_pid(std::string_view file, std::string_view name) {
  constexpr size_t kMaxDigits = 9;
  if (!file.starts_with('.')) return 0;
  file.remove_prefix(1);
  if (!file.starts_with(name)) return 0;
  file.remove_prefix(name.size());
  if (!file.starts_with(kTemporaryMark)) return 0;
  file.remove_prefix(kTemporaryMark.size());
  if (file.empty() || file.size() > kMaxDigits) return 0;
  if (!std::all_of(file.begin(), file.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  long pid = 0;
  std::from_chars(file.data(), file.data() + file.size(), pid);
  return pid;
}

fs::path folder_of(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Writes the temporary file with the mode of the file it replaces and flushes it to the disk;
// false on an error.
bool write_temporary(const fs::path& temp, const fs::path& target, std::string_view data,
                     const FlushCall& flush) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = write_all(fd, data);
  if (ok && ::stat(target.c_str(), &st) == 0) ok = ::fchmod(fd, st.st_mode & 07777) == 0;
  ok = ok && flush(fd) == 0;
  return (::close(fd) == 0) && ok;
}

// Flushes a folder's entries, a rename among them, to the disk. A file system that cannot flush
// a folder (EINVAL) keeps its entries as it does.
bool flush_folder(const fs::path& folder, const FlushCall& flush) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = flush(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

// Signal 0 only tests for existence; EPERM means the process exists but belongs to another user.
// The pid must be positive, since 0 and negative values address process groups.
bool process_running(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes the temporaries of `target` that processes no longer running left behind when they
// were stopped in the middle of a rewrite; no other file of the folder is touched.
void remove_stale_temporaries_of(const fs::path& target) {
  const std::string name = target.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = temporary_pid(it->path().filename().string(), name);
    std::error_code file_ec;
    if (pid <= 0 || process_running(pid) || !fs::is_regular_file(it->symlink_status(file_ec)))
      continue;
    fs::remove(it->path(), file_ec);
  }
}

// Replaces a file whole through its temporary; false on an error of any step, and a temporary
// not renamed is removed.
bool replace_file(const fs::path& target, std::string_view data, const FlushCall& flush) {
  const fs::path temp = temporary_of(target, ::getpid());
  std::error_code ec;
  if (!write_temporary(temp, target, data, flush)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return flush_folder(folder_of(target), flush);
}
}  // namespace

void Files::write_lines(std::string_view name, const std::vector<std::string>& lines) const {
  const fs::path target = writable_target(name);
  if (!replace_file(target, joined_crlf(lines), flush_)) {
    throw cannot_write(name);
  }
  remove_stale_temporaries_of(target);
}

void Files::append_lines(std::string_view name, const std::vector<std::string>& lines) const {
  std::ofstream out(writable_target(name), std::ios::binary | std::ios::app);
  std::string data = joined_crlf(lines);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.flush();
  if (!out) throw cannot_write(name);
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // Tries each length for the star, from nothing to the whole rest: "*.IPH" matches "a.iph" once
    // the star has taken "a". The dot is an ordinary character, so "*.*" does not match "RADIX".
    for (size_t i = 0; i <= name.size(); ++i) {
      if (wildcard_match(pattern.substr(1), name.substr(i))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  bool same = pattern[0] == '?' || std::toupper(static_cast<unsigned char>(pattern[0])) ==
                                       std::toupper(static_cast<unsigned char>(name[0]));
  return same && wildcard_match(pattern.substr(1), name.substr(1));
}

namespace {
// A file a pattern matches, and its name as the programs write names.
struct Match {
  fs::path path;
  std::string name;
};

// The files of the pattern's folder that its last part matches; `resolved` is the pattern's
// path.
std::vector<Match> files_matching(std::string_view pattern, const fs::path& resolved) {
  const std::string mask = resolved.filename().string();
  const std::string_view folder_part = pattern.substr(0, pattern.size() - mask.size());
  std::vector<Match> found;
  std::error_code ec;
  for (fs::directory_iterator it(resolved.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code type_ec;
    if (it->is_regular_file(type_ec) && wildcard_match(mask, name))
      found.push_back({it->path(), std::string(folder_part) + name});
  }
  return found;
}

void check_not_read_only(const std::vector<Match>& matches) {
  for (const Match& m : matches) {
    if (is_read_only(m.path)) throw cannot_write(m.name);
  }
}
}  // namespace

void Files::check_removable(std::string_view pattern) const {
  check_drive(pattern);
  check_not_read_only(files_matching(pattern, resolve(pattern)));
}

void Files::remove_matching(std::string_view pattern) const {
  check_drive(pattern);
  const std::vector<Match> matches = files_matching(pattern, resolve(pattern));
  check_not_read_only(matches);
  for (const Match& m : matches) {
    std::error_code ec;
    fs::remove(m.path, ec);
    if (ec) throw cannot_write(m.name);
  }
}

}  // namespace pc
