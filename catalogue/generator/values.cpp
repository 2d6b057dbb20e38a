#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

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


// The cheapest price in several coins, in copper.
constexpr double kMultiFrom = 150;

// What an item without a recipe is worth, in copper: rising with its tier,
// gear and furnishings above the raw materials, and a little spread by name.
double base_worth(const Item& it) {
  if (it.name == "Copper Coin") return 1;
  const std::string& t = it.type;
  double kind = 1;
  if (t == "Weapon" || t == "Armor" || t == "Tool" || t == "Accessory" || t == "Informational" || t == "Vanity" ||
      t == "Mechanism") {
    kind = 20;
  } else if (t != "Crafting material" && t != "Ore" && t != "Gem" && t != "Block" && t != "Brick") {
    kind = 5;
  }
  const double spread = 0.8 + 0.4 * static_cast<double>(text_hash(it.name) % 97) / 96.0;
  return 3.0 * std::pow(2.2, it.tier) * kind * spread;
}

// The crafter's margin over the inputs: none for the coins, which are
// exchanged, and rising with the rarity level.
double margin(const Item& it) {
  if (it.shape == Shape::coin) return 1;
  return 1 + 0.08 * (it.rarity == 9999 ? 0 : it.rarity);
}

// How far a price lies from a worth, by ratio.
double price_gap(const Step& step, double worth) {
  return std::fabs(std::log(static_cast<double>(step.copper) / std::max(worth, 0.5)));
}

// The ladder step nearest a worth (by ratio), among the steps of one kind
// (one coin or several) or of both.
size_t nearest_step(const std::vector<Step>& ladder, double worth, int kind) {
  size_t best = 0;
  double best_d = 1e300;
  for (size_t i = 0; i < ladder.size(); ++i) {
    if (kind >= 0 && ladder[i].one_piece != (kind == 1)) continue;
    const double d = price_gap(ladder[i], worth);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

// The worth of every item and the step of every item that keeps a price
// from the ladder. A crafted item is worth its inputs, at the prices they
// show, over the number made, with its margin; the step nearest that worth
// is its price.
class Pricing {
 public:
  Pricing(Registry& reg, const std::vector<Step>& ladder) : reg_(reg), ladder_(ladder) {}

  void set_step(Item* it, size_t step) { step_[it] = step; }
  bool has_step(Item* it) const { return step_.count(it) != 0; }
  size_t step(Item* it) const { return step_.at(it); }

  // What the item shows or, without a price of the ladder, what it is worth.
  double shown(Item* it, const std::set<Item*>& laddered) {
    if (laddered.count(it) == 0) return worth(it, laddered);
    if (!has_step(it)) set_step(it, nearest_step(ladder_, worth(it, laddered), -1));
    return static_cast<double>(ladder_[step(it)].copper);
  }

  double worth(Item* it, const std::set<Item*>& laddered) {
    auto known = worth_.find(it);
    if (known != worth_.end()) return known->second;
    worth_[it] = base_worth(*it);  // a guard, should the recipes ever loop
    double w = base_worth(*it);
    if (it->has_recipe) {
      double inputs = 0;
      for (const Pair& p : it->pairs) {
        inputs += p.unlinked ? 3.0 * std::pow(2.2, it->tier) : p.amount * shown(&reg_.get(p.name), laddered);
      }
      w = inputs / it->result * margin(*it);
    }
    worth_[it] = w;
    return w;
  }

 private:
  Registry& reg_;
  const std::vector<Step>& ladder_;
  std::map<Item*, double> worth_;
  std::map<Item*, size_t> step_;
};

// The families of priced items (same first word, same category): a free
// item is not given a price far above the median of the others of its
// family unless it is rarer than all of them by at least two levels. The
// others are read at the prices they show now, or at their worth while they
// have no step yet.
class Families {
 public:
  Families(const std::set<Item*>& laddered, Pricing& pricing, const std::vector<Step>& ladder)
      : laddered_(laddered), pricing_(pricing), ladder_(ladder) {
    for (Item* it : laddered) {
      if (it->value.empty()) members_[key(*it)].push_back(it);
    }
  }
  using Key = std::pair<std::string, std::string>;
  static Key key(const Item& it) { return {it.name.substr(0, it.name.find(' ')), it.type}; }

  // Whether the item's family has fewer than three priced members.
  bool alone(const Item& it) const {
    const auto found = members_.find(key(it));
    return found == members_.end() || found->second.size() < 3;
  }

  // Whether the item may take that price without standing out of its family.
  bool allows(const Item& it, long long copper) const {
    if (alone(it)) return true;
    int rarest = -1;
    std::vector<double> others;
    for (Item* o : members_.at(key(it))) {
      if (o == &it) continue;
      rarest = std::max(rarest, level(*o));
      others.push_back(price(o));
    }
    if (level(it) >= rarest + kRarerBy) return true;
    std::sort(others.begin(), others.end());
    return static_cast<double>(copper) < kOutlier * others[others.size() / 2];
  }

  // Whether every uncrafted member of the item's family keeps its price
  // within the family's band.
  bool holds(const Item& it) const {
    if (alone(it)) return true;
    for (Item* o : members_.at(key(it))) {
      if (!o->has_recipe && pricing_.has_step(o) && !allows(*o, ladder_[pricing_.step(o)].copper)) return false;
    }
    return true;
  }

 private:
  static constexpr double kOutlier = 20;  // twentyfold reads as a misprint
  static constexpr int kRarerBy = 2;      // one level above the rest still reads as one of them

  static int level(const Item& it) { return it.rarity == 9999 ? -1 : it.rarity; }
  double price(Item* it) const {
    if (pricing_.has_step(it)) return static_cast<double>(ladder_[pricing_.step(it)].copper);
    return pricing_.worth(it, laddered_);
  }

  const std::set<Item*>& laddered_;
  Pricing& pricing_;
  const std::vector<Step>& ladder_;
  std::map<Key, std::vector<Item*>> members_;
};

// Gives the free items (no recipe, used by none: nothing depends on their
// price) their steps: `ones` of them one-coin prices, the rest prices in
// several coins, and every step of the ladder taken by someone.
void place_free(std::vector<Item*> free, int ones, const std::vector<Step>& ladder, Pricing& pricing,
                std::vector<int>& taken, const std::set<Item*>& laddered) {
  const Families families(laddered, pricing, ladder);
  std::set<Families::Key> standing_out;  // families given a price far above them
  std::stable_sort(free.begin(), free.end(), [&](Item* a, Item* b) {
    return pricing.worth(a, laddered) < pricing.worth(b, laddered);
  });
  // Prices in several coins go to every other item from the dearest down,
  // among those worth one of them; then to the dearest left, should the
  // quota need more.
  const int multis = static_cast<int>(free.size()) - ones;
  std::vector<int> kind(free.size(), 1);
  int given = 0;
  for (size_t i = free.size(); i-- > 0 && given < multis;) {
    if ((free.size() - i) % 2 == 1 && pricing.worth(free[i], laddered) >= kMultiFrom) {
      kind[i] = 0;
      ++given;
    }
  }
  for (size_t i = free.size(); i-- > 0 && given < multis;) {
    if (kind[i] == 1) {
      kind[i] = 0;
      ++given;
    }
  }
  for (size_t i = 0; i < free.size(); ++i) {
    const size_t s = nearest_step(ladder, pricing.worth(free[i], laddered), kind[i]);
    pricing.set_step(free[i], s);
    taken[s] += 1;
  }
  // Every step that nobody takes goes to the free item of its kind nearest
  // to it whose own step is also taken by another: one whose family it
  // does not leave far behind where there is one.
  for (size_t s = 0; s < ladder.size(); ++s) {
    if (taken[s] != 0) continue;
    Item* best = nullptr;
    // Within the family's band; else in a family that stands out nowhere yet
    // (its one outlier can hand its price on below); else anywhere.
    for (int pass = 0; pass < 3 && best == nullptr; ++pass) {
      double best_d = 1e300;
      for (size_t i = 0; i < free.size(); ++i) {
        if (kind[i] != (ladder[s].one_piece ? 1 : 0) || taken[pricing.step(free[i])] < 2) continue;
        const bool within = families.allows(*free[i], ladder[s].copper);
        if (pass == 0 && !within) continue;
        if (pass == 1 && !within && standing_out.count(Families::key(*free[i])) != 0) continue;
        const double d = price_gap(ladder[s], pricing.worth(free[i], laddered));
        if (d < best_d) {
          best_d = d;
          best = free[i];
        }
      }
    }
    if (best == nullptr) fail("values: no free item for the price " + ladder[s].text);
    if (!families.allows(*best, ladder[s].copper)) standing_out.insert(Families::key(*best));
    taken[pricing.step(best)] -= 1;
    pricing.set_step(best, s);
    taken[s] += 1;
  }
  // The free item that may take step s (by `may`) whose worth lies nearest
  // it; free.size() when there is none.
  auto nearest_bearer = [&](size_t s, const auto& may) {
    size_t best_y = free.size();
    double best_d = 1e300;
    for (size_t y = 0; y < free.size(); ++y) {
      if (!may(y)) continue;
      const double d = price_gap(ladder[s], pricing.worth(free[y], laddered));
      if (d < best_d) {
        best_d = d;
        best_y = y;
      }
    }
    return best_y;
  };
  // A free item left far above its family swaps its price with a free item
  // of the same kind that may bear it: every step stays taken.
  for (size_t x = 0; x < free.size(); ++x) {
    const size_t sx = pricing.step(free[x]);
    if (families.allows(*free[x], ladder[sx].copper)) continue;
    const size_t best_y = nearest_bearer(sx, [&](size_t y) {
      return y != x && kind[y] == kind[x] && families.allows(*free[y], ladder[sx].copper) &&
             families.allows(*free[x], ladder[pricing.step(free[y])].copper);
    });
    if (best_y == free.size()) continue;
    const size_t sy = pricing.step(free[best_y]);
    pricing.set_step(free[best_y], sx);
    pricing.set_step(free[x], sy);
  }
  // One still far above its family hands its price to a free item that may
  // bear it (of no family, or of a family as dear) and whose own step is
  // also taken by another; it takes in turn the step nearest its worth that
  // its family allows, of the kind the other gave up. Every step stays
  // taken and the number of one-coin prices stays.
  for (size_t x = 0; x < free.size(); ++x) {
    const size_t sx = pricing.step(free[x]);
    if (families.allows(*free[x], ladder[sx].copper)) continue;
    const double wx = pricing.worth(free[x], laddered);
    size_t to[2] = {ladder.size(), ladder.size()};  // by kind: several coins, one coin
    for (int k = 0; k < 2; ++k) {
      double best_d = 1e300;
      for (size_t s = 0; s < ladder.size(); ++s) {
        if (ladder[s].one_piece != (k == 1) || !families.allows(*free[x], ladder[s].copper)) continue;
        const double d = price_gap(ladder[s], wx);
        if (d < best_d) {
          best_d = d;
          to[k] = s;
        }
      }
    }
    const size_t best_y = nearest_bearer(sx, [&](size_t y) {
      return y != x && to[kind[y]] != ladder.size() && taken[pricing.step(free[y])] >= 2 &&
             families.allows(*free[y], ladder[sx].copper);
    });
    if (best_y == free.size()) continue;
    const size_t sy = pricing.step(free[best_y]);
    const size_t sto = to[kind[best_y]];
    pricing.set_step(free[best_y], sx);
    pricing.set_step(free[x], sto);
    if (!families.holds(*free[x])) {  // its fall leaves another of its family far above it
      pricing.set_step(free[best_y], sy);
      pricing.set_step(free[x], sx);
      continue;
    }
    taken[sy] -= 1;
    taken[sto] += 1;
    std::swap(kind[x], kind[best_y]);
  }
  // One still far above its family is made rarer than the rest of it by
  // two levels: it trades its rarity level with a free item that can spare
  // a higher one.
  for (Item* x : free) {
    const long long px = ladder[pricing.step(x)].copper;
    if (families.allows(*x, px)) continue;
    Item* best_z = nullptr;
    for (Item* z : free) {
      if (z == x || z->rarity == 9999 || (x->rarity != 9999 && z->rarity <= x->rarity)) continue;
      std::swap(x->rarity, z->rarity);
      const bool fine = families.allows(*x, px) && families.allows(*z, ladder[pricing.step(z)].copper);
      std::swap(x->rarity, z->rarity);
      if (fine && (best_z == nullptr || z->rarity < best_z->rarity)) best_z = z;
    }
    if (best_z != nullptr) std::swap(x->rarity, best_z->rarity);
  }
}

// "No value" for the first 450 by category and score; the rest priced.
std::vector<Item*> set_no_values(const std::vector<Item*>& order) {
  std::vector<Item*> byrank = order;
  std::stable_sort(byrank.begin(), byrank.end(), [&](const Item* a, const Item* b) {
    int ra = category_rank(*a, true), rb = category_rank(*b, true);
    if (ra != rb) return ra < rb;
    return rank_score(*a) < rank_score(*b);
  });
  std::vector<Item*> priced;
  for (size_t i = 0; i < byrank.size(); ++i) {
    if (i < 450) {
      byrank[i]->value = "No value";
    } else {
      priced.push_back(byrank[i]);
    }
  }
  return priced;
}

// The grab bags and the coin monument list several amounts in a row.
void set_long_values(const std::vector<Item*>& priced) {
  std::vector<std::string> longs = long_values();
  std::vector<Item*> long_items;
  for (Item* it : priced) {
    if (it->type == "Grab_bag" || it->type == "Grab Bag" || it->name == "Monument of Coins") long_items.push_back(it);
  }
  if (long_items.size() != longs.size()) fail("long values and their items differ in number");
  std::stable_sort(long_items.begin(), long_items.end(),
                   [&](const Item* a, const Item* b) { return rank_score(*a) < rank_score(*b); });
  for (size_t i = 0; i < long_items.size(); ++i) long_items[i]->value = longs[i];
}

}  // namespace

void assign_values(Registry& reg, const std::vector<Item*>& order) {
  const std::vector<Item*> priced = set_no_values(order);
  set_long_values(priced);
  std::set<Item*> laddered;
  for (Item* it : priced) {
    if (it->value.empty()) laddered.insert(it);
  }
  const std::vector<Step> ladder = price_ladder();
  Pricing pricing(reg, ladder);
  // Crafted items and the ingredients they are priced from first, in
  // catalogue order; then the free items fill the quotas and the ladder.
  std::vector<int> taken(ladder.size(), 0);
  std::vector<Item*> free;
  int ones = 1114;
  for (Item* it : order) {
    if (laddered.count(it) == 0) continue;
    if (!it->has_recipe && it->usedfor.empty()) {
      free.push_back(it);
      continue;
    }
    pricing.shown(it, laddered);
    taken[pricing.step(it)] += 1;
    ones -= ladder[pricing.step(it)].one_piece ? 1 : 0;
  }
  if (ones < 0 || ones > static_cast<int>(free.size())) fail("values: the one-coin quota cannot be met");
  place_free(free, ones, ladder, pricing, taken, laddered);
  for (Item* it : laddered) it->value = ladder[pricing.step(it)].text;
}

}  // namespace catalogue::generator
