#include "browser/controller.h"

#include "browser/adverts.h"
#include "browser/buttons.h"
#include "browser/drawing.h"
#include "browser/listing.h"
#include "browser/overlay_drawing.h"
#include "browser/pointer.h"
#include "browser/reals.h"
#include "browser/scheduler.h"
#include "browser/search.h"
#include "browser/sound_setting.h"
#include "catalogue/gen_item_list.h"

namespace browser {

namespace {

// Rising half of the state transition: ten frames of +0.1, the state
// switching in the tenth.
void transition_rise(Controller& c) {
  c.game_state_cFade += 0.1;
  if (real_ge(c.game_state_cFade, 1)) {
    c.game_state = c.game_state_change;
    c.game_state_change = 0;
    if (real_eq(c.game_state, state_browser)) banner_request_on_entry(c);
  }
}

// Falling half: ten frames of -0.1, ending at exactly 0.
void transition_fall(Controller& c) {
  c.game_state_cFade -= 0.1;
  if (real_le(c.game_state_cFade, 0)) c.game_state_cFade = 0;
}

// txt_a rises from 0.2 to 1 and falls back by 0.01 a frame; txt_s flips at
// every low point.
void text_pulse(Controller& c) {
  if (real_eq(c.txt_m, 1)) {
    c.txt_a += 0.01;
    if (real_ge(c.txt_a, 1)) c.txt_m = 0;
  } else {
    c.txt_a -= 0.01;
    if (real_le(c.txt_a, 0.2)) {
      c.txt_m = 1;
      c.txt_s = real_eq(c.txt_s, 0) ? 1 : 0;
    }
  }
}

// The browser screen's seven layers, each over the ones before.
void draw_browser_screen(Controller& c) {
  draw_header(c);
  draw_gui_buttons(c);
  draw_tile_contents(c);
  draw_pager_and_captions(c);
  draw_overlay_window(c);
  draw_gui_subbuttons(c);
  draw_overlay_lists(c);
}

}  // namespace

Controller::Controller(platform::Services& services) : svc(services) {
  // 1. colours
  init_colours(*this);
  // 2. the start-screen counter
  boot_counter = 0;
  game_start = 0;
  // 3. the scheduler and its two timers
  scheduler_create(*this);
  // 4. the start screen
  game_state = 0;
  game_state_change = 0;
  game_state_cFade = 0;
  // 5. pointer
  is_mouse_down = 0;
  // 6. text pulse
  txt_m = 1;
  txt_a = 0.2;
  txt_s = 0;
  // 7. no item overlay
  view_craft = 0;
  active_item = 0;
  // 8. the tile grid
  show_x = 7;
  show_y = 3;
  show_total = 21;
  // 9. the item table and the catalogue fill
  item_count = catalogue::item_count;
  item_list = catalogue::ItemTable(static_cast<int>(item_count) + 1);
  catalogue::gen_item_list(item_list);
  // 10. the station table
  create_station_list(*this);
  // 11. the show list and the first listing, of all items
  create_listing(*this);
  // 12. the item overlay's split lists
  array_ingredient.clear();
  array_station.clear();
  array_usedfor.clear();
  array_ingredientCount = array_stationCount = array_usedforCount = 0;
  // 13. the show list's pages
  page_item = 0;
  page_item_max = 0;
  // 14. the item overlay's pages
  page_station = page_station_max = 0;
  page_ingredient = page_ingredient_max = 0;
  page_usedfor = page_usedfor_max = 0;
  craft_show = 0;
  // 15. the view names
  create_view_names(*this);
  // 16. the button table
  create_buttons(*this);
  // 17. the sound setting
  read_sound_setting(*this);
  // 18. the adverts
  ad_setup(*this);
}

void Controller::step() {
  scheduler_step(*this);
  listing_step(*this);
  if (real_gt(game_state_change, 0)) {
    transition_rise(*this);
  } else if (!real_eq(game_state_cFade, 0)) {
    transition_fall(*this);
  } else if (real_eq(game_start, 1)) {
    text_pulse(*this);
    pointer_input(*this);
  }
}

void Controller::draw() {
  if (real_eq(game_state, state_start)) {
    draw_start_screen(*this);
  } else {
    draw_browser_screen(*this);
  }
}

void Controller::on_dialog_answer(const platform::DialogAnswer& answer) { search_answer(*this, answer); }

void Controller::on_ad_notice(const platform::AdNotice& notice) { ad_notice(*this, notice); }

}  // namespace browser
