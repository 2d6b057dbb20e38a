// The catalogue pipeline: build the items, put them in catalogue order, give
// them ids, settle the recipes, rarity levels, values and used-for lists,
// choose the art, and write the two source files.

#include "catalogue/generator/content.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/generator/families.h"

namespace catalogue::generator {

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "catalogue-generator: %s\n", what.c_str());
  std::exit(1);
}

int digits(int n) { return n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ---------------------------------------------------------------- order

// Catalogue order: by name without regard to case, with a little local
// disorder as hand-kept lists have (a few neighbours trade places).
std::vector<Item*> catalogue_order(std::vector<Item>& items) {
  std::vector<Item*> order;
  for (Item& it : items) order.push_back(&it);
  std::sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
    std::string la = lower(a->name), lb = lower(b->name);
    return la != lb ? la < lb : a->name < b->name;
  });
  Rng rng(0x5EED0001);
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    if (rng.below(100) < 3) {
      std::swap(order[i], order[i + 1]);
      ++i;
    }
  }
  return order;
}

// ---------------------------------------------------------------- mega slots

// Chooses which candidate recipes take the material itself, so that it is
// used by exactly `total` recipes and the used-for text of those ids has
// `digit_sum` digits in all (or at most that many when `at_most`).
std::vector<bool> choose_users(const std::vector<int>& cand_ids, int need, int digit_need, bool at_most) {
  const int n = static_cast<int>(cand_ids.size());
  if (need < 0 || need > n) fail("mega slot: not enough candidates");
  const int max_sum = 4 * need + 1;
  // reach[i][k][s]: with the first i candidates, k chosen, s digits.
  std::vector<std::vector<std::vector<char>>> reach(
      static_cast<size_t>(n + 1),
      std::vector<std::vector<char>>(static_cast<size_t>(need + 1), std::vector<char>(static_cast<size_t>(max_sum + 1), 0)));
  reach[0][0][0] = 1;
  for (int i = 0; i < n; ++i) {
    int d = digits(cand_ids[static_cast<size_t>(i)]);
    for (int k = 0; k <= need; ++k) {
      for (int s = 0; s <= max_sum; ++s) {
        if (!reach[static_cast<size_t>(i)][static_cast<size_t>(k)][static_cast<size_t>(s)]) continue;
        reach[static_cast<size_t>(i + 1)][static_cast<size_t>(k)][static_cast<size_t>(s)] = 1;
        if (k < need && s + d <= max_sum) {
          reach[static_cast<size_t>(i + 1)][static_cast<size_t>(k + 1)][static_cast<size_t>(s + d)] = 1;
        }
      }
    }
  }
  int target = -1;
  if (at_most) {
    for (int s = std::min(digit_need, max_sum); s >= 0; --s) {
      if (reach[static_cast<size_t>(n)][static_cast<size_t>(need)][static_cast<size_t>(s)]) {
        target = s;
        break;
      }
    }
  } else if (digit_need >= 0 && digit_need <= max_sum &&
             reach[static_cast<size_t>(n)][static_cast<size_t>(need)][static_cast<size_t>(digit_need)]) {
    target = digit_need;
  }
  if (target < 0) fail("mega slot: no choice gives the wanted text length");
  std::vector<bool> chosen(static_cast<size_t>(n), false);
  int k = need, s = target;
  for (int i = n; i > 0; --i) {
    int d = digits(cand_ids[static_cast<size_t>(i - 1)]);
    // Prefer leaving candidate i-1 out when that still reaches the target.
    if (reach[static_cast<size_t>(i - 1)][static_cast<size_t>(k)][static_cast<size_t>(s)]) continue;
    chosen[static_cast<size_t>(i - 1)] = true;
    k -= 1;
    s -= d;
  }
  return chosen;
}

// ---------------------------------------------------------------- drops

// What a loot material is, by its look: a part of a beast, a mineral or
// metal scrap, or a plant.
constexpr int kBeast = 1, kMineral = 2, kPlant = 4;

int drop_class(const Item& it) {
  switch (it.shape) {
    case Shape::bone: case Shape::scale: case Shape::feather: case Shape::cloth: case Shape::thread:
    case Shape::gel: case Shape::egg: case Shape::light_orb:
      return kBeast;
    case Shape::ore: case Shape::gear: case Shape::powder: case Shape::crystal: case Shape::gem: case Shape::bar:
    case Shape::glass: case Shape::block: case Shape::dart:
      return kMineral;
    default:
      return kPlant;
  }
}

// The drops a recipe may take, by what it makes.
int drop_classes(const Item& it) {
  const std::string& t = it.type;
  if (t == "Weapon" || t == "Armor") return kBeast | kMineral;
  if (t == "Tool" || t == "Accessory" || t == "Informational" || t == "Mechanism") return kMineral | kBeast;
  if (t == "Potion" || t == "Consumable") return kPlant;
  return kBeast | kPlant | kMineral;
}

// ---------------------------------------------------------------- values

std::string coin_piece(int amount, const char* word) { return std::to_string(amount) + " " + word + " "; }

std::string join_pieces(const std::vector<std::string>& pieces) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += ", ";
    out += pieces[i];
  }
  return out;
}

// A price in copper as a coin list: platinum, gold, silver, copper, the
// coins that are not zero.
std::string coin_list(long long copper) {
  long long p = copper / 1000000, g = (copper / 10000) % 100, s = (copper / 100) % 100, c = copper % 100;
  std::vector<std::string> pieces;
  if (p > 0) pieces.push_back(coin_piece(static_cast<int>(p), "Platinum"));
  if (g > 0) pieces.push_back(coin_piece(static_cast<int>(g), "Gold"));
  if (s > 0) pieces.push_back(coin_piece(static_cast<int>(s), "Silver"));
  if (c > 0) pieces.push_back(coin_piece(static_cast<int>(c), "Copper"));
  return join_pieces(pieces);
}

struct Step {
  long long copper;
  std::string text;
  bool one_piece;
};

// The price ladder: 66 round prices of one coin and 152 prices in two or
// three coins, ascending.
std::vector<Step> price_ladder() {
  std::vector<Step> steps;
  std::set<std::string> seen;
  auto add = [&](long long copper) {
    std::string text = coin_list(copper);
    if (text.empty() || text.size() > 40 || seen.count(text)) return false;
    seen.insert(text);
    bool one = text.find(',') == std::string::npos;
    steps.push_back({copper, text, one});
    return true;
  };
  for (int c : {1, 2, 3, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 75, 80, 90}) add(c);
  for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 75, 80, 90}) add(s * 100LL);
  for (int g : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30, 40, 50, 60, 75, 80, 90}) add(g * 10000LL);
  for (int p : {1, 2, 3, 4, 5}) add(p * 1000000LL);
  // Prices in several coins: a dense geometric walk from 1 silver 50 copper
  // to 4 platinum, of which 152 evenly spaced prices are kept.
  std::vector<long long> walk;
  for (long long copper = 150; copper < 4000000; copper = copper * 1020 / 1000 + 1) {
    long long c = copper;
    if (c >= 1000000) {
      c -= c % 10000;  // platinum and gold
    } else if (c >= 100000) {
      c -= c % 100;  // gold and silver
    }
    std::string text = coin_list(c);
    if (text.find(',') == std::string::npos || text.size() > 40) continue;
    if (!walk.empty() && walk.back() == c) continue;
    walk.push_back(c);
  }
  int multi = 0;
  const size_t wn = walk.size();
  for (size_t i = 0; i < 152 && wn >= 152; ++i) {
    if (add(walk[i * (wn - 1) / 151])) ++multi;
  }
  if (multi != 152) fail("price ladder: wrong number of multi-coin prices");
  std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.copper < b.copper; });
  return steps;
}

// The values that list several amounts in a row; the last four run past
// 128 characters and are cut there, inside a coin piece.
std::vector<std::string> long_values() {
  std::vector<std::string> out;
  auto row = [](std::vector<int> amounts, const char* word) {
    std::vector<std::string> pieces;
    for (int a : amounts) pieces.push_back(coin_piece(a, word));
    return join_pieces(pieces);
  };
  auto cut = [](const std::string& full) {
    if (full.size() <= 128) fail("long value too short to cut");
    std::string v = full.substr(0, 128);
    if (v.back() == ' ' || v.back() == ',') fail("cut value does not end inside a coin piece");
    return v;
  };
  // From the cheapest to the dearest.
  out.push_back(row({50, 75, 90, 100}, "Copper"));
  out.push_back(cut(row({11, 22, 33, 44, 55, 66, 77, 88, 99, 100, 100, 100}, "Copper")));
  out.push_back(row({5, 10, 25, 50}, "Silver"));
  out.push_back(row({20, 40, 60, 80}, "Silver"));
  out.push_back(row({10, 20, 30, 40, 50}, "Silver"));
  out.push_back(row({15, 30, 45, 60, 75, 90}, "Silver"));
  out.push_back(cut(row({10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65}, "Silver")));
  out.push_back(cut(row({12, 24, 36, 48, 60, 72, 84, 96, 99, 99, 99, 99}, "Silver")));
  out.push_back(join_pieces({coin_piece(1, "Gold"), coin_piece(50, "Silver"), coin_piece(3, "Gold"),
                             coin_piece(75, "Silver"), coin_piece(5, "Gold")}));
  out.push_back(row({1, 2, 5, 10, 20}, "Gold"));
  out.push_back(row({1, 3, 5, 7, 9}, "Gold"));
  out.push_back(row({1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9}, "Gold"));  // fourteen pieces
  out.push_back(row({2, 4, 6, 8, 10, 12}, "Gold"));
  out.push_back(cut(row({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Gold")));
  out.push_back(row({20, 40, 60, 80, 100}, "Gold"));
  out.push_back(row({1, 2, 3, 4}, "Platinum"));
  out.push_back(row({1, 2, 3, 4, 5}, "Platinum"));
  return out;
}

// ---------------------------------------------------------------- emission

const char* const kShapeNames[] = {
    "sword", "broadsword", "dagger", "spear", "axe", "hammer", "flail", "bow", "crossbow", "gun", "staff", "wand",
    "tome", "boomerang", "throwing_star", "whip", "pickaxe", "drill", "fishing_rod", "hook", "bucket", "wrench",
    "helmet", "breastplate", "greaves", "armor_set", "hat", "mask", "shirt", "pants", "robe", "boots", "gloves",
    "wings", "shield", "ring", "amulet", "emblem", "balloon", "charm", "potion", "flask", "food", "dye", "arrow",
    "bullet", "dart", "bar", "ore", "gem", "log", "plank", "cloth", "herb", "flower", "mushroom", "seed", "bone",
    "feather", "scale", "gel", "powder", "crystal", "coin", "thread", "block", "brick", "wall", "platform", "glass",
    "chair", "table", "bed", "door", "chest", "barrel", "lamp", "torch", "candle", "bookcase", "clock", "banner",
    "statue", "painting", "bench", "piano", "sink", "bathtub", "key", "bag", "summon_orb", "summon_idol", "egg",
    "saddle", "critter", "light_orb", "minecart", "gear", "lever", "gadget", "music_box",
};
static_assert(sizeof(kShapeNames) / sizeof(kShapeNames[0]) == static_cast<size_t>(catalogue::icon_shape_count),
              "the shape names follow IconShape");

std::string hex6(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%06X", static_cast<unsigned>(v & 0xFFFFFF));
  return buf;
}

const char* kHeader =
    "// Generated by catalogue-generator from catalogue/generator/. Do not edit:\n"
    "// change the generator and run  cmake --build <build> --target regenerate-catalogue\n";

}  // namespace

GeneratedFiles generate_catalogue() {
  Registry reg;
  build_families(reg);
  build_fillers(reg);
  std::vector<Item>& items = reg.items();
  if (items.size() != 2153) fail("the catalogue holds " + std::to_string(items.size()) + " items, not 2153");

  // Ids in catalogue order.
  std::vector<Item*> order = catalogue_order(items);
  for (size_t i = 0; i < order.size(); ++i) order[i]->id = static_cast<int>(i) + 1;

  // Every linked ingredient names an item; nothing uses a set entry or itself.
  for (Item* it : order) {
    for (const Pair& p : it->pairs) {
      if (p.unlinked) {
        if (reg.has(p.name)) fail("unlinked name equals an item name: " + p.name);
        continue;
      }
      const Item& used = reg.get(p.name);
      if (used.set_entry) fail("a recipe uses a set entry: " + it->name);
      if (&used == it) fail("a recipe uses its own item: " + it->name);
      if (!p.alt.empty()) reg.get(p.alt);
    }
  }

  // The two most used materials: Wood in exactly 57 recipes, its used-for
  // text 268 characters; the Torch in 57 recipes, a shorter text.
  auto settle_mega = [&](int mega, const std::string& material, int total, int text_len, bool at_most) {
    int fixed = 0, fixed_digits = 0;
    std::vector<Item*> cands;
    std::vector<int> cand_ids;
    for (Item* it : order) {
      for (const Pair& p : it->pairs) {
        if (p.unlinked) continue;
        if (p.mega == mega) {
          cands.push_back(it);
          cand_ids.push_back(it->id);
        } else if (p.name == material) {
          ++fixed;
          fixed_digits += digits(it->id);
        }
      }
    }
    int digit_need = text_len - (total - 1) - fixed_digits;
    std::vector<bool> chosen = choose_users(cand_ids, total - fixed, digit_need, at_most);
    for (size_t i = 0; i < cands.size(); ++i) {
      for (Pair& p : cands[i]->pairs) {
        if (p.mega != mega) continue;
        if (!chosen[i]) p.name = p.alt;
        p.mega = 0;
        p.alt.clear();
      }
    }
  };
  settle_mega(1, "Wood", 57, 268, false);
  settle_mega(2, "Torch", 57, 267, true);

  // Extra drop slots: how many pairs each recipe has. Gear, gadgets and
  // summons may take up to two monster drops or other loot materials beside
  // their main materials (a few great works up to four); the numbers of
  // recipes with 1 to 8 pairs are fixed.
  std::vector<Item*> recipes;
  for (Item* it : order) {
    if (it->has_recipe) recipes.push_back(it);
  }
  // The sigil of the last boss is the one recipe of eight pairs.
  reg.get("Crown of Stars").max_extras = 4;
  reg.get("Voyager Boots").max_extras = 3;
  auto extras_allowed = [](const Item& it) {
    if (it.max_extras >= 0) return it.max_extras;
    const std::string& st = it.stations;
    const std::string& t = it.type;
    bool gear = t == "Weapon" || t == "Tool" || t == "Armor" || t == "Accessory";
    if (st == "19" && gear) return 3;
    if (st == "9" && gear) return 1;
    if ((st == "6>7" || st == "1>2") && gear) return 2;
    if (t == "Summoning" || t == "Informational" || t == "Light_Pet" || t == "Pet Summon") return 2;
    return 0;
  };
  {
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

  // Which loot material fills each drop slot: a deterministic local search
  // so that 387 items are used as ingredients, with 327 different used-for
  // lists.
  {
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
        const int wanted = drop_classes(*it);
        for (Item* c : loot) {
          if (sigil && c->id >= 1000) continue;
          if ((drop_class(*c) & wanted) == 0) continue;
          if (c->tier <= it->tier + 1 && c->tier >= it->tier - 4) s.cands.push_back(c);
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
    }
  }

  // Amounts. Recipes of the same ingredients (a metal's gear, say) share
  // their amounts or not; 645 different ingredient texts are wanted. Then
  // the set of amounts is completed to 34 different ones.
  {
    auto signature = [&](const Item* it) {
      std::string sig;
      for (const Pair& p : it->pairs) sig += (p.unlinked ? p.name : std::to_string(reg.get(p.name).id)) + ">";
      return sig;
    };
    auto key = [](const Item* it) {
      std::string k;
      for (const Pair& p : it->pairs) k += std::to_string(p.amount) + ",";
      return k;
    };
    std::map<std::string, std::vector<Item*>> groups;
    for (Item* it : recipes) groups[signature(it)].push_back(it);
    auto uses = [&]() {
      std::map<int, int> m;
      for (Item* it : recipes) {
        for (const Pair& p : it->pairs) {
          if (!p.unlinked) m[p.amount] += 1;
        }
      }
      return m;
    };
    auto distinct = [&]() {
      int d = 0;
      for (const auto& [sig, g] : groups) {
        std::set<std::string> keys;
        for (Item* it : g) keys.insert(key(it));
        d += static_cast<int>(keys.size());
      }
      return d;
    };
    auto spread = [](const Item* a, const Item* b) {
      int diff = 0;
      for (size_t i = 0; i < a->pairs.size(); ++i) diff += std::abs(a->pairs[i].amount - b->pairs[i].amount);
      return diff;
    };
    int d = distinct();
    while (d > 645) {
      // The smallest change: a recipe whose amounts no other of its group
      // has takes the amounts of the nearest other.
      Item* best_a = nullptr;
      Item* best_b = nullptr;
      int best = 1 << 30;
      std::map<int, int> u = uses();
      for (const auto& [sig, g] : groups) {
        for (Item* a : g) {
          int same = 0;
          for (Item* o : g) same += key(o) == key(a) ? 1 : 0;
          if (same != 1) continue;
          for (Item* b : g) {
            if (b == a || key(b) == key(a)) continue;
            bool keeps = true;
            for (size_t i = 0; i < a->pairs.size(); ++i) {
              if (a->pairs[i].amount != b->pairs[i].amount && !a->pairs[i].unlinked && u[a->pairs[i].amount] < 2) {
                keeps = false;
              }
            }
            int sp = spread(a, b);
            if (keeps && sp < best) {
              best = sp;
              best_a = a;
              best_b = b;
            }
          }
        }
      }
      if (best_a == nullptr) fail("amounts: cannot make more recipes alike");
      for (size_t i = 0; i < best_a->pairs.size(); ++i) best_a->pairs[i].amount = best_b->pairs[i].amount;
      d = distinct();
    }
    while (d < 645) {
      bool moved = false;
      for (auto& [sig, g] : groups) {
        for (size_t ai = 1; ai < g.size() && !moved; ++ai) {
          Item* a = g[ai];
          bool shared = false;
          for (size_t bi = 0; bi < ai; ++bi) shared = shared || key(g[bi]) == key(a);
          if (!shared) continue;
          for (size_t pi = 0; pi < a->pairs.size() && !moved; ++pi) {
            Pair& p = a->pairs[pi];
            if (p.unlinked) continue;
            int was = p.amount;
            for (int next : {was + 1, was + 2, was - 1, was + 3}) {
              if (next < 1) continue;
              p.amount = next;
              int same = 0;
              for (Item* o : g) same += key(o) == key(a) ? 1 : 0;
              if (same == 1 && uses().count(next) != 0 && uses()[was] >= 1) {
                moved = true;
                break;
              }
              p.amount = was;
            }
          }
        }
        if (moved) break;
      }
      if (!moved) fail("amounts: cannot make recipes differ");
      d = distinct();
    }
    // Complete the set of amounts; each new amount goes to a recipe that is
    // alone in its group, so the number of different texts stays.
    const int additions[] = {40, 45, 50, 60, 75, 80, 99, 11, 13, 22, 28, 32, 36, 48};
    for (int v : additions) {
      std::map<int, int> u = uses();
      if (static_cast<int>(u.size()) >= 34) break;
      if (u.count(v) != 0) continue;
      Pair* best_p = nullptr;
      double best = 1e9;
      for (const auto& [sig, g] : groups) {
        if (g.size() != 1) continue;
        if (g[0]->result != 1 || g[0]->type == "Ammunition") continue;  // stacks keep their amounts
        for (Pair& p : g[0]->pairs) {
          if (p.unlinked || u[p.amount] < 3 || p.amount < 5) continue;
          double ratio = p.amount > v ? static_cast<double>(p.amount) / v : static_cast<double>(v) / p.amount;
          if (ratio < best) {
            best = ratio;
            best_p = &p;
          }
        }
      }
      if (best_p == nullptr) fail("amounts: no recipe takes a new amount");
      best_p->amount = v;
    }
    if (uses().size() != 34) fail("amounts: " + std::to_string(uses().size()) + " different amounts");

    // The longest ingredient text, the eight pairs of the sigil, is exactly
    // 50 characters: its drops take one- or two-digit amounts to fit.
    auto text_length = [&](const Item* it) {
      int n = static_cast<int>(it->pairs.size()) * 2 - 1;
      for (const Pair& p : it->pairs) {
        n += p.unlinked ? static_cast<int>(p.name.size()) : digits(reg.get(p.name).id);
        n += digits(p.amount);
      }
      return n;
    };
    Item& sigil = reg.get("Crown of Stars");
    for (Item* it : recipes) {
      if (it != &sigil && text_length(it) >= 50) fail("ingredient text too long: " + it->name);
    }
    for (size_t i = sigil.pairs.size(); i-- > 4 && text_length(&sigil) != 50;) {
      Pair& p = sigil.pairs[i];
      std::map<int, int> u = uses();
      int want = text_length(&sigil) > 50 ? (p.amount >= 10 ? 5 : p.amount) : (p.amount < 10 ? 10 : p.amount);
      if (want != p.amount && u[p.amount] >= 2) p.amount = want;
    }
    if (text_length(&sigil) != 50) {
      std::string ids;
      for (const Pair& p : sigil.pairs) ids += std::to_string(reg.get(p.name).id) + ":" + std::to_string(p.amount) + " ";
      fail("the sigil's ingredient text is " + std::to_string(text_length(&sigil)) + " characters, not 50: " + ids);
    }
  }

  // Ingredient and station texts.
  for (Item* it : order) {
    if (!it->has_recipe) {
      it->ingredients = "";
      it->stations_text = "";
      it->result = 0;
      continue;
    }
    std::string text;
    for (const Pair& p : it->pairs) {
      if (!text.empty()) text += ">";
      if (p.unlinked) {
        text += p.name + ">0";
      } else {
        text += std::to_string(reg.get(p.name).id) + ">" + std::to_string(p.amount);
      }
    }
    it->ingredients = text;
    it->stations_text = it->stations;
  }

  // Used-for lists: the ids of the recipes that name the item, ascending.
  std::map<int, std::vector<int>> users;
  for (Item* it : order) {
    std::set<int> named;
    for (const Pair& p : it->pairs) {
      if (p.unlinked) continue;
      int id = reg.get(p.name).id;
      if (named.count(id)) fail("a recipe names one ingredient twice: " + it->name);
      named.insert(id);
      users[id].push_back(it->id);
    }
  }
  for (Item* it : order) {
    std::string text;
    for (int u : users[it->id]) {
      if (!text.empty()) text += ">";
      text += std::to_string(u);
    }
    it->usedfor = text;
  }

  // Rarity levels: "9999" for the things that carry none, then levels by
  // tier, in fixed quotas.
  auto category_rank = [](const Item& it, bool for_value) {
    if (it.set_entry) return 1;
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
  };
  auto score = [](const Item& it) {
    long long s = static_cast<long long>(it.tier) * 1000 + it.score_bonus * 100;
    if (it.has_recipe) s += 150;
    if (it.type == "Crafting material" || it.type == "Ore" || it.type == "Block" || it.type == "Wall") s -= 200;
    if (it.type == "Accessory" || it.type == "Weapon") s += 100;
    s += static_cast<long long>(text_hash(it.name) % 97);
    return s;
  };
  {
    std::vector<Item*> byrank = order;
    std::stable_sort(byrank.begin(), byrank.end(), [&](const Item* a, const Item* b) {
      int ra = category_rank(*a, false), rb = category_rank(*b, false);
      if (ra != rb) return ra < rb;
      return score(*a) < score(*b);
    });
    std::vector<Item*> rated;
    for (size_t i = 0; i < byrank.size(); ++i) {
      if (i < 349) {
        byrank[i]->rarity = 9999;
      } else {
        rated.push_back(byrank[i]);
      }
    }
    std::stable_sort(rated.begin(), rated.end(), [&](const Item* a, const Item* b) { return score(*a) < score(*b); });
    const int quota[11] = {725, 299, 105, 163, 135, 86, 18, 59, 115, 68, 31};
    size_t k = 0;
    for (int level = 0; level <= 10; ++level) {
      for (int n = 0; n < quota[level]; ++n) rated[k++]->rarity = level;
    }
    if (k != rated.size()) fail("rarity quotas do not add up");
  }

  // Values.
  {
    std::vector<Item*> byrank = order;
    std::stable_sort(byrank.begin(), byrank.end(), [&](const Item* a, const Item* b) {
      int ra = category_rank(*a, true), rb = category_rank(*b, true);
      if (ra != rb) return ra < rb;
      return score(*a) < score(*b);
    });
    std::vector<Item*> priced;
    for (size_t i = 0; i < byrank.size(); ++i) {
      if (i < 450) {
        byrank[i]->value = "No value";
      } else {
        priced.push_back(byrank[i]);
      }
    }
    // The grab bags and the coin monument list several amounts in a row.
    std::vector<std::string> longs = long_values();
    std::vector<Item*> long_items;
    for (Item* it : priced) {
      if (it->type == "Grab_bag" || it->type == "Grab Bag" || it->name == "Monument of Coins") long_items.push_back(it);
    }
    if (long_items.size() != longs.size()) fail("long values and their items differ in number");
    std::stable_sort(long_items.begin(), long_items.end(),
                     [&](const Item* a, const Item* b) { return score(*a) < score(*b); });
    for (size_t i = 0; i < long_items.size(); ++i) long_items[i]->value = longs[i];

    std::vector<Item*> rest;
    for (Item* it : priced) {
      if (it->value.empty()) rest.push_back(it);
    }
    std::stable_sort(rest.begin(), rest.end(), [&](const Item* a, const Item* b) {
      if (a->rarity != b->rarity) return (a->rarity == 9999 ? 0 : a->rarity) < (b->rarity == 9999 ? 0 : b->rarity);
      return score(*a) < score(*b);
    });
    std::vector<Step> ladder = price_ladder();
    int ones = 0, multis = 0;
    for (const Step& s : ladder) (s.one_piece ? ones : multis) += 1;
    const int one_items = 1114, multi_items = static_cast<int>(rest.size()) - one_items;
    int one_seen = 0, multi_seen = 0;
    size_t k = 0;
    for (const Step& s : ladder) {
      int count;
      if (s.one_piece) {
        count = one_items / ones + (one_seen < one_items % ones ? 1 : 0);
        ++one_seen;
      } else {
        count = multi_items / multis + (multi_seen < multi_items % multis ? 1 : 0);
        ++multi_seen;
      }
      for (int n = 0; n < count; ++n) rest[k++]->value = s.text;
    }
    if (k != rest.size()) fail("values do not cover every item");
  }

  // Art: the variant tells apart items of one shape and colours.
  {
    std::map<std::string, int> seen;
    for (Item* it : order) {
      std::string key = std::to_string(static_cast<int>(it->shape)) + "/" + std::to_string(it->primary) + "/" +
                        std::to_string(it->secondary);
      int v = seen[key]++;
      if (v > 255) fail("too many items share one look");
      it->variant = static_cast<uint8_t>(v);
    }
  }

  GeneratedFiles out;
  out.item_data = kHeader;
  out.item_data += "// The item records 1 to 2153, eight fields each, in catalogue order.\n";
  for (Item* it : order) {
    const std::string fields[8] = {it->name, it->type, std::to_string(it->rarity), it->value, it->ingredients,
                                   it->stations_text, std::to_string(it->result), it->usedfor};
    out.item_data += "{";
    for (int f = 0; f < 8; ++f) {
      if (f > 0) out.item_data += ", ";
      out.item_data += "\"" + fields[f] + "\"sv";
    }
    out.item_data += "},\n";
  }
  out.art_data = kHeader;
  out.art_data += "// The art of items 1 to 2153: shape, main colour, accent colour, variant.\n";
  for (Item* it : order) {
    out.art_data += "{IconShape::" + std::string(kShapeNames[static_cast<int>(it->shape)]) + ", " + hex6(it->primary) +
                    ", " + hex6(it->secondary) + ", " + std::to_string(it->variant) + "},\n";
  }

  // A short report for whoever edits the generator.
  std::map<std::string, int> per_station, pairs_hist;
  std::set<std::string> ing_distinct, uf_distinct;
  int recipe_count = 0;
  for (Item* it : order) {
    if (!it->has_recipe) continue;
    ++recipe_count;
    per_station[it->stations_text] += 1;
    pairs_hist[std::to_string(it->pairs.size())] += 1;
    ing_distinct.insert(it->ingredients);
  }
  int used = 0;
  for (Item* it : order) {
    if (!it->usedfor.empty()) {
      ++used;
      uf_distinct.insert(it->usedfor);
    }
  }
  char line[256];
  std::snprintf(line, sizeof line, "recipes %d, distinct ingredient texts %zu, used items %d, distinct used-for %zu\n",
                recipe_count, ing_distinct.size(), used, uf_distinct.size());
  out.report += line;
  for (const auto& [st, n] : per_station) out.report += "station [" + st + "] " + std::to_string(n) + "\n";
  for (const auto& [k, n] : pairs_hist) out.report += "pairs " + k + ": " + std::to_string(n) + "\n";
  int band[3] = {0, 0, 0};
  for (Item* it : order) band[it->name.size() <= 8 ? 0 : it->name.size() <= 10 ? 1 : 2] += 1;
  std::snprintf(line, sizeof line, "name bands %d %d %d\n", band[0], band[1], band[2]);
  out.report += line;
  return out;
}

}  // namespace catalogue::generator
