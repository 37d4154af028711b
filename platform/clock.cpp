/*
 * Gives the date and the seconds since midnight from one of two sources: a stored fixed time or
 * the system's local time. Whether fixed_ holds a value decides this in each query, and only the
 * fixed time is moved by advance.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace pc {

Clock Clock::from_setting(const std::string& setting) {
  int y, mo, d, h, mi, s;
  char tail;
  // The final %c catches trailing text: a clean match converts 6 items, while "12:00:00x" converts
  // 7 and so gives the real clock.
  if (std::sscanf(setting.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) == 6 &&
      mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h < 24 && mi >= 0 && mi < 60 &&
      s >= 0 && s < 60 && y >= 1 && y <= 9999) {
    return fixed(y, mo, d, h * 3600.0 + mi * 60.0 + s);
  }
  return real();
}

Clock Clock::fixed(int year, int month, int day, double seconds_of_day) {
  Clock c;
  c.fixed_ = Fixed{year, month, day, seconds_of_day};
  return c;
}

namespace {
std::tm local_now(double* seconds_of_day) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  if (seconds_of_day != nullptr) {
    auto frac = std::chrono::duration<double>(now.time_since_epoch()).count();
    // Taking off the whole seconds leaves the fraction, which std::tm cannot hold.
    frac -= static_cast<double>(t);
    *seconds_of_day = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + frac;
  }
  return tm;
}
}  // namespace

std::string Clock::date_text() const {
  char buf[40];
  if (fixed_) {
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", fixed_->month, fixed_->day, fixed_->year);
  } else {
    std::tm tm = local_now(nullptr);
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  }
  return buf;
}

double Clock::timer() const {
  if (fixed_) return fixed_->seconds;
  double s = 0;
  local_now(&s);
  return s;
}

void Clock::advance(double seconds) {
  // The real clock moves by itself, so nothing is added to it.
  if (fixed_) fixed_->seconds += seconds;
}

}  // namespace pc
