#pragma once

// The item overlay: opening an item, its recipe view and used-for view with
// their paged lists, the jumps from item to item, and closing.

#include <string_view>
#include <vector>

#include "browser/controller.h"

namespace browser {

inline constexpr double stations_per_page = 2;
inline constexpr double pairs_per_page = 2;
inline constexpr double usedfor_per_page = 4;

// The pieces of text between separators: n separators give n + 1 pieces,
// empty ones included; an empty text gives one empty piece.
std::vector<std::string_view> str_explode(std::string_view text, char separator);

// A piece as a number: its value when it is a decimal number (digits only),
// else 0, which is how an unlinked ingredient's name reads.
double piece_number(std::string_view piece);

// True when a station or used-for list holds nothing: its last piece is empty.
bool list_is_empty(const std::vector<std::string_view>& list);

// True for the id of an item record, 1 to item_count.
bool is_item_id(const Controller& c, double id);

// Opens the overlay on an item in the recipe view, all pages 0; the advert
// pacing counts the opening. An id that names no item record opens nothing.
void open_item(Controller& c, double item_id);

// The overlay's actions, by action code 5 to 11.
void open_tile(Controller& c, double button_subid);             // 5: the tile's item
void close_overlay(Controller& c, double button_subid);         // 6
void turn_station_page(Controller& c, double button_subid);     // 7
void jump_to_item(Controller& c, double button_subid);          // 8: the slot's ingredient or use
void turn_ingredient_page(Controller& c, double button_subid);  // 9
void toggle_view(Controller& c, double button_subid);           // 10
void turn_usedfor_page(Controller& c, double button_subid);     // 11

}  // namespace browser
