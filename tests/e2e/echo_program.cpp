// A small program for the end-to-end tests of the platform layer: it shows a screen, takes a
// line and a number, writes them to drive D:, prints a line, and ends, hands over or fails as
// the keys ask.
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/machine.h"

namespace {

void echo_entry(pc::Machine& m) {
  pc::Screen& s = m.screen();
  s.clear();
  s.locate(2, 10);
  s.color(14, 1);
  s.print("ECHO \xc9\xcd\xbb \xf8");
  s.color(7, 0);
  s.locate(4, 1);
  s.print("NAME ? ");
  std::string name = m.input_line();
  s.print("NUMBER ? ");
  double number = m.input_number();
  m.files().write_lines("D:ECHO.SEQ",
                        {name, pc::LineBuilder().number(number).zone().number(-number).str()});
  m.printer().print_line("PRINTED " + name);
  s.print_line("E end, S start, F fail, X and U faults");
  std::string history;
  for (;;) {
    std::string key = m.wait_key();
    // The codes of the keys so far stay on row 8, so that a terminal test can see what arrived.
    std::string codes;
    for (char c : key)
      codes += (codes.empty() ? "" : ",") + std::to_string(static_cast<unsigned char>(c));
    history += " " + codes;
    s.locate(8, 1);
    s.print("KEYS" + history.substr(history.size() > 70 ? history.size() - 70 : 0));
    if (key == "E") m.end_program();
    if (key == "S") m.start_program("ECHO_PROGRAM.EXE");
    if (key == "M") m.start_program("MISSING.EXE");
    if (key == "F") (void)m.files().open_input("D:NOFILE.SEQ");
    if (key == "X") (void)std::vector<int>{}.at(1);
    if (key == "U") throw 42;
  }
}

}  // namespace

int main(int argc, char** argv) {
  pc::run_program("ECHO", argc, argv, echo_entry);
}
