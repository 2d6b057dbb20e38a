// The catalogue pipeline: build the items, put them in catalogue order, give
// them ids, settle the recipes, rarity levels, values and used-for lists,
// choose the art, and write the two source files. Each stage is in its own
// file (see stages.h).

#include "catalogue/generator/content.h"

#include "catalogue/generator/families.h"
#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

// What the pair-count and drop stages change, to start them again.
struct RecipeState {
  std::vector<std::vector<Pair>> pairs;
  std::vector<int> tiers;
  std::vector<int> max_extras;
};

RecipeState save(const std::vector<Item*>& order) {
  RecipeState s;
  for (const Item* it : order) {
    s.pairs.push_back(it->pairs);
    s.tiers.push_back(it->tier);
    s.max_extras.push_back(it->max_extras);
  }
  return s;
}

void restore(const RecipeState& s, const std::vector<Item*>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    order[i]->pairs = s.pairs[i];
    order[i]->tier = s.tiers[i];
    order[i]->max_extras = s.max_extras[i];
  }
}

// The pair counts and the drops: extra drop slots go to recipes where
// enough loot fits; where the used-for figures cannot be met so, the next
// limit is tried, the first one first.
void settle_drops(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes) {
  const RecipeState start = save(order);
  std::string why;
  for (int fewest : {8, 9, 10, 12, 7, 6}) {
    restore(start, order);
    settle_pair_counts(reg, recipes, fewest);
    if (choose_drops(reg, order, recipes, why)) return;
  }
  fail(why);
}

}  // namespace

Catalogue build_catalogue() {
  Catalogue out{std::make_unique<Registry>(), {}};
  Registry& reg = *out.reg;
  build_families(reg);
  build_fillers(reg);
  std::vector<Item>& items = reg.items();
  if (items.size() != 2153) fail("the catalogue holds " + std::to_string(items.size()) + " items, not 2153");

  out.order = catalogue_order(items);
  const std::vector<Item*>& order = out.order;
  check_links(reg, order);
  settle_heavy_slots(order);
  settle_tiers(reg, order);
  const std::vector<Item*> recipes = recipes_of(order);
  settle_drops(reg, order, recipes);
  settle_amounts(reg, recipes);
  write_recipe_texts(reg, order);
  assign_rarities(order);
  assign_values(reg, order);
  choose_icons(order);
  choose_variants(order);
  return out;
}

GeneratedFiles generate_catalogue() { return emit_files(build_catalogue().order); }

}  // namespace catalogue::generator
