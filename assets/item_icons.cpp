#include <cmath>

#include "assets/icons.h"
#include "assets/pixel_grid.h"

namespace assets {

namespace {

using catalogue::IconShape;
using namespace pixel;

struct Pt {
  int x, y;
};

constexpr uint32_t accent_colours[8] = {0xe8f4ff, 0xe0283c, 0x2f6fe8, 0x38c050, 0xf6d030, 0xa050e0, 0xf08020, 0xf070b0};

constexpr double pi = 3.14159265358979323846;

// Each shape paints its silhouette and returns the cell where the accent stud sits.
Pt draw_shape(Grid& g, IconShape shape) {
  switch (shape) {
    // weapons
    case IconShape::sword:
      g.thick(12, 19, 26, 5, 3, primary);
      g.dot(29, 4, primary);
      g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
      g.thick(7, 17, 13, 23, 2, secondary);
      g.disc(4, 27, 1.3, secondary);
      return {10, 20};
    case IconShape::broadsword:
      g.thick(10, 17, 24, 3, 4, primary);
      g.dot(28, 2, primary);
      g.thick(9, 21, 5, 25, 2, secondary, Shade::shadow);
      g.thick(6, 15, 14, 23, 2, secondary);
      g.disc(4, 27, 1.6, secondary);
      return {10, 19};
    case IconShape::dagger:
      g.thick(14, 16, 23, 7, 2, primary);
      g.dot(25, 6, primary);
      g.thick(11, 19, 8, 22, 2, secondary, Shade::shadow);
      g.thick(10, 15, 15, 20, 2, secondary);
      g.disc(7, 24, 1.3, secondary);
      return {12, 17};
    case IconShape::spear:
      g.thick(4, 26, 20, 10, 2, wood);
      g.poly({{19, 8}, {29, 2}, {23, 12}}, primary);
      g.disc(19.5, 12.5, 1.8, secondary);
      return {19, 12};
    case IconShape::axe:
      g.thick(13, 5, 19, 28, 2, wood);
      g.poly({{13, 6}, {6, 2}, {3, 9}, {5, 16}, {14, 12}}, primary);
      g.poly({{16, 7}, {22, 8}, {16, 11}}, primary);
      g.rect(12, 5, 16, 11, secondary);
      return {13, 8};
    case IconShape::hammer:
      g.rect(15, 11, 16, 29, wood);
      g.rect(7, 4, 24, 11, primary);
      g.rect(7, 4, 9, 11, secondary);
      g.rect(22, 4, 24, 11, secondary);
      g.rect(14, 26, 17, 29, secondary);
      return {15, 7};
    case IconShape::flail:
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
    case IconShape::bow:
      for (int y = 3; y <= 28; ++y) {
        const int x = 8 + static_cast<int>(std::lround(12 * std::sin(pi * (y - 3) / 25.0)));
        g.rect(x, y, x + 2, y, primary);
      }
      g.line(9, 3, 9, 28, string, Shade::base);
      g.rect(18, 13, 21, 18, secondary);
      g.rect(7, 2, 9, 3, secondary);
      g.rect(7, 28, 9, 29, secondary);
      return {19, 15};
    case IconShape::crossbow:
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
    case IconShape::gun:
      g.rect(6, 10, 27, 13, primary);
      g.rect(6, 10, 17, 17, primary);
      g.poly({{7, 17}, {13, 17}, {11, 26}, {5, 26}}, secondary);
      g.rect(14, 18, 15, 21, secondary);
      g.rect(25, 8, 26, 9, primary);
      g.rect(18, 10, 19, 13, secondary);
      return {10, 12};
    case IconShape::blowgun:
      g.thick(3, 27, 26, 4, 2, primary);
      g.thick(3, 26, 7, 22, 3, secondary);
      g.thick(13, 17, 14, 16, 3, secondary);
      g.thick(19, 11, 20, 10, 3, secondary);
      g.line(26, 3, 29, 2, steel, Shade::base);
      g.dot(29, 2, red, Shade::base);
      return {9, 20};
    case IconShape::staff:
      g.thick(5, 27, 19, 11, 2, wood);
      g.line(18, 12, 17, 5, secondary);
      g.line(19, 13, 26, 14, secondary);
      g.disc(23, 8, 4.5, primary);
      g.dot(21, 6, white, Shade::base);
      return {23, 8};
    case IconShape::wand:
      g.thick(6, 25, 20, 11, 2, secondary);
      g.rect(6, 24, 8, 26, wood);
      g.rect(21, 7, 27, 9, primary);
      g.rect(23, 5, 25, 11, primary);
      g.dot(20, 4, primary, Shade::highlight);
      g.dot(28, 12, primary, Shade::highlight);
      return {24, 8};
    case IconShape::tome:
      g.rect(7, 4, 25, 28, primary);
      g.rect(23, 6, 26, 27, paper);
      g.rect(7, 4, 10, 28, secondary);
      g.disc(17, 15, 3.5, secondary);
      g.rect(21, 4, 25, 7, secondary);
      g.rect(21, 25, 25, 28, secondary);
      return {16, 15};
    case IconShape::boomerang:
      g.thick(5, 6, 14, 23, 3, primary);
      g.thick(14, 23, 26, 11, 3, primary);
      g.disc(6, 7, 1.6, secondary);
      g.disc(27, 12, 1.6, secondary);
      return {15, 23};
    case IconShape::throwing_star:
      g.poly({{16, 2}, {19, 13}, {30, 16}, {19, 19}, {16, 30}, {13, 19}, {2, 16}, {13, 13}}, primary);
      g.disc(16, 16, 3, secondary);
      return {16, 16};
    case IconShape::whip:
      g.thick(4, 25, 9, 20, 2, secondary);
      g.disc(4, 26, 1.3, wood);
      g.thick(10, 19, 15, 11, 2, primary);
      g.thick(15, 11, 22, 8, 2, primary);
      g.thick(22, 8, 27, 13, 2, primary);
      g.thick(27, 13, 25, 20, 2, primary);
      g.line(25, 21, 21, 23, primary);
      return {6, 23};
    // tools
    case IconShape::pickaxe:
      g.rect(15, 6, 16, 29, wood);
      for (int x = 3; x <= 28; ++x) {
        const int y = 3 + static_cast<int>(std::lround((x - 15.5) * (x - 15.5) / 22.0));
        g.rect(x, y, x, y + 2, primary);
      }
      g.rect(13, 3, 18, 7, secondary);
      g.rect(14, 26, 17, 29, secondary);
      return {15, 5};
    case IconShape::drill:
      g.poly({{16, 10}, {29, 16}, {16, 22}}, primary);
      g.line(19, 12, 20, 20, primary, Shade::shadow);
      g.line(23, 14, 24, 18, primary, Shade::shadow);
      g.rect(3, 9, 16, 21, secondary);
      g.poly({{6, 21}, {11, 21}, {9, 28}, {4, 28}}, secondary);
      g.rect(4, 12, 8, 12, dark, Shade::base);
      return {11, 15};
    case IconShape::fishing_rod:
      g.thick(4, 27, 25, 3, 2, primary);
      g.rect(3, 24, 6, 29, secondary);
      g.disc(10, 22, 2.6, secondary);
      g.line(27, 4, 28, 20, string, Shade::base);
      g.dot(28, 21, steel);
      g.dot(28, 22, steel);
      g.dot(27, 23, steel);
      g.dot(26, 22, steel);
      return {10, 22};
    case IconShape::hook:
      g.disc(15.5, 5, 3, secondary);
      g.rect(15, 4, 16, 6, none);
      g.rect(14, 8, 17, 22, primary);
      g.thick(15, 21, 9, 25, 2, primary);
      g.thick(8, 25, 6, 18, 2, primary);
      g.thick(16, 21, 22, 25, 2, primary);
      g.thick(23, 25, 25, 18, 2, primary);
      return {15, 14};
    case IconShape::bucket:
      g.line(8, 10, 11, 3, secondary, Shade::base);
      g.line(11, 3, 20, 3, secondary, Shade::base);
      g.line(20, 3, 23, 10, secondary, Shade::base);
      g.poly({{7, 10}, {24, 10}, {22, 28}, {9, 28}}, primary);
      g.rect(6, 9, 25, 11, secondary);
      g.rect(8, 19, 23, 20, secondary);
      return {15, 15};
    case IconShape::wrench:
      g.thick(5, 26, 19, 12, 3, primary);
      g.disc(22, 9, 6, primary);
      g.rect(22, 2, 24, 9, none);
      g.thick(5, 26, 10, 21, 3, secondary);
      return {14, 17};
    case IconShape::shovel:
      g.rect(11, 2, 20, 4, secondary);
      g.rect(15, 5, 16, 19, wood);
      g.rect(14, 18, 17, 20, secondary);
      g.poly({{9, 20}, {22, 20}, {22, 26}, {16, 30}, {15, 30}, {9, 26}}, primary);
      g.line(15, 22, 15, 27, primary, Shade::shadow);
      return {15, 24};
    case IconShape::rake:
      g.rect(15, 8, 16, 29, wood);
      g.rect(14, 26, 17, 29, secondary);
      g.rect(4, 5, 27, 7, primary);
      for (int x = 5; x <= 26; x += 3) g.rect(x, 8, x, 12, primary);
      g.rect(13, 4, 18, 9, secondary);
      return {20, 6};
    case IconShape::net:
      g.thick(3, 28, 12, 19, 2, secondary);
      g.disc(20, 11, 9, primary);
      g.disc(20, 11, 7, none);
      for (int k = -5; k <= 5; k += 3) {
        g.line(20 + k, 5, 20 + k, 17, string, Shade::base);
        g.line(14, 11 + k, 26, 11 + k, string, Shade::base);
      }
      g.disc(11, 20, 2, secondary);
      return {11, 20};
    // armour and clothing
    case IconShape::helmet:
      g.disc(16, 16, 11, primary);
      g.rect(1, 19, 30, 30, none);
      g.rect(5, 17, 9, 26, primary);
      g.rect(22, 17, 26, 26, primary);
      g.rect(10, 16, 21, 18, dark, Shade::base);
      g.rect(14, 2, 17, 6, secondary);
      g.rect(5, 12, 26, 13, secondary);
      return {15, 12};
    case IconShape::breastplate:
      g.poly({{5, 6}, {11, 4}, {16, 7}, {21, 4}, {27, 6}, {25, 14}, {24, 27}, {8, 27}, {7, 14}}, primary);
      g.line(16, 9, 16, 21, primary, Shade::shadow);
      g.disc(6, 7, 3, secondary);
      g.disc(26, 7, 3, secondary);
      g.rect(8, 22, 24, 24, secondary);
      return {15, 14};
    case IconShape::greaves:
      g.rect(7, 4, 14, 22, primary);
      g.rect(18, 4, 25, 22, primary);
      g.rect(7, 4, 25, 7, secondary);
      g.rect(4, 22, 14, 28, secondary);
      g.rect(18, 22, 28, 28, secondary);
      g.disc(10.5, 13, 2, primary, Shade::light);
      g.disc(21.5, 13, 2, primary, Shade::light);
      return {15, 5};
    case IconShape::armor_set:
      g.disc(16, 7, 5, primary);
      g.rect(12, 7, 20, 8, dark, Shade::base);
      g.rect(9, 13, 23, 21, primary);
      g.disc(8, 14, 2.6, secondary);
      g.disc(24, 14, 2.6, secondary);
      g.rect(10, 22, 14, 29, primary);
      g.rect(18, 22, 22, 29, primary);
      g.rect(9, 20, 23, 22, secondary);
      return {15, 16};
    case IconShape::hat:
      g.poly({{9, 23}, {11, 7}, {21, 7}, {23, 23}}, primary);
      g.ellipse(16, 24, 13, 3, primary);
      g.rect(10, 18, 22, 20, secondary);
      return {16, 19};
    case IconShape::mask:
      g.ellipse(16, 16, 10, 12, primary);
      g.rect(3, 12, 6, 14, secondary);
      g.rect(26, 12, 29, 14, secondary);
      g.ellipse(11, 14, 2.5, 1.4, dark, Shade::base);
      g.ellipse(21, 14, 2.5, 1.4, dark, Shade::base);
      g.rect(13, 22, 19, 23, secondary);
      return {16, 7};
    case IconShape::shirt:
      g.poly({{9, 5}, {13, 5}, {16, 8}, {19, 5}, {23, 5}, {29, 11}, {25, 15}, {23, 13}, {23, 28}, {9, 28}, {9, 13}, {7, 15}, {3, 11}},
             primary);
      g.line(13, 5, 16, 8, secondary, Shade::base);
      g.line(16, 8, 19, 5, secondary, Shade::base);
      g.line(3, 11, 7, 15, secondary, Shade::base);
      g.line(29, 11, 25, 15, secondary, Shade::base);
      g.rect(9, 26, 23, 28, secondary);
      return {16, 14};
    case IconShape::pants:
      g.poly({{8, 4}, {24, 4}, {26, 28}, {18, 28}, {16, 13}, {14, 28}, {6, 28}}, primary);
      g.rect(8, 4, 24, 7, secondary);
      return {16, 5};
    case IconShape::robe:
      g.poly({{12, 3}, {20, 3}, {24, 8}, {27, 29}, {5, 29}, {8, 8}}, primary);
      g.rect(5, 26, 27, 29, secondary);
      g.rect(15, 7, 16, 26, secondary);
      g.line(12, 3, 16, 7, secondary, Shade::base);
      g.line(20, 3, 16, 7, secondary, Shade::base);
      return {15, 12};
    case IconShape::boots:
      g.poly({{9, 3}, {19, 3}, {19, 19}, {28, 23}, {28, 27}, {9, 27}}, primary);
      g.rect(8, 3, 20, 7, secondary);
      g.rect(9, 27, 28, 29, secondary);
      return {14, 5};
    case IconShape::gloves:
      g.rect(8, 12, 22, 24, primary);
      g.rect(8, 5, 10, 12, primary);
      g.rect(12, 3, 14, 12, primary);
      g.rect(16, 4, 18, 12, primary);
      g.rect(20, 6, 22, 12, primary);
      g.thick(22, 17, 26, 12, 3, primary);
      g.rect(7, 24, 23, 29, secondary);
      return {15, 26};
    case IconShape::wings:
      g.poly({{15, 8}, {4, 3}, {2, 11}, {4, 19}, {9, 27}, {15, 19}}, primary);
      g.line(6, 8, 13, 12, primary, Shade::shadow);
      g.line(4, 14, 13, 15, primary, Shade::shadow);
      g.line(7, 21, 13, 18, primary, Shade::shadow);
      g.mirror_left();
      g.rect(14, 7, 17, 21, secondary);
      return {15, 10};
    case IconShape::shield:
      g.poly({{5, 4}, {27, 4}, {27, 14}, {16, 29}, {5, 14}}, primary);
      g.rect(15, 5, 16, 26, secondary);
      g.rect(6, 11, 26, 12, secondary);
      g.disc(15.5, 11.5, 3, secondary);
      return {15, 11};
    // accessories
    case IconShape::ring:
      g.disc(16, 19, 9, primary);
      g.disc(16, 19, 5.5, none);
      g.disc(16, 8, 4, secondary);
      return {15, 7};
    case IconShape::amulet:
      g.line(7, 3, 14, 15, secondary, Shade::base);
      g.line(25, 3, 18, 15, secondary, Shade::base);
      g.disc(16, 21, 7, primary);
      g.disc(16, 21, 4, secondary);
      return {15, 20};
    case IconShape::emblem:
      g.rect(10, 2, 13, 9, red);
      g.rect(18, 2, 21, 9, red);
      g.disc(16, 18, 11, secondary);
      g.disc(16, 18, 8, primary);
      return {15, 17};
    case IconShape::balloon:
      g.line(16, 24, 14, 28, string, Shade::base);
      g.line(14, 28, 17, 30, string, Shade::base);
      g.ellipse(16, 12, 9, 10, primary);
      g.rect(14, 22, 18, 24, secondary);
      g.ellipse(12, 8, 1.5, 2.5, primary, Shade::highlight);
      return {16, 23};
    case IconShape::charm:
      g.thick(16, 20, 21, 29, 2, secondary);
      g.disc(11.5, 10, 4.6, primary);
      g.disc(20.5, 10, 4.6, primary);
      g.disc(11.5, 19, 4.6, primary);
      g.disc(20.5, 19, 4.6, primary);
      return {16, 14};
    // consumables
    case IconShape::potion:
      g.disc(16, 20, 9, glass);
      g.rect(13, 6, 19, 12, glass);
      g.disc(16, 20, 7.6, primary);
      g.recolour(1, 1, 30, 15, glass);
      g.rect(12, 3, 20, 6, secondary);
      g.rect(10, 17, 11, 19, white, Shade::base);
      return {19, 23};
    case IconShape::flask:
      g.poly({{13, 5}, {19, 5}, {19, 12}, {27, 28}, {5, 28}, {13, 12}}, glass);
      g.poly({{9, 19}, {23, 19}, {26, 27}, {6, 27}}, primary);
      g.rect(12, 2, 20, 5, secondary);
      g.rect(14, 8, 14, 12, white, Shade::base);
      return {15, 23};
    case IconShape::food:
      g.poly({{3, 16}, {28, 16}, {24, 27}, {7, 27}}, secondary);
      g.ellipse(15.5, 16, 12, 4, primary);
      g.dot(10, 15, primary, Shade::highlight);
      g.dot(19, 14, primary, Shade::highlight);
      g.dot(14, 17, primary, Shade::shadow);
      g.line(12, 9, 13, 5, string, Shade::base);
      g.line(19, 10, 20, 5, string, Shade::base);
      return {15, 15};
    case IconShape::dye:
      g.disc(16, 20, 8.5, primary);
      g.rect(13, 7, 19, 12, primary);
      g.rect(12, 3, 20, 7, secondary);
      g.rect(10, 18, 22, 22, paper);
      return {15, 20};
    // ammunition
    case IconShape::arrow:
      g.thick(6, 24, 23, 7, 2, wood);
      g.poly({{21, 4}, {29, 2}, {27, 10}}, primary);
      g.poly({{6, 21}, {2, 21}, {2, 25}}, secondary);
      g.poly({{9, 25}, {9, 29}, {5, 29}}, secondary);
      g.poly({{4, 23}, {7, 26}, {4, 27}}, secondary);
      return {19, 11};
    case IconShape::bullet:
      g.ellipse(15.5, 12, 4.5, 8, primary);
      g.rect(11, 13, 20, 27, secondary);
      g.rect(10, 26, 21, 28, secondary);
      return {15, 19};
    case IconShape::dart:
      g.thick(8, 22, 20, 10, 2, primary);
      g.line(21, 10, 27, 4, steel, Shade::base);
      g.poly({{3, 20}, {11, 22}, {9, 28}}, secondary);
      return {14, 16};
    // materials
    case IconShape::bar:
      g.rect(5, 17, 23, 25, primary);
      g.poly({{9, 11}, {27, 11}, {23, 16}, {5, 16}}, primary, Shade::light);
      g.poly({{24, 16}, {27, 12}, {27, 21}, {24, 25}}, primary, Shade::shadow);
      g.rect(10, 19, 18, 22, secondary);
      return {13, 20};
    case IconShape::ore:
      g.poly({{5, 18}, {9, 8}, {18, 5}, {26, 10}, {28, 20}, {22, 27}, {10, 27}}, secondary);
      g.disc(12, 14, 2.6, primary);
      g.disc(20, 11, 2.2, primary);
      g.disc(19, 21, 3, primary);
      g.disc(10, 22, 1.5, primary);
      return {23, 16};
    case IconShape::gem:
      g.poly({{9, 6}, {23, 6}, {28, 13}, {16, 28}, {4, 13}}, primary);
      g.poly({{11, 14}, {21, 14}, {16, 25}}, secondary);
      g.line(5, 13, 27, 13, primary, Shade::light);
      g.line(13, 7, 11, 12, primary, Shade::highlight);
      return {17, 9};
    case IconShape::log:
      g.rect(4, 10, 24, 23, primary);
      g.line(7, 14, 18, 14, primary, Shade::shadow);
      g.line(9, 19, 21, 19, primary, Shade::shadow);
      g.ellipse(25, 16.5, 4, 6.5, secondary);
      g.ellipse(25, 16.5, 1.6, 3, secondary, Shade::shadow);
      return {25, 16};
    case IconShape::plank:
      g.rect(3, 8, 28, 13, primary);
      g.rect(3, 16, 28, 21, primary);
      g.rect(3, 24, 28, 29, primary);
      g.line(7, 10, 16, 10, primary, Shade::shadow);
      g.line(14, 18, 24, 18, primary, Shade::shadow);
      g.line(8, 26, 18, 26, primary, Shade::shadow);
      g.dot(5, 10, secondary, Shade::base);
      g.dot(26, 10, secondary, Shade::base);
      g.dot(26, 18, secondary, Shade::base);
      g.dot(26, 26, secondary, Shade::base);
      g.dot(5, 26, secondary, Shade::base);
      return {5, 18};
    case IconShape::cloth:
      g.rect(6, 6, 26, 25, primary);
      g.rect(6, 9, 26, 10, secondary);
      g.rect(6, 21, 26, 22, secondary);
      g.poly({{20, 25}, {26, 25}, {26, 19}}, primary, Shade::light);
      return {15, 15};
    case IconShape::herb:
      g.line(16, 28, 16, 8, secondary);
      g.line(17, 28, 17, 8, secondary);
      g.ellipse(11, 12, 4, 2, primary);
      g.ellipse(22, 16, 4, 2, primary);
      g.ellipse(11, 20, 4, 2, primary);
      g.ellipse(22, 9, 3, 1.6, primary);
      g.ellipse(16.5, 5, 1.6, 3, primary);
      return {16, 26};
    case IconShape::flower:
      g.thick(15, 17, 15, 29, 2, secondary);
      g.ellipse(20, 24, 3.5, 1.6, secondary);
      g.disc(16, 6, 3.4, primary);
      g.disc(21, 10, 3.4, primary);
      g.disc(19, 16, 3.4, primary);
      g.disc(13, 16, 3.4, primary);
      g.disc(11, 10, 3.4, primary);
      g.disc(16, 11, 2.4, paper);
      return {15, 11};
    case IconShape::mushroom:
      g.ellipse(16, 13, 12, 9, primary);
      g.rect(1, 14, 30, 30, none);
      g.rect(12, 14, 19, 28, secondary);
      g.disc(10, 10, 1.5, white, Shade::base);
      g.disc(21, 8, 1.8, white, Shade::base);
      return {15, 7};
    case IconShape::seed:
      g.ellipse(11, 19, 4, 6, primary);
      g.ellipse(21, 16, 4, 6, primary);
      g.ellipse(17, 25, 4, 3.5, primary);
      g.line(21, 10, 21, 5, secondary);
      g.ellipse(24, 4, 2.5, 1.5, secondary);
      return {11, 19};
    case IconShape::bone:
      g.thick(8, 21, 21, 8, 3, primary);
      g.disc(6, 22, 2.6, primary);
      g.disc(9, 26, 2.6, primary);
      g.disc(22, 6, 2.6, primary);
      g.disc(26, 9, 2.6, primary);
      g.disc(15.5, 15.5, 2.4, secondary);
      return {15, 15};
    case IconShape::feather:
      g.poly({{27, 3}, {22, 4}, {12, 12}, {6, 22}, {7, 24}, {16, 19}, {25, 10}}, primary);
      g.line(4, 28, 26, 4, secondary, Shade::base);
      g.line(11, 16, 14, 17, primary, Shade::shadow);
      g.line(17, 9, 20, 11, primary, Shade::shadow);
      return {5, 27};
    case IconShape::scale:
      g.ellipse(16, 16, 11, 13, primary);
      g.rect(1, 1, 30, 5, none);
      g.ellipse(16, 19, 6, 8, secondary);
      g.line(16, 12, 16, 25, secondary, Shade::shadow);
      return {15, 9};
    case IconShape::gel:
      g.ellipse(16, 20, 12, 10, primary);
      g.rect(1, 27, 30, 30, none);
      g.ellipse(16, 21, 5, 3, secondary);
      g.dot(10, 15, white, Shade::base);
      g.dot(11, 14, white, Shade::base);
      return {21, 15};
    case IconShape::powder:
      g.rect(3, 26, 28, 28, secondary);
      g.poly({{4, 26}, {10, 18}, {16, 13}, {22, 18}, {27, 26}}, primary);
      g.dot(12, 21, primary, Shade::highlight);
      g.dot(19, 19, primary, Shade::highlight);
      return {15, 20};
    case IconShape::crystal:
      g.poly({{5, 27}, {4, 17}, {7, 13}, {11, 18}, {12, 27}}, primary);
      g.poly({{19, 27}, {21, 15}, {25, 12}, {28, 17}, {26, 27}}, primary);
      g.poly({{12, 27}, {11, 12}, {15, 3}, {19, 12}, {19, 27}}, primary);
      g.line(15, 5, 15, 24, primary, Shade::highlight);
      g.rect(3, 26, 28, 29, secondary);
      return {15, 10};
    case IconShape::coin:
      g.disc(16, 16, 11, primary);
      g.disc(16, 16, 8, primary, Shade::shadow);
      g.disc(16, 16, 7, primary, Shade::base);
      g.rect(15, 10, 16, 21, secondary);
      g.rect(12, 13, 19, 14, secondary);
      return {15, 17};
    case IconShape::thread:
      g.rect(9, 8, 22, 24, primary);
      for (int y = 10; y <= 22; y += 3) g.line(9, y, 22, y, primary, Shade::shadow);
      g.rect(7, 4, 24, 7, secondary);
      g.rect(7, 25, 24, 28, secondary);
      g.line(23, 16, 28, 22, primary, Shade::base);
      return {15, 5};
    // building
    case IconShape::block:
      g.rect(5, 5, 26, 26, primary);
      g.dot(9, 9, secondary);
      g.dot(20, 8, secondary);
      g.dot(13, 14, secondary);
      g.dot(22, 18, secondary);
      g.dot(8, 21, secondary);
      g.dot(16, 23, secondary);
      return {15, 15};
    case IconShape::brick:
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
    case IconShape::wall:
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
    case IconShape::platform:
      g.rect(5, 15, 7, 23, secondary);
      g.rect(24, 15, 26, 23, secondary);
      g.rect(2, 10, 29, 14, primary);
      g.line(9, 12, 14, 12, primary, Shade::shadow);
      return {15, 12};
    case IconShape::glass:
      g.rect(5, 4, 26, 27, secondary);
      g.rect(7, 6, 24, 25, primary, Shade::base);
      g.line(10, 12, 15, 7, white, Shade::base);
      g.line(10, 16, 19, 7, white, Shade::base);
      return {15, 26};
    // furniture
    case IconShape::chair:
      g.rect(8, 3, 11, 28, primary);
      g.rect(8, 15, 23, 18, primary);
      g.rect(20, 18, 23, 28, primary);
      g.rect(12, 13, 23, 14, secondary);
      g.rect(8, 6, 11, 7, secondary);
      return {9, 10};
    case IconShape::table:
      g.rect(3, 9, 28, 12, primary);
      g.rect(5, 13, 7, 27, primary);
      g.rect(24, 13, 26, 27, primary);
      g.rect(5, 13, 26, 14, secondary);
      return {15, 10};
    case IconShape::bed:
      g.rect(3, 8, 7, 27, primary);
      g.rect(25, 15, 28, 27, primary);
      g.rect(7, 17, 25, 23, secondary);
      g.ellipse(11, 15, 3, 2, white);
      g.rect(8, 23, 25, 24, primary);
      return {4, 11};
    case IconShape::door:
      g.rect(8, 2, 24, 29, primary);
      g.rect(11, 5, 21, 13, primary, Shade::shadow);
      g.rect(11, 17, 21, 26, primary, Shade::shadow);
      g.rect(8, 6, 9, 8, secondary, Shade::base);
      g.rect(8, 22, 9, 24, secondary, Shade::base);
      g.disc(21, 15, 1.2, secondary);
      return {20, 15};
    case IconShape::chest:
      g.rect(4, 13, 27, 27, primary);
      g.ellipse(15.5, 13, 11.5, 6, primary);
      g.rect(4, 13, 27, 14, secondary);
      g.recolour(8, 1, 10, 27, secondary);
      g.recolour(21, 1, 23, 27, secondary);
      g.rect(14, 12, 17, 16, gold);
      return {15, 14};
    case IconShape::barrel:
      g.ellipse(16, 16, 10, 13, primary);
      g.rect(1, 1, 30, 3, none);
      g.rect(1, 29, 30, 30, none);
      g.recolour(1, 7, 30, 8, secondary);
      g.recolour(1, 23, 30, 24, secondary);
      g.line(11, 5, 11, 27, primary, Shade::shadow);
      g.line(21, 5, 21, 27, primary, Shade::shadow);
      return {15, 16};
    case IconShape::lamp:
      g.rect(15, 14, 16, 25, secondary);
      g.rect(10, 25, 21, 28, secondary);
      g.poly({{10, 4}, {21, 4}, {26, 14}, {5, 14}}, primary);
      g.rect(12, 15, 19, 15, flame, Shade::light);
      return {15, 26};
    case IconShape::torch:
      g.poly({{14, 14}, {18, 14}, {17, 29}, {15, 29}}, wood);
      g.poly({{16, 2}, {21, 8}, {20, 13}, {12, 13}, {11, 8}}, primary);
      g.ellipse(16, 10, 2, 2.6, primary, Shade::highlight);
      g.rect(13, 13, 19, 16, secondary);
      return {16, 15};
    case IconShape::candle:
      g.rect(12, 12, 19, 26, primary);
      g.ellipse(15.5, 27, 9, 2, secondary);
      g.ellipse(15.5, 7, 2.2, 4, flame);
      g.dot(15, 10, flame, Shade::highlight);
      g.dot(16, 11, dark, Shade::base);
      return {15, 27};
    case IconShape::bookcase:
      g.rect(4, 3, 27, 28, primary);
      g.rect(6, 5, 25, 12, dark, Shade::base);
      g.rect(6, 15, 25, 25, dark, Shade::base);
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
    case IconShape::clock:
      g.disc(16, 16, 12, primary);
      g.disc(16, 16, 9, paper);
      g.line(16, 16, 16, 9, dark, Shade::base);
      g.line(16, 16, 21, 16, dark, Shade::base);
      g.dot(16, 4, secondary);
      g.dot(28, 16, secondary);
      g.dot(16, 28, secondary);
      g.dot(4, 16, secondary);
      return {15, 20};
    case IconShape::banner:
      g.thick(3, 3, 28, 3, 2, wood);
      g.poly({{7, 5}, {24, 5}, {24, 28}, {16, 23}, {7, 28}}, primary);
      g.disc(16, 13, 3.6, secondary);
      return {15, 13};
    case IconShape::statue:
      g.rect(8, 24, 23, 29, secondary);
      g.disc(16, 6, 3, primary);
      g.poly({{12, 10}, {20, 10}, {21, 23}, {11, 23}}, primary);
      g.thick(20, 11, 24, 5, 2, primary);
      return {15, 26};
    case IconShape::painting:
      g.rect(6, 8, 25, 23, primary);
      g.ellipse(12, 24, 9, 6, leaf);
      g.disc(21, 12, 2.5, white, Shade::base);
      g.rect(3, 5, 28, 7, secondary);
      g.rect(3, 24, 28, 26, secondary);
      g.rect(3, 5, 5, 26, secondary);
      g.rect(26, 5, 28, 26, secondary);
      return {15, 6};
    case IconShape::bench:
      g.rect(4, 9, 6, 14, secondary);
      g.rect(25, 9, 27, 14, secondary);
      g.rect(2, 5, 29, 8, primary);
      g.rect(2, 14, 29, 17, primary);
      g.rect(4, 18, 6, 27, primary);
      g.rect(25, 18, 27, 27, primary);
      return {15, 6};
    case IconShape::piano:
      g.rect(4, 5, 27, 26, primary);
      g.rect(3, 3, 28, 5, secondary);
      g.rect(6, 15, 25, 19, white);
      for (int x = 7; x <= 24; x += 3) g.rect(x, 15, x, 16, dark, Shade::base);
      g.rect(5, 26, 7, 29, secondary);
      g.rect(24, 26, 26, 29, secondary);
      return {15, 10};
    case IconShape::sink:
      g.rect(14, 6, 17, 13, secondary);
      g.rect(17, 6, 21, 8, secondary);
      g.poly({{4, 14}, {27, 14}, {23, 23}, {8, 23}}, primary);
      g.rect(13, 23, 18, 29, primary);
      g.rect(7, 14, 24, 15, water, Shade::base);
      return {15, 9};
    case IconShape::bathtub:
      g.rect(23, 6, 25, 12, secondary);
      g.rect(19, 6, 25, 8, secondary);
      g.poly({{3, 12}, {28, 12}, {26, 24}, {5, 24}}, primary);
      g.rect(6, 24, 8, 28, secondary);
      g.rect(23, 24, 25, 28, secondary);
      g.rect(5, 13, 26, 14, water, Shade::base);
      return {24, 9};
    case IconShape::anvil:
      g.poly({{3, 8}, {9, 7}, {9, 11}}, primary);
      g.rect(9, 7, 28, 12, primary);
      g.rect(9, 7, 28, 7, primary, Shade::light);
      g.poly({{12, 13}, {25, 13}, {22, 19}, {15, 19}}, primary, Shade::shadow);
      g.poly({{11, 20}, {26, 20}, {28, 27}, {9, 27}}, secondary);
      return {19, 10};
    case IconShape::furnace:
      g.rect(20, 2, 25, 8, secondary);
      g.rect(4, 8, 27, 28, primary);
      g.line(4, 13, 27, 13, primary, Shade::shadow);
      g.rect(9, 16, 22, 26, dark, Shade::base);
      g.poly({{10, 26}, {12, 20}, {14, 24}, {16, 18}, {18, 24}, {20, 20}, {21, 26}}, flame, Shade::base);
      g.rect(9, 15, 22, 15, secondary);
      return {7, 11};
    // other kinds
    case IconShape::key:
      g.disc(8, 16, 6, primary);
      g.disc(8, 16, 2.5, none);
      g.rect(13, 15, 28, 17, primary);
      g.rect(22, 18, 24, 22, primary);
      g.rect(26, 18, 28, 21, primary);
      g.rect(13, 14, 15, 18, secondary);
      return {7, 11};
    case IconShape::bag:
      g.ellipse(16, 20, 11, 9, primary);
      g.poly({{12, 9}, {20, 9}, {18, 12}, {14, 12}}, primary);
      g.poly({{11, 4}, {21, 4}, {19, 9}, {13, 9}}, primary);
      g.rect(12, 9, 20, 11, secondary);
      return {16, 21};
    case IconShape::summon_orb:
      g.poly({{9, 24}, {23, 24}, {26, 29}, {6, 29}}, secondary);
      g.disc(16, 13, 9.5, primary);
      g.line(10, 13, 14, 8, primary, Shade::highlight);
      g.line(18, 19, 22, 15, primary, Shade::shadow);
      return {15, 13};
    case IconShape::summon_idol:
      g.rect(8, 25, 23, 29, secondary);
      g.rect(10, 5, 21, 25, primary);
      g.rect(7, 3, 9, 8, secondary);
      g.rect(22, 3, 24, 8, secondary);
      g.rect(12, 11, 14, 12, dark, Shade::base);
      g.rect(17, 11, 19, 12, dark, Shade::base);
      g.rect(13, 17, 18, 19, dark, Shade::base);
      return {15, 7};
    case IconShape::egg:
      g.ellipse(16, 17, 9, 12, primary);
      g.disc(12, 12, 2, secondary);
      g.disc(19, 20, 2.5, secondary);
      g.disc(13, 23, 1.5, secondary);
      return {19, 11};
    case IconShape::saddle:
      g.poly({{3, 7}, {6, 7}, {10, 13}, {21, 13}, {25, 8}, {28, 8}, {27, 16}, {22, 20}, {9, 20}, {4, 15}}, primary);
      g.poly({{9, 20}, {22, 20}, {21, 26}, {10, 26}}, secondary);
      g.line(15, 21, 15, 25, dark, Shade::base);
      g.rect(12, 26, 18, 29, steel);
      g.rect(14, 26, 16, 27, none);
      g.line(8, 16, 23, 16, primary, Shade::light);
      return {24, 12};
    case IconShape::critter:
      g.ellipse(14, 20, 9, 7, primary);
      g.disc(22, 13, 5, primary);
      g.rect(19, 4, 20, 9, primary);
      g.rect(23, 3, 24, 9, primary);
      g.ellipse(13, 23, 5, 3, secondary);
      g.rect(7, 26, 10, 28, secondary);
      g.rect(17, 26, 20, 28, secondary);
      g.dot(24, 12, dark, Shade::base);
      return {22, 15};
    case IconShape::fish:
      g.poly({{2, 9}, {8, 16}, {2, 23}}, secondary);
      g.poly({{10, 11}, {19, 11}, {13, 5}}, secondary);
      g.poly({{12, 21}, {18, 21}, {13, 26}}, secondary);
      g.ellipse(16, 16, 11, 6, primary);
      g.line(21, 12, 21, 20, primary, Shade::shadow);
      g.dot(24, 14, dark, Shade::base);
      g.line(27, 18, 25, 18, dark, Shade::base);
      return {13, 16};
    case IconShape::insect:
      for (int k = 0; k < 3; ++k) {
        g.line(9, 14 + 5 * k, 4, 12 + 6 * k, dark, Shade::base);
        g.line(22, 14 + 5 * k, 27, 12 + 6 * k, dark, Shade::base);
      }
      g.line(14, 5, 11, 2, dark, Shade::base);
      g.line(17, 5, 20, 2, dark, Shade::base);
      g.disc(15.5, 8, 4, secondary);
      g.ellipse(15.5, 19, 8, 9, primary);
      g.line(15, 11, 15, 27, dark, Shade::base);
      g.line(16, 11, 16, 27, dark, Shade::base);
      g.disc(11.5, 17, 1.6, secondary);
      g.disc(19.5, 22, 1.6, secondary);
      return {20, 15};
    case IconShape::frog:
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
    case IconShape::snail:
      g.line(24, 18, 23, 11, secondary, Shade::base);
      g.line(27, 18, 29, 12, secondary, Shade::base);
      g.ellipse(16, 25, 13, 3, secondary);
      g.disc(25, 20, 3, secondary);
      g.disc(13, 16, 9, primary);
      g.disc(13, 16, 5.5, primary, Shade::shadow);
      g.disc(13, 16, 3.5, primary);
      g.disc(13, 16, 1.3, primary, Shade::shadow);
      g.dot(26, 19, dark, Shade::base);
      return {9, 10};
    case IconShape::bird:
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
    case IconShape::light_orb:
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
    case IconShape::minecart:
      g.poly({{4, 9}, {27, 9}, {24, 23}, {7, 23}}, primary);
      g.rect(3, 8, 28, 10, secondary);
      g.disc(10, 25, 3, secondary);
      g.disc(21, 25, 3, secondary);
      g.dot(10, 25, dark, Shade::base);
      g.dot(21, 25, dark, Shade::base);
      return {15, 15};
    case IconShape::gear:
      for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4;
        const int cx = 16 + static_cast<int>(std::lround(11 * std::cos(a)));
        const int cy = 16 + static_cast<int>(std::lround(11 * std::sin(a)));
        g.rect(cx - 1, cy - 1, cx + 1, cy + 1, primary);
      }
      g.disc(16, 16, 10, primary);
      g.disc(16, 16, 5.5, secondary);
      g.disc(16, 16, 2.5, none);
      return {15, 9};
    case IconShape::lever:
      g.thick(15, 22, 23, 6, 2, primary);
      g.disc(24, 5, 3, red);
      g.rect(6, 22, 25, 28, secondary);
      return {10, 25};
    case IconShape::gadget:
      g.line(20, 10, 24, 3, steel, Shade::base);
      g.disc(24, 3, 1.3, red);
      g.rect(6, 10, 25, 27, primary);
      g.rect(9, 13, 22, 19, secondary);
      g.dot(17, 23, dark, Shade::base);
      g.dot(20, 23, dark, Shade::base);
      return {11, 23};
    case IconShape::music_box:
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
  return {15, 15};
}

// The accent stud's four forms.
void stud(Grid& g, Pt at, int form) {
  static constexpr int shapes[4][5][2] = {
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}},
      {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}},
      {{0, -1}, {0, 0}, {0, 1}, {0, 1}, {0, 1}},
      {{-1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}},
  };
  for (const auto& d : shapes[form]) g.dot(at.x + d[0], at.y + d[1], accent, Shade::base);
  g.dot(at.x + shapes[form][0][0], at.y + shapes[form][0][1], accent, Shade::light);
}

void sparkle(Grid& g, int where) {
  static constexpr Pt spots[7] = {{4, 4}, {27, 4}, {4, 27}, {27, 27}, {16, 3}, {3, 16}, {28, 16}};
  const Pt p = spots[where - 1];
  g.dot(p.x, p.y, white, Shade::base);
  g.dot(p.x - 1, p.y, white, Shade::shadow);
  g.dot(p.x + 1, p.y, white, Shade::shadow);
  g.dot(p.x, p.y - 1, white, Shade::shadow);
  g.dot(p.x, p.y + 1, white, Shade::shadow);
}

}  // namespace

Image draw_item_icon(const catalogue::ItemArt& art) {
  Grid g(32, 32);
  const Pt at = draw_shape(g, art.shape);
  stud(g, at, (art.variant >> 3) & 3);
  if (art.variant >> 5) sparkle(g, art.variant >> 5);
  Palette pal = standard_palette();
  pal[primary] = art.primary & 0xffffff;
  pal[secondary] = art.secondary & 0xffffff;
  pal[accent] = accent_colours[art.variant & 7];
  return render(g, pal, 2);
}

}  // namespace assets
