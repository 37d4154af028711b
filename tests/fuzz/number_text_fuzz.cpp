// Number and date texts from any bytes: a number read from a file or typed is finite, a
// finite number written reads back to the same double (one that is not finite is never
// written), the angle texts of a finite number show no "nan" or "inf", and the integer forms
// and the date and time values of any text are defined.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "desk/startup.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

namespace {

// Whether a text holds what a number that is not finite prints as.
bool shows_not_finite(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Whether a call ends in the error report (a program fault) instead of returning.
template <typename Call>
bool fails(Call call) {
  try {
    call();
  } catch (const pc::Failure&) {
    return true;
  }
  return false;
}

// A finite angle gives texts without "nan" or "inf" in every mode; one that is not finite is a
// program fault in every mode.
void check_angle_texts(double x) {
  static const kiro::NameTables names = [] {
    kiro::NameTables n;
    kiro::fill_name_tables(n, {});
    return n;
  }();
  for (double mode :
       {kiro::kFormatNormal, kiro::kFormatWholeMinutes, kiro::kFormatSignForm, kiro::kFormatTime}) {
    kiro::AngleFormat f;
    f.mode = mode;
    if (!std::isfinite(x)) {
      require(fails([&] { kiro::format_angle(f, x, 1, names); }),
              "an angle that is not finite is a program fault");
      continue;
    }
    kiro::format_angle(f, x, 1, names);
    const kiro::AngleTexts& t = f.texts;
    for (const std::string* text :
         {&t.minutes, &t.minutes_mark, &t.seconds, &t.seconds_mark, &t.degree_field,
          &t.unsigned_text, &t.degree_field2, &t.signed_text, &t.named_text, &t.sign_or_blank,
          &t.decimal_minutes, &t.decimal_minutes2, &t.sign_form, &t.time}) {
      require(!shows_not_finite(*text), "an angle text shows no \"nan\" or \"inf\"");
    }
  }
  (void)kiro::CINT(x);
  (void)kiro::saturated<long long>(x);
}

void check_typed_number(const std::string& text) {
  fuzz_support::KeyBackend keys(text + "\n");
  pc::Machine machine("FUZZ", keys, fuzz_support::folders().settings());
  try {
    require(std::isfinite(machine.input_number()), "a typed number is finite");
  } catch (const pc::Failure&) {
    // Refused to the end of the keys.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::text_of(data, size);
  const double read = pc::number_value(text);
  require(std::isfinite(read), "a number read is finite");
  require(pc::number_value(pc::number_text(read)) == read, "a number written reads back the same");
  check_angle_texts(read);
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    if (std::isfinite(raw)) {
      const double back = pc::number_value(pc::number_text(raw));
      require(back == raw && std::signbit(back) == std::signbit(raw + 0.0),
              "a double written reads back the same");
    } else {
      require(fails([&] { (void)pc::number_text(raw); }),
              "a number that is not finite is a program fault, never written");
    }
    check_angle_texts(raw);
  }
  (void)kiro::date_string_to_jd(text);
  (void)kiro::time_text_to_hours(text);
  if (text.find('\n') == std::string::npos && text.find('\r') == std::string::npos)
    check_typed_number(text);
  return 0;
}
