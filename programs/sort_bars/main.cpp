// SIFTSHOW: the sorting demonstration.
#include "platform/machine.h"
#include "programs/sort_bars/demo.h"

int main(int argc, char** argv) {
  pc::run_program("SIFTSHOW", argc, argv, kiro::sort_bars::siftshow_main);
}
