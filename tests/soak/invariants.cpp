#include "invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>

#include "assets/sprites.h"
#include "browser/buttons.h"
#include "browser/overlay.h"
#include "platform/utf8.h"

namespace soak {

namespace {

using browser::Controller;
namespace btn = browser::btn;

constexpr uint64_t clock_period = 400000;

bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

// The last page for n entries, k a page, worked out here on its own.
double expected_last(double n, double k) { return std::ceil(n / k) - 1; }

char fold(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + ('a' - 'A')) : ch; }

// The term occurs in the name, ASCII letters compared without regard to case.
bool occurs(std::string_view name, std::string_view term) {
  if (term.size() > name.size()) return false;
  for (size_t at = 0; at + term.size() <= name.size(); ++at) {
    size_t k = 0;
    while (k < term.size() && fold(name[at + k]) == fold(term[k])) ++k;
    if (k == term.size()) return true;
  }
  return false;
}

size_t pieces(std::string_view list) { return static_cast<size_t>(std::count(list.begin(), list.end(), '>')) + 1; }

void check_page(Report& r, const char* name, double page, double last) {
  if (!whole(page) || page < 0 || page > std::max(last, 0.0)) r.fail(name, " ", page, " outside 0..", last);
}

// The overlay's fields: pages within their last pages, and, while it is open,
// the split lists of the active item.
void check_overlay(const Controller& c, Report& r) {
  if (!(c.view_craft == 0 || c.view_craft == 1)) r.fail("view_craft ", c.view_craft);
  if (c.gui_clickable != 1 - c.view_craft) r.fail("gui_clickable ", c.gui_clickable, " with view_craft ", c.view_craft);
  check_page(r, "page_station", c.page_station, c.page_station_max);
  check_page(r, "page_ingredient", c.page_ingredient, c.page_ingredient_max);
  check_page(r, "page_usedfor", c.page_usedfor, c.page_usedfor_max);
  if (c.view_craft != 1) return;
  if (!browser::is_item_id(c, c.active_item)) r.fail("overlay open on active_item ", c.active_item);
  if (!r.ok()) return;
  if (!(c.craft_show == 0 || c.craft_show == 1)) r.fail("craft_show ", c.craft_show);
  const int id = static_cast<int>(c.active_item);
  const double ingredients = static_cast<double>(pieces(c.item_list.get(id, catalogue::ingredients)) / 2);
  const double stations = static_cast<double>(pieces(c.item_list.get(id, catalogue::stations)));
  const double uses = static_cast<double>(pieces(c.item_list.get(id, catalogue::usedfor)));
  if (c.array_ingredientCount != ingredients) r.fail("array_ingredientCount ", c.array_ingredientCount);
  if (c.array_stationCount != stations) r.fail("array_stationCount ", c.array_stationCount);
  if (c.array_usedforCount != uses) r.fail("array_usedforCount ", c.array_usedforCount);
  if (c.page_station_max != expected_last(stations, 2)) r.fail("page_station_max ", c.page_station_max);
  if (c.page_ingredient_max != expected_last(ingredients, 2)) r.fail("page_ingredient_max ", c.page_ingredient_max);
  if (c.page_usedfor_max != expected_last(uses, 4)) r.fail("page_usedfor_max ", c.page_usedfor_max);
}

// Which rows must be visible: every main button always; the sub buttons by
// the overlay's state.
std::array<bool, browser::button_rows> expected_visible(const Controller& c) {
  std::array<bool, browser::button_rows> want{};
  for (int row = 0; row < static_cast<int>(c.gui_buttonC); ++row) {
    want[static_cast<size_t>(row)] = c.gui_button[static_cast<size_t>(row)][btn::is_sub] == 0;
  }
  const auto show = [&](double handle, int count) {
    for (int k = 0; k < count; ++k) want[static_cast<size_t>(handle) + static_cast<size_t>(k)] = true;
  };
  if (c.view_craft != 1) return want;
  show(c.button_show, 1);
  show(c.button_cancel, 1);
  if (c.craft_show == 0) {
    if (c.page_station_max > 0) show(c.button_stationnext, 2);
    if (c.array_ingredientCount > 0) show(c.button_ingredient, 2);
    if (c.page_ingredient_max > 0) show(c.button_ingredientnext, 2);
  } else {
    if (!c.array_usedfor.empty() && !c.array_usedfor.back().empty()) show(c.button_usedfor, 4);
    if (c.page_usedfor_max > 0) show(c.button_usedfornext, 2);
  }
  return want;
}

// input_ran: this frame's step ran the pointer input.
void check_buttons(const App& app, bool input_ran, Report& r) {
  const Controller& c = *app.c;
  if (c.gui_buttonC != 40) r.fail("gui_buttonC ", c.gui_buttonC);
  const std::array<bool, browser::button_rows> want = expected_visible(c);
  const platform::ScriptedPointer& pointer = app.platform.pointer;
  for (int row = 0; row < static_cast<int>(c.gui_buttonC) && r.ok(); ++row) {
    const browser::ButtonRow& b = c.gui_button[static_cast<size_t>(row)];
    if ((b[btn::visible] == 1) != want[static_cast<size_t>(row)]) {
      r.fail("row ", row, " visible ", b[btn::visible], " (view_craft ", c.view_craft, ", craft_show ", c.craft_show,
             ")");
    }
    if (b[btn::color_current] != b[btn::color_pressed]) continue;
    // Pressed only while held, on an answering row under the pointer.
    if (!pointer.held && c.is_mouse_down == 0) r.fail("row ", row, " pressed after a release");
    if (!browser::is_answering(c, b)) r.fail("row ", row, " pressed but not answering");
    if (!browser::contains(b, pointer.px, pointer.py)) r.fail("row ", row, " pressed away from the pointer");
  }
  if (input_ran && c.is_mouse_down != (pointer.held ? 1 : 0)) r.fail("is_mouse_down ", c.is_mouse_down);
}

// Every sprite frame within its strip, every text valid UTF-8, fonts and
// alignments known.
void check_drawing(const App& app, Report& r) {
  for (const platform::DrawOp& op : app.platform.canvas.ops()) {
    if (const auto* s = std::get_if<platform::SpriteOp>(&op)) {
      if (s->frame < 0 || s->frame >= assets::frame_count(s->sprite)) {
        r.fail("sprite ", platform::sprite_name(s->sprite), " frame ", s->frame);
      }
    } else if (const auto* t = std::get_if<platform::TextOp>(&op)) {
      if (!platform::is_valid_utf8(t->text)) r.fail("text not valid UTF-8, ", t->text.size(), " bytes");
      if (t->font < 0 || t->font > 4 || t->halign < 0 || t->halign > 2)
        r.fail("text font ", t->font, " halign ", t->halign);
    }
    if (!r.ok()) return;
  }
}

// With the overlay closed, the browser screen's item icons are the tiles of
// the current page: the show list's entries from page_item times 21 on.
void check_tiles(const App& app, Report& r) {
  const Controller& c = *app.c;
  if (c.game_state != 1 || c.view_craft != 0) return;
  const double first = 21 * c.page_item;
  const size_t want = static_cast<size_t>(std::clamp(c.item_showCount - first, 0.0, 21.0));
  size_t drawn = 0;
  for (const platform::DrawOp& op : app.platform.canvas.ops()) {
    const auto* s = std::get_if<platform::SpriteOp>(&op);
    if (s == nullptr || s->sprite != platform::Sprite::item) continue;
    if (drawn < want && s->frame != c.buffer_show[static_cast<size_t>(first) + drawn]) {
      r.fail("tile ", drawn, " shows frame ", s->frame);
      return;
    }
    ++drawn;
  }
  if (drawn != want) r.fail(drawn, " tiles drawn for ", want, " on page ", c.page_item);
}

}  // namespace

void Invariants::reset(const App& app) {
  *this = Invariants{};
  const uint64_t now = app.platform.clock.millis();
  created_period_ = period_ = now / clock_period;
  // The first due values count as lying in the period of the creation,
  // also one that has passed its end (a creation late in a period).
  for (size_t i = 0; i < due_.size(); ++i) {
    due_[i] =
        now - now % clock_period + (now + static_cast<uint64_t>(app.c->time_controller[i].time_value)) % clock_period;
    passed_[i] = app.c->time_controller[i].time_passed;
  }
}

// A banner is asked for on entry to the browser screen, and by a banner
// check on a display more than 500 pixels high until the banner retires;
// it is removed only once retired.
void Invariants::check_banner_calls(const App& app, Report& r) {
  const browser::Controller& c = *app.c;
  const long adds = app.calls.banner_add - banner_adds_, removes = app.calls.banner_remove - banner_removes_;
  const bool entry = c.game_state == 1 && !was_browser_;
  banner_adds_ = app.calls.banner_add, banner_removes_ = app.calls.banner_remove, was_browser_ = c.game_state == 1;
  const long by_check = adds - (entry && c.bannerLoaded == 0 ? 1 : 0);
  if (by_check > 1 || by_check < 0) r.fail(adds, " banners asked for in one frame");
  if (by_check == 1 && !(app.platform.display.h > 500 && c.bannerTimer < 10)) {
    r.fail("banner asked for on a display ", app.platform.display.h, " high, bannerTimer ", c.bannerTimer);
  }
  if (removes > 1 || (removes == 1 && c.bannerTimer != 10)) r.fail("banner removed with bannerTimer ", c.bannerTimer);
}

void Invariants::check_timers(const App& app, Report& r) {
  const browser::Controller& c = *app.c;
  const uint64_t now = app.platform.clock.millis();
  const uint64_t period = now / clock_period;
  const bool one_wrap = period == period_ + 1;
  period_ = period;
  if (c.time_mode != static_cast<double>((period - created_period_) % 2))
    r.fail("time_mode ", c.time_mode, " at ", now, " ms");
  for (size_t i = 0; i < due_.size() && r.ok(); ++i) {
    const browser::Timer& t = c.time_controller[i];
    const bool fires = now > due_[i] && !(one_wrap && due_[i] / clock_period == period);
    if (fires) {
      due_[i] = now + static_cast<uint64_t>(t.time_value);
      const double parity = static_cast<double>((due_[i] / clock_period - created_period_) % 2);
      if (t.time_passed != static_cast<double>(due_[i] % clock_period) || t.time_savemode != parity) {
        r.fail("timer ", i, " did not fire at ", now, " ms, due at ", due_[i] - static_cast<uint64_t>(t.time_value));
      }
    } else if (t.time_passed != passed_[i]) {
      r.fail("timer ", i, " fired at ", now, " ms, due at ", due_[i]);
    }
    passed_[i] = t.time_passed;
  }
}

void Invariants::check_listing(const Controller& c, Report& r) {
  const double shown = c.item_showCount, scanned = c.show_loopCount;
  if (!whole(shown) || !whole(scanned) || shown < 0 || shown > scanned || scanned > c.item_count) {
    r.fail("item_showCount ", shown, " show_loopCount ", scanned);
    return;
  }
  const auto count = static_cast<size_t>(shown);
  for (size_t k = 0; k < count; ++k) {
    if ((k > 0 && c.buffer_show[k - 1] >= c.buffer_show[k]) || c.buffer_show[k] >= scanned) {
      r.fail("show list entry ", k, " is ", c.buffer_show[k]);
      return;
    }
  }
  check_page(r, "page_item", c.page_item, c.page_item_max);
  if (scanned == 0) {
    // Restarted, no batch yet.
    if (c.page_item_max != 0 || shown != 0) r.fail("after a restart page_item_max ", c.page_item_max);
  } else if (c.page_item_max != expected_last(shown, 21)) {
    r.fail("page_item_max ", c.page_item_max, " for ", shown, " items");
  }
  // A listing that ended this frame holds exactly the matching items.
  if (was_loading_ && c.is_loading_show == 0 && r.ok()) {
    size_t k = 0;
    for (int id = 1; id <= static_cast<int>(c.item_count) && r.ok(); ++id) {
      if (!occurs(c.item_list.get(id, catalogue::item_name), c.search_word)) continue;
      if (k >= count || c.buffer_show[k] != id - 1) r.fail("listing misses item ", id, " at entry ", k);
      ++k;
    }
    if (k != count) r.fail("listing holds ", count, " entries for ", k, " matches");
  }
  was_loading_ = c.is_loading_show == 1;
}

void Invariants::check_adverts_and_start(const Controller& c, Report& r) {
  if (c.popCount != 5) left_five_ = true;
  if (!whole(c.popCount) || c.popCount < 1 || c.popCount > (left_five_ ? 4 : 5)) r.fail("popCount ", c.popCount);
  if (!whole(c.bannerTimer) || c.bannerTimer < banner_timer_ || c.bannerTimer > 10)
    r.fail("bannerTimer ", c.bannerTimer);
  if (!whole(c.boot_counter) || c.boot_counter < boot_counter_ || c.boot_counter > 20) {
    r.fail("boot_counter ", c.boot_counter);
  }
  if (!(c.game_state == 0 || c.game_state == 1) || !(c.time_mode == 0 || c.time_mode == 1)) {
    r.fail("game_state ", c.game_state, " time_mode ", c.time_mode);
  }
  if (c.txt_a < 0.19 || c.txt_a > 1.01) r.fail("txt_a ", c.txt_a);
  banner_timer_ = c.bannerTimer;
  boot_counter_ = c.boot_counter;
}

std::string Invariants::check(const App& app) {
  const Controller& c = *app.c;
  Report r;
  check_listing(c, r);
  check_overlay(c, r);
  // The step runs the pointer input when the frame before left the start
  // screen and the transition behind.
  check_buttons(app, input_ready_, r);
  input_ready_ = c.game_start == 1 && c.game_state_change == 0 && c.game_state_cFade == 0;
  check_adverts_and_start(c, r);
  check_timers(app, r);
  check_banner_calls(app, r);
  // The start screen ends: 20 ticks of 250 ms come within a minute of
  // clock and a few thousand frames, whatever the gaps.
  if (start_ms_ < 0) start_ms_ = app.platform.clock.ms;
  ++frames_;
  if (c.game_start == 0 && frames_ > 5000 && app.platform.clock.ms - start_ms_ > 60000) {
    r.fail("start screen still up after ", frames_, " frames");
  }
  check_drawing(app, r);
  check_tiles(app, r);
  return r.what();
}

}  // namespace soak
