// KIRO_5: main-menu items 5 and 6, the current and prenatal transits and the mundane (MDO)
// transits of the base chart.
#include "platform/machine.h"
#include "programs/transits/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_5", argc, argv, kiro::transits::entry);
}
