#pragma once

// A small pixel-art canvas. Shapes are painted as flat regions of named inks;
// rendering then shades every region (light on its upper and left edges,
// shadow on its lower and right edges), puts a dark outline round the whole
// silhouette and scales the result up with nearest neighbour.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "assets/image.h"

namespace assets::pixel {

enum Ink : uint8_t {
  none = 0,
  primary,
  secondary,
  accent,
  wood,
  steel,
  white,
  dark,
  glass,
  paper,
  gold,
  flame,
  leaf,
  water,
  string,
  red,
  ink_count,
};

// How a cell is coloured: `bevel` lets the renderer choose from the region's
// edges; the others force one tone of the ink.
enum Shade : uint8_t { bevel = 0, shadow, base, light, highlight };

struct Cell {
  uint8_t ink = none;
  uint8_t shade = bevel;
};

using Palette = std::array<uint32_t, ink_count>;

// The inks that do not depend on the item: everything but primary, secondary
// and accent, which the caller sets.
Palette standard_palette();

class Grid {
 public:
  // Painting is clipped to one cell inside the border, so the outline always
  // fits in the grid.
  Grid(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }
  const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y) * w_ + x]; }
  bool filled(int x, int y) const;

  void dot(int x, int y, Ink ink, Shade shade = bevel);
  // Inclusive corners, in any order.
  void rect(int x0, int y0, int x1, int y1, Ink ink, Shade shade = bevel);
  void line(int x0, int y0, int x1, int y1, Ink ink, Shade shade = bevel);
  // A line drawn with a square brush of `size` cells (its top left on the line).
  void thick(int x0, int y0, int x1, int y1, int size, Ink ink, Shade shade = bevel);
  void disc(double cx, double cy, double r, Ink ink, Shade shade = bevel);
  void ellipse(double cx, double cy, double rx, double ry, Ink ink, Shade shade = bevel);
  // A filled polygon through the centres of the given cells, edges included.
  void poly(std::initializer_list<std::pair<int, int>> points, Ink ink, Shade shade = bevel);
  // Repaints only the cells of the rectangle that are already painted.
  void recolour(int x0, int y0, int x1, int y1, Ink ink, Shade shade = bevel);
  // Mirrors the left half onto the right half (for symmetric shapes).
  void mirror_left();

 private:
  int w_, h_;
  std::vector<Cell> cells_;
};

// Shades, outlines and scales the grid. Every pixel is either fully
// transparent or fully opaque.
Image render(const Grid& grid, const Palette& palette, int scale);

// Mixes two 24-bit colours: t = 0 gives a, t = 1 gives b.
uint32_t mix(uint32_t a, uint32_t b, double t);

}  // namespace assets::pixel
