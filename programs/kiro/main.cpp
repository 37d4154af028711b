// KIRO: the suite's main program, which keeps the radix and the epoch and starts the others.
#include "platform/machine.h"
#include "programs/kiro/screen.h"

namespace {

void kiro_entry(pc::Machine& machine) {
  const std::filesystem::path folder = pc::executable_folder();
  kiro::kiro::kiro_main(machine, [&folder](std::string_view program_file) {
    return pc::program_available(program_file, folder);
  });
}

}  // namespace

int main(int argc, char** argv) {
  pc::run_program("KIRO", argc, argv, kiro_entry);
}
