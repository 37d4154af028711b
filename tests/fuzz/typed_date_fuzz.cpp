// A date or time typed key by key into an entry field from any keys (the first byte picks
// the field and its form): a field left keeps its text, a text taken starts with a key the
// field takes first, a date taken has a year, the text is shown in its field, and its date or
// time value is defined.
#include <cstdint>

#include "desk/event_entry.h"
#include "engine/calendar.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool time = (data[0] & 1) != 0;
  const kiro::DigitEntryForm form{.leave_on_letter_e = (data[0] & 2) != 0};
  fuzz_support::KeyBackend keys(fuzz_support::text_of(data + 1, size - 1));
  pc::Machine machine("FUZZ", keys, fuzz_support::folders().settings());
  const kiro::DigitField field{11, 24, time, time ? "12h00m00s" : "05/17/1950"};
  try {
    const kiro::DigitResult r = kiro::enter_date_time_digits(machine, field, form);
    if (r.left) {
      require(r.text == field.text, "a field left keeps its text");
    } else {
      (void)(time ? kiro::time_text_to_hours(r.text) : kiro::date_string_to_jd(r.text));
      const auto first = static_cast<unsigned char>(r.text[0]);
      require(
          (first >= '0' && first <= '9') || (form.leave_on_letter_e && first >= ' ' && first < '0'),
          "a text taken starts with a digit, in the form left by E with a key below \"0\"");
      require(time || pc::finite_number(r.text.substr(6)), "a date taken has a year");
      // A text longer than the row runs on into the next one.
      if (r.text.size() <= static_cast<size_t>(pc::Screen::kColumns - field.col + 1)) {
        require(machine.screen().text_at(11, 24, static_cast<int>(r.text.size())) == r.text,
                "the field shows the text taken");
      }
    }
  } catch (const pc::Failure&) {
    // The keys ran out.
  }
  return 0;
}
