#pragma once

#include <cstdint>

namespace catalogue {

// What an item's icon shows: a silhouette by kind, coloured by the item's
// material. The catalogue generator chooses one per record; assets/ draws it.
enum class IconShape : uint8_t {
  // weapons
  sword, broadsword, dagger, spear, axe, hammer, flail, bow, crossbow, gun,
  blowgun, staff, wand, tome, boomerang, throwing_star, whip,
  // tools
  pickaxe, drill, fishing_rod, hook, bucket, wrench, shovel, rake, net,
  // armour and clothing
  helmet, breastplate, greaves, armor_set, hat, mask, shirt, pants, robe,
  boots, gloves, wings, shield,
  // accessories
  ring, amulet, emblem, balloon, charm,
  // consumables and potions
  potion, flask, food, dye,
  // ammunition
  arrow, bullet, dart,
  // materials
  bar, ore, gem, log, plank, cloth, herb, flower, mushroom, seed, bone,
  feather, scale, gel, powder, crystal, coin, thread,
  // building
  block, brick, wall, platform, glass,
  // furniture and placed objects
  chair, table, bed, door, chest, barrel, lamp, torch, candle, bookcase,
  clock, banner, statue, painting, bench, piano, sink, bathtub, anvil, furnace,
  // other kinds
  key, bag, summon_orb, summon_idol, egg, saddle, critter, fish, insect, frog, snail, bird, light_orb,
  minecart, gear, lever, gadget, music_box,
};
inline constexpr int icon_shape_count = static_cast<int>(IconShape::music_box) + 1;

struct ItemArt {
  IconShape shape;
  uint32_t primary;    // 24-bit RGB: the main material colour
  uint32_t secondary;  // 24-bit RGB: trim, handle or accent colour
  uint8_t variant;     // small detail that tells apart items of one shape and colour
};

// The art of item id (1 to item_count).
const ItemArt& item_art(int id);

}  // namespace catalogue
