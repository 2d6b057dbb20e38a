/*
 * Turns each op into a target rectangle and paints it. play() sends an op through place(), which
 * settles rectangle, opacity and mirroring and fetches any image, and then through draw().
 * bounds() uses the same place(), so it agrees with what play() paints. Images live in two caches
 * whose entries are stamped with frame_ on each fetch; end_frame() evicts by that stamp and then
 * advances it. Textures belong to the current SDL_Renderer, so they are dropped before it is
 * exchanged.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::sdl {

namespace {

// Texts not drawn for this many frames leave the cache.
constexpr uint64_t text_max_age = 120;
// Past this many cached texts, everything not drawn in the current frame goes.
constexpr size_t text_cache_limit = 512;
// Past this many sprite textures (about six pages of item icons),
// every one not drawn in the current frame goes.
constexpr size_t sprite_cache_limit = 128;
// Sizes and mirrorings of one image kept at a time (the arrows are drawn
// both ways round in one frame).
constexpr size_t copies_per_bitmap = 4;
// Pixel positions past this bound are held at it; nothing is ever drawn there.
constexpr double far_px = 1000000.0;
// The small lift keeps whole pixels whole where a product comes out just short.
constexpr double lift = 0.001;

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Clamping first keeps the value within int range, where the cast is defined. The cast cuts the
// fraction off towards zero, so positions are rounded or floored before they come here.
int whole_px(double v) { return static_cast<int>(std::clamp(v, -far_px, far_px)); }

// 0.5 gives 127.5, rounded to 128. Anything below about 0.002 rounds to 0, which place() takes as
// nothing to draw.
Uint8 alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 1) return 255;
  return static_cast<Uint8>(std::lround(alpha * 255));
}

// Mirrors a 32-bit surface in place.
void mirror(SDL_Surface* s, int flip) {
  auto* base = static_cast<uint8_t*>(s->pixels);
  if (flip & SDL_FLIP_HORIZONTAL) {
    for (int y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, not by width times 4, since SDL may pad them.
      auto* row = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * s->pitch);
      std::reverse(row, row + s->w);
    }
  }
  if (flip & SDL_FLIP_VERTICAL) {
    const size_t bytes = static_cast<size_t>(s->w) * 4;
    // The two rows meet in the middle; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom) {
      std::swap_ranges(base + static_cast<size_t>(top) * s->pitch, base + static_cast<size_t>(top) * s->pitch + bytes,
                       base + static_cast<size_t>(bottom) * s->pitch);
    }
  }
}

}  // namespace

// Mixes in the same four fields that TextKey's equality compares, so equal keys hash alike. A
// field added to the key should be added here too, or keys differing only in it will collide.
size_t Renderer::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  h ^= (static_cast<size_t>(k.colour) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
  h ^= (static_cast<size_t>(k.font) << 24 | static_cast<size_t>(static_cast<unsigned>(k.scale))) + (h << 6) +
       (h >> 2);
  return h;
}

Renderer::Renderer(SDL_Renderer* renderer, FontSet& fonts, assets::SpriteBank& sprites)
    : renderer_(renderer), fonts_(fonts), sprites_(sprites) {}

Renderer::~Renderer() { drop_textures(); }

// Bitmap has no destructor, so this must run before an entry is erased from its cache. It leaves
// the entry empty, and a second call does nothing.
void Renderer::free_bitmap(Bitmap& bitmap) {
  for (Bitmap::Copy& c : bitmap.copies) SDL_DestroyTexture(c.texture);
  bitmap.copies.clear();
  if (bitmap.source != nullptr) SDL_FreeSurface(bitmap.source);
  bitmap.source = nullptr;
}

void Renderer::clear_text_cache() {
  for (auto& [key, entry] : texts_) free_bitmap(entry);
  texts_.clear();
}

void Renderer::drop_textures() {
  clear_text_cache();
  for (auto& [key, entry] : sprite_textures_) free_bitmap(entry);
  sprite_textures_.clear();
}

void Renderer::set_target(SDL_Renderer* renderer) {
  drop_textures();
  renderer_ = renderer;
}

void Renderer::set_placement(int x, int y, double scale) {
  origin_x_ = x;
  origin_y_ = y;
  // Zero, negative, infinite and NaN scales all fall back to 1. The caches need no clearing here,
  // because copies are looked up by their size in pixels.
  pixel_scale_ = scale > 0 && std::isfinite(scale) ? scale : 1;
}

void Renderer::play(const std::vector<DrawOp>& ops, const SDL_Rect* clip) {
  SDL_RenderSetClipRect(renderer_, clip);
  Placed placed;
  for (const DrawOp& op : ops) {
    if (!place(op, &placed)) continue;
    // The test comes after place(), so an op outside the clip still has its image stamped as used
    // in this frame and keeps its place in the cache.
    if (clip != nullptr && !SDL_HasIntersection(&placed.dst, clip)) continue;
    draw(op, placed);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// This is more than a query: place() may render a text or build a sprite, and it stamps the entry
// as if it had been drawn.
SDL_Rect Renderer::bounds(const DrawOp& op) {
  Placed placed;
  if (!place(op, &placed)) return SDL_Rect{0, 0, 0, 0};
  return placed.dst;
}

void Renderer::end_frame() {
  if (sprite_textures_.size() > sprite_cache_limit) {
    for (auto it = sprite_textures_.begin(); it != sprite_textures_.end();) {
      if (it->second.last_frame != frame_) {
        free_bitmap(it->second);
        it = sprite_textures_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Age 0 means used in the frame now ending. A text last used in frame 10 survives the end of
  // frame 130 (age 120) and goes at the end of frame 131. With 513 texts cached, every one of age
  // 1 or more goes at once, but those of this frame stay even if they alone pass the limit.
  const bool over = texts_.size() > text_cache_limit;
  for (auto it = texts_.begin(); it != texts_.end();) {
    const uint64_t age = frame_ - it->second.last_frame;
    if (age > text_max_age || (over && age > 0)) {
      free_bitmap(it->second);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // Advanced last, so that the ages above are measured from the frame just drawn.
  ++frame_;
}

// Returns false when the op would paint nothing. The result is reset first because play() reuses
// one Placed for all its ops, and a bitmap or flip left by a sprite would carry over into the next
// rectangle.
bool Renderer::place(const DrawOp& op, Placed* out) {
  const double s = pixel_scale_;
  *out = Placed{};
  if (const auto* r = std::get_if<RectOp>(&op)) {
    if (!finite(r->x1, r->y1) || !finite(r->x2, r->y2)) return false;
    out->alpha = alpha_byte(r->alpha);
    if (out->alpha == 0) return false;
    // Each edge goes to the nearest device pixel, so that rectangles which
    // meet on a fractional edge (the navigator's segments) meet without a seam.
    auto edge = [s](double v) { return whole_px(std::round(std::clamp(v, -far_px, far_px) * s)); };
    // At scale 1.5, rectangles from 0 to 3 and from 3 to 6 share the edge 4.5, which rounds to 5
    // for both: they cover 0 to 5 and 5 to 9. Rounding a width instead of both edges could leave a
    // gap or an overlap.
    const int left = edge(std::min(r->x1, r->x2));
    const int top = edge(std::min(r->y1, r->y2));
    const int right = edge(std::max(r->x1, r->x2));
    const int bottom = edge(std::max(r->y1, r->y2));
    if (right - left < 1 || bottom - top < 1) return false;
    out->dst = SDL_Rect{origin_x_ + left, origin_y_ + top, right - left, bottom - top};
    return true;
  }
  if (const auto* sp = std::get_if<SpriteOp>(&op)) {
    if (!finite(sp->x, sp->y) || !finite(sp->xscale, sp->yscale)) return false;
    if (sp->xscale == 0 || sp->yscale == 0) return false;
    Bitmap& bitmap = sprite_bitmap(sp->sprite, sp->frame);
    if (bitmap.source == nullptr) return false;
    // A sprite is centred on its (x, y). An image 32 wide with xscale -0.5 has dw 16; at s = 1.5
    // it is 24 pixels wide, and with x = 100 its left edge falls on (100 - 8) * 1.5 = 138. The
    // sign of the scale only sets the flip.
    const double dw = bitmap.source->w * std::fabs(sp->xscale);
    const double dh = bitmap.source->h * std::fabs(sp->yscale);
    const int w = whole_px(dw * s + lift);
    const int h = whole_px(dh * s + lift);
    if (w < 1 || h < 1) return false;
    out->dst = SDL_Rect{origin_x_ + whole_px(std::floor((sp->x - dw / 2) * s + lift)),
                        origin_y_ + whole_px(std::floor((sp->y - dh / 2) * s + lift)), w, h};
    out->bitmap = &bitmap;
    if (sp->xscale < 0) out->flip |= SDL_FLIP_HORIZONTAL;
    if (sp->yscale < 0) out->flip |= SDL_FLIP_VERTICAL;
    return true;
  }
  const auto& t = std::get<TextOp>(op);
  if (!finite(t.x, t.y) || t.text.empty()) return false;
  out->alpha = alpha_byte(t.alpha);
  if (out->alpha == 0) return false;
  Bitmap& bitmap = text_bitmap(t);
  if (bitmap.source == nullptr) return false;
  // Dividing by the font scale turns bitmap pixels into canvas units. A bitmap 90 wide at font
  // scale 1.5 is 60 units; centred on 640 it starts at 610, and at s = 1.5 that is pixel 915 with
  // width 90, so the bitmap is copied without resizing.
  const double font_scale = fonts_.scale();
  const double w = bitmap.source->w / font_scale;
  const double h = bitmap.source->h / font_scale;
  double left = t.x;
  if (t.halign == halign_centre) {
    left -= w / 2;
  } else if (t.halign == halign_right) {
    left -= w;
  }
  // Whole physical pixels keep the glyphs as sharp as they were rendered.
  out->dst = SDL_Rect{origin_x_ + whole_px(std::round(std::clamp(left, -far_px, far_px) * s)),
                      origin_y_ + whole_px(std::round(std::clamp(t.y, -far_px, far_px) * s)),
                      whole_px(std::round(w * s)), whole_px(std::round(h * s))};
  out->bitmap = &bitmap;
  return out->dst.w > 0 && out->dst.h > 0;
}

void Renderer::draw(const DrawOp& op, const Placed& placed) {
  // Only a RectOp leaves place() with true and no bitmap, so the std::get below cannot throw.
  if (placed.bitmap == nullptr) {
    const auto& r = std::get<RectOp>(op);
    // An opaque fill blends to its own colour: skip the blending work.
    SDL_SetRenderDrawBlendMode(renderer_, placed.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((r.colour >> 16) & 0xFF),
                           static_cast<Uint8>((r.colour >> 8) & 0xFF), static_cast<Uint8>(r.colour & 0xFF),
                           placed.alpha);
    SDL_RenderFillRect(renderer_, &placed.dst);
    return;
  }
  SDL_Texture* texture = texture_of(*placed.bitmap, placed.dst.w, placed.dst.h, placed.flip);
  if (texture == nullptr) return;
  // Set on every draw, because texts that differ only in opacity share one cached texture.
  SDL_SetTextureAlphaMod(texture, placed.alpha);
  SDL_RenderCopy(renderer_, texture, nullptr, &placed.dst);
}

// Looks for a copy with exactly this size and mirroring and makes one if there is none. A failure
// returns nullptr and is not remembered, so the next draw tries again.
SDL_Texture* Renderer::texture_of(Bitmap& bitmap, int w, int h, int flip) {
  for (const Bitmap::Copy& c : bitmap.copies) {
    if (c.w == w && c.h == h && c.flip == flip) return c.texture;
  }
  if (bitmap.source == nullptr) return nullptr;
  SDL_Texture* texture = nullptr;
  if (w == bitmap.source->w && h == bitmap.source->h && flip == SDL_FLIP_NONE) {
    texture = SDL_CreateTextureFromSurface(renderer_, bitmap.source);
  } else {
    // The copy at its drawn size, smoothed as the renderer's linear scaling
    // does it, then mirrored.
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized == nullptr) return nullptr;
    const bool made = w == bitmap.source->w && h == bitmap.source->h
                          ? SDL_BlitSurface(bitmap.source, nullptr, sized, nullptr) == 0
                          : SDL_SoftStretchLinear(bitmap.source, nullptr, sized, nullptr) == 0;
    if (made) {
      mirror(sized, flip);
      texture = SDL_CreateTextureFromSurface(renderer_, sized);
    }
    SDL_FreeSurface(sized);
  }
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The copy made first goes, however recently it was drawn. An image shown at more than four
  // sizes or mirrorings in each frame would be remade over and over.
  if (bitmap.copies.size() >= copies_per_bitmap) {
    SDL_DestroyTexture(bitmap.copies.front().texture);
    bitmap.copies.erase(bitmap.copies.begin());
  }
  bitmap.copies.push_back(Bitmap::Copy{w, h, flip, texture});
  return texture;
}

Renderer::Bitmap& Renderer::sprite_bitmap(Sprite sprite, int frame) {
  const auto key = std::make_pair(static_cast<int>(sprite), frame);
  auto it = sprite_textures_.find(key);
  if (it == sprite_textures_.end()) {
    Bitmap made;
    // The bitmap is the only copy of an item icon that is kept: the 2153
    // icons are made again, cheaply, when they come back on screen. The few
    // other frames stay in the sprite bank.
    assets::Image item_icon;
    if (sprite == Sprite::item) item_icon = assets::make_frame(sprite, frame);
    const assets::Image& image = sprite == Sprite::item ? item_icon : sprites_.frame(sprite, frame);
    // The byte count must match the dimensions, as SDL reads width * height * 4 bytes straight
    // from the buffer.
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
          SDL_PIXELFORMAT_RGBA32);
      if (surface != nullptr) {
        // The first surface only borrows the image's pixels. The conversion makes a surface with
        // pixels of its own, which can outlive item_icon.
        made.source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
      }
    }
    // An entry is stored even when no surface could be made. Its null source tells place() to skip
    // the sprite, and the work is not repeated for as long as the entry stays.
    it = sprite_textures_.emplace(key, made).first;
  }
  it->second.last_frame = frame_;
  return it->second;
}

Renderer::Bitmap& Renderer::text_bitmap(const TextOp& op) {
  // The font scale is part of the key, so a change of scale leads to a new rendering, while texts
  // of the old scale age out in end_frame().
  TextKey key{op.font, op.colour & 0xFFFFFFu, fonts_.scale_eighths(), op.text};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    Bitmap made;
    if (SDL_Surface* surface = fonts_.render(op.font, op.text, op.colour)) {
      made.source = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                        ? surface
                        : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
      // Covers both outcomes of a conversion: if it worked, the original is no longer needed, and
      // if it failed, source is null and the original must still be freed.
      if (made.source != surface) SDL_FreeSurface(surface);
    }
    it = texts_.emplace(std::move(key), made).first;
  }
  it->second.last_frame = frame_;
  return it->second;
}

}  // namespace platform::sdl
