/*
 * Gives every icon painter one signature, so a caller can pick one at run time and treat all
 * results alike. The caller hands in a grid by reference, the painter draws straight into it, and
 * the returned cell tells where the stud goes afterwards. The gear and goods painters keep no
 * state between calls and do not wipe the grid first, so each expects a blank one. Inside a
 * painter the order of calls is the stacking order: later ink covers earlier ink, and the ink none
 * cuts holes in what is already there.
 */
#pragma once

// The painters of the item icons, one a shape kind, named after the shape:
// paint_sword draws IconShape::sword. Each paints its silhouette in the flat
// inks of the grid and returns the cell where the accent stud sits; the
// table that maps every IconShape to its painter is in item_icons.cpp.

#include "assets/pixel_grid.h"

namespace assets::item_paint {

// A cell of the grid in whole coordinates, with y growing downwards: the hammer's head starts at
// row 4 and its haft ends at row 29. It stays a plain aggregate so that painters can write return
// {10, 20}. The members have no defaults, so a Pt declared without braces in a function holds
// garbage until both are set.
struct Pt {
  int x, y;
};

// Shared by the painters that plot curves. Half a turn of sine goes 0, 1, 0, which gives the bow
// its bulge and the horn its bend; steps of pi / 4 space eight points round a circle. Being inline
// constexpr, it can sit in a header that several source files include without a duplicate
// definition.
inline constexpr double pi = 3.14159265358979323846;

// weapons and tools (item_painters_gear.cpp)
Pt paint_sword(pixel::Grid& g);
Pt paint_broadsword(pixel::Grid& g);
Pt paint_dagger(pixel::Grid& g);
Pt paint_spear(pixel::Grid& g);
Pt paint_axe(pixel::Grid& g);
Pt paint_hammer(pixel::Grid& g);
// The ball hangs from its handle by a dotted cord; paint_mace is the shape whose head is fixed to
// the haft.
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
// The stud goes on the collar between handle and hoop, because the inside of the hoop is cut open
// and holds only thin cords.
Pt paint_net(pixel::Grid& g);

// armour, clothing and accessories (item_painters_wear.cpp)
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

// consumables, ammunition and materials (item_painters_goods.cpp)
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
// Clears whole rows of the grid while shaping its cap, so anything drawn there before the call is
// lost. The sickle, scale and gel painters do the same.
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

// building, furniture and other kinds (item_painters_objects.cpp)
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

// the crafting stations (item_painters_objects.cpp)
Pt paint_adamantite_forge(pixel::Grid& g);
Pt paint_titanium_forge(pixel::Grid& g);
Pt paint_work_bench(pixel::Grid& g);
Pt paint_keg(pixel::Grid& g);
Pt paint_tinkerers_workshop(pixel::Grid& g);
Pt paint_loom(pixel::Grid& g);
Pt paint_blend_o_matic(pixel::Grid& g);
Pt paint_sawmill(pixel::Grid& g);
Pt paint_alchemy_station(pixel::Grid& g);
Pt paint_bone_welder(pixel::Grid& g);
Pt paint_cooking_pot(pixel::Grid& g);
Pt paint_ancient_manipulator(pixel::Grid& g);
Pt paint_crystal_ball(pixel::Grid& g);
Pt paint_imbuing_station(pixel::Grid& g);
Pt paint_meat_grinder(pixel::Grid& g);
Pt paint_solidifier(pixel::Grid& g);
Pt paint_hellforge(pixel::Grid& g);
Pt paint_living_loom(pixel::Grid& g);
Pt paint_dye_vat(pixel::Grid& g);
Pt paint_sky_mill(pixel::Grid& g);
Pt paint_heavy_work_bench(pixel::Grid& g);
Pt paint_autohammer(pixel::Grid& g);

// more tools and weapons (item_painters_gear.cpp)
Pt paint_chisel(pixel::Grid& g);
Pt paint_shears(pixel::Grid& g);
Pt paint_trowel(pixel::Grid& g);
Pt paint_tongs(pixel::Grid& g);
Pt paint_level(pixel::Grid& g);
Pt paint_paint_brush(pixel::Grid& g);
Pt paint_spoon(pixel::Grid& g);
Pt paint_hoe(pixel::Grid& g);
Pt paint_saw(pixel::Grid& g);
// Clears the rows from 22 to 30 across the grid before adding the handle, so it cannot be laid
// over another drawing.
Pt paint_sickle(pixel::Grid& g);
Pt paint_chakram(pixel::Grid& g);
Pt paint_sling(pixel::Grid& g);
Pt paint_bolas(pixel::Grid& g);
Pt paint_scythe(pixel::Grid& g);
Pt paint_club(pixel::Grid& g);
Pt paint_cleaver(pixel::Grid& g);
Pt paint_nail(pixel::Grid& g);
Pt paint_mace(pixel::Grid& g);

// more headwear, and fins for the feet (item_painters_wear.cpp)
Pt paint_cap(pixel::Grid& g);
Pt paint_hood(pixel::Grid& g);
Pt paint_wig(pixel::Grid& g);
Pt paint_visor(pixel::Grid& g);
Pt paint_crown(pixel::Grid& g);
Pt paint_goggles(pixel::Grid& g);
Pt paint_turban(pixel::Grid& g);
Pt paint_halo(pixel::Grid& g);
Pt paint_monocle(pixel::Grid& g);
Pt paint_flippers(pixel::Grid& g);
Pt paint_bandana(pixel::Grid& g);
Pt paint_sash(pixel::Grid& g);

// creature parts and chain (item_painters_goods.cpp)
Pt paint_wing(pixel::Grid& g);
// Two overlapping panes kept apart by shade, where paint_wing has a single membrane with bones
// across it.
Pt paint_insect_wing(pixel::Grid& g);
Pt paint_ear(pixel::Grid& g);
Pt paint_beak(pixel::Grid& g);
Pt paint_leg(pixel::Grid& g);
Pt paint_fang(pixel::Grid& g);
Pt paint_claw(pixel::Grid& g);
// Built from a run of shrinking discs along a curve. The claw, tail and tentacle use the same
// method, each with its own path and taper.
Pt paint_horn(pixel::Grid& g);
Pt paint_stinger(pixel::Grid& g);
Pt paint_tail(pixel::Grid& g);
Pt paint_tentacle(pixel::Grid& g);
Pt paint_tuft(pixel::Grid& g);
Pt paint_eye(pixel::Grid& g);
// The first link takes the secondary ink and the others the primary, so the two colours of an item
// both show.
Pt paint_chain(pixel::Grid& g);
Pt paint_fin(pixel::Grid& g);
Pt paint_ball(pixel::Grid& g);
Pt paint_scrap(pixel::Grid& g);
Pt paint_heart(pixel::Grid& g);

// more objects (item_painters_objects.cpp)
Pt paint_bell(pixel::Grid& g);
Pt paint_wind_chime(pixel::Grid& g);
Pt paint_letter(pixel::Grid& g);
Pt paint_ticket(pixel::Grid& g);
Pt paint_playing_cards(pixel::Grid& g);
Pt paint_sheet_music(pixel::Grid& g);
Pt paint_drum(pixel::Grid& g);
Pt paint_vase(pixel::Grid& g);
Pt paint_chandelier(pixel::Grid& g);
Pt paint_lantern(pixel::Grid& g);
Pt paint_trophy(pixel::Grid& g);
Pt paint_whistle(pixel::Grid& g);
Pt paint_map(pixel::Grid& g);
Pt paint_dresser(pixel::Grid& g);
Pt paint_compass(pixel::Grid& g);
Pt paint_spyglass(pixel::Grid& g);
Pt paint_campfire(pixel::Grid& g);
Pt paint_teapot(pixel::Grid& g);
Pt paint_ox(pixel::Grid& g);
Pt paint_jack_o_lantern(pixel::Grid& g);
Pt paint_ladder(pixel::Grid& g);
Pt paint_wreath(pixel::Grid& g);
Pt paint_ribbon(pixel::Grid& g);
Pt paint_carpet(pixel::Grid& g);
Pt paint_bellows(pixel::Grid& g);
Pt paint_pump(pixel::Grid& g);
Pt paint_weapon_rack(pixel::Grid& g);
Pt paint_bobber(pixel::Grid& g);
Pt paint_checkerboard(pixel::Grid& g);
Pt paint_piston(pixel::Grid& g);
Pt paint_fish_bowl(pixel::Grid& g);
Pt paint_mouse(pixel::Grid& g);

}  // namespace assets::item_paint
