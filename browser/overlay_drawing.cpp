/*
 * Draws the item overlay in two passes, both idle unless view_craft is 1: the first paints the
 * dimmed screen, window, item box, heading and header bands, the second the captions, pagers and
 * remaining rows. craft_show picks the view in both, 0 for the recipe and anything else for the
 * used-for list. List entries come from the controller's arrays of text pieces: entries_on_page
 * limits them to the current page, piece_number turns a piece into an id, and the id is checked
 * before it picks a sprite frame or a name. The two create functions must have run first, since
 * the rows and captions read the names they fill in.
 */
#include "browser/overlay_drawing.h"

#include <string>

#include "browser/drawing.h"
#include "browser/overlay.h"
#include "browser/paging.h"
#include "browser/reals.h"

namespace browser {

namespace {

// Indexed by station id, so the order must stay as it is: entry 0 is blank because ids start at 1.
// A name too many would not compile, but one too few would silently leave the last station blank.
constexpr std::string_view station_names[station_count + 1] = {
    "",
    "Iron Anvil",
    "Lead Anvil",
    "Adamantite Forge",
    "Titanium Forge",
    "Work Bench",
    "Mythril Anvil",
    "Orichalcum Anvil",
    "Keg",
    "Tinkerer's Workshop",
    "Loom",
    "Blend-O-Matic",
    "Sawmill",
    "Alchemy Station",
    "Bone Welder",
    "Furnace",
    "Honey",
    "Water",
    "Cooking Pot",
    "Ancient Manipulator",
    "Crystal Ball",
    "Table",
    "Chair",
    "Bookcase",
    "Imbuing Station",
    "Meat Grinder",
    "Solidifier",
    "Hellforge",
    "Lava",
    "Living Loom",
    "Dye Vat",
    "Sky Mill",
    "Heavy Work Bench",
    "Autohammer",
};

constexpr size_t value_cut = 40;  // characters of item_value the heading shows

// The two columns and the two list rows of the overlay.
constexpr double left_column = 295, left_column_right = 695;
// Lies 490 to the right of the left column, the same step the used-for entries take from column to
// column.
constexpr double right_column = 785, right_column_right = 1185;
// Row tops are 240 and 330; a station's band is 80 high, which leaves a gap of 10 between rows and
// ends the second at 410, above the arrows.
constexpr double row_top = 240, row_pitch = 90;

// Horizontal places of one list's pager; the heights are the same for all and stand in draw_pager.
// counter_x is the middle of the strip, as in (295 + 695) / 2 = 495.
struct Pager {
  double back_x, on_x;  // where the arrows stand, at y 475
  double strip_left, strip_right;
  double counter_x;
};
constexpr Pager station_pager{392, 596, 295, 695, 495};
constexpr Pager ingredient_pager{882, 1086, 785, 1185, 985};
constexpr Pager usedfor_pager{495, 985, 295, 1185, 740};

// Alpha goes back to 1 afterwards, because it is canvas state and would otherwise fade whatever is
// drawn next.
void fill(Controller& c, uint32_t colour, double alpha, double x1, double y1, double x2, double y2) {
  platform::Canvas& canvas = c.svc.canvas;
  canvas.set_alpha(alpha);
  canvas.set_colour(colour);
  canvas.fill_rect(x1, y1, x2, y2);
  canvas.set_alpha(1);
}

// Item ids start at 1 and sprite frames at 0, hence the - 1. The id is not checked here, so the
// list rows test is_item_id before calling.
void draw_item_icon(Controller& c, double id, double x, double y) {
  c.svc.canvas.draw_sprite(platform::Sprite::item, static_cast<int>(id) - 1, x, y, 1, 1);
}

std::string_view view_name(const Controller& c) { return c.craft_showtxt[real_eq(c.craft_show, 0) ? 0 : 1]; }

// txt_s selects one of two headings: at 0 the item's name, type and value, otherwise the view's
// name, a hint, the rarity and the result count. All of it is drawn at alpha txt_a, so the reset
// at the end has to stay on the path of both branches.
void draw_heading(Controller& c) {
  const double id = c.active_item;
  c.svc.canvas.set_alpha(c.txt_a);
  if (real_eq(c.txt_s, 0)) {
    draw_swtext(c, 60, 130, item_field(c, id, catalogue::item_name), font_title, platform::halign_left);
    draw_swtext(c, 60, 550, item_field(c, id, catalogue::item_type), font_title, platform::halign_left);
    // substr stops at the end of the text, so a value shorter than value_cut is shown whole.
    draw_swtext(c, 1220, 130, item_field(c, id, catalogue::item_value).substr(0, value_cut), font_label, platform::halign_right);
  } else {
    draw_swtext(c, 60, 130, join_text("Showing ", view_name(c)), font_title, platform::halign_left);
    draw_swtext(c, 640, 130, "Click on item for more", font_label, platform::halign_centre);
    const std::string_view rarity = item_field(c, id, catalogue::rarity_level);
    // Compared as text: this exact spelling stands for no level, and any other text is printed as
    // it is.
    if (rarity == "9999") {
      draw_swtext(c, 1220, 130, "No rarity level found", font_label, platform::halign_right);
    } else {
      draw_swtext(c, 1220, 130, join_text("Rarity level: ", rarity), font_label, platform::halign_right);
    }
    const std::string_view result = item_field(c, id, catalogue::result_count);
    if (!result.empty() && result != "0") {
      draw_swtext(c, 285, 190, join_text("Result x ", result), font_label, platform::halign_right);
    }
  }
  c.svc.canvas.set_alpha(1);
}

// entries_on_page keeps each index below array_stationCount. A page past the end gives a negative
// count, and the loop then draws nothing.
void draw_station_rows(Controller& c) {
  if (list_is_empty(c.array_station)) {
    draw_swtext(c, 495, row_top, "No crafting station needed", font_small, platform::halign_centre);
    return;
  }
  const double rows = entries_on_page(c.array_stationCount, stations_per_page, c.page_station);
  for (int k = 0; k < static_cast<int>(rows); ++k) {
    // Pages count from 0, so the index is the entries on earlier pages plus the row: with two a
    // page, row 1 of page 2 is entry 5.
    const double array_id = c.page_station * stations_per_page + k;
    const double station_id = piece_number(c.array_station[static_cast<size_t>(array_id)]);
    if (!is_station_id(station_id)) continue;  // names no station: nothing to draw
    // The place follows k and not the number of rows drawn, so a skipped entry leaves its slot
    // blank.
    const double top = row_top + row_pitch * k;
    fill(c, c.color_recipes, 0.2, left_column, top, left_column_right, top + 80);
    c.svc.canvas.draw_sprite(platform::Sprite::station, static_cast<int>(station_id) - 1, 335, top + 40, 1, 1);
    draw_swtext(c, left_column_right, top + 40, c.station_list[static_cast<size_t>(station_id)], font_small,
                platform::halign_right);
  }
}

void draw_pager(Controller& c, const Pager& p, double last, double page) {
  platform::Canvas& canvas = c.svc.canvas;
  // The negative horizontal scale mirrors the one arrow sprite to make the back arrow.
  canvas.draw_sprite(platform::Sprite::icon_arrow, 0, p.back_x, 475, -0.5, 0.5);
  canvas.draw_sprite(platform::Sprite::icon_arrow, 0, p.on_x, 475, 0.5, 0.5);
  draw_navigator(c, p.strip_left, 530, p.strip_right, 550, last, page);
  draw_swtext(c, p.counter_x, 527, page_counter_text(page, last), font_small, platform::halign_centre);
}

// The name and category lines of a linked item, right-aligned at x.
void draw_item_lines(Controller& c, double id, double x, double top) {
  draw_swtext(c, x, top + 30, item_field(c, id, catalogue::item_name), font_small, platform::halign_right);
  draw_swtext(c, x, top + 50, item_field(c, id, catalogue::item_type), font_small, platform::halign_right);
}

// array_ingredientCount counts pairs, while the array holds two pieces for each: the id, then the
// amount.
void draw_ingredient_rows(Controller& c) {
  if (real_eq(c.array_ingredientCount, 0)) {
    draw_swtext(c, 985, row_top, "No ingredient(s) found", font_small, platform::halign_centre);
    return;
  }
  const double rows = entries_on_page(c.array_ingredientCount, pairs_per_page, c.page_ingredient);
  for (int k = 0; k < static_cast<int>(rows); ++k) {
    // With two pairs a page, row 1 of page 1 is pair 3, so its id is at index 6 and its amount at
    // 7.
    const size_t array_id = static_cast<size_t>((c.page_ingredient * pairs_per_page + k) * 2);
    const std::string_view id_piece = c.array_ingredient[array_id];
    const double ingredient_id = piece_number(id_piece);
    const double amount = piece_number(c.array_ingredient[array_id + 1]);
    const double top = row_top + row_pitch * k;
    // Here the first piece is shown as text in place of a name, which is why id_piece is kept
    // beside its number. The amount is not used.
    if (ingredient_id == 0) {
      draw_swtext(c, right_column_right, top, "Needed amount unknown", font_body, platform::halign_right);
      draw_swtext(c, right_column_right, top + 30, id_piece, font_small, platform::halign_right);
      draw_swtext(c, right_column_right, top + 50, "Icon was file not found :(", font_small, platform::halign_right);
      continue;
    }
    if (!is_item_id(c, ingredient_id)) continue;  // names no record: nothing to draw
    draw_item_icon(c, ingredient_id, 825, top + 40);
    draw_swtext(c, right_column_right, top, join_text("x", whole_number(amount)), font_body,
                platform::halign_right);
    draw_item_lines(c, ingredient_id, right_column_right, top);
  }
}

void draw_usedfor_entries(Controller& c) {
  if (list_is_empty(c.array_usedfor)) {
    draw_swtext(c, 740, row_top, "This item isn't used in crafting", font_small, platform::halign_centre);
    return;
  }
  const double entries = entries_on_page(c.array_usedforCount, usedfor_per_page, c.page_usedfor);
  for (int k = 0; k < static_cast<int>(entries); ++k) {
    const double array_id = c.page_usedfor * usedfor_per_page + k;
    const double id = piece_number(c.array_usedfor[static_cast<size_t>(array_id)]);
    if (!is_item_id(c, id)) continue;
    // Entries fill a column downwards before moving right: k = 3 gives column 1, row 1, so its
    // icon is at x 825 and its top at 330. A fifth entry would land beyond the window's right
    // edge, so usedfor_per_page must not exceed 4.
    const int column = k / 2;
    const int row = k % 2;
    const double top = row_top + row_pitch * row;
    draw_item_icon(c, id, 335 + 490 * column, top + 40);
    draw_item_lines(c, id, left_column_right + 490 * column, top);
  }
}

}  // namespace

// The loop runs by the size of station_list, which must not be larger than station_names.
void create_station_list(Controller& c) {
  for (size_t id = 0; id < c.station_list.size(); ++id) c.station_list[id] = station_names[id];
}

void create_view_names(Controller& c) { c.craft_showtxt = {"recipe(s)", "used for"}; }

// The range is tested first, so the cast only sees values that fit an int. The last test is exact,
// without the tolerance of real_eq: 4.5 is refused, and so is 4.000001.
bool is_station_id(double id) { return id >= 1 && id <= station_count && id == static_cast<int>(id); }

// Painted from back to front, so the order of the calls decides what covers what.
void draw_overlay_window(Controller& c) {
  if (!real_eq(c.view_craft, 1)) return;
  fill(c, c.color_black, 0.6, 0, 0, platform::canvas_width, platform::canvas_height);
  fill(c, c.color_window, 0.9, 50, 130, 1230, 700);
  fill(c, c.color_itembg, 0.3, 50, 260, 250, 460);
  draw_item_icon(c, c.active_item, 150, 360);
  draw_heading(c);
  if (real_eq(c.craft_show, 0)) {
    fill(c, c.color_recipes, 0.4, left_column, 190, left_column_right, 230);
    draw_swtext(c, 495, 190, "Crafting station", font_label, platform::halign_centre);
    fill(c, c.color_usedfor, 0.7, right_column, 190, right_column_right, 230);
    draw_swtext(c, 985, 190, "Ingredient(s)", font_label, platform::halign_centre);
    // The station rows belong to this pass and the ingredient rows to draw_overlay_lists, so
    // anything drawn between the two passes lies over the former and under the latter.
    draw_station_rows(c);
  } else {
    fill(c, c.color_used, 0.4, left_column, 190, right_column_right, 230);
    draw_swtext(c, 740, 190, "Used in crafting..", font_label, platform::halign_centre);
  }
}

void draw_overlay_lists(Controller& c) {
  if (!real_eq(c.view_craft, 1)) return;
  draw_swtext(c, 348, 640, join_text("Show: ", view_name(c)), font_label, platform::halign_centre);
  draw_swtext(c, 933, 640, "Cancel", font_label, platform::halign_centre);
  if (real_eq(c.craft_show, 0)) {
    // By the reckoning of last_page, the maximum is 0 for a single page and -1 for an empty list,
    // so a pager appears from two pages on.
    if (real_gt(c.page_station_max, 0)) draw_pager(c, station_pager, c.page_station_max, c.page_station);
    if (real_gt(c.page_ingredient_max, 0)) draw_pager(c, ingredient_pager, c.page_ingredient_max, c.page_ingredient);
    draw_ingredient_rows(c);
  } else {
    if (real_gt(c.page_usedfor_max, 0)) draw_pager(c, usedfor_pager, c.page_usedfor_max, c.page_usedfor);
    draw_usedfor_entries(c);
  }
}

}  // namespace browser
