/*
 * Turns one item into two sort keys, a coarse category number and a finer score, both computed
 * from the item alone so that the same item sorts alike on each run.
 */
#include "catalogue/generator/stages.h"

namespace catalogue::generator {

int category_rank(const Item& it, bool for_value) {
  if (it.set_entry) return 1;
  if (for_value && it.has_recipe) return 100;  // what is made is worth what goes into it
  const std::string& t = it.type;
  if (t == "N/A") return 2;
  if (t == "Wall") return 3;
  if (t == "Critter" || t == "Background object") return 3;
  if (!for_value) {
    if (t == "Informational") return 4;
    if (t == "Block" || t == "Brick") return 5;
    if (t == "Seeds") return 6;
    if (t == "Dye") return 7;
    if (t == "Miscellaneous") return 8;
    return 100;
  }
  if (t == "Key" || t == "Block" || t == "Brick" || t == "Seeds") return 4;
  if (t == "Pet Summon" || t == "Mount Summon" || t == "Summoning" || t == "Light_Pet") return 5;
  if (t == "Vanity") return 6;
  return 100;
}

long long rank_score(const Item& it) {
  // With equal bonuses the tier decides: the adjustments below span -200 to +346, so without a
  // bonus tier 3 ends at 3346 and tier 4 starts at 3800.
  long long s = static_cast<long long>(it.tier) * 1000 + it.score_bonus * 100;
  if (it.has_recipe) s += 150;
  if (it.type == "Crafting material" || it.type == "Ore" || it.type == "Block" || it.type == "Wall") s -= 200;
  if (it.type == "Accessory" || it.type == "Weapon") s += 100;
  s += static_cast<long long>(text_hash(it.name) % 97);
  return s;
}

}  // namespace catalogue::generator
