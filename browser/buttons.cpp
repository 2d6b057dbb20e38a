/*
 * Builds the table of button rows in the Controller and answers questions about it: what to draw,
 * what a point hits and what may react. create_buttons fills the table once from fixed layouts,
 * and a row's index then serves as its handle. Related rows sit next to each other, so one handle
 * plus an offset reaches a whole group. Drawing and hit testing read the same rows, so a change of
 * visibility or state affects both.
 */
#include "browser/buttons.h"

#include "browser/reals.h"

namespace browser {

namespace {

struct Group {
  double left, top, right, bottom;
  int code;
  int subid;
  int is_sub;
  int visible;
  double alpha;
  // A pointer to a Controller field, not a colour, which lets the tables be constexpr. add_group
  // reads the field when it adds the row, so a later change of the field doesn't reach rows
  // already built.
  uint32_t Controller::*idle;
  double Controller::*handle = nullptr;  // the handle that keeps this row's index, if any
};

// Every row but the tiles, in table order: the item pager, then (after the
// 21 tiles) the three main buttons and the 14 sub buttons.
constexpr Group pagers[] = {
    {10, 180, 138, 560, action::turn_item_page, 0, 0, 1, 0.7, &Controller::color_orange, nullptr},
    {1142, 180, 1270, 560, action::turn_item_page, 1, 0, 1, 0.7, &Controller::color_orange, nullptr},
};
// Order matters: a handle is kept for the first row of a run and the others are reached by offset,
// so button_usedfor with offsets 0 to 3 covers four jump rows. Some sub buttons share a rectangle,
// such as the ingredient jumps and the last two of those four, and only their visible flags tell
// them apart. The sub buttons start hidden.
constexpr Group rest[] = {
    {190, 620, 390, 700, action::enter_search, 0, 0, 1, 0.8, &Controller::color_search, nullptr},
    {400, 620, 620, 700, action::toggle_sound, 0, 0, 1, 0.8, &Controller::color_filter, nullptr},
    {890, 620, 1090, 700, action::clear_search, 0, 0, 1, 0.8, &Controller::color_sound, nullptr},
    {60, 630, 635, 690, action::toggle_view, 0, 1, 0, 0.8, &Controller::color_filter, &Controller::button_show},
    {645, 630, 1220, 690, action::close_overlay, 0, 1, 0, 0.8, &Controller::color_orange, &Controller::button_cancel},
    {295, 430, 490, 520, action::turn_station_page, 0, 1, 0, 0.2, &Controller::color_recipes, &Controller::button_stationnext},
    {500, 430, 695, 520, action::turn_station_page, 1, 1, 0, 0.2, &Controller::color_recipes, nullptr},
    {785, 240, 1185, 320, action::jump_to_item, 0, 1, 0, 0.2, &Controller::color_usedfor, &Controller::button_ingredient},
    {785, 330, 1185, 410, action::jump_to_item, 1, 1, 0, 0.2, &Controller::color_usedfor, nullptr},
    {785, 430, 980, 520, action::turn_ingredient_page, 0, 1, 0, 0.2, &Controller::color_usedfor, &Controller::button_ingredientnext},
    {990, 430, 1185, 520, action::turn_ingredient_page, 1, 1, 0, 0.2, &Controller::color_usedfor, nullptr},
    {295, 240, 695, 320, action::jump_to_item, 0, 1, 0, 0.2, &Controller::color_used, &Controller::button_usedfor},
    {295, 330, 695, 410, action::jump_to_item, 1, 1, 0, 0.2, &Controller::color_used, nullptr},
    {785, 240, 1185, 320, action::jump_to_item, 2, 1, 0, 0.2, &Controller::color_used, nullptr},
    {785, 330, 1185, 410, action::jump_to_item, 3, 1, 0, 0.2, &Controller::color_used, nullptr},
    {295, 430, 695, 520, action::turn_usedfor_page, 0, 1, 0, 0.2, &Controller::color_used, &Controller::button_usedfornext},
    {785, 430, 1185, 520, action::turn_usedfor_page, 1, 1, 0, 0.2, &Controller::color_used, nullptr},
};

void add_group(Controller& c, const Group& g) {
  const double idle = c.*g.idle;
  // The values are positional and must follow the order of the btn indices.
  const double row = gui_button_add(c, ButtonRow{g.left, g.top, g.right, g.bottom, g.alpha, idle, static_cast<double>(c.color_mdblue),
                                     static_cast<double>(g.code), state_browser, idle, static_cast<double>(g.is_sub),
                                     static_cast<double>(g.visible), static_cast<double>(g.subid), 1});
  if (g.handle != nullptr) c.*g.handle = row;
}

void draw_rows(Controller& c, double is_sub) {
  platform::Canvas& canvas = c.svc.canvas;
  for (int r = 0; r < static_cast<int>(c.gui_buttonC); ++r) {
    const ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
    // Rows of another game state, of the other layer or hidden are skipped; the enabled flag plays
    // no part in drawing.
    if (!real_eq(row[btn::button_state], c.game_state) || !real_eq(row[btn::is_sub], is_sub) ||
        !real_eq(row[btn::visible], 1)) {
      continue;
    }
    canvas.set_alpha(row[btn::alpha]);
    // The table holds doubles, which represent every 32-bit colour exactly, so the cast back loses
    // nothing.
    canvas.set_colour(static_cast<uint32_t>(row[btn::color_current]));
    canvas.fill_rect(row[btn::left], row[btn::top], row[btn::right], row[btn::bottom]);
  }
  // The canvas keeps its alpha between calls, so later drawing would otherwise inherit the last
  // button's.
  canvas.set_alpha(1);
}

}  // namespace

void create_buttons(Controller& c) {
  c.gui_clickable = 1;
  // The count restarts together with the cleared table, so a repeated call gives the rows the same
  // indices as long as show_x and show_y are unchanged.
  c.gui_buttonC = 0;
  c.gui_button.assign(button_rows, ButtonRow{});
  for (const Group& g : pagers) add_group(c, g);
  for (int r = 0; r < static_cast<int>(c.show_y); ++r) {
    for (int col = 0; col < static_cast<int>(c.show_x); ++col) {
      const double x = 190 + 130 * col;
      const double y = 180 + 130 * r;
      // Tiles are numbered row by row: with seven columns, row 1 and column 2 give 9, at x 450 and
      // y 310. Each is 120 wide in a step of 130, which leaves a gap of 10.
      const int n = r * static_cast<int>(c.show_x) + col;
      add_group(c, Group{x, y, x + 120, y + 120, action::open_tile, n, 0, 1, 0.3, &Controller::color_itembg, nullptr});
    }
  }
  for (const Group& g : rest) add_group(c, g);
}

// Writes into the slot at gui_buttonC and returns that index as the handle. The table must already
// have that slot, since nothing here grows it.
double gui_button_add(Controller& c, const ButtonRow& row) {
  const double index = c.gui_buttonC;
  c.gui_button[static_cast<size_t>(index)] = row;
  c.gui_buttonC += 1;
  return index;
}

// Edges count as inside, so a point exactly on a border hits.
double checkPointBox(double x, double y, double left, double top, double right, double bottom) {
  return (real_le(left, x) && real_le(x, right) && real_le(top, y) && real_le(y, bottom)) ? 1 : 0;
}

ButtonRow& button_at(Controller& c, double handle, int offset) {
  return c.gui_button[static_cast<size_t>(handle) + static_cast<size_t>(offset)];
}

// Changes count neighbouring rows from the handle on; a count of 0 changes none.
void set_visible(Controller& c, double handle, int count, bool visible) {
  for (int k = 0; k < count; ++k) button_at(c, handle, k)[btn::visible] = visible ? 1 : 0;
}

// With gui_clickable at 0 the main buttons stop answering while visible, enabled sub buttons go
// on. The pointer's position is left to contains.
bool is_answering(const Controller& c, const ButtonRow& row) {
  return real_eq(row[btn::button_state], c.game_state) && real_eq(row[btn::visible], 1) &&
         real_eq(row[btn::enabled], 1) && (real_eq(c.gui_clickable, 1) || real_eq(row[btn::is_sub], 1));
}

bool contains(const ButtonRow& row, double x, double y) {
  return checkPointBox(x, y, row[btn::left], row[btn::top], row[btn::right], row[btn::bottom]) == 1;
}

void draw_gui_buttons(Controller& c) { draw_rows(c, 0); }
void draw_gui_subbuttons(Controller& c) { draw_rows(c, 1); }

}  // namespace browser
