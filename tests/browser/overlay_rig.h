#pragma once

// The rig on the browser screen, with the item overlay's helpers: finding
// catalogue items by what their records hold, opening them, reading the
// visible sub buttons and the overlay's draw ops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "browser/buttons.h"
#include "browser/overlay.h"
#include "rig.h"

namespace test {

// The pieces of a ">"-list as the catalogue writes it (no empty piece); an
// empty text is the empty list.
inline std::vector<std::string_view> list_pieces(std::string_view text) {
  std::vector<std::string_view> out;
  if (text.empty()) return out;
  size_t from = 0;
  for (size_t at = text.find('>'); at != std::string_view::npos; at = text.find('>', from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(text.substr(from));
  return out;
}

inline bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// One item record, read from the table.
struct Record {
  double id;
  std::string_view name, type, rarity, value, ingredients, stations, result, usedfor;

  size_t pairs() const { return list_pieces(ingredients).size() / 2; }
  size_t station_count() const { return list_pieces(stations).size(); }
  size_t uses() const { return list_pieces(usedfor).size(); }
  // Whether ingredient pair k is linked (its id piece is a number).
  bool linked(size_t k) const {
    const auto p = list_pieces(ingredients);
    return 2 * k < p.size() && all_digits(p[2 * k]);
  }
  bool all_linked() const {
    for (size_t k = 0; k < pairs(); ++k)
      if (!linked(k)) return false;
    return true;
  }
};

// The groups of sub buttons, as the overlay's states show them.
enum Group : unsigned {
  show_and_cancel = 1,
  station_pager = 2,
  ingredient_slots = 4,
  ingredient_pager = 8,
  usedfor_slots = 16,
  usedfor_pager = 32,
};

// One draw op as a line of text, for comparing sequences.
inline std::string describe(const platform::DrawOp& op) {
  char buf[200];
  if (const auto* r = std::get_if<platform::RectOp>(&op)) {
    std::snprintf(buf, sizeof buf, "rect %g %g %g %g %06x %g", r->x1, r->y1, r->x2, r->y2, r->colour, r->alpha);
  } else if (const auto* s = std::get_if<platform::SpriteOp>(&op)) {
    std::snprintf(buf, sizeof buf, "sprite %s %d %g %g %g %g", std::string(platform::sprite_name(s->sprite)).c_str(),
                  s->frame, s->x, s->y, s->xscale, s->yscale);
  } else {
    const auto& t = std::get<platform::TextOp>(op);
    std::snprintf(buf, sizeof buf, "text %g %g %d %d %06x %g %s", t.x, t.y, t.font, t.halign, t.colour, t.alpha,
                  t.text.c_str());
  }
  return buf;
}

// The rig after the start screen, the transition and the first listing:
// the next frame is an input frame showing page 1 of all items.
struct OverlayRig : Rig {
  OverlayRig() { to_browser(); }

  Record record(double id) const {
    const catalogue::ItemTable& t = c->item_list;
    const int i = static_cast<int>(id);
    return Record{id,
                  t.get(i, catalogue::item_name),
                  t.get(i, catalogue::item_type),
                  t.get(i, catalogue::rarity_level),
                  t.get(i, catalogue::item_value),
                  t.get(i, catalogue::ingredients),
                  t.get(i, catalogue::stations),
                  t.get(i, catalogue::result_count),
                  t.get(i, catalogue::usedfor)};
  }

  // The first item whose record satisfies the test; 0 when none does.
  double find(const std::function<bool(const Record&)>& test) const {
    for (double id = 1; id <= c->item_count; ++id)
      if (test(record(id))) return id;
    return 0;
  }

  // Opens the item directly and runs one frame; the overlay is then drawn.
  void open(double id) {
    browser::open_item(*c, id);
    frame();
  }

  // The rows of the visible sub buttons.
  std::set<int> visible_subs() const {
    std::set<int> out;
    for (int r = 0; r < static_cast<int>(c->gui_buttonC); ++r) {
      const browser::ButtonRow& row = c->gui_button[static_cast<size_t>(r)];
      if (row[browser::btn::is_sub] == 1 && row[browser::btn::visible] == 1) out.insert(r);
    }
    return out;
  }

  // The rows of the given groups, through the button handles.
  std::set<int> rows_of(unsigned groups) const {
    std::set<int> out;
    auto add = [&](double handle, int n) {
      for (int k = 0; k < n; ++k) out.insert(static_cast<int>(handle) + k);
    };
    if (groups & show_and_cancel) {
      add(c->button_show, 1);
      add(c->button_cancel, 1);
    }
    if (groups & station_pager) add(c->button_stationnext, 2);
    if (groups & ingredient_slots) add(c->button_ingredient, 2);
    if (groups & ingredient_pager) add(c->button_ingredientnext, 2);
    if (groups & usedfor_slots) add(c->button_usedfor, 4);
    if (groups & usedfor_pager) add(c->button_usedfornext, 2);
    return out;
  }

  // A point inside the row's rectangle (its centre).
  void tap_row(double row) {
    const browser::ButtonRow& b = c->gui_button[static_cast<size_t>(row)];
    tap((b[browser::btn::left] + b[browser::btn::right]) / 2, (b[browser::btn::top] + b[browser::btn::bottom]) / 2);
  }

  // The last frame's ops from the overlay's dim layer on, described; empty
  // when no dim layer is drawn.
  std::vector<std::string> overlay_ops() const {
    std::vector<std::string> out;
    bool on = false;
    for (const platform::DrawOp& op : ops()) {
      std::string d = describe(op);
      if (d == "rect 0 0 1280 720 000000 0.6") on = true;
      if (on) out.push_back(std::move(d));
    }
    return out;
  }

  // The last frame's front texts (white copies) from the dim layer on, with
  // where and how they stand, e.g. "text 1185 240 3 2 ffffff 1 x3".
  std::vector<std::string> overlay_texts() const {
    std::vector<std::string> out;
    for (const std::string& d : overlay_ops())
      if (d.rfind("text ", 0) == 0 && d.find(" ffffff ") != std::string::npos) out.push_back(d);
    return out;
  }
  std::vector<std::string> overlay_sprites() const {
    std::vector<std::string> out;
    for (const std::string& d : overlay_ops())
      if (d.rfind("sprite ", 0) == 0) out.push_back(d);
    return out;
  }

  // The state that a release that changes nothing must leave as it was.
  std::vector<double> overlay_state() const {
    return {c->view_craft,   c->craft_show,      c->active_item,   c->page_station,
            c->page_ingredient, c->page_usedfor, c->gui_clickable, c->popCount};
  }
};

}  // namespace test
