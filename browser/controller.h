#pragma once

// The app's one controller object. It owns all state as plain fields,
// grouped by concern; the scripts that work on them are free functions in
// the files named beside each group. The creation sequence (the constructor,
// controller.cpp) gives every field its start value, some directly and some
// through the group's file. After it, a group's fields are changed only by
// the files named beside it, or through their functions, except where a
// field's comment names another file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_table.h"
#include "platform/services.h"

namespace browser {

// One record of the timer table.
struct Timer {
  double time_value = 0;     // interval in milliseconds
  double time_passed = 0;    // the clock reading a frame must exceed to fire it
  double time_savemode = 0;  // parity of the 400-second epoch that time_passed lies in
};

// The columns of a row of the button table.
namespace btn {
enum Column : int {
  left = 0, top, right, bottom, alpha, color_idle, color_pressed, event_to_handle,
  button_state, color_current, is_sub, visible, button_subid, enabled,
};
}
using ButtonRow = std::array<double, 14>;

// Every field starts at zero or empty; the creation sequence, in the
// constructor, gives each its start value in its fixed order.
class Controller {
 public:
  // Runs the creation sequence.
  explicit Controller(platform::Services& services);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // Once a frame, first: the scheduler, the listing, then the state
  // transition or the text pulse with the pointer input.
  void step();
  // Once a frame, after step: the screen of the current game_state.
  void draw();
  // Results delivered between frames.
  void on_dialog_answer(const platform::DialogAnswer& answer);
  void on_ad_notice(const platform::AdNotice& notice);

  platform::Services& svc;

  // --- frame loop, state transition and text pulse (controller.cpp) ---
  double game_state = 0;
  double game_state_change = 0;  // also set by the scheduler as the start screen ends
  double game_state_cFade = 0;
  double game_start = 0;         // also set by the scheduler as the start screen ends
  double txt_a = 0;
  double txt_m = 0;
  double txt_s = 0;
  double show_x = 0;
  double show_y = 0;
  double show_total = 0;

  // --- scheduler (scheduler.cpp) ---
  double time_old = 0;
  double time_mode = 0;
  double time_controllerC = 0;
  std::array<Timer, 2> time_controller{};
  double boot_counter = 0;  // start-screen ticks, 0 to 20
  // How many whole 400-second epochs the clock had run at the last reading;
  // tells a wrap, and how many, also across a long gap between frames.
  uint64_t time_epoch = 0;

  // --- colours (drawing.cpp) ---
  uint32_t color_black = 0;
  uint32_t color_oBlue = 0;
  uint32_t color_odBlue = 0;
  uint32_t color_loadingbox = 0;
  uint32_t color_mdblue = 0;
  uint32_t color_orange = 0;
  uint32_t color_itembg = 0;
  uint32_t color_search = 0;
  uint32_t color_filter = 0;
  uint32_t color_sound = 0;
  uint32_t color_recipes = 0;
  uint32_t color_usedfor = 0;
  uint32_t color_used = 0;
  uint32_t color_window = 0;

  // --- item table ---
  double item_count = 0;                 // records of the catalogue, 2153
  catalogue::ItemTable item_list{0};     // item_count + 1 records; record 0 names no item
  std::array<std::string_view, 34> station_list{};  // station names by id; entry 0 empty (overlay_drawing.cpp)

  // --- listing and search (listing.cpp, search.cpp) ---
  double get_text = 0;               // request id of the latest text-entry dialog; 0 before the first
  std::vector<uint16_t> buffer_show; // the show list: item_count + 1 zero-based item indexes
  double item_showCount = 0;         // valid entries of buffer_show
  double is_loading_show = 0;        // 1 while a listing runs
  double show_loopCount = 0;         // item index where the next batch begins; item_count once ended
  std::string search_word;           // the search term; empty lists every item
  double page_item = 0;              // page of the show list on the tile grid, 0 to page_item_max
  double page_item_max = 0;          // last page of the show list; -1 when it is empty

  // --- item overlay (overlay.cpp) ---
  double view_craft = 0;   // 1 while the overlay is open
  double active_item = 0;  // item id shown in the overlay; kept after closing
  double craft_show = 0;   // 0 the recipe view, 1 the used-for view
  std::array<std::string_view, 2> craft_showtxt{};  // the view names by craft_show (overlay_drawing.cpp)
  // The split ">"-lists of the active item; the pieces point into the catalogue.
  std::vector<std::string_view> array_ingredient, array_station, array_usedfor;
  double array_ingredientCount = 0;  // ingredient pairs: pieces halved, rounded down
  double array_stationCount = 0;     // pieces of array_station, at least 1 after an opening
  double array_usedforCount = 0;     // pieces of array_usedfor, at least 1 after an opening
  double page_station = 0, page_station_max = 0;        // 2 stations a page
  double page_ingredient = 0, page_ingredient_max = 0;  // 2 pairs a page; last page -1 without a recipe
  double page_usedfor = 0, page_usedfor_max = 0;        // 4 entries a page

  // --- button table and pointer (buttons.cpp, pointer.cpp) ---
  // 1 while main buttons answer; 0 while the overlay is open (its opening
  // and closing in overlay.cpp set it).
  double gui_clickable = 0;
  double gui_buttonC = 0;    // rows in use, 40 after creation
  std::vector<ButtonRow> gui_button;  // room for 80 rows of 14 columns
  double is_mouse_down = 0;  // 1 when button 1 was held in the last input frame
  // Rows of the first button of each sub-button group.
  double button_show = 0, button_cancel = 0, button_stationnext = 0, button_ingredient = 0;
  double button_ingredientnext = 0, button_usedfor = 0, button_usedfornext = 0;

  // --- sound setting (sound_setting.cpp) ---
  double sound = 0;  // 1 on, 0 off; until the first toggle whatever the settings file held

  // --- adverts (adverts.cpp) ---
  double popCount = 0;        // advert pacing, 1 to 5; at most 4 once it has left 5
  double popLoadedFirst = 0;  // 1 until the first interstitial has been handled
  double bannerLoaded = 0;    // 1 while a loaded banner is placed
  double bannerTimer = 0;     // banner checks that found a banner loaded, at most 10
  std::string bannerID;       // banner unit at the ad network
  std::string initID;         // interstitial unit at the ad network
  std::string secondID;       // the app at the second ad network
  std::string deviceID;       // the test device
  std::string load_type;      // "type" of the last ad notice
  double load_done = 0;       // "loaded" of the last ad notice
};

// A text of item record `id` (a catalogue::Field); the empty text for a cell
// that holds none.
inline std::string_view item_field(const Controller& c, double id, int field) {
  return c.item_list.get(static_cast<int>(id), field);
}

}  // namespace browser
