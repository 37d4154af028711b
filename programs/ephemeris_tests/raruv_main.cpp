// RARUV: the Sun's position by three methods side by side.
#include "platform/machine.h"
#include "programs/ephemeris_tests/raruv_program.h"

int main(int argc, char** argv) {
  pc::run_program("RARUV", argc, argv, kiro::ephemeris_tests::raruv_main);
}
