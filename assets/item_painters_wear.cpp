// Painters of the armour, clothing and accessory icons.

#include <cmath>

#include "assets/item_painters.h"

namespace assets::item_paint {

using namespace pixel;

// Armour and clothing

Pt paint_helmet(Grid& g) {
  g.disc(16, 16, 11, primary);
  g.rect(1, 19, 30, 30, none);
  g.rect(5, 17, 9, 26, primary);
  g.rect(22, 17, 26, 26, primary);
  g.rect(10, 16, 21, 18, dark, Shade::base);
  g.rect(14, 2, 17, 6, secondary);
  g.rect(5, 12, 26, 13, secondary);
  return {15, 12};
}

Pt paint_breastplate(Grid& g) {
  g.poly({{5, 6}, {11, 4}, {16, 7}, {21, 4}, {27, 6}, {25, 14}, {24, 27}, {8, 27}, {7, 14}}, primary);
  g.line(16, 9, 16, 21, primary, Shade::shadow);
  g.disc(6, 7, 3, secondary);
  g.disc(26, 7, 3, secondary);
  g.rect(8, 22, 24, 24, secondary);
  return {15, 14};
}

Pt paint_greaves(Grid& g) {
  g.rect(7, 4, 14, 22, primary);
  g.rect(18, 4, 25, 22, primary);
  g.rect(7, 4, 25, 7, secondary);
  g.rect(4, 22, 14, 28, secondary);
  g.rect(18, 22, 28, 28, secondary);
  g.disc(10.5, 13, 2, primary, Shade::light);
  g.disc(21.5, 13, 2, primary, Shade::light);
  return {15, 5};
}

Pt paint_armor_set(Grid& g) {
  g.disc(16, 7, 5, primary);
  g.rect(12, 7, 20, 8, dark, Shade::base);
  g.rect(9, 13, 23, 21, primary);
  g.disc(8, 14, 2.6, secondary);
  g.disc(24, 14, 2.6, secondary);
  g.rect(10, 22, 14, 29, primary);
  g.rect(18, 22, 22, 29, primary);
  g.rect(9, 20, 23, 22, secondary);
  return {15, 16};
}

Pt paint_hat(Grid& g) {
  g.poly({{9, 23}, {11, 7}, {21, 7}, {23, 23}}, primary);
  g.ellipse(16, 24, 13, 3, primary);
  g.rect(10, 18, 22, 20, secondary);
  return {16, 19};
}

Pt paint_mask(Grid& g) {
  g.ellipse(16, 16, 10, 12, primary);
  g.rect(3, 12, 6, 14, secondary);
  g.rect(26, 12, 29, 14, secondary);
  g.ellipse(11, 14, 2.5, 1.4, dark, Shade::base);
  g.ellipse(21, 14, 2.5, 1.4, dark, Shade::base);
  g.rect(13, 22, 19, 23, secondary);
  return {16, 7};
}

Pt paint_shirt(Grid& g) {
  g.poly({{9, 5}, {13, 5}, {16, 8}, {19, 5}, {23, 5}, {29, 11}, {25, 15}, {23, 13}, {23, 28}, {9, 28}, {9, 13}, {7, 15}, {3, 11}},
         primary);
  g.line(13, 5, 16, 8, secondary, Shade::base);
  g.line(16, 8, 19, 5, secondary, Shade::base);
  g.line(3, 11, 7, 15, secondary, Shade::base);
  g.line(29, 11, 25, 15, secondary, Shade::base);
  g.rect(9, 26, 23, 28, secondary);
  return {16, 14};
}

Pt paint_pants(Grid& g) {
  g.poly({{8, 4}, {24, 4}, {26, 28}, {18, 28}, {16, 13}, {14, 28}, {6, 28}}, primary);
  g.rect(8, 4, 24, 7, secondary);
  return {16, 5};
}

Pt paint_robe(Grid& g) {
  g.poly({{12, 3}, {20, 3}, {24, 8}, {27, 29}, {5, 29}, {8, 8}}, primary);
  g.rect(5, 26, 27, 29, secondary);
  g.rect(15, 7, 16, 26, secondary);
  g.line(12, 3, 16, 7, secondary, Shade::base);
  g.line(20, 3, 16, 7, secondary, Shade::base);
  return {15, 12};
}

Pt paint_boots(Grid& g) {
  g.poly({{9, 3}, {19, 3}, {19, 19}, {28, 23}, {28, 27}, {9, 27}}, primary);
  g.rect(8, 3, 20, 7, secondary);
  g.rect(9, 27, 28, 29, secondary);
  return {14, 5};
}

Pt paint_gloves(Grid& g) {
  g.rect(8, 12, 22, 24, primary);
  g.rect(8, 5, 10, 12, primary);
  g.rect(12, 3, 14, 12, primary);
  g.rect(16, 4, 18, 12, primary);
  g.rect(20, 6, 22, 12, primary);
  g.thick(22, 17, 26, 12, 3, primary);
  g.rect(7, 24, 23, 29, secondary);
  return {15, 26};
}

Pt paint_wings(Grid& g) {
  g.poly({{15, 8}, {4, 3}, {2, 11}, {4, 19}, {9, 27}, {15, 19}}, primary);
  g.line(6, 8, 13, 12, primary, Shade::shadow);
  g.line(4, 14, 13, 15, primary, Shade::shadow);
  g.line(7, 21, 13, 18, primary, Shade::shadow);
  g.mirror_left();
  g.rect(14, 7, 17, 21, secondary);
  return {15, 10};
}

Pt paint_shield(Grid& g) {
  g.poly({{5, 4}, {27, 4}, {27, 14}, {16, 29}, {5, 14}}, primary);
  g.rect(15, 5, 16, 26, secondary);
  g.rect(6, 11, 26, 12, secondary);
  g.disc(15.5, 11.5, 3, secondary);
  return {15, 11};
}

// Accessories

Pt paint_ring(Grid& g) {
  g.disc(16, 19, 9, primary);
  g.disc(16, 19, 5.5, none);
  g.disc(16, 8, 4, secondary);
  return {15, 7};
}

Pt paint_amulet(Grid& g) {
  g.line(7, 3, 14, 15, secondary, Shade::base);
  g.line(25, 3, 18, 15, secondary, Shade::base);
  g.disc(16, 21, 7, primary);
  g.disc(16, 21, 4, secondary);
  return {15, 20};
}

Pt paint_emblem(Grid& g) {
  g.rect(10, 2, 13, 9, red);
  g.rect(18, 2, 21, 9, red);
  g.disc(16, 18, 11, secondary);
  g.disc(16, 18, 8, primary);
  return {15, 17};
}

Pt paint_balloon(Grid& g) {
  g.line(16, 24, 14, 28, string, Shade::base);
  g.line(14, 28, 17, 30, string, Shade::base);
  g.ellipse(16, 12, 9, 10, primary);
  g.rect(14, 22, 18, 24, secondary);
  g.ellipse(12, 8, 1.5, 2.5, primary, Shade::highlight);
  return {16, 23};
}

Pt paint_charm(Grid& g) {
  g.thick(16, 20, 21, 29, 2, secondary);
  g.disc(11.5, 10, 4.6, primary);
  g.disc(20.5, 10, 4.6, primary);
  g.disc(11.5, 19, 4.6, primary);
  g.disc(20.5, 19, 4.6, primary);
  return {16, 14};
}

// More headwear

// A close-fitting cap of leather or scale, with a band round its rim.
Pt paint_cap(Grid& g) {
  g.ellipse(15.5, 18, 11.5, 13, primary);
  g.rect(1, 21, 30, 30, none);
  g.rect(4, 18, 27, 22, secondary);
  g.rect(4, 23, 8, 27, primary);
  g.rect(23, 23, 27, 27, primary);
  g.line(15, 6, 15, 17, primary, Shade::shadow);
  g.dot(9, 20, steel, Shade::base);
  g.dot(22, 20, steel, Shade::base);
  return {11, 11};
}

// A cowl or hood: the cloth round an opening for the face, falling to the shoulders.
Pt paint_hood(Grid& g) {
  g.poly({{17, 1}, {24, 6}, {26, 18}, {30, 29}, {1, 29}, {5, 18}, {7, 7}}, primary);
  g.ellipse(15.5, 16, 7, 8, secondary);
  g.ellipse(15.5, 17, 5, 6.5, dark, Shade::base);
  g.line(8, 22, 3, 28, primary, Shade::shadow);
  g.line(23, 22, 28, 28, primary, Shade::shadow);
  return {15, 5};
}

// A wig: curls piled above and hanging either side, tied with a ribbon.
Pt paint_wig(Grid& g) {
  g.disc(15.5, 11, 10, primary);
  g.rect(6, 11, 25, 26, primary);
  for (const int y : {14, 19, 24}) {
    g.disc(5.5, y, 3.2, primary);
    g.disc(25.5, y, 3.2, primary);
  }
  g.ellipse(15.5, 19, 5.5, 6.5, paper);
  g.rect(10, 20, 21, 28, paper);
  g.rect(10, 27, 21, 28, none);
  static constexpr Pt curls[] = {{10, 5}, {15, 3}, {21, 5}, {7, 9}, {24, 9}, {5, 19}, {26, 19}, {7, 25}, {24, 25}};
  for (const Pt p : curls) g.dot(p.x, p.y, primary, Shade::shadow);
  g.rect(7, 11, 24, 12, secondary);
  return {12, 6};
}

// A metal visor: a face plate with two eye slits and a breathing grille.
Pt paint_visor(Grid& g) {
  g.poly({{4, 7}, {27, 7}, {28, 17}, {22, 27}, {9, 27}, {3, 17}}, primary);
  g.rect(15, 7, 16, 27, primary, Shade::light);
  g.rect(7, 13, 13, 15, dark, Shade::base);
  g.rect(18, 13, 24, 15, dark, Shade::base);
  for (int y = 19; y <= 23; y += 2) g.rect(12, y, 19, y, dark, Shade::base);
  g.disc(3, 11, 2, secondary);
  g.disc(28, 11, 2, secondary);
  g.rect(4, 7, 27, 8, secondary);
  return {8, 21};
}

Pt paint_crown(Grid& g) {
  g.rect(5, 17, 26, 25, primary);
  for (const int x : {5, 15, 26}) g.poly({{x - 3, 17}, {x, 6}, {x + 3, 17}}, primary);
  for (const int x : {10, 21}) g.poly({{x - 3, 17}, {x, 10}, {x + 3, 17}}, primary);
  for (const int x : {5, 15, 26}) g.disc(x, 5, 1.5, primary, Shade::highlight);
  g.rect(5, 23, 26, 25, primary, Shade::shadow);
  g.disc(10, 20, 1.6, secondary);
  g.disc(21, 20, 1.6, secondary);
  g.rect(14, 19, 17, 22, secondary);
  return {15, 13};
}

Pt paint_goggles(Grid& g) {
  g.rect(1, 14, 30, 17, secondary);
  g.disc(9, 15.5, 6.5, primary);
  g.disc(22, 15.5, 6.5, primary);
  g.disc(9, 15.5, 4.2, glass);
  g.disc(22, 15.5, 4.2, glass);
  g.rect(14, 14, 17, 16, primary);
  g.dot(7, 13, white, Shade::base);
  g.dot(20, 13, white, Shade::base);
  return {15, 15};
}

Pt paint_turban(Grid& g) {
  g.ellipse(15.5, 16, 13, 10, primary);
  g.rect(1, 24, 30, 30, none);
  g.rect(3, 20, 28, 24, primary);
  for (int k = 0; k < 3; ++k) g.line(4 + 2 * k, 20 - 4 * k, 27 - 2 * k, 12 - 4 * k + 8, primary, Shade::shadow);
  g.disc(15.5, 15, 3, secondary);
  g.poly({{15, 6}, {19, 1}, {17, 10}}, secondary);
  return {14, 14};
}

Pt paint_halo(Grid& g) {
  g.ellipse(15.5, 13, 13, 6, primary);
  g.ellipse(15.5, 13, 9, 3, none);
  g.ellipse(15.5, 11, 11, 3, primary, Shade::highlight);
  g.ellipse(15.5, 13, 9, 3, none);
  for (const Pt p : {Pt{4, 24}, Pt{15, 26}, Pt{27, 24}}) {
    g.rect(p.x - 1, p.y, p.x + 1, p.y, secondary);
    g.rect(p.x, p.y - 1, p.x, p.y + 1, secondary);
  }
  g.rect(14, 19, 17, 22, secondary);
  return {4, 12};
}

Pt paint_monocle(Grid& g) {
  g.disc(12, 12, 9, primary);
  g.disc(12, 12, 6.5, glass);
  g.dot(9, 9, white, Shade::base);
  g.dot(10, 8, white, Shade::base);
  for (int k = 0; k < 7; ++k) g.dot(20 + (k % 2), 19 + 2 * k / 2 + k, secondary);
  g.disc(22, 28, 1.8, secondary);
  return {4, 12};
}

// A pair of diving fins.
Pt paint_flippers(Grid& g) {
  for (const int x : {3, 17}) {
    g.poly({{x + 2, 3}, {x + 9, 3}, {x + 10, 12}, {x + 12, 27}, {x + 6, 29}, {x, 27}, {x + 1, 12}}, primary);
    g.rect(x + 2, 4, x + 9, 10, secondary);
    g.line(x + 4, 14, x + 3, 26, primary, Shade::shadow);
    g.line(x + 7, 14, x + 8, 26, primary, Shade::shadow);
  }
  return {7, 18};
}

// A kerchief tied round the head, its knot and ends at the side.
Pt paint_bandana(Grid& g) {
  g.ellipse(14, 17, 11, 10, primary);
  g.rect(1, 17, 30, 30, none);
  g.rect(3, 15, 25, 19, primary);
  g.disc(26, 17, 2.5, secondary);
  g.poly({{26, 18}, {30, 26}, {27, 27}}, primary);
  g.poly({{25, 19}, {24, 28}, {21, 26}}, primary);
  for (const Pt p : {Pt{8, 11}, Pt{14, 9}, Pt{19, 12}, Pt{11, 15}, Pt{17, 16}}) g.dot(p.x, p.y, white, Shade::base);
  return {9, 16};
}

// A sash worn over the shoulder, tied at the hip.
Pt paint_sash(Grid& g) {
  g.thick(6, 3, 22, 22, 5, primary);
  g.thick(7, 4, 21, 21, 1, primary, Shade::highlight);
  g.disc(23, 23, 3.2, secondary);
  g.poly({{22, 25}, {18, 30}, {21, 30}, {24, 26}}, primary);
  g.poly({{25, 25}, {27, 30}, {29, 29}, {26, 24}}, primary);
  return {12, 10};
}

}  // namespace assets::item_paint
