// What a display and keyboard must offer the machine model: the terminal backend and the
// headless backend are the two real ones; tests have their own.
#pragma once

#include <optional>
#include <string>

namespace pc {

class Screen;

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the screen model; called whenever the program waits for a key.
  virtual void present(const Screen& screen) = 0;
  // Shows the screen while the program goes on (before a tone, at a poll); a display that is
  // only looked at when the program waits may ignore it.
  virtual void update(const Screen& /*screen*/) {}
  // The next key in the PC's form, waiting for it when `wait` is set; nothing when no key is
  // waiting (poll) or when the keys have run out (the caller tells by `keys_exhausted`).
  virtual std::optional<std::string> read_key(bool wait) = 0;
  virtual bool keys_exhausted() const = 0;

  virtual void beep() = 0;
  // Waits the given seconds as a tone of that length would (no sound can be made here).
  virtual void pause(double seconds) = 0;

  // Whether the display can show that many rows of 80 columns, and whether it has colour.
  virtual bool supports_rows(int rows) const = 0;
  virtual bool has_colour() const = 0;

  // The program is over or hands over: restore the terminal, write the last frame.
  virtual void shutdown(const Screen& screen) = 0;
  // After shutdown, when the program has ended rather than handed over: what of its last
  // screen stays readable where the program ran.
  virtual void leave(const Screen& /*screen*/) {}
};

}  // namespace pc
