// The backend for tests and scripts: keys are the bytes of an input stream, one byte a key
// (0 and a scan-code byte an extended key, 10 counting as Enter), and the screen is written as
// a text frame whenever the program waits for a key after a change, and once at the end.
#pragma once

#include <cstdio>
#include <string>

#include "platform/backend.h"

namespace pc {

// "--- frame N PROGRAM" and the rows as UTF-8, trailing blanks removed.
std::string render_frame(const Screen& screen, int number, const std::string& program);

class HeadlessBackend : public Backend {
 public:
  // Reads keys from the file descriptor one byte at a time (so that a chain of programs shares
  // one key script) and writes frames to `out`.
  HeadlessBackend(std::string program, int key_fd, std::FILE* out);

  void present(const Screen& screen) override;
  std::optional<std::string> read_key(bool wait) override;
  bool keys_exhausted() const override { return exhausted_; }
  void beep() override {}
  void pause(double) override {}
  bool supports_rows(int) const override { return true; }
  bool has_colour() const override { return true; }
  void shutdown(const Screen& screen) override;

 private:
  std::optional<unsigned char> read_byte(bool wait);

  std::string program_;
  int key_fd_;
  std::FILE* out_;
  int frames_ = 0;
  std::string last_frame_body_;
  bool exhausted_ = false;
};

}  // namespace pc
