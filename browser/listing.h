#pragma once

// The show list and the listing that fills it, 30 records a frame; the item
// pager; and the browser screen's layers 1 (header), 3 (tile contents) and 4
// (pager arrows, captions, navigator and page counter).

#include <string_view>

#include "browser/controller.h"

namespace browser {

inline constexpr int records_per_batch = 30;

// Creation: the show list with room for every item, and a listing of all
// items under way from the first frame.
void create_listing(Controller& c);

// Every frame's step, in every state: one batch while a listing runs.
void listing_step(Controller& c);

// Back to the first record with the current term, on an emptied show list.
void restart_listing(Controller& c);

// Action code 1: subid 0 the previous page, 1 the next, wrapping.
void turn_item_page(Controller& c, double button_subid);

// The item id that tile t (0 to 20) of the current page shows, or 0 when the
// tile shows none.
double tile_item(const Controller& c, double tile);

// True when the lower-cased term occurs in the lower-cased name (ASCII
// letters only are folded; other bytes compare as they are).
bool name_matches(std::string_view name, std::string_view term);

void draw_header(Controller& c);         // layer 1
void draw_tile_contents(Controller& c);  // layer 3
void draw_pager_and_captions(Controller& c);  // layer 4

}  // namespace browser
