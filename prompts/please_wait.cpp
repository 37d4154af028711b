/*
 * Prints the note in its own colours and leaves the cursor hidden on return; the screen variant
 * only clears first.
 */
#include "prompts/please_wait.h"

namespace kiro::prompts {

void show_please_wait(pc::Screen& screen, int row, int column) {
  screen.locate(row, column);
  screen.cursor_on(false);
  screen.color(14, 4);
  screen.print(" PLEASE WAIT ");
  screen.color(7, 0);
}

void show_please_wait_screen(pc::Screen& screen, int row, int column) {
  screen.clear();
  show_please_wait(screen, row, column);
}

}  // namespace kiro::prompts
