// The MAIN-MENU that the five menu programs share, and the run of a menu program around it:
// load the base chart and the event, run the program's job, export for the drawing program,
// show the menu, and either hand over to the program that serves the chosen item or serve it
// in place.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "desk/chart_files.h"
#include "desk/desk_state.h"
#include "desk/event_entry.h"
#include "desk/export_files.h"
#include "desk/startup.h"
#include "engine/chart_frame.h"
#include "platform/cp437.h"
#include "platform/machine.h"

namespace kiro {

inline constexpr int kMenuItems = 7;
inline constexpr const char* kMainProgram = "KIRO.EXE";
// The program file that serves each main-menu item (index 1 to 7).
inline constexpr std::array<const char*, kMenuItems + 1> kItemPrograms = {
    "",           "KIRO_1.EXE", "KIRO_1.EXE", "KIRO_2.EXE",
    "KIRO_4.EXE", "KIRO_5.EXE", "KIRO_5.EXE", "KIRO_3.EXE"};

// The arrow of a menu line between its text and its key.
inline const std::string kMenuArrow = std::string("----") + pc::kRightArrow;

// Where the digit typed in the main menu is echoed.
inline constexpr int kMenuInputRow = 22;
inline constexpr int kMenuInputColumn = 60;

// The GRAPHIC item's prompt: the drawing program's name at a column of row 10.
struct GraphicPrompt {
  std::string drawing_program = "ZEPHON";
  int column = 18;
};

// What makes one menu program: the items it serves itself, its job, and its forms of the
// desk's steps.
struct MenuProgram {
  // Main-menu items served in place (index 1 to 7); every other item starts its program.
  std::array<bool, kMenuItems + 1> own_items{};
  // Run after every load, before the main menu.
  ProgramStep job;
  // Run at every showing of the main menu before its export step: what the export needs and
  // the job may have left undone (a program that loads the base chart's planets only on
  // demand).
  ProgramStep before_export;
  FrameForm frame;
  StartupOptions startup;
  PairExport pair;
  EventEntryForm event_entry;
  GraphicPrompt graphic;
};

// The main menu: the export step, the screen, one key at a time. M takes a new event (then
// the event-loaded flag is 0 and the menu starts again), N starts "KIRO.EXE", G the graphic
// prompt, E ends; a digit 1 to 7 is echoed and written into the hand-over record, then starts
// the item's program, or, for an item of the running program, returns so that the caller
// loads the chart again and runs the job. Other keys are ignored.
void main_menu(pc::Machine& machine, DeskState& state, const MenuProgram& program);

// GRAPHIC: the prompt for the drawing program, then the end of the program.
[[noreturn]] void graphic_prompt_exit(pc::Machine& machine, const GraphicPrompt& prompt);

// Load the base chart (its file read every time), the event (when not loaded), run the job,
// then the main menu; again for every item served in place. Ends only by leaving the program.
[[noreturn]] void load_chart_and_event(pc::Machine& machine, DeskState& state,
                                       const MenuProgram& program);

// A menu program from its start: the 80 × 25 text mode, the start-up tables and the
// hand-over record, then load_chart_and_event.
[[noreturn]] void run_menu_program(pc::Machine& machine, DeskState& state,
                                   const MenuProgram& program);

}  // namespace kiro
