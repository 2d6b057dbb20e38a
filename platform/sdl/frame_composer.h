#pragma once

// The window's picture on a surface: the canvas letterboxed on it, the
// dialog over the canvas and the adverts over everything. Each frame it
// compares the three layers' display lists with the last frame's and redraws
// only where they differ; a surface it has not drawn on yet, or one marked
// with redraw_all(), is drawn whole.

#include <SDL2/SDL.h>

#include <vector>

#include "assets/sprites.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {

// Under the canvas, which the browser screen leaves unpainted, and in the
// letterbox bars around it.
inline constexpr uint32_t canvas_ground = 0x1B2330;
inline constexpr uint32_t bar_ground = 0x0E1218;

// The canvas on a surface of w by h pixels: as large as fits with its
// proportions kept, centred, with bars on the two other sides.
struct Letterbox {
  SDL_Rect canvas{0, 0, canvas_width, canvas_height};
  double scale = 1;  // pixels per canvas unit
  bool operator==(const Letterbox&) const;
};
Letterbox letterbox_for(int w, int h);

class FrameComposer {
 public:
  // Borrows the fonts and the sprites; they must outlive it.
  FrameComposer(FontSet& fonts, assets::SpriteBank& sprites);
  ~FrameComposer();
  FrameComposer(const FrameComposer&) = delete;
  FrameComposer& operator=(const FrameComposer&) = delete;

  // Draws on `surface` from now on; the next frame is drawn whole. False
  // when no renderer could be made for it (nothing is drawn then).
  bool set_surface(SDL_Surface* surface);
  SDL_Surface* surface() const { return surface_; }

  // The next frame is drawn whole (the surface's pixels were lost).
  void redraw_all() { whole_ = true; }
  // Every frame is drawn whole, never in parts (a full redraw to compare with).
  void set_always_whole(bool on) { always_whole_ = on; }

  const Letterbox& letterbox() const { return box_; }

  // Sets the fonts to the canvas's scale, for whatever measures texts in
  // canvas units (the dialog) before compose().
  void use_canvas_scale();

  // Draws the frame: `canvas` and `dialog` in canvas units, `adverts` in
  // surface pixels. Returns the rectangles of the surface that changed,
  // none overlapping another; empty when the frame is what the surface
  // shows already.
  const std::vector<SDL_Rect>& compose(const std::vector<DrawOp>& canvas, const std::vector<DrawOp>& dialog,
                                       const std::vector<DrawOp>& adverts);

 private:
  void use_pixel_scale();
  void add_changes(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now, const SDL_Rect& within);
  void add_damage(const SDL_Rect& r, const SDL_Rect& within);
  void merge_damage();
  void redraw(const std::vector<DrawOp>& canvas, const std::vector<DrawOp>& dialog, const std::vector<DrawOp>& adverts);

  FontSet& fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Renderer player_;
  Letterbox box_;
  bool whole_ = true;
  bool always_whole_ = false;
  std::vector<DrawOp> last_canvas_;
  std::vector<DrawOp> last_dialog_;
  std::vector<DrawOp> last_adverts_;
  std::vector<SDL_Rect> advert_bounds_;  // of the adverts' ops, where they draw
  std::vector<SDL_Rect> damage_;
};

}  // namespace platform::sdl
