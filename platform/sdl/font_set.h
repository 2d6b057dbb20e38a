#pragma once

// The five fonts of the app, opened through SDL_ttf at the pixel scale the
// texts are shown at. A missing font file is reported once on stderr; its
// texts are then simply not drawn.

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sdl {

inline constexpr int font_count = 5;
inline constexpr int font_title = 0;    // bold
inline constexpr int font_loading = 1;
inline constexpr int font_label = 2;
inline constexpr int font_body = 3;
inline constexpr int font_small = 4;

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
  std::array<std::string, font_count> files_{};
  std::array<TTF_Font*, font_count> fonts_{};
  double scale_ = 1;
  int eighths_ = 8;
  long renders_ = 0;
};

}  // namespace platform::sdl
