/*
 * Predicts from a copy of the state before a frame what releasing the pointer must do in that
 * frame, then compares the outcome with it. snapshot has to run before the frame and check_release
 * after it, on a Before whose release flag is set, since the other fields are filled only then.
 * The release is resolved to one row of the old button table, and that row's action code picks the
 * expectations. Effects outside the controller, such as clicks, dialogs and adverts, are judged by
 * how far the running call counts moved.
 */
#include "release_check.h"

#include <cmath>

#include "browser/buttons.h"
#include "invariants.h"

namespace soak {

namespace {

using browser::Controller;
namespace btn = browser::btn;

// Equal, or both not a number (a setting may hold anything).
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The first row that answers and holds the point, by the table as it was;
// -1 for none.
int hit_row(const Before& b, double x, double y) {
  for (size_t r = 0; r < b.rows.size(); ++r) {
    const browser::ButtonRow& row = b.rows[r];
    // With gui_clickable 0, as while the overlay is open, only sub buttons answer, so a main
    // button lying under the overlay is passed over.
    const bool answering = row[btn::button_state] == b.game_state && row[btn::visible] == 1 && row[btn::enabled] == 1 &&
                           (b.gui_clickable == 1 || row[btn::is_sub] == 1);
    if (answering && row[btn::left] <= x && x <= row[btn::right] && row[btn::top] <= y && y <= row[btn::bottom]) {
      return static_cast<int>(r);
    }
  }
  return -1;
}

// A pager: back from the first page to the last (never below 0), on from
// the last to the first.
double turned(double page, double last, double subid) {
  // With last 4, back from 0 gives 4 and on from 4 gives 0. An empty list has last -1, and both
  // directions then give 0.
  if (subid == 0) return page - 1 < 0 ? std::max(last, 0.0) : page - 1;
  return page + 1 > last ? 0 : page + 1;
}

// A piece as an id: digits only, else 0.
double id_of(std::string_view piece) {
  if (piece.empty()) return 0;
  // Ids start at 1, which leaves 0 free to mean none. Summing in a double keeps a very long run of
  // digits from overflowing an integer; the caller's check against item_count turns it away.
  double v = 0;
  for (char ch : piece) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// The item that a jump from the slot leads to, or 0.
double jump_target(const Before& b, double subid) {
  if (b.craft_show == 0) {
    // Each ingredient takes two pieces, the id at the even index, and a page shows two
    // ingredients. Page 1, subid 1 gives (1 * 2 + 1) * 2 = 6, the fourth ingredient; with only
    // three the bound is 6 and the slot is empty.
    const double at = (b.page_ingredient * 2 + subid) * 2;
    if (at >= b.array_ingredientCount * 2) return 0;
    return id_of(b.array_ingredient[static_cast<size_t>(at)]);
  }
  const double at = b.page_usedfor * 4 + subid;
  if (at >= b.array_usedforCount) return 0;
  return id_of(b.array_usedfor[static_cast<size_t>(at)]);
}

// An opening of `id`: the overlay on it in the recipe view at page 0, and
// the advert pacing counted.
void check_opened(const Before& b, const App& app, double id, Report& r) {
  const Controller& c = *app.c;
  if (c.view_craft != 1 || c.active_item != id || c.craft_show != 0) {
    r.fail("item ", id, " not opened: view_craft ", c.view_craft, " active_item ", c.active_item);
  }
  if (c.page_station != 0 || c.page_ingredient != 0 || c.page_usedfor != 0) r.fail("overlay pages not 0 on opening");
  // Up to 3 an opening only counts, and at 2 it also asks for a load unless an advert is ready.
  // Above 3 it shows one advert, the interstitial before the second kind, and restarts at 1; with
  // neither ready the count stays, so the next opening tries again. From 1 the openings give 2, 3,
  // 4, then a show and 1.
  double pop = b.popCount;
  long shows = 0, second = 0, loads = 0;
  if (b.popCount > 3) {
    if (b.interstitial_ready) {
      pop = 1, shows = 1;
    } else if (b.second_ready) {
      pop = 1, second = 1;
    }
  } else {
    if (b.popCount == 2 && !b.interstitial_ready) loads = 1;
    pop += 1;
  }
  const Calls& n = app.calls;
  if (c.popCount != pop || n.interstitial_show - b.calls.interstitial_show != shows ||
      n.second_show - b.calls.second_show != second || n.interstitial_load - b.calls.interstitial_load != loads) {
    r.fail("advert pacing: popCount ", b.popCount, " became ", c.popCount);
  }
}

// No opening: the overlay and the advert pacing as they were.
void check_not_opened(const Before& b, const App& app, Report& r) {
  const Controller& c = *app.c;
  // active_item is compared as well because an opening with popCount above 3 and no advert ready
  // leaves popCount unchanged.
  if (c.active_item != b.active_item || c.popCount != b.popCount) r.fail("an item opened: ", c.active_item);
  if (app.calls.interstitial_show != b.calls.interstitial_show || app.calls.second_show != b.calls.second_show) {
    r.fail("an advert shown without an opening");
  }
}

void check_action(const Before& b, const App& app, int code, double subid, Report& r) {
  const Controller& c = *app.c;
  // These two codes may land on an empty slot, so their cases decide whether an opening is due;
  // every other code must open nothing.
  const bool opens = code == browser::action::open_tile || code == browser::action::jump_to_item;
  if (!opens) check_not_opened(b, app, r);
  switch (code) {
    case browser::action::turn_item_page:
      if (c.page_item != turned(b.page_item, c.page_item_max, subid))
        r.fail("item page ", b.page_item, " -> ", c.page_item);
      break;
    case browser::action::enter_search:
      // get_text must hold the id of the dialog just opened, one above the latest id before the
      // frame.
      if (app.calls.dialog != b.calls.dialog + 1 || c.get_text != b.latest_id + 1)
        r.fail("no dialog, get_text ", c.get_text);
      break;
    case browser::action::toggle_sound:
      // Any old value but 1, even not a number, turns to 1, and the stored setting must follow in
      // the same frame.
      if (c.sound != (b.sound == 1 ? 0 : 1) || app.settings.values.at("data/sound") != c.sound)
        r.fail("sound ", c.sound);
      break;
    case browser::action::clear_search:
      if (!c.search_word.empty() || c.show_loopCount != 0 || c.is_loading_show != 1) r.fail("search not cleared");
      break;
    case browser::action::open_tile: {
      // A page has 21 tiles, so subid 3 on page 2 is entry 45. The show list holds id - 1, hence
      // the 1 added below.
      const double at = subid + 21 * b.page_item;
      if (at < c.item_showCount) {
        check_opened(b, app, c.buffer_show[static_cast<size_t>(at)] + 1.0, r);
      } else {
        check_not_opened(b, app, r);
      }
      break;
    }
    case browser::action::close_overlay:
      if (c.view_craft != 0) r.fail("overlay not closed");
      break;
    case browser::action::turn_station_page:
      if (c.page_station != turned(b.page_station, c.page_station_max, subid)) r.fail("station page ", c.page_station);
      break;
    case browser::action::jump_to_item: {
      const double id = jump_target(b, subid);
      // Both 0, for an empty slot or a piece that is no number, and an id above item_count lead
      // nowhere, and the overlay must then stay open.
      if (id >= 1 && id <= c.item_count) {
        check_opened(b, app, id, r);
      } else {
        check_not_opened(b, app, r);
        if (c.view_craft != 1) r.fail("a jump to nothing closed the overlay");
      }
      break;
    }
    case browser::action::turn_ingredient_page:
      if (c.page_ingredient != turned(b.page_ingredient, c.page_ingredient_max, subid))
        r.fail("ingredient page ", c.page_ingredient);
      break;
    case browser::action::toggle_view:
      if (c.craft_show != 1 - b.craft_show) r.fail("view not toggled: craft_show ", c.craft_show);
      break;
    case browser::action::turn_usedfor_page:
      if (c.page_usedfor != turned(b.page_usedfor, c.page_usedfor_max, subid)) r.fail("used-for page ", c.page_usedfor);
      break;
    default:
      r.fail("row with action code ", code);
  }
  // A show_loopCount of 0 marks a listing that has just started over, which only clearing the
  // search may cause.
  if (code != browser::action::clear_search && c.show_loopCount == 0) r.fail("listing restarted by action ", code);
  if (code != browser::action::toggle_sound && !same(c.sound, b.sound)) r.fail("sound changed by action ", code);
}

}  // namespace

Before snapshot(const App& app, bool input_ready) {
  const Controller& c = *app.c;
  Before b;
  // The release happens in the coming frame if its step reads the pointer, the pointer is already
  // up and the controller still has it down.
  b.release = input_ready && !app.platform.pointer.held && c.is_mouse_down == 1;
  if (!b.release) return b;
  // Rows from gui_buttonC on are not in use, so they are left out and cannot be hit.
  b.rows.assign(c.gui_button.begin(), c.gui_button.begin() + static_cast<long>(c.gui_buttonC));
  b.game_state = c.game_state, b.gui_clickable = c.gui_clickable, b.view_craft = c.view_craft;
  b.craft_show = c.craft_show, b.active_item = c.active_item, b.sound = c.sound;
  b.page_item = c.page_item, b.page_station = c.page_station, b.page_ingredient = c.page_ingredient;
  b.page_usedfor = c.page_usedfor, b.popCount = c.popCount;
  b.array_ingredientCount = c.array_ingredientCount, b.array_usedforCount = c.array_usedforCount;
  b.array_ingredient = c.array_ingredient, b.array_usedfor = c.array_usedfor;
  b.latest_id = app.platform.dialog.latest_id;
  b.search_word = c.search_word;
  b.interstitial_ready = app.platform.ads.interstitial_ready, b.second_ready = app.platform.second_ads.ready;
  b.calls = app.calls;
  return b;
}

std::string check_release(const Before& b, const App& app) {
  const Controller& c = *app.c;
  const platform::ScriptedPointer& pointer = app.platform.pointer;
  Report r;
  // The pointer is read after the frame but the rows are the old ones, because the action itself
  // may have hidden or shown buttons.
  const int hit = hit_row(b, pointer.px, pointer.py);
  const long clicks = app.calls.click - b.calls.click;
  if (hit < 0) {
    if (clicks != 0) r.fail("a click with no button hit");
    check_not_opened(b, app, r);
    if (c.view_craft != b.view_craft || c.craft_show != b.craft_show || !same(c.sound, b.sound) ||
        c.page_item != b.page_item) {
      r.fail("a release on no button changed the screen");
    }
    return r.what();
  }
  // The old sound setting decides: switching the sound off still clicks, switching it on does not.
  if (clicks != (b.sound == 1 ? 1 : 0))
    r.fail("release on row ", hit, " with sound ", b.sound, " made ", clicks, " clicks");
  const browser::ButtonRow& row = b.rows[static_cast<size_t>(hit)];
  check_action(b, app, static_cast<int>(row[btn::event_to_handle]), row[btn::button_subid], r);
  if (!r.ok()) return "release on row " + std::to_string(hit) + ": " + r.what();
  return {};
}

}  // namespace soak
