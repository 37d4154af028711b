// KIRO_6M: the primary directions to a window of dates and the star research.
#include "platform/machine.h"
#include "programs/directions_to_date/program.h"

int main(int argc, char** argv) {
  pc::run_program("KIRO_6M", argc, argv, kiro::directions_to_date::entry);
}
