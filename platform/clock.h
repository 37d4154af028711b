// The PC's clock: today's date as "MM-DD-YYYY" and the timer's seconds since midnight. The
// setting KIRO_CLOCK ("YYYY-MM-DD HH:MM:SS") fixes it; a fixed clock still advances by the
// time that tones and pauses take, so that timings stay repeatable.
#pragma once

#include <optional>
#include <string>

namespace pc {

class Clock {
 public:
  // Parses a KIRO_CLOCK text; an empty or malformed text gives the real clock.
  static Clock from_setting(const std::string& setting);
  static Clock real() { return Clock(); }
  static Clock fixed(int year, int month, int day, double seconds_of_day);

  std::string date_text() const;
  double timer() const;
  void advance(double seconds);
  bool is_fixed() const { return fixed_.has_value(); }

 private:
  struct Fixed {
    int year, month, day;
    double seconds;
  };
  std::optional<Fixed> fixed_;
};

}  // namespace pc
