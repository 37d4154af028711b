/*
 * Runs one program of the suite from its settings to its exit or its hand-over to the next.
 * run_program picks a backend, builds a Machine on it and calls the program's entry, which reads
 * keys, prints and sounds tones through that Machine. Key reads go through next_key, which shows
 * the screen first, so what was printed before a read is on display during it. Starting another
 * program or ending this one is an exception that unwinds to run_program; only there is the
 * backend shut down and the next executable put in this process's place.
 */
#include "platform/machine.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/failure.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/terminal.h"

namespace pc {
namespace fs = std::filesystem;

namespace {
std::string env_or(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  // A variable set to the empty text counts as unset.
  return (v != nullptr && *v != '\0') ? std::string(v) : fallback;
}
}  // namespace

Settings settings_from_environment() {
  Settings s;
  std::string data_home = env_or("XDG_DATA_HOME", "");
  if (data_home.empty()) data_home = env_or("HOME", ".") + "/.local/share";
  s.drive_d = env_or("KIRO_DRIVE_D", data_home + "/kiro/D");
  // Needs s.drive_d already set: the default printer file lies in that folder, so moving drive D:
  // moves it too.
  s.printer = env_or("KIRO_PRINTER", (s.drive_d / "PRINTER.TXT").string());
  s.clock = env_or("KIRO_CLOCK", "");
  return s;
}

Machine::Machine(std::string program_name, Backend& backend, const Settings& settings)
    : program_name_(std::move(program_name)),
      backend_(backend),
      files_(settings.drive_d, settings.current_folder),
      printer_(settings.printer, settings.drive_d / "PRINTER.LOG"),
      clock_(Clock::from_setting(settings.clock)) {}

std::string Machine::next_key(bool wait) {
  for (;;) {
    if (wait) {
      backend_.present(screen_);
    } else {
      backend_.update(screen_);
    }
    std::optional<std::string> key = backend_.read_key(wait);
    if (!key) {
      // Only a waiting read fails at the end of the keys; a poll then gives the empty text, as
      // when no key is down.
      if (wait && backend_.keys_exhausted()) throw Failure("end of keyboard input", kExitEndOfKeys);
      return {};
    }
    if (is_print_screen(*key)) {
      print_screen();
      // The key is used up here and the loop reads on, so the caller never sees it.
      continue;
    }
    return *key;
  }
}

std::string Machine::wait_key() {
  return next_key(true);
}
std::string Machine::poll_key() {
  return next_key(false);
}

// Reads a line with echo at the cursor. `typed_over` is the length of an old text standing there:
// the first accepted character blanks it, while Enter at once leaves it on the screen and returns
// an empty line.
std::string Machine::input_line(bool new_line, size_t typed_over) {
  constexpr size_t kMaxLine = 255;
  const int field_row = screen_.row();
  const int field_col = screen_.col();
  std::string line;
  std::string old_text;  // what the first key blanked
  screen_.cursor_on(true);
  for (;;) {
    std::string key = wait_key();
    // Extended keys are two characters long, and an empty text is no key; both are passed over.
    if (key.size() != 1) continue;
    auto c = static_cast<unsigned char>(key[0]);
    if (c == static_cast<unsigned char>(kEnter)) break;
    if (c == static_cast<unsigned char>(kBackspace)) {
      // In column 1 the backspace does nothing, so line and screen stay in step where a long
      // answer has wrapped.
      if (!line.empty() && screen_.col() > 1) {
        line.pop_back();
        // After a character in the last column the cursor may stand beyond it; the one to erase is
        // then in the last column itself. Otherwise it is one to the left: from column 11, column
        // 10.
        int col = screen_.col() > Screen::kColumns ? Screen::kColumns : screen_.col() - 1;
        screen_.locate(screen_.row(), col);
        screen_.print(" ");
        screen_.locate(screen_.row(), col);
      }
      continue;
    }
    // Tested before the old text is blanked, so a refused key leaves that text alone. Bytes from
    // 128 up are accepted as characters.
    if (c < 32 || c == 127 || line.size() >= kMaxLine) continue;
    if (typed_over > 0) {
      // The old text goes at the first key, within the row.
      const int room = std::max(Screen::kColumns - field_col + 1, 0);
      // With 80 columns, a field at column 75 has room for 6, so a `typed_over` of 10 takes 6
      // characters.
      old_text = screen_.text_at(field_row, field_col,
                                 static_cast<int>(std::min(typed_over, static_cast<size_t>(room))));
      screen_.locate(field_row, field_col);
      screen_.print(std::string(old_text.size(), ' '));
      screen_.locate(field_row, field_col);
      typed_over = 0;
    }
    line.push_back(static_cast<char>(c));
    screen_.print(key);
  }
  if (line.empty() && !old_text.empty()) {
    // All typed was taken back: the old text stands again, as after Enter at once.
    screen_.locate(field_row, field_col);
    screen_.print(old_text);
    screen_.locate(field_row, field_col);
  }
  if (new_line) screen_.new_line();
  return line;
}

namespace {
// Whether a typed answer is a number as the PC's INPUT took one (blank means 0).
bool is_number_answer(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return true;
  size_t e = text.find_last_not_of(' ');
  std::string_view t = std::string_view(text).substr(b, e - b + 1);
  if (t[0] == '+' || t[0] == '-') t.remove_prefix(1);
  bool digits = false, point = false;
  size_t i = 0;
  for (; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Refuses a sign or a point alone; "5." and ".5" both pass.
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp_start = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    // An exponent letter needs digits after it: "1.5D3" passes, "2E" does not.
    if (i == exp_start) return false;
  }
  return i == t.size();
}
}  // namespace

double Machine::input_number(bool new_line, size_t typed_over) {
  int row = screen_.row(), col = screen_.col();
  for (;;) {
    // The new line is held back until the answer is accepted, so that a refused one can be wiped
    // where it stands.
    std::string text = input_line(false, typed_over);
    std::optional<double> value;
    if (is_number_answer(text)) {
      // finite_number knows only E as the exponent letter: "1.5D3" becomes "1.5E3" and gives 1500.
      for (char& c : text) {
        if (c == 'D' || c == 'd') c = 'E';
      }
      // A blank answer is 0; an overflow (1e400) is no number and is asked for again.
      value = text.find_first_not_of(' ') == std::string::npos ? 0 : finite_number(text);
    }
    if (value) {
      if (new_line) screen_.new_line();
      return *value;
    }
    // Refused: the answer is wiped and asked for again at the same place.
    beep();
    screen_.locate(row, col);
    screen_.print(std::string(
        std::min<size_t>(text.size(), static_cast<size_t>(Screen::kColumns - col + 1)), ' '));
    screen_.locate(row, col);
  }
}

void Machine::print_screen() {
  for (int r = 1; r <= screen_.rows(); ++r) printer_.print_line(screen_.row_text(r));
  printer_.end_listing();
}

void Machine::beep() {
  backend_.beep();
}

void Machine::tone(double /*frequency*/, double ticks) {
  double seconds = ticks / kTicksPerSecond;
  if (seconds <= 0) return;
  // Brings the display up to date before the pause, so what was printed last can be seen during
  // the tone.
  backend_.update(screen_);
  backend_.pause(seconds);
  // A fixed clock moves only by this, even when the backend's pause takes no time.
  clock_.advance(seconds);
}

bool Machine::set_rows(int rows) {
  // A refused row count leaves the screen as it was.
  if (rows != 25 && rows != 43 && rows != 50) return false;
  if (!backend_.supports_rows(rows)) return false;
  screen_.set_rows(rows);
  return true;
}

void Machine::start_program(std::string_view program_file) {
  // Not derived from std::exception, so a handler for that type on the way up lets it pass.
  throw ProgramStart{std::string(program_file)};
}

void Machine::end_program() {
  throw ProgramEnd{};
}

fs::path program_path(std::string_view program_file, const fs::path& folder) {
  std::string name(program_file);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "RADIX.EXE" becomes "radix"; a name that is only ".exe" is kept.
  if (name.size() > 4 && name.substr(name.size() - 4) == ".exe") name.resize(name.size() - 4);
  return folder / name;
}

fs::path executable_folder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // An empty path tells the caller that the link could not be read.
  return ec ? fs::path() : self.parent_path();
}

bool program_available(std::string_view program_file, const fs::path& folder) {
  const fs::path target = program_path(program_file, folder);
  std::error_code ec;
  // The file type is tested as well because a folder can also pass the X_OK test.
  return fs::is_regular_file(target, ec) && ::access(target.c_str(), X_OK) == 0;
}

namespace {
// The folder of the running executable, or of the path it was started by.
fs::path programs_folder(char** argv) {
  fs::path folder = executable_folder();
  if (folder.empty()) {
    std::error_code ec;
    folder = fs::absolute(argv[0], ec).parent_path();
  }
  return folder;
}

[[noreturn]] void report_and_exit(std::string_view program, const std::string& cause, int status) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
               cause.c_str());
  // std::exit does not unwind the stack, so locals of the callers are not destroyed; whatever must
  // be released has to be released before this call.
  std::exit(status);
}
}  // namespace

namespace {
// Runs a step of the program and gives the failure it ended with, if any: a file or device
// error as it is, any other exception as a fault of the program.
template <typename Step>
std::optional<Failure> failure_of(Step&& step) {
  // Failure comes first because it is itself a std::exception and would lose its status in the
  // second handler.
  try {
    step();
  } catch (const Failure& f) {
    return f;
  } catch (const std::exception& e) {
    return program_fault(e.what());
  } catch (...) {
    return program_fault("unknown exception");
  }
  return std::nullopt;
}
}  // namespace

void run_program(std::string_view program_name, int /*argc*/, char** argv,
                 void (*entry)(Machine&)) {
  const Settings settings = settings_from_environment();
  // Checked before a backend exists, so the report needs no shutdown first.
  if (auto f = failure_of([&] { Printer::check_destination(settings.printer); })) {
    report_and_exit(program_name, f->what(), f->status());
  }
  std::unique_ptr<Backend> backend;
  if (::isatty(STDIN_FILENO)) {
    try {
      backend = make_terminal_backend(std::string(program_name));
    } catch (const Failure& f) {
      report_and_exit(program_name, f.what(), f.status());
    }
  } else {
    backend = std::make_unique<HeadlessBackend>(std::string(program_name), STDIN_FILENO, stdout);
  }
  std::string next;
  std::optional<Failure> failure;
  {
    // The machine keeps a reference to the backend, so this block ends its life before the backend
    // is reset.
    Machine machine{std::string(program_name), *backend, settings};
    failure = failure_of([&] {
      // ProgramStart and ProgramEnd must be caught inside the step; failure_of would report them
      // as an unknown exception.
      try {
        entry(machine);
      } catch (const ProgramStart& start) {
        next = start.program;
      } catch (const ProgramEnd&) {
      }
    });
    backend->shutdown(machine.screen());
    if (next.empty()) backend->leave(machine.screen());
    std::optional<Failure> printer_failure = failure_of([&] { machine.printer().end_listing(); });
    // The program's own failure is reported in preference to one from closing the listing.
    if (!failure) failure = printer_failure;
  }
  // Neither std::exit nor execv would destroy the backend, so it goes before both.
  backend.reset();
  // Any failure, the printer's included, also stops a hand-over.
  if (failure) report_and_exit(program_name, failure->what(), failure->status());
  if (next.empty()) std::exit(0);

  fs::path target = program_path(next, programs_folder(argv));
  // execv discards unwritten stdio buffers with the old process image, the last frame among them.
  std::fflush(nullptr);
  std::string path = target.string();
  char* const args[] = {path.data(), nullptr};
  ::execv(path.c_str(), args);
  // Reached only when execv fails, since on success it does not return.
  report_and_exit(program_name, "program not found: " + next, kExitFailure);
}

}  // namespace pc
