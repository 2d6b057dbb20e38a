#pragma once

#include "catalogue/item_table.h"

namespace catalogue {

// The number of item records of the catalogue.
inline constexpr int item_count = 2153;

// The catalogue fill: writes records 1 to item_count of item_list, fields 0
// to 7 of each in ascending order, from the texts compiled into the program.
// Record 0 is left as it is. The table is expected to hold item_count + 1
// records; a smaller table gets only the records it has room for.
void gen_item_list(ItemTable& item_list);

}  // namespace catalogue
