// KIRO_1: main-menu items 1 and 2, the positions and speculum of the base chart and its
// primary directions to the event date.
#include "platform/machine.h"
#include "programs/primary_directions/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_1", argc, argv, kiro::primary_directions::entry);
}
