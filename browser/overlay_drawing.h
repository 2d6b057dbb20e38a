#pragma once

// The item overlay's drawing (layers 5 and 7 of the browser screen), the
// station table and the two view names.

#include "browser/controller.h"

namespace browser {

inline constexpr int station_count = 33;  // station ids 1 to 33

// Creation: station_list, right after the catalogue fill.
void create_station_list(Controller& c);
// Creation: craft_showtxt, "recipe(s)" and "used for".
void create_view_names(Controller& c);

// True for a station id, 1 to 33.
bool is_station_id(double id);

// Layer 5: the dim layer, the window, the item box and icon, the heading,
// the header bands and, in the recipe view, the station rows.
void draw_overlay_window(Controller& c);
// Layer 7: the bottom captions, the pagers, and the ingredient rows or the
// used-for entries.
void draw_overlay_lists(Controller& c);

}  // namespace browser
