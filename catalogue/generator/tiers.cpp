#include "catalogue/generator/stages.h"

namespace catalogue::generator {

// A result stands at least at the tier of its highest ingredient: what is
// made of iron is no earlier than iron. Drop slots are left to the drop
// stage, which picks within the result's tier.
void settle_tiers(Registry& reg, const std::vector<Item*>& order) {
  for (bool changed = true; changed;) {
    changed = false;
    for (Item* it : order) {
      for (const Pair& p : it->pairs) {
        if (p.unlinked || p.flex) continue;
        const int t = reg.get(p.name).tier;
        if (t > it->tier) {
          it->tier = t;
          changed = true;
        }
      }
    }
  }
}

}  // namespace catalogue::generator
