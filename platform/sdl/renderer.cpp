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

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Canvas coordinates far outside the canvas are held at a bound the
// renderer's integer maths can take.
float coord(double v) { return static_cast<float>(std::clamp(v, -100000.0, 100000.0)); }

Uint8 alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 1) return 255;
  return static_cast<Uint8>(std::lround(alpha * 255));
}

}  // namespace

size_t Renderer::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>{}(k.text);
  h ^= (static_cast<size_t>(k.colour) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
  h ^= (static_cast<size_t>(k.font) << 24 | static_cast<size_t>(static_cast<unsigned>(k.scale))) + (h << 6) +
       (h >> 2);
  return h;
}

Renderer::Renderer(SDL_Renderer* renderer, FontSet& fonts, assets::SpriteBank& sprites)
    : renderer_(renderer), fonts_(fonts), sprites_(sprites) {}

Renderer::~Renderer() {
  clear_text_cache();
  for (auto& [key, entry] : sprite_textures_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

void Renderer::clear_text_cache() {
  for (auto& [key, entry] : texts_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  texts_.clear();
}

void Renderer::play(const std::vector<DrawOp>& ops) {
  for (const DrawOp& op : ops) {
    if (const auto* r = std::get_if<RectOp>(&op)) {
      draw_rect(*r);
    } else if (const auto* s = std::get_if<SpriteOp>(&op)) {
      draw_sprite(*s);
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      draw_text(*t);
    }
  }
}

void Renderer::end_frame() {
  if (sprite_textures_.size() > sprite_cache_limit) {
    for (auto it = sprite_textures_.begin(); it != sprite_textures_.end();) {
      if (it->second.last_frame != frame_) {
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = sprite_textures_.erase(it);
      } else {
        ++it;
      }
    }
  }
  const bool over = texts_.size() > text_cache_limit;
  for (auto it = texts_.begin(); it != texts_.end();) {
    const uint64_t age = frame_ - it->second.last_frame;
    if (age > text_max_age || (over && age > 0)) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

SDL_FRect Renderer::pixel_rect(double x1, double y1, double x2, double y2) const {
  const double s = pixel_scale_;
  const double left = std::round(std::clamp(std::min(x1, x2), -100000.0, 100000.0) * s);
  const double top = std::round(std::clamp(std::min(y1, y2), -100000.0, 100000.0) * s);
  const double right = std::round(std::clamp(std::max(x1, x2), -100000.0, 100000.0) * s);
  const double bottom = std::round(std::clamp(std::max(y1, y2), -100000.0, 100000.0) * s);
  // The small lift keeps whole pixels whole where a renderer truncates.
  constexpr double lift = 0.001;
  return SDL_FRect{static_cast<float>((left + lift) / s), static_cast<float>((top + lift) / s),
                   static_cast<float>((right - left + lift) / s), static_cast<float>((bottom - top + lift) / s)};
}

void Renderer::draw_rect(const RectOp& op) {
  if (!finite(op.x1, op.y1) || !finite(op.x2, op.y2)) return;
  const Uint8 a = alpha_byte(op.alpha);
  if (a == 0) return;
  // Each edge goes to the nearest device pixel, so that rectangles which
  // meet on a fractional edge (the navigator's segments) meet without a seam.
  const SDL_FRect rect = pixel_rect(op.x1, op.y1, op.x2, op.y2);
  if (rect.w * pixel_scale_ < 1 || rect.h * pixel_scale_ < 1) return;
  // An opaque fill blends to its own colour: skip the blending work.
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((op.colour >> 16) & 0xFF),
                         static_cast<Uint8>((op.colour >> 8) & 0xFF), static_cast<Uint8>(op.colour & 0xFF), a);
  SDL_RenderFillRectF(renderer_, &rect);
}

SDL_Texture* Renderer::sprite_texture(Sprite sprite, int frame, int* w, int* h) {
  const auto key = std::make_pair(static_cast<int>(sprite), frame);
  auto it = sprite_textures_.find(key);
  if (it == sprite_textures_.end()) {
    SpriteTexture made;
    // The texture is the only copy of an item icon that is kept: the 2153
    // icons are made again, cheaply, when they come back on screen. The few
    // other frames stay in the sprite bank.
    assets::Image item_icon;
    if (sprite == Sprite::item) item_icon = assets::make_frame(sprite, frame);
    const assets::Image& image = sprite == Sprite::item ? item_icon : sprites_.frame(sprite, frame);
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
          SDL_PIXELFORMAT_RGBA32);
      if (surface != nullptr) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
      }
      if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        made.w = image.width;
        made.h = image.height;
      }
    }
    it = sprite_textures_.emplace(key, made).first;
  }
  it->second.last_frame = frame_;
  *w = it->second.w;
  *h = it->second.h;
  return it->second.texture;
}

void Renderer::draw_sprite(const SpriteOp& op) {
  if (!finite(op.x, op.y) || !finite(op.xscale, op.yscale)) return;
  if (op.xscale == 0 || op.yscale == 0) return;
  int w = 0;
  int h = 0;
  SDL_Texture* texture = sprite_texture(op.sprite, op.frame, &w, &h);
  if (texture == nullptr) return;
  const double dw = w * std::fabs(op.xscale);
  const double dh = h * std::fabs(op.yscale);
  const SDL_FRect dst{coord(op.x - dw / 2), coord(op.y - dh / 2), coord(dw), coord(dh)};
  int flip = SDL_FLIP_NONE;
  if (op.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (op.yscale < 0) flip |= SDL_FLIP_VERTICAL;
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

const Renderer::TextEntry& Renderer::text_entry(const TextOp& op) {
  TextKey key{op.font, op.colour & 0xFFFFFFu, fonts_.scale_eighths(), op.text};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry made;
    if (SDL_Surface* surface = fonts_.render(op.font, op.text, op.colour)) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        made.w = surface->w;
        made.h = surface->h;
      }
      SDL_FreeSurface(surface);
    }
    it = texts_.emplace(std::move(key), made).first;
  }
  it->second.last_frame = frame_;
  return it->second;
}

void Renderer::draw_text(const TextOp& op) {
  if (!finite(op.x, op.y) || op.text.empty()) return;
  const Uint8 a = alpha_byte(op.alpha);
  if (a == 0) return;
  const TextEntry& entry = text_entry(op);
  if (entry.texture == nullptr) return;
  const double scale = fonts_.scale();
  const double w = entry.w / scale;
  const double h = entry.h / scale;
  double left = op.x;
  if (op.halign == halign_centre) {
    left -= w / 2;
  } else if (op.halign == halign_right) {
    left -= w;
  }
  // Whole physical pixels keep the glyphs as sharp as they were rendered.
  left = std::round(left * pixel_scale_) / pixel_scale_;
  const double top = std::round(op.y * pixel_scale_) / pixel_scale_;
  const SDL_FRect dst{coord(left), coord(top), static_cast<float>(w), static_cast<float>(h)};
  SDL_SetTextureAlphaMod(entry.texture, a);
  SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
}

}  // namespace platform::sdl
