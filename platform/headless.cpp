/*
 * Turns a Screen into numbered text frames and raw input bytes into key texts. The frame text
 * comes from frame_body() in both present() and render_frame(), while read_key() builds a key from
 * one or two read_byte() calls. Once a read meets end of file or an error, exhausted_ stays set
 * and no further key is delivered.
 */
#include "platform/headless.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace pc {
namespace {

std::string frame_body(const Screen& screen) {
  std::string body;
  for (int r = 1; r <= screen.rows(); ++r) {
    std::string line = cp437_to_utf8(screen.row_text(r));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    body += line;
    body += '\n';
  }
  return body;
}

}  // namespace

std::string render_frame(const Screen& screen, int number, const std::string& program) {
  return "--- frame " + std::to_string(number) + " " + program + "\n" + frame_body(screen);
}

HeadlessBackend::HeadlessBackend(std::string program, int key_fd, std::FILE* out)
    : program_(std::move(program)), key_fd_(key_fd), out_(out) {}

void HeadlessBackend::present(const Screen& screen) {
  std::string body = frame_body(screen);
  // The first frame is written even if blank. After that only the text counts: a change of colour
  // or cursor alone writes nothing and uses no frame number.
  if (frames_ > 0 && body == last_frame_body_) return;
  ++frames_;
  std::fprintf(out_, "--- frame %d %s\n%s", frames_, program_.c_str(), body.c_str());
  std::fflush(out_);
  last_frame_body_ = std::move(body);
}

std::optional<unsigned char> HeadlessBackend::read_byte(bool wait) {
  if (exhausted_) return std::nullopt;
  if (!wait) {
    pollfd p{key_fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return std::nullopt;
  }
  unsigned char c;
  for (;;) {
    ssize_t n = ::read(key_fd_, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    exhausted_ = true;
    return std::nullopt;
  }
}

std::optional<std::string> HeadlessBackend::read_key(bool wait) {
  std::optional<unsigned char> c = read_byte(wait);
  if (!c) return std::nullopt;
  if (*c == 0) {
    // Waits even for a polling caller: the 0 is already consumed, and returning now would make the
    // scan code read as an ordinary key.
    std::optional<unsigned char> scan = read_byte(true);
    if (!scan) return std::nullopt;
    return std::string{'\0', static_cast<char>(*scan)};
  }
  if (*c == '\n') return std::string(1, '\r');
  return std::string(1, static_cast<char>(*c));
}

void HeadlessBackend::shutdown(const Screen& screen) {
  present(screen);
}

}  // namespace pc
