// KIRO_7M: the dual test of the radix and the epoch against a list of events, and the trial
// correction of a birth time.
#include "platform/machine.h"
#include "programs/dual_test/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_7M", argc, argv, kiro::dual_test::entry);
}
