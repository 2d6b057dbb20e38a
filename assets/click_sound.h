#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The click of the buttons: about 30 ms of mono 16-bit samples at the given
// rate, soft and well inside the sample range. A rate of 0 or less gives none.
std::vector<int16_t> click_samples(int sample_rate);

}  // namespace assets
