// The catalogue pipeline: build the items, put them in catalogue order, give
// them ids, settle the recipes, rarity levels, values and used-for lists,
// choose the art, and write the two source files. Each stage is in its own
// file (see stages.h).

#include "catalogue/generator/content.h"

#include "catalogue/generator/families.h"
#include "catalogue/generator/stages.h"

namespace catalogue::generator {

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
  settle_pair_counts(reg, recipes);
  choose_drops(reg, order, recipes);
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
