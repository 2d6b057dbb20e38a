#pragma once

// The shared drawing vocabulary: the colour fields, shadowed text, the page
// position bar, the loading box, and the start screen.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace browser {

class Controller;

// Fonts by role, as the service interface names them.
using platform::font_body;
using platform::font_label;
using platform::font_loading;
using platform::font_small;
using platform::font_title;

// The front colour of shadowed text; its shadow is always black.
inline constexpr uint32_t text_white = 0xFFFFFF;

// The fixed text at the loading box's top right.
inline constexpr std::string_view maker_address = "www.example.org";

// Two texts as one. (Built by appending: GCC 12 misreads some operator+
// chains of std::string at -O3 and warns.)
inline std::string join_text(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b);
  return out;
}

// A number as a whole number ("3", "-1"), for any finite value.
std::string whole_number(double value);

// Creation: the fourteen colour fields.
void init_colours(Controller& c);

// A text twice, black one unit up-left, then white at (x, y), both at the
// alpha in force. Leaves the font, the alignment and white current.
void draw_swtext(Controller& c, double x, double y, std::string_view text, int font, int halign);
// The same, with colour in place of white.
void draw_swctext(Controller& c, double x, double y, std::string_view text, int font, int halign, uint32_t colour);

// The page position bar: a black strip at alpha 0.5 with `page` of its
// `last_page` equal segments filled from the left.
void draw_navigator(Controller& c, double x1, double y1, double x2, double y2, double last_page, double page);

// The loading box at top y, with its caption, the maker's address and a bar
// of `segments` segments of width `segment_width`; dim 1 darkens the canvas first.
void draw_loading(Controller& c, double y, std::string_view caption, double segment_width, double segments, double dim);

// What the Controller draws while game_state is 0.
void draw_start_screen(Controller& c);

}  // namespace browser
