// Painters of the consumable, ammunition and material icons.

#include <cmath>

#include "assets/item_painters.h"

namespace assets::item_paint {

using namespace pixel;

// Consumables

Pt paint_potion(Grid& g) {
  g.disc(16, 20, 9, glass);
  g.rect(13, 6, 19, 12, glass);
  // With radius 7.6 inside 9, the liquid leaves a glass wall of about 1.4 cells.
  g.disc(16, 20, 7.6, primary);
  // Turns the liquid above row 16 back into glass, which gives it a level surface. A rect here
  // would also fill the empty cells beside the neck. The stopper comes afterwards because it lies
  // inside this area and would turn to glass as well.
  g.recolour(1, 1, 30, 15, glass);
  g.rect(12, 3, 20, 6, secondary);
  g.rect(10, 17, 11, 19, white, Shade::base);
  return {19, 23};
}

Pt paint_flask(Grid& g) {
  g.poly({{13, 5}, {19, 5}, {19, 12}, {27, 28}, {5, 28}, {13, 12}}, glass);
  // Stops one row above the base of the glass and one column inside its lower corners, so the
  // vessel still shows round the liquid.
  g.poly({{9, 19}, {23, 19}, {26, 27}, {6, 27}}, primary);
  g.rect(12, 2, 20, 5, secondary);
  g.rect(14, 8, 14, 12, white, Shade::base);
  return {15, 23};
}

Pt paint_food(Grid& g) {
  g.poly({{3, 16}, {28, 16}, {24, 27}, {7, 27}}, secondary);
  // Centred on the bowl's top row and drawn over it, the ellipse rises 4 rows above the rim and
  // also covers part of the front, as if seen from slightly above.
  g.ellipse(15.5, 16, 12, 4, primary);
  g.dot(10, 15, primary, Shade::highlight);
  g.dot(19, 14, primary, Shade::highlight);
  g.dot(14, 17, primary, Shade::shadow);
  g.line(12, 9, 13, 5, string, Shade::base);
  g.line(19, 10, 20, 5, string, Shade::base);
  return {15, 15};
}

Pt paint_dye(Grid& g) {
  g.disc(16, 20, 8.5, primary);
  g.rect(13, 7, 19, 12, primary);
  g.rect(12, 3, 20, 7, secondary);
  g.rect(10, 18, 22, 22, paper);
  return {15, 20};
}

// Ammunition

Pt paint_arrow(Grid& g) {
  g.thick(6, 24, 23, 7, 2, wood);
  g.poly({{21, 4}, {29, 2}, {27, 10}}, primary);
  g.poly({{6, 21}, {2, 21}, {2, 25}}, secondary);
  g.poly({{9, 25}, {9, 29}, {5, 29}}, secondary);
  g.poly({{4, 23}, {7, 26}, {4, 27}}, secondary);
  return {19, 11};
}

Pt paint_bullet(Grid& g) {
  g.ellipse(15.5, 12, 4.5, 8, primary);
  // Covers the lower part of the ellipse, so that just its dome is left as the tip. The base below
  // is one cell wider on each side.
  g.rect(11, 13, 20, 27, secondary);
  g.rect(10, 26, 21, 28, secondary);
  return {15, 19};
}

Pt paint_dart(Grid& g) {
  g.thick(8, 22, 20, 10, 2, primary);
  g.line(21, 10, 27, 4, steel, Shade::base);
  g.poly({{3, 20}, {11, 22}, {9, 28}}, secondary);
  return {14, 16};
}

// Materials

Pt paint_bar(Grid& g) {
  g.rect(5, 17, 23, 25, primary);
  // Front, top and side are separate areas in one ink; the explicit shades alone make the bar look
  // solid. The top ends at row 16 and the side starts at column 24, next to the front's edges.
  g.poly({{9, 11}, {27, 11}, {23, 16}, {5, 16}}, primary, Shade::light);
  g.poly({{24, 16}, {27, 12}, {27, 21}, {24, 25}}, primary, Shade::shadow);
  g.rect(10, 19, 18, 22, secondary);
  return {13, 20};
}

Pt paint_ore(Grid& g) {
  g.poly({{5, 18}, {9, 8}, {18, 5}, {26, 10}, {28, 20}, {22, 27}, {10, 27}}, secondary);
  // The four nuggets leave (23, 16) on bare rock, which is where the stud goes.
  g.disc(12, 14, 2.6, primary);
  g.disc(20, 11, 2.2, primary);
  g.disc(19, 21, 3, primary);
  g.disc(10, 22, 1.5, primary);
  return {23, 16};
}

Pt paint_gem(Grid& g) {
  g.poly({{9, 6}, {23, 6}, {28, 13}, {16, 28}, {4, 13}}, primary);
  g.poly({{11, 14}, {21, 14}, {16, 25}}, secondary);
  // Marks the widest row, one cell in from the outline at each end. The inner facet starts just
  // below it.
  g.line(5, 13, 27, 13, primary, Shade::light);
  g.line(13, 7, 11, 12, primary, Shade::highlight);
  return {17, 9};
}

Pt paint_log(Grid& g) {
  g.rect(4, 10, 24, 23, primary);
  g.line(7, 14, 18, 14, primary, Shade::shadow);
  g.line(9, 19, 21, 19, primary, Shade::shadow);
  // A half height of 6.5 about row 16.5 spans rows 10 to 23, the same as the trunk. Change both
  // together or the cut end will not fit.
  g.ellipse(25, 16.5, 4, 6.5, secondary);
  g.ellipse(25, 16.5, 1.6, 3, secondary, Shade::shadow);
  return {25, 16};
}

Pt paint_plank(Grid& g) {
  g.rect(3, 8, 28, 13, primary);
  g.rect(3, 16, 28, 21, primary);
  g.rect(3, 24, 28, 29, primary);
  g.line(7, 10, 16, 10, primary, Shade::shadow);
  g.line(14, 18, 24, 18, primary, Shade::shadow);
  g.line(8, 26, 18, 26, primary, Shade::shadow);
  // Nails go in five of the six places at the board ends. The left end of the middle board is left
  // free because the stud takes that cell, (5, 18).
  g.dot(5, 10, secondary, Shade::base);
  g.dot(26, 10, secondary, Shade::base);
  g.dot(26, 18, secondary, Shade::base);
  g.dot(26, 26, secondary, Shade::base);
  g.dot(5, 26, secondary, Shade::base);
  return {5, 18};
}

Pt paint_cloth(Grid& g) {
  g.rect(6, 6, 26, 25, primary);
  g.rect(6, 9, 26, 10, secondary);
  g.rect(6, 21, 26, 22, secondary);
  g.poly({{20, 25}, {26, 25}, {26, 19}}, primary, Shade::light);
  return {15, 15};
}

Pt paint_herb(Grid& g) {
  g.line(16, 28, 16, 8, secondary);
  g.line(17, 28, 17, 8, secondary);
  g.ellipse(11, 12, 4, 2, primary);
  g.ellipse(22, 16, 4, 2, primary);
  g.ellipse(11, 20, 4, 2, primary);
  g.ellipse(22, 9, 3, 1.6, primary);
  g.ellipse(16.5, 5, 1.6, 3, primary);
  return {16, 26};
}

Pt paint_flower(Grid& g) {
  g.thick(15, 17, 15, 29, 2, secondary);
  g.ellipse(20, 24, 3.5, 1.6, secondary);
  // Five petals of radius 3.4 stand 5 to 6 cells from the middle, near enough for neighbours to
  // touch. The paper disc comes last to fill the centre.
  g.disc(16, 6, 3.4, primary);
  g.disc(21, 10, 3.4, primary);
  g.disc(19, 16, 3.4, primary);
  g.disc(13, 16, 3.4, primary);
  g.disc(11, 10, 3.4, primary);
  g.disc(16, 11, 2.4, paper);
  return {15, 11};
}

Pt paint_mushroom(Grid& g) {
  g.ellipse(16, 13, 12, 9, primary);
  // The ellipse reaches down to row 22; wiping from row 14 leaves a cap with a flat underside. The
  // stalk lies in the wiped rows, so it can only be drawn after this.
  g.rect(1, 14, 30, 30, none);
  g.rect(12, 14, 19, 28, secondary);
  g.disc(10, 10, 1.5, white, Shade::base);
  g.disc(21, 8, 1.8, white, Shade::base);
  return {15, 7};
}

Pt paint_seed(Grid& g) {
  g.ellipse(11, 19, 4, 6, primary);
  g.ellipse(21, 16, 4, 6, primary);
  g.ellipse(17, 25, 4, 3.5, primary);
  g.line(21, 10, 21, 5, secondary);
  g.ellipse(24, 4, 2.5, 1.5, secondary);
  return {11, 19};
}

Pt paint_bone(Grid& g) {
  g.thick(8, 21, 21, 8, 3, primary);
  // The end knobs mirror each other with x and y swapped: (6, 22) answers (22, 6), and (9, 26)
  // answers (26, 9).
  g.disc(6, 22, 2.6, primary);
  g.disc(9, 26, 2.6, primary);
  g.disc(22, 6, 2.6, primary);
  g.disc(26, 9, 2.6, primary);
  g.disc(15.5, 15.5, 2.4, secondary);
  return {15, 15};
}

Pt paint_feather(Grid& g) {
  g.poly({{27, 3}, {22, 4}, {12, 12}, {6, 22}, {7, 24}, {16, 19}, {25, 10}}, primary);
  // Runs past the vane at the lower left, and the stud sits on that bare end at (5, 27).
  g.line(4, 28, 26, 4, secondary, Shade::base);
  g.line(11, 16, 14, 17, primary, Shade::shadow);
  g.line(17, 9, 20, 11, primary, Shade::shadow);
  return {5, 27};
}

Pt paint_scale(Grid& g) {
  g.ellipse(16, 16, 11, 13, primary);
  // The ellipse starts at row 3, so clearing to row 5 gives the scale a flat top edge.
  g.rect(1, 1, 30, 5, none);
  g.ellipse(16, 19, 6, 8, secondary);
  g.line(16, 12, 16, 25, secondary, Shade::shadow);
  return {15, 9};
}

Pt paint_gel(Grid& g) {
  g.ellipse(16, 20, 12, 10, primary);
  // Cuts the ellipse, which would reach row 30, to a flat base at row 26 so that the blob seems to
  // rest on the ground.
  g.rect(1, 27, 30, 30, none);
  g.ellipse(16, 21, 5, 3, secondary);
  g.dot(10, 15, white, Shade::base);
  g.dot(11, 14, white, Shade::base);
  return {21, 15};
}

Pt paint_powder(Grid& g) {
  g.rect(3, 26, 28, 28, secondary);
  g.poly({{4, 26}, {10, 18}, {16, 13}, {22, 18}, {27, 26}}, primary);
  g.dot(12, 21, primary, Shade::highlight);
  g.dot(19, 19, primary, Shade::highlight);
  return {15, 20};
}

Pt paint_crystal(Grid& g) {
  g.poly({{5, 27}, {4, 17}, {7, 13}, {11, 18}, {12, 27}}, primary);
  g.poly({{19, 27}, {21, 15}, {25, 12}, {28, 17}, {26, 27}}, primary);
  g.poly({{12, 27}, {11, 12}, {15, 3}, {19, 12}, {19, 27}}, primary);
  g.line(15, 5, 15, 24, primary, Shade::highlight);
  // Hides the lower ends of all three crystals, which stop at row 27.
  g.rect(3, 26, 28, 29, secondary);
  return {15, 10};
}

Pt paint_coin(Grid& g) {
  g.disc(16, 16, 11, primary);
  // A shadow disc of 8 with a base disc of 7 on top leaves a dark ring one cell wide, which sets
  // the raised rim off from the face.
  g.disc(16, 16, 8, primary, Shade::shadow);
  g.disc(16, 16, 7, primary, Shade::base);
  g.rect(15, 10, 16, 21, secondary);
  g.rect(12, 13, 19, 14, secondary);
  return {15, 17};
}

Pt paint_thread(Grid& g) {
  g.rect(9, 8, 22, 24, primary);
  // Windings at rows 10, 13, 16, 19 and 22. The loose end leaves the reel at row 16, so it
  // continues one of them.
  for (int y = 10; y <= 22; y += 3) g.line(9, y, 22, y, primary, Shade::shadow);
  g.rect(7, 4, 24, 7, secondary);
  g.rect(7, 25, 24, 28, secondary);
  g.line(23, 16, 28, 22, primary, Shade::base);
  return {15, 5};
}

// Creature parts and chain

// A bat's or drake's wing: a membrane stretched between finger bones.
Pt paint_wing(Grid& g) {
  g.poly({{3, 5}, {28, 3}, {28, 10}, {24, 9}, {23, 16}, {19, 13}, {16, 21}, {12, 16}, {7, 26}, {5, 15}}, primary);
  g.thick(3, 5, 28, 3, 2, secondary);
  // The three bones start at (5, 6) and stop just short of the membrane's lower points at (23,
  // 16), (16, 21) and (7, 26). When a point moves, its bone must follow.
  g.line(5, 6, 23, 15, secondary, Shade::base);
  g.line(5, 6, 15, 20, secondary, Shade::base);
  g.line(5, 6, 7, 24, secondary, Shade::base);
  g.poly({{1, 3}, {4, 4}, {3, 7}}, secondary);
  return {13, 8};
}

// An insect's wing: two long veined panes from one root.
Pt paint_insect_wing(Grid& g) {
  g.poly({{3, 27}, {8, 16}, {17, 7}, {27, 2}, {29, 6}, {22, 15}, {11, 24}}, primary);
  // Both panes use the primary ink; the lighter shade keeps them apart where they come close at
  // the root.
  g.poly({{3, 28}, {12, 25}, {22, 23}, {26, 25}, {20, 29}, {9, 30}}, primary, Shade::light);
  g.line(4, 26, 26, 4, secondary, Shade::base);
  g.line(10, 20, 17, 17, secondary, Shade::base);
  g.line(15, 14, 22, 12, secondary, Shade::base);
  g.line(5, 28, 22, 26, secondary, Shade::base);
  return {14, 17};
}

Pt paint_ear(Grid& g) {
  g.poly({{6, 29}, {4, 19}, {8, 9}, {20, 2}, {22, 10}, {25, 20}, {25, 29}}, primary);
  g.poly({{10, 27}, {9, 19}, {12, 12}, {18, 7}, {19, 13}, {21, 20}, {21, 27}}, secondary);
  g.rect(5, 28, 25, 29, primary, Shade::shadow);
  return {6, 20};
}

Pt paint_beak(Grid& g) {
  g.poly({{3, 8}, {15, 5}, {24, 8}, {29, 14}, {28, 21}, {25, 17}, {19, 15}, {3, 17}}, primary);
  g.poly({{4, 18}, {20, 17}, {23, 19}, {17, 24}, {4, 25}}, secondary);
  // Closes the gap at row 17 to 18 between the two halves at the root, so the beak stays one piece
  // while its mouth looks open.
  g.rect(2, 8, 4, 25, primary, Shade::shadow);
  g.dot(12, 10, dark, Shade::base);
  return {9, 12};
}

// A jointed leg: three segments bent at two knees, with a claw at the foot.
Pt paint_leg(Grid& g) {
  // The segments thin from 4 to 3 to 2 cells, and each starts one cell from where the last one
  // ended. The joint discs cover those bends.
  g.thick(3, 12, 12, 4, 4, primary);
  g.thick(13, 5, 24, 17, 3, primary);
  g.thick(24, 18, 20, 27, 2, primary);
  g.disc(13, 6, 2.6, secondary);
  g.disc(24.5, 17.5, 2.2, secondary);
  g.poly({{20, 27}, {17, 29}, {22, 29}}, secondary);
  return {6, 9};
}

Pt paint_fang(Grid& g) {
  g.poly({{9, 3}, {23, 3}, {22, 12}, {19, 21}, {13, 29}, {14, 19}, {12, 11}}, primary);
  g.line(20, 8, 15, 25, primary, Shade::shadow);
  g.rect(9, 3, 23, 7, secondary);
  g.dot(12, 9, white, Shade::base);
  return {15, 11};
}

Pt paint_claw(Grid& g) {
  for (int k = 0; k <= 30; ++k) {
    const double t = k / 30.0;
    // Swings from pi to 0.3 pi, so the claw starts at its left, rises and leans over to the right.
    const double a = pi * (1.0 - 0.7 * t);
    // The factor 2 * t holds back the rise in the first half and reaches exactly 1 at t = 0.5, so
    // the path has no jump. It runs from (5, 22) with radius 5.5, through about (11, 7.7), to
    // about (22.5, 9.1) with radius 0.8.
    g.disc(16 + 11 * std::cos(a), 22 - 16 * std::sin(a) * (t < 0.5 ? 2 * t : 1), 5.5 - 4.7 * t, primary);
  }
  g.line(7, 12, 20, 7, primary, Shade::highlight);
  g.rect(1, 20, 11, 28, secondary);
  return {8, 14};
}

// A horn: a tapering curve from its banded root to the point.
Pt paint_horn(Grid& g) {
  for (int k = 0; k <= 24; ++k) {
    const double t = k / 24.0;
    // A straight run from (25, 25) to (6, 11) with a sine bow added, which is zero at both ends
    // and greatest halfway, at (12.5, 11).
    const double x = 25 - 19 * t - 3 * std::sin(pi * t);
    const double y = 25 - 14 * t - 7 * std::sin(pi * t);
    g.disc(x, y, 5.2 - 4.4 * t, primary);
  }
  g.ellipse(25, 25, 4, 5, secondary);
  g.ellipse(25, 25, 2, 3, dark, Shade::base);
  for (int k = 6; k <= 18; k += 6) {
    const double t = k / 24.0;
    // Repeats the path of the loop above for three ridge marks, so a change to the curve belongs
    // in both. The casts drop the fraction: halfway, 12.5 becomes column 12.
    g.dot(static_cast<int>(25 - 19 * t - 3 * std::sin(pi * t)), static_cast<int>(25 - 14 * t - 7 * std::sin(pi * t)),
          primary, Shade::shadow);
  }
  return {16, 13};
}

Pt paint_stinger(Grid& g) {
  g.poly({{17, 7}, {26, 14}, {3, 29}}, primary);
  g.line(22, 11, 5, 28, primary, Shade::highlight);
  g.disc(23, 8, 6, secondary);
  g.dot(21, 6, white, Shade::base);
  return {18, 14};
}

// A lizard's tail: a curl that narrows to its tip.
Pt paint_tail(Grid& g) {
  for (int k = 0; k <= 40; ++k) {
    const double t = k / 40.0;
    // Turns through 1.5 pi, three quarters of a circle, while the distance from the centre shrinks
    // from 11 to 5. That draws the curl inwards.
    const double a = pi * (0.9 + 1.5 * t);
    const double r = 11 - 6 * t;
    // The sine is subtracted because rows grow downwards; the tail therefore runs left, down,
    // right and up again.
    g.disc(16 + r * std::cos(a), 16 - r * std::sin(a), 3.6 - 2.6 * t, primary);
  }
  // Same centre as the first disc of the curl, but 3.8 against 3.6, so the root is fully covered.
  g.disc(16 + 11 * std::cos(pi * 0.9), 16 - 11 * std::sin(pi * 0.9), 3.8, secondary);
  for (int k = 8; k <= 32; k += 8) {
    const double t = k / 40.0, a = pi * (0.9 + 1.5 * t), r = 11 - 6 * t;
    // Four spots on the same spiral, rounded to the nearest cell; the first lands at (8, 22),
    // beside the stud.
    g.dot(static_cast<int>(std::lround(16 + r * std::cos(a))), static_cast<int>(std::lround(16 - r * std::sin(a))),
          secondary, Shade::base);
  }
  return {9, 21};
}

Pt paint_tentacle(Grid& g) {
  for (int k = 0; k <= 40; ++k) {
    const double t = k / 40.0;
    // Climbs from row 28 to row 3 while x drifts 20 columns and sways 5 either way for one and a
    // quarter waves. The radius falls from 4.2 to 1.
    g.disc(6 + 20 * t + 5 * std::sin(2.5 * pi * t), 28 - 25 * t, 4.2 - 3.2 * t, primary);
  }
  for (int k = 4; k <= 32; k += 7) {
    const double t = k / 40.0;
    // The shift of 1.5 moves the suckers off the middle line to the left side of the arm. They use
    // the arm's own path, so both formulas must match.
    g.disc(6 + 20 * t + 5 * std::sin(2.5 * pi * t) - 1.5, 28 - 25 * t, 1.1, secondary, Shade::base);
  }
  return {10, 22};
}

// A tuft of hair or bristles, tied at its root.
Pt paint_tuft(Grid& g) {
  // Nine strands fan out from (15, 24). The row of the tip drops by 2 for each step from the
  // middle, from 3 at the centre to 11 at both sides, which rounds the outline.
  for (int k = -4; k <= 4; ++k) g.thick(15, 24, 15 + 3 * k, 3 + (k < 0 ? -k : k) * 2, 2, primary);
  g.line(15, 22, 13, 4, primary, Shade::highlight);
  g.rect(11, 22, 20, 28, secondary);
  g.rect(11, 25, 20, 25, secondary, Shade::shadow);
  return {15, 14};
}

Pt paint_eye(Grid& g) {
  g.disc(16, 16, 12.5, white);
  g.line(5, 12, 9, 14, secondary, Shade::base);
  g.line(26, 21, 22, 19, secondary, Shade::base);
  g.line(8, 24, 11, 21, secondary, Shade::base);
  // The iris comes after the veins and before the pupil and glint. The stud is about 4.2 cells
  // from the centre, so it lands on the iris between the pupil's 3.2 and the edge at 7.
  g.disc(16, 16, 7, primary);
  g.disc(16, 16, 3.2, dark, Shade::base);
  g.disc(13, 12, 1.6, white, Shade::base);
  return {19, 19};
}

Pt paint_chain(Grid& g) {
  for (int k = 0; k < 4; ++k) {
    const int cx = 6 + 6 * k, cy = 25 - 6 * k;
    const Ink ink = k == 0 ? secondary : primary;
    g.disc(cx, cy, 4.6, ink);
    // Opens this link before the next is drawn. Centres are about 8.5 cells apart and the radius
    // is 4.6, so neighbours touch without filling each other's holes.
    g.disc(cx, cy, 2.2, none);
  }
  // A step of 3 up and 3 left is 4.2 cells from the centre, which falls on the metal between hole
  // and rim.
  for (int k = 0; k < 4; ++k) g.dot(6 + 6 * k - 3, 25 - 6 * k - 3, primary, Shade::highlight);
  g.disc(27, 4, 2.5, primary);
  return {18, 10};
}

Pt paint_fin(Grid& g) {
  g.poly({{4, 27}, {14, 12}, {22, 2}, {24, 9}, {25, 18}, {28, 27}}, primary);
  g.line(21, 4, 24, 26, primary, Shade::shadow);
  g.rect(3, 25, 28, 28, secondary);
  return {12, 22};
}

// A small round lump: a bead, a snowball, a pellet.
Pt paint_ball(Grid& g) {
  // The ground shadow goes first, so the ball hides its upper part and seems to stand in front of
  // it.
  g.ellipse(15.5, 26, 10, 2.5, secondary, Shade::shadow);
  g.disc(15.5, 15, 10.5, primary);
  g.disc(12, 11, 3, primary, Shade::highlight);
  g.disc(19, 19, 3.5, primary, Shade::shadow);
  return {19, 11};
}

// Scrap metal: a torn, bent plate with a bolt still in it.
Pt paint_scrap(Grid& g) {
  g.poly({{3, 10}, {11, 4}, {16, 8}, {24, 3}, {29, 12}, {25, 17}, {28, 26}, {17, 24}, {10, 29}, {6, 21}, {2, 19}},
         primary);
  // The light and dark strokes read as folds, which makes the flat plate look bent.
  g.line(5, 18, 15, 10, primary, Shade::highlight);
  g.line(13, 23, 25, 15, primary, Shade::shadow);
  g.disc(20, 9, 2.2, secondary);
  g.disc(9, 22, 1.6, secondary);
  return {14, 15};
}

Pt paint_heart(Grid& g) {
  // The lobes at 10 and 21 are even about 15.5, the same middle line as the lower part with its
  // two-cell tip at columns 15 and 16.
  g.disc(10, 11, 6.5, primary);
  g.disc(21, 11, 6.5, primary);
  g.poly({{4, 14}, {27, 14}, {15, 28}, {16, 28}}, primary);
  g.disc(9, 9, 2, primary, Shade::highlight);
  g.thick(15, 2, 17, 7, 2, secondary);
  g.line(13, 17, 18, 22, secondary, Shade::base);
  return {20, 12};
}

}  // namespace assets::item_paint
