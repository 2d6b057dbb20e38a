#pragma once

// The image strips the app draws from, and their names in a display list.

#include <string_view>

namespace platform {

enum class Sprite : int { item = 0, station = 1, logo = 2, icon_arrow = 3 };
std::string_view sprite_name(Sprite sprite);  // "spr_item", "spr_station", "spr_Logo", "spr_icon_arrow"

}  // namespace platform
