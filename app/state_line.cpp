/*
 * Flattens the Controller's public fields into a single JSON object without changing them. Three
 * lists are worked out first, the filled tiles, the visible buttons and the pressed ones; the rest
 * is copied under the fields' own names.
 */
#include "app/state_line.h"

#include "browser/listing.h"
#include "platform/json.h"

namespace app {

std::string state_line(const browser::Controller& c, int frame, double clock_ms) {
  std::vector<int> tiles, visible, pressed;
  for (int t = 0; t < static_cast<int>(c.show_total); ++t) {
    const double id = browser::tile_item(c, t);
    if (id == 0) break;  // this tile and every later one are empty
    tiles.push_back(static_cast<int>(id));
  }
  // gui_buttonC and the table's size are separate values, so the loop stops at the smaller: a
  // count of 5 with 3 rows reads rows 0 to 2.
  for (int r = 0; r < static_cast<int>(c.gui_buttonC) && r < static_cast<int>(c.gui_button.size()); ++r) {
    const browser::ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
    if (row[browser::btn::visible] == 1) visible.push_back(r);
    // Pressed is read off the colours alone, so a hidden row is listed too when its current colour
    // equals its pressed one.
    if (row[browser::btn::color_current] == row[browser::btn::color_pressed]) pressed.push_back(r);
  }

  platform::JsonObject o;
  // The keys are what a reader of the JSON Lines sees, so renaming one here changes the output
  // format.
  o.add("frame", frame).add("clock", clock_ms);
  o.add("game_state", c.game_state).add("game_state_change", c.game_state_change);
  o.add("game_state_cFade", c.game_state_cFade).add("game_start", c.game_start);
  o.add("boot_counter", c.boot_counter).add("time_mode", c.time_mode);
  o.add("txt_a", c.txt_a).add("txt_m", c.txt_m).add("txt_s", c.txt_s);
  o.add("search_word", c.search_word).add("get_text", c.get_text);
  o.add("is_loading_show", c.is_loading_show).add("show_loopCount", c.show_loopCount);
  o.add("item_showCount", c.item_showCount).add("page_item", c.page_item).add("page_item_max", c.page_item_max);
  o.add("tiles", tiles);
  o.add("view_craft", c.view_craft).add("craft_show", c.craft_show).add("active_item", c.active_item);
  o.add("array_ingredientCount", c.array_ingredientCount).add("array_stationCount", c.array_stationCount);
  o.add("array_usedforCount", c.array_usedforCount);
  o.add("page_station", c.page_station).add("page_station_max", c.page_station_max);
  o.add("page_ingredient", c.page_ingredient).add("page_ingredient_max", c.page_ingredient_max);
  o.add("page_usedfor", c.page_usedfor).add("page_usedfor_max", c.page_usedfor_max);
  o.add("gui_clickable", c.gui_clickable).add("is_mouse_down", c.is_mouse_down);
  o.add("visible", visible).add("pressed", pressed);
  o.add("sound", c.sound);
  o.add("popCount", c.popCount).add("popLoadedFirst", c.popLoadedFirst);
  o.add("bannerLoaded", c.bannerLoaded).add("bannerTimer", c.bannerTimer);
  return o.str();
}

}  // namespace app
