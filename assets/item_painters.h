#pragma once

// The painters of the item icons, one a shape kind, named after the shape:
// paint_sword draws IconShape::sword. Each paints its silhouette in the flat
// inks of the grid and returns the cell where the accent stud sits; the
// table that maps every IconShape to its painter is in item_icons.cpp.

#include "assets/pixel_grid.h"

namespace assets::item_paint {

struct Pt {
  int x, y;
};

inline constexpr double pi = 3.14159265358979323846;

// weapon and tool (item_painters_gear.cpp)
Pt paint_sword(pixel::Grid& g);
Pt paint_broadsword(pixel::Grid& g);
Pt paint_dagger(pixel::Grid& g);
Pt paint_spear(pixel::Grid& g);
Pt paint_axe(pixel::Grid& g);
Pt paint_hammer(pixel::Grid& g);
Pt paint_flail(pixel::Grid& g);
Pt paint_bow(pixel::Grid& g);
Pt paint_crossbow(pixel::Grid& g);
Pt paint_gun(pixel::Grid& g);
Pt paint_blowgun(pixel::Grid& g);
Pt paint_staff(pixel::Grid& g);
Pt paint_wand(pixel::Grid& g);
Pt paint_tome(pixel::Grid& g);
Pt paint_boomerang(pixel::Grid& g);
Pt paint_throwing_star(pixel::Grid& g);
Pt paint_whip(pixel::Grid& g);
Pt paint_pickaxe(pixel::Grid& g);
Pt paint_drill(pixel::Grid& g);
Pt paint_fishing_rod(pixel::Grid& g);
Pt paint_hook(pixel::Grid& g);
Pt paint_bucket(pixel::Grid& g);
Pt paint_wrench(pixel::Grid& g);
Pt paint_shovel(pixel::Grid& g);
Pt paint_rake(pixel::Grid& g);
Pt paint_net(pixel::Grid& g);

// armour, clothing and accessory (item_painters_wear.cpp)
Pt paint_helmet(pixel::Grid& g);
Pt paint_breastplate(pixel::Grid& g);
Pt paint_greaves(pixel::Grid& g);
Pt paint_armor_set(pixel::Grid& g);
Pt paint_hat(pixel::Grid& g);
Pt paint_mask(pixel::Grid& g);
Pt paint_shirt(pixel::Grid& g);
Pt paint_pants(pixel::Grid& g);
Pt paint_robe(pixel::Grid& g);
Pt paint_boots(pixel::Grid& g);
Pt paint_gloves(pixel::Grid& g);
Pt paint_wings(pixel::Grid& g);
Pt paint_shield(pixel::Grid& g);
Pt paint_ring(pixel::Grid& g);
Pt paint_amulet(pixel::Grid& g);
Pt paint_emblem(pixel::Grid& g);
Pt paint_balloon(pixel::Grid& g);
Pt paint_charm(pixel::Grid& g);

// consumable, ammunition and material (item_painters_goods.cpp)
Pt paint_potion(pixel::Grid& g);
Pt paint_flask(pixel::Grid& g);
Pt paint_food(pixel::Grid& g);
Pt paint_dye(pixel::Grid& g);
Pt paint_arrow(pixel::Grid& g);
Pt paint_bullet(pixel::Grid& g);
Pt paint_dart(pixel::Grid& g);
Pt paint_bar(pixel::Grid& g);
Pt paint_ore(pixel::Grid& g);
Pt paint_gem(pixel::Grid& g);
Pt paint_log(pixel::Grid& g);
Pt paint_plank(pixel::Grid& g);
Pt paint_cloth(pixel::Grid& g);
Pt paint_herb(pixel::Grid& g);
Pt paint_flower(pixel::Grid& g);
Pt paint_mushroom(pixel::Grid& g);
Pt paint_seed(pixel::Grid& g);
Pt paint_bone(pixel::Grid& g);
Pt paint_feather(pixel::Grid& g);
Pt paint_scale(pixel::Grid& g);
Pt paint_gel(pixel::Grid& g);
Pt paint_powder(pixel::Grid& g);
Pt paint_crystal(pixel::Grid& g);
Pt paint_coin(pixel::Grid& g);
Pt paint_thread(pixel::Grid& g);

// building, furniture and other (item_painters_objects.cpp)
Pt paint_block(pixel::Grid& g);
Pt paint_brick(pixel::Grid& g);
Pt paint_wall(pixel::Grid& g);
Pt paint_platform(pixel::Grid& g);
Pt paint_glass(pixel::Grid& g);
Pt paint_chair(pixel::Grid& g);
Pt paint_table(pixel::Grid& g);
Pt paint_bed(pixel::Grid& g);
Pt paint_door(pixel::Grid& g);
Pt paint_chest(pixel::Grid& g);
Pt paint_barrel(pixel::Grid& g);
Pt paint_lamp(pixel::Grid& g);
Pt paint_torch(pixel::Grid& g);
Pt paint_candle(pixel::Grid& g);
Pt paint_bookcase(pixel::Grid& g);
Pt paint_clock(pixel::Grid& g);
Pt paint_banner(pixel::Grid& g);
Pt paint_statue(pixel::Grid& g);
Pt paint_painting(pixel::Grid& g);
Pt paint_bench(pixel::Grid& g);
Pt paint_piano(pixel::Grid& g);
Pt paint_sink(pixel::Grid& g);
Pt paint_bathtub(pixel::Grid& g);
Pt paint_anvil(pixel::Grid& g);
Pt paint_furnace(pixel::Grid& g);
Pt paint_key(pixel::Grid& g);
Pt paint_bag(pixel::Grid& g);
Pt paint_summon_orb(pixel::Grid& g);
Pt paint_summon_idol(pixel::Grid& g);
Pt paint_egg(pixel::Grid& g);
Pt paint_saddle(pixel::Grid& g);
Pt paint_critter(pixel::Grid& g);
Pt paint_fish(pixel::Grid& g);
Pt paint_insect(pixel::Grid& g);
Pt paint_frog(pixel::Grid& g);
Pt paint_snail(pixel::Grid& g);
Pt paint_bird(pixel::Grid& g);
Pt paint_light_orb(pixel::Grid& g);
Pt paint_minecart(pixel::Grid& g);
Pt paint_gear(pixel::Grid& g);
Pt paint_lever(pixel::Grid& g);
Pt paint_gadget(pixel::Grid& g);
Pt paint_music_box(pixel::Grid& g);

}  // namespace assets::item_paint
