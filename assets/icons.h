#pragma once

// The item and station icons: 32 by 32 pixel art shown at twice its size.

#include <cstddef>  // image.h uses size_t

#include "assets/image.h"
#include "catalogue/item_art.h"

namespace assets {

inline constexpr int icon_size = 64;
inline constexpr int station_count = 33;

// The icon of an item: its shape's silhouette in its colours. The variant
// picks the colour of the accent stud (its low three bits), the stud's form
// (the next two) and the place of a sparkle (the top three; none for 0).
Image draw_item_icon(const catalogue::ItemArt& art);

// The icon of a crafting station, id 1 to 33; any other id gives an empty image.
Image draw_station_icon(int station_id);

}  // namespace assets
