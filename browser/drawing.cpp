/*
 * Draws the pieces that the screens share onto the one canvas in the Controller's services. Text
 * goes through draw_swctext, the loading box is built from that text and filled rectangles, and
 * the start screen is built from the loading box. The colours are read from Controller fields, so
 * init_colours has to run before the first frame. Canvas state carries over from call to call:
 * code here that lowers the alpha sets it to 1 afterwards, not back to the caller's value.
 */
#include "browser/drawing.h"

#include <cmath>
#include <cstdio>

#include "browser/controller.h"
#include "browser/reals.h"

namespace browser {

// Fractions are cut toward zero, so 2.9 gives "2" and -2.9 gives "-2"; infinities and NaN give
// "0".
std::string whole_number(double value) {
  if (!std::isfinite(value)) return "0";
  char text[400];  // room for the widest double, 309 digits
  // The test against 0 drops a negative zero: -0.4 truncates to -0.0, which would print as "-0".
  std::snprintf(text, sizeof text, "%.0f", std::trunc(value) == 0 ? 0.0 : std::trunc(value));
  return text;
}

void init_colours(Controller& c) {
  c.color_black = 0x000000;
  c.color_oBlue = 0x2B5F9E;
  c.color_odBlue = 0x14304F;
  c.color_loadingbox = 0x6CC4F5;
  c.color_mdblue = 0x3D6FD9;
  c.color_orange = 0xE8892B;
  c.color_itembg = 0x5A6B82;
  c.color_search = 0x3FA34D;
  c.color_filter = 0x8E5BD1;
  c.color_sound = 0xC94848;
  c.color_recipes = 0x2F9C9A;
  c.color_usedfor = 0xC9A227;
  c.color_used = 0xD06AA8;
  c.color_window = 0x1E2838;
}

void draw_swctext(Controller& c, double x, double y, std::string_view text, int font, int halign, uint32_t colour) {
  platform::draw_shadowed_text(c.svc.canvas, x, y, text, font, halign, colour);
}

void draw_swtext(Controller& c, double x, double y, std::string_view text, int font, int halign) {
  draw_swctext(c, x, y, text, font, halign, text_white);
}

void draw_navigator(Controller& c, double x1, double y1, double x2, double y2, double last_page, double page) {
  platform::Canvas& canvas = c.svc.canvas;
  canvas.set_alpha(0.5);
  canvas.set_colour(c.color_black);
  canvas.fill_rect(x1, y1, x2, y2);
  canvas.set_alpha(1);
  // A last page of 0 or -1 leaves the bare strip and avoids dividing by zero below.
  if (real_le(last_page, 0)) return;
  // With x from 190 to 1090 and last page 3, a segment is 300 wide; page 2 fills 190 to 790, and
  // page 3 the whole strip.
  const double w = (x2 - x1) / last_page;
  canvas.set_colour(c.color_orange);
  for (int k = 0; real_lt(k, page); ++k) {
    canvas.fill_rect(x1 + k * w, y1, x1 + (k + 1) * w, y2);
  }
}

void draw_loading(Controller& c, double y, std::string_view caption, double segment_width, double segments, double dim) {
  platform::Canvas& canvas = c.svc.canvas;
  if (real_eq(dim, 1)) {
    canvas.set_alpha(0.6);
    canvas.set_colour(c.color_black);
    canvas.fill_rect(0, 0, platform::canvas_width, platform::canvas_height);
    canvas.set_alpha(1);
  }
  canvas.set_colour(c.color_oBlue);
  canvas.fill_rect(340, y, 940, y + 100);
  draw_swtext(c, 350, y, caption, font_loading, platform::halign_left);
  draw_swtext(c, 940, y, maker_address, font_loading, platform::halign_right);
  canvas.set_colour(c.color_odBlue);
  canvas.fill_rect(400, y + 50, 880, y + 80);
  canvas.set_colour(c.color_loadingbox);
  for (int k = 0; real_lt(k, segments); ++k) {
    canvas.fill_rect(400 + k * segment_width, y + 52, 400 + (k + 1) * segment_width, y + 78);
  }
}

void draw_start_screen(Controller& c) {
  platform::Canvas& canvas = c.svc.canvas;
  canvas.set_colour(c.color_black);
  canvas.fill_rect(0, 0, platform::canvas_width, platform::canvas_height);
  canvas.draw_sprite(platform::Sprite::logo, 0, 640, 160, 1, 1);
  // Twenty ticks of 24 units make 480, exactly the trough from 400 to 880.
  draw_loading(c, 400, "Validating game resources...", 24, c.boot_counter, 0);
  canvas.set_alpha(0.5);
  canvas.set_colour(c.color_black);
  canvas.fill_rect(0, 640, 1020, 720);
  canvas.set_alpha(1);
  draw_swtext(c, 20, 690, "Content is being used under CC BY-NC-SA 3.0", font_body, platform::halign_left);
}

}  // namespace browser
