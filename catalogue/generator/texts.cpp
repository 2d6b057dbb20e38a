/*
 * Turns each item's pairs into its recipe texts, then inverts them into used-for lists; ids must
 * already be set, and assign_values() relies on an empty used-for text meaning that no recipe
 * names the item.
 */
#include <map>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

void write_recipe_texts(Registry& reg, const std::vector<Item*>& order) {
  // Ingredient and station texts.
  for (Item* it : order) {
    if (!it->has_recipe) {
      it->ingredients = "";
      it->stations_text = "";
      it->result = 0;
      continue;
    }
    std::string text;
    for (const Pair& p : it->pairs) {
      if (!text.empty()) text += ">";
      if (p.unlinked) {
        text += p.name + ">0";
      } else {
        // Fields and pairs share one separator: ids 12 and 40 with amounts 3 and 1 give
        // "12>3>40>1".
        text += std::to_string(reg.get(p.name).id) + ">" + std::to_string(p.amount);
      }
    }
    it->ingredients = text;
    it->stations_text = it->stations;
  }

  // Used-for lists: the ids of the recipes that name the item, ascending.
  std::map<int, std::vector<int>> users;
  for (Item* it : order) {
    std::set<int> named;
    for (const Pair& p : it->pairs) {
      if (p.unlinked) continue;
      int id = reg.get(p.name).id;
      if (named.count(id)) fail("a recipe names one ingredient twice: " + it->name);
      named.insert(id);
      // Nothing sorts these lists later, so they ascend only if ids rise along `order`.
      users[id].push_back(it->id);
    }
  }
  for (Item* it : order) {
    std::string text;
    for (int u : users[it->id]) {
      if (!text.empty()) text += ">";
      text += std::to_string(u);
    }
    it->usedfor = text;
  }
}

}  // namespace catalogue::generator
