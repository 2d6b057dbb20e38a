/*
 * Turns a requested scale into open SDL_ttf fonts and renders or measures texts with them.
 * set_scale() rounds the scale to eighths and, when the step changes, closes the fonts and reopens
 * them at size times scale pixels. Measured widths are divided by the scale again, so callers stay
 * in canvas units, while rendered surfaces are in pixels. With a font that is not open, the calls
 * return null, 0 or false.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/sdl/builtin_fonts.h"

namespace platform::sdl {

namespace {

constexpr std::array<int, font_count> sizes = {28, 18, 20, 16, 13};

// exchange() returns the old value, so a single caller prints; the flags are shared by all FontSet
// objects in the process.
void report_once(std::atomic<bool>& flag, const char* what) {
  if (!flag.exchange(true)) std::fprintf(stderr, "recipe-browser: %s\n", what);
}

std::atomic<bool> reported_open{false};
std::atomic<bool> reported_ttf{false};

}  // namespace

int font_size(int font) { return font >= 0 && font < font_count ? sizes[font] : 0; }

FontSet::FontSet() {
  if (TTF_Init() != 0) {
    std::string message = std::string("cannot start SDL_ttf (") + TTF_GetError() + "); texts are not drawn";
    report_once(reported_ttf, message.c_str());
    return;
  }
  ttf_ready_ = true;
  faces_ = {builtin_font_bold, builtin_font_regular, builtin_font_regular, builtin_font_regular,
            builtin_font_regular};
  open_fonts();
}

FontSet::~FontSet() {
  // The fonts must be closed while SDL_ttf is still running.
  close_fonts();
  if (ttf_ready_) TTF_Quit();
}

void FontSet::open_fonts() {
  if (!ttf_ready_) return;
  for (int i = 0; i < font_count; ++i) {
    if (faces_[i].empty()) continue;
    // The 13-unit font at scale 1.5 gives 19.5, which rounds to 20 pixels.
    const int px = std::max(1, static_cast<int>(std::lround(sizes[i] * scale_)));
    // The memory stays the program's: SDL_ttf reads the face from it and
    // frees only the reader, also when the open fails.
    SDL_RWops* reader = SDL_RWFromConstMem(faces_[i].data(), static_cast<int>(faces_[i].size()));
    fonts_[i] = reader != nullptr ? TTF_OpenFontRW(reader, 1, px) : nullptr;
    if (fonts_[i] == nullptr) {
      std::string message = i == font_title ? "cannot open the built-in DejaVu Sans Bold ("
                                            : "cannot open the built-in DejaVu Sans (";
      message.append(TTF_GetError()).append("); its texts are not drawn");
      report_once(reported_open, message.c_str());
      // An emptied face is skipped by later open_fonts() calls, so a scale change does not try it
      // again.
      faces_[i] = {};
    }
  }
}

void FontSet::close_fonts() {
  for (TTF_Font*& f : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
    f = nullptr;
  }
}

double FontSet::set_scale(double scale) {
  if (!std::isfinite(scale)) scale = 1;
  // 1.3 gives 10.4, so 10 eighths and a scale of 1.25; the clamp keeps the result within 2 to 128
  // eighths.
  const int eighths = static_cast<int>(std::lround(std::clamp(scale, 0.25, 16.0) * 8));
  if (eighths != eighths_) {
    eighths_ = eighths;
    scale_ = eighths / 8.0;
    close_fonts();
    open_fonts();
  }
  return scale_;
}

bool FontSet::available(int font) const { return font >= 0 && font < font_count && fonts_[font] != nullptr; }

SDL_Surface* FontSet::render(int font, std::string_view text, uint32_t rgb) {
  if (!available(font) || text.empty()) return nullptr;
  ++renders_;
  const SDL_Color colour{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                         static_cast<Uint8>(rgb & 0xFF), 255};
  // A string_view need not end in a null byte, which SDL_ttf relies on.
  const std::string copy(text);
  return TTF_RenderUTF8_Blended(fonts_[font], copy.c_str(), colour);
}

double FontSet::text_width(int font, std::string_view text) {
  if (!available(font) || text.empty()) return 0;
  int w = 0;
  int h = 0;
  const std::string copy(text);
  if (TTF_SizeUTF8(fonts_[font], copy.c_str(), &w, &h) != 0) return 0;
  // 45 pixels at scale 1.5 are 30 canvas units.
  return w / scale_;
}

bool FontSet::has_glyph(int font, char32_t codepoint) const {
  if (!available(font)) return false;
  return TTF_GlyphIsProvided32(fonts_[font], static_cast<Uint32>(codepoint)) != 0;
}

}  // namespace platform::sdl
