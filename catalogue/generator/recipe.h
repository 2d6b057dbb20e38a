#pragma once

// The helpers that the families use to write their items and recipes.

#include <string>
#include <utility>
#include <vector>

#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

// A linked ingredient: the item of that name.
inline Pair P(const std::string& name, int amount) { return Pair{name, amount, false, 0, ""}; }

// An unlinked ingredient: a free-text name, no amount.
inline Pair U(const std::string& name) { return Pair{name, 0, true, 0, ""}; }

// A drop slot: the named material, or another loot material of about the
// same tier (the drop stage decides).
inline Pair F(const std::string& name, int amount) {
  Pair p{name, amount, false, 0, ""};
  p.flex = true;
  return p;
}

// The handle slot: plain Wood, or the named wood (the heavy-slot stage decides).
inline Pair W(int amount, const std::string& alt) { return Pair{"Wood", amount, false, 1, alt}; }

// The light slot: a Torch, or a Candle.
inline Pair T(int amount) { return Pair{"Torch", amount, false, 2, "Candle"}; }

// Gives an item its recipe.
inline void craft(Item& item, const std::string& stations, int result, std::vector<Pair> pairs) {
  item.has_recipe = true;
  item.stations = stations;
  item.result = result;
  item.pairs = std::move(pairs);
}

// An item as a family lists it.
struct Def {
  const char* name;
  const char* type;
  int tier;
  Shape shape;
  uint32_t primary;
  uint32_t secondary;
};

inline Item& add(Registry& r, const Def& d) { return r.add(d.name, d.type, d.tier, d.shape, d.primary, d.secondary); }

// An item with its recipe.
struct Made {
  Def def;
  const char* stations;
  int result;
  std::vector<Pair> pairs;
};

inline void make_all(Registry& r, const std::vector<Made>& list) {
  for (const Made& m : list) craft(add(r, m.def), m.stations, m.result, m.pairs);
}

}  // namespace catalogue::generator
