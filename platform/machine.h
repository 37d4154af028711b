// The PC as the programs see it: screen, keyboard, printer, drives, speaker, clock and the
// program start. A program's routines take the machine by reference; tests build one with a
// scripted keyboard and a folder as drive D:.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace pc {

// One clock tick of the PC's timer, 1/18.2 second.
inline constexpr double kTicksPerSecond = 18.2;

struct Settings {
  std::filesystem::path drive_d;
  std::filesystem::path current_folder = ".";
  std::string printer;  // file or "|command"
  std::string clock;    // KIRO_CLOCK, empty for the real clock
};

// The settings from the environment: KIRO_DRIVE_D (default kiro/D under $XDG_DATA_HOME or
// ~/.local/share), KIRO_PRINTER (default PRINTER.TXT on drive D:), KIRO_CLOCK.
Settings settings_from_environment();

class Machine {
 public:
  Machine(std::string program_name, Backend& backend, const Settings& settings);

  const std::string& program_name() const { return program_name_; }
  Screen& screen() { return screen_; }
  const Files& files() const { return files_; }
  Printer& printer() { return printer_; }
  Clock& clock() { return clock_; }

  // One key, waiting for it; the print-screen key is served here and never returned.
  std::string wait_key();
  // One key if one is waiting, otherwise an empty text.
  std::string poll_key();

  // A line typed at the cursor with echo; Backspace edits, Enter ends. With `new_line` the
  // cursor then goes to the start of the next line, as the PC's INPUT did. `typed_over` is the
  // width of the old text that the field shows from the cursor: the first key typed blanks it,
  // so that the field shows only what is typed; it stands again when nothing is typed after
  // all, as after Enter at once.
  std::string input_line(bool new_line = true, size_t typed_over = 0);
  // A number typed as a line; a text that is not a number is refused and asked for again at
  // the same place.
  double input_number(bool new_line = true, size_t typed_over = 0);

  // The 25 (43, 50) lines of the screen to the printer.
  void print_screen();

  void beep();
  // A tone of `frequency` Hz for `ticks` clock ticks: no sound can be made, so only its time.
  void tone(double frequency, double ticks);

  // Switches to 80 × rows; false when the display cannot show it (the screen is unchanged).
  bool set_rows(int rows);
  bool has_colour() const { return backend_.has_colour(); }

  // Hands over to a program file by name ("KIRO_1.EXE"); never returns.
  [[noreturn]] void start_program(std::string_view program_file);
  // Ends the program (END); never returns.
  [[noreturn]] void end_program();

  Backend& backend() { return backend_; }

 private:
  std::string next_key(bool wait);

  std::string program_name_;
  Backend& backend_;
  Screen screen_;
  Files files_;
  Printer printer_;
  Clock clock_;
};

// The executable that a program file name starts: names lower-cased, ".EXE" dropped, in the
// folder of the running executable.
std::filesystem::path program_path(std::string_view program_file,
                                   const std::filesystem::path& folder);

// The folder of the running executable, where the programs it starts are; empty when the
// system does not tell.
std::filesystem::path executable_folder();

// Whether the executable that a program file name starts is in `folder` and may be run, so
// that starting it would not end in the error report of a missing program.
bool program_available(std::string_view program_file, const std::filesystem::path& folder);

// Runs a program's entry on the backend that standard input calls for, then ends the process:
// by a program start (exec of the sibling executable), by returning, by END, or with the
// error report. Does not return.
[[noreturn]] void run_program(std::string_view program_name, int argc, char** argv,
                              void (*entry)(Machine&));

}  // namespace pc
