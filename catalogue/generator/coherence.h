#pragma once

// How the catalogue reads to a player: counts of the incoherences that can
// be measured on the finished items. The generator's tests hold the counts
// down; `catalogue-generator OUTDIR --coherence` prints them.

#include <string>
#include <vector>

#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

// A crafted item's value per piece stays within these factors of what its
// inputs are worth per piece.
inline constexpr double kValueBandLow = 0.5;
inline constexpr double kValueBandHigh = 3.0;

struct Coherence {
  int named_without_material = 0;  // recipes of items named after a material that they do not use
  int higher_tier_inputs = 0;      // linked pairs whose ingredient is of a higher tier than the result
  int unfit_drops = 0;             // drop pairs of no material, or of a kind that the result does not take
  int unused_namesakes = 0;        // materials used for nothing while items bear their name
  int unused_materials = 0;        // crafting materials, ores and gems used for nothing
  int unused_ores_gems = 0;        // of them ores and gems
  int used_others = 0;             // used items that are no crafting material, ore or gem
  int values_checked = 0;          // crafted items whose value and inputs' values are prices
  int values_out_of_band = 0;      // of them priced outside the band of their inputs' worth
  int coin_exchange_breaks = 0;    // coins whose value is not what their exchange recipe gives
  int icon_mismatches = 0;         // items whose icon shows another object than their name says
  int unfit_recipes = 0;           // recipes with an ingredient that does not fit the result
  int unfit_pairs = 0;             // those ingredients
  int once_used_unfit = 0;         // materials used once, by a result they do not fit
  int large_amounts = 0;           // amounts of 40 or more
  int large_amounts_not_bulk = 0;  // of them where no bulk is expected (a stack, a block, a coin pile)
  int idle_crafted_materials = 0;  // crafted materials that no recipe uses
  int empty_groups = 0;            // unlinked "Any X" whose group has no member
  int price_outliers = 0;          // uncrafted items priced 20x their family's median, not two levels rarer
  int unpriced_crafted = 0;        // crafted items of "No value" whose inputs are all priced
  int miscategorised = 0;          // items whose name's last word says another category
  std::vector<std::string> examples;  // a few of each kind, for the report
};

// The value as a price in copper, or -1 for "No value" and for lists of
// several amounts in a row.
long long price_in_copper(const std::string& value);

// The category that an item's last word asks for ("Weapon" for a
// Battleaxe, "Tool" for a Mattock), or the empty text.
std::string category_of_word(const std::string& name);

// The material stem an item's name begins with ("Iron" for the Iron
// Pickaxe, "Bone" for the Bone Chair), or the empty text.
std::string material_stem(Registry& reg, const Item& item);

Coherence measure_coherence(Registry& reg, const std::vector<Item*>& order);
std::string coherence_report(const Coherence& c);

}  // namespace catalogue::generator
