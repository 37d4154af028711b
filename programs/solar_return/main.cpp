// KIRO_8: the sidereal solar returns of a list of events, their solar directions and aspects.
#include "platform/machine.h"
#include "programs/solar_return/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_8", argc, argv, kiro::solar_return::entry);
}
