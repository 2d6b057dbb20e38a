// The painters of the station icons.

#include "assets/station_painters.h"

#include <cmath>

namespace assets::station_paint {

using namespace pixel;

namespace {

// Draws each picture as a fixed run of shape calls on the caller's Grid, in coordinates from 1 to
// 30 with y growing downwards. The order of the calls is the layering: later shapes cover earlier
// ones and the ink none cuts away what is there, so moving a line can change the picture. The
// helpers forge, drop, bench_top and loom hold the bodies that more than one painter needs; a
// painter calls its helper first, with the inks to use, and then adds its own details on top. No
// state is kept outside the Grid.
constexpr double pi = 3.14159265358979323846;

// A forge: a wide hearth with a glowing mouth and a chimney.
void forge(Grid& g, Ink trim) {
  g.rect(20, 2, 24, 8, primary);
  g.poly({{3, 10}, {28, 10}, {26, 28}, {5, 28}}, primary);
  g.rect(3, 9, 28, 11, trim);
  g.ellipse(15.5, 20, 6, 4, dark, Shade::base);
  // The flame is smaller than the dark mouth and sits one row lower, so the dark rim is 2.4 high
  // above it (16 to 18.4) but only 0.4 below.
  g.ellipse(15.5, 21, 4.5, 2.6, flame);
  g.rect(11, 20, 20, 20, flame, Shade::highlight);
  g.rect(4, 26, 27, 28, trim);
}

// The triangle's base at row 14 runs 6 to each side of x 16, and the disc is about 6.3 wide to
// each side there, so the tip flows into the round part without a step. The flat ellipse goes
// first because the disc overlaps its upper edge.
void drop(Grid& g, Ink ink) {
  g.ellipse(15.5, 26, 12, 3, ink, Shade::shadow);
  g.poly({{16, 3}, {22, 14}, {10, 14}}, ink);
  g.disc(16, 17, 7, ink);
  g.ellipse(13, 15, 1.4, 2.4, ink, Shade::highlight);
}

// The board starts at row 13, which leaves the rows above free for what the callers stand on it; a
// taller board would run into their objects.
void bench_top(Grid& g, Ink top) {
  g.rect(3, 13, 28, 16, top);
  g.rect(5, 17, 7, 28, top);
  g.rect(24, 17, 26, 28, top);
  g.rect(5, 23, 26, 24, top, Shade::shadow);
}

void loom(Grid& g, Ink frame, Ink threads) {
  g.rect(4, 3, 6, 28, frame);
  g.rect(25, 3, 27, 28, frame);
  g.rect(4, 3, 27, 5, frame);
  g.rect(4, 24, 27, 26, frame);
  // Six threads, at x 8, 11, 14, 17, 20 and 23, fill rows 6 to 23 between the two crossbars. The
  // woven band is drawn after them so that it hides their middle.
  for (int x = 8; x <= 23; x += 3) g.line(x, 6, x, 23, threads, Shade::base);
  g.rect(7, 13, 24, 17, threads);
  g.rect(7, 14, 24, 14, threads, Shade::shadow);
}

}  // namespace

void paint_anvil(Grid& g) {
  g.rect(7, 23, 26, 28, secondary);
  g.rect(9, 19, 24, 22, primary);
  g.rect(12, 13, 21, 18, primary);
  g.rect(8, 7, 27, 12, primary);
  // The horn's wide end shares the edge x 8, rows 7 to 12, with the top block, so moving one means
  // moving the other.
  g.poly({{2, 8}, {8, 7}, {8, 12}}, primary);
  g.line(9, 7, 26, 7, primary, Shade::highlight);
}

void paint_adamantite_forge(Grid& g) {
  forge(g, secondary);
  // Both spikes stand on row 9, where the trim band of forge begins, and keep to the left of the
  // chimney at x 20.
  g.poly({{3, 9}, {5, 4}, {7, 9}}, secondary);
  g.poly({{9, 9}, {11, 5}, {13, 9}}, secondary);
}

void paint_titanium_forge(Grid& g) {
  forge(g, secondary);
  g.rect(8, 13, 10, 15, glass);
}

void paint_work_bench(Grid& g) {
  bench_top(g, primary);
  g.rect(9, 9, 10, 12, wood);
  g.rect(6, 7, 13, 9, steel);
  g.poly({{17, 12}, {26, 12}, {26, 9}}, steel);
  g.rect(17, 11, 19, 12, wood);
}

void paint_mythril_anvil(Grid& g) {
  paint_anvil(g);
  g.disc(17, 15, 1.6, accent);
}

void paint_orichalcum_anvil(Grid& g) {
  paint_anvil(g);
  // The inlay lies inside the block that paint_anvil puts at x 9 to 24, rows 19 to 22, so it has
  // to follow that call.
  g.rect(14, 20, 19, 21, gold);
}

void paint_keg(Grid& g) {
  g.ellipse(14, 15, 12, 10, primary);
  // Trims the ellipse, which spans x 2 to 26, to flat ends at x 5 and 22. The lid is drawn after
  // the trimming because it reaches x 26 and would lose its right part.
  g.rect(1, 1, 4, 30, none);
  g.rect(23, 1, 30, 30, none);
  g.ellipse(23, 15, 3, 9, primary, Shade::light);
  // The hoops recolour whole columns instead of filling rectangles, so that they follow the curve
  // of the barrel.
  g.recolour(7, 1, 8, 30, secondary);
  g.recolour(17, 1, 18, 30, secondary);
  g.rect(24, 14, 28, 16, steel);
  g.rect(27, 16, 28, 19, steel);
  g.rect(6, 25, 9, 28, wood);
  g.rect(19, 25, 22, 28, wood);
}

void paint_tinkerers_workshop(Grid& g) {
  bench_top(g, primary);
  for (int k = 0; k < 6; ++k) {
    // Six teeth, 60 degrees apart, each a 2 by 2 square about a point 5 from the centre (9, 7).
    // For k = 0 the offset is (5, 0), giving x 13 to 14 and y 6 to 7; for k = 1 it rounds to (3,
    // 4), giving x 11 to 12 and y 10 to 11.
    const double a = k * pi / 3;
    g.rect(9 + static_cast<int>(std::lround(5 * std::cos(a))) - 1, 7 + static_cast<int>(std::lround(5 * std::sin(a))) - 1,
           9 + static_cast<int>(std::lround(5 * std::cos(a))), 7 + static_cast<int>(std::lround(5 * std::sin(a))), secondary);
  }
  // The disc covers the inner parts of the teeth and joins them into one wheel; the hole must be
  // cut after it.
  g.disc(9, 7, 4, secondary);
  g.disc(9, 7, 1.5, none);
  g.thick(17, 12, 24, 5, 2, steel);
  g.disc(25, 4, 2, steel);
  g.dot(26, 3, none);
}

void paint_loom(Grid& g) {
  loom(g, primary, secondary);
}

void paint_blend_o_matic(Grid& g) {
  g.rect(8, 22, 23, 28, secondary);
  g.dot(12, 25, white, Shade::base);
  g.dot(16, 25, white, Shade::base);
  g.poly({{8, 5}, {23, 5}, {21, 21}, {10, 21}}, glass);
  // The filling starts at row 12, so the glass above it stays visible as the empty part of the
  // jug.
  g.poly({{9, 12}, {22, 12}, {21, 20}, {10, 20}}, flame);
  g.rect(7, 3, 24, 5, secondary);
  g.rect(24, 8, 26, 16, glass);
}

void paint_sawmill(Grid& g) {
  g.rect(2, 19, 29, 22, secondary);
  g.rect(4, 23, 6, 29, secondary);
  g.rect(25, 23, 27, 29, secondary);
  g.disc(16, 11, 9.5, primary);
  // Notches between the teeth.
  for (int k = 0; k < 12; ++k) {
    // The half step puts the notches at 15, 45, 75 degrees and so on. For k = 0 the offset (8.98,
    // 2.41) rounds to (9, 2), which clears the pixel (25, 13) on the blade's edge.
    const double a = (k + 0.5) * pi / 6;
    g.dot(16 + static_cast<int>(std::lround(9.3 * std::cos(a))), 11 + static_cast<int>(std::lround(9.3 * std::sin(a))), none);
  }
  g.disc(16, 11, 6, primary, Shade::light);
  // The blade reaches down to y 20.5, into the table's rows 19 to 22, so these rows are given back
  // the table's ink.
  g.recolour(1, 19, 30, 22, secondary);
  g.recolour(1, 23, 30, 30, secondary);
  g.disc(16, 11, 2, dark, Shade::base);
}

void paint_alchemy_station(Grid& g) {
  bench_top(g, primary);
  g.disc(9, 8, 4, glass);
  g.disc(9, 9, 3, leaf);
  // Turns the part of the leaf disc above row 8 back to glass, which gives the liquid a level
  // surface; it therefore has to follow both discs.
  g.recolour(5, 1, 13, 7, glass);
  g.rect(8, 2, 10, 4, glass);
  g.poly({{18, 3}, {22, 3}, {22, 7}, {25, 12}, {15, 12}, {18, 7}}, glass);
  // The liquid's upper corners, x 17 and 23 at row 9, lie on the slanted sides of the flask, which
  // are at 16.8 and 23.2 there.
  g.poly({{17, 9}, {23, 9}, {25, 12}, {15, 12}}, accent);
}

void paint_bone_welder(Grid& g) {
  g.rect(4, 18, 27, 22, primary);
  g.disc(4, 18, 2, primary);
  g.disc(27, 18, 2, primary);
  g.rect(6, 23, 8, 29, primary);
  g.rect(23, 23, 25, 29, primary);
  g.disc(15.5, 9, 6, primary);
  g.rect(12, 14, 19, 17, primary);
  g.rect(12, 8, 14, 10, secondary, Shade::base);
  g.rect(17, 8, 19, 10, secondary, Shade::base);
  g.rect(14, 15, 14, 16, secondary, Shade::base);
  g.rect(17, 15, 17, 16, secondary, Shade::base);
  g.dot(26, 6, flame, Shade::highlight);
  g.dot(27, 5, flame);
  g.dot(25, 5, flame);
  g.dot(26, 4, flame);
}

void paint_furnace(Grid& g) {
  g.rect(21, 2, 25, 9, secondary);
  g.ellipse(15.5, 17, 11, 12, primary);
  // Cuts the round body off below row 24 before the base is drawn in the same rows; the other way
  // round the base would be erased.
  g.rect(1, 25, 30, 30, none);
  g.rect(4, 25, 27, 28, secondary);
  g.rect(11, 15, 20, 24, dark, Shade::base);
  g.ellipse(15.5, 15, 4.5, 2, dark, Shade::base);
  g.poly({{15, 14}, {19, 20}, {18, 24}, {13, 24}, {12, 19}}, flame);
  g.ellipse(15.5, 21, 1.6, 2, flame, Shade::highlight);
  // Three joints, at rows 8, 13 and 18; the next step, 23, is past the limit.
  for (int y = 8; y <= 22; y += 5) g.line(5, y, 8, y, primary, Shade::shadow);
}

void paint_liquid(Grid& g) {
  drop(g, primary);
}

void paint_cooking_pot(Grid& g) {
  g.poly({{9, 29}, {12, 26}, {16, 29}, {20, 26}, {23, 29}}, flame);
  g.ellipse(15.5, 17, 12, 9, primary);
  // Removes the top of the ellipse to leave an open pot. The rim and the steam lie in the cleared
  // rows, so they must come later.
  g.rect(1, 1, 30, 10, none);
  g.rect(3, 10, 28, 12, primary);
  g.ellipse(15.5, 10, 10, 1.5, secondary);
  g.disc(11, 6, 1.5, secondary, Shade::light);
  g.disc(19, 4, 1.2, secondary, Shade::light);
}

void paint_ancient_manipulator(Grid& g) {
  g.poly({{7, 29}, {24, 29}, {21, 21}, {10, 21}}, primary);
  g.rect(13, 15, 18, 21, primary);
  g.ellipse(15.5, 8, 11, 3.5, secondary);
  g.ellipse(15.5, 8, 8, 2, none);
  // Drawn after the hole is cut, or the hole would take its middle away; its radius of 3.5 matches
  // the ring's height, so it touches the ring above and below.
  g.disc(15.5, 8, 3.5, accent);
  g.dot(15, 24, secondary, Shade::base);
}

void paint_crystal_ball(Grid& g) {
  g.poly({{8, 24}, {23, 24}, {26, 29}, {5, 29}}, secondary);
  g.disc(15.5, 13, 10, primary);
  g.disc(12, 9, 2.5, primary, Shade::highlight);
  g.disc(18, 16, 2, white, Shade::light);
}

void paint_table(Grid& g) {
  g.rect(2, 10, 29, 13, primary);
  g.rect(4, 14, 6, 28, primary);
  g.rect(25, 14, 27, 28, primary);
  g.rect(3, 12, 28, 16, secondary);
  g.recolour(2, 16, 29, 16, secondary);
  g.rect(13, 5, 18, 9, glass);
}

void paint_chair(Grid& g) {
  g.rect(9, 2, 12, 28, primary);
  g.rect(9, 15, 24, 18, primary);
  g.rect(21, 19, 24, 28, primary);
  g.rect(12, 13, 24, 14, secondary);
  g.rect(9, 5, 12, 10, secondary);
}

void paint_bookcase(Grid& g) {
  g.rect(4, 2, 27, 29, primary);
  g.rect(6, 4, 25, 10, dark, Shade::base);
  g.rect(6, 13, 25, 19, dark, Shade::base);
  g.rect(6, 22, 25, 27, dark, Shade::base);
  {
    // Five colours serve six books a shelf, so the index wraps: on the top shelf the sixth book is
    // red again. The other shelves start 2 and 4 colours further on, which keeps equal colours
    // from standing above each other.
    static constexpr Ink books[5] = {red, water, paper, leaf, gold};
    for (int k = 0; k < 6; ++k) {
      g.rect(7 + 3 * k, 5 + (k % 2), 8 + 3 * k, 10, books[k % 5]);
      g.rect(7 + 3 * k, 14 + ((k + 1) % 2), 8 + 3 * k, 19, books[(k + 2) % 5]);
      // The comparison adds 1 for k = 0 and 3, making those two books a pixel shorter; the shelves
      // above alternate by odd and even k instead.
      g.rect(7 + 3 * k, 23 + (k % 3 == 0), 8 + 3 * k, 27, books[(k + 4) % 5]);
    }
  }
}

void paint_imbuing_station(Grid& g) {
  bench_top(g, primary);
  g.ellipse(15.5, 9, 8, 4, glass);
  g.ellipse(15.5, 9, 6, 2, secondary);
  g.rect(4, 3, 5, 12, steel);
  g.rect(26, 3, 27, 12, steel);
  g.dot(12, 3, secondary, Shade::highlight);
  g.dot(19, 2, secondary, Shade::highlight);
}

void paint_meat_grinder(Grid& g) {
  g.poly({{6, 3}, {19, 3}, {15, 10}, {10, 10}}, primary);
  g.rect(8, 10, 17, 22, primary);
  g.rect(17, 13, 27, 17, primary);
  g.rect(25, 14, 28, 16, secondary);
  g.thick(5, 14, 3, 20, 2, steel);
  g.rect(2, 20, 5, 22, secondary);
  g.rect(6, 22, 19, 28, dark);
}

void paint_solidifier(Grid& g) {
  g.rect(4, 12, 27, 28, primary);
  g.rect(13, 3, 18, 11, steel);
  g.rect(8, 9, 23, 11, steel);
  g.rect(9, 17, 22, 25, dark, Shade::base);
  g.rect(11, 19, 20, 24, secondary);
  g.rect(6, 14, 7, 15, red);
}

void paint_hellforge(Grid& g) {
  forge(g, secondary);
  // Sits on the chimney that forge draws from row 2 at x 20 to 24, and so depends on its place.
  g.poly({{20, 2}, {22, 0 + 1}, {24, 2}}, flame);
}

void paint_lava(Grid& g) {
  drop(g, primary);
  g.dot(19, 19, flame, Shade::highlight);
}

void paint_living_loom(Grid& g) {
  loom(g, primary, secondary);
  g.ellipse(5, 2 + 1, 2, 1.2, leaf);
  g.ellipse(27, 3, 2, 1.2, leaf);
  g.ellipse(3, 15, 1.2, 2, leaf);
  g.ellipse(28, 20, 1.2, 2, leaf);
}

void paint_dye_vat(Grid& g) {
  g.poly({{3, 12}, {28, 12}, {25, 28}, {6, 28}}, primary);
  g.rect(2, 10, 29, 12, primary, Shade::light);
  g.rect(4, 11, 27, 12, secondary);
  // The bands run the full width but only change the ink of the vat, so they keep to its slanted
  // sides.
  g.recolour(1, 17, 30, 18, wood);
  g.recolour(1, 23, 30, 24, wood);
  g.ellipse(9, 7, 2, 2.5, red);
  g.ellipse(16, 6, 2, 2.5, water);
  g.ellipse(23, 7, 2, 2.5, gold);
}

void paint_sky_mill(Grid& g) {
  g.poly({{11, 12}, {20, 12}, {22, 28}, {9, 28}}, secondary);
  g.thick(15, 12, 6, 3, 2, primary);
  g.thick(15, 12, 24, 3, 2, primary);
  g.thick(15, 12, 6, 21, 2, primary);
  g.thick(15, 12, 24, 21, 2, primary);
  g.disc(16, 13, 2, steel);
  // The clouds come last because they overlap the foot of the tower on both sides.
  g.ellipse(6, 27, 4, 2, white);
  g.ellipse(25, 26, 5, 2.5, white);
}

void paint_heavy_work_bench(Grid& g) {
  g.rect(2, 12, 29, 17, primary);
  g.rect(3, 18, 7, 28, primary);
  g.rect(24, 18, 28, 28, primary);
  g.rect(3, 23, 28, 25, secondary);
  g.rect(19, 6, 26, 11, secondary);
  g.rect(21, 3, 24, 5, secondary);
  g.rect(5, 9, 12, 11, steel);
}

void paint_autohammer(Grid& g) {
  g.rect(4, 20, 27, 28, primary);
  g.rect(6, 4, 9, 20, primary);
  g.rect(9, 4, 22, 7, primary);
  g.rect(17, 7, 24, 13, secondary);
  // The plate rests on the base at row 20 and leaves rows 14 to 16 open below the hammer head.
  g.rect(12, 17, 23, 19, steel);
  g.rect(8, 23, 11, 25, dark, Shade::base);
  g.rect(13, 23, 16, 25, dark, Shade::base);
  g.dot(24, 23, red, Shade::base);
}

}  // namespace assets::station_paint
