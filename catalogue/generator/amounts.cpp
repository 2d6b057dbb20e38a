#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

std::string amounts_key(const Item* it) {
  std::string k;
  for (const Pair& p : it->pairs) k += std::to_string(p.amount) + ",";
  return k;
}

int spread(const Item* a, const Item* b) {
  int diff = 0;
  for (size_t i = 0; i < a->pairs.size(); ++i) diff += std::abs(a->pairs[i].amount - b->pairs[i].amount);
  return diff;
}

// The recipes grouped by their ingredients (a metal's gear, say): within a
// group, recipes share their amounts or not, and each different set of
// amounts is one more different ingredient text.
class AmountGroups {
 public:
  AmountGroups(Registry& reg, const std::vector<Item*>& recipes) : recipes_(recipes) {
    for (Item* it : recipes) {
      if (it->shape == Shape::coin) continue;  // the coins keep their exchange of a hundred to one
      std::string sig;
      for (const Pair& p : it->pairs) sig += (p.unlinked ? p.name : std::to_string(reg.get(p.name).id)) + ">";
      groups_[sig].push_back(it);
    }
  }

  // How often each linked amount occurs.
  std::map<int, int> uses() const {
    std::map<int, int> m;
    for (Item* it : recipes_) {
      for (const Pair& p : it->pairs) {
        if (!p.unlinked) m[p.amount] += 1;
      }
    }
    return m;
  }

  // The different ingredient texts of the grouped recipes.
  int distinct() const {
    int d = 0;
    for (const auto& [sig, g] : groups_) {
      std::set<std::string> keys;
      for (Item* it : g) keys.insert(amounts_key(it));
      d += static_cast<int>(keys.size());
    }
    return d;
  }

  // The smallest change: a recipe whose amounts no other of its group has
  // takes the amounts of the nearest other.
  void make_alike() {
    Item* best_a = nullptr;
    Item* best_b = nullptr;
    int best = 1 << 30;
    std::map<int, int> u = uses();
    for (const auto& [sig, g] : groups_) {
      for (Item* a : g) {
        int same = 0;
        for (Item* o : g) same += amounts_key(o) == amounts_key(a) ? 1 : 0;
        if (same != 1) continue;
        for (Item* b : g) {
          if (b == a || amounts_key(b) == amounts_key(a)) continue;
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
  }

  // A recipe that shares its amounts with one before it in its group takes
  // an amount near its own that occurs already.
  void make_apart() {
    bool moved = false;
    for (auto& [sig, g] : groups_) {
      for (size_t ai = 1; ai < g.size() && !moved; ++ai) {
        Item* a = g[ai];
        bool shared = false;
        for (size_t bi = 0; bi < ai; ++bi) shared = shared || amounts_key(g[bi]) == amounts_key(a);
        if (!shared) continue;
        for (size_t pi = 0; pi < a->pairs.size() && !moved; ++pi) {
          Pair& p = a->pairs[pi];
          if (p.unlinked) continue;
          int was = p.amount;
          for (int next : {was + 1, was + 2, was - 1, was + 3}) {
            if (next < 1) continue;
            p.amount = next;
            int same = 0;
            for (Item* o : g) same += amounts_key(o) == amounts_key(a) ? 1 : 0;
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
  }

  // Completes the set of amounts to 34; each new amount goes to a recipe
  // that is alone in its group, so the number of different texts stays,
  // and to a pair where a large amount reads as bulk (stone, ore, timber).
  void complete_amounts(Registry& reg) {
    const int additions[] = {11, 13, 22, 28, 32, 36, 48, 40, 45, 50, 60, 75, 80, 99};
    std::set<Item*> grown;  // one large amount a recipe
    for (int v : additions) {
      std::map<int, int> u = uses();
      if (static_cast<int>(u.size()) >= 34) break;
      if (u.count(v) != 0) continue;
      Pair* best_p = nullptr;
      Item* best_item = nullptr;
      double best = 1e9;
      for (const auto& [sig, g] : groups_) {
        if (g.size() != 1) continue;
        if (g[0]->result != 1 || g[0]->type == "Ammunition") continue;  // stacks keep their amounts
        for (Pair& p : g[0]->pairs) {
          if (p.unlinked || u[p.amount] < (v >= 40 ? 2 : 3) || p.amount < 5) continue;
          const Item& in = reg.get(p.name);
          const bool placed = g[0]->type == "Furniture" || g[0]->type == "Block" || g[0]->type == "Wall";
          if (v >= 40 && (!placed || !bulk_pair(*g[0], in) || material_kind(in) == kWood || grown.count(g[0]) != 0)) {
            continue;
          }
          double ratio = p.amount > v ? static_cast<double>(p.amount) / v : static_cast<double>(v) / p.amount;
          if (ratio < best) {
            best = ratio;
            best_p = &p;
            best_item = g[0];
          }
        }
      }
      if (best_p == nullptr) fail("amounts: no recipe takes the new amount " + std::to_string(v));
      best_p->amount = v;
      if (v >= 40) grown.insert(best_item);
    }
    if (uses().size() != 34) fail("amounts: " + std::to_string(uses().size()) + " different amounts");
  }

 private:
  const std::vector<Item*>& recipes_;
  std::map<std::string, std::vector<Item*>> groups_;
};

// The longest ingredient text, the eight pairs of the sigil, is exactly 50
// characters: its drops take one- or two-digit amounts to fit.
void fit_sigil_text(Registry& reg, const std::vector<Item*>& recipes, const AmountGroups& groups) {
  auto uses = [&]() { return groups.uses(); };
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

}  // namespace

// Amounts: recipes of the same ingredients share their amounts or not, so
// that 645 different ingredient texts come out (the coins' three among
// them); then the set of amounts is completed to 34 different ones.
void settle_amounts(Registry& reg, const std::vector<Item*>& recipes) {
  AmountGroups groups(reg, recipes);
  int wanted = 645;
  for (const Item* it : recipes) wanted -= it->shape == Shape::coin ? 1 : 0;
  while (groups.distinct() > wanted) groups.make_alike();
  while (groups.distinct() < wanted) groups.make_apart();
  groups.complete_amounts(reg);
  fit_sigil_text(reg, recipes, groups);
}

}  // namespace catalogue::generator
