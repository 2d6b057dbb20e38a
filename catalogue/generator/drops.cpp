#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

bool drop_fits(const Item& result, const Item& drop) { return ingredient_fits(result, drop); }

bool loot_fits(const Item& result, const Item& loot) {
  if (&result == &loot || loot.tier > result.tier || loot.tier < result.tier - 6) return false;
  return drop_fits(result, loot);
}

std::vector<Item*> loot_materials(Registry& reg, const std::vector<Item*>& recipes) {
  std::set<const Item*> fixed;
  for (const Item* it : recipes) {
    for (const Pair& p : it->pairs) {
      if (!p.unlinked && !p.flex) fixed.insert(&reg.get(p.name));
    }
  }
  std::vector<Item*> out;
  for (Item& it : reg.items()) {
    if (!it.has_recipe && it.type == "Crafting material" && fixed.count(&it) == 0) out.push_back(&it);
  }
  return out;
}

namespace {

// One drop slot of a recipe, its candidates and its current material.
struct Slot {
  Item* recipe;
  size_t pair;
  std::vector<Item*> cands;
  Item* cur;
};

// The search for the drop materials: which loot material fills each drop
// slot so that the numbers of used items and of different used-for lists
// come out exactly. The used-for lists are kept up to date as materials
// move between slots.
class DropSearch {
 public:
  DropSearch(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes)
      : order_(order), fixed_use_(order.size() + 1, 0), lists_(order.size() + 1) {
    for (Item* it : recipes) {
      for (const Pair& p : it->pairs) {
        if (!p.unlinked && !p.flex) fixed_use_[static_cast<size_t>(reg.get(p.name).id)] = 1;
      }
    }
    for (Item* it : order) {
      if (!it->has_recipe && it->type == "Crafting material" && !fixed_use_[static_cast<size_t>(it->id)]) {
        loot_.push_back(it);
      }
    }
    for (Item* it : recipes) add_slots(it);
    for (Item* it : recipes) {
      for (const Pair& p : it->pairs) {
        if (!p.unlinked && !p.flex) lists_[static_cast<size_t>(reg.get(p.name).id)].push_back(it->id);
      }
    }
    for (auto& l : lists_) std::sort(l.begin(), l.end());
    for (auto& l : lists_) sig_add(l, 1);
  }

  // Each slot a material that no recipe uses yet, where one comes up.
  void first_pick() {
    for (Slot& s : slots_) {
      Item* choice = nullptr;
      for (int tries = 0; tries < 64 && choice == nullptr; ++tries) {
        Item* c = s.cands[static_cast<size_t>(pick_.below(static_cast<int>(s.cands.size())))];
        if (lists_[static_cast<size_t>(c->id)].empty() && !in_recipe(s, c)) choice = c;
      }
      for (size_t i = 0; choice == nullptr && i < s.cands.size(); ++i) {
        if (!in_recipe(s, s.cands[i])) choice = s.cands[i];
      }
      place(s, choice);
    }
  }

  // Annealing with a deterministic acceptance rule: a move that costs
  // delta more is taken with probability 2^-(delta * k), k rising. Ends on
  // the best choice seen.
  void anneal() {
    int used = used_count();
    int current = cost(used);
    best_ = current;
    std::vector<Item*> best_pick;
    for (const Slot& sl : slots_) best_pick.push_back(sl.cur);
    const int steps = 3000000;
    for (int step = 0; step < steps && best_ > 0; ++step) {
      Slot& s = slots_[static_cast<size_t>(pick_.below(static_cast<int>(slots_.size())))];
      Item* c = s.cands[static_cast<size_t>(pick_.below(static_cast<int>(s.cands.size())))];
      if (c == s.cur || in_recipe(s, c)) continue;
      Item* old = s.cur;
      int u = used - (lists_[static_cast<size_t>(old->id)].size() == 1 ? 1 : 0) +
              (lists_[static_cast<size_t>(c->id)].empty() ? 1 : 0);
      place(s, c);
      int now = cost(u);
      int delta = now - current;
      bool take = delta <= 0;
      if (!take) {
        int k = 1 + step / (steps / 12);
        int shift = std::min(30, delta * k);
        take = pick_.below(1 << shift) == 0;
      }
      if (take) {
        current = now;
        used = u;
        if (now < best_) {
          best_ = now;
          for (size_t i = 0; i < slots_.size(); ++i) best_pick[i] = slots_[i].cur;
        }
      } else {
        place(s, old);
      }
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].cur != best_pick[i]) place(slots_[i], best_pick[i]);
    }
  }

  // Writes the chosen materials into the recipes.
  bool write_back(std::string& why) {
    if (best_ != 0) {
      why = "drop slots: no choice gives the used-for figures (used " + std::to_string(used_count()) + ", distinct " +
            std::to_string(sigs_.size()) + ", slots " + std::to_string(slots_.size()) + ")";
      return false;
    }
    for (Slot& s : slots_) {
      s.recipe->pairs[s.pair].name = s.cur->name;
      s.recipe->pairs[s.pair].flex = false;
      s.recipe->pairs[s.pair].drop = true;
    }
    return true;
  }

  // The figures of the search, on stderr, for whoever tunes the families.
  void debug_report() const {
    const auto& fixed_use = fixed_use_;
    const auto& loot = loot_;
    const auto& slots = slots_;
    const auto& lists = lists_;
    const auto& order = order_;
    int base = 0;
    for (size_t i = 1; i < fixed_use.size(); ++i) base += fixed_use[i];
    int by_tier[11] = {};
    for (Item* c : loot) by_tier[c->tier] += 1;
    std::fprintf(stderr, "fixed users %d, loot %zu, slots %zu, loot by tier:", base, loot.size(), slots.size());
    for (int t = 0; t <= 10; ++t) std::fprintf(stderr, " %d", by_tier[t]);
    int slot_tier[11] = {};
    for (const Slot& sl : slots) slot_tier[sl.recipe->tier] += 1;
    std::map<std::vector<int>, int> fixed_sigs;
    int fixed_nonempty = 0;
    for (const auto& l : lists) {
      if (!l.empty()) {
        ++fixed_nonempty;
        fixed_sigs[l] += 1;
      }
    }
    for (const auto& [l, c] : fixed_sigs) {
      if (c < 2) continue;
      std::string names;
      for (size_t i = 1; i < lists.size(); ++i) {
        if (lists[i] == l) names += order[i - 1]->name + "; ";
      }
      std::fprintf(stderr, "dup x%d: %s\n", c, names.c_str());
    }
    std::map<Item*, int> per_recipe;
    for (const Slot& sl : slots) per_recipe[sl.recipe] += 1;
    int extra_in_multi = 0, multi = 0;
    for (const auto& [rp, c] : per_recipe) {
      if (c > 1) {
        ++multi;
        extra_in_multi += c - 1;
      }
    }
    std::fprintf(stderr, "\nfixed lists %d, distinct %zu; recipes with slots %zu, with several %d (%d beyond the first)",
                 fixed_nonempty, fixed_sigs.size(), per_recipe.size(), multi, extra_in_multi);
    std::fprintf(stderr, "\nslots by tier:");
    for (int t = 0; t <= 10; ++t) std::fprintf(stderr, " %d", slot_tier[t]);
    std::fprintf(stderr, "\n");
  }

 private:
  // A slot for each drop pair of the recipe: loot materials that fit it, of
  // its tier or a few below. The sigil's drops come early in the catalogue,
  // so that its text of eight pairs stays within 50 characters.
  void add_slots(Item* it) {
    for (size_t i = 0; i < it->pairs.size(); ++i) {
      if (!it->pairs[i].flex) continue;
      Slot s{it, i, {}, nullptr};
      const bool sigil = it->name == "Crown of Stars";
      for (Item* c : loot_) {
        if (sigil && c->id >= 1000) continue;
        if (loot_fits(*it, *c)) s.cands.push_back(c);
      }
      if (s.cands.size() < 4) fail("too few loot materials for " + it->name);
      slots_.push_back(s);
    }
  }

  void sig_add(const std::vector<int>& l, int d) {
    if (l.empty()) return;
    int& c = sigs_[l];
    c += d;
    if (c == 0) sigs_.erase(l);
  }

  // Whether the material stands in the slot's recipe already.
  bool in_recipe(const Slot& s, const Item* c) const {
    if (c == s.recipe) return true;
    for (size_t i = 0; i < s.recipe->pairs.size(); ++i) {
      if (i == s.pair) continue;
      const Pair& p = s.recipe->pairs[i];
      if (p.unlinked) continue;
      if (p.flex) {
        for (const Slot& o : slots_) {
          if (o.recipe == s.recipe && o.pair == i && o.cur == c) return true;
        }
      } else if (p.name == c->name) {
        return true;
      }
    }
    return false;
  }

  void place(Slot& s, Item* c) {
    if (s.cur != nullptr) {
      auto& l = lists_[static_cast<size_t>(s.cur->id)];
      sig_add(l, -1);
      l.erase(std::lower_bound(l.begin(), l.end(), s.recipe->id));
      sig_add(l, 1);
    }
    s.cur = c;
    auto& l = lists_[static_cast<size_t>(c->id)];
    sig_add(l, -1);
    l.insert(std::lower_bound(l.begin(), l.end(), s.recipe->id), s.recipe->id);
    sig_add(l, 1);
  }

  int used_count() const {
    int u = 0;
    for (const auto& l : lists_) u += l.empty() ? 0 : 1;
    return u;
  }

  // 387 items used as ingredients, with 327 different used-for lists.
  int cost(int used) const {
    int d = static_cast<int>(sigs_.size());
    return 10 * std::abs(used - 387) + std::abs(d - 327);
  }

  const std::vector<Item*>& order_;
  std::vector<char> fixed_use_;                // item id: named by a recipe outside the drop slots
  std::vector<Item*> loot_;                    // materials that only drop slots may use
  std::vector<Slot> slots_;
  std::vector<std::vector<int>> lists_;        // item id: its used-for list, ascending
  std::map<std::vector<int>, int> sigs_;       // the different non-empty used-for lists and their counts
  Rng pick_{0xD209};
  int best_ = 1;                               // the best cost seen; 0 when the figures are met
};

}  // namespace

// Which loot material fills each drop slot: a deterministic local search
// so that 387 items are used as ingredients, with 327 different used-for
// lists.
bool choose_drops(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes,
                  std::string& why) {
  DropSearch search(reg, order, recipes);
  if (std::getenv("CATALOGUE_GENERATOR_DEBUG") != nullptr) search.debug_report();
  search.first_pick();
  search.anneal();
  return search.write_back(why);
}

}  // namespace catalogue::generator
