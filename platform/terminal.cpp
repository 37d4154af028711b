// The terminal backend: the screen model drawn through ncursesw at the top left of the terminal,
// keys read through curses and given in the PC's form, and the terminal restored on every way
// out. This is the one file of the suite that includes curses, and the one owner of the
// terminal's set-up and tear-down.
#include "platform/terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <utility>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_text.h"

// Curses' function-like macros (clear, move, erase, ...) are kept out so that they cannot
// rewrite names of the suite; the same calls exist as functions.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace pc {

// The plain numbers of terminal_keys.h must be curses' own.
static_assert(curses_key::kDown == KEY_DOWN && curses_key::kUp == KEY_UP &&
              curses_key::kLeft == KEY_LEFT && curses_key::kRight == KEY_RIGHT &&
              curses_key::kHome == KEY_HOME && curses_key::kBackspace == KEY_BACKSPACE &&
              curses_key::kF0 == KEY_F0 && curses_key::kDelete == KEY_DC &&
              curses_key::kInsert == KEY_IC && curses_key::kPageDown == KEY_NPAGE &&
              curses_key::kPageUp == KEY_PPAGE && curses_key::kEnter == KEY_ENTER &&
              curses_key::kEnd == KEY_END);
static_assert(curses_colour::kBlack == COLOR_BLACK && curses_colour::kRed == COLOR_RED &&
              curses_colour::kGreen == COLOR_GREEN && curses_colour::kYellow == COLOR_YELLOW &&
              curses_colour::kBlue == COLOR_BLUE && curses_colour::kMagenta == COLOR_MAGENTA &&
              curses_colour::kCyan == COLOR_CYAN && curses_colour::kWhite == COLOR_WHITE);

namespace {

// ---- The palette ----------------------------------------------------------------------------

// The PC's colours 0 to 7 as curses colours; 8 to 15 are their bright versions.
constexpr std::array<short, 8> kPcPalette = {
    COLOR_BLACK,    // 0 black
    COLOR_BLUE,     // 1 blue
    COLOR_GREEN,    // 2 green
    COLOR_CYAN,     // 3 cyan
    COLOR_RED,      // 4 red
    COLOR_MAGENTA,  // 5 magenta
    COLOR_YELLOW,   // 6 brown, the dark yellow
    COLOR_WHITE,    // 7 light grey
};
constexpr int kPcBright = 8;

// ---- The keys -------------------------------------------------------------------------------

struct ExtendedKey {
  int code;
  Scan scan;
};

// Curses key codes of the PC's extended keys (F1 to F10 run in order and are mapped apart);
// the keypad's corner keys count as the keys printed on them.
constexpr ExtendedKey kExtendedKeys[] = {
    {KEY_HOME, Scan::Home},   {KEY_A1, Scan::Home},    {KEY_UP, Scan::Up},
    {KEY_PPAGE, Scan::PgUp},  {KEY_A3, Scan::PgUp},    {KEY_LEFT, Scan::Left},
    {KEY_RIGHT, Scan::Right}, {KEY_END, Scan::End},    {KEY_C1, Scan::End},
    {KEY_DOWN, Scan::Down},   {KEY_NPAGE, Scan::PgDn}, {KEY_C3, Scan::PgDn},
    {KEY_IC, Scan::Ins},      {KEY_DC, Scan::Del},     {KEY_F(12), Scan::F12},
};
constexpr int kFunctionKeys = 10;  // F1 to F10 have consecutive scan codes

constexpr int kAsciiDelete = 127;

// The PC keyboard's Alt codes by the key a character is on (US layout, shifted or not): the
// letters give their keys' scan codes, the top row 120 to 131.
struct AltKeys {
  std::string_view characters;
  std::string_view shifted;
  int first_scan;
};
constexpr AltKeys kAltRows[] = {
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
    {"1234567890-=", "!@#$%^&*()_+", 120},
};

}  // namespace

std::optional<std::string> alt_key(int code) {
  for (const AltKeys& row : kAltRows) {
    for (std::string_view keys : {row.characters, row.shifted}) {
      const size_t at =
          code > 0 && code < 128 ? keys.find(static_cast<char>(code)) : std::string_view::npos;
      if (at != std::string_view::npos)
        return std::string{'\0', static_cast<char>(row.first_scan + static_cast<int>(at))};
    }
  }
  return std::nullopt;
}

std::optional<std::string> translate_curses_key(int code, bool is_function_key) {
  if (is_function_key) {
    if (code == KEY_ENTER) return std::string(1, kEnter);
    if (code == KEY_BACKSPACE) return std::string(1, kBackspace);
    if (code >= KEY_F(1) && code < KEY_F(1) + kFunctionKeys) {
      return extended_key(static_cast<Scan>(static_cast<int>(Scan::F1) + code - KEY_F(1)));
    }
    for (const ExtendedKey& key : kExtendedKeys) {
      if (key.code == code) return extended_key(key.scan);
    }
    return std::nullopt;
  }
  // Terminals send either line end for Enter, and either DEL or Ctrl+H for Backspace.
  if (code == '\n' || code == '\r') return std::string(1, kEnter);
  if (code == kAsciiDelete || code == kBackspace) return std::string(1, kBackspace);
  // Code 0 alone would read as the first half of an extended key.
  if (code <= 0) return std::nullopt;
  // ASCII, control keys among them (Ctrl+P is the print-screen key), pass as they are.
  if (code < 128) return std::string(1, static_cast<char>(code));
  std::optional<std::uint8_t> byte = unicode_to_cp437(static_cast<char32_t>(code));
  if (!byte) return std::nullopt;
  return std::string(1, static_cast<char>(*byte));
}

int curses_colour_of_pc(int pc_colour) {
  return kPcPalette[pc_colour & 7] + (pc_colour & kPcBright ? curses_colour::kBright : 0);
}

namespace {

// ---- Set-up and tear-down -------------------------------------------------------------------

// Short enough that Esc reaches the program at once, long enough for a key's escape sequence.
constexpr int kEscDelayMs = 25;

// The signals that end the program; each restores the terminal first.
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT};

// Static because the signal handlers and the exit hook reach it.
volatile std::sig_atomic_t g_curses_active = 0;
SCREEN* g_screen = nullptr;
struct sigaction g_previous_actions[std::size(kFatalSignals)];
bool g_handlers_installed = false;

// Puts the terminal back as the shell had it; safe to call any number of times.
void end_curses() {
  if (g_curses_active == 0) return;
  g_curses_active = 0;
  endwin();
}

// ---- The way out by a signal ----------------------------------------------------------------

// A signal handler may call neither curses nor anything that allocates, so what it writes is
// made beforehand: the sequences that put the terminal back as endwin does, then the rows of the
// last screen shown, as a normal end leaves them. Of the two slots the handler writes the one
// that is complete while the other is filled anew.
constexpr size_t kSignalExitBytes = 16384;  // the sequences and 50 rows of 80 UTF-8 characters

struct SignalExit {
  std::array<char, kSignalExitBytes> bytes{};
  size_t restore_size = 0;
  size_t size = 0;
};
SignalExit g_signal_exits[2];
volatile std::sig_atomic_t g_signal_exit = 0;
// The terminal as curses found it: its descriptor and the shell's modes.
int g_terminal_fd = STDOUT_FILENO;
termios g_shell_modes{};
volatile std::sig_atomic_t g_shell_modes_saved = 0;
// The sequences for the terminal's present size.
std::string g_restore_sequence;

// A string capability of the terminal as it is written at once; empty when it has none.
std::string capability(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return {};
  return without_padding(text);
}

// What endwin writes, for the terminal's present size: normal colours and attributes, the
// cursor on the last line and visible, the shell's screen back and the keypad as it was.
void make_restore_sequence() {
  const char* to_last_line = tiparm(tigetstr("cup"), LINES - 1, 0);
  g_restore_sequence = capability("sgr0") + capability("op") +
                       (to_last_line != nullptr ? without_padding(to_last_line) : "") +
                       capability("cnorm") + capability("rmcup") + "\r" + capability("rmkx");
}

// From now on a signal leaves the rows of `screen`.
void prepare_signal_exit(const Screen& screen) {
  const std::string text = last_screen_text(screen);
  const int next = 1 - g_signal_exit;
  SignalExit& slot = g_signal_exits[next];
  slot.restore_size = std::min(g_restore_sequence.size(), kSignalExitBytes);
  std::copy_n(g_restore_sequence.begin(), slot.restore_size, slot.bytes.begin());
  const size_t text_size = std::min(text.size(), kSignalExitBytes - slot.restore_size);
  std::copy_n(text.begin(), text_size, slot.bytes.begin() + slot.restore_size);
  slot.size = slot.restore_size + text_size;
  // The slot is complete before the handler may take it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_signal_exit = next;
}

void restore_on_signal(int signal) {
  if (g_curses_active != 0) {
    g_curses_active = 0;
    const SignalExit& exit = g_signal_exits[g_signal_exit];
    const std::string_view bytes(exit.bytes.data(), exit.size);
    write_all(g_terminal_fd, bytes.substr(0, exit.restore_size));
    // In the shell's modes again, line ends are written as the terminal wants them.
    if (g_shell_modes_saved != 0) ::tcsetattr(g_terminal_fd, TCSANOW, &g_shell_modes);
    write_all(g_terminal_fd, bytes.substr(exit.restore_size));
  }
  // SA_RESETHAND has put the default action back: raised again, the signal takes it as soon
  // as this handler returns.
  std::raise(signal);
}

void install_signal_handlers() {
  if (g_handlers_installed) return;
  struct sigaction action {};
  action.sa_handler = restore_on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    sigaction(kFatalSignals[i], nullptr, &g_previous_actions[i]);
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (g_previous_actions[i].sa_handler == SIG_IGN) continue;
    sigaction(kFatalSignals[i], &action, nullptr);
  }
  g_handlers_installed = true;
}

void restore_signal_handlers() {
  if (!g_handlers_installed) return;
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    sigaction(kFatalSignals[i], &g_previous_actions[i], nullptr);
  }
  g_handlers_installed = false;
}

// Characters are drawn as UTF-8: a locale that is not UTF-8 gives way to C.UTF-8 for the
// character type. Numbers keep the C form whatever the user's locale.
void set_locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
}

void stop_curses();

void start_curses() {
  set_locale();
  // Installed before curses starts, so that curses leaves these signals to us.
  install_signal_handlers();
  static const bool exit_hook = (std::atexit(end_curses) == 0);
  (void)exit_hook;

  g_terminal_fd = ::fileno(stdout);
  g_shell_modes_saved = ::tcgetattr(g_terminal_fd, &g_shell_modes) == 0 ? 1 : 0;
  g_screen = newterm(nullptr, stdout, stdin);
  if (g_screen == nullptr) {
    restore_signal_handlers();
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw Failure("terminal type not known: TERM is not set");
    throw Failure(std::string("terminal type not known: ") + term);
  }
  // A terminal that cannot place the cursor (TERM=dumb) cannot show a screen.
  const char* cup = tigetstr("cup");
  if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
    const char* term = std::getenv("TERM");
    g_curses_active = 1;
    stop_curses();
    throw Failure(std::string("terminal cannot place the cursor (TERM=") + (term ? term : "") +
                  "): a full-screen terminal is needed");
  }
  make_restore_sequence();
  prepare_signal_exit(Screen());
  g_curses_active = 1;
  cbreak();  // keys one at a time; Ctrl+C still interrupts and Ctrl+Z still suspends
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscDelayMs);
  if (has_colors()) start_color();
}

void stop_curses() {
  end_curses();
  if (g_screen != nullptr) {
    delscreen(g_screen);
    g_screen = nullptr;
  }
  restore_signal_handlers();
}

// ---- The backend ----------------------------------------------------------------------------

// Curses cursor visibilities: hidden, normal, very visible (a block).
constexpr int kCursorHidden = 0;
constexpr int kCursorNormal = 1;
constexpr int kCursorBlock = 2;
// A cursor of this many scan lines or more (half of the 8-line cell) is shown as a block.
constexpr int kBlockCursorLines = 4;

std::string too_small_message(int rows) {
  return "terminal too small: 80 x " + std::to_string(rows) + " needed";
}

class TerminalBackend final : public Backend {
 public:
  explicit TerminalBackend(std::string program) : program_(std::move(program)) {
    start_curses();
    if (!supports_rows(shown_.rows())) {
      stop_curses();
      throw Failure(too_small_message(shown_.rows()));
    }
  }
  ~TerminalBackend() override { stop_curses(); }

  void present(const Screen& screen) override;
  void update(const Screen& screen) override { present(screen); }
  std::optional<std::string> read_key(bool wait) override;
  bool keys_exhausted() const override { return false; }
  void beep() override { ::beep(); }
  void pause(double seconds) override;
  bool supports_rows(int rows) const override { return LINES >= rows && COLS >= Screen::kColumns; }
  bool has_colour() const override { return has_colors(); }
  void shutdown(const Screen&) override { stop_curses(); }
  void leave(const Screen& screen) override;

 private:
  // One read of curses: a key code (KEY_CODE_YES) or a character.
  struct RawKey {
    bool function_key;
    wint_t ch;
  };

  struct Style {
    attr_t attrs = A_NORMAL;
    short pair = 0;
  };

  Style style_of(const Cell& cell);
  short colour_pair(int fg, int bg);
  void draw();
  void show_too_small();
  void after_resize();
  void check_keyboard() const;
  std::optional<RawKey> next_raw(int timeout_ms);
  std::string escape_or_alt();

  std::string program_;
  // A key read after Esc that did not make an Alt+key; it is the next key.
  std::optional<RawKey> pending_;
  // The last screen presented, drawn again when the terminal is resized.
  Screen shown_;
  // Colour pairs made as they are first needed; 0 is not made yet.
  std::array<std::array<short, 8>, 16> pairs_{};
  int next_pair_ = 1;
  int cursor_ = -1;
};

short TerminalBackend::colour_pair(int fg, int bg) {
  short& pair = pairs_[fg][bg];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    pair = static_cast<short>(next_pair_++);
    init_pair(pair, static_cast<short>(curses_colour_of_pc(fg)),
              static_cast<short>(curses_colour_of_pc(bg)));
  }
  return pair;
}

TerminalBackend::Style TerminalBackend::style_of(const Cell& cell) {
  const int fg = cell.foreground();
  const int bg = cell.background();
  const bool bright = (fg & kPcBright) != 0;
  Style style;
  if (!has_colors()) {
    // Monochrome: bright text bold, a coloured background reversed.
    if (bright) style.attrs |= A_BOLD;
    if (bg != 0) style.attrs |= A_REVERSE;
  } else if (COLORS >= 16) {
    style.pair = colour_pair(fg, bg);
  } else {
    // Eight colours: the bright half is the colour in bold.
    style.pair = colour_pair(fg & 7, bg);
    if (bright) style.attrs |= A_BOLD;
  }
  return style;
}

void TerminalBackend::draw() {
  std::array<cchar_t, Screen::kColumns> line{};
  for (int r = 1; r <= shown_.rows(); ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Cell& cell = shown_.cell(r, c);
      const wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
      const Style style = style_of(cell);
      setcchar(&line[c - 1], text, style.attrs, style.pair, nullptr);
    }
    mvadd_wchnstr(r - 1, 0, line.data(), Screen::kColumns);
  }

  int cursor = kCursorHidden;
  if (shown_.cursor_visible()) {
    const int lines = shown_.cursor_last_line() - shown_.cursor_first_line() + 1;
    cursor = lines >= kBlockCursorLines ? kCursorBlock : kCursorNormal;
  }
  if (cursor != cursor_) {
    if (curs_set(cursor) == ERR && cursor == kCursorBlock) curs_set(kCursorNormal);
    cursor_ = cursor;
  }
  // Past the last column (a line just filled) the cursor stays on it.
  const int row = std::min(shown_.row(), shown_.rows());
  const int col = std::min(shown_.col(), Screen::kColumns);
  move(row - 1, col - 1);
  refresh();
}

void TerminalBackend::show_too_small() {
  erase();
  const std::string message =
      program_ + ": " + too_small_message(shown_.rows()) + ", enlarge it to go on";
  attrset(A_NORMAL);
  int row = 0;
  for (const std::string& line : wrapped_lines(message, COLS, LINES))
    mvaddstr(row++, 0, line.c_str());
  refresh();
}

void TerminalBackend::after_resize() {
  make_restore_sequence();
  prepare_signal_exit(shown_);
  // The terminal's content is unknown after a resize: everything is drawn again.
  clear();
  if (supports_rows(shown_.rows())) {
    draw();
  } else {
    show_too_small();
  }
}

void TerminalBackend::present(const Screen& screen) {
  // Rows below a screen that got shorter are blanked.
  if (screen.rows() != shown_.rows()) erase();
  shown_ = screen;
  prepare_signal_exit(shown_);
  if (supports_rows(shown_.rows())) {
    draw();
  } else {
    show_too_small();
  }
}

// A blocking read that fails without a key: when the terminal has gone, no key will ever come.
void TerminalBackend::check_keyboard() const {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    throw Failure("keyboard lost: the terminal has closed");
  }
}

std::optional<TerminalBackend::RawKey> TerminalBackend::next_raw(int timeout_ms) {
  if (pending_) return std::exchange(pending_, std::nullopt);
  timeout(timeout_ms);
  wint_t ch = 0;
  const int got = get_wch(&ch);
  if (got == ERR) return std::nullopt;
  return RawKey{got == KEY_CODE_YES, ch};
}

// A terminal sends Alt+key as Esc and the key's character at once; Esc alone stays Esc.
std::string TerminalBackend::escape_or_alt() {
  std::optional<RawKey> next = next_raw(kEscDelayMs);
  if (next && !next->function_key) {
    if (std::optional<std::string> alt = alt_key(static_cast<int>(next->ch))) return *alt;
  }
  pending_ = next;
  return std::string(1, kEsc);
}

std::optional<std::string> TerminalBackend::read_key(bool wait) {
  for (;;) {
    const std::optional<RawKey> raw = next_raw(wait ? -1 : 0);
    if (!raw) {
      if (!wait) return std::nullopt;
      check_keyboard();
      continue;
    }
    const auto [function_key, ch] = *raw;
    if (function_key && ch == KEY_RESIZE) {
      after_resize();
      continue;
    }
    // While the screen cannot be shown, keys would go to a program the user cannot see.
    if (!supports_rows(shown_.rows())) {
      ::beep();
      continue;
    }
    if (!function_key && ch == static_cast<wint_t>(kEsc)) return escape_or_alt();
    std::optional<std::string> key = translate_curses_key(static_cast<int>(ch), function_key);
    if (key) return key;
    ::beep();
  }
}

void TerminalBackend::leave(const Screen& screen) {
  const std::string text = last_screen_text(screen);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void TerminalBackend::pause(double seconds) {
  refresh();
  if (seconds <= 0) return;
  timespec left{};
  left.tv_sec = static_cast<std::time_t>(seconds);
  left.tv_nsec = static_cast<long>((seconds - static_cast<double>(left.tv_sec)) * 1e9);
  while (::nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace

std::unique_ptr<Backend> make_terminal_backend(const std::string& program) {
  return std::make_unique<TerminalBackend>(program);
}

std::string last_screen_text(const Screen& screen) {
  std::string text;
  for (int r = 1; r <= screen.rows(); ++r) {
    std::string line = cp437_to_utf8(screen.row_text(r));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace pc
