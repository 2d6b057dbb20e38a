// Painters of the weapon and tool icons.

#include <cmath>

#include "assets/item_painters.h"

namespace assets::item_paint {

using namespace pixel;

// Weapons

Pt paint_sword(Grid& g) {
  // The blade follows the diagonal x + y = 31, from (12, 19) to (26, 5), and the guard crosses it
  // at a right angle. The returned cell (10, 20) is the middle of the guard, so moving the guard
  // means moving the stud too.
  g.thick(12, 19, 26, 5, 3, primary);
  g.dot(29, 4, primary);
  // Grip and guard share the secondary ink; forcing the grip into shadow is what keeps them apart.
  g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
  g.thick(7, 17, 13, 23, 2, secondary);
  g.disc(4, 27, 1.3, secondary);
  return {10, 20};
}

// Same build as paint_sword with heavier measures: the blade is 4 wide instead of 3, and the guard
// spans 8 cells along each axis instead of 6.
Pt paint_broadsword(Grid& g) {
  g.thick(10, 17, 24, 3, 4, primary);
  g.dot(28, 2, primary);
  g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
  g.thick(6, 15, 14, 23, 2, secondary);
  g.disc(4, 27, 1.6, secondary);
  return {10, 19};
}

// The blade covers 9 cells along each axis against the sword's 14, and the stud again sits on the
// guard, whose cells satisfy y = x + 5.
Pt paint_dagger(Grid& g) {
  g.thick(14, 16, 23, 7, 2, primary);
  g.dot(25, 6, primary);
  g.thick(11, 19, 8, 22, 2, secondary, Shade::shadow);
  g.thick(10, 15, 15, 20, 2, secondary);
  g.disc(7, 24, 1.3, secondary);
  return {12, 17};
}

Pt paint_spear(Grid& g) {
  g.thick(4, 26, 20, 10, 2, wood);
  g.poly({{19, 8}, {29, 2}, {23, 12}}, primary);
  g.disc(19.5, 12.5, 1.8, secondary);
  return {19, 12};
}

Pt paint_axe(Grid& g) {
  g.thick(13, 5, 19, 28, 2, wood);
  g.poly({{13, 6}, {6, 2}, {3, 9}, {5, 16}, {14, 12}}, primary);
  g.poly({{16, 7}, {22, 8}, {16, 11}}, primary);
  // The collar comes last to hide the joint where both blade pieces meet the haft.
  g.rect(12, 5, 16, 11, secondary);
  return {13, 8};
}

Pt paint_hammer(Grid& g) {
  g.rect(15, 11, 16, 29, wood);
  g.rect(7, 4, 24, 11, primary);
  g.rect(7, 4, 9, 11, secondary);
  g.rect(22, 4, 24, 11, secondary);
  g.rect(14, 26, 17, 29, secondary);
  return {15, 7};
}

Pt paint_flail(Grid& g) {
  g.thick(4, 27, 10, 21, 2, wood);
  g.disc(4, 28, 1.2, secondary);
  // Every second cell gets a dot, (12, 19), (14, 17), (16, 15), (18, 13), so the gaps read as
  // links. The last one lies 5 cells from the ball's centre, right on its rim.
  for (int i = 0; i < 4; ++i) g.dot(12 + 2 * i, 19 - 2 * i, string, Shade::base);
  // The spikes stand about 7 cells from the centre (22, 10), clear of the ball's radius of 5.
  // There are seven, not eight: the lower left corner is where the cord comes in.
  g.dot(22, 3, secondary);
  g.dot(29, 10, secondary);
  g.dot(22, 17, secondary);
  g.dot(15, 10, secondary);
  g.dot(17, 5, secondary);
  g.dot(27, 5, secondary);
  g.dot(27, 15, secondary);
  g.disc(22, 10, 5, primary);
  return {21, 9};
}

Pt paint_bow(Grid& g) {
  for (int y = 3; y <= 28; ++y) {
    // Half a sine over the 26 rows: x is 8 at rows 3 and 28 and reaches 20 at row 15. The divisor
    // 25 is the last row minus the first, so it has to change with the loop bounds.
    const int x = 8 + static_cast<int>(std::lround(12 * std::sin(pi * (y - 3) / 25.0)));
    // Near the tips the curve moves up to 2 columns per row, for example from 8 to 10 between rows
    // 3 and 4. Three cells per row make neighbouring rows overlap, so the limb has no breaks.
    g.rect(x, y, x + 2, y, primary);
  }
  // Column 9 lies inside the end rows of the limb, which cover 8 to 10, so the string meets both
  // tips.
  g.line(9, 3, 9, 28, string, Shade::base);
  g.rect(18, 13, 21, 18, secondary);
  g.rect(7, 2, 9, 3, secondary);
  g.rect(7, 28, 9, 29, secondary);
  return {19, 15};
}

Pt paint_crossbow(Grid& g) {
  g.rect(14, 8, 17, 29, wood);
  for (int x = 3; x <= 28; ++x) {
    // The bow's curve turned on its side: y is 12 at both ends and 7 in the middle, the minus sign
    // bending it upwards. It changes by at most one row per column, so two cells of height keep it
    // unbroken.
    const int y = 12 - static_cast<int>(std::lround(5 * std::sin(pi * (x - 3) / 25.0)));
    g.rect(x, y, x, y + 1, primary);
  }
  // Row 13 is the lower cell of the arc at columns 3 and 28, so the string is tied to its ends.
  g.line(3, 13, 28, 13, string, Shade::base);
  // Comes after the stock, arc and string so that it lies on top of all three.
  g.rect(15, 2, 16, 12, steel);
  g.rect(13, 14, 18, 16, secondary);
  g.rect(18, 21, 19, 23, secondary);
  return {15, 15};
}

Pt paint_gun(Grid& g) {
  g.rect(6, 10, 27, 13, primary);
  g.rect(6, 10, 17, 17, primary);
  g.poly({{7, 17}, {13, 17}, {11, 26}, {5, 26}}, secondary);
  g.rect(14, 18, 15, 21, secondary);
  g.rect(25, 8, 26, 9, primary);
  g.rect(18, 10, 19, 13, secondary);
  return {10, 12};
}

Pt paint_blowgun(Grid& g) {
  g.thick(3, 27, 26, 4, 2, primary);
  // The bands follow the tube's own diagonal but are 3 wide on a tube of 2, so they seem to wrap
  // round it.
  g.thick(3, 26, 7, 22, 3, secondary);
  g.thick(13, 17, 14, 16, 3, secondary);
  g.thick(19, 11, 20, 10, 3, secondary);
  g.line(26, 3, 29, 2, steel, Shade::base);
  g.dot(29, 2, red, Shade::base);
  return {9, 20};
}

Pt paint_staff(Grid& g) {
  g.thick(5, 27, 19, 11, 2, wood);
  // Both prongs end about 6.7 cells from the orb's centre, outside its radius of 4.5, so they stay
  // visible as a cradle.
  g.line(18, 12, 17, 5, secondary);
  g.line(19, 13, 26, 14, secondary);
  g.disc(23, 8, 4.5, primary);
  g.dot(21, 6, white, Shade::base);
  return {23, 8};
}

Pt paint_wand(Grid& g) {
  g.thick(6, 25, 20, 11, 2, secondary);
  g.rect(6, 24, 8, 26, wood);
  // Two crossing bars form a plus centred on (24, 8), the cell that takes the stud.
  g.rect(21, 7, 27, 9, primary);
  g.rect(23, 5, 25, 11, primary);
  g.dot(20, 4, primary, Shade::highlight);
  g.dot(28, 12, primary, Shade::highlight);
  return {24, 8};
}

Pt paint_tome(Grid& g) {
  g.rect(7, 4, 25, 28, primary);
  // The pages stick out one column past the cover, which ends at 25. The corner pieces must
  // follow, since they cover part of the paper.
  g.rect(23, 6, 26, 27, paper);
  g.rect(7, 4, 10, 28, secondary);
  g.disc(17, 15, 3.5, secondary);
  g.rect(21, 4, 25, 7, secondary);
  g.rect(21, 25, 25, 28, secondary);
  return {16, 15};
}

Pt paint_boomerang(Grid& g) {
  g.thick(5, 6, 14, 23, 3, primary);
  g.thick(14, 23, 26, 11, 3, primary);
  g.disc(6, 7, 1.6, secondary);
  g.disc(27, 12, 1.6, secondary);
  return {15, 23};
}

Pt paint_throwing_star(Grid& g) {
  // Points 14 cells from the centre alternate with notches 3 cells off on each axis; the vertices
  // must keep this order round the star.
  g.poly({{16, 2}, {19, 13}, {30, 16}, {19, 19}, {16, 30}, {13, 19}, {2, 16}, {13, 13}}, primary);
  g.disc(16, 16, 3, secondary);
  return {16, 16};
}

Pt paint_whip(Grid& g) {
  g.thick(4, 25, 9, 20, 2, secondary);
  g.disc(4, 26, 1.3, wood);
  // Each segment starts where the one before it ended, so the lash has no gaps at its bends. Move
  // such a point in both calls.
  g.thick(10, 19, 15, 11, 2, primary);
  g.thick(15, 11, 22, 8, 2, primary);
  g.thick(22, 8, 27, 13, 2, primary);
  g.thick(27, 13, 25, 20, 2, primary);
  g.line(25, 21, 21, 23, primary);
  return {6, 23};
}

// Tools

Pt paint_pickaxe(Grid& g) {
  g.rect(15, 6, 16, 29, wood);
  for (int x = 3; x <= 28; ++x) {
    // A parabola about 15.5, the middle of columns 3 to 28. The centre columns give row 3, and
    // both ends give 12.5 * 12.5 / 22 = 7.1, so row 10: the tips droop evenly.
    const int y = 3 + static_cast<int>(std::lround((x - 15.5) * (x - 15.5) / 22.0));
    g.rect(x, y, x, y + 2, primary);
  }
  g.rect(13, 3, 18, 7, secondary);
  g.rect(14, 26, 17, 29, secondary);
  return {15, 5};
}

Pt paint_drill(Grid& g) {
  g.poly({{16, 10}, {29, 16}, {16, 22}}, primary);
  g.line(19, 12, 20, 20, primary, Shade::shadow);
  g.line(23, 14, 24, 18, primary, Shade::shadow);
  g.rect(3, 9, 16, 21, secondary);
  g.poly({{6, 21}, {11, 21}, {9, 28}, {4, 28}}, secondary);
  g.rect(4, 12, 8, 12, dark, Shade::base);
  return {11, 15};
}

Pt paint_fishing_rod(Grid& g) {
  g.thick(4, 27, 25, 3, 2, primary);
  g.rect(3, 24, 6, 29, secondary);
  g.disc(10, 22, 2.6, secondary);
  g.line(27, 4, 28, 20, string, Shade::base);
  g.dot(28, 21, steel);
  g.dot(28, 22, steel);
  g.dot(27, 23, steel);
  g.dot(26, 22, steel);
  return {10, 22};
}

Pt paint_hook(Grid& g) {
  g.disc(15.5, 5, 3, secondary);
  // Punches the eye into the disc just drawn; the other way round, the disc would fill it.
  g.rect(15, 4, 16, 6, none);
  g.rect(14, 8, 17, 22, primary);
  g.thick(15, 21, 9, 25, 2, primary);
  g.thick(8, 25, 6, 18, 2, primary);
  g.thick(16, 21, 22, 25, 2, primary);
  g.thick(23, 25, 25, 18, 2, primary);
  return {15, 14};
}

Pt paint_bucket(Grid& g) {
  g.line(8, 10, 11, 3, secondary, Shade::base);
  g.line(11, 3, 20, 3, secondary, Shade::base);
  g.line(20, 3, 23, 10, secondary, Shade::base);
  g.poly({{7, 10}, {24, 10}, {22, 28}, {9, 28}}, primary);
  // The rim is one column wider than the body on each side and hides the lower ends of the handle.
  g.rect(6, 9, 25, 11, secondary);
  g.rect(8, 19, 23, 20, secondary);
  return {15, 15};
}

Pt paint_wrench(Grid& g) {
  g.thick(5, 26, 19, 12, 3, primary);
  g.disc(22, 9, 6, primary);
  // Cuts the jaw out of the disc from its top down to its centre row. The grip then inks over the
  // start of the shank.
  g.rect(22, 2, 24, 9, none);
  g.thick(5, 26, 10, 21, 3, secondary);
  return {14, 17};
}

Pt paint_shovel(Grid& g) {
  g.rect(11, 2, 20, 4, secondary);
  g.rect(15, 5, 16, 19, wood);
  g.rect(14, 18, 17, 20, secondary);
  g.poly({{9, 20}, {22, 20}, {22, 26}, {16, 30}, {15, 30}, {9, 26}}, primary);
  g.line(15, 22, 15, 27, primary, Shade::shadow);
  return {15, 24};
}

Pt paint_rake(Grid& g) {
  g.rect(15, 8, 16, 29, wood);
  g.rect(14, 26, 17, 29, secondary);
  g.rect(4, 5, 27, 7, primary);
  // Columns 5, 8 and so on to 26 make eight teeth, the outer ones one cell in from the ends of the
  // bar.
  for (int x = 5; x <= 26; x += 3) g.rect(x, 8, x, 12, primary);
  g.rect(13, 4, 18, 9, secondary);
  return {20, 6};
}

Pt paint_net(Grid& g) {
  g.thick(3, 28, 12, 19, 2, secondary);
  g.disc(20, 11, 9, primary);
  // Leaves a hoop 2 cells thick. The cords have to follow this cut or it would erase them.
  g.disc(20, 11, 7, none);
  // k takes -5, -2, 1 and 4, so the mesh has cords at columns 15, 18, 21, 24 and rows 6, 9, 12,
  // 15.
  for (int k = -5; k <= 5; k += 3) {
    g.line(20 + k, 5, 20 + k, 17, string, Shade::base);
    g.line(14, 11 + k, 26, 11 + k, string, Shade::base);
  }
  g.disc(11, 20, 2, secondary);
  return {11, 20};
}

// More tools

Pt paint_chisel(Grid& g) {
  g.thick(3, 24, 10, 17, 5, secondary);
  g.disc(5, 26, 2.5, secondary);
  g.thick(11, 17, 13, 15, 5, steel);
  g.poly({{14, 14}, {18, 18}, {28, 8}, {28, 3}, {24, 4}}, primary);
  g.line(16, 17, 27, 6, primary, Shade::shadow);
  g.line(25, 3, 28, 3, primary, Shade::highlight);
  return {6, 21};
}

Pt paint_shears(Grid& g) {
  g.poly({{15, 16}, {7, 3}, {10, 3}, {17, 15}}, primary);
  g.poly({{16, 16}, {24, 3}, {21, 3}, {14, 15}}, primary);
  g.thick(14, 16, 10, 22, 2, secondary);
  g.thick(16, 16, 21, 22, 2, secondary);
  g.disc(9, 25, 3.8, secondary);
  g.disc(9, 25, 1.6, none);
  g.disc(22, 25, 3.8, secondary);
  g.disc(22, 25, 1.6, none);
  // A centre of 15.5 falls between two cells, so the pivot is even about columns 15 and 16. It
  // covers the crossing of the blades.
  g.disc(15.5, 15.5, 1.4, steel);
  return {15, 11};
}

Pt paint_trowel(Grid& g) {
  g.poly({{3, 3}, {17, 7}, {21, 12}, {16, 19}, {10, 16}}, primary);
  g.line(5, 5, 17, 14, primary, Shade::shadow);
  g.thick(17, 15, 20, 19, 2, steel);
  g.thick(20, 20, 27, 27, 3, secondary);
  return {12, 10};
}

Pt paint_tongs(Grid& g) {
  g.thick(6, 28, 18, 8, 2, primary);
  g.thick(24, 28, 12, 8, 2, primary);
  g.thick(18, 8, 16, 3, 2, primary);
  g.thick(12, 8, 14, 3, 2, primary);
  g.rect(4, 26, 8, 29, secondary);
  g.rect(22, 26, 26, 29, secondary);
  // The arms cross at (15, 13), three quarters of the way up from the grips; the pivot must move
  // with them.
  g.disc(15.5, 13, 1.8, secondary);
  return {15, 12};
}

Pt paint_level(Grid& g) {
  g.rect(2, 11, 29, 19, primary);
  g.rect(2, 11, 4, 19, secondary);
  g.rect(27, 11, 29, 19, secondary);
  g.rect(11, 13, 20, 17, glass);
  g.ellipse(16, 15, 2, 1, white, Shade::base);
  // The marks follow the bubble so that they show across it.
  g.line(15, 13, 15, 17, dark, Shade::base);
  g.line(17, 13, 17, 17, dark, Shade::base);
  return {7, 14};
}

Pt paint_paint_brush(Grid& g) {
  g.thick(3, 27, 12, 18, 3, secondary);
  g.disc(3.5, 28, 1.8, secondary);
  g.thick(12, 16, 16, 12, 5, steel);
  g.poly({{16, 10}, {20, 14}, {28, 9}, {28, 5}, {26, 3}, {22, 3}}, primary);
  for (int k = 0; k < 3; ++k) g.line(18 + 2 * k, 11 - k, 25 + k, 5 + k, primary, Shade::shadow);
  return {7, 23};
}

Pt paint_spoon(Grid& g) {
  // Seven discs from (19, 13) to (25, 7) merge into a bowl slanted along the diagonal, which
  // ellipse, taking just two radii, has no angle for.
  for (int k = 0; k <= 6; ++k) g.disc(19 + k, 13 - k, 5, primary);
  g.disc(22, 8, 2, primary, Shade::highlight);
  g.thick(17, 15, 8, 24, 2, primary);
  g.thick(8, 23, 4, 27, 3, secondary);
  return {21, 11};
}

Pt paint_hoe(Grid& g) {
  g.rect(19, 7, 20, 29, wood);
  g.rect(18, 26, 21, 29, secondary);
  g.rect(7, 4, 22, 7, secondary);
  g.poly({{3, 5}, {10, 5}, {10, 16}, {2, 16}}, primary);
  g.line(3, 15, 9, 15, primary, Shade::highlight);
  return {18, 5};
}

Pt paint_saw(Grid& g) {
  g.poly({{2, 14}, {21, 9}, {21, 21}, {2, 19}}, primary);
  // The blade's lower edge slopes from row 19 to row 21, so teeth right of column 10 sit one row
  // lower to stay attached.
  for (int x = 2; x <= 20; x += 2) g.dot(x, 20 + (x > 10 ? 1 : 0), primary);
  g.line(4, 16, 19, 13, primary, Shade::highlight);
  g.rect(20, 7, 28, 23, secondary);
  g.rect(22, 11, 26, 18, none);
  g.dot(19, 10, steel);
  g.dot(19, 19, steel);
  return {10, 16};
}

// The sickle's blade: a crescent cut from a disc by a smaller one.
Pt paint_sickle(Grid& g) {
  g.disc(14, 13, 10.5, primary);
  // The cutter is shifted down and right by 3.5, so the crescent is about 6.4 cells thick at the
  // upper left and open at the lower right.
  g.disc(17.5, 16.5, 9, none);
  // Trims the blade's lower end flat at row 21. The handle and its collar reach below that and so
  // must come later.
  g.rect(1, 22, 30, 30, none);
  g.thick(9, 21, 6, 28, 3, secondary);
  g.rect(8, 20, 11, 22, steel);
  return {6, 10};
}

// More weapons

Pt paint_chakram(Grid& g) {
  for (int k = 0; k < 8; ++k) {
    const double a = k * pi / 4;
    // Rounding puts each tooth on a whole cell: at 45 degrees 13 * 0.707 = 9.19 gives 9, so the
    // tooth is at (25, 25).
    const int x = 16 + static_cast<int>(std::lround(13 * std::cos(a)));
    const int y = 16 + static_cast<int>(std::lround(13 * std::sin(a)));
    g.disc(x, y, 1.2, primary);
  }
  g.disc(16, 16, 12, primary);
  g.disc(16, 16, 7.5, none);
  g.disc(16, 16, 10, primary, Shade::light);
  // The light disc has just filled the hole, so it is cut here. What remains is a light band from
  // 7.5 to 10 inside a band out to 12.
  g.disc(16, 16, 7.5, none);
  g.rect(4, 14, 6, 18, secondary);
  g.rect(26, 14, 28, 18, secondary);
  return {15, 5};
}

Pt paint_sling(Grid& g) {
  g.line(9, 21, 6, 6, primary);
  g.line(10, 21, 7, 6, primary);
  g.line(23, 21, 9, 5, primary);
  g.line(22, 21, 8, 5, primary);
  g.disc(6.5, 4.5, 2.5, primary);
  g.dot(6, 4, none);
  g.ellipse(16, 23, 8, 4, secondary);
  g.disc(16, 21, 3, steel);
  return {12, 24};
}

Pt paint_bolas(Grid& g) {
  g.line(16, 16, 7, 24, string, Shade::base);
  g.line(16, 16, 25, 24, string, Shade::base);
  g.line(16, 16, 16, 6, string, Shade::base);
  g.disc(7, 24, 4.5, primary);
  g.disc(25, 24, 4.5, primary);
  g.disc(16, 6, 4.5, primary);
  g.disc(16, 16, 2, secondary);
  return {15, 5};
}

Pt paint_scythe(Grid& g) {
  g.thick(16, 29, 22, 3, 2, wood);
  g.thick(13, 18, 19, 17, 2, secondary);
  g.rect(20, 2, 24, 6, secondary);
  g.poly({{21, 3}, {13, 3}, {6, 6}, {2, 11}, {9, 8}, {16, 7}, {21, 7}}, primary);
  g.line(4, 10, 15, 6, primary, Shade::highlight);
  return {21, 3};
}

Pt paint_club(Grid& g) {
  for (int k = 0; k <= 30; ++k) {
    const double t = k / 30.0;
    // The radius grows from 1.8 to 6.4 with the square of t, so the handle stays slim: halfway it
    // is 2.95, where a straight taper would give 4.1. Centres are 0.6 cells apart on each axis,
    // close enough for a smooth outline.
    g.disc(5 + 18 * t, 26 - 18 * t, 1.8 + 4.6 * t * t, primary);
  }
  g.dot(20, 9, primary, Shade::shadow);
  g.dot(16, 14, primary, Shade::shadow);
  g.dot(24, 12, primary, Shade::shadow);
  g.dot(19, 5, primary, Shade::highlight);
  g.thick(3, 26, 7, 22, 3, secondary);
  return {21, 10};
}

Pt paint_cleaver(Grid& g) {
  g.poly({{4, 4}, {22, 4}, {24, 6}, {24, 17}, {6, 19}, {4, 17}}, primary);
  g.disc(19, 8, 1.5, none);
  g.line(5, 17, 23, 15, primary, Shade::highlight);
  g.rect(24, 9, 26, 12, steel);
  g.thick(26, 10, 29, 20, 3, secondary);
  return {12, 10};
}

Pt paint_nail(Grid& g) {
  g.ellipse(8, 8, 5.5, 2.5, secondary);
  g.thick(7, 10, 8, 24, 3, primary);
  g.poly({{7, 24}, {10, 24}, {8, 29}}, primary);
  g.line(7, 12, 7, 23, primary, Shade::highlight);
  g.thick(15, 5, 25, 27, 3, primary);
  g.thick(23, 26, 28, 27, 2, primary);
  g.rect(13, 3, 18, 5, secondary);
  return {8, 16};
}

// A mace: a flanged head fixed on its haft.
Pt paint_mace(Grid& g) {
  g.thick(4, 27, 17, 14, 2, wood);
  g.thick(3, 26, 7, 22, 3, secondary);
  for (int k = 0; k < 8; ++k) {
    // The extra pi / 8 turns the flanges off the axes, so the first ends at (28, 13) rather than
    // straight to the side. The head disc then covers where they meet.
    const double a = k * pi / 4 + pi / 8;
    const int x = 21 + static_cast<int>(std::lround(8 * std::cos(a)));
    const int y = 10 + static_cast<int>(std::lround(8 * std::sin(a)));
    g.thick(21, 10, x, y, 2, primary);
  }
  g.disc(21.5, 10.5, 5, primary);
  g.disc(20, 9, 1.5, primary, Shade::highlight);
  g.rect(16, 14, 18, 16, secondary);
  return {21, 10};
}

}  // namespace assets::item_paint
