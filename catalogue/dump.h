#pragma once

#include <ostream>

#include "catalogue/item_table.h"

namespace catalogue {

// Prints records 1 to table.records() - 1, one line each: the id and the
// eight fields, separated by tabs, ending in '\n'.
void dump_catalogue(const ItemTable& table, std::ostream& out);

}  // namespace catalogue
