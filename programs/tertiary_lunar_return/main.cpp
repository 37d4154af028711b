// KIRO_3: the tertiary lunar returns, main-menu item 7.
#include "platform/machine.h"
#include "programs/tertiary_lunar_return/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_3", argc, argv, kiro::tertiary_lunar_return::entry);
}
