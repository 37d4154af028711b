// The ways a program leaves its entry other than by returning: a program start, the END of the
// program, and the error report. They unwind as exceptions so that a test can watch them.
#pragma once

#include <stdexcept>
#include <string>

namespace pc {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitEndOfKeys = 3;

// A file or device error; the error report names the cause.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& cause, int status = kExitFailure)
      : std::runtime_error(cause), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A fault inside the program itself (an index out of its table, a value no input can make):
// the same error report, naming what went wrong.
inline Failure program_fault(const std::string& what) {
  return Failure("program fault: " + what);
}

// The running program hands over to another program file, named as the programs name it.
struct ProgramStart {
  std::string program;
};

// The program ends (the E key, the graphic prompt).
struct ProgramEnd {};

}  // namespace pc
