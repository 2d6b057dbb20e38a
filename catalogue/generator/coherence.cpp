#include "catalogue/generator/coherence.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

bool is_material(const Item& it) { return it.type == "Crafting material" || it.type == "Ore" || it.type == "Gem"; }

bool starts_with_word(const std::string& name, const std::string& stem) {
  if (name == stem) return true;
  return name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 && name[stem.size()] == ' ';
}

// Every stem a material gives its products: its whole name, and its name
// without the word that says its form ("Copper" of "Copper Bar").
std::set<std::string> material_stems(Registry& reg) {
  std::set<std::string> stems;
  for (const Item& it : reg.items()) {
    if (!is_material(it) && it.type != "Block") continue;
    stems.insert(it.name);
    for (const char* form : {" Bar", " Ore", " Wood", " Block"}) {
      const std::string f = form;
      if (it.name.size() > f.size() && it.name.compare(it.name.size() - f.size(), f.size(), f) == 0) {
        stems.insert(it.name.substr(0, it.name.size() - f.size()));
      }
    }
  }
  return stems;
}

std::string stem_of(const std::set<std::string>& stems, const std::string& name) {
  if (starts_with_word(name, "Wooden")) return "Wood";
  std::string best;
  for (const std::string& s : stems) {
    if (s.size() > best.size() && starts_with_word(name, s)) best = s;
  }
  return best;
}

// Whether the item is the material of that stem or is made from it, within
// a few steps of its recipe.
bool made_from(Registry& reg, const Item& it, const std::string& stem, int depth) {
  for (const Pair& p : it.pairs) {
    if (p.unlinked) {
      // "Any Firefly" names the material too.
      const std::string any = "Any " + stem;
      if (p.name == any) return true;
      continue;
    }
    if (starts_with_word(p.name, stem)) return true;
    if (depth > 0 && made_from(reg, reg.get(p.name), stem, depth - 1)) return true;
  }
  return false;
}

void example(Coherence& c, const std::string& kind, const std::string& text) {
  int seen = 0;
  for (const std::string& e : c.examples) seen += e.rfind(kind, 0) == 0 ? 1 : 0;
  if (seen < 6) c.examples.push_back(kind + ": " + text);
}

void measure_names(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  const std::set<std::string> stems = material_stems(reg);
  for (const Item* it : order) {
    if (!it->has_recipe || it->shape == Shape::coin) continue;  // coins are exchanged, not made of metal
    const std::string stem = stem_of(stems, it->name);
    if (stem.empty() || stem == it->name || made_from(reg, *it, stem, 3)) continue;
    ++c.named_without_material;
    example(c, "named", it->name + " without " + stem);
  }
}

void measure_recipes(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    for (const Pair& p : it->pairs) {
      if (p.unlinked) continue;
      const Item& in = reg.get(p.name);
      if (in.tier > it->tier) {
        ++c.higher_tier_inputs;
        example(c, "tier", it->name + " (" + std::to_string(it->tier) + ") takes " + in.name + " (" +
                               std::to_string(in.tier) + ")");
      }
      if (p.drop && (!is_material(in) || !drop_fits(*it, in))) {
        ++c.unfit_drops;
        example(c, "drop", it->name + " takes " + in.name);
      }
    }
  }
}

void measure_uses(const std::vector<Item*>& order, Coherence& c) {
  std::set<std::string> unused;
  for (const Item* it : order) {
    if (is_material(*it) && it->usedfor.empty()) unused.insert(it->name);
  }
  std::set<std::string> namesakes;
  for (const Item* it : order) {
    for (const std::string& m : unused) {
      if (it->name == m || !starts_with_word(it->name, m)) continue;
      bool named_unlinked = false;  // made from "Any Firefly": the unlinked pair names the material
      for (const Pair& p : it->pairs) named_unlinked = named_unlinked || (p.unlinked && p.name == "Any " + m);
      if (!named_unlinked && namesakes.insert(m).second) {
        example(c, "namesake", m + " (" + it->name + ")");
      }
    }
  }
  c.unused_namesakes = static_cast<int>(namesakes.size());
  for (const Item* it : order) {
    const bool used = !it->usedfor.empty();
    if (is_material(*it) && !used) {
      ++c.unused_materials;
      c.unused_ores_gems += it->type != "Crafting material" ? 1 : 0;
      if (it->type != "Crafting material") example(c, "unused", it->name);
    }
    if (!is_material(*it) && used) ++c.used_others;
  }
}

void measure_values(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    if (!it->has_recipe) continue;
    const long long v = price_in_copper(it->value);
    if (v < 0) continue;
    double inputs = 0;
    bool priced = true;
    for (const Pair& p : it->pairs) {
      const long long w = p.unlinked ? -1 : price_in_copper(reg.get(p.name).value);
      if (w < 0) priced = false;
      inputs += static_cast<double>(w) * p.amount;
    }
    if (!priced || inputs <= 0) continue;
    inputs /= it->result;
    ++c.values_checked;
    const double value = static_cast<double>(v);
    const bool exchange = it->pairs.size() == 1 && it->pairs[0].amount == 100 && it->result == 1;
    if (it->shape == Shape::coin && (value != inputs || !exchange)) {
      ++c.coin_exchange_breaks;
      example(c, "coin", it->name + " is " + it->value + "for inputs of " + std::to_string(inputs) + " copper");
    }
    if (value < inputs * kValueBandLow || value > std::max(inputs * kValueBandHigh, 1.0)) {
      ++c.values_out_of_band;
      example(c, "value", it->name + " is " + it->value + "for inputs of " + std::to_string(inputs) + " copper");
    }
  }
}

// An icon shows another object when the item's name calls for a shape of its
// own (a Chisel, a Bat Wing, the Sawmill's station) and the item has another.
void measure_icons(const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    const std::optional<Shape> named = shape_named_by(it->name);
    if (!named || *named == it->shape) continue;
    ++c.icon_mismatches;
    example(c, "icon", it->name + " is drawn as a " + shape_name(it->shape) + ", its name calls for a " +
                           shape_name(*named));
  }
}

}  // namespace

long long price_in_copper(const std::string& value) {
  static const std::map<std::string, long long> coins = {
      {"Platinum", 1000000}, {"Gold", 10000}, {"Silver", 100}, {"Copper", 1}};
  long long total = 0, last = 1LL << 40;
  size_t i = 0;
  while (i < value.size()) {
    const size_t space = value.find(' ', i);
    const size_t end = space == std::string::npos ? std::string::npos : value.find(' ', space + 1);
    if (space == std::string::npos || end == std::string::npos) return -1;
    const auto coin = coins.find(value.substr(space + 1, end - space - 1));
    if (coin == coins.end() || coin->second >= last) return -1;  // not one price in falling coins
    last = coin->second;
    total += std::stoll(value.substr(i, space - i)) * coin->second;
    i = end + 1;
    if (value.compare(i, 2, ", ") == 0) i += 2;
  }
  return value.empty() ? -1 : total;
}

std::string material_stem(Registry& reg, const Item& item) { return stem_of(material_stems(reg), item.name); }

Coherence measure_coherence(Registry& reg, const std::vector<Item*>& order) {
  Coherence c;
  measure_names(reg, order, c);
  measure_recipes(reg, order, c);
  measure_uses(order, c);
  measure_values(reg, order, c);
  measure_icons(order, c);
  return c;
}

std::string coherence_report(const Coherence& c) {
  char line[512];
  std::snprintf(line, sizeof line,
                "named after a material they do not use: %d\n"
                "ingredients of a higher tier than the result: %d\n"
                "drops that do not fit the result: %d\n"
                "materials used for nothing while items bear their name: %d\n"
                "materials, ores and gems used for nothing: %d (ores and gems %d); used items of other kinds: %d\n"
                "crafted values checked: %d, outside the band of their inputs: %d; coin exchange breaks: %d\n",
                c.named_without_material, c.higher_tier_inputs, c.unfit_drops, c.unused_namesakes, c.unused_materials,
                c.unused_ores_gems, c.used_others, c.values_checked, c.values_out_of_band, c.coin_exchange_breaks);
  std::string out = line;
  out += "icons that show another object than the name says: " + std::to_string(c.icon_mismatches) + "\n";
  for (const std::string& e : c.examples) out += "  " + e + "\n";
  return out;
}

}  // namespace catalogue::generator
