#include "browser/pointer.h"

#include "browser/buttons.h"
#include "browser/listing.h"
#include "browser/overlay.h"
#include "browser/reals.h"
#include "browser/search.h"
#include "browser/sound_setting.h"

namespace browser {

namespace {

using Action = void (*)(Controller&, double);

// By action code; entry 0 names no action.
constexpr Action actions[] = {
    nullptr,      turn_item_page,     enter_search,      toggle_sound,         clear_search, open_tile,
    close_overlay, turn_station_page, jump_to_item,      turn_ingredient_page, toggle_view,  turn_usedfor_page,
};
constexpr int action_count = static_cast<int>(sizeof actions / sizeof actions[0]);

// The pressed colour on every answering row under the pointer, the idle
// colour on every other visible row of the state.
void press(Controller& c, double x, double y) {
  c.is_mouse_down = 1;
  for (int r = 0; r < static_cast<int>(c.gui_buttonC); ++r) {
    ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
    if (!real_eq(row[btn::button_state], c.game_state) || !real_eq(row[btn::visible], 1)) continue;
    const bool pressed = contains(row, x, y) && is_answering(c, row);
    row[btn::color_current] = pressed ? row[btn::color_pressed] : row[btn::color_idle];
  }
}

// The first answering row under the pointer acts, after the click; then
// every row of the state is idle again.
void release(Controller& c, double x, double y) {
  c.is_mouse_down = 0;
  for (int r = 0; r < static_cast<int>(c.gui_buttonC); ++r) {
    const ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
    if (!is_answering(c, row) || !contains(row, x, y)) continue;
    sound_safe(c, platform::Sound::click);
    dispatch_action(c, static_cast<int>(row[btn::event_to_handle]), row[btn::button_subid]);
    break;
  }
  for (int r = 0; r < static_cast<int>(c.gui_buttonC); ++r) {
    ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
    if (real_eq(row[btn::button_state], c.game_state)) row[btn::color_current] = row[btn::color_idle];
  }
}

}  // namespace

void dispatch_action(Controller& c, int code, double button_subid) {
  if (code > 0 && code < action_count) actions[code](c, button_subid);
}

void pointer_input(Controller& c) {
  const platform::Pointer& pointer = c.svc.pointer;
  if (pointer.button1_held()) {
    press(c, pointer.x(), pointer.y());
  } else if (real_eq(c.is_mouse_down, 1)) {
    release(c, pointer.x(), pointer.y());
  }
}

}  // namespace browser
