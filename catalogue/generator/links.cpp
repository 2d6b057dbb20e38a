/*
 * Checks ingredient names against the registry: a linked one must name another item that is no set
 * entry, an unlinked one no item.
 */
#include "catalogue/generator/stages.h"

namespace catalogue::generator {

void check_links(Registry& reg, const std::vector<Item*>& order) {
  for (Item* it : order) {
    for (const Pair& p : it->pairs) {
      if (p.unlinked) {
        if (reg.has(p.name)) fail("unlinked name equals an item name: " + p.name);
        continue;
      }
      const Item& used = reg.get(p.name);
      if (used.set_entry) fail("a recipe uses a set entry: " + it->name);
      // Compares addresses, so reg must hand out the very objects that order points to.
      if (&used == it) fail("a recipe uses its own item: " + it->name);
      if (!p.alt.empty()) reg.get(p.alt);
    }
  }
}

}  // namespace catalogue::generator
