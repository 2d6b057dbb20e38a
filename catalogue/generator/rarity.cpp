/*
 * Sets the rarity of each item by sorting on category and score, then dealing out groups of fixed
 * size, lowest first.
 */
#include <algorithm>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

void assign_rarities(const std::vector<Item*>& order) {
  // Rarity levels: "9999" for the things that carry none, then levels by
  // tier, in fixed quotas.
  std::vector<Item*> byrank = order;
  std::stable_sort(byrank.begin(), byrank.end(), [&](const Item* a, const Item* b) {
    int ra = category_rank(*a, false), rb = category_rank(*b, false);
    if (ra != rb) return ra < rb;
    return rank_score(*a) < rank_score(*b);
  });
  std::vector<Item*> rated;
  for (size_t i = 0; i < byrank.size(); ++i) {
    if (i < 349) {
      byrank[i]->rarity = 9999;
    } else {
      rated.push_back(byrank[i]);
    }
  }
  // The first sort grouped by category; this one ignores it, so the levels follow the score alone.
  std::stable_sort(rated.begin(), rated.end(), [&](const Item* a, const Item* b) { return rank_score(*a) < rank_score(*b); });
  // These sum to 1804, so with the 349 set aside the order must hold exactly 2153 items.
  const int quota[11] = {725, 299, 105, 163, 135, 86, 18, 59, 115, 68, 31};
  size_t k = 0;
  for (int level = 0; level <= 10; ++level) {
    for (int n = 0; n < quota[level]; ++n) rated[k++]->rarity = level;
  }
  if (k != rated.size()) fail("rarity quotas do not add up");
}

}  // namespace catalogue::generator
