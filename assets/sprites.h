#pragma once

// The image strips, drawn by code. Frames are made when first asked for and
// kept, so the start of the app does not pay for the 2153 item icons.

#include <memory>
#include <vector>

#include "assets/image.h"
#include "platform/sprite_names.h"

namespace assets {

int frame_count(platform::Sprite sprite);

// Makes one frame of a strip (no caching). Frame numbers outside the strip
// give an empty image.
Image make_frame(platform::Sprite sprite, int frame);

// Keeps every frame made so far.
class SpriteBank {
 public:
  const Image& frame(platform::Sprite sprite, int frame);

 private:
  std::vector<std::unique_ptr<Image>> frames_[4];
  Image empty_;
};

}  // namespace assets
