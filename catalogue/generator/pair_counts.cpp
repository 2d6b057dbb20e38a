#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

constexpr int kFewestLoot = 4;  // for a named drop slot

// A drop slot wants a few loot materials that fit it: a named drop that
// has too few keeps its material, and a recipe takes extra slots only
// where enough loot fits it.
void limit_drop_slots(Registry& reg, const std::vector<Item*>& recipes, int fewest_for_extras) {
  const std::vector<Item*> loot = loot_materials(reg, recipes);
  auto fitting_loot = [&](const Item& it) {
    int n = 0;
    for (const Item* c : loot) n += loot_fits(it, *c) ? 1 : 0;
    return n;
  };
  for (Item* it : recipes) {
    const int fitting = fitting_loot(*it);
    for (Pair& p : it->pairs) {
      if (p.flex && fitting < kFewestLoot) p.flex = false;
    }
    if (fitting < fewest_for_extras && it->max_extras < 0) it->max_extras = 0;
  }
  settle_tiers(reg, recipes);  // a named drop kept may be of a later tier than its result
}

}  // namespace

void settle_pair_counts(Registry& reg, const std::vector<Item*>& recipes, int fewest_for_extras) {
  // Extra drop slots: how many pairs each recipe has. Gear, gadgets and
  // summons may take up to two monster drops or other loot materials beside
  // their main materials (a few great works up to four); the numbers of
  // recipes with 1 to 8 pairs are fixed.
  // The sigil of the last boss is the one recipe of eight pairs.
  reg.get("Crown of Stars").max_extras = 4;
  reg.get("Voyager Boots").max_extras = 3;
  limit_drop_slots(reg, recipes, fewest_for_extras);
  auto extras_allowed = [](const Item& it) {
    if (it.max_extras >= 0) return it.max_extras;
    const std::string& st = it.stations;
    const std::string& t = it.type;
    bool gear = t == "Weapon" || t == "Tool" || t == "Armor" || t == "Accessory";
    if (st == "19" && gear) return 3;
    if (st == "9" && gear) return 1;
    if ((st == "5" || st == "14" || st == "20" || st == "23") && gear) return 1;  // hide, bone and crystal gear
    if ((st == "6>7" || st == "1>2") && gear) return 2;
    if (t == "Summoning" || t == "Informational") return 2;
    if ((t == "Potion" || t == "Consumable") && !st.empty()) return 1;  // a herb or a beast's part stirred in
    return 0;
  };
  const int target[9] = {0, 424, 244, 72, 28, 8, 2, 0, 1};
  struct R {
    Item* it;
    int m, big_m;
    uint64_t h;
    int k;
  };
  std::vector<R> rs;
  for (Item* it : recipes) {
    int m = static_cast<int>(it->pairs.size());
    rs.push_back({it, m, std::min(8, m + extras_allowed(*it)), text_hash(it->name), 0});
  }
  if (std::getenv("CATALOGUE_GENERATOR_DEBUG") != nullptr) {
    int hist[9][9] = {};
    for (const R& r : rs) hist[r.m][r.big_m] += 1;
    for (int a = 1; a <= 8; ++a) {
      for (int b = a; b <= 8; ++b) {
        if (hist[a][b] != 0) std::fprintf(stderr, "core %d, at most %d: %d recipes\n", a, b, hist[a][b]);
      }
    }
  }
  for (int k = 1; k <= 8; ++k) {
    std::vector<R*> avail;
    int due = 0;
    for (R& r : rs) {
      if (r.k == 0 && r.m <= k && k <= r.big_m) {
        avail.push_back(&r);
        due += r.big_m == k ? 1 : 0;
      }
    }
    if (due > target[k] || static_cast<int>(avail.size()) < target[k]) {
      fail("pairs per recipe: cannot fill " + std::to_string(k) + " pairs (due " + std::to_string(due) +
           ", available " + std::to_string(avail.size()) + ")");
    }
    // Those that must stop here first; then those that take the fewest
    // extra pairs here, so that the drops spread over many recipes.
    std::sort(avail.begin(), avail.end(), [k](const R* a, const R* b) {
      bool da = a->big_m == k, db = b->big_m == k;
      if (da != db) return da;
      const bool oa = k <= 3 && k - a->m == 1, ob = k <= 3 && k - b->m == 1;  // one drop each in many recipes
      if (oa != ob) return oa;
      if (a->big_m != b->big_m) return a->big_m < b->big_m;
      if (a->m != b->m) return a->m > b->m;
      return a->h < b->h;
    });
    for (int i = 0; i < target[k]; ++i) avail[static_cast<size_t>(i)]->k = k;
  }
  for (R& r : rs) {
    if (r.k == 0) fail("pairs per recipe: a recipe is left over");
    const int small_amounts[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
    for (int e = r.m; e < r.k; ++e) {
      Pair drop;
      drop.amount = small_amounts[(r.h >> (8 * (e % 8))) % 11];
      drop.flex = true;
      r.it->pairs.push_back(drop);
    }
  }
}

}  // namespace catalogue::generator
