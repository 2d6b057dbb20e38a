#pragma once

// Plays a display list back onto an SDL_Renderer in device pixels: the
// 1280 by 720 canvas is placed on the target at an origin and a scale. The
// window and the PNG shot both draw through it.
//
// Every op lands on whole pixels, and images are drawn one texel to one
// pixel (scaled or mirrored copies are made once and kept), so that drawing
// an op clipped to a rectangle gives there exactly the pixels of drawing it
// whole: a frame can be redrawn in parts.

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
  // Borrows all three; they must outlive the Renderer (or, for the
  // SDL_Renderer, the next set_target()).
  Renderer(SDL_Renderer* renderer, FontSet& fonts, assets::SpriteBank& sprites);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws on another SDL_Renderer from now on. Every texture of the old one
  // is destroyed first, so the old one must still be alive.
  void set_target(SDL_Renderer* renderer);

  // Draws the ops in order over what the target holds; with `clip`, only
  // the pixels inside it change, and ops that do not meet it are skipped.
  void play(const std::vector<DrawOp>& ops, const SDL_Rect* clip = nullptr);

  // The target pixels that drawing the op can change at the current
  // placement and font scale; empty (w or h 0) when it draws nothing.
  SDL_Rect bounds(const DrawOp& op);

  // Ends a frame: rendered texts that have not been drawn for a while are
  // dropped, so the cache holds about what the last frames showed; past a
  // bound, so are the sprite textures not drawn in this frame.
  void end_frame();

  // Where canvas point (0, 0) lies on the target, in pixels, and the pixels
  // per canvas unit; text positions are snapped to whole pixels.
  void set_placement(int x, int y, double scale);

  // Texts rendered by SDL_ttf so far (cache misses).
  long text_renders() const { return fonts_.renders(); }
  size_t cached_texts() const { return texts_.size(); }
  size_t cached_sprites() const { return sprite_textures_.size(); }
  void clear_text_cache();

 private:
  // An image at its own size and the copies of it drawn so far, each at a
  // size and mirroring, as textures of the target.
  struct Bitmap {
    SDL_Surface* source = nullptr;  // ARGB8888; nullptr: nothing to draw
    struct Copy {
      int w, h, flip;
      SDL_Texture* texture;
    };
    std::vector<Copy> copies;
    uint64_t last_frame = 0;
  };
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
  // Where and how an op draws.
  struct Placed {
    SDL_Rect dst{};
    Bitmap* bitmap = nullptr;  // nullptr: a filled rectangle
    int flip = SDL_FLIP_NONE;
    Uint8 alpha = 255;
  };

  bool place(const DrawOp& op, Placed* out);
  void draw(const DrawOp& op, const Placed& placed);
  SDL_Texture* texture_of(Bitmap& bitmap, int w, int h, int flip);
  Bitmap& sprite_bitmap(Sprite sprite, int frame);
  Bitmap& text_bitmap(const TextOp& op);
  static void free_bitmap(Bitmap& bitmap);
  void drop_textures();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  assets::SpriteBank& sprites_;
  int origin_x_ = 0;
  int origin_y_ = 0;
  double pixel_scale_ = 1;
  uint64_t frame_ = 0;
  std::unordered_map<TextKey, Bitmap, TextKeyHash> texts_;
  std::map<std::pair<int, int>, Bitmap> sprite_textures_;
};

}  // namespace platform::sdl
