#pragma once

// The app's one controller object. It owns all state as plain fields; the
// scripts that work on them are free functions in the files named beside
// each group, and each group is changed only through its own file.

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
  double game_state_change = 0;
  double game_state_cFade = 0;
  double game_start = 0;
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
  double boot_counter = 0;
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
  double item_count = 0;
  catalogue::ItemTable item_list{0};

  // --- listing and search ---
  double get_text = 0;
  std::vector<uint16_t> buffer_show;
  double item_showCount = 0;
  double is_loading_show = 0;
  double show_loopCount = 0;
  std::string search_word;
  double page_item = 0;
  double page_item_max = 0;

  // --- item overlay ---
  double view_craft = 0;
  double active_item = 0;
  double craft_show = 0;
  std::vector<std::string_view> array_ingredient, array_station, array_usedfor;
  double array_ingredientCount = 0;
  double array_stationCount = 0;
  double array_usedforCount = 0;
  double page_station = 0, page_station_max = 0;
  double page_ingredient = 0, page_ingredient_max = 0;
  double page_usedfor = 0, page_usedfor_max = 0;

  // --- button table and pointer ---
  double gui_clickable = 0;
  double gui_buttonC = 0;
  std::vector<ButtonRow> gui_button;
  double is_mouse_down = 0;

  // --- sound setting (sound_setting.cpp) ---
  double sound = 0;

  // --- adverts ---
  double popCount = 0;
  double popLoadedFirst = 0;
  double bannerLoaded = 0;
  double bannerTimer = 0;
};

}  // namespace browser
