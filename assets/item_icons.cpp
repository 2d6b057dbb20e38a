/*
 * Builds an item's icon in layers on a 32 by 32 grid: the shape's painter draws the silhouette and
 * returns the cell for the accent stud, the stud goes on top, and a sparkle may follow. The
 * painter is found by using the shape as an index into a table, and compile-time checks keep that
 * table complete and in order. The layers name inks only; the item's own colours are put into the
 * palette last, just before rendering. No state is kept between calls.
 */
#include <iterator>

#include "assets/icons.h"
#include "assets/item_painters.h"
#include "assets/pixel_grid.h"

namespace assets {

namespace {

using catalogue::IconShape;
using namespace pixel;
using namespace item_paint;

// Indexed by the low three bits of the variant, so it must keep eight entries. Their order is part
// of the look: moving one recolours the studs of the items whose variant points at it.
constexpr uint32_t accent_colours[8] = {0xe8f4ff, 0xe0283c, 0x2f6fe8, 0x38c050, 0xf6d030, 0xa050e0, 0xf08020, 0xf070b0};

// Every shape and its painter, in the order of IconShape.
struct ShapePainter {
  // Not used to draw; it lets the order check below compare a row with its index.
  IconShape shape;
  Pt (*paint)(Grid&);
};

// The row's place is what draw_shape looks up, so a new shape needs its row at the same position
// as its value in IconShape, not simply at the end. The checks below compare shape values only; a
// row that pairs a shape with some other shape's painter still compiles and draws the wrong
// picture.
constexpr ShapePainter shape_painters[] = {
    {IconShape::sword, paint_sword},
    {IconShape::broadsword, paint_broadsword},
    {IconShape::dagger, paint_dagger},
    {IconShape::spear, paint_spear},
    {IconShape::axe, paint_axe},
    {IconShape::hammer, paint_hammer},
    {IconShape::flail, paint_flail},
    {IconShape::bow, paint_bow},
    {IconShape::crossbow, paint_crossbow},
    {IconShape::gun, paint_gun},
    {IconShape::blowgun, paint_blowgun},
    {IconShape::staff, paint_staff},
    {IconShape::wand, paint_wand},
    {IconShape::tome, paint_tome},
    {IconShape::boomerang, paint_boomerang},
    {IconShape::throwing_star, paint_throwing_star},
    {IconShape::whip, paint_whip},
    {IconShape::pickaxe, paint_pickaxe},
    {IconShape::drill, paint_drill},
    {IconShape::fishing_rod, paint_fishing_rod},
    {IconShape::hook, paint_hook},
    {IconShape::bucket, paint_bucket},
    {IconShape::wrench, paint_wrench},
    {IconShape::shovel, paint_shovel},
    {IconShape::rake, paint_rake},
    {IconShape::net, paint_net},
    {IconShape::helmet, paint_helmet},
    {IconShape::breastplate, paint_breastplate},
    {IconShape::greaves, paint_greaves},
    {IconShape::armor_set, paint_armor_set},
    {IconShape::hat, paint_hat},
    {IconShape::mask, paint_mask},
    {IconShape::shirt, paint_shirt},
    {IconShape::pants, paint_pants},
    {IconShape::robe, paint_robe},
    {IconShape::boots, paint_boots},
    {IconShape::gloves, paint_gloves},
    {IconShape::wings, paint_wings},
    {IconShape::shield, paint_shield},
    {IconShape::ring, paint_ring},
    {IconShape::amulet, paint_amulet},
    {IconShape::emblem, paint_emblem},
    {IconShape::balloon, paint_balloon},
    {IconShape::charm, paint_charm},
    {IconShape::potion, paint_potion},
    {IconShape::flask, paint_flask},
    {IconShape::food, paint_food},
    {IconShape::dye, paint_dye},
    {IconShape::arrow, paint_arrow},
    {IconShape::bullet, paint_bullet},
    {IconShape::dart, paint_dart},
    {IconShape::bar, paint_bar},
    {IconShape::ore, paint_ore},
    {IconShape::gem, paint_gem},
    {IconShape::log, paint_log},
    {IconShape::plank, paint_plank},
    {IconShape::cloth, paint_cloth},
    {IconShape::herb, paint_herb},
    {IconShape::flower, paint_flower},
    {IconShape::mushroom, paint_mushroom},
    {IconShape::seed, paint_seed},
    {IconShape::bone, paint_bone},
    {IconShape::feather, paint_feather},
    {IconShape::scale, paint_scale},
    {IconShape::gel, paint_gel},
    {IconShape::powder, paint_powder},
    {IconShape::crystal, paint_crystal},
    {IconShape::coin, paint_coin},
    {IconShape::thread, paint_thread},
    {IconShape::block, paint_block},
    {IconShape::brick, paint_brick},
    {IconShape::wall, paint_wall},
    {IconShape::platform, paint_platform},
    {IconShape::glass, paint_glass},
    {IconShape::chair, paint_chair},
    {IconShape::table, paint_table},
    {IconShape::bed, paint_bed},
    {IconShape::door, paint_door},
    {IconShape::chest, paint_chest},
    {IconShape::barrel, paint_barrel},
    {IconShape::lamp, paint_lamp},
    {IconShape::torch, paint_torch},
    {IconShape::candle, paint_candle},
    {IconShape::bookcase, paint_bookcase},
    {IconShape::clock, paint_clock},
    {IconShape::banner, paint_banner},
    {IconShape::statue, paint_statue},
    {IconShape::painting, paint_painting},
    {IconShape::bench, paint_bench},
    {IconShape::piano, paint_piano},
    {IconShape::sink, paint_sink},
    {IconShape::bathtub, paint_bathtub},
    {IconShape::anvil, paint_anvil},
    {IconShape::furnace, paint_furnace},
    {IconShape::key, paint_key},
    {IconShape::bag, paint_bag},
    {IconShape::summon_orb, paint_summon_orb},
    {IconShape::summon_idol, paint_summon_idol},
    {IconShape::egg, paint_egg},
    {IconShape::saddle, paint_saddle},
    {IconShape::critter, paint_critter},
    {IconShape::fish, paint_fish},
    {IconShape::insect, paint_insect},
    {IconShape::frog, paint_frog},
    {IconShape::snail, paint_snail},
    {IconShape::bird, paint_bird},
    {IconShape::light_orb, paint_light_orb},
    {IconShape::minecart, paint_minecart},
    {IconShape::gear, paint_gear},
    {IconShape::lever, paint_lever},
    {IconShape::gadget, paint_gadget},
    {IconShape::music_box, paint_music_box},
    {IconShape::adamantite_forge, paint_adamantite_forge},
    {IconShape::titanium_forge, paint_titanium_forge},
    {IconShape::work_bench, paint_work_bench},
    {IconShape::keg, paint_keg},
    {IconShape::tinkerers_workshop, paint_tinkerers_workshop},
    {IconShape::loom, paint_loom},
    {IconShape::blend_o_matic, paint_blend_o_matic},
    {IconShape::sawmill, paint_sawmill},
    {IconShape::alchemy_station, paint_alchemy_station},
    {IconShape::bone_welder, paint_bone_welder},
    {IconShape::cooking_pot, paint_cooking_pot},
    {IconShape::ancient_manipulator, paint_ancient_manipulator},
    {IconShape::crystal_ball, paint_crystal_ball},
    {IconShape::imbuing_station, paint_imbuing_station},
    {IconShape::meat_grinder, paint_meat_grinder},
    {IconShape::solidifier, paint_solidifier},
    {IconShape::hellforge, paint_hellforge},
    {IconShape::living_loom, paint_living_loom},
    {IconShape::dye_vat, paint_dye_vat},
    {IconShape::sky_mill, paint_sky_mill},
    {IconShape::heavy_work_bench, paint_heavy_work_bench},
    {IconShape::autohammer, paint_autohammer},
    {IconShape::chisel, paint_chisel},
    {IconShape::shears, paint_shears},
    {IconShape::trowel, paint_trowel},
    {IconShape::tongs, paint_tongs},
    {IconShape::level, paint_level},
    {IconShape::paint_brush, paint_paint_brush},
    {IconShape::spoon, paint_spoon},
    {IconShape::hoe, paint_hoe},
    {IconShape::saw, paint_saw},
    {IconShape::sickle, paint_sickle},
    {IconShape::chakram, paint_chakram},
    {IconShape::sling, paint_sling},
    {IconShape::bolas, paint_bolas},
    {IconShape::scythe, paint_scythe},
    {IconShape::club, paint_club},
    {IconShape::cap, paint_cap},
    {IconShape::hood, paint_hood},
    {IconShape::wig, paint_wig},
    {IconShape::visor, paint_visor},
    {IconShape::crown, paint_crown},
    {IconShape::goggles, paint_goggles},
    {IconShape::wing, paint_wing},
    {IconShape::insect_wing, paint_insect_wing},
    {IconShape::ear, paint_ear},
    {IconShape::beak, paint_beak},
    {IconShape::leg, paint_leg},
    {IconShape::fang, paint_fang},
    {IconShape::claw, paint_claw},
    {IconShape::horn, paint_horn},
    {IconShape::stinger, paint_stinger},
    {IconShape::tail, paint_tail},
    {IconShape::tentacle, paint_tentacle},
    {IconShape::tuft, paint_tuft},
    {IconShape::eye, paint_eye},
    {IconShape::chain, paint_chain},
    {IconShape::bell, paint_bell},
    {IconShape::wind_chime, paint_wind_chime},
    {IconShape::letter, paint_letter},
    {IconShape::ticket, paint_ticket},
    {IconShape::playing_cards, paint_playing_cards},
    {IconShape::sheet_music, paint_sheet_music},
    {IconShape::drum, paint_drum},
    {IconShape::vase, paint_vase},
    {IconShape::chandelier, paint_chandelier},
    {IconShape::lantern, paint_lantern},
    {IconShape::trophy, paint_trophy},
    {IconShape::whistle, paint_whistle},
    {IconShape::cleaver, paint_cleaver},
    {IconShape::flippers, paint_flippers},
    {IconShape::nail, paint_nail},
    {IconShape::turban, paint_turban},
    {IconShape::halo, paint_halo},
    {IconShape::monocle, paint_monocle},
    {IconShape::fin, paint_fin},
    {IconShape::map, paint_map},
    {IconShape::dresser, paint_dresser},
    {IconShape::compass, paint_compass},
    {IconShape::spyglass, paint_spyglass},
    {IconShape::campfire, paint_campfire},
    {IconShape::teapot, paint_teapot},
    {IconShape::ox, paint_ox},
    {IconShape::jack_o_lantern, paint_jack_o_lantern},
    {IconShape::ladder, paint_ladder},
    {IconShape::wreath, paint_wreath},
    {IconShape::ribbon, paint_ribbon},
    {IconShape::carpet, paint_carpet},
    {IconShape::bellows, paint_bellows},
    {IconShape::pump, paint_pump},
    {IconShape::weapon_rack, paint_weapon_rack},
    {IconShape::bobber, paint_bobber},
    {IconShape::checkerboard, paint_checkerboard},
    {IconShape::mace, paint_mace},
    {IconShape::ball, paint_ball},
    {IconShape::piston, paint_piston},
    {IconShape::scrap, paint_scrap},
    {IconShape::heart, paint_heart},
    {IconShape::bandana, paint_bandana},
    {IconShape::sash, paint_sash},
    {IconShape::fish_bowl, paint_fish_bowl},
    {IconShape::mouse, paint_mouse},
};
// Catches a shape added without a painter, and the reverse. The count alone would miss two rows
// that changed places, which is why the order is checked too.
static_assert(std::size(shape_painters) == catalogue::icon_shape_count, "every shape has a painter");

// Runs at compile time. If the first two rows were swapped, row 0 would hold broadsword, whose
// value is 1, and the check would fail.
constexpr bool painters_in_shape_order() {
  for (size_t k = 0; k < std::size(shape_painters); ++k) {
    if (static_cast<size_t>(shape_painters[k].shape) != k) return false;
  }
  return true;
}
static_assert(painters_in_shape_order(), "the painters stand in the order of IconShape");

Pt draw_shape(Grid& g, IconShape shape) {
  const auto k = static_cast<size_t>(shape);
  // A value outside the enum leaves the grid empty and puts the stud near the middle. A negative
  // value is caught as well, because the cast to size_t makes it huge.
  if (k >= std::size(shape_painters)) return {15, 15};
  return shape_painters[k].paint(g);
}

// The accent stud's four forms.
void stud(Grid& g, Pt at, int form) {
  // Offsets from the stud's cell: form 0 is a 2 by 2 square, 1 a plus, 2 an upright bar and 3 a
  // flat bar of three cells. A row has five entries, so the smaller forms repeat a cell, which
  // paints the same ink again and changes nothing.
  static constexpr int shapes[4][5][2] = {
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}},
      {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}},
      {{0, -1}, {0, 0}, {0, 1}, {0, 1}, {0, 1}},
      {{-1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}},
  };
  for (const auto& d : shapes[form]) g.dot(at.x + d[0], at.y + d[1], accent, Shade::base);
  // The first offset of a form gets the light, so its place in the row matters: the top left cell
  // of the square, the centre of the plus, the top of the upright bar and the left end of the flat
  // one. It comes after the loop, which would cover it otherwise.
  g.dot(at.x + shapes[form][0][0], at.y + shapes[form][0][1], accent, Shade::light);
}

// where runs from 1 to 7; 0 means no sparkle and is kept out by the caller, as it would read
// before the table.
void sparkle(Grid& g, int where) {
  // Four corners, then top, left and right. The spots keep to 3 to 28, so the arms, one cell
  // further out, stay within 2 to 29 on the 32 by 32 grid.
  static constexpr Pt spots[7] = {{4, 4}, {27, 4}, {4, 27}, {27, 27}, {16, 3}, {3, 16}, {28, 16}};
  const Pt p = spots[where - 1];
  g.dot(p.x, p.y, white, Shade::base);
  g.dot(p.x - 1, p.y, white, Shade::shadow);
  g.dot(p.x + 1, p.y, white, Shade::shadow);
  g.dot(p.x, p.y - 1, white, Shade::shadow);
  g.dot(p.x, p.y + 1, white, Shade::shadow);
}

}  // namespace

// For variant 173, binary 10101101, the low bits 101 give accent colour 5, the next two, 01, the
// plus-shaped stud, and the top three, 101, sparkle place 5, which is the spot at (16, 3). The
// variant must stay below 256: from there on the top part would be 8 or more and pass the end of
// the spots.
Image draw_item_icon(const catalogue::ItemArt& art) {
  Grid g(32, 32);
  // The shape goes first, as stud needs its result and must lie over it.
  const Pt at = draw_shape(g, art.shape);
  stud(g, at, (art.variant >> 3) & 3);
  if (art.variant >> 5) sparkle(g, art.variant >> 5);
  Palette pal = standard_palette();
  // Keeps the low 24 bits, red, green and blue: 0xff8a3a2a would become 0x8a3a2a.
  pal[primary] = art.primary & 0xffffff;
  pal[secondary] = art.secondary & 0xffffff;
  pal[accent] = accent_colours[art.variant & 7];
  // Two pixels a cell make the 64 by 64 that icon_size names.
  return render(g, pal, 2);
}

}  // namespace assets
