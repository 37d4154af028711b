// What the fuzz targets share: a drive D: and a current folder made once per process, a
// machine whose keys are the fuzzer's bytes, and the check that stops a run on a broken rule.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace fuzz_support {

// A rule of the reader did not hold: the input is kept by libFuzzer as a crash.
inline void require(bool holds, const char* rule) {
  if (!holds) {
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
  }
}

inline std::string text_of(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The folders, under the system's temporary folder, removed when the process ends.
class Folders {
 public:
  Folders() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kiro_fuzz_XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "D");
    std::filesystem::create_directories(root_ / "cwd");
  }
  ~Folders() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  pc::Settings settings() const {
    return {root_ / "D", root_ / "cwd", (root_ / "printer.txt").string(), "2026-12-27 10:00:00"};
  }
  // No flush to the disk: a fuzz run never loses power, and fsync would slow it down many times.
  pc::Files files() const {
    return pc::Files(root_ / "D", root_ / "cwd", [](int) { return 0; });
  }
  // Writes the bytes as they are to a file of the drive ("D:NAME") or the current folder.
  void write(std::string_view name, std::string_view bytes) const {
    std::FILE* f = std::fopen(files().resolve(name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

 private:
  std::filesystem::path root_;
};

inline const Folders& folders() {
  static const Folders instance;
  return instance;
}

// Keys are the bytes of a text, one byte a key, 10 as Enter; nothing is shown.
class KeyBackend : public pc::Backend {
 public:
  explicit KeyBackend(std::string keys) : keys_(std::move(keys)) {}
  void present(const pc::Screen&) override {}
  std::optional<std::string> read_key(bool) override {
    if (pos_ >= keys_.size()) return std::nullopt;
    char c = keys_[pos_++];
    return std::string(1, c == '\n' ? '\r' : c);
  }
  bool keys_exhausted() const override { return pos_ >= keys_.size(); }
  void beep() override {}
  void pause(double) override {}
  bool supports_rows(int) const override { return true; }
  bool has_colour() const override { return true; }
  void shutdown(const pc::Screen&) override {}

 private:
  std::string keys_;
  size_t pos_ = 0;
};

}  // namespace fuzz_support
