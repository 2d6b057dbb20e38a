#include "assets/pixel_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assets::pixel {

namespace {

constexpr uint32_t outline_ink = 0x120e1a;

uint8_t channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xff); }

}  // namespace

uint32_t mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double va = channel(a, shift);
    const double vb = channel(b, shift);
    const auto v = static_cast<uint32_t>(std::lround(va + (vb - va) * t));
    out |= std::min<uint32_t>(v, 255) << shift;
  }
  return out;
}

Palette standard_palette() {
  Palette p{};
  p[none] = 0;
  p[primary] = 0x8890a0;
  p[secondary] = 0x6a4a30;
  p[accent] = 0xe04040;
  p[wood] = 0x9a6532;
  p[steel] = 0xa9b2be;
  p[white] = 0xf2f2ec;
  p[dark] = 0x2c2434;
  p[glass] = 0xbfe4f0;
  p[paper] = 0xe8dab0;
  p[gold] = 0xeebe3a;
  p[flame] = 0xffa526;
  p[leaf] = 0x4f9e3c;
  p[water] = 0x3b7fdc;
  p[string] = 0xdad8cc;
  p[red] = 0xc8323a;
  return p;
}

Grid::Grid(int width, int height) : w_(width), h_(height), cells_(static_cast<size_t>(width) * height) {}

bool Grid::filled(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  return at(x, y).ink != none;
}

void Grid::dot(int x, int y, Ink ink, Shade shade) {
  if (x < 1 || y < 1 || x > w_ - 2 || y > h_ - 2) return;
  Cell& c = cells_[static_cast<size_t>(y) * w_ + x];
  c.ink = ink;
  c.shade = ink == none ? bevel : shade;
}

void Grid::rect(int x0, int y0, int x1, int y1, Ink ink, Shade shade) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) dot(x, y, ink, shade);
}

void Grid::recolour(int x0, int y0, int x1, int y1, Ink ink, Shade shade) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (filled(x, y)) dot(x, y, ink, shade);
}

void Grid::line(int x0, int y0, int x1, int y1, Ink ink, Shade shade) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    dot(x0, y0, ink, shade);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Grid::thick(int x0, int y0, int x1, int y1, int size, Ink ink, Shade shade) {
  for (int oy = 0; oy < size; ++oy)
    for (int ox = 0; ox < size; ++ox) line(x0 + ox, y0 + oy, x1 + ox, y1 + oy, ink, shade);
}

void Grid::disc(double cx, double cy, double r, Ink ink, Shade shade) { ellipse(cx, cy, r, r, ink, shade); }

void Grid::ellipse(double cx, double cy, double rx, double ry, Ink ink, Shade shade) {
  // A little slack past the exact edge gives rounder small circles.
  const double ex = rx + 0.4, ey = ry + 0.4;
  for (int y = static_cast<int>(std::floor(cy - ey)); y <= static_cast<int>(std::ceil(cy + ey)); ++y)
    for (int x = static_cast<int>(std::floor(cx - ex)); x <= static_cast<int>(std::ceil(cx + ex)); ++x) {
      const double nx = (x - cx) / ex, ny = (y - cy) / ey;
      if (nx * nx + ny * ny <= 1.0) dot(x, y, ink, shade);
    }
}

void Grid::poly(std::initializer_list<std::pair<int, int>> points, Ink ink, Shade shade) {
  const std::vector<std::pair<int, int>> pts(points);
  const size_t n = pts.size();
  if (n == 0) return;
  int ymin = pts[0].second, ymax = ymin;
  for (const auto& p : pts) {
    ymin = std::min(ymin, p.second);
    ymax = std::max(ymax, p.second);
  }
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    const double sy = y + 0.5;
    for (size_t i = 0; i < n; ++i) {
      const auto [ax, ay] = pts[i];
      const auto [bx, by] = pts[(i + 1) % n];
      if ((ay <= sy) == (by <= sy)) continue;
      xs.push_back(ax + (sy - ay) * (bx - ax) / static_cast<double>(by - ay));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i])); x <= static_cast<int>(std::floor(xs[i + 1])); ++x)
        dot(x, y, ink, shade);
  }
  for (size_t i = 0; i < n; ++i)
    line(pts[i].first, pts[i].second, pts[(i + 1) % n].first, pts[(i + 1) % n].second, ink, shade);
}

void Grid::mirror_left() {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_ / 2; ++x) cells_[static_cast<size_t>(y) * w_ + (w_ - 1 - x)] = at(x, y);
}

Image render(const Grid& grid, const Palette& palette, int scale) {
  const int w = grid.width(), h = grid.height();
  std::vector<uint32_t> colour(static_cast<size_t>(w) * h, 0);
  std::vector<bool> opaque(colour.size(), false);
  auto same = [&](int x, int y, uint8_t ink) { return grid.filled(x, y) && grid.at(x, y).ink == ink; };

  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Cell& c = grid.at(x, y);
      if (c.ink == none) continue;
      const uint32_t b = palette[c.ink];
      uint8_t shade = c.shade;
      if (shade == bevel) {
        if (!same(x, y - 1, c.ink) || !same(x - 1, y, c.ink))
          shade = light;
        else if (!same(x, y + 1, c.ink) || !same(x + 1, y, c.ink))
          shade = Shade::shadow;
        else
          shade = base;
      }
      uint32_t out = b;
      switch (shade) {
        case Shade::shadow: out = mix(b, 0x000000, 0.32); break;
        case light: out = mix(b, 0xffffff, 0.3); break;
        case highlight: out = mix(b, 0xffffff, 0.62); break;
        default: break;
      }
      colour[static_cast<size_t>(y) * w + x] = out;
      opaque[static_cast<size_t>(y) * w + x] = true;
    }

  // The outline: every empty cell beside a painted one, tinted by that cell.
  std::vector<uint32_t> outline(colour.size(), 0);
  std::vector<bool> is_outline(colour.size(), false);
  constexpr int dxs[4] = {0, -1, 1, 0}, dys[4] = {1, 0, 0, -1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (grid.filled(x, y)) continue;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + dxs[k], ny = y + dys[k];
        if (!grid.filled(nx, ny)) continue;
        outline[static_cast<size_t>(y) * w + x] = mix(palette[grid.at(nx, ny).ink], outline_ink, 0.8);
        is_outline[static_cast<size_t>(y) * w + x] = true;
        break;
      }
    }

  Image img(w * scale, h * scale);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (!opaque[i] && !is_outline[i]) continue;
      const uint32_t c = opaque[i] ? colour[i] : outline[i];
      for (int sy = 0; sy < scale; ++sy)
        for (int sx = 0; sx < scale; ++sx) {
          uint8_t* p = &img.rgba[(static_cast<size_t>(y * scale + sy) * img.width + (x * scale + sx)) * 4];
          p[0] = channel(c, 16);
          p[1] = channel(c, 8);
          p[2] = channel(c, 0);
          p[3] = 255;
        }
    }
  return img;
}

}  // namespace assets::pixel
