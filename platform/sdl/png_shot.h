#pragma once

// Display lists rendered into a PNG, by the same Renderer the window uses,
// on SDL's software renderer: no display needed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/sprites.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {

// A 1280 by 720 image, in the pixel format of a window surface, drawn by the
// software renderer, for shots and tests. What nothing paints shows the
// ground colour, opaque black unless given.
class PngRenderer {
 public:
  explicit PngRenderer(uint32_t ground = 0x000000);
  ~PngRenderer();
  PngRenderer(const PngRenderer&) = delete;
  PngRenderer& operator=(const PngRenderer&) = delete;

  // False when the image or the software renderer could not be made; error()
  // says why.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Clears the image to the ground colour and draws the ops. The text cache is
  // kept from one call to the next.
  void render(const std::vector<DrawOp>& ops);
  // The pixel at (x, y) as 0xRRGGBB (0 outside the image).
  uint32_t pixel(int x, int y) const;
  // Writes the image as an 8-bit RGB PNG. The file is written beside the
  // target and renamed over it, so a failed write leaves no half file.
  bool save(const std::string& path, std::string* error) const;

  long text_renders() const { return player_ ? player_->text_renders() : 0; }
  Renderer* player() { return player_.get(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
  uint32_t ground_;
  FontSet fonts_;
  assets::SpriteBank sprites_;
  std::unique_ptr<Renderer> player_;
};

// Renders the ops into a fresh 1280 by 720 image, on the ground the window
// shows under the canvas, and writes it as a PNG: the pixels of a 1280 by
// 720 window showing the same list. Needs no display. On failure returns false and says why in *error.
bool write_png(const std::vector<DrawOp>& ops, const std::string& path, std::string* error);

// Writes 8-bit RGB rows (3 bytes a pixel, `stride` bytes a row) as a PNG
// file at `path`: a new plain file, or one in place of the plain file there;
// anything else at path is left as it is and the write fails.
bool write_rgb_png(const uint8_t* rgb, int width, int height, size_t stride, const std::string& path,
                   std::string* error);

}  // namespace platform::sdl
