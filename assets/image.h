#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

// An RGBA image, row by row from the top, four bytes a pixel (R, G, B, A),
// alpha not premultiplied. One pixel is one canvas unit when drawn at scale 1.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
};

}  // namespace assets
