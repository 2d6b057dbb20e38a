/*
 * Selects the items whose names match the search term and shows them as a paged grid. listing_step
 * fills buffer_show batch by batch, and tile_item turns a tile number and the current page into an
 * item id; drawing and opening a tile both go through it, so they agree on the item.
 * create_listing must have sized the buffer before a batch runs, and restart_listing begins
 * another pass in the same buffer. The header and pager fade with the text pulse and set the alpha
 * back to 1.
 */
#include "browser/listing.h"

#include <algorithm>
#include <string>

#include "browser/drawing.h"
#include "browser/paging.h"
#include "browser/reals.h"
#include "browser/sound_setting.h"
#include "platform/utf8.h"

namespace browser {

namespace {

constexpr double tile_size = 120;
constexpr double tile_pitch = 130;
constexpr double grid_left = 190;
constexpr double grid_top = 180;

// Names longer than this are cut to name_cut characters and ".." in the
// small font; types longer than type_long to type_cut characters, no mark.
constexpr size_t name_long = 8;
constexpr size_t name_cut = 10;
constexpr size_t type_long = 10;
constexpr size_t type_cut = 12;

char lower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Item ids start at 1 and the sprite's frames at 0, hence id - 1. The offset 60 is half of
// tile_size, which centres the picture and the texts.
void draw_tile(Controller& c, double left, double top, double id) {
  c.svc.canvas.draw_sprite(platform::Sprite::item, static_cast<int>(id) - 1, left + 60, top + 60, 1, 1);
  const std::string_view name = item_field(c, id, catalogue::item_name);
  if (name.size() > name_long) {
    draw_swtext(c, left + 60, top + 5, join_text(name.substr(0, name_cut), ".."), font_small, platform::halign_centre);
  } else {
    draw_swtext(c, left + 60, top + 5, name, font_body, platform::halign_centre);
  }
  const std::string_view type = item_field(c, id, catalogue::item_type);
  if (type.size() > type_long) {
    draw_swtext(c, left + 60, top + 96, type.substr(0, type_cut), font_small, platform::halign_centre);
  } else {
    draw_swtext(c, left + 60, top + 96, type, font_body, platform::halign_centre);
  }
}

}  // namespace

void create_listing(Controller& c) {
  c.get_text = 0;
  // Sized once for the largest result, a match on every item, so listing_step can store by index
  // without growing it.
  c.buffer_show.assign(static_cast<size_t>(c.item_count) + 1, 0);
  c.item_showCount = 0;
  c.is_loading_show = 1;
  c.show_loopCount = 0;
  c.search_word.clear();
}

bool name_matches(std::string_view name, std::string_view term) {
  // This test is needed for an empty name too: std::search would return its begin, which equals
  // its end, and that would read as no match.
  if (term.empty()) return true;
  if (term.size() > name.size()) return false;
  const auto equal = [](char a, char b) { return lower(a) == lower(b); };
  return std::search(name.begin(), name.end(), term.begin(), term.end(), equal) != name.end();
}

void listing_step(Controller& c) {
  if (!real_eq(c.is_loading_show, 1)) return;
  // The start is kept before the counter moves on, so the loop covers begin up to, but not
  // including, the new show_loopCount. With 2153 items, 71 batches reach 2130; the 72nd would
  // reach 2160, is held to 2153 and ends the run.
  const double begin = c.show_loopCount;
  c.show_loopCount += records_per_batch;
  if (real_ge(c.show_loopCount, c.item_count)) {
    c.show_loopCount = c.item_count;
    c.is_loading_show = 0;
  }
  for (int i = static_cast<int>(begin); i < static_cast<int>(c.show_loopCount); ++i) {
    // Index i belongs to record i + 1, since record 0 names no item. The term is read afresh for
    // each record, so changing it during a run without restart_listing would mix the results of
    // two terms.
    if (!name_matches(c.item_list.get(i + 1, catalogue::item_name), c.search_word)) continue;
    c.buffer_show[static_cast<size_t>(c.item_showCount)] = static_cast<uint16_t>(i);
    c.item_showCount += 1;
  }
  // Updated after each batch, so the pager can already turn through the matches found so far.
  c.page_item_max = last_page(c.item_showCount, c.show_total);
}

// Old entries stay in buffer_show but lie beyond item_showCount, where tile_item does not read.
// The search term is left as it is, so a new one has to be set before the next batch.
void restart_listing(Controller& c) {
  c.item_showCount = 0;
  c.show_loopCount = 0;
  c.page_item = 0;
  c.page_item_max = 0;
  c.is_loading_show = 1;
}

void turn_item_page(Controller& c, double button_subid) { turn_page(c.page_item, c.page_item_max, button_subid); }

double tile_item(const Controller& c, double tile) {
  // Tile 4 on page 2 with 21 tiles a page is position 46, which holds an item once item_showCount
  // is at least 47. The stored index is zero-based, so 1 is added to give the id.
  const double position = tile + c.show_total * c.page_item;
  if (!real_lt(position, c.item_showCount)) return 0;
  return c.buffer_show[static_cast<size_t>(position)] + 1.0;
}

void draw_header(Controller& c) {
  platform::Canvas& canvas = c.svc.canvas;
  canvas.set_alpha(c.txt_a);
  // txt_s flips at the pulse's lowest alpha, so the two header texts change places while they are
  // faint.
  if (!real_eq(c.txt_s, 0)) {
    draw_swtext(c, 640, 110, "Click on item for more", font_title, platform::halign_centre);
  } else if (c.search_word.empty()) {
    draw_swtext(c, 640, 110, "Showing all items", font_title, platform::halign_centre);
  } else {
    // The term came from outside: drawn whole, with any malformed UTF-8 marked.
    draw_swtext(c, 640, 110, join_text("Results: ", platform::to_valid_utf8(c.search_word)), font_title, platform::halign_centre);
  }
  canvas.set_alpha(1);
}

void draw_tile_contents(Controller& c) {
  for (int r = 0; r < static_cast<int>(c.show_y); ++r) {
    for (int col = 0; col < static_cast<int>(c.show_x); ++col) {
      // Tiles are numbered row by row: row 2, column 3 of a grid 7 wide is tile 17. open_tile
      // hands its button's subid to tile_item as the same kind of number.
      const double id = tile_item(c, r * c.show_x + col);
      if (id == 0) return;  // this tile and every later one are empty
      draw_tile(c, grid_left + tile_pitch * col, grid_top + tile_pitch * r, id);
    }
  }
}

void draw_pager_and_captions(Controller& c) {
  platform::Canvas& canvas = c.svc.canvas;
  canvas.draw_sprite(platform::Sprite::icon_arrow, 0, 74, 370, -1, 1);
  canvas.draw_sprite(platform::Sprite::icon_arrow, 0, 1204, 370, 1, 1);
  draw_swtext(c, 290, 630, "Search", font_title, platform::halign_centre);
  draw_swtext(c, 510, 630, sound_caption(c), font_title, platform::halign_centre);
  draw_swtext(c, 990, 630, "Clear", font_title, platform::halign_centre);
  draw_navigator(c, grid_left, 575, 1090, 610, c.page_item_max, c.page_item);
  // While a listing runs, the page counter and the loading notice take turns with txt_s;
  // afterwards the counter stands still at full alpha.
  if (real_eq(c.is_loading_show, 1)) {
    canvas.set_alpha(c.txt_a);
    if (real_eq(c.txt_s, 0)) {
      draw_swtext(c, 640, 580, page_counter_text(c.page_item, c.page_item_max), font_body, platform::halign_centre);
    } else {
      draw_swtext(c, 640, 580, "Loading items", font_body, platform::halign_centre);
    }
    canvas.set_alpha(1);
  } else {
    draw_swtext(c, 640, 580, page_counter_text(c.page_item, c.page_item_max), font_body, platform::halign_centre);
  }
}

}  // namespace browser
