// KIRO_2: main-menu item 3, the current and the prenatal sidereal lunar return of the event.
#include "platform/machine.h"
#include "programs/lunar_return/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_2", argc, argv, kiro::lunar_return::entry);
}
