/*
 * Offers the views the user can switch to and waits until one of the accepted keys is pressed. The
 * choice goes back to the caller through state.view_mode, and choosing the aspects also obtains
 * the orb before returning.
 */
#include "results/result_key_bar.h"

#include "desk/key_input.h"
#include "engine/key_bar.h"
#include "engine/units.h"
#include "prompts/orb_question.h"
#include "prompts/please_wait.h"

namespace kiro::results {
namespace {

constexpr int kResultBarColumn = 11;
constexpr int kOrbRow = 5, kOrbColumn = 24;

}  // namespace

void directions_result_menu(pc::Machine& machine, DeskState& state, Orb& orb,
                            const ResultMenuForm& form) {
  pc::Screen& screen = machine.screen();
  screen.locate(kKeyBarRow, kResultBarColumn);
  // The label of the view already shown is left out, but its key still works below.
  if (state.view_mode != kViewPositions) bar_label(screen, " POSITIONS ---> P ", 1, 3, "   ");
  if (state.view_mode != kViewAspects) bar_label(screen, " ASPECTS ---> A ", 0, 3, "   ");
  bar_label(screen, form.leave_label.c_str(), 6, 3, form.after_leave.c_str());
  for (;;) {
    const int code = wait_key_upper(machine);
    if (code == 'P') {
      state.view_mode = kViewPositions;
      return;
    }
    if (code == 'A') {
      state.view_mode = kViewAspects;
      // A form with its own question leaves the orb passed in untouched.
      if (form.ask_orb) {
        form.ask_orb();
      } else {
        input_orb_minutes(machine, orb);
      }
      return;
    }
    // Tested after P and A, so a form's leave key must be neither of them.
    if (code == form.leave_key) {
      state.view_mode = kViewMenu;
      return;
    }
  }
}

void input_orb_minutes(pc::Machine& machine, Orb& orb) {
  orb.minutes = prompts::ask_orb_minutes(machine, {.row = kOrbRow, .column = kOrbColumn});
  // The aspect test compares in degrees: 90 minutes become 1.5.
  orb.degrees = orb.minutes / kMinutesPerDegree;
  prompts::show_please_wait(machine.screen(), prompts::kPleaseWaitRow);
}

}  // namespace kiro::results
