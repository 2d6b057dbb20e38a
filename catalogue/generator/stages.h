#pragma once

// The stages of the catalogue pipeline, in the order generate_catalogue()
// runs them. Each stage lives in its own file and works on the items in
// catalogue order; the ones that look items up by name take the registry.

#include <optional>
#include <string>
#include <vector>

#include "catalogue/generator/content.h"
#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

// Catalogue order (order.cpp): by name, with a little local disorder; gives
// every item its id.
std::vector<Item*> catalogue_order(std::vector<Item>& items);

// Links (links.cpp): every linked ingredient names an item, no recipe names a
// set entry or its own item, no unlinked name is an item's name.
void check_links(Registry& reg, const std::vector<Item*>& order);

// The heavy slots (heavy_slots.cpp): which recipes take Wood and the Torch
// themselves and which their stand-ins, for the two longest used-for lists.
void settle_heavy_slots(const std::vector<Item*>& order);

// Tiers (tiers.cpp): a result is of its highest ingredient's tier or above.
void settle_tiers(Registry& reg, const std::vector<Item*>& order);

// Pair counts (pair_counts.cpp): the drop slots each recipe takes, so that the
// numbers of recipes with 1 to 8 pairs come out exactly.
void settle_pair_counts(Registry& reg, const std::vector<Item*>& recipes);

// Drops (drops.cpp): which loot material fills each drop slot. A drop fits a
// result when it is of a kind that the result is made with.
bool drop_fits(const Item& result, const Item& drop);
void choose_drops(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes);

// Amounts (amounts.cpp): amounts made alike or apart, so that the ingredient
// texts and the set of amounts come out exactly.
void settle_amounts(Registry& reg, const std::vector<Item*>& recipes);

// Texts (texts.cpp): the ingredient, station and used-for texts.
void write_recipe_texts(Registry& reg, const std::vector<Item*>& order);

// Rarity levels (rarity.cpp), in fixed quotas.
void assign_rarities(const std::vector<Item*>& order);

// Values (values.cpp).
void assign_values(Registry& reg, const std::vector<Item*>& order);

// Art (art.cpp): the icon an item's name calls for, after the families
// (a Chisel is drawn as a chisel, the Sawmill as its station), then the
// variant that tells apart items of one look.
std::string head_word(const std::string& name);
std::optional<Shape> shape_named_by(const std::string& name);
void choose_icons(const std::vector<Item*>& order);
void choose_variants(const std::vector<Item*>& order);

// The two source files and the report (emit.cpp).
GeneratedFiles emit_files(const std::vector<Item*>& order);
// The name of a shape as the art file writes it ("wrench" for Shape::wrench).
const char* shape_name(Shape shape);

// Ranking shared by the rarity and value stages (ranking.cpp): the rank of an
// item's category (lower: sooner without rarity or value) and its score
// (higher: rarer and dearer).
int category_rank(const Item& it, bool for_value);
long long rank_score(const Item& it);

// The items that have a recipe, in catalogue order.
std::vector<Item*> recipes_of(const std::vector<Item*>& order);

}  // namespace catalogue::generator
