// The generator's coherence measures: each on a small catalogue that shows
// the fault, then the generated catalogue held to its counts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/generator/coherence.h"
#include "catalogue/generator/content.h"
#include "catalogue/generator/stages.h"

namespace {

using namespace catalogue::generator;

// A few items, priced and linked by hand.
struct Mini {
  Registry reg;
  std::vector<Item*> order;

  Item& item(const std::string& name, const std::string& type, int tier, const std::string& value = "1 Copper ",
             Shape shape = Shape::block) {
    Item& it = reg.add(name, type, tier, shape, 0, 0);
    it.value = value;
    return it;
  }
  static void recipe(Item& it, std::vector<Pair> pairs, int result = 1) {
    it.has_recipe = true;
    it.result = result;
    it.pairs = std::move(pairs);
  }
  Coherence measure() {
    order.clear();
    for (Item& it : reg.items()) order.push_back(&it);
    // Used-for lists as the texts stage writes them (only empty or not matters here).
    for (Item* it : order) {
      for (const Pair& p : it->pairs) {
        if (!p.unlinked) reg.get(p.name).usedfor += "x";
      }
    }
    return measure_coherence(reg, order);
  }
};

Pair linked(const std::string& name, int amount = 1) { return Pair{name, amount, false, 0, ""}; }
Pair unlinked(const std::string& name) { return Pair{name, 0, true, 0, ""}; }

struct NameCase {
  const char* what;
  const char* result;
  std::vector<const char*> ingredients;  // empty: no recipe
  int named_without_material;
};

TEST(GeneratorCoherence, AnItemNamedAfterAMaterialIsMadeFromItOrHasNoRecipe) {
  const std::vector<NameCase> cases = {
      {"made from its bar", "Iron Pickaxe", {"Iron Bar"}, 0},
      {"made from another metal", "Iron Pickaxe", {"Copper Bar"}, 1},
      {"no recipe", "Iron Pickaxe", {}, 0},
      {"made from a part made of its bar", "Iron Pickaxe", {"Pick Head"}, 0},
      {"wooden, made from wood", "Wooden Chair", {"Wood"}, 0},
      {"wooden, made from birch", "Wooden Chair", {"Birch Wood"}, 1},
      {"named by the material's whole name", "Bone Helm", {"Bone"}, 0},
      {"an unlinked ingredient naming it", "Firefly Jar", {"Any Firefly"}, 0},
      {"no material's name", "Fire Arrow", {"Copper Bar"}, 0},
  };
  for (const NameCase& c : cases) {
    Mini m;
    for (const char* mat : {"Iron Bar", "Copper Bar", "Wood", "Birch Wood", "Bone", "Firefly"}) {
      m.item(mat, "Crafting material", 0);
    }
    Mini::recipe(m.item("Pick Head", "Crafting material", 0), {linked("Iron Bar")});
    Item& result = m.item(c.result, "Tool", 0);
    if (!c.ingredients.empty()) {
      std::vector<Pair> pairs;
      for (const char* i : c.ingredients) {
        pairs.push_back(std::string(i).rfind("Any ", 0) == 0 ? unlinked(i) : linked(i));
      }
      Mini::recipe(result, pairs);
    }
    EXPECT_EQ(m.measure().named_without_material, c.named_without_material) << c.what;
  }
}

TEST(GeneratorCoherence, NoIngredientOfAHigherTierThanItsResult) {
  Mini m;
  m.item("Iron Bar", "Crafting material", 1);
  m.item("Mythril Bar", "Crafting material", 5);
  Mini::recipe(m.item("Iron Hook", "Tool", 1), {linked("Iron Bar"), linked("Mythril Bar")});
  Mini::recipe(m.item("Mythril Hook", "Tool", 5), {linked("Iron Bar"), linked("Mythril Bar")});
  EXPECT_EQ(m.measure().higher_tier_inputs, 1);
}

TEST(GeneratorCoherence, DropsOfAKindThatTheResultIsNotMadeWithAreCounted) {
  Mini m;
  m.item("Iron Bar", "Crafting material", 1);
  m.item("Shark Fin", "Crafting material", 1, "1 Copper ", Shape::scale);
  m.item("Iron Scrap", "Crafting material", 1, "1 Copper ", Shape::gear);
  Pair fin = linked("Shark Fin"), scrap = linked("Iron Scrap");
  fin.drop = scrap.drop = true;
  Mini::recipe(m.item("Iron Pickaxe", "Tool", 1), {linked("Iron Bar"), fin});
  Mini::recipe(m.item("Iron Drill", "Tool", 1), {linked("Iron Bar"), scrap});
  EXPECT_EQ(m.measure().unfit_drops, 1);
}

TEST(GeneratorCoherence, UsesAreCountedByKind) {
  Mini m;
  m.item("Iron Ore", "Ore", 1);
  m.item("Ruby", "Gem", 2);
  m.item("Bone", "Crafting material", 0);
  m.item("Gale Boots", "Accessory", 2);
  m.item("Bone Helm", "Armor", 0);
  m.item("Ruby Torch", "Light Source", 2);
  Mini::recipe(m.item("Iron Bar", "Crafting material", 1), {linked("Iron Ore")});
  Mini::recipe(m.item("Storm Boots", "Accessory", 2), {linked("Gale Boots"), linked("Iron Bar")});
  m.item("Firefly", "Crafting material", 0);
  Mini::recipe(m.item("Firefly Jar", "Light_Pet", 0), {unlinked("Any Firefly")});
  const Coherence c = m.measure();
  EXPECT_EQ(c.unused_materials, 3);   // Ruby, Bone and the Firefly
  EXPECT_EQ(c.unused_ores_gems, 1);   // Ruby
  EXPECT_EQ(c.used_others, 1);        // Gale Boots
  EXPECT_EQ(c.unused_namesakes, 2);   // Ruby and Bone; the jar is made of "Any Firefly"
}

TEST(GeneratorCoherence, PricesReadFromCoinLists) {
  const std::map<std::string, long long> cases = {
      {"1 Copper ", 1},
      {"1 Gold , 50 Silver ", 15000},
      {"2 Platinum , 3 Gold , 4 Silver , 5 Copper ", 2030405},
      {"No value", -1},
      {"5 Silver , 10 Silver ", -1},  // several amounts in a row: no one price
      {"1 Gold , 3 Gold ", -1},
      {"", -1},
  };
  for (const auto& [text, copper] : cases) EXPECT_EQ(price_in_copper(text), copper) << text;
}

struct ValueCase {
  const char* what;
  const char* value;  // of the crafted item, made of 10 bars of 1 Silver in 2 pieces
  int out_of_band;
};

TEST(GeneratorCoherence, ValuesOfCraftedItemsStayWithinABandOfTheirInputs) {
  const std::vector<ValueCase> cases = {
      {"at the inputs' worth", "5 Silver ", 0},
      {"with a margin", "8 Silver ", 0},
      {"far above the inputs", "5 Gold ", 1},
      {"far below the inputs", "1 Silver ", 1},
  };
  for (const ValueCase& c : cases) {
    Mini m;
    m.item("Lead Bar", "Crafting material", 1, "1 Silver ");
    Mini::recipe(m.item("Lead Weight", "Mechanism", 1, c.value), {linked("Lead Bar", 10)}, 2);
    const Coherence got = m.measure();
    EXPECT_EQ(got.values_checked, 1) << c.what;
    EXPECT_EQ(got.values_out_of_band, c.out_of_band) << c.what;
  }
}

TEST(GeneratorCoherence, CoinsAreWorthWhatTheyExchangeFor) {
  for (int amount : {100, 60}) {
    Mini m;
    m.item("Copper Coin", "Miscellaneous", 0, "1 Copper ", Shape::coin);
    Mini::recipe(m.item("Silver Coin", "Miscellaneous", 1, "1 Silver ", Shape::coin), {linked("Copper Coin", amount)});
    EXPECT_EQ(m.measure().coin_exchange_breaks, amount == 100 ? 0 : 1) << amount;
  }
}

struct IconCase {
  const char* what;
  const char* name;
  Shape shape;
  int mismatches;
};

TEST(GeneratorCoherence, AnIconShowsTheObjectItsNameSays) {
  const std::vector<IconCase> cases = {
      {"a chisel drawn as a wrench", "Fine Chisel", Shape::wrench, 1},
      {"a chisel drawn as a chisel", "Fine Chisel", Shape::chisel, 0},
      {"a station drawn as a table", "Sawmill", Shape::table, 1},
      {"a station drawn as its station", "Sawmill", Shape::sawmill, 0},
      {"the head word before a qualifier", "Crown of Stars", Shape::summon_orb, 1},
      {"the head word before a number", "Letter No. 2", Shape::tome, 1},
      {"an object word that is not the head word", "Shark Tooth Necklace", Shape::amulet, 0},
      {"an insect's wing drawn as a bat's", "Wasp Wing", Shape::wing, 1},
      {"a bat's wing drawn as a feather", "Bat Wing", Shape::feather, 1},
      {"a name the tables do not know", "Iron Pickaxe", Shape::pickaxe, 0},
  };
  for (const IconCase& c : cases) {
    Mini m;
    m.item(c.name, "Tool", 0, "1 Copper ", c.shape);
    EXPECT_EQ(m.measure().icon_mismatches, c.mismatches) << c.what;
  }
}

TEST(GeneratorCoherence, TheHeadWordOfANameStandsBeforeItsQualifiers) {
  const std::map<std::string, std::string> cases = {
      {"Chain", "Chain"},
      {"Cave Bat Ear", "Ear"},
      {"Crown of Stars", "Crown"},
      {"Letter No. 2", "Letter"},
      {"Map Piece 1/4", "Piece"},
      {"Loot Bag (Hive Queen)", "Bag"},
      {"Field Notes: Caves", "Notes"},
      {"Ship in a Bottle", "Ship"},
  };
  for (const auto& [name, head] : cases) EXPECT_EQ(head_word(name), head) << name;
}

// The generated catalogue reads as made by hand: none of the measured
// incoherences, and the uses gone to materials as far as the fixed number
// of used items leaves room.
TEST(GeneratorCoherence, TheGeneratedCatalogueHoldsTogether) {
  const Catalogue built = build_catalogue();
  const Coherence c = measure_coherence(*built.reg, built.order);
  const std::string report = coherence_report(c);
  EXPECT_EQ(c.named_without_material, 0) << report;
  EXPECT_EQ(c.higher_tier_inputs, 0) << report;
  EXPECT_EQ(c.unfit_drops, 0) << report;
  EXPECT_EQ(c.unused_namesakes, 0) << report;
  EXPECT_EQ(c.unused_ores_gems, 0) << report;
  EXPECT_LE(c.used_others, 116) << report;  // upgrades, blocks for walls, dyes, coins, ammunition stacks
  EXPECT_GE(c.values_checked, 600) << report;
  EXPECT_EQ(c.values_out_of_band, 0) << report;
  EXPECT_EQ(c.coin_exchange_breaks, 0) << report;
  EXPECT_EQ(c.icon_mismatches, 0) << report;
}

// Other code picks test items from the catalogue by these kinds; they stay.
TEST(GeneratorCoherence, TheKindsOfItemThatTestsPickStayPresent) {
  const Catalogue built = build_catalogue();
  std::map<size_t, int> by_uses;
  int two_stations = 0, two_pairs = 0, three_pairs = 0, unlinked = 0;
  for (const Item* it : built.order) {
    size_t uses = it->usedfor.empty() ? 0 : 1;
    for (char ch : it->usedfor) uses += ch == '>' ? 1 : 0;
    by_uses[uses] += 1;
    two_stations += it->stations_text.find('>') != std::string::npos ? 1 : 0;
    two_pairs += it->pairs.size() == 2 ? 1 : 0;
    three_pairs += it->pairs.size() == 3 ? 1 : 0;
    for (const Pair& p : it->pairs) unlinked += p.unlinked ? 1 : 0;
  }
  for (size_t uses : {0, 4, 5, 57}) EXPECT_GT(by_uses[uses], 0) << "items used by " << uses;
  EXPECT_EQ(by_uses.rbegin()->first, 57u);
  EXPECT_GT(two_stations, 0);
  EXPECT_GT(two_pairs, 0);
  EXPECT_GT(three_pairs, 0);
  EXPECT_GT(unlinked, 0);
}

}  // namespace
