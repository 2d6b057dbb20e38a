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
  // the crafting stations, each drawn as in its station icon
  adamantite_forge, titanium_forge, work_bench, keg, tinkerers_workshop, loom, blend_o_matic, sawmill,
  alchemy_station, bone_welder, cooking_pot, ancient_manipulator, crystal_ball, imbuing_station, meat_grinder,
  solidifier, hellforge, living_loom, dye_vat, sky_mill, heavy_work_bench, autohammer,
  // more tools and weapons
  chisel, shears, trowel, tongs, level, paint_brush, spoon, hoe, saw, sickle, chakram, sling, bolas, scythe, club,
  // more headwear
  cap, hood, wig, visor, crown, goggles,
  // creature parts and chain
  wing, insect_wing, ear, beak, leg, fang, claw, horn, stinger, tail, tentacle, tuft, eye, chain,
  // more objects
  bell, wind_chime, letter, ticket, playing_cards, sheet_music, drum, vase, chandelier, lantern, trophy, whistle,
  // yet more: a tool, footwear, headwear, a fin and objects
  cleaver, flippers, nail, turban, halo, monocle, fin, map, dresser, compass, spyglass, campfire, teapot, ox,
  jack_o_lantern, ladder, wreath, ribbon, carpet, bellows, pump, weapon_rack, bobber, checkerboard, mace, ball, piston,
  scrap, heart, bandana, sash, fish_bowl, mouse,
};
inline constexpr int icon_shape_count = static_cast<int>(IconShape::mouse) + 1;

struct ItemArt {
  IconShape shape;
  uint32_t primary;    // 24-bit RGB: the main material colour
  uint32_t secondary;  // 24-bit RGB: trim, handle or accent colour
  uint8_t variant;     // small detail that tells apart items of one shape and colour
};

// The art of item id (1 to item_count).
const ItemArt& item_art(int id);

}  // namespace catalogue
