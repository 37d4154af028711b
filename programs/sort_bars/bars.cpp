#include "programs/sort_bars/bars.h"

#include <cmath>
#include <cstdint>

namespace kiro::sort_bars {

namespace {
constexpr int kMonochromeColours = 2;
// The engine's 32-bit output scaled below 1.
constexpr double kEngineRange = 4294967296.0;
// The timer is seeded to the millisecond, so that two runs within a second differ.
constexpr double kSeedScale = 1000.0;
}  // namespace

SortBar make_bar(int length, int colour_count) {
  SortBar bar;
  bar.length = static_cast<short>(length);
  bar.colour = static_cast<short>(colour_count > kMonochromeColours ? length % colour_count + 1
                                                                    : colour_count);
  bar.text = std::string(static_cast<size_t>(length), kBarChar);
  bar.text.resize(kBarWidth, ' ');
  return bar;
}

void Random::seed(double timer_seconds) {
  engine_.seed(static_cast<std::uint32_t>(std::llround(timer_seconds * kSeedScale)));
}

double Random::uniform() {
  return static_cast<double>(engine_()) / kEngineRange;
}

int random_int(Random& random, int low, int high) {
  return static_cast<int>(random.uniform() * (high - low + 1)) + low;
}

}  // namespace kiro::sort_bars
