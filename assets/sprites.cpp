#include "assets/sprites.h"

#include "assets/art.h"
#include "assets/icons.h"
#include "catalogue/gen_item_list.h"
#include "catalogue/item_art.h"

namespace assets {

namespace {

// One icon per catalogue record.
constexpr int item_frames = catalogue::item_count;

size_t index_of(platform::Sprite sprite) { return static_cast<size_t>(sprite); }

}  // namespace

int frame_count(platform::Sprite sprite) {
  switch (sprite) {
    case platform::Sprite::item: return item_frames;
    case platform::Sprite::station: return station_count;
    case platform::Sprite::logo: return 1;
    case platform::Sprite::icon_arrow: return 1;
  }
  return 0;
}

Image make_frame(platform::Sprite sprite, int frame) {
  if (frame < 0 || frame >= frame_count(sprite)) return {};
  switch (sprite) {
    case platform::Sprite::item: return draw_item_icon(catalogue::item_art(frame + 1));
    case platform::Sprite::station: return draw_station_icon(frame + 1);
    case platform::Sprite::logo: return draw_logo();
    case platform::Sprite::icon_arrow: return draw_arrow();
  }
  return {};
}

const Image& SpriteBank::frame(platform::Sprite sprite, int frame) {
  const int count = frame_count(sprite);
  if (frame < 0 || frame >= count) return empty_;
  auto& strip = frames_[index_of(sprite)];
  if (strip.empty()) strip.resize(static_cast<size_t>(count));
  auto& slot = strip[static_cast<size_t>(frame)];
  if (!slot) slot = std::make_unique<Image>(make_frame(sprite, frame));
  return *slot;
}

}  // namespace assets
