#include "platform/terminal.h"

#include "platform/failure.h"

namespace pc {

std::unique_ptr<Backend> make_terminal_backend(const std::string& program) {
  throw Failure("terminal display not available for " + program);
}

}  // namespace pc
