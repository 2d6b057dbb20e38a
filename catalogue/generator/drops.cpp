#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

// What a loot material is: a part of a beast, metal (ore, scrap, filings),
// a gem or crystal, other stone and earth, or a plant.
constexpr int kBeast = 1, kMetal = 2, kGem = 4, kStone = 8, kPlant = 16;
constexpr int kAny = kBeast | kMetal | kGem | kStone | kPlant;

bool ends_with(const std::string& s, const char* word) {
  const std::string w = word;
  return s.size() > w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0;
}

int drop_class(const Item& it) {
  if (it.beast_part) return kBeast;
  if (ends_with(it.name, " Powder") || ends_with(it.name, " Extract")) return kPlant;
  if (ends_with(it.name, " Nugget") || ends_with(it.name, " Scrap") || ends_with(it.name, " Filings")) return kMetal;
  switch (it.shape) {
    case Shape::bone: case Shape::scale: case Shape::feather: case Shape::cloth: case Shape::thread:
    case Shape::gel: case Shape::egg: case Shape::light_orb: case Shape::critter:
    case Shape::fish: case Shape::insect: case Shape::frog: case Shape::snail: case Shape::bird:
      return kBeast;
    case Shape::ore: case Shape::gear: case Shape::bar: case Shape::dart:
      return kMetal;
    case Shape::gem: case Shape::crystal: case Shape::glass:
      return kGem;
    case Shape::powder: case Shape::block:
      return kStone;
    default:
      return kPlant;
  }
}

// The drops that fit a result, by what it is and where it is made: smiths'
// weapons and tools take metal and gems (bows their strings and feathers
// too), armour and the workshop's and the manipulator's gear also beasts'
// parts, potions and food plants.
int fitting_classes(const Item& it) {
  const std::string& t = it.type;
  const bool smithed = it.stations == "1>2" || it.stations == "6>7";
  const bool gear = t == "Weapon" || t == "Armor" || t == "Tool" || t == "Accessory";
  if (it.shape == Shape::bow || it.shape == Shape::crossbow) return kMetal | kBeast;
  const bool worked_metal = smithed && gear && t != "Armor";
  if (worked_metal || t == "Tool" || t == "Mechanism" || t == "Informational") return kMetal | kGem;
  if (gear) return kMetal | kGem | kBeast;
  if (t == "Potion" || t == "Consumable") return kPlant;
  if (t == "Pet Summon" || t == "Light_Pet") return kPlant | kBeast;
  if (t == "Summoning") return kBeast | kGem | kPlant;
  return kAny;
}

}  // namespace

bool drop_fits(const Item& result, const Item& drop) { return (drop_class(drop) & fitting_classes(result)) != 0; }

void choose_drops(Registry& reg, const std::vector<Item*>& order, const std::vector<Item*>& recipes) {
  // Which loot material fills each drop slot: a deterministic local search
  // so that 387 items are used as ingredients, with 327 different used-for
  // lists.
  const int n = static_cast<int>(order.size());
  std::vector<char> fixed_use(static_cast<size_t>(n + 1), 0);
  for (Item* it : recipes) {
    for (const Pair& p : it->pairs) {
      if (!p.unlinked && !p.flex) fixed_use[static_cast<size_t>(reg.get(p.name).id)] = 1;
    }
  }
  std::vector<Item*> loot;
  for (Item* it : order) {
    if (!it->has_recipe && it->type == "Crafting material" && !fixed_use[static_cast<size_t>(it->id)]) {
      loot.push_back(it);
    }
  }
  struct Slot {
    Item* recipe;
    size_t pair;
    std::vector<Item*> cands;
    Item* cur;
  };
  std::vector<Slot> slots;
  for (Item* it : recipes) {
    for (size_t i = 0; i < it->pairs.size(); ++i) {
      if (!it->pairs[i].flex) continue;
      Slot s{it, i, {}, nullptr};
      // The sigil's drops come early in the catalogue, so that its text of
      // eight pairs stays within 50 characters.
      const bool sigil = it->name == "Crown of Stars";
      for (Item* c : loot) {
        if (sigil && c->id >= 1000) continue;
        if (!drop_fits(*it, *c)) continue;
        if (c->tier <= it->tier && c->tier >= it->tier - 6) s.cands.push_back(c);
      }
      if (s.cands.size() < 4) fail("too few loot materials for " + it->name);
      slots.push_back(s);
    }
  }
  std::vector<std::vector<int>> lists(static_cast<size_t>(n + 1));
  std::map<std::vector<int>, int> sigs;
  auto sig_add = [&](const std::vector<int>& l, int d) {
    if (l.empty()) return;
    int& c = sigs[l];
    c += d;
    if (c == 0) sigs.erase(l);
  };
  for (Item* it : recipes) {
    for (const Pair& p : it->pairs) {
      if (!p.unlinked && !p.flex) lists[static_cast<size_t>(reg.get(p.name).id)].push_back(it->id);
    }
  }
  auto insert_sorted = [](std::vector<int>& l, int v) { l.insert(std::lower_bound(l.begin(), l.end(), v), v); };
  auto erase_one = [](std::vector<int>& l, int v) { l.erase(std::lower_bound(l.begin(), l.end(), v)); };
  for (auto& l : lists) std::sort(l.begin(), l.end());
  for (auto& l : lists) sig_add(l, 1);
  auto in_recipe = [&](const Slot& s, const Item* c) {
    if (c == s.recipe) return true;
    for (size_t i = 0; i < s.recipe->pairs.size(); ++i) {
      if (i == s.pair) continue;
      const Pair& p = s.recipe->pairs[i];
      if (p.unlinked) continue;
      if (p.flex) {
        for (const Slot& o : slots) {
          if (o.recipe == s.recipe && o.pair == i && o.cur == c) return true;
        }
      } else if (p.name == c->name) {
        return true;
      }
    }
    return false;
  };
  auto place = [&](Slot& s, Item* c) {
    if (s.cur != nullptr) {
      auto& l = lists[static_cast<size_t>(s.cur->id)];
      sig_add(l, -1);
      erase_one(l, s.recipe->id);
      sig_add(l, 1);
    }
    s.cur = c;
    auto& l = lists[static_cast<size_t>(c->id)];
    sig_add(l, -1);
    insert_sorted(l, s.recipe->id);
    sig_add(l, 1);
  };
  auto used_count = [&]() {
    int u = 0;
    for (const auto& l : lists) u += l.empty() ? 0 : 1;
    return u;
  };
  if (std::getenv("CATALOGUE_GENERATOR_DEBUG") != nullptr) {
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
  Rng pick(0xD209);
  for (Slot& s : slots) {
    Item* choice = nullptr;
    for (int tries = 0; tries < 64 && choice == nullptr; ++tries) {
      Item* c = s.cands[static_cast<size_t>(pick.below(static_cast<int>(s.cands.size())))];
      if (lists[static_cast<size_t>(c->id)].empty() && !in_recipe(s, c)) choice = c;
    }
    for (size_t i = 0; choice == nullptr && i < s.cands.size(); ++i) {
      if (!in_recipe(s, s.cands[i])) choice = s.cands[i];
    }
    place(s, choice);
  }
  int used = used_count();
  auto cost = [&](int u) {
    int d = static_cast<int>(sigs.size());
    return 10 * std::abs(u - 387) + std::abs(d - 327);
  };
  // Annealing with a deterministic acceptance rule: a move that costs
  // delta more is taken with probability 2^-(delta * k), k rising.
  int current = cost(used);
  int best = current;
  std::vector<Item*> best_pick;
  for (const Slot& sl : slots) best_pick.push_back(sl.cur);
  const int steps = 3000000;
  for (int step = 0; step < steps && best > 0; ++step) {
    Slot& s = slots[static_cast<size_t>(pick.below(static_cast<int>(slots.size())))];
    Item* c = s.cands[static_cast<size_t>(pick.below(static_cast<int>(s.cands.size())))];
    if (c == s.cur || in_recipe(s, c)) continue;
    Item* old = s.cur;
    int u = used - (lists[static_cast<size_t>(old->id)].size() == 1 ? 1 : 0) +
            (lists[static_cast<size_t>(c->id)].empty() ? 1 : 0);
    place(s, c);
    int now = cost(u);
    int delta = now - current;
    bool take = delta <= 0;
    if (!take) {
      int k = 1 + step / (steps / 12);
      int shift = std::min(30, delta * k);
      take = pick.below(1 << shift) == 0;
    }
    if (take) {
      current = now;
      used = u;
      if (now < best) {
        best = now;
        for (size_t i = 0; i < slots.size(); ++i) best_pick[i] = slots[i].cur;
      }
    } else {
      place(s, old);
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].cur != best_pick[i]) place(slots[i], best_pick[i]);
  }
  used = used_count();
  if (best != 0) {
    fail("drop slots: no choice gives the used-for figures (used " + std::to_string(used) + ", distinct " +
         std::to_string(sigs.size()) + ", slots " + std::to_string(slots.size()) + ")");
  }
  for (Slot& s : slots) {
    s.recipe->pairs[s.pair].name = s.cur->name;
    s.recipe->pairs[s.pair].flex = false;
    s.recipe->pairs[s.pair].drop = true;
  }
}

}  // namespace catalogue::generator
