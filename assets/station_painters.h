#pragma once

// The painters of the station icons, one a station object, named after it:
// paint_sawmill draws the Sawmill. They paint in the primary and secondary
// inks, so that the item icon of a station (IconShape::sawmill) draws the
// same object in the item's colours; station_icons.cpp gives each station
// its painter and its own colours.

#include "assets/pixel_grid.h"

namespace assets::station_paint {

void paint_anvil(pixel::Grid& g);
void paint_adamantite_forge(pixel::Grid& g);
void paint_titanium_forge(pixel::Grid& g);
void paint_work_bench(pixel::Grid& g);
void paint_mythril_anvil(pixel::Grid& g);
void paint_orichalcum_anvil(pixel::Grid& g);
void paint_keg(pixel::Grid& g);
void paint_tinkerers_workshop(pixel::Grid& g);
void paint_loom(pixel::Grid& g);
void paint_blend_o_matic(pixel::Grid& g);
void paint_sawmill(pixel::Grid& g);
void paint_alchemy_station(pixel::Grid& g);
void paint_bone_welder(pixel::Grid& g);
void paint_furnace(pixel::Grid& g);
void paint_liquid(pixel::Grid& g);
void paint_cooking_pot(pixel::Grid& g);
void paint_ancient_manipulator(pixel::Grid& g);
void paint_crystal_ball(pixel::Grid& g);
void paint_table(pixel::Grid& g);
void paint_chair(pixel::Grid& g);
void paint_bookcase(pixel::Grid& g);
void paint_imbuing_station(pixel::Grid& g);
void paint_meat_grinder(pixel::Grid& g);
void paint_solidifier(pixel::Grid& g);
void paint_hellforge(pixel::Grid& g);
void paint_lava(pixel::Grid& g);
void paint_living_loom(pixel::Grid& g);
void paint_dye_vat(pixel::Grid& g);
void paint_sky_mill(pixel::Grid& g);
void paint_heavy_work_bench(pixel::Grid& g);
void paint_autohammer(pixel::Grid& g);

}  // namespace assets::station_paint
