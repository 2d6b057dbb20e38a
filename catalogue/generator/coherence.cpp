/*
 * Measures how well the finished catalogue hangs together and turns the counts into a text report.
 * measure_coherence passes one Coherence record through a row of measuring functions; each walks
 * the items, raises its own counters and adds sample lines through example(). Names, recipes,
 * tiers, shapes, rarities, values and used-for lists are read as they stand, so they must be
 * settled before the measuring starts. Many checks rest on shared text helpers that match whole
 * words in names, and on price_in_copper, which turns a value text into a number. coherence_report
 * then prints the counters, followed by the samples.
 */
#include "catalogue/generator/coherence.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

// Blocks are not materials here; the places that want them too test for "Block" themselves.
bool is_material(const Item& it) { return it.type == "Crafting material" || it.type == "Ore" || it.type == "Gem"; }

// Matches whole words only: "Iron" fits "Iron" and "Iron Bar", but not "Ironwood", because the
// character after the stem must be a space.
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
      // The form word carries its leading space, so only a separate last word is cut off. The
      // strict size test keeps the stem from becoming empty.
      if (it.name.size() > f.size() && it.name.compare(it.name.size() - f.size(), f.size(), f) == 0) {
        stems.insert(it.name.substr(0, it.name.size() - f.size()));
      }
    }
  }
  return stems;
}

std::string stem_of(const std::set<std::string>& stems, const std::string& name) {
  // "Wooden" does not begin with the separate word "Wood", so it is mapped by hand, whether or not
  // "Wood" is among the stems.
  if (starts_with_word(name, "Wooden")) return "Wood";
  std::string best;
  for (const std::string& s : stems) {
    // The longest stem wins: with both "Iron" and "Iron Ore" known, "Iron Ore Crate" gives "Iron
    // Ore". If nothing matches, the result stays empty, which callers read as no material.
    if (s.size() > best.size() && starts_with_word(name, s)) best = s;
  }
  return best;
}

// Whether the item is the material of that stem or is made from it, within
// a few steps of its recipe.
bool made_from(Registry& reg, const Item& it, const std::string& stem, int depth) {
  for (const Pair& p : it.pairs) {
    // An unlinked pair holds free text rather than an item name, so it is compared as text and
    // never looked up in the registry or followed further.
    if (p.unlinked) {
      // "Any Firefly" names the material too.
      const std::string any = "Any " + stem;
      if (p.name == any) return true;
      continue;
    }
    if (starts_with_word(p.name, stem)) return true;
    // The depth limit also ends the search where recipes lead back to each other. A call with
    // depth 3 reads the item's own recipe and up to three further levels of ingredients.
    if (depth > 0 && made_from(reg, reg.get(p.name), stem, depth - 1)) return true;
  }
  return false;
}

// Keeps at most eight samples of a kind; the counters are raised by the callers and do not stop at
// eight. Samples are counted by the start of their text, so a new kind must not be the beginning
// of another kind's name, or the two would share one limit.
void example(Coherence& c, const std::string& kind, const std::string& text) {
  int seen = 0;
  for (const std::string& e : c.examples) seen += e.rfind(kind, 0) == 0 ? 1 : 0;
  if (seen < 8) c.examples.push_back(kind + ": " + text);
}

void measure_names(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  const std::set<std::string> stems = material_stems(reg);
  for (const Item* it : order) {
    if (!it->has_recipe || it->shape == Shape::coin) continue;  // coins are exchanged, not made of metal
    const std::string stem = stem_of(stems, it->name);
    // A material or block is its own longest stem and is passed over here, unless its name begins
    // with "Wooden".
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
      // An ingredient of the same tier is fine; only a strictly higher one counts.
      if (in.tier > it->tier) {
        ++c.higher_tier_inputs;
        example(c, "tier", it->name + " (" + std::to_string(it->tier) + ") takes " + in.name + " (" +
                               std::to_string(in.tier) + ")");
      }
      // drop_fits is asked only about materials; a drop of another type is unfit at once. The same
      // pair may also have been counted above for its tier.
      if (p.drop && (!is_material(in) || !drop_fits(*it, in))) {
        ++c.unfit_drops;
        example(c, "drop", it->name + " takes " + in.name);
      }
    }
  }
}

void measure_uses(const std::vector<Item*>& order, Coherence& c) {
  // The unused materials are gathered first, because the next loop compares every item's name with
  // the whole set.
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
      // The set counts each material once, however many items bear its name, and the sample shows
      // the first such item. An item that takes "Any Firefly" does not count against Firefly, but
      // another Firefly item without that pair still does.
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
      // Within this branch, whatever is not a crafting material is an ore or a gem. Only those two
      // get a sample line; idle crafting materials are just counted.
      c.unused_ores_gems += it->type != "Crafting material" ? 1 : 0;
      if (it->type != "Crafting material") example(c, "unused", it->name);
    }
    if (!is_material(*it) && used) ++c.used_others;
  }
}

void measure_values(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    if (!it->has_recipe) continue;
    // Items without a single readable price are left out, so values_checked covers only recipes
    // with prices on both sides.
    const long long v = price_in_copper(it->value);
    if (v < 0) continue;
    double inputs = 0;
    bool priced = true;
    for (const Pair& p : it->pairs) {
      // An unlinked ingredient has no item to price, so it makes the whole recipe unpriced. The -1
      // still goes into the sum, but that sum is then thrown away below.
      const long long w = p.unlinked ? -1 : price_in_copper(reg.get(p.name).value);
      if (w < 0) priced = false;
      inputs += static_cast<double>(w) * p.amount;
    }
    if (!priced || inputs <= 0) continue;
    // Brings the cost down to one piece: three ingredients of 40 copper for a result of 2 give 120
    // / 2 = 60.
    inputs /= it->result;
    ++c.values_checked;
    const double value = static_cast<double>(v);
    // The only accepted coin recipe is 100 of one ingredient for 1 coin, and the value must equal
    // the inputs exactly. With inputs worth 100 copper each, the coin must be worth 10000.
    const bool exchange = it->pairs.size() == 1 && it->pairs[0].amount == 100 && it->result == 1;
    if (it->shape == Shape::coin && (value != inputs || !exchange)) {
      ++c.coin_exchange_breaks;
      example(c, "coin", it->name + " is " + it->value + "for inputs of " + std::to_string(inputs) + " copper");
    }
    // For inputs of 60 copper a piece, values from 30 to 180 pass, both ends included. The floor
    // of 1 copper matters for cheap batches: inputs of 0.2 copper allow only 0.6 by the factor,
    // which no whole price above zero could meet.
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
    // A name that calls for no particular shape gives an empty optional, and its item is not
    // judged.
    const std::optional<Shape> named = shape_named_by(it->name);
    if (!named || *named == it->shape) continue;
    ++c.icon_mismatches;
    example(c, "icon", it->name + " is drawn as a " + shape_name(it->shape) + ", its name calls for a " +
                           shape_name(*named));
  }
}

// Recipes as a player reads them: every ingredient fits the result, and a
// material that only one recipe takes is taken by one that it fits.
void measure_fit(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  std::map<std::string, std::vector<const Item*>> users;
  for (const Item* it : order) {
    bool unfit = false;
    for (const Pair& p : it->pairs) {
      if (p.unlinked) continue;
      const Item& in = reg.get(p.name);
      // The use is noted before the fit test, since a fitting pair leaves the loop early and would
      // otherwise be missing from the list. A recipe that names an ingredient in two pairs is
      // listed twice.
      users[in.name].push_back(it);
      if (ingredient_fits(*it, in)) continue;
      unfit = true;
      ++c.unfit_pairs;
      example(c, "unfit", it->name + " takes " + in.name);
    }
    c.unfit_recipes += unfit ? 1 : 0;
  }
  for (const auto& [name, list] : users) {
    const Item& in = reg.get(name);
    // Reads the lists only after all recipes are in, because a single use is not certain before
    // that. Crafted ingredients are left out.
    if (list.size() == 1 && !in.has_recipe && !ingredient_fits(*list[0], in)) ++c.once_used_unfit;
  }
}

void measure_amounts(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    for (const Pair& p : it->pairs) {
      // Unlinked pairs have no item to hand to bulk_pair. An amount of 39 is not counted, 40 is.
      if (p.unlinked || p.amount < 40) continue;
      ++c.large_amounts;
      if (bulk_pair(*it, reg.get(p.name))) continue;
      ++c.large_amounts_not_bulk;
      example(c, "amount", it->name + " takes " + std::to_string(p.amount) + " " + p.name);
    }
  }
}

void measure_idle_crafted(const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    // These items are also part of unused_materials; this count picks out those that have a
    // recipe.
    if (!it->has_recipe || it->type != "Crafting material" || !it->usedfor.empty()) continue;
    ++c.idle_crafted_materials;
    example(c, "idle", it->name);
  }
}

// A name without a space is its own last word.
std::string last_word(const std::string& s) {
  const size_t sp = s.rfind(' ');
  return sp == std::string::npos ? s : s.substr(sp + 1);
}

// The members of the group "Any X": items whose last word is X, or of the
// category X, or uncrafted ones whose look is X, or materials named X first
// ("Sand Block" for "Any Sand").
bool group_has_members(const std::vector<Item*>& order, const std::string& group) {
  static const std::map<std::string, Shape> looks = {
      {"Fish", Shape::fish}, {"Herb", Shape::herb}, {"Flower", Shape::flower}, {"Fruit", Shape::food}};
  for (const Item* it : order) {
    if (it->name == group || last_word(it->name) == group || it->type == group) return true;
    // Catches groups of several words, which last_word cannot match. The size test comes first so
    // that the index of the preceding space stays within the name.
    if (it->name.size() > group.size() && it->name.compare(it->name.size() - group.size(), group.size(), group) == 0 &&
        it->name[it->name.size() - group.size() - 1] == ' ') {
      return true;
    }
    // A name that merely begins with the group word is enough only for materials and blocks;
    // furniture named after sand does not make a member of "Any Sand".
    if (starts_with_word(it->name, group) && (is_material(*it) || it->type == "Block")) return true;
    const auto look = looks.find(group);
    if (look != looks.end() && !it->has_recipe && it->shape == look->second && is_material(*it)) return true;
  }
  return false;
}

void measure_groups(const std::vector<Item*>& order, Coherence& c) {
  std::set<std::string> empty;
  for (const Item* it : order) {
    for (const Pair& p : it->pairs) {
      if (!p.unlinked || p.name.rfind("Any ", 0) != 0) continue;
      // substr(4) drops "Any " and leaves the group. The set makes the count one of distinct
      // groups, so a group asked for by many recipes counts once and gives one sample.
      if (!group_has_members(order, p.name.substr(4)) && empty.insert(p.name).second) example(c, "group", p.name);
    }
  }
  c.empty_groups = static_cast<int>(empty.size());
}

std::string first_word(const std::string& s) { return s.substr(0, s.find(' ')); }

// An uncrafted item priced far above the others of its family (same first
// word, same category), unless it is rarer than all of them by two levels
// or more: one level above its family still reads as one of them.
void measure_prices(const std::vector<Item*>& order, Coherence& c) {
  std::map<std::pair<std::string, std::string>, std::vector<const Item*>> families;
  for (const Item* it : order) {
    // Items without a price, or priced at zero, neither join a family nor get judged.
    if (price_in_copper(it->value) > 0) families[{first_word(it->name), it->type}].push_back(it);
  }
  for (const auto& [key, members] : families) {
    if (members.size() < 3) continue;
    for (const Item* it : members) {
      // Crafted members are not judged themselves, but their prices and rarities still count among
      // the others.
      if (it->has_recipe) continue;
      std::vector<long long> others;
      int rarest = -1;
      for (const Item* o : members) {
        if (o == it) continue;
        others.push_back(price_in_copper(o->value));
        // 9999 is ranked below every real level, as -1; taken as a number, it would make its item
        // the rarest of the family and no other could be exempt.
        rarest = std::max(rarest, o->rarity == 9999 ? -1 : o->rarity);
      }
      std::sort(others.begin(), others.end());
      // With an even count this takes the upper of the two middle prices.
      const long long median = others[others.size() / 2];
      const int rarity = it->rarity == 9999 ? -1 : it->rarity;
      // With others at 10, 20 and 30 copper the median is 20, so a price of 400 or more stands
      // out. If the rarest of the others has level 3, an item of level 5 is exempt and one of
      // level 4 is not.
      if (price_in_copper(it->value) < 20 * median || rarity >= rarest + 2) continue;
      ++c.price_outliers;
      example(c, "price", it->name + " at " + it->value + "in a family of about " + std::to_string(median) + " copper");
    }
  }
}

void measure_unpriced(Registry& reg, const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    // Looks for the exact text, because price_in_copper also gives -1 for lists of several
    // amounts, which are not meant here.
    if (!it->has_recipe || it->value != "No value") continue;
    bool priced = true;
    for (const Pair& p : it->pairs) priced = priced && !p.unlinked && price_in_copper(reg.get(p.name).value) > 0;
    if (!priced) continue;
    ++c.unpriced_crafted;
    example(c, "unpriced", it->name);
  }
}

void measure_categories(const std::vector<Item*>& order, Coherence& c) {
  for (const Item* it : order) {
    // An empty answer means the last word is in neither list, so the name asks for nothing.
    const std::string want = category_of_word(it->name);
    if (want.empty() || want == it->type) continue;
    ++c.miscategorised;
    example(c, "category", it->name + " is " + it->type);
  }
}

}  // namespace

std::string category_of_word(const std::string& name) {
  static const std::set<std::string> weapons = {
      "Battleaxe", "Warhammer", "Poleaxe", "Saber",   "Rapier",   "Longsword", "Dagger", "Spear",   "Mace",
      "Crossbow",  "Arbalest",  "Chakram", "Cutlass", "Scimitar", "Falchion",  "Halberd", "Trident", "Javelin",
      "Musket",    "Pistol",    "Claymore", "Glaive", "Partisan", "Warpick",   "Tomahawk", "Maul"};
  static const std::set<std::string> tools = {"Pickaxe", "Auger",  "Mattock", "Shovel",    "Spade",   "Hoe",
                                              "Rake",    "Trowel", "Chisel",  "Shears",    "Pitchfork", "Crowbar",
                                              "Sickle",  "Machete", "Cleaver"};
  // Only the whole last word counts, with its capitals: "Iron Pickaxe" gives "Tool". No word is in
  // both lists, so the order of the two lookups does not matter.
  const std::string w = last_word(name);
  if (weapons.count(w) != 0) return "Weapon";
  if (tools.count(w) != 0) return "Tool";
  return "";
}

long long price_in_copper(const std::string& value) {
  static const std::map<std::string, long long> coins = {
      {"Platinum", 1000000}, {"Gold", 10000}, {"Silver", 100}, {"Copper", 1}};
  // The start value lies above the largest coin, so any coin may come first.
  long long total = 0, last = 1LL << 40;
  size_t i = 0;
  while (i < value.size()) {
    const size_t space = value.find(' ', i);
    const size_t end = space == std::string::npos ? std::string::npos : value.find(' ', space + 1);
    // Each coin name must be followed by a space, the last one included: "2 Gold 50 Silver " gives
    // 2 * 10000 + 50 * 100 = 25000. "No value" has no second space and ends here with -1.
    if (space == std::string::npos || end == std::string::npos) return -1;
    const auto coin = coins.find(value.substr(space + 1, end - space - 1));
    // Coins must fall strictly, so a repeated or larger coin marks a list of amounts rather than
    // one price.
    if (coin == coins.end() || coin->second >= last) return -1;  // not one price in falling coins
    last = coin->second;
    // The text before a known coin must be a number, since stoll throws on anything else.
    total += std::stoll(value.substr(i, space - i)) * coin->second;
    i = end + 1;
    if (value.compare(i, 2, ", ") == 0) i += 2;
  }
  // An empty text never enters the loop and must not pass as a price of 0.
  return value.empty() ? -1 : total;
}

// Builds the stem set from the whole registry on every call; for many items, build it once and
// call stem_of, as measure_names does.
std::string material_stem(Registry& reg, const Item& item) { return stem_of(material_stems(reg), item.name); }

// No measure reads another's counters, so the order of the calls only decides the order of the
// samples in the report.
Coherence measure_coherence(Registry& reg, const std::vector<Item*>& order) {
  Coherence c;
  measure_names(reg, order, c);
  measure_recipes(reg, order, c);
  measure_uses(order, c);
  measure_values(reg, order, c);
  measure_icons(order, c);
  measure_fit(reg, order, c);
  measure_amounts(reg, order, c);
  measure_idle_crafted(order, c);
  measure_groups(order, c);
  measure_prices(order, c);
  measure_unpriced(reg, order, c);
  measure_categories(order, c);
  return c;
}

std::string coherence_report(const Coherence& c) {
  char line[512];
  // snprintf cuts off text that does not fit the buffer, so longer wording or more lines here must
  // stay within its 512 bytes, closing zero included. The arguments must follow the order of the
  // %d marks.
  std::snprintf(line, sizeof line,
                "named after a material they do not use: %d\n"
                "ingredients of a higher tier than the result: %d\n"
                "drops that do not fit the result: %d\n"
                "materials used for nothing while items bear their name: %d\n"
                "materials, ores and gems used for nothing: %d (ores and gems %d); used items of other kinds: %d\n"
                "crafted values checked: %d, outside the band of their inputs: %d; coin exchange breaks: %d\n",
                c.named_without_material, c.higher_tier_inputs, c.unfit_drops, c.unused_namesakes, c.unused_materials,
                c.unused_ores_gems, c.used_others, c.values_checked, c.values_out_of_band, c.coin_exchange_breaks);
  // The first part is copied out before the same buffer is filled again below.
  std::string out = line;
  out += "icons that show another object than the name says: " + std::to_string(c.icon_mismatches) + "\n";
  std::snprintf(line, sizeof line,
                "recipes with an unfit ingredient: %d (%d pairs); materials used once by a result they do not fit: %d\n"
                "amounts of 40 or more: %d, where no bulk is expected: %d\n"
                "crafted materials used by nothing: %d; \"Any\" groups without a member: %d\n"
                "uncrafted items priced 20x their family: %d; crafted \"No value\" items of priced inputs: %d\n"
                "items whose name asks for another category: %d\n",
                c.unfit_recipes, c.unfit_pairs, c.once_used_unfit, c.large_amounts, c.large_amounts_not_bulk,
                c.idle_crafted_materials, c.empty_groups, c.price_outliers, c.unpriced_crafted, c.miscategorised);
  out += line;
  for (const std::string& e : c.examples) out += "  " + e + "\n";
  return out;
}

}  // namespace catalogue::generator
