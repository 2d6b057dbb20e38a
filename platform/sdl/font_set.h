#pragma once

// The five fonts of the app, opened through SDL_ttf from the faces built
// into the program, at the pixel scale the texts are shown at. A face that
// will not open is reported once on stderr; its texts are then simply not
// drawn.

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/services.h"

namespace platform::sdl {

// The height of a font in canvas units; the texts of each role fit the
// places they are drawn at in this size.
int font_size(int font);

class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Pixels per canvas unit that glyphs are rendered at. It is kept in steps
  // of 1/8 (at least 1/4), so that resizing a window reopens the fonts only
  // now and then. Returns the scale in force.
  double set_scale(double scale);
  double scale() const { return scale_; }
  // The scale in eighths, the form the text cache keys on.
  int scale_eighths() const { return eighths_; }

  bool available(int font) const;

  // The text rendered in the colour on a transparent ground at the current
  // scale, or nullptr when the font is missing, the text is empty or SDL_ttf
  // fails. The caller frees the surface. Each call counts as one render.
  SDL_Surface* render(int font, std::string_view text, uint32_t rgb);
  long renders() const { return renders_; }

  // The width of the text in canvas units (0 without the font).
  double text_width(int font, std::string_view text);
  // Whether the font has a glyph for the code point.
  bool has_glyph(int font, char32_t codepoint) const;

 private:
  void open_fonts();
  void close_fonts();

  bool ttf_ready_ = false;
  std::array<std::span<const unsigned char>, font_count> faces_{};
  std::array<TTF_Font*, font_count> fonts_{};
  double scale_ = 1;
  int eighths_ = 8;
  long renders_ = 0;
};

}  // namespace platform::sdl
