#include <algorithm>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

// Catalogue order: by name without regard to case, with a little local
// disorder as hand-kept lists have (a few neighbours trade places). The
// ids follow it.
std::vector<Item*> catalogue_order(std::vector<Item>& items) {
  std::vector<Item*> order;
  for (Item& it : items) order.push_back(&it);
  std::sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
    std::string la = lower(a->name), lb = lower(b->name);
    return la != lb ? la < lb : a->name < b->name;
  });
  Rng rng(0x5EED0001);
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    if (rng.below(100) < 3) {
      std::swap(order[i], order[i + 1]);
      ++i;
    }
  }
  for (size_t i = 0; i < order.size(); ++i) order[i]->id = static_cast<int>(i) + 1;
  return order;
}

std::vector<Item*> recipes_of(const std::vector<Item*>& order) {
  std::vector<Item*> recipes;
  for (Item* it : order) {
    if (it->has_recipe) recipes.push_back(it);
  }
  return recipes;
}

}  // namespace catalogue::generator
