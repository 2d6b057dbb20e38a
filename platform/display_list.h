#pragma once

// A Canvas that records what is drawn: one op per rectangle, image or text,
// with the colour, alpha, font and alignment in force. The window, the PNG
// shot and the tests all read the same list.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"

namespace platform {

struct RectOp {
  double x1, y1, x2, y2;
  uint32_t colour;
  double alpha;
};

struct SpriteOp {
  Sprite sprite;
  int frame;
  double x, y, xscale, yscale;
};

struct TextOp {
  double x, y;
  std::string text;
  int font;
  int halign;
  double alpha;
  uint32_t colour;
};

using DrawOp = std::variant<RectOp, SpriteOp, TextOp>;

class DisplayList final : public Canvas {
 public:
  // Starts a new frame's list. The drawing state carries over.
  void clear() { ops_.clear(); }
  const std::vector<DrawOp>& ops() const { return ops_; }

  void set_colour(uint32_t rgb) override { colour_ = rgb & 0xFFFFFFu; }
  void set_alpha(double alpha) override { alpha_ = alpha; }
  void set_font(int font) override { font_ = font; }
  void set_halign(int halign) override { halign_ = halign; }
  void fill_rect(double x1, double y1, double x2, double y2) override;
  void draw_sprite(Sprite sprite, int frame, double x, double y, double xscale, double yscale) override;
  void draw_text(double x, double y, std::string_view text) override;

 private:
  std::vector<DrawOp> ops_;
  uint32_t colour_ = 0xFFFFFF;
  double alpha_ = 1;
  int font_ = 0;
  int halign_ = halign_left;
};

// The list as one JSON array of op objects, as the scenario runner prints it.
std::string to_json(const std::vector<DrawOp>& ops);

}  // namespace platform
