#include <iterator>

#include "assets/icons.h"
#include "assets/pixel_grid.h"
#include "assets/station_painters.h"

namespace assets {

namespace {

using namespace pixel;
using namespace station_paint;

// Every station: its id, its colours (primary, secondary, accent) and the
// painter of its object, in the order of the ids.
struct StationArt {
  int id;
  uint32_t primary, secondary, accent;
  void (*paint)(Grid&);
};

constexpr StationArt station_art[] = {
    {1, 0x868c96, 0x7a5230, 0xe04040, paint_anvil},
    {2, 0x5f6c86, 0x6a4a36, 0xe04040, paint_anvil},
    {3, 0xb42c44, 0x3a3040, 0xe04040, paint_adamantite_forge},
    {4, 0x95a6b8, 0x4c5a6c, 0xe04040, paint_titanium_forge},
    {5, 0xa87040, 0x6a4a30, 0xe04040, paint_work_bench},
    {6, 0x4fbfa4, 0x5a5a6a, 0x9ff0ff, paint_mythril_anvil},
    {7, 0xe068a8, 0x6a3a5a, 0xe04040, paint_orichalcum_anvil},
    {8, 0x9a6432, 0x70747e, 0xe04040, paint_keg},
    {9, 0x9a6a3c, 0xb8a060, 0xe04040, paint_tinkerers_workshop},
    {10, 0xa06a3a, 0xe0d8c0, 0xe04040, paint_loom},
    {11, 0xd8d8e0, 0xd04060, 0xe04040, paint_blend_o_matic},
    {12, 0xb0b8c4, 0x9a6432, 0xe04040, paint_sawmill},
    {13, 0x8a5a34, 0x6a4a30, 0xa050e0, paint_alchemy_station},
    {14, 0xe6dcc0, 0x5a4a50, 0xe04040, paint_bone_welder},
    {15, 0x8c8272, 0x6a5f52, 0xe04040, paint_furnace},
    {16, 0xf0a818, 0x6a4a30, 0xe04040, paint_liquid},
    {17, 0x3a82e0, 0x6a4a30, 0xe04040, paint_liquid},
    {18, 0x4a4a56, 0x8ad060, 0xe04040, paint_cooking_pot},
    {19, 0x6a4a9a, 0x50e0c0, 0xf0e060, paint_ancient_manipulator},
    {20, 0x9060e0, 0x8a6a3a, 0xe04040, paint_crystal_ball},
    {21, 0xc08850, 0xe8e0d0, 0xe04040, paint_table},
    {22, 0xb07a48, 0xc8303a, 0xe04040, paint_chair},
    {23, 0x8a5a34, 0x6a4a30, 0xe04040, paint_bookcase},
    {24, 0x7a5a3a, 0x60e0a0, 0xe04040, paint_imbuing_station},
    {25, 0xa8aeb8, 0xc8303a, 0xe04040, paint_meat_grinder},
    {26, 0x5a7aa0, 0x60d0f0, 0xe04040, paint_solidifier},
    {27, 0x4a2830, 0xff5a18, 0xe04040, paint_hellforge},
    {28, 0xff5a14, 0x6a4a30, 0xe04040, paint_lava},
    {29, 0x6a8a3a, 0x9ad060, 0xe04040, paint_living_loom},
    {30, 0x8a6a4a, 0xd040c0, 0xe04040, paint_dye_vat},
    {31, 0xe8ecf4, 0x9a7a5a, 0xe04040, paint_sky_mill},
    {32, 0x7a5030, 0x606876, 0xe04040, paint_heavy_work_bench},
    {33, 0x707c8c, 0xd8a030, 0xe04040, paint_autohammer},
};
static_assert(std::size(station_art) == station_count, "every station has its art");

constexpr bool stations_in_id_order() {
  for (size_t k = 0; k < std::size(station_art); ++k) {
    if (station_art[k].id != static_cast<int>(k) + 1) return false;
  }
  return true;
}
static_assert(stations_in_id_order(), "the stations stand in the order of their ids");

}  // namespace

Image draw_station_icon(int station_id) {
  if (station_id < 1 || station_id > station_count) return {};
  const StationArt& art = station_art[station_id - 1];
  Grid g(32, 32);
  Palette pal = standard_palette();
  pal[primary] = art.primary;
  pal[secondary] = art.secondary;
  pal[accent] = art.accent;
  art.paint(g);
  return render(g, pal, 2);
}

}  // namespace assets
