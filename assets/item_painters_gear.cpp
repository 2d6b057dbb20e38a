// Painters of the weapon and tool icons.

#include <cmath>

#include "assets/item_painters.h"

namespace assets::item_paint {

using namespace pixel;

// Weapons

Pt paint_sword(Grid& g) {
  g.thick(12, 19, 26, 5, 3, primary);
  g.dot(29, 4, primary);
  g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
  g.thick(7, 17, 13, 23, 2, secondary);
  g.disc(4, 27, 1.3, secondary);
  return {10, 20};
}

Pt paint_broadsword(Grid& g) {
  g.thick(10, 17, 24, 3, 4, primary);
  g.dot(28, 2, primary);
  g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
  g.thick(6, 15, 14, 23, 2, secondary);
  g.disc(4, 27, 1.6, secondary);
  return {10, 19};
}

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
  for (int i = 0; i < 4; ++i) g.dot(12 + 2 * i, 19 - 2 * i, string, Shade::base);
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
    const int x = 8 + static_cast<int>(std::lround(12 * std::sin(pi * (y - 3) / 25.0)));
    g.rect(x, y, x + 2, y, primary);
  }
  g.line(9, 3, 9, 28, string, Shade::base);
  g.rect(18, 13, 21, 18, secondary);
  g.rect(7, 2, 9, 3, secondary);
  g.rect(7, 28, 9, 29, secondary);
  return {19, 15};
}

Pt paint_crossbow(Grid& g) {
  g.rect(14, 8, 17, 29, wood);
  for (int x = 3; x <= 28; ++x) {
    const int y = 12 - static_cast<int>(std::lround(5 * std::sin(pi * (x - 3) / 25.0)));
    g.rect(x, y, x, y + 1, primary);
  }
  g.line(3, 13, 28, 13, string, Shade::base);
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
  g.thick(3, 26, 7, 22, 3, secondary);
  g.thick(13, 17, 14, 16, 3, secondary);
  g.thick(19, 11, 20, 10, 3, secondary);
  g.line(26, 3, 29, 2, steel, Shade::base);
  g.dot(29, 2, red, Shade::base);
  return {9, 20};
}

Pt paint_staff(Grid& g) {
  g.thick(5, 27, 19, 11, 2, wood);
  g.line(18, 12, 17, 5, secondary);
  g.line(19, 13, 26, 14, secondary);
  g.disc(23, 8, 4.5, primary);
  g.dot(21, 6, white, Shade::base);
  return {23, 8};
}

Pt paint_wand(Grid& g) {
  g.thick(6, 25, 20, 11, 2, secondary);
  g.rect(6, 24, 8, 26, wood);
  g.rect(21, 7, 27, 9, primary);
  g.rect(23, 5, 25, 11, primary);
  g.dot(20, 4, primary, Shade::highlight);
  g.dot(28, 12, primary, Shade::highlight);
  return {24, 8};
}

Pt paint_tome(Grid& g) {
  g.rect(7, 4, 25, 28, primary);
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
  g.poly({{16, 2}, {19, 13}, {30, 16}, {19, 19}, {16, 30}, {13, 19}, {2, 16}, {13, 13}}, primary);
  g.disc(16, 16, 3, secondary);
  return {16, 16};
}

Pt paint_whip(Grid& g) {
  g.thick(4, 25, 9, 20, 2, secondary);
  g.disc(4, 26, 1.3, wood);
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
  g.rect(6, 9, 25, 11, secondary);
  g.rect(8, 19, 23, 20, secondary);
  return {15, 15};
}

Pt paint_wrench(Grid& g) {
  g.thick(5, 26, 19, 12, 3, primary);
  g.disc(22, 9, 6, primary);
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
  for (int x = 5; x <= 26; x += 3) g.rect(x, 8, x, 12, primary);
  g.rect(13, 4, 18, 9, secondary);
  return {20, 6};
}

Pt paint_net(Grid& g) {
  g.thick(3, 28, 12, 19, 2, secondary);
  g.disc(20, 11, 9, primary);
  g.disc(20, 11, 7, none);
  for (int k = -5; k <= 5; k += 3) {
    g.line(20 + k, 5, 20 + k, 17, string, Shade::base);
    g.line(14, 11 + k, 26, 11 + k, string, Shade::base);
  }
  g.disc(11, 20, 2, secondary);
  return {11, 20};
}

}  // namespace assets::item_paint
