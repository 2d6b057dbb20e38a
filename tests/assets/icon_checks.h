#pragma once

// Checks shared by the icon tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "assets/image.h"

namespace assets_test {

inline const uint8_t* pixel(const assets::Image& img, int x, int y) {
  return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

inline bool opaque(const assets::Image& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width && y < img.height && pixel(img, x, y)[3] != 0;
}

inline int opaque_count(const assets::Image& img) {
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) n += opaque(img, x, y);
  return n;
}

inline size_t hash_of(const assets::Image& img) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(img.rgba.data()), img.rgba.size()));
}

// The silhouette reads on any ground: enough pixels, every pixel either clear
// or fully opaque, and every opaque pixel on the silhouette's rim (beside a
// clear pixel or the frame's edge) dark, so nothing is cut off at the edge and
// the outline is closed. A non-empty result says what is wrong.
inline std::string silhouette_fault(const assets::Image& img, int min_pixels) {
  if (img.width == 0 || img.height == 0) return "empty image";
  if (static_cast<int>(img.rgba.size()) != img.width * img.height * 4) return "pixel buffer of the wrong size";
  const int count = opaque_count(img);
  if (count < min_pixels) return "only " + std::to_string(count) + " opaque pixels";
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = pixel(img, x, y);
      if (p[3] != 0 && p[3] != 255) return "partly transparent pixel at " + std::to_string(x) + "," + std::to_string(y);
      if (p[3] == 0) continue;
      const bool rim = !opaque(img, x - 1, y) || !opaque(img, x + 1, y) || !opaque(img, x, y - 1) || !opaque(img, x, y + 1);
      if (rim && (p[0] > 80 || p[1] > 80 || p[2] > 80))
        return "light pixel on the rim at " + std::to_string(x) + "," + std::to_string(y);
    }
  return {};
}

}  // namespace assets_test
