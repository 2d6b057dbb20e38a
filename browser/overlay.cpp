/*
 * Moves the item overlay between closed, recipe view and used-for view by changing fields and
 * button visibility, without drawing. open_item splits the item's lists, works out their last
 * pages and shows the recipe buttons; toggle_view swaps one view's buttons for the other's.
 * jump_to_item reads an id from the split lists and passes through close_overlay and open_item
 * again. Opening and closing set view_craft and gui_clickable to opposite values, so the main
 * buttons rest while the overlay is open.
 */
#include "browser/overlay.h"

#include "browser/adverts.h"
#include "browser/buttons.h"
#include "browser/listing.h"
#include "browser/paging.h"
#include "browser/reals.h"

namespace browser {

namespace {

// The recipe view's buttons, each shown only when its list needs it.
void show_recipe_buttons(Controller& c) {
  if (real_gt(c.page_station_max, 0)) set_visible(c, c.button_stationnext, 2, true);
  if (real_gt(c.page_ingredient_max, 0)) set_visible(c, c.button_ingredientnext, 2, true);
  // Both slots appear even when the page holds a single pair; jump_to_item ignores a press on the
  // empty one.
  if (real_gt(c.array_ingredientCount, 0)) set_visible(c, c.button_ingredient, 2, true);
}

void hide_recipe_buttons(Controller& c) {
  set_visible(c, c.button_stationnext, 2, false);
  set_visible(c, c.button_ingredient, 2, false);
  set_visible(c, c.button_ingredientnext, 2, false);
}

void hide_usedfor_buttons(Controller& c) {
  set_visible(c, c.button_usedfor, 4, false);
  set_visible(c, c.button_usedfornext, 2, false);
}

}  // namespace

// The pieces are views into text, so its characters must outlive them. "7>2>" gives "7", "2" and
// an empty piece.
std::vector<std::string_view> str_explode(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  pieces.push_back(text);
  return pieces;
}

double piece_number(std::string_view piece) {
  if (piece.empty()) return 0;
  double value = 0;
  for (char ch : piece) {
    // One other character makes the whole piece 0, so "12a" is 0, not 12.
    if (ch < '0' || ch > '9') return 0;
    value = value * 10 + (ch - '0');
  }
  return value;
}

bool list_is_empty(const std::vector<std::string_view>& list) { return list.empty() || list.back().empty(); }

// The range is tested before the cast, because converting a double beyond int's range is
// undefined. The last test turns away fractions such as 3.5.
bool is_item_id(const Controller& c, double id) { return id >= 1 && id <= c.item_count && id == static_cast<int>(id); }

void open_item(Controller& c, double item_id) {
  if (!is_item_id(c, item_id)) return;
  c.page_station = 0;
  c.page_ingredient = 0;
  c.page_usedfor = 0;
  c.view_craft = 1;
  c.craft_show = 0;
  c.active_item = item_id;
  c.gui_clickable = 0;
  set_visible(c, c.button_show, 1, true);
  set_visible(c, c.button_cancel, 1, true);
  c.array_ingredient = str_explode(item_field(c, item_id, catalogue::ingredients), '>');
  // Integer division drops an unpaired last piece: five pieces make two pairs, and the single
  // empty piece of an empty text makes none.
  c.array_ingredientCount = static_cast<double>(c.array_ingredient.size() / 2);
  c.array_station = str_explode(item_field(c, item_id, catalogue::stations), '>');
  c.array_stationCount = static_cast<double>(c.array_station.size());
  c.array_usedfor = str_explode(item_field(c, item_id, catalogue::usedfor), '>');
  c.array_usedforCount = static_cast<double>(c.array_usedfor.size());
  c.page_station_max = last_page(c.array_stationCount, stations_per_page);
  c.page_ingredient_max = last_page(c.array_ingredientCount, pairs_per_page);
  // Has to follow the splitting and the last pages above, since it decides from them which buttons
  // to show.
  show_recipe_buttons(c);
  c.page_usedfor_max = last_page(c.array_usedforCount, usedfor_per_page);
  advert_pacing(c);
}

void open_tile(Controller& c, double button_subid) {
  const double item_id = tile_item(c, button_subid);
  if (item_id != 0) open_item(c, item_id);
}

void close_overlay(Controller& c, double /*button_subid*/) {
  c.view_craft = 0;
  c.gui_clickable = 1;
  set_visible(c, c.button_show, 1, false);
  set_visible(c, c.button_cancel, 1, false);
  // Both views' buttons are hidden whichever view is open, so craft_show need not be consulted.
  hide_recipe_buttons(c);
  hide_usedfor_buttons(c);
}

void turn_station_page(Controller& c, double button_subid) {
  turn_page(c.page_station, c.page_station_max, button_subid);
}

void turn_ingredient_page(Controller& c, double button_subid) {
  turn_page(c.page_ingredient, c.page_ingredient_max, button_subid);
}

void turn_usedfor_page(Controller& c, double button_subid) {
  turn_page(c.page_usedfor, c.page_usedfor_max, button_subid);
}

void jump_to_item(Controller& c, double button_subid) {
  const bool recipe = real_eq(c.craft_show, 0);
  // An ingredient's id is the first piece of its pair, hence the doubling: page 1, button 1 gives
  // (1 * 2 + 1) * 2 = 6, the fourth pair. In the used-for view, page 1, button 2 gives 1 * 4 + 2 =
  // 6, the seventh entry.
  const double array_id = recipe ? (c.page_ingredient * pairs_per_page + button_subid) * 2
                                 : c.page_usedfor * usedfor_per_page + button_subid;
  const double array_count = recipe ? c.array_ingredientCount * 2 : c.array_usedforCount;
  if (!real_gt(array_count, array_id)) return;
  const std::vector<std::string_view>& list = recipe ? c.array_ingredient : c.array_usedfor;
  // Taken as a number now, because open_item replaces the list that the piece came from.
  const double item_id = piece_number(list[static_cast<size_t>(array_id)]);
  // An unlinked ingredient (0), or an id that names no record, leads nowhere.
  if (!is_item_id(c, item_id)) return;
  // Closing first clears the buttons of the old item; open_item shows buttons but hides none, so
  // leftovers would stay visible.
  close_overlay(c, 0);
  open_item(c, item_id);
}

// Page numbers are untouched, so each view returns on the page where it was left.
void toggle_view(Controller& c, double /*button_subid*/) {
  if (real_eq(c.craft_show, 0)) {
    hide_recipe_buttons(c);
    if (real_gt(c.page_usedfor_max, 0)) set_visible(c, c.button_usedfornext, 2, true);
    if (!list_is_empty(c.array_usedfor)) set_visible(c, c.button_usedfor, 4, true);
    c.craft_show = 1;
  } else {
    hide_usedfor_buttons(c);
    show_recipe_buttons(c);
    c.craft_show = 0;
  }
}

}  // namespace browser
