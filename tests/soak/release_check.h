#pragma once

// The outcome of a release, judged against the app as it was before the
// frame: which button the pointer hit, the click, and what its action did.

#include <string>
#include <string_view>
#include <vector>

#include "soak_app.h"

namespace soak {

// The app before a frame, as far as a release in that frame depends on it.
struct Before {
  bool release = false;  // the frame runs the release work; nothing else is kept otherwise
  std::vector<browser::ButtonRow> rows;
  double game_state = 0, gui_clickable = 0, view_craft = 0, craft_show = 0, active_item = 0, sound = 0;
  double page_item = 0, page_station = 0, page_ingredient = 0, page_usedfor = 0, popCount = 0;
  double array_ingredientCount = 0, array_usedforCount = 0, latest_id = 0;
  std::vector<std::string_view> array_ingredient, array_usedfor;
  std::string search_word;
  bool interstitial_ready = false, second_ready = false;
  Calls calls;
};

// input_ready: the frame's step runs the pointer input.
Before snapshot(const App& app, bool input_ready);

// Empty when the release frame did what the hit button's action does; else
// what went wrong.
std::string check_release(const Before& before, const App& app);

}  // namespace soak
