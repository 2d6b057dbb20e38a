/*
 * Records drawing calls as self-contained ops and turns such a list into JSON. Rectangles and text
 * copy the state the setters last left, so a later setter does not alter ops already recorded; a
 * sprite op carries none of that state. Ops stay in call order, in the list and in the JSON array.
 */
#include "platform/display_list.h"

#include "platform/json.h"

namespace platform {

// The black copy, one pixel up and to the left, goes first so that the coloured text covers it.
// Font, alignment and colour stay set on the canvas afterwards; alpha is whatever the caller had
// set.
void draw_shadowed_text(Canvas& canvas, double x, double y, std::string_view text, int font, int halign,
                        uint32_t colour) {
  canvas.set_font(font);
  canvas.set_halign(halign);
  canvas.set_colour(0x000000);
  canvas.draw_text(x - 1, y - 1, text);
  canvas.set_colour(colour);
  canvas.draw_text(x, y, text);
}

void DisplayList::fill_rect(double x1, double y1, double x2, double y2) {
  ops_.emplace_back(RectOp{x1, y1, x2, y2, colour_, alpha_});
}

void DisplayList::draw_sprite(Sprite sprite, int frame, double x, double y, double xscale, double yscale) {
  ops_.emplace_back(SpriteOp{sprite, frame, x, y, xscale, yscale});
}

void DisplayList::draw_text(double x, double y, std::string_view text) {
  ops_.emplace_back(TextOp{x, y, std::string(text), font_, halign_, alpha_, colour_});
}

namespace {

struct OpWriter {
  JsonObject& o;
  void operator()(const RectOp& r) const {
    o.add("op", "rect").add("x1", r.x1).add("y1", r.y1).add("x2", r.x2).add("y2", r.y2);
    o.add("colour", r.colour).add("alpha", r.alpha);
  }
  void operator()(const SpriteOp& s) const {
    o.add("op", "sprite").add("sprite", sprite_name(s.sprite)).add("frame", s.frame);
    o.add("x", s.x).add("y", s.y).add("xscale", s.xscale).add("yscale", s.yscale);
  }
  void operator()(const TextOp& t) const {
    o.add("op", "text").add("x", t.x).add("y", t.y).add("text", t.text).add("font", t.font);
    o.add("halign", t.halign).add("alpha", t.alpha).add("colour", t.colour);
  }
};

}  // namespace

std::string to_json(const std::vector<DrawOp>& ops) {
  std::string out = "[";
  for (size_t i = 0; i < ops.size(); ++i) {
    // The comma precedes each op but the first, so an empty list gives [].
    if (i) out += ',';
    JsonObject o;
    std::visit(OpWriter{o}, ops[i]);
    out += o.str();
  }
  out += ']';
  return out;
}

}  // namespace platform
