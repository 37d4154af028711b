// Q_79: the planets by the program's own planetary theory.
#include "platform/machine.h"
#include "programs/ephemeris_tests/q79_program.h"

int main(int argc, char** argv) {
  pc::run_program("Q_79", argc, argv, kiro::ephemeris_tests::q79_main);
}
