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
// A recipe takes extra drop slots only where at least `fewest_for_extras`
// loot materials fit it.
void settle_pair_counts(Registry& reg, const std::vector<Item*>& recipes, int fewest_for_extras);

// Fitness (fitness.cpp): what kind of material an item is, read from its
// name, and whether an ingredient fits a result as a player reads it.
enum MaterialKind : int {
  kMetal = 1 << 0,     // bars and ores (the raw bits of a metal go only into its own items)
  kWood = 1 << 1,      // logs and timber
  kBinder = 1 << 2,    // rope, chain, gel, resin, strings
  kGem = 1 << 3,       // gems, their shards and dust, minerals of a gem's look
  kEssence = 1 << 4,   // essences, magical shards, wisps and the like
  kHide = 1 << 5,      // pelts, hides, skins, leather, fur
  kCloth = 1 << 6,     // woven cloth and its fibres
  kScale = 1 << 7,     // scales, shells, husks
  kBone = 1 << 8,      // bones, fangs, teeth, claws, horns
  kFeather = 1 << 9,   // feathers and wings
  kFish = 1 << 10,     // fish
  kCreature = 1 << 11, // other parts of beasts (eyes, tails, eggs), bugs, meat
  kPlant = 1 << 12,    // herbs, flowers, fruit and what is pressed from them
  kStone = 1 << 13,    // stone, earth, minerals, powders
  kGlass = 1 << 14,    // glass
  kGear = 1 << 15,     // cogs and gears
  kPaper = 1 << 16,    // books and tomes
  kJunk = 1 << 17,     // what no recipe takes
  kOther = 1 << 18,    // none of these
  kWing = 1 << 19,     // wings of beasts
  kEye = 1 << 20,      // eyes and hearts of beasts, worn like gems
  kVenom = 1 << 21,    // venom, for what poisons
};
int material_kind(const Item& it);
// The metal an item's name begins with ("Iron" of "Iron Scrap"), or "".
std::string metal_word(const std::string& name);
bool ingredient_fits(const Item& result, const Item& ingredient);
// Whether a large amount of the ingredient reads as bulk: a stack made from
// a stack, blocks, ore, timber, stone, bones or coins.
bool bulk_pair(const Item& result, const Item& ingredient);

// Drops (drops.cpp): which loot material fills each drop slot: one that fits
// the result.
bool drop_fits(const Item& result, const Item& drop);
// The loot materials: uncrafted crafting materials that no fixed pair of
// the recipes names; only drop slots use them.
std::vector<Item*> loot_materials(Registry& reg, const std::vector<Item*>& recipes);
// Whether a loot material may fill a drop slot of the result: it fits, and
// it is of the result's tier or a few below.
bool loot_fits(const Item& result, const Item& loot);
// False, with the reason, when no choice meets the used-for figures; the
// recipes are then left as they were.
bool choose_drops(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes,
                  std::string& why);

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
