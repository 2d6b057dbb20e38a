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
  // Points at the items in reg. measure() rebuilds it, so it holds nothing useful before that
  // call.
  std::vector<Item*> order;

  // The defaults give an item a price and a neutral shape, so a test spells out just the
  // properties its measure looks at.
  Item& item(const std::string& name, const std::string& type, int tier, const std::string& value = "1 Copper ",
             Shape shape = Shape::block) {
    Item& it = reg.add(name, type, tier, shape, 0, 0);
    it.value = value;
    return it;
  }
  // Sets the fields of a recipe together: the flag, the number of pieces one crafting gives, and
  // the ingredients. An item that was not passed through here counts as having no recipe.
  static void recipe(Item& it, std::vector<Pair> pairs, int result = 1) {
    it.has_recipe = true;
    it.result = result;
    it.pairs = std::move(pairs);
  }
  // Call this after all items and recipes are in place, since it takes the state of reg at that
  // moment. It gathers the order, marks the items that some recipe uses, and hands both to the
  // measures.
  Coherence measure() {
    order.clear();
    for (Item& it : reg.items()) order.push_back(&it);
    // Used-for lists as the texts stage writes them (only empty or not matters here).
    for (Item* it : order) {
      // An unlinked pair such as "Any Firefly" names a group, not an item, so there is no entry to
      // look up and no single item to mark as used. A linked pair must name an item already in
      // reg.
      for (const Pair& p : it->pairs) {
        if (!p.unlinked) reg.get(p.name).usedfor += "x";
      }
    }
    return measure_coherence(reg, order);
  }
};

// An ingredient that stands for one item of the registry, found by its exact name. The drop mark
// is not set here; a test that needs it sets it on the pair afterwards.
Pair linked(const std::string& name, int amount = 1) { return Pair{name, amount, false, 0, ""}; }
// An ingredient that is a group name. It carries no amount and leaves the used-for lists of all
// items as they are.
Pair unlinked(const std::string& name) { return Pair{name, 0, true, 0, ""}; }

struct NameCase {
  const char* what;
  const char* result;
  std::vector<const char*> ingredients;  // empty: no recipe
  // The count expected over the whole small catalogue, not just for the result. The materials have
  // no recipes, and the only other crafted item, the Pick Head, bears no material's name, so the
  // count is 0 or 1.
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
  // The materials and the Pick Head are the same in every case; only the result and its
  // ingredients change. The Pick Head is made from an Iron Bar, which lets one case reach the iron
  // through an intermediate part.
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
        // rfind with position 0 can match at the very start only, so this is a prefix test. "Any
        // Firefly" becomes a group, while the other names must be items added above.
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
  // Has the same ingredients as the Iron Hook but is of tier 5 itself, so neither bar is above it.
  // Only the tier 5 bar in the tier 1 hook counts, which gives 1; a lower-tier ingredient is fine.
  Mini::recipe(m.item("Mythril Hook", "Tool", 5), {linked("Iron Bar"), linked("Mythril Bar")});
  EXPECT_EQ(m.measure().higher_tier_inputs, 1);
}

TEST(GeneratorCoherence, DropsOfAKindThatTheResultIsNotMadeWithAreCounted) {
  Mini m;
  m.item("Iron Bar", "Crafting material", 1);
  m.item("Shark Fin", "Crafting material", 1, "1 Copper ", Shape::scale);
  m.item("Iron Scrap", "Crafting material", 1, "1 Copper ", Shape::gear);
  Pair fin = linked("Shark Fin"), scrap = linked("Iron Scrap");
  // The mark belongs to the pair, so it says how this recipe came by the ingredient and leaves the
  // item itself alone. Both pairs carry it, and the fin in the pickaxe is the one counted, while
  // the iron scrap suits the drill.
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
  // Bone Helm and Ruby Torch get no recipe on purpose: items bear the names of Bone and Ruby, yet
  // nothing is made from either. That makes the two materials unused namesakes.
  m.item("Bone Helm", "Armor", 0);
  m.item("Ruby Torch", "Light Source", 2);
  Mini::recipe(m.item("Iron Bar", "Crafting material", 1), {linked("Iron Ore")});
  Mini::recipe(m.item("Storm Boots", "Accessory", 2), {linked("Gale Boots"), linked("Iron Bar")});
  m.item("Firefly", "Crafting material", 0);
  // The group does not mark the Firefly as used, so it still adds to unused_materials. It does
  // keep the Firefly out of unused_namesakes, because the jar's ingredient names it.
  Mini::recipe(m.item("Firefly Jar", "Light_Pet", 0), {unlinked("Any Firefly")});
  const Coherence c = m.measure();
  EXPECT_EQ(c.unused_materials, 3);   // Ruby, Bone and the Firefly
  EXPECT_EQ(c.unused_ores_gems, 1);   // Ruby
  EXPECT_EQ(c.used_others, 1);        // Gale Boots
  EXPECT_EQ(c.unused_namesakes, 2);   // Ruby and Bone; the jar is made of "Any Firefly"
}

// A hundred of one coin make one of the next. So 1 Gold and 50 Silver are 10000 + 5000 = 15000
// copper, and the four-coin text is 2000000 + 30000 + 400 + 5 = 2030405. A text with no single
// price gives -1, which keeps it distinct from a real amount. The space after each coin name is
// part of the format.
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

// Ten bars of 1 Silver cost 1000 copper and make two pieces, so one piece is worth 500 copper, or
// 5 Silver. Against that, 8 Silver is 1.6 times the inputs and passes, 5 Gold is a hundred times
// and 1 Silver a fifth, and both fall outside the band.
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
    // The bar has a price but no recipe, so the weight is the one value checked. Without this line
    // a measure that skipped the weight would still pass the cases that expect 0.
    EXPECT_EQ(got.values_checked, 1) << c.what;
    EXPECT_EQ(got.values_out_of_band, c.out_of_band) << c.what;
  }
}

// One Silver Coin is worth 100 copper. Made from 100 Copper Coins it keeps the exchange rate; made
// from 60 it would turn 60 copper into 100, which counts as a break.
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
    // The type is "Tool" even for a necklace or a letter, so the outcomes differ through the name
    // and the shape alone.
    m.item(c.name, "Tool", 0, "1 Copper ", c.shape);
    EXPECT_EQ(m.measure().icon_mismatches, c.mismatches) << c.what;
  }
}

// The head word is the last word left once the qualifier is cut off: a part opened by "of" or
// "in", a number, a bracket or what follows a colon. "Map Piece 1/4" loses "1/4" and gives
// "Piece", while "Cave Bat Ear" has nothing to cut and gives its last word.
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

struct FitCase {
  const char* result;
  const char* type;
  Shape shape;
  const char* ingredient;
  bool fits;
};

// Materials as the loot of the catalogue names them; the kind is read from
// the name, the look only where the name says nothing.
struct FitMini : Mini {
  FitMini() {
    struct M {
      const char* name;
      Shape shape;
      // Tells parts of beasts from other materials of the same look: Serpent Fang and Bone share
      // one shape, as do Bat Wing and Feather. It is copied to the item's beast_part.
      bool beast;
    };
    const M materials[] = {
        {"Perch", Shape::fish, false},          {"Iron Scrap", Shape::gear, false},
        {"Tin Scrap", Shape::gear, false},      {"Orichalcum Scrap", Shape::gear, false},
        {"Serpent Fang", Shape::bone, true},    {"Drake Scale", Shape::scale, true},
        {"Drake Egg", Shape::egg, true},        {"Wolf Pelt", Shape::cloth, true},
        {"Bent Horseshoe Nail", Shape::dart, false}, {"Bone", Shape::bone, false},
        {"Emberroot", Shape::herb, false},      {"Quicksilver", Shape::gel, false},
        {"Void Essence", Shape::light_orb, false}, {"Feather", Shape::feather, false},
        {"Bat Wing", Shape::feather, true},     {"Rope", Shape::thread, false},
        {"Iron Bar", Shape::bar, false},
    };
    for (const M& m : materials) item(m.name, "Crafting material", 1, "1 Copper ", m.shape).beast_part = m.beast;
    // These two are not crafting materials, so they are added apart from the table. The gem is
    // there for the staff, and the boots are there as the base that better boots are made from.
    item("Diamond", "Gem", 1);
    item("Gale Boots", "Accessory", 1, "1 Copper ", Shape::boots);
  }
};

// Everything here is of tier 1 and costs the same, so the verdict has to come from name, type,
// shape and the beast mark. Most ingredients appear with more than one result, because fitting is
// a matter of the pair and not of the ingredient alone.
TEST(GeneratorCoherence, AnIngredientFitsWhatTheResultsNameAndKindSuggest) {
  const std::vector<FitCase> cases = {
      {"Mythril Arbalest", "Weapon", Shape::crossbow, "Perch", false},
      {"Mythril Arbalest", "Weapon", Shape::crossbow, "Feather", true},
      {"Bronze Pickaxe", "Tool", Shape::pickaxe, "Iron Scrap", false},    // another metal
      {"Bronze Pickaxe", "Tool", Shape::pickaxe, "Tin Scrap", true},      // what the alloy is made of
      {"Iron Pickaxe", "Tool", Shape::pickaxe, "Iron Scrap", true},
      {"Aurora Helm", "Armor", Shape::helmet, "Orichalcum Scrap", false},  // scraps only in their metal's items
      {"Abyssal Trousers", "Armor", Shape::greaves, "Serpent Fang", false},
      {"Abyssal Trousers", "Armor", Shape::greaves, "Drake Egg", false},
      {"Abyssal Trousers", "Armor", Shape::greaves, "Drake Scale", true},
      {"Iron Mace", "Weapon", Shape::flail, "Wolf Pelt", false},
      {"Iron Mace", "Weapon", Shape::flail, "Bent Horseshoe Nail", false},
      {"Iron Mace", "Weapon", Shape::flail, "Rope", true},  // a binder
      {"Crystal Staff", "Weapon", Shape::staff, "Diamond", true},
      {"Crystal Staff", "Weapon", Shape::staff, "Emberroot", false},
      {"Tome of Sparks", "Weapon", Shape::tome, "Quicksilver", true},
      {"Shadow Ring", "Accessory", Shape::ring, "Emberroot", false},
      {"Shadow Ring", "Accessory", Shape::ring, "Void Essence", true},
      {"Skyward Wings", "Accessory", Shape::wings, "Bat Wing", true},
      {"Skyward Gloves", "Accessory", Shape::gloves, "Bat Wing", false},
      {"Fire Oil", "Potion", Shape::flask, "Emberroot", true},
      {"Fire Oil", "Potion", Shape::flask, "Iron Scrap", false},
      {"Bone Chair", "Furniture", Shape::chair, "Bone", true},  // named after it
      {"Tempest Boots", "Accessory", Shape::boots, "Gale Boots", true},  // the base of an upgrade
  };
  for (const FitCase& c : cases) {
    // A fresh catalogue for each case, since the same result name, such as Mythril Arbalest, comes
    // up in several cases and would otherwise be added again.
    FitMini m;
    Item& r = m.item(c.result, c.type, 1, "1 Copper ", c.shape);
    // Asks the rule directly about two items, so no recipe is set up. How the verdicts add up over
    // recipes is left to the next test.
    EXPECT_EQ(ingredient_fits(r, m.reg.get(c.ingredient)), c.fits) << c.result << " with " << c.ingredient;
  }
}

TEST(GeneratorCoherence, UnfitRecipesAndMaterialsUsedOnceByAnUnfitResultAreCounted) {
  FitMini m;
  // The feather fits a crossbow; the perch and the egg do not. That makes one unfit recipe with
  // two unfit pairs, so the two counters cannot be mixed up unnoticed. The pickaxe and the oil add
  // nothing to either.
  Mini::recipe(m.item("Mythril Arbalest", "Weapon", 1, "1 Copper ", Shape::crossbow),
               {linked("Feather"), linked("Perch"), linked("Drake Egg")});
  Mini::recipe(m.item("Iron Pickaxe", "Tool", 1, "1 Copper ", Shape::pickaxe),
               {linked("Iron Bar"), linked("Iron Scrap")});
  Mini::recipe(m.item("Fire Oil", "Potion", 1, "1 Copper ", Shape::flask), {linked("Drake Egg")});
  const Coherence c = m.measure();
  EXPECT_EQ(c.unfit_recipes, 1);
  EXPECT_EQ(c.unfit_pairs, 2);
  EXPECT_EQ(c.once_used_unfit, 1);  // the perch; the egg is also used by the oil, which it fits
}

struct AmountCase {
  const char* what;
  const char* result;
  const char* type;
  const char* ingredient;
  const char* ingredient_type;
  int amount;
  // Expected count of large amounts that have no excuse. It stays 0 both for a small amount and
  // for a large one in a recipe where bulk is normal.
  int not_bulk;
};

TEST(GeneratorCoherence, LargeAmountsWhereNoBulkIsExpectedAreCounted) {
  const std::vector<AmountCase> cases = {
      {"bars in a cuirass", "Iron Cuirass", "Armor", "Iron Bar", "Crafting material", 99, 1},
      {"a few bars", "Iron Cuirass", "Armor", "Iron Bar", "Crafting material", 24, 0},
      {"stone in a furnace", "Furnace", "Furniture", "Stone Block", "Block", 60, 0},
      {"a stack of arrows", "Fire Arrow", "Ammunition", "Fletched Arrow", "Ammunition", 150, 0},
      {"ore in a forge", "Titanium Forge", "Furniture", "Titanium Ore", "Ore", 45, 0},
  };
  for (const AmountCase& c : cases) {
    Mini m;
    m.item(c.ingredient, c.ingredient_type, 0);
    Mini::recipe(m.item(c.result, c.type, 0), {linked(c.ingredient, c.amount)});
    const Coherence got = m.measure();
    // An amount is large from 40 up, whatever the recipe. The 24 bars stay below that; 45, 60, 99
    // and 150 all count as large, yet of these just the 99 bars in a cuirass are also not bulk.
    EXPECT_EQ(got.large_amounts, c.amount >= 40 ? 1 : 0) << c.what;
    EXPECT_EQ(got.large_amounts_not_bulk, c.not_bulk) << c.what;
  }
}

// To be counted, an item must be a crafting material, have a recipe and be used by nothing. Flax
// has no recipe and is used twice, and the rope goes into the ladder, so neither counts.
TEST(GeneratorCoherence, CraftedMaterialsThatNothingUsesAreCounted) {
  Mini m;
  m.item("Flax", "Crafting material", 0);
  Mini::recipe(m.item("Bowstring", "Crafting material", 0), {linked("Flax")});
  Mini::recipe(m.item("Rope", "Crafting material", 0), {linked("Flax")});
  Mini::recipe(m.item("Rope Ladder", "Furniture", 0), {linked("Rope")});
  EXPECT_EQ(m.measure().idle_crafted_materials, 1);  // the bowstring; the ladder is no material
}

TEST(GeneratorCoherence, AnyGroupNamesItemsOfTheCatalogue) {
  const std::map<std::string, int> cases = {
      {"Any Fish", 0},            // a fish by its look
      {"Any Sand", 0},            // the Sand Block
      {"Any Pressure Plate", 0},  // the item of that name
      {"Any Dye", 0},             // the category
      {"Any Fang", 0},            // the last word
      {"Any Bait", 1},
      {"Any Butterfly", 1},
  };
  for (const auto& [group, empty] : cases) {
    Mini m;
    m.item("Perch", "Crafting material", 0, "1 Copper ", Shape::fish);
    m.item("Sand Block", "Block", 0);
    m.item("Pressure Plate", "Mechanism", 0);
    m.item("Red Dye", "Dye", 0);
    m.item("Wolf Fang", "Crafting material", 0);
    // The jar begins with the group's word but ends in another, so it does not make "Any
    // Butterfly" a group with members. "Any Fang" does match the Wolf Fang, whose last word it is.
    m.item("Butterfly Jar", "Light_Pet", 0);
    Mini::recipe(m.item("Fish Stew", "Consumable", 0), {unlinked(group)});
    EXPECT_EQ(m.measure().empty_groups, empty) << group;
  }
}

struct PriceCase {
  const char* what;
  const char* value;
  // The other desert clothes have rarities 1 to 3, so 4 is one level above the rarest of them and
  // 5 is two.
  int rarity;
  bool crafted;
  int outliers;
};

// The three other desert clothes cost 25, 30 and 35 Silver, so the family's price is about 30
// Silver. Twenty times that is 600 Silver, or 6 Gold, which already counts, while 5 Gold 90 Silver
// is 590 Silver and does not.
TEST(GeneratorCoherence, AnUncraftedItemFarAbovePriceOfItsFamilyIsCountedUnlessFarRarer) {
  const std::vector<PriceCase> cases = {
      {"at the family's price", "30 Silver ", 2, false, 0},
      {"just below twentyfold", "5 Gold , 90 Silver ", 2, false, 0},
      {"twentyfold", "6 Gold ", 2, false, 1},
      {"far above", "3 Platinum ", 2, false, 1},
      {"far above, one level rarer than all", "3 Platinum ", 4, false, 1},
      {"far above, two levels rarer than all", "3 Platinum ", 5, false, 0},
      {"far above, crafted", "3 Platinum ", 2, true, 0},
  };
  for (const PriceCase& c : cases) {
    Mini m;
    m.item("Desert Cape", "Vanity", 1, "30 Silver ").rarity = 2;
    m.item("Desert Hat", "Vanity", 1, "25 Silver ").rarity = 3;
    m.item("Desert Boots", "Vanity", 1, "35 Silver ").rarity = 1;
    // Shares the word "Desert" but not the category. Its price must neither raise the level of the
    // clothes nor make the blade itself an outlier.
    m.item("Desert Blade", "Weapon", 1, "9 Platinum ").rarity = 1;  // another category: another family
    Item& robe = m.item("Desert Robe", "Vanity", 1, c.value);
    robe.rarity = c.rarity;
    // A crafted robe is left out of this measure at the same price that counts for an uncrafted
    // one.
    if (c.crafted) Mini::recipe(robe, {linked("Desert Cape")});
    EXPECT_EQ(m.measure().price_outliers, c.outliers) << c.what;
  }
}

// Just the crown has no value while its whole recipe is priced. The ring shows the other side: its
// inputs are priced too, but it has a value of its own.
TEST(GeneratorCoherence, CraftedItemsWithoutAValueAreCountedWhenTheirInputsArePriced) {
  Mini m;
  m.item("Gold Bar", "Crafting material", 1, "1 Gold ");
  m.item("Old Map", "N/A", 1, "No value");
  Mini::recipe(m.item("Crown of Stars", "Summoning", 1, "No value"), {linked("Gold Bar", 8)});
  Mini::recipe(m.item("Gold Chart", "Informational", 1, "No value"), {linked("Gold Bar"), linked("Old Map")});
  Mini::recipe(m.item("Gold Charm", "Accessory", 1, "No value"), {linked("Gold Bar"), unlinked("Any Gem")});
  Mini::recipe(m.item("Gold Ring", "Accessory", 1, "2 Gold "), {linked("Gold Bar")});
  EXPECT_EQ(m.measure().unpriced_crafted, 1);  // the crown; the chart and the charm have unpriced inputs
}

// The longer word decides over the one inside it: a Battleaxe or Poleaxe is a weapon although an
// Axe is a tool, and a Warhammer is a weapon although a Hammer is a tool. Each wrong pair must
// count once, so the total equals the length of the list.
TEST(GeneratorCoherence, AnItemsCategoryFitsTheWordItsNameEndsIn) {
  const std::vector<std::pair<std::string, std::string>> wrong = {
      {"Adamantite Battleaxe", "Tool"}, {"Iron Warhammer", "Tool"}, {"Mattock", "Weapon"}, {"Rusty Pickaxe", "Weapon"},
      {"Rusty Cleaver", "Weapon"}};
  const std::vector<std::pair<std::string, std::string>> right = {
      {"Adamantite Battleaxe", "Weapon"}, {"Adamantite Poleaxe", "Weapon"}, {"Mattock", "Tool"},
      {"Iron Axe", "Tool"},               {"Iron Hammer", "Tool"},          {"Sturdy Sickle", "Tool"}};
  Mini m;
  for (const auto& [name, type] : wrong) m.item(name, type, 0);
  EXPECT_EQ(m.measure().miscategorised, static_cast<int>(wrong.size()));
  // A second catalogue, because some names stand in both lists with different types and the count
  // of the wrong ones must not carry over.
  Mini n;
  for (const auto& [name, type] : right) n.item(name, type, 0);
  EXPECT_EQ(n.measure().miscategorised, 0);
}

// The generated catalogue reads as made by hand: none of the measured
// incoherences, and the uses gone to materials as far as the fixed number
// of used items leaves room.
TEST(GeneratorCoherence, TheGeneratedCatalogueHoldsTogether) {
  const Catalogue built = build_catalogue();
  const Coherence c = measure_coherence(*built.reg, built.order);
  // Added to each failure below, so a broken count comes with the whole report and not just a bare
  // number.
  const std::string report = coherence_report(c);
  EXPECT_EQ(c.named_without_material, 0) << report;
  EXPECT_EQ(c.higher_tier_inputs, 0) << report;
  EXPECT_EQ(c.unfit_drops, 0) << report;
  EXPECT_EQ(c.unused_namesakes, 0) << report;
  EXPECT_EQ(c.unused_ores_gems, 0) << report;
  EXPECT_LE(c.used_others, 116) << report;  // upgrades, blocks for walls, dyes, coins, ammunition stacks
  // A lower bound, so that the zero on the next line means many values were compared and found in
  // band, not that hardly any were looked at.
  EXPECT_GE(c.values_checked, 600) << report;
  EXPECT_EQ(c.values_out_of_band, 0) << report;
  EXPECT_EQ(c.coin_exchange_breaks, 0) << report;
  EXPECT_EQ(c.icon_mismatches, 0) << report;
  // Recipes, amounts, materials, prices and kinds as a player reads them.
  EXPECT_EQ(c.unfit_recipes, 0) << report;
  EXPECT_EQ(c.once_used_unfit, 0) << report;
  EXPECT_EQ(c.large_amounts_not_bulk, 0) << report;
  EXPECT_GE(c.large_amounts, 20) << report;  // the stacks, the coin piles and the stations of stone and ore
  EXPECT_EQ(c.idle_crafted_materials, 0) << report;
  EXPECT_EQ(c.empty_groups, 0) << report;
  EXPECT_EQ(c.price_outliers, 0) << report;
  EXPECT_EQ(c.unpriced_crafted, 0) << report;
  EXPECT_EQ(c.miscategorised, 0) << report;
}

// Other code picks test items from the catalogue by these kinds; they stay.
TEST(GeneratorCoherence, TheKindsOfItemThatTestsPickStayPresent) {
  const Catalogue built = build_catalogue();
  // Maps a number of uses to how many items have it. The keys are sorted, which lets the last one
  // serve as the highest number of uses.
  std::map<size_t, int> by_uses;
  int two_stations = 0, two_pairs = 0, three_pairs = 0, unlinked = 0;
  for (const Item* it : built.order) {
    // The used-for text is a list with ">" between its entries, so a text that is not empty has
    // one entry more than it has separators: "a>b>c" gives 1 + 2 = 3. An empty text has to start
    // from 0, or unused items would seem used once.
    size_t uses = it->usedfor.empty() ? 0 : 1;
    for (char ch : it->usedfor) uses += ch == '>' ? 1 : 0;
    by_uses[uses] += 1;
    two_stations += it->stations_text.find('>') != std::string::npos ? 1 : 0;
    two_pairs += it->pairs.size() == 2 ? 1 : 0;
    three_pairs += it->pairs.size() == 3 ? 1 : 0;
    // Counts ingredients, not items: a recipe with two groups adds 2.
    for (const Pair& p : it->pairs) unlinked += p.unlinked ? 1 : 0;
  }
  // Looking up a missing number of uses inserts it with a count of 0, so the check must be on the
  // count and not on the key being there.
  for (size_t uses : {0, 4, 5, 57}) EXPECT_GT(by_uses[uses], 0) << "items used by " << uses;
  // Together with the check above, this says that some item has 57 uses and none has more.
  EXPECT_EQ(by_uses.rbegin()->first, 57u);
  EXPECT_GT(two_stations, 0);
  EXPECT_GT(two_pairs, 0);
  EXPECT_GT(three_pairs, 0);
  EXPECT_GT(unlinked, 0);
}

}  // namespace
