#include "assets/click_sound.h"

#include <algorithm>
#include <cmath>

namespace assets {

std::vector<int16_t> click_samples(int sample_rate) {
  if (sample_rate <= 0) return {};
  constexpr double two_pi = 6.28318530717958647692;
  constexpr double length = 0.030;  // seconds
  constexpr double peak = 0.38;     // of full scale
  const int n = static_cast<int>(std::lround(length * sample_rate));
  const int fade = std::max(1, sample_rate / 200);  // the last 5 ms ease out
  std::vector<int16_t> out(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // A fast but not instant attack, an exponential decay and a gentle
    // fall in pitch: a wooden tick rather than a digital pop.
    double env = (1.0 - std::exp(-t / 0.0007)) * std::exp(-t / 0.0065);
    env *= std::min(1.0, static_cast<double>(n - 1 - i) / fade);
    const double tone = 0.7 * std::sin(phase) + 0.3 * std::sin(2.7 * phase);
    out[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(32767.0 * peak * env * tone));
    phase += two_pi * (1500.0 + 500.0 * std::exp(-t / 0.004)) / sample_rate;
  }
  return out;
}

}  // namespace assets
