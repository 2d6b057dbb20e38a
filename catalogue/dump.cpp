/*
 * Writes the item table as tab-separated lines; a table of one record or none prints nothing.
 */
#include "catalogue/dump.h"

namespace catalogue {

void dump_catalogue(const ItemTable& table, std::ostream& out) {
  for (int id = 1; id < table.records(); ++id) {
    out << id;
    for (int field = 0; field < field_count; ++field) out << '\t' << table.get(id, field);
    out << '\n';
  }
}

}  // namespace catalogue
