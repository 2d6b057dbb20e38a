// Painters of the building, furniture and other icons.

#include <cmath>

#include "assets/item_painters.h"
#include "assets/station_painters.h"

namespace assets::item_paint {

using namespace pixel;

// Building

Pt paint_block(Grid& g) {
  // Calls take effect in order and a later shape covers an earlier one, here and in the painters
  // below. The body therefore comes first, and the six flecks, all inside its 5 to 26 square, land
  // on top of it.
  g.rect(5, 5, 26, 26, primary);
  g.dot(9, 9, secondary);
  g.dot(20, 8, secondary);
  g.dot(13, 14, secondary);
  g.dot(22, 18, secondary);
  g.dot(8, 21, secondary);
  g.dot(16, 23, secondary);
  return {15, 15};
}

// Mortar rows 12 and 19 split the body into three courses of six rows: 6 to 11, 13 to 18 and 20 to
// 25. The upright joints stand at x 12 and 21 in the outer courses and at 8, 17 and 25 in the
// middle one, which gives the staggered bond. Moving a mortar row means moving the ends of the
// joints beside it.
Pt paint_brick(Grid& g) {
  g.rect(4, 6, 27, 25, primary);
  g.line(4, 12, 27, 12, secondary, Shade::base);
  g.line(4, 19, 27, 19, secondary, Shade::base);
  g.line(12, 6, 12, 11, secondary, Shade::base);
  g.line(21, 6, 21, 11, secondary, Shade::base);
  g.line(8, 13, 8, 18, secondary, Shade::base);
  g.line(17, 13, 17, 18, secondary, Shade::base);
  g.line(25, 13, 25, 18, secondary, Shade::base);
  g.line(12, 20, 12, 25, secondary, Shade::base);
  g.line(21, 20, 21, 25, secondary, Shade::base);
  return {7, 8};
}

Pt paint_wall(Grid& g) {
  // The dark slab shows through wherever no panel covers it. Panels at 6 to 14 and 17 to 25 leave
  // 4 to 5, 15 to 16 and 26 to 27, so the border and the gaps between panels are all two pixels
  // wide.
  g.rect(4, 4, 27, 27, primary, Shade::shadow);
  g.rect(6, 6, 14, 14, primary);
  g.rect(17, 6, 25, 14, primary);
  g.rect(6, 17, 14, 25, primary);
  g.rect(17, 17, 25, 25, primary);
  g.dot(4, 4, secondary, Shade::base);
  g.dot(27, 4, secondary, Shade::base);
  g.dot(4, 27, secondary, Shade::base);
  g.dot(27, 27, secondary, Shade::base);
  return {15, 15};
}

Pt paint_platform(Grid& g) {
  g.rect(5, 15, 7, 23, secondary);
  g.rect(24, 15, 26, 23, secondary);
  g.rect(2, 10, 29, 14, primary);
  g.line(9, 12, 14, 12, primary, Shade::shadow);
  return {15, 12};
}

Pt paint_glass(Grid& g) {
  g.rect(5, 4, 26, 27, secondary);
  // The pane is inset by two pixels on each side of the frame colour beneath it, and that
  // remainder is the frame. The returned point (15, 26) lies on its lower edge, not on the pane.
  g.rect(7, 6, 24, 25, primary, Shade::base);
  g.line(10, 12, 15, 7, white, Shade::base);
  g.line(10, 16, 19, 7, white, Shade::base);
  return {15, 26};
}

// Furniture

Pt paint_chair(Grid& g) {
  g.rect(8, 3, 11, 28, primary);
  g.rect(8, 15, 23, 18, primary);
  g.rect(20, 18, 23, 28, primary);
  // The cushion fills the two rows directly above the seat and starts at x 12, just right of the
  // back post, which ends at 11.
  g.rect(12, 13, 23, 14, secondary);
  g.rect(8, 6, 11, 7, secondary);
  return {9, 10};
}

Pt paint_table(Grid& g) {
  g.rect(3, 9, 28, 12, primary);
  g.rect(5, 13, 7, 27, primary);
  g.rect(24, 13, 26, 27, primary);
  // This strip runs from the outer edge of one leg to the outer edge of the other and covers their
  // top two rows, so it has to follow both legs.
  g.rect(5, 13, 26, 14, secondary);
  return {15, 10};
}

Pt paint_bed(Grid& g) {
  g.rect(3, 8, 7, 27, primary);
  g.rect(25, 15, 28, 27, primary);
  g.rect(7, 17, 25, 23, secondary);
  g.ellipse(11, 15, 3, 2, white);
  // The rail is painted last and takes row 23 from the mattress, leaving rows 17 to 22 of it
  // visible.
  g.rect(8, 23, 25, 24, primary);
  return {4, 11};
}

Pt paint_door(Grid& g) {
  g.rect(8, 2, 24, 29, primary);
  g.rect(11, 5, 21, 13, primary, Shade::shadow);
  g.rect(11, 17, 21, 26, primary, Shade::shadow);
  g.rect(8, 6, 9, 8, secondary, Shade::base);
  g.rect(8, 22, 9, 24, secondary, Shade::base);
  // The knob sits in the plain strip between the two sunken panels, which end at row 13 and resume
  // at row 17. A radius of 1.2 around row 15 keeps it clear of both.
  g.disc(21, 15, 1.2, secondary);
  return {20, 15};
}

Pt paint_chest(Grid& g) {
  g.rect(4, 13, 27, 27, primary);
  // The ellipse is centred on the body's top row, so only its upper half, up to row 7, shows as a
  // domed lid. The lower half merges into the body, which has the same colour.
  g.ellipse(15.5, 13, 11.5, 6, primary);
  g.rect(4, 13, 27, 14, secondary);
  // The strap boxes start at row 1, far above the lid, and rely on recolour leaving empty pixels
  // empty. That way the straps end exactly at the lid's curve, where a rect would draw bars up to
  // the top of the icon. They have to come after the lid and the body.
  g.recolour(8, 1, 10, 27, secondary);
  g.recolour(21, 1, 23, 27, secondary);
  g.rect(14, 12, 17, 16, gold);
  return {15, 14};
}

Pt paint_barrel(Grid& g) {
  g.ellipse(16, 16, 10, 13, primary);
  // The ellipse reaches from row 3 to row 29. Clearing these rows at both ends cuts off its round
  // tips and leaves a flat top at row 4 and a flat bottom at row 28.
  g.rect(1, 1, 30, 3, none);
  g.rect(1, 29, 30, 30, none);
  // The hoop boxes span nearly the whole icon, but only the painted pixels take the colour, so the
  // hoops follow the bulge of the barrel without any widths being worked out. The stave lines come
  // later and run across them.
  g.recolour(1, 7, 30, 8, secondary);
  g.recolour(1, 23, 30, 24, secondary);
  g.line(11, 5, 11, 27, primary, Shade::shadow);
  g.line(21, 5, 21, 27, primary, Shade::shadow);
  return {15, 16};
}

Pt paint_lamp(Grid& g) {
  g.rect(15, 14, 16, 25, secondary);
  g.rect(10, 25, 21, 28, secondary);
  // The shade comes after the pole and hides its top, since both meet at row 14. The lit strip
  // then goes on row 15, just under the shade's lower edge.
  g.poly({{10, 4}, {21, 4}, {26, 14}, {5, 14}}, primary);
  g.rect(12, 15, 19, 15, flame, Shade::light);
  return {15, 26};
}

Pt paint_torch(Grid& g) {
  g.poly({{14, 14}, {18, 14}, {17, 29}, {15, 29}}, wood);
  g.poly({{16, 2}, {21, 8}, {20, 13}, {12, 13}, {11, 8}}, primary);
  g.ellipse(16, 10, 2, 2.6, primary, Shade::highlight);
  // The collar is painted last to hide the seam between the flame, which ends at row 13, and the
  // handle, which starts at row 14.
  g.rect(13, 13, 19, 16, secondary);
  return {16, 15};
}

Pt paint_candle(Grid& g) {
  g.rect(12, 12, 19, 26, primary);
  g.ellipse(15.5, 27, 9, 2, secondary);
  g.ellipse(15.5, 7, 2.2, 4, flame);
  g.dot(15, 10, flame, Shade::highlight);
  // The wick pixel goes over the lowest row of the flame, 7 + 4 = 11, directly above the candle's
  // top at row 12.
  g.dot(16, 11, dark, Shade::base);
  return {15, 27};
}

Pt paint_bookcase(Grid& g) {
  g.rect(4, 3, 27, 28, primary);
  g.rect(6, 5, 25, 12, dark, Shade::base);
  g.rect(6, 15, 25, 25, dark, Shade::base);
  // The books in each compartment end on its last row, 12 or 25, and differ only in where they
  // start, so they stand on the shelf with uneven tops. The columns skipped between them, such as
  // 15 and 16 here, let the dark back show.
  g.rect(7, 6, 9, 12, secondary);
  g.rect(10, 7, 12, 12, red);
  g.rect(13, 6, 14, 12, water);
  g.rect(17, 8, 19, 12, leaf);
  g.rect(20, 6, 22, 12, secondary);
  g.rect(7, 17, 9, 25, paper);
  g.rect(10, 16, 12, 25, secondary);
  g.rect(15, 18, 17, 25, red);
  g.rect(18, 17, 20, 25, leaf);
  g.rect(21, 16, 23, 25, water);
  return {11, 20};
}

Pt paint_clock(Grid& g) {
  g.disc(16, 16, 12, primary);
  g.disc(16, 16, 9, paper);
  // The upright hand is 7 pixels long and the level one 5, so the clock reads three. Both stay
  // within the face radius of 9. The four marks below lie 12 pixels from the centre, on the rim.
  g.line(16, 16, 16, 9, dark, Shade::base);
  g.line(16, 16, 21, 16, dark, Shade::base);
  g.dot(16, 4, secondary);
  g.dot(28, 16, secondary);
  g.dot(16, 28, secondary);
  g.dot(4, 16, secondary);
  return {15, 20};
}

Pt paint_banner(Grid& g) {
  g.thick(3, 3, 28, 3, 2, wood);
  // The lower edge runs from (24, 28) up to (16, 23) and down again to (7, 28), which cuts the
  // notch of the swallowtail.
  g.poly({{7, 5}, {24, 5}, {24, 28}, {16, 23}, {7, 28}}, primary);
  g.disc(16, 13, 3.6, secondary);
  return {15, 13};
}

Pt paint_statue(Grid& g) {
  g.rect(8, 24, 23, 29, secondary);
  g.disc(16, 6, 3, primary);
  g.poly({{12, 10}, {20, 10}, {21, 23}, {11, 23}}, primary);
  g.thick(20, 11, 24, 5, 2, primary);
  return {15, 26};
}

Pt paint_painting(Grid& g) {
  g.rect(6, 8, 25, 23, primary);
  g.ellipse(12, 24, 9, 6, leaf);
  g.disc(21, 12, 2.5, white, Shade::base);
  g.rect(3, 5, 28, 7, secondary);
  g.rect(3, 24, 28, 26, secondary);
  g.rect(3, 5, 5, 26, secondary);
  g.rect(26, 5, 28, 26, secondary);
  return {15, 6};
}

Pt paint_bench(Grid& g) {
  g.rect(4, 9, 6, 14, secondary);
  g.rect(25, 9, 27, 14, secondary);
  g.rect(2, 5, 29, 8, primary);
  g.rect(2, 14, 29, 17, primary);
  g.rect(4, 18, 6, 27, primary);
  g.rect(25, 18, 27, 27, primary);
  return {15, 6};
}

Pt paint_piano(Grid& g) {
  g.rect(4, 5, 27, 26, primary);
  g.rect(3, 3, 28, 5, secondary);
  g.rect(6, 15, 25, 19, white);
  // The loop gives x = 7, 10, 13, 16, 19 and 22, six dark keys. Each covers only rows 15 and 16 of
  // the white strip, which goes on down to row 19.
  for (int x = 7; x <= 24; x += 3) g.rect(x, 15, x, 16, dark, Shade::base);
  g.rect(5, 26, 7, 29, secondary);
  g.rect(24, 26, 26, 29, secondary);
  return {15, 10};
}

Pt paint_sink(Grid& g) {
  g.rect(14, 6, 17, 13, secondary);
  g.rect(17, 6, 21, 8, secondary);
  g.poly({{4, 14}, {27, 14}, {23, 23}, {8, 23}}, primary);
  g.rect(13, 23, 18, 29, primary);
  g.rect(7, 14, 24, 15, water, Shade::base);
  return {15, 9};
}

Pt paint_bathtub(Grid& g) {
  g.rect(23, 6, 25, 12, secondary);
  g.rect(19, 6, 25, 8, secondary);
  g.poly({{3, 12}, {28, 12}, {26, 24}, {5, 24}}, primary);
  g.rect(6, 24, 8, 28, secondary);
  g.rect(23, 24, 25, 28, secondary);
  g.rect(5, 13, 26, 14, water, Shade::base);
  return {24, 9};
}

Pt paint_anvil(Grid& g) {
  // The station painter does the whole drawing and this function adds only the point. A change to
  // the station icon therefore changes the item icon too, while the point stays at (16, 9) until
  // it is edited here.
  station_paint::paint_anvil(g);
  return {16, 9};
}

Pt paint_furnace(Grid& g) {
  station_paint::paint_furnace(g);
  return {22, 26};
}

// Other kinds

Pt paint_key(Grid& g) {
  g.disc(8, 16, 6, primary);
  // Clearing the centre turns the disc into a ring. The returned point (7, 11) is about 5.1 from
  // the centre, between the hole's 2.5 and the outer 6, so it falls on the ring itself.
  g.disc(8, 16, 2.5, none);
  g.rect(13, 15, 28, 17, primary);
  g.rect(22, 18, 24, 22, primary);
  g.rect(26, 18, 28, 21, primary);
  g.rect(13, 14, 15, 18, secondary);
  return {7, 11};
}

Pt paint_bag(Grid& g) {
  g.ellipse(16, 20, 11, 9, primary);
  g.poly({{12, 9}, {20, 9}, {18, 12}, {14, 12}}, primary);
  g.poly({{11, 4}, {21, 4}, {19, 9}, {13, 9}}, primary);
  // The tie covers row 9, where the flared mouth above and the narrowing neck below meet, so it
  // comes after both.
  g.rect(12, 9, 20, 11, secondary);
  return {16, 21};
}

Pt paint_summon_orb(Grid& g) {
  g.poly({{9, 24}, {23, 24}, {26, 29}, {6, 29}}, secondary);
  g.disc(16, 13, 9.5, primary);
  g.line(10, 13, 14, 8, primary, Shade::highlight);
  g.line(18, 19, 22, 15, primary, Shade::shadow);
  return {15, 13};
}

Pt paint_summon_idol(Grid& g) {
  g.rect(8, 25, 23, 29, secondary);
  g.rect(10, 5, 21, 25, primary);
  g.rect(7, 3, 9, 8, secondary);
  g.rect(22, 3, 24, 8, secondary);
  g.rect(12, 11, 14, 12, dark, Shade::base);
  g.rect(17, 11, 19, 12, dark, Shade::base);
  g.rect(13, 17, 18, 19, dark, Shade::base);
  return {15, 7};
}

Pt paint_egg(Grid& g) {
  g.ellipse(16, 17, 9, 12, primary);
  g.disc(12, 12, 2, secondary);
  g.disc(19, 20, 2.5, secondary);
  g.disc(13, 23, 1.5, secondary);
  return {19, 11};
}

Pt paint_saddle(Grid& g) {
  g.poly({{3, 7}, {6, 7}, {10, 13}, {21, 13}, {25, 8}, {28, 8}, {27, 16}, {22, 20}, {9, 20}, {4, 15}}, primary);
  g.poly({{9, 20}, {22, 20}, {21, 26}, {10, 26}}, secondary);
  g.line(15, 21, 15, 25, dark, Shade::base);
  g.rect(12, 26, 18, 29, steel);
  // Clearing this block opens the stirrup from above: two side bars two pixels wide and a tread on
  // rows 28 and 29 remain. It must follow the steel rect, which would otherwise fill the gap
  // again.
  g.rect(14, 26, 16, 27, none);
  g.line(8, 16, 23, 16, primary, Shade::light);
  return {24, 12};
}

Pt paint_critter(Grid& g) {
  g.ellipse(14, 20, 9, 7, primary);
  g.disc(22, 13, 5, primary);
  g.rect(19, 4, 20, 9, primary);
  g.rect(23, 3, 24, 9, primary);
  g.ellipse(13, 23, 5, 3, secondary);
  g.rect(7, 26, 10, 28, secondary);
  g.rect(17, 26, 20, 28, secondary);
  g.dot(24, 12, dark, Shade::base);
  return {22, 15};
}

Pt paint_fish(Grid& g) {
  // The tail and both fins come before the body so that the ellipse hides their inner edges. The
  // tail's tip at x 8, for instance, lies under the body, which begins at x 5.
  g.poly({{2, 9}, {8, 16}, {2, 23}}, secondary);
  g.poly({{10, 11}, {19, 11}, {13, 5}}, secondary);
  g.poly({{12, 21}, {18, 21}, {13, 26}}, secondary);
  g.ellipse(16, 16, 11, 6, primary);
  g.line(21, 12, 21, 20, primary, Shade::shadow);
  g.dot(24, 14, dark, Shade::base);
  g.line(27, 18, 25, 18, dark, Shade::base);
  return {13, 16};
}

Pt paint_insect(Grid& g) {
  // The legs leave the body at rows 14, 19 and 24 and end at rows 12, 18 and 24. The front pair
  // thus points up and the last pair runs level. They are drawn first so that the body covers
  // their inner ends at x 9 and 22.
  for (int k = 0; k < 3; ++k) {
    g.line(9, 14 + 5 * k, 4, 12 + 6 * k, dark, Shade::base);
    g.line(22, 14 + 5 * k, 27, 12 + 6 * k, dark, Shade::base);
  }
  g.line(14, 5, 11, 2, dark, Shade::base);
  g.line(17, 5, 20, 2, dark, Shade::base);
  g.disc(15.5, 8, 4, secondary);
  g.ellipse(15.5, 19, 8, 9, primary);
  // The body is centred on 15.5, between two columns, so its middle seam needs both 15 and 16 to
  // stay symmetric. The same holds for other shapes here that are centred on 15.5.
  g.line(15, 11, 15, 27, dark, Shade::base);
  g.line(16, 11, 16, 27, dark, Shade::base);
  g.disc(11.5, 17, 1.6, secondary);
  g.disc(19.5, 22, 1.6, secondary);
  return {20, 15};
}

Pt paint_frog(Grid& g) {
  g.ellipse(7, 27, 4, 2, primary);
  g.ellipse(24, 27, 4, 2, primary);
  g.ellipse(15.5, 20, 11, 7, primary);
  g.disc(9, 11, 4, primary);
  g.disc(22, 11, 4, primary);
  g.disc(9, 11, 2, white, Shade::base);
  g.disc(22, 11, 2, white, Shade::base);
  g.dot(9, 11, dark, Shade::base);
  g.dot(22, 11, dark, Shade::base);
  g.ellipse(15.5, 23, 6, 3, secondary);
  g.line(11, 17, 20, 17, dark, Shade::base);
  return {15, 23};
}

Pt paint_snail(Grid& g) {
  // The feelers come first because their lower ends, (24, 18) and (27, 18), fall inside the head
  // disc of radius 3 around (25, 20), which then hides them.
  g.line(24, 18, 23, 11, secondary, Shade::base);
  g.line(27, 18, 29, 12, secondary, Shade::base);
  g.ellipse(16, 25, 13, 3, secondary);
  g.disc(25, 20, 3, secondary);
  // The shell is a stack of discs on one centre, painted from large to small with alternating
  // shades. Each disc leaves a ring of the previous one visible, so in another order the larger
  // discs would swallow the smaller.
  g.disc(13, 16, 9, primary);
  g.disc(13, 16, 5.5, primary, Shade::shadow);
  g.disc(13, 16, 3.5, primary);
  g.disc(13, 16, 1.3, primary, Shade::shadow);
  g.dot(26, 19, dark, Shade::base);
  return {9, 10};
}

Pt paint_bird(Grid& g) {
  g.poly({{7, 9}, {9, 3}, {13, 8}}, primary);
  g.poly({{24, 9}, {22, 3}, {18, 8}}, primary);
  g.ellipse(15.5, 17, 10, 12, primary);
  g.ellipse(7, 19, 3, 7, secondary);
  g.ellipse(24, 19, 3, 7, secondary);
  g.disc(11.5, 13, 3.5, white, Shade::base);
  g.disc(19.5, 13, 3.5, white, Shade::base);
  g.disc(11.5, 13, 1.4, dark, Shade::base);
  g.disc(19.5, 13, 1.4, dark, Shade::base);
  g.poly({{14, 17}, {17, 17}, {15, 20}}, gold);
  g.rect(11, 28, 13, 29, gold);
  g.rect(18, 28, 20, 29, gold);
  return {15, 24};
}

Pt paint_light_orb(Grid& g) {
  // The straight rays stop at 5 and resume at 27, while the orb of radius 8 covers 8 to 24, which
  // leaves a two-pixel gap. The diagonal rays end about 11.3 from the centre and do not touch the
  // orb either.
  g.line(16, 2, 16, 5, primary, Shade::light);
  g.line(16, 27, 16, 30, primary, Shade::light);
  g.line(2, 16, 5, 16, primary, Shade::light);
  g.line(27, 16, 30, 16, primary, Shade::light);
  g.line(6, 6, 8, 8, secondary, Shade::base);
  g.line(26, 6, 24, 8, secondary, Shade::base);
  g.line(6, 26, 8, 24, secondary, Shade::base);
  g.line(26, 26, 24, 24, secondary, Shade::base);
  g.disc(16, 16, 8, primary);
  g.disc(14, 14, 3, primary, Shade::highlight);
  return {17, 18};
}

Pt paint_minecart(Grid& g) {
  g.poly({{4, 9}, {27, 9}, {24, 23}, {7, 23}}, primary);
  g.rect(3, 8, 28, 10, secondary);
  g.disc(10, 25, 3, secondary);
  g.disc(21, 25, 3, secondary);
  g.dot(10, 25, dark, Shade::base);
  g.dot(21, 25, dark, Shade::base);
  return {15, 15};
}

Pt paint_gear(Grid& g) {
  // Eight teeth, each 3 by 3 pixels, stand 45 degrees apart at distance 11. For k = 0 the centre
  // is (27, 16); for k = 1 the offset 7.78 rounds to 8 and gives (24, 24). Rounding treats
  // negative offsets alike, so opposite teeth mirror each other, where a bare cast would shorten
  // the diagonals to 7.
  for (int k = 0; k < 8; ++k) {
    const double a = k * pi / 4;
    const int cx = 16 + static_cast<int>(std::lround(11 * std::cos(a)));
    const int cy = 16 + static_cast<int>(std::lround(11 * std::sin(a)));
    g.rect(cx - 1, cy - 1, cx + 1, cy + 1, primary);
  }
  // The disc of radius 10 joins the teeth by covering their inner parts. The hub goes on top, and
  // the hole is cleared last because it has to pass through both.
  g.disc(16, 16, 10, primary);
  g.disc(16, 16, 5.5, secondary);
  g.disc(16, 16, 2.5, none);
  return {15, 9};
}

Pt paint_lever(Grid& g) {
  g.thick(15, 22, 23, 6, 2, primary);
  g.disc(24, 5, 3, red);
  // The base is painted after the stick, so the stick's foot at row 22 disappears into it.
  g.rect(6, 22, 25, 28, secondary);
  return {10, 25};
}

Pt paint_gadget(Grid& g) {
  g.line(20, 10, 24, 3, steel, Shade::base);
  g.disc(24, 3, 1.3, red);
  g.rect(6, 10, 25, 27, primary);
  g.rect(9, 13, 22, 19, secondary);
  g.dot(17, 23, dark, Shade::base);
  g.dot(20, 23, dark, Shade::base);
  return {11, 23};
}

Pt paint_music_box(Grid& g) {
  g.poly({{5, 13}, {26, 13}, {24, 4}, {7, 4}}, secondary);
  g.rect(5, 14, 26, 27, primary);
  g.rect(26, 19, 29, 20, steel);
  g.rect(28, 17, 29, 22, steel);
  g.rect(9, 17, 22, 18, secondary);
  g.rect(28, 3, 28, 10, dark, Shade::base);
  g.rect(29, 3, 30, 4, dark, Shade::base);
  g.disc(27, 11, 1.2, dark, Shade::base);
  return {15, 22};
}

// More objects

Pt paint_bell(Grid& g) {
  g.disc(15.5, 5, 2.5, secondary);
  g.disc(15.5, 5, 1, none);
  g.poly({{11, 8}, {20, 8}, {22, 14}, {26, 23}, {5, 23}, {9, 14}}, primary);
  g.disc(15.5, 9, 4.5, primary);
  g.rect(4, 22, 27, 24, primary, Shade::light);
  g.disc(15.5, 26, 2.4, secondary);
  g.line(12, 11, 8, 21, primary, Shade::highlight);
  return {19, 17};
}

Pt paint_wind_chime(Grid& g) {
  g.rect(4, 4, 27, 6, secondary);
  g.line(15, 1, 15, 3, string, Shade::base);
  // Each entry holds a tube's left column and its last row. The entry {6, 20} gives a tube over x
  // 6 to 8 and rows 10 to 20, hung by a string in its middle column, 7. Columns 14 to 18 stay free
  // for the central string and its weight.
  static constexpr int tubes[4][2] = {{6, 20}, {11, 25}, {19, 23}, {24, 18}};
  for (const auto& t : tubes) {
    g.line(t[0] + 1, 7, t[0] + 1, 9, string, Shade::base);
    g.rect(t[0], 10, t[0] + 2, t[1], primary);
  }
  g.line(15, 7, 15, 22, string, Shade::base);
  g.rect(14, 23, 17, 28, secondary);
  return {12, 16};
}

Pt paint_letter(Grid& g) {
  g.rect(3, 8, 28, 24, primary);
  g.line(3, 8, 15, 17, primary, Shade::shadow);
  g.line(28, 8, 16, 17, primary, Shade::shadow);
  g.line(3, 24, 12, 16, primary, Shade::light);
  g.line(28, 24, 19, 16, primary, Shade::light);
  // The seal goes last because it covers the place where the two dark flap lines meet, at (15, 17)
  // and (16, 17).
  g.disc(15.5, 17, 2.6, secondary);
  return {22, 20};
}

Pt paint_ticket(Grid& g) {
  g.rect(3, 9, 28, 22, primary);
  // Both discs are centred on the ticket's outermost columns, 3 and 28, so only their inner halves
  // bite into the paper and form the notches.
  g.disc(3, 15.5, 2, none);
  g.disc(28, 15.5, 2, none);
  // The perforation gets dots at y = 10, 12 and so on to 20, since 22 is past the limit. The
  // returned point (24, 14) lies on the stub to the right of it.
  for (int y = 10; y <= 21; y += 2) g.dot(21, y, primary, Shade::shadow);
  g.rect(6, 12, 17, 13, secondary);
  g.rect(6, 16, 14, 16, dark, Shade::base);
  g.rect(6, 19, 16, 19, dark, Shade::base);
  return {24, 14};
}

Pt paint_playing_cards(Grid& g) {
  g.poly({{2, 10}, {13, 4}, {21, 20}, {10, 26}}, primary);
  g.poly({{9, 7}, {20, 4}, {24, 23}, {13, 26}}, primary, Shade::light);
  // The front card covers most of the two tilted ones, which therefore come first. The slightly
  // smaller rect that follows leaves a one-pixel edge in a different shade. The returned point (5,
  // 11) is on the rearmost card.
  g.rect(14, 5, 27, 28, white);
  g.rect(15, 6, 26, 27, white, Shade::base);
  g.disc(19.5, 15, 2.2, secondary);
  g.disc(22.5, 15, 2.2, secondary);
  g.poly({{18, 16}, {24, 16}, {21, 21}}, secondary);
  g.dot(16, 8, secondary, Shade::base);
  g.dot(25, 25, secondary, Shade::base);
  return {5, 11};
}

Pt paint_sheet_music(Grid& g) {
  g.rect(5, 3, 26, 28, primary);
  // Each pass draws four lines two rows apart: 7, 9, 11 and 13, then 18, 20, 22 and 24.
  for (const int top : {7, 18})
    for (int y = top; y <= top + 6; y += 2) g.rect(7, y, 24, y, dark, Shade::base);
  static constexpr int notes[4][2] = {{10, 12}, {15, 10}, {20, 23}, {13, 21}};
  // A note is the centre of its head, and the stem stands one column to the right and rises five
  // rows. For {10, 12} the stem is at x 11, rows 7 to 12.
  for (const auto& n : notes) {
    g.ellipse(n[0], n[1], 1.5, 1, secondary, Shade::base);
    g.rect(n[0] + 1, n[1] - 5, n[0] + 1, n[1], secondary, Shade::base);
  }
  // The darker strip comes last and covers the ends of the staff lines at x 23 and 24.
  g.rect(23, 3, 26, 28, primary, Shade::shadow);
  return {19, 14};
}

Pt paint_drum(Grid& g) {
  g.rect(4, 9, 27, 25, primary);
  g.ellipse(15.5, 25, 11.5, 3.5, primary);
  g.ellipse(15.5, 9, 11.5, 3.5, paper);
  g.rect(4, 11, 27, 12, secondary);
  g.rect(4, 23, 27, 24, secondary);
  // Each pass crosses two strings into an X three columns wide, for x = 6, 12, 18 and 24. The last
  // one ends at 27, the drum's right edge, and rows 13 to 22 keep them all between the two bands.
  for (int x = 6; x <= 24; x += 6) {
    g.line(x, 13, x + 3, 22, string, Shade::base);
    g.line(x + 3, 13, x, 22, string, Shade::base);
  }
  g.thick(22, 6, 28, 1, 2, wood);
  return {8, 17};
}

Pt paint_vase(Grid& g) {
  g.disc(15.5, 19, 9.5, primary);
  g.rect(12, 5, 19, 12, primary);
  g.rect(9, 3, 22, 5, secondary);
  g.rect(11, 27, 20, 29, secondary);
  // As the box is wider than the vase, recolour makes the band follow its round outline. The
  // highlight is drawn afterwards and runs across the band.
  g.recolour(1, 17, 30, 18, secondary);
  g.line(10, 13, 8, 22, primary, Shade::highlight);
  return {20, 22};
}

Pt paint_chandelier(Grid& g) {
  g.line(15, 1, 15, 6, steel, Shade::base);
  g.line(16, 1, 16, 6, steel, Shade::base);
  g.disc(15.5, 8, 2.5, primary);
  g.rect(15, 9, 16, 22, primary);
  g.thick(3, 16, 28, 16, 2, primary);
  g.disc(15.5, 23, 2.5, secondary);
  // The value x is the left column of a candle two pixels wide, and its holder sticks out one
  // pixel on either side, so x = 27 uses columns 26 to 29. The flame is two pixels wide on row 9
  // and one on row 8.
  for (const int x : {3, 9, 21, 27}) {
    g.rect(x - 1, 14, x + 2, 15, secondary);
    g.rect(x, 10, x + 1, 13, white);
    g.dot(x, 8, flame, Shade::highlight);
    g.dot(x + 1, 9, flame);
    g.dot(x, 9, flame);
  }
  return {15, 17};
}

Pt paint_lantern(Grid& g) {
  g.disc(15.5, 4, 3, secondary);
  g.disc(15.5, 4, 1.5, none);
  g.poly({{10, 7}, {21, 7}, {24, 11}, {7, 11}}, primary);
  g.rect(8, 12, 23, 24, glass);
  g.rect(8, 12, 9, 24, primary);
  g.rect(22, 12, 23, 24, primary);
  g.rect(15, 12, 16, 14, primary);
  g.ellipse(15.5, 19, 2.5, 3.5, flame);
  g.dot(15, 18, flame, Shade::highlight);
  g.rect(6, 25, 25, 28, primary);
  g.rect(6, 25, 25, 25, secondary);
  return {10, 27};
}

Pt paint_trophy(Grid& g) {
  // The handles are made into rings before the cup is drawn. The cup then covers their inner
  // sides, and clearing the holes cannot take a bite out of it.
  g.disc(6, 9, 4, primary);
  g.disc(6, 9, 2, none);
  g.disc(25, 9, 4, primary);
  g.disc(25, 9, 2, none);
  g.poly({{7, 3}, {24, 3}, {22, 14}, {16, 19}, {15, 19}, {9, 14}}, primary);
  g.rect(14, 18, 17, 23, primary);
  g.line(10, 5, 11, 13, primary, Shade::highlight);
  g.rect(8, 24, 23, 29, secondary);
  g.rect(12, 26, 19, 27, gold, Shade::base);
  return {17, 8};
}

// A pipe whistle: a tube with finger holes and a mouthpiece at its end.
Pt paint_whistle(Grid& g) {
  g.thick(4, 24, 22, 6, 5, primary);
  g.thick(22, 5, 27, 1, 4, secondary);
  g.rect(19, 8, 21, 10, dark, Shade::base);
  // The tube rises one row per column, so each hole moves 4 right and 4 up: (8, 21), (12, 17),
  // (16, 13). A change to the tube's slope has to be made here as well.
  for (int k = 0; k < 3; ++k) g.rect(8 + 4 * k, 21 - 4 * k, 9 + 4 * k, 22 - 4 * k, dark, Shade::base);
  return {6, 25};
}

// A treasure map: a sheet with a dotted route to a cross.
Pt paint_map(Grid& g) {
  g.poly({{3, 5}, {12, 3}, {20, 6}, {28, 4}, {28, 26}, {20, 28}, {12, 25}, {3, 27}}, primary);
  // The creases stand at x 12 and 20, where the sheet's upper and lower edges have corners, so the
  // zigzag outline reads as folded panels.
  g.line(12, 4, 12, 25, primary, Shade::shadow);
  g.line(20, 6, 20, 27, primary, Shade::light);
  // The dots climb from (6, 22) to (19, 11) and stop just short of the cross, whose strokes cover
  // x 21 to 25 and y 7 to 11.
  for (const Pt p : {Pt{6, 22}, Pt{8, 19}, Pt{11, 17}, Pt{14, 15}, Pt{17, 14}, Pt{19, 11}})
    g.dot(p.x, p.y, secondary, Shade::base);
  g.line(21, 7, 25, 11, red, Shade::base);
  g.line(25, 7, 21, 11, red, Shade::base);
  return {6, 8};
}

Pt paint_dresser(Grid& g) {
  g.rect(4, 5, 27, 27, primary);
  g.rect(3, 4, 28, 6, secondary);
  // The drawers cover rows 8 to 12, 15 to 19 and 22 to 26, with two rows of the body left between
  // them. The handle is on each drawer's middle row, y + 2.
  for (const int y : {8, 15, 22}) {
    g.rect(6, y, 25, y + 4, primary, Shade::light);
    g.rect(14, y + 2, 17, y + 2, secondary);
  }
  g.rect(5, 28, 7, 29, secondary);
  g.rect(24, 28, 26, 29, secondary);
  return {22, 10};
}

Pt paint_compass(Grid& g) {
  g.disc(15.5, 17, 12, primary);
  g.disc(15.5, 17, 9, paper);
  g.poly({{15, 8}, {18, 17}, {15, 17}}, red);
  // This half of the needle is the red one turned by 180 degrees about (15.5, 17): (15, 8) becomes
  // (16, 26) and (18, 17) becomes (13, 17). Both halves have to change together, and the pivot
  // covers their joint.
  g.poly({{16, 26}, {13, 17}, {16, 17}}, secondary);
  g.disc(15.5, 17, 1.2, dark, Shade::base);
  g.rect(14, 2, 17, 5, primary);
  return {6, 16};
}

Pt paint_spyglass(Grid& g) {
  g.thick(3, 22, 10, 18, 5, primary);
  g.thick(11, 16, 19, 11, 4, primary);
  g.thick(20, 10, 26, 6, 3, primary);
  // The bands straddle the joints of the tubes, between x 10 and 11 and between 19 and 20, and
  // hide the step where the width drops from 5 to 4 and then to 3. They must be drawn after all
  // three tubes.
  g.rect(10, 15, 11, 21, secondary);
  g.rect(19, 9, 20, 14, secondary);
  g.disc(3.5, 23, 2.5, glass);
  return {14, 14};
}

Pt paint_campfire(Grid& g) {
  g.thick(3, 27, 27, 21, 3, secondary);
  g.thick(4, 21, 27, 27, 3, secondary);
  // The fire covers the crossing of the logs and is built from the outside in: flame, inner
  // tongue, bright core. The returned point (24, 22) lies on the end of the first log, clear of
  // the fire.
  g.poly({{16, 2}, {22, 11}, {24, 19}, {20, 24}, {11, 24}, {7, 19}, {9, 11}, {12, 14}}, flame);
  g.poly({{16, 9}, {20, 17}, {18, 23}, {13, 23}, {11, 18}}, primary);
  g.disc(15.5, 20, 2.5, flame, Shade::highlight);
  return {24, 22};
}

Pt paint_teapot(Grid& g) {
  g.ellipse(14, 19, 10, 8, primary);
  g.rect(8, 9, 20, 12, primary);
  g.disc(14, 7, 2, secondary);
  g.thick(23, 16, 29, 9, 2, primary);
  g.disc(4, 18, 4, secondary);
  g.disc(4, 18, 2, none);
  g.rect(5, 27, 23, 28, secondary);
  return {14, 19};
}

Pt paint_ox(Grid& g) {
  g.ellipse(17, 15, 11, 7, primary);
  g.rect(8, 19, 10, 28, primary);
  g.rect(23, 19, 25, 28, primary);
  g.ellipse(6, 12, 5, 4.5, primary);
  g.poly({{2, 8}, {1, 3}, {5, 6}}, white);
  g.poly({{9, 8}, {11, 3}, {11, 8}}, white);
  g.rect(8, 27, 10, 28, dark, Shade::base);
  g.rect(23, 27, 25, 28, dark, Shade::base);
  g.rect(14, 9, 22, 11, secondary);
  g.dot(4, 12, dark, Shade::base);
  return {18, 15};
}

Pt paint_jack_o_lantern(Grid& g) {
  g.ellipse(15.5, 18, 13, 10, primary);
  g.rect(14, 4, 17, 8, secondary);
  // The ribs are shaded before the face is cut, since they pass through the eyes and the mouth and
  // would otherwise darken them.
  g.recolour(9, 8, 10, 28, primary, Shade::shadow);
  g.recolour(21, 8, 22, 28, primary, Shade::shadow);
  g.poly({{8, 13}, {12, 13}, {10, 16}}, flame);
  g.poly({{19, 13}, {23, 13}, {21, 16}}, flame);
  g.poly({{7, 20}, {24, 20}, {21, 25}, {10, 25}}, flame);
  // The teeth are blocks in the body's colour laid over the mouth, one hanging from its upper edge
  // at row 20 and one standing on its lower edge at row 25.
  g.rect(13, 20, 14, 21, primary);
  g.rect(17, 24, 18, 25, primary);
  return {26, 17};
}

Pt paint_ladder(Grid& g) {
  g.line(8, 1, 8, 30, secondary);
  g.line(23, 1, 23, 30, secondary);
  g.line(9, 1, 9, 30, secondary, Shade::shadow);
  g.line(22, 1, 22, 30, secondary, Shade::shadow);
  // Five rungs of three rows start at y = 3, 9, 15, 21 and 27, and the last ends at row 29. They
  // are drawn after the rails and pass in front of them.
  for (int y = 3; y <= 27; y += 6) g.rect(7, y, 24, y + 2, primary);
  return {15, 16};
}

Pt paint_wreath(Grid& g) {
  g.disc(15.5, 15.5, 13, primary);
  g.disc(15.5, 15.5, 7, none);
  // Ten dots stand 36 degrees apart at distance 10, the middle of the ring between radius 7 and
  // 13. The first is centred at (25.5, 15.5). The bow is painted afterwards and covers those near
  // the bottom.
  for (int k = 0; k < 10; ++k) {
    const double a = k * pi / 5;
    g.disc(15.5 + 10 * std::cos(a), 15.5 + 10 * std::sin(a), 1.6, primary, Shade::shadow);
  }
  g.poly({{15, 24}, {10, 30}, {13, 30}, {16, 26}, {19, 30}, {22, 30}, {17, 24}}, secondary);
  g.disc(15.5, 24, 2.5, secondary);
  return {6, 12};
}

Pt paint_ribbon(Grid& g) {
  g.poly({{15, 13}, {3, 5}, {2, 20}}, primary);
  // The right side mirrors the left one, each x becoming 31 - x: 15, 3 and 2 turn into 16, 28 and
  // 29. The tails follow the same rule, so edits have to be made in pairs to keep the bow
  // symmetric.
  g.poly({{16, 13}, {28, 5}, {29, 20}}, primary);
  g.poly({{14, 16}, {8, 29}, {11, 29}, {15, 22}}, primary);
  g.poly({{17, 16}, {23, 29}, {20, 29}, {16, 22}}, primary);
  g.rect(13, 11, 18, 17, secondary);
  return {6, 12};
}

Pt paint_carpet(Grid& g) {
  g.poly({{2, 12}, {16, 8}, {29, 12}, {29, 21}, {16, 24}, {2, 21}}, primary);
  g.poly({{5, 14}, {16, 11}, {26, 14}, {26, 19}, {16, 21}, {5, 19}}, secondary);
  g.poly({{9, 16}, {16, 14}, {22, 16}, {16, 18}}, primary);
  // The x values are multiples of 3 and alternate between odd and even, so the fringe dots
  // alternate between rows 24 and 23, beginning with (3, 24).
  for (int x = 3; x <= 28; x += 3) g.dot(x, 23 + (x % 2), string, Shade::base);
  g.ellipse(7, 27, 4, 2, white);
  g.ellipse(24, 27, 5, 2, white);
  return {16, 15};
}

Pt paint_bellows(Grid& g) {
  g.poly({{3, 12}, {20, 6}, {24, 15}, {20, 24}, {3, 19}}, primary);
  g.poly({{4, 14}, {19, 9}, {22, 15}, {19, 21}, {4, 17}}, secondary);
  g.rect(24, 13, 29, 17, steel);
  g.thick(2, 8, 6, 13, 2, wood);
  g.thick(2, 23, 6, 18, 2, wood);
  return {12, 15};
}

Pt paint_pump(Grid& g) {
  g.rect(10, 8, 17, 27, primary);
  g.rect(6, 26, 21, 29, secondary);
  g.rect(17, 12, 26, 14, primary);
  g.rect(24, 15, 26, 18, primary);
  g.thick(13, 7, 27, 2, 2, secondary);
  g.rect(9, 6, 18, 8, secondary);
  g.dot(25, 20, water);
  g.dot(25, 22, water);
  return {13, 18};
}

Pt paint_weapon_rack(Grid& g) {
  g.rect(3, 24, 28, 27, primary);
  g.rect(3, 8, 28, 10, primary);
  g.rect(4, 10, 5, 24, primary);
  g.rect(26, 10, 27, 24, primary);
  // The weapons are drawn after the frame, so they stand in front of both rails. Each head in turn
  // follows its shaft and hides the shaft's upper end.
  g.thick(9, 23, 10, 3, 2, steel);
  g.rect(8, 18, 12, 19, secondary);
  g.thick(16, 23, 16, 5, 2, wood);
  g.poly({{14, 5}, {16, 1}, {19, 5}}, steel);
  g.thick(22, 23, 22, 7, 2, wood);
  g.rect(20, 4, 25, 8, steel);
  return {5, 25};
}

Pt paint_bobber(Grid& g) {
  g.line(15, 1, 15, 4, string, Shade::base);
  g.rect(15, 4, 16, 8, secondary);
  g.disc(15.5, 17, 9, primary);
  // The disc covers rows 8 to 26, so a box from row 18 down turns its lower half white and keeps
  // the upper half in the first colour. The peg has to come after this, or its top rows would turn
  // white too.
  g.recolour(5, 18, 26, 27, white);
  g.rect(15, 26, 16, 29, secondary);
  return {11, 12};
}

Pt paint_checkerboard(Grid& g) {
  g.rect(3, 6, 28, 27, secondary);
  // Squares are 6 wide and 5 high, starting at (5, 8), and are white where r + c is even. The two
  // pieces stand on the squares (1, 1) and (2, 2), both white, and the returned point lies on (0,
  // 0).
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g.rect(5 + 6 * c, 8 + 5 * r, 10 + 6 * c, 12 + 5 * r, (r + c) % 2 ? primary : white);
  g.disc(13, 15, 1.5, dark, Shade::base);
  g.disc(19, 20, 1.5, red, Shade::base);
  return {7, 9};
}

Pt paint_piston(Grid& g) {
  g.rect(7, 14, 24, 29, primary);
  g.rect(6, 14, 25, 16, secondary);
  g.rect(6, 27, 25, 29, secondary);
  g.rect(14, 3, 17, 13, steel);
  // The head overlaps the rod on rows 3 and 4, so it is drawn after it and appears to sit on its
  // end.
  g.rect(10, 1, 21, 4, secondary);
  g.line(11, 18, 11, 25, primary, Shade::highlight);
  return {19, 21};
}

Pt paint_fish_bowl(Grid& g) {
  g.disc(15.5, 17, 12, glass);
  // Clearing rows 1 to 6 cuts the top off the sphere to open the bowl. It has to come before the
  // rim, part of which lies on those rows.
  g.rect(1, 1, 30, 6, none);
  g.ellipse(15.5, 6.5, 7, 1.5, primary);
  g.rect(4, 16, 27, 27, water);
  g.recolour(1, 1, 30, 15, glass);
  g.ellipse(15.5, 17, 11.5, 1, water, Shade::light);
  g.ellipse(14, 21, 4, 2.2, secondary);
  g.poly({{18, 21}, {21, 18}, {21, 24}}, secondary);
  g.dot(12, 20, dark, Shade::base);
  g.rect(7, 28, 24, 29, primary);
  return {7, 11};
}

Pt paint_mouse(Grid& g) {
  g.ellipse(15, 20, 9, 6, primary);
  g.poly({{22, 15}, {29, 20}, {22, 24}}, primary);
  g.disc(20, 13, 3.2, primary);
  g.disc(20, 13, 1.6, secondary);
  g.dot(25, 18, dark, Shade::base);
  g.dot(29, 20, secondary, Shade::base);
  g.thick(6, 22, 2, 14, 1, secondary);
  g.rect(10, 26, 12, 27, secondary);
  g.rect(18, 26, 20, 27, secondary);
  return {13, 19};
}

// The crafting stations, drawn by the painters of their station icons

Pt paint_adamantite_forge(Grid& g) {
  station_paint::paint_adamantite_forge(g);
  return {7, 14};
}

Pt paint_titanium_forge(Grid& g) {
  station_paint::paint_titanium_forge(g);
  return {21, 13};
}

// The work bench and the alchemy station show the item's second colour on
// the bench's stretcher, and the blender its first in the jar.
Pt paint_work_bench(Grid& g) {
  station_paint::paint_work_bench(g);
  g.recolour(5, 23, 26, 24, secondary);
  return {14, 14};
}

Pt paint_keg(Grid& g) {
  station_paint::paint_keg(g);
  return {12, 12};
}

Pt paint_tinkerers_workshop(Grid& g) {
  station_paint::paint_tinkerers_workshop(g);
  return {14, 14};
}

Pt paint_loom(Grid& g) {
  station_paint::paint_loom(g);
  return {5, 10};
}

Pt paint_blend_o_matic(Grid& g) {
  station_paint::paint_blend_o_matic(g);
  // The recolouring has to follow the station painter, since it works on pixels that are already
  // there. The returned point (19, 24) is below this box, so it does not lie on the recoloured
  // area.
  g.recolour(10, 12, 21, 20, primary);
  return {19, 24};
}

Pt paint_sawmill(Grid& g) {
  station_paint::paint_sawmill(g);
  return {6, 20};
}

Pt paint_alchemy_station(Grid& g) {
  station_paint::paint_alchemy_station(g);
  // This is the same box as in paint_work_bench. If the stretcher moves in either station drawing,
  // the matching box has to be adjusted by hand.
  g.recolour(5, 23, 26, 24, secondary);
  return {14, 14};
}

Pt paint_bone_welder(Grid& g) {
  station_paint::paint_bone_welder(g);
  return {8, 19};
}

Pt paint_cooking_pot(Grid& g) {
  station_paint::paint_cooking_pot(g);
  return {9, 16};
}

Pt paint_ancient_manipulator(Grid& g) {
  station_paint::paint_ancient_manipulator(g);
  return {19, 26};
}

Pt paint_crystal_ball(Grid& g) {
  station_paint::paint_crystal_ball(g);
  return {9, 15};
}

Pt paint_imbuing_station(Grid& g) {
  station_paint::paint_imbuing_station(g);
  return {14, 14};
}

Pt paint_meat_grinder(Grid& g) {
  station_paint::paint_meat_grinder(g);
  return {12, 15};
}

Pt paint_solidifier(Grid& g) {
  station_paint::paint_solidifier(g);
  return {24, 20};
}

Pt paint_hellforge(Grid& g) {
  station_paint::paint_hellforge(g);
  return {7, 14};
}

Pt paint_living_loom(Grid& g) {
  // The point equals the one in paint_loom, but nothing links the two, so each has to be kept in
  // step with its own station drawing.
  station_paint::paint_living_loom(g);
  return {5, 10};
}

Pt paint_dye_vat(Grid& g) {
  station_paint::paint_dye_vat(g);
  return {14, 20};
}

Pt paint_sky_mill(Grid& g) {
  station_paint::paint_sky_mill(g);
  return {15, 22};
}

Pt paint_heavy_work_bench(Grid& g) {
  station_paint::paint_heavy_work_bench(g);
  return {15, 14};
}

Pt paint_autohammer(Grid& g) {
  station_paint::paint_autohammer(g);
  return {20, 25};
}

}  // namespace assets::item_paint
