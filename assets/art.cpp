/*
 * Draws the two images on a small grid of cells and has render turn that into pixels. Shapes name
 * inks, not colours; the palette gives the colours at the end, which lets the logo change three of
 * them without touching its shapes. Later shapes cover earlier ones, so the order of the calls
 * decides what lies in front.
 */
#include "assets/art.h"

#include <string_view>

#include "assets/pixel_grid.h"

namespace assets {

namespace {

using namespace pixel;

// A 5 by 7 lettering, one string a row, for the letters of the app's name.
struct Glyph {
  char letter;
  const char* rows[7];
};

constexpr Glyph glyphs[] = {
    {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {'I', {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"}},
};

// Writes the word with its top left at (x, y), each letter pixel `px` cells.
void word(Grid& g, int x, int y, int px, std::string_view text, Ink ink) {
  // A letter without a glyph draws nothing but still takes its place. The table needs just the
  // nine letters of the two words.
  for (const char ch : text) {
    for (const Glyph& gl : glyphs) {
      if (gl.letter != ch) continue;
      for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c)
          if (gl.rows[r][c] == 'X') g.rect(x + c * px, y + r * px, x + c * px + px - 1, y + r * px + px - 1, ink);
    }
    // Five columns and one of space: at px 2 a letter takes 12 cells, so BROWSER from x 54 ends at
    // 135, inside the 146 of the grid.
    x += 6 * px;
  }
}

}  // namespace

Image draw_logo() {
  Grid g(146, 56);
  // The emblem: an open recipe book before a crossed sword and pickaxe.
  g.thick(6, 6, 33, 33, 3, steel);
  g.line(7, 7, 33, 33, steel, Shade::highlight);
  g.thick(37, 37, 42, 42, 2, wood);
  g.thick(31, 41, 41, 31, 2, gold);
  g.disc(43.5, 43.5, 1.6, gold);
  g.thick(44, 8, 8, 44, 2, wood);
  for (int x = 30; x <= 51; ++x) {
    // Bends the pickaxe head: y is 3 at x 40, 9 at x 30 and 10 at x 51.
    const int y = 3 + (x - 40) * (x - 40) / 16;
    g.rect(x, y, x, y + 2, primary);
  }
  g.poly({{4, 22}, {24, 26}, {24, 52}, {4, 48}}, secondary);
  g.poly({{44, 22}, {24, 26}, {24, 52}, {44, 48}}, secondary);
  g.poly({{6, 21}, {23, 24}, {23, 49}, {6, 46}}, paper);
  g.poly({{42, 21}, {25, 24}, {25, 49}, {42, 46}}, paper);
  for (int k = 0; k < 5; ++k) {
    g.line(9, 27 + 4 * k, 20, 29 + 4 * k, secondary, Shade::shadow);
    g.line(28, 29 + 4 * k, 39, 27 + 4 * k, secondary, Shade::shadow);
  }
  g.rect(24, 24, 24, 52, secondary, Shade::shadow);
  g.disc(24, 14, 3, accent);
  // The name.
  word(g, 54, 10, 2, "RECIPE", gold);
  word(g, 54, 32, 2, "BROWSER", white);

  Palette pal = standard_palette();
  pal[primary] = 0x6fd0e8;
  pal[secondary] = 0x8a3a2a;
  pal[accent] = 0xe83a4a;
  return render(g, pal, 3);
}

Image draw_arrow() {
  Grid g(48, 48);
  g.rect(7, 18, 26, 29, white);
  // Shaft and head are both centred between rows 23 and 24, the middle of the 48 rows.
  g.poly({{25, 7}, {41, 23}, {41, 24}, {25, 40}}, white);
  return render(g, standard_palette(), 2);
}

}  // namespace assets
