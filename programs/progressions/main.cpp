// KIRO_4: main-menu item 4, the secondary and tertiary directions of the base chart to the
// event date.
#include "platform/machine.h"
#include "programs/progressions/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_4", argc, argv, kiro::progressions::entry);
}
