/*
 * Shows the two-key bar and loops on the keyboard, leaving the printing itself to the caller's
 * callback.
 */
#include "radix_epoch/hardcopy_bar.h"

#include "desk/key_input.h"
#include "engine/angles.h"
#include "engine/key_bar.h"

namespace kiro::radix_epoch {
namespace {

constexpr int kKeyRowColumn = 7;
constexpr int kKeyRowWidth = 70;
constexpr int kKeyLabelsColumn = 27;

void draw_key_row(pc::Screen& screen) {
  screen.locate(kKeyBarRow, kKeyLabelsColumn);
  bar_label(screen, " HARDCOPY ---> H ", 1, 3, "   ");
  bar_label(screen, " CONTINUE ---> C ", 6, 3, "");
}

void blank_key_row(pc::Screen& screen) {
  screen.locate(kKeyBarRow, kKeyRowColumn);
  screen.print(fn_blanks(kKeyRowWidth));
}

}  // namespace

void positions_hardcopy_continue(pc::Machine& machine, const std::function<void()>& print,
                                 const HardcopyContinueForm& form) {
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kKeyRowColumn);
  screen.cursor_on(false);
  screen.print(fn_blanks(kKeyRowWidth));
  draw_key_row(screen);
  for (;;) {
    const int code = wait_key_upper(machine);
    // Done before the key is acted on, so the labels are off the screen while print runs and after
    // C.
    blank_key_row(screen);
    if (code == 'C') return;
    if (code == 'H') {
      print();
      if (form.return_after_print) return;
    }
    // H also comes here when the form keeps the bar. Without redrawing, the row stays blank but C
    // and H still work.
    if (form.redraw_after_key) draw_key_row(screen);
  }
}

}  // namespace kiro::radix_epoch
