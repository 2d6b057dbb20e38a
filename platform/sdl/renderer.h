#pragma once

// Plays a display list back onto an SDL_Renderer whose logical size is the
// 1280 by 720 canvas. The window and the PNG shot both draw through it.

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/sprites.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"

namespace platform::sdl {

class Renderer {
 public:
  // Borrows all three; they must outlive the Renderer.
  Renderer(SDL_Renderer* renderer, FontSet& fonts, assets::SpriteBank& sprites);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the ops in order over what the target holds.
  void play(const std::vector<DrawOp>& ops);

  // Ends a frame: rendered texts that have not been drawn for a while are
  // dropped, so the cache holds about what the last frames showed; past a
  // bound, so are the sprite textures not drawn in this frame.
  void end_frame();

  // Physical pixels per canvas unit of the target; text positions are
  // snapped to whole pixels at this scale.
  void set_pixel_scale(double scale) { pixel_scale_ = scale > 0 ? scale : 1; }

  // Texts rendered by SDL_ttf so far (cache misses).
  long text_renders() const { return fonts_.renders(); }
  size_t cached_texts() const { return texts_.size(); }
  size_t cached_sprites() const { return sprite_textures_.size(); }
  void clear_text_cache();

 private:
  struct TextKey {
    int font;
    uint32_t colour;
    int scale;
    std::string text;
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (kept so it is not tried again)
    int w = 0;
    int h = 0;
    uint64_t last_frame = 0;
  };

  // A rectangle of canvas units with its edges on the nearest device pixels.
  SDL_FRect pixel_rect(double x1, double y1, double x2, double y2) const;
  void draw_rect(const RectOp& op);
  void draw_sprite(const SpriteOp& op);
  void draw_text(const TextOp& op);
  SDL_Texture* sprite_texture(Sprite sprite, int frame, int* w, int* h);
  const TextEntry& text_entry(const TextOp& op);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  assets::SpriteBank& sprites_;
  double pixel_scale_ = 1;
  uint64_t frame_ = 0;
  std::unordered_map<TextKey, TextEntry, TextKeyHash> texts_;
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    uint64_t last_frame = 0;
  };
  std::map<std::pair<int, int>, SpriteTexture> sprite_textures_;
};

}  // namespace platform::sdl
