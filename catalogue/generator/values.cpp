#include <algorithm>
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

}  // namespace

void assign_values(const std::vector<Item*>& order) {
  // Values.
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
  // The grab bags and the coin monument list several amounts in a row.
  std::vector<std::string> longs = long_values();
  std::vector<Item*> long_items;
  for (Item* it : priced) {
    if (it->type == "Grab_bag" || it->type == "Grab Bag" || it->name == "Monument of Coins") long_items.push_back(it);
  }
  if (long_items.size() != longs.size()) fail("long values and their items differ in number");
  std::stable_sort(long_items.begin(), long_items.end(),
                   [&](const Item* a, const Item* b) { return rank_score(*a) < rank_score(*b); });
  for (size_t i = 0; i < long_items.size(); ++i) long_items[i]->value = longs[i];

  std::vector<Item*> rest;
  for (Item* it : priced) {
    if (it->value.empty()) rest.push_back(it);
  }
  std::stable_sort(rest.begin(), rest.end(), [&](const Item* a, const Item* b) {
    if (a->rarity != b->rarity) return (a->rarity == 9999 ? 0 : a->rarity) < (b->rarity == 9999 ? 0 : b->rarity);
    return rank_score(*a) < rank_score(*b);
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

}  // namespace catalogue::generator
