#pragma once

// The button table: every target the pointer can press is one row of
// gui_button. The 40 rows are made at creation and never removed; after that
// only color_current (pointer input) and visible (the item overlay) change.

#include "browser/controller.h"

namespace browser {

// Action codes, carried in a row's event_to_handle.
namespace action {
inline constexpr int turn_item_page = 1;
inline constexpr int enter_search = 2;
inline constexpr int toggle_sound = 3;
inline constexpr int clear_search = 4;
inline constexpr int open_tile = 5;
inline constexpr int close_overlay = 6;
inline constexpr int turn_station_page = 7;
inline constexpr int jump_to_item = 8;
inline constexpr int turn_ingredient_page = 9;
inline constexpr int toggle_view = 10;
inline constexpr int turn_usedfor_page = 11;
}  // namespace action

inline constexpr int button_rows = 80;        // room in the table
inline constexpr double state_start = 0;      // game_state of the start screen
inline constexpr double state_browser = 1;    // game_state of the browser screen

// Creation: gui_clickable 1, the empty table, the 40 rows and the seven
// button handles.
void create_buttons(Controller& c);

// Writes one row (14 values, column order) at gui_buttonC and returns its
// index. The caller keeps within the table's 80 rows.
double gui_button_add(Controller& c, const ButtonRow& row);

// 1 when (x, y) lies in the rectangle, edges included (within 0.00001, as
// reals compare); else 0.
double checkPointBox(double x, double y, double left, double top, double right, double bottom);

// The row at a handle plus an offset.
ButtonRow& button_at(Controller& c, double handle, int offset = 0);

// Shows or hides `count` rows from a handle on.
void set_visible(Controller& c, double handle, int count, bool visible);

// Live: exists in the current state, visible and enabled. Answering: live,
// and the overlay is closed or the row is a sub button.
bool is_answering(const Controller& c, const ButtonRow& row);
bool contains(const ButtonRow& row, double x, double y);

// Layers 2 and 6 of the browser screen: the visible main buttons, and the
// visible sub buttons, of the current state.
void draw_gui_buttons(Controller& c);
void draw_gui_subbuttons(Controller& c);

}  // namespace browser
