// The crafted core of the catalogue: materials in tiers and the items built
// from them, family by family, with their recipes.

#include "catalogue/generator/families.h"
#include "catalogue/generator/recipe.h"

#include <set>
#include <string>
#include <vector>

namespace catalogue::generator {

namespace {

// Secondary colour of soft-metal gear that takes a handle. metal_gear tests the handle before the
// light, so a piece that had both would show the handle colour and not kFlame.
constexpr uint32_t kHandle = 0x8B5A2B;
// Secondary colour of anything that gives light in metal_gear and woodwork, and of the two forges
// that metal_gear adds.
constexpr uint32_t kFlame = 0xFFB030;
constexpr uint32_t kStone = 0x808080;
constexpr uint32_t kBone = 0xE8E0C8;
constexpr uint32_t kSilk = 0xF4F0E8;
constexpr uint32_t kGlass = 0xC8E8F0;

// One row stands for a whole family: metal_gear joins the name with each word of a gear table, and
// the pieces share the row's tier and colour. The trim is the secondary colour of a piece with
// neither handle nor light.
struct Metal {
  const char* name;
  int tier;
  uint32_t color;
  uint32_t trim;
  // Read by the soft-metal loop of metal_gear alone, which is why the hard metals can leave it
  // blank.
  const char* handle;  // the wood its tools take when they take no plain Wood
};

// Each name needs a "<name> Bar" in kBars, since metal_gear builds the ingredient's name from it.
// Tiers and colours are repeated from kBars and have to be changed in both tables.
const Metal kSoftMetals[] = {
    {"Copper", 0, 0xC87533, 0x8A4A1E, "Birch Wood"},  {"Tin", 0, 0xB8B8A8, 0x80807A, "Pine Wood"},
    {"Bronze", 1, 0xB08D57, 0x7A5F33, "Birch Wood"},  {"Iron", 1, 0x8A8F98, 0x5A5F66, "Pine Wood"},
    {"Lead", 1, 0x4F5866, 0x363C46, "Pine Wood"},     {"Silver", 2, 0xD0D4DC, 0x9098A8, "Birch Wood"},
    {"Steel", 2, 0x9AA4B0, 0x5E6874, "Cedar Wood"},   {"Gold", 3, 0xE8C040, 0xA87E18, "Maple Wood"},
    {"Platinum", 3, 0xC8DCE8, 0x8CA0B0, "Willow Wood"}, {"Emberite", 4, 0xE0502A, 0x7A2010, "Ashwood"},
};

// The order of the rows matters: metal_gear counts through them and takes the essence at the same
// position in kHardEssences. Both tables hold eight entries, so a ninth metal without a ninth
// essence would read past the end of the array.
const Metal kHardMetals[] = {
    {"Mythril", 5, 0x4FC8B0, 0x2A7A6A, ""},    {"Orichalcum", 5, 0xE070C0, 0x8A3A78, ""},
    {"Adamantite", 6, 0xC0303A, 0x6A1820, ""}, {"Titanium", 6, 0x7A8890, 0x3E4850, ""},
    {"Verdite", 7, 0x40B040, 0x206A20, ""},    {"Frostite", 7, 0x90D8F8, 0x4A8AB0, ""},
    {"Voidsteel", 8, 0x503070, 0x2A1840, ""},  {"Starmetal", 9, 0xF0E8A0, 0xB0A050, ""},
};

// The material and its products need separate names because the prefix cannot be derived: Wood
// gives "Wooden Chair", Birch Wood gives "Birch Chair", and Ashwood serves as both.
struct Wood {
  const char* wood;    // the material item
  const char* prefix;  // the word its products carry
  int tier;
  uint32_t color;
};

// Read by materials, woodwork and walls, so a new row adds the log, its furniture, a platform, a
// bookcase, a wall and a lattice at once, less whatever left_out names.
const Wood kWoods[] = {
    {"Wood", "Wooden", 0, 0x9C6B3C},         {"Birch Wood", "Birch", 0, 0xD8C8A0},
    {"Pine Wood", "Pine", 1, 0x7A5230},      {"Cedar Wood", "Cedar", 1, 0xA0522D},
    {"Willow Wood", "Willow", 2, 0x8F9A5B},  {"Maple Wood", "Maple", 2, 0xC0703A},
    {"Ashwood", "Ashwood", 4, 0x5A4A48},
};

struct Gem {
  const char* name;
  int tier;
  uint32_t color;
};

// Read by materials for the gems and by walls for a wall of each. The fillers keep their own list
// of the same gems for shards and dust, so a new gem or a changed tier has to be entered there
// too.
const Gem kGems[] = {
    {"Amethyst", 1, 0xA040E0}, {"Topaz", 1, 0xF0B020},   {"Sapphire", 2, 0x2050E0}, {"Emerald", 2, 0x20C060},
    {"Ruby", 3, 0xE0203A},     {"Amber", 2, 0xE89020},   {"Diamond", 3, 0xE8F4FF},
};

// Family members that are not made: their places at the bench, the anvils
// and the sawmill go to hide and bone gear and to the crafting stations
// themselves (special.cpp).
bool left_out(const std::string& name) {
  // Built once, on the first call. The match is on the whole item name, so renaming a metal, a
  // wood prefix or a gear word makes its entry here stop matching, and the piece comes back into
  // the catalogue.
  static const std::set<std::string> names = {
      "Birch Sword", "Pine Sword", "Cedar Sword", "Willow Sword", "Maple Sword", "Ashwood Sword",
      "Birch Bow", "Pine Bow", "Cedar Bow", "Willow Bow", "Maple Bow", "Ashwood Bow",
      "Birch Sofa", "Pine Sofa", "Cedar Sofa", "Willow Sofa", "Maple Sofa", "Ashwood Sofa",
      "Pine Dresser", "Willow Dresser", "Maple Dresser", "Ashwood Dresser", "Ashwood Bookcase",
      "Tin Shield", "Lead Shield",
      "Voidsteel Visor", "Starmetal Visor",
  };
  return names.count(name) != 0;
}

// Ores and minerals.
struct Ore {
  const char* name;
  int tier;
  uint32_t color;
};
// These are the 21 records that kCategorySizes asks of the type Ore. The fillers have no pool of
// that type, so a row taken out here is not made up for later.
const Ore kOres[] = {
    {"Copper Ore", 0, 0xC87533},    {"Tin Ore", 0, 0xB8B8A8},      {"Iron Ore", 1, 0x8A8F98},
    {"Lead Ore", 1, 0x4F5866},      {"Zinc Ore", 1, 0xA8B0B8},     {"Coal", 1, 0x303030},
    {"Silver Ore", 2, 0xD0D4DC},    {"Sulfur", 2, 0xE8E040},       {"Saltpeter", 2, 0xF0F0E8},
    {"Gold Ore", 3, 0xE8C040},      {"Platinum Ore", 3, 0xC8DCE8}, {"Cinnabar", 3, 0xC02828},
    {"Emberite Ore", 4, 0xE0502A},  {"Mythril Ore", 5, 0x4FC8B0},  {"Orichalcum Ore", 5, 0xE070C0},
    {"Adamantite Ore", 6, 0xC0303A}, {"Titanium Ore", 6, 0x7A8890}, {"Verdite Ore", 7, 0x40B040},
    {"Frostite Ore", 7, 0x90D8F8},  {"Void Ore", 8, 0x503070},     {"Starmetal Ore", 9, 0xF0E8A0},
};

// Natural blocks.
struct Block {
  const char* name;
  int tier;
  uint32_t color;
};
const Block kNaturalBlocks[] = {
    {"Stone Block", 0, 0x808080},   {"Dirt Block", 0, 0x8B5A2B},   {"Sand Block", 0, 0xE0D090},
    {"Clay Block", 0, 0xB06040},    {"Snow Block", 1, 0xF0F4F8},   {"Ice Block", 1, 0xA0D8F0},
    {"Ash Block", 4, 0x6E6A66},     {"Marble Block", 2, 0xE8E4DC}, {"Granite Block", 2, 0x9A8A80},
    {"Slate Block", 1, 0x506070},
};

// Bars, smelted: the metal, its tier and colour, where and from what.
struct Smelted {
  const char* metal;
  int tier;
  uint32_t color;
  // Handed to craft as it stands, so each bar can name its own stations.
  const char* stations;
  // Ingredients are named by text, so a row may use an item that materials does not add itself,
  // such as the Dusk Essence in the Voidsteel Bar.
  std::vector<Pair> pairs;
};
// Wider than the two metal tables: Brass and Celestium are smelted here but have no gear family in
// metal_gear. The Celestium Bar is built on another bar of this table, the Starmetal Bar.
const std::vector<Smelted> kBars = {
    {"Copper", 0, 0xC87533, "15", {P("Copper Ore", 3)}},
    {"Tin", 0, 0xB8B8A8, "15", {P("Tin Ore", 3)}},
    {"Bronze", 1, 0xB08D57, "15", {P("Copper Ore", 3), P("Tin Ore", 1)}},
    {"Iron", 1, 0x8A8F98, "15", {P("Iron Ore", 3)}},
    {"Lead", 1, 0x4F5866, "15", {P("Lead Ore", 3)}},
    {"Steel", 2, 0x9AA4B0, "15", {P("Iron Ore", 3), P("Coal", 2)}},
    {"Silver", 2, 0xD0D4DC, "15", {P("Silver Ore", 4)}},
    {"Gold", 3, 0xE8C040, "15", {P("Gold Ore", 4)}},
    {"Platinum", 3, 0xC8DCE8, "15", {P("Platinum Ore", 4)}},
    {"Brass", 2, 0xD8B040, "15", {P("Copper Ore", 2), P("Zinc Ore", 2)}},
    {"Mythril", 5, 0x4FC8B0, "15", {P("Mythril Ore", 4)}},
    {"Orichalcum", 5, 0xE070C0, "15", {P("Orichalcum Ore", 5)}},
    {"Emberite", 4, 0xE0502A, "27", {P("Emberite Ore", 3), P("Obsidian", 1)}},
    {"Adamantite", 6, 0xC0303A, "3>4", {P("Adamantite Ore", 5)}},
    {"Titanium", 6, 0x7A8890, "3>4", {P("Titanium Ore", 5)}},
    {"Verdite", 7, 0x40B040, "3>4", {P("Verdite Ore", 6)}},
    {"Frostite", 7, 0x90D8F8, "3>4", {P("Frostite Ore", 6), P("Ice Block", 2)}},
    {"Voidsteel", 8, 0x503070, "3>4", {P("Void Ore", 6), P("Dusk Essence", 1)}},
    {"Starmetal", 9, 0xF0E8A0, "33", {P("Starmetal Ore", 6)}},
    {"Celestium", 10, 0x60E0F0, "19",
     {P("Starmetal Bar", 1), P("Aurora Shard", 1), P("Tempest Shard", 1), P("Abyssal Shard", 1),
      P("Radiant Shard", 1)}},
};

// Bricks and other furnace work.
struct Fired {
  const char* name;
  const char* type;
  int tier;
  Shape shape;
  uint32_t color;
  // How many items one crafting yields; the other tables of materials pass a fixed 1. The Glass
  // Vial, for instance, makes 3 from a single Glass.
  int result;
  std::vector<Pair> pairs;
};
// The type stands in each row because the furnace's output spreads over several categories. Red
// Brick is the one row of type "Brick", a category for which kCategorySizes asks exactly one
// record.
const std::vector<Fired> kFurnaceWork = {
    {"Stone Brick", "Block", 0, Shape::brick, 0x909090, 1, {P("Stone Block", 2)}},
    {"Snow Brick", "Block", 1, Shape::brick, 0xE8F0F8, 1, {P("Snow Block", 2)}},
    {"Slate Brick", "Block", 1, Shape::brick, 0x506070, 1, {P("Slate Block", 2)}},
    {"Obsidian Brick", "Block", 4, Shape::brick, 0x302840, 1, {P("Obsidian", 2)}},
    {"Marble Brick", "Block", 2, Shape::brick, 0xE8E4DC, 1, {P("Marble Block", 2)}},
    {"Copper Brick", "Block", 0, Shape::brick, 0xC87533, 1, {P("Stone Block", 1), P("Copper Ore", 1)}},
    {"Tin Brick", "Block", 0, Shape::brick, 0xB8B8A8, 1, {P("Stone Block", 1), P("Tin Ore", 1)}},
    {"Iron Brick", "Block", 1, Shape::brick, 0x8A8F98, 1, {P("Stone Block", 1), P("Iron Ore", 1)}},
    {"Lead Brick", "Block", 1, Shape::brick, 0x4F5866, 1, {P("Stone Block", 1), P("Lead Ore", 1)}},
    {"Silver Brick", "Block", 2, Shape::brick, 0xD0D4DC, 1, {P("Stone Block", 1), P("Silver Ore", 1)}},
    {"Gold Brick", "Block", 3, Shape::brick, 0xE8C040, 1, {P("Stone Block", 1), P("Gold Ore", 1)}},
    {"Red Brick", "Brick", 0, Shape::brick, 0xB04030, 1, {P("Clay Block", 2)}},
    {"Glass", "Crafting material", 0, Shape::glass, kGlass, 1, {P("Sand Block", 2)}},
    {"Glass Vial", "Crafting material", 0, Shape::flask, kGlass, 3, {P("Glass", 1)}},
    {"Charcoal", "Crafting material", 1, Shape::powder, 0x282828, 1, {W(3, "Pine Wood")}},
    {"Quicksilver", "Crafting material", 3, Shape::gel, 0xD8D8E0, 1, {P("Cinnabar", 2)}},
    {"Clay Pot", "Furniture", 0, Shape::barrel, 0xB06040, 1, {P("Clay Block", 6)}},
    {"Ceramic Vase", "Furniture", 1, Shape::barrel, 0x4060B0, 1, {P("Clay Block", 4)}},
    {"Stained Glass", "Crafting material", 2, Shape::glass, 0xE03050, 1, {P("Glass", 2), P("Ruby", 1)}},
    {"Crystal Glass", "Crafting material", 3, Shape::glass, 0xE8F4FF, 1, {P("Glass", 2), P("Diamond", 1)}},
    {"Tinted Glass", "Crafting material", 1, Shape::glass, 0x506060, 1, {P("Glass", 1), P("Charcoal", 1)}},
};

// Other crafted blocks: the name, tier, colour, where and from what.
struct Formed {
  const char* name;
  int tier;
  uint32_t color;
  const char* stations;
  std::vector<Pair> pairs;
};
// Rows may build on each other: the Drizzle Block is made from the Vapor Block of the row before
// it.
const std::vector<Formed> kCraftedBlocks = {
    {"Mud Block", 0, 0x5C4033, "17", {P("Dirt Block", 1)}},
    {"Gel Block", 0, 0x4080F0, "26", {P("Gel", 2)}},
    {"Frost Gel Block", 2, 0xA0E0FF, "26", {P("Frost Gel", 2)}},
    {"Rose Gel Block", 3, 0xF080C0, "26", {P("Rose Gel", 2)}},
    {"Waxed Honey Block", 2, 0xF0B030, "16", {P("Honeycomb", 2)}},
    {"Vapor Block", 3, 0xF8F8FF, "31", {P("Cloud Wisp", 3)}},
    {"Drizzle Block", 3, 0x98A0B0, "31>17", {P("Vapor Block", 1)}},
};

// Cloth, woven at the loom.
struct Woven {
  const char* name;
  int tier;
  uint32_t color;
  std::vector<Pair> pairs;
};
const std::vector<Woven> kCloths = {
    {"Silk", 1, kSilk, {P("Silk Cocoon", 3)}},
    {"Linen", 0, 0xE0D4B8, {P("Flax", 3)}},
    {"Felt", 0, 0x8A5040, {P("Wool", 3)}},
    {"Velvet", 2, 0x801830, {P("Silk", 2), P("Red Dye", 1)}},
    {"Sailcloth", 1, 0xF0E8D0, {P("Linen", 4)}},
};

// Registers the raw materials and whatever is made straight from them. It has to run before walls,
// which looks up bars, blocks, bricks and glass in the registry to copy their colours.
void materials(Registry& r) {
  for (const Ore& o : kOres) r.add(o.name, "Ore", o.tier, Shape::ore, o.color, kStone);
  for (const Gem& g : kGems) r.add(g.name, "Gem", g.tier, Shape::gem, g.color, 0xFFFFFF);
  for (const Wood& w : kWoods) r.add(w.wood, "Crafting material", w.tier, Shape::log, w.color, 0x6B4A2B);
  // The secondary colour is the primary with some bits flipped, so it always differs from it
  // without a second column in the table: 0x808080 ^ 0x202020 gives 0xA0A0A0. The loops below do
  // the same with their own masks.
  for (const Block& b : kNaturalBlocks) r.add(b.name, "Block", b.tier, Shape::block, b.color, b.color ^ 0x202020);
  for (const Smelted& b : kBars) {
    craft(r.add(std::string(b.metal) + " Bar", "Crafting material", b.tier, Shape::bar, b.color, 0xFFFFFF), b.stations,
          1, b.pairs);
  }
  for (const Fired& f : kFurnaceWork) {
    // All furnace work shares one station string, which is why Fired has no column for it, unlike
    // Smelted and Formed.
    craft(r.add(f.name, f.type, f.tier, f.shape, f.color, f.color ^ 0x303030), "15", f.result, f.pairs);
  }
  for (const Formed& b : kCraftedBlocks) {
    craft(r.add(b.name, "Block", b.tier, Shape::block, b.color, b.color ^ 0x303030), b.stations, 1, b.pairs);
  }
  for (const Woven& c : kCloths) {
    craft(r.add(c.name, "Crafting material", c.tier, Shape::cloth, c.color, c.color ^ 0x202020), "10", 1, c.pairs);
  }
}

// What the smiths make of each metal: the piece, its category and look, the
// bars it takes and what else (a handle, a light, a chain).
struct Gear {
  const char* word;
  const char* type;
  Shape shape;
  int bars;
  int handle;  // amount of the handle wood, 0 for none
  int light;   // amount of the light, 0 for none
  // Number of Chains, 0 for none. For the Mace it is the amount of a flexible pair, which
  // DropSearch may fill with another material while the amount stays.
  int chain;
  // Copied to the item's score_bonus.
  int score;
};
// Eighteen pieces for ten metals make 180 names. Emberite drops its three lights and left_out
// drops the Tin and Lead Shield, which leaves 175 items. Changing a row changes up to ten items at
// once.
const Gear kSoftGear[] = {
    {"Pickaxe", "Tool", Shape::pickaxe, 12, 4, 0, 0, 1},       {"Axe", "Tool", Shape::axe, 9, 3, 0, 0, 0},
    {"Hammer", "Tool", Shape::hammer, 10, 3, 0, 0, 0},         {"Blade", "Weapon", Shape::sword, 7, 0, 0, 0, 0},
    {"Longsword", "Weapon", Shape::broadsword, 8, 0, 0, 0, 1}, {"Dagger", "Weapon", Shape::dagger, 5, 0, 0, 0, 0},
    {"Spear", "Weapon", Shape::spear, 6, 5, 0, 0, 0},           {"Mace", "Weapon", Shape::flail, 10, 0, 0, 2, 1},
    {"Bow", "Weapon", Shape::bow, 7, 0, 0, 0, 0},               {"Crossbow", "Weapon", Shape::crossbow, 9, 0, 0, 0, 1},
    {"Helmet", "Armor", Shape::helmet, 15, 0, 0, 0, 1},         {"Mail Shirt", "Armor", Shape::breastplate, 25, 0, 0, 0, 2},
    {"Legguards", "Armor", Shape::greaves, 20, 0, 0, 0, 1},       {"Shield", "Armor", Shape::shield, 14, 0, 0, 0, 1},
    {"Chandelier", "Furniture", Shape::lamp, 4, 0, 4, 1, 0},    {"Lantern", "Furniture", Shape::lamp, 6, 0, 1, 0, 0},
    {"Candelabra", "Furniture", Shape::candle, 5, 0, 3, 0, 0},  {"Pocket Watch", "Accessory", Shape::clock, 10, 0, 0, 1, 1},
};

// What the anvils of the hard metals make of each.
const Gear kHardGear[] = {
    {"Pickaxe", "Tool", Shape::pickaxe, 18, 0, 0, 0, 1},      {"Auger", "Tool", Shape::drill, 18, 0, 0, 0, 2},
    {"Battleaxe", "Weapon", Shape::axe, 15, 0, 0, 0, 1},         {"Warhammer", "Weapon", Shape::hammer, 16, 0, 0, 0, 1},
    {"Saber", "Weapon", Shape::broadsword, 12, 0, 0, 0, 1},   {"Rapier", "Weapon", Shape::sword, 10, 0, 0, 0, 1},
    {"Poleaxe", "Weapon", Shape::spear, 14, 0, 0, 0, 1},       {"Arbalest", "Weapon", Shape::crossbow, 12, 0, 0, 0, 2},
    {"Staff", "Weapon", Shape::staff, 12, 0, 0, 0, 2},        {"Chakram", "Weapon", Shape::boomerang, 10, 0, 0, 0, 1},
    {"Greathelm", "Armor", Shape::helmet, 12, 0, 0, 0, 1},    {"Visor", "Armor", Shape::mask, 12, 0, 0, 0, 1},
    {"Cowl", "Armor", Shape::hat, 12, 0, 0, 0, 1},            {"Cuirass", "Armor", Shape::breastplate, 24, 0, 0, 0, 2},
    {"Tassets", "Armor", Shape::greaves, 18, 0, 0, 0, 1},    {"Shield", "Armor", Shape::shield, 16, 0, 0, 0, 1},
};

// The essence each hard metal's gear is imbued with, in metal order.
const char* const kHardEssences[] = {"Dawn Essence", "Dawn Essence", "Dusk Essence", "Dusk Essence",
                                     "Storm Essence", "Storm Essence", "Void Essence", "Void Essence"};

// Crosses each metal with its gear table. A piece is skipped before r.add is called, so no item
// without a recipe is left behind, and the pairs are collected first and handed to craft in one
// go.
void metal_gear(Registry& r) {
  for (const Metal& m : kSoftMetals) {
    // Must come out exactly as materials named the bar, for this text is the ingredient of the
    // recipe.
    std::string bar = std::string(m.name) + " Bar";
    for (const Gear& k : kSoftGear) {
      if (std::string(m.name) == "Emberite" && k.light > 0) continue;  // no lights of hellish metal
      if (left_out(std::string(m.name) + " " + k.word)) continue;
      Item& it = r.add(std::string(m.name) + " " + k.word, k.type, m.tier, k.shape, m.color,
                       k.handle > 0 ? kHandle : (k.light > 0 ? kFlame : m.trim));
      it.score_bonus = k.score;
      // The bars come first, then handle, light and chain as the row asks. A Copper Pickaxe takes
      // 12 bars and 4 of the handle wood; a Copper Chandelier takes 4 bars, a light of 4 and 1
      // Chain.
      std::vector<Pair> pairs{P(bar, k.bars)};
      if (k.handle > 0) pairs.push_back(W(k.handle, m.handle));
      if (k.light > 0) pairs.push_back(T(k.light));
      // A flexible pair is one that DropSearch treats as an open slot: it overwrites the name and
      // leaves the amount. The Chandelier and the Pocket Watch keep their Chain because flex is
      // set for the Mace alone.
      if (k.chain > 0) {
        Pair chain = P("Chain", k.chain);
        chain.flex = std::string(k.word) == "Mace";  // a mace may take a monster drop instead
        pairs.push_back(chain);
      }
      craft(it, "1>2", 1, std::move(pairs));
    }
  }
  // The two anvils and the two forges are single items, outside the tables, so they are added by
  // hand. The anvils use the same station string as the soft gear, the forges that of the hard
  // gear.
  craft(r.add("Mythril Anvil", "Furniture", 5, Shape::anvil, 0x4FC8B0, 0x2A7A6A), "1>2", 1, {P("Mythril Bar", 10)});
  craft(r.add("Orichalcum Anvil", "Furniture", 5, Shape::anvil, 0xE070C0, 0x8A3A78), "1>2", 1,
        {P("Orichalcum Bar", 12)});

  // Position of the metal in kHardMetals, used as the index into kHardEssences.
  int mi = 0;
  for (const Metal& m : kHardMetals) {
    std::string bar = std::string(m.name) + " Bar";
    for (const Gear& k : kHardGear) {
      if (std::string(m.name) == "Starmetal" && std::string(k.word) == "Shield") continue;
      if (left_out(std::string(m.name) + " " + k.word)) continue;
      Item& it = r.add(std::string(m.name) + " " + k.word, k.type, m.tier, k.shape, m.color, m.trim);
      it.score_bonus = k.score;
      std::vector<Pair> pairs{P(bar, k.bars)};
      std::string w = k.word;
      // The words are compared as text, so renaming Arbalest, Cuirass, Staff or Chakram in
      // kHardGear without changing these tests would quietly strip the extra ingredient from the
      // recipe.
      if (w == "Arbalest") pairs.push_back(P("Bowstring", 2));
      if (w == "Cuirass" || w == "Staff" || w == "Chakram") {
        // The amount depends on the piece: 10 for a Cuirass, 8 for a Staff, 5 for a Chakram. For
        // Verdite mi is 4, so its Staff starts with 12 Verdite Bars and 8 Storm Essence.
        Pair drop = P(kHardEssences[mi], w == "Cuirass" ? 10 : (w == "Staff" ? 8 : 5));
        // The Cuirass keeps its essence. Staff and Chakram only propose theirs and leave the slot
        // open for the drop search.
        drop.flex = w != "Cuirass";
        pairs.push_back(drop);
      }
      craft(it, "6>7", 1, std::move(pairs));
    }
    // Stands outside the inner loop, so the pieces skipped by continue do not disturb the pairing
    // of metals and essences.
    ++mi;
  }
  craft(r.add("Adamantite Forge", "Furniture", 6, Shape::furnace, 0xC0303A, kFlame), "6>7", 1,
        {P("Adamantite Ore", 30), P("Furnace", 1)});
  craft(r.add("Titanium Forge", "Furniture", 6, Shape::furnace, 0x7A8890, kFlame), "6>7", 1,
        {P("Titanium Ore", 30), P("Furnace", 1)});
}

// Crosses the woods with the kinds of furniture and weapons, then adds platform and bookcase
// separately, as these have another yield or another station. Seven woods and twelve kinds make 84
// names, of which left_out removes 22.
void woodwork(Registry& r) {
  struct Kind {
    const char* word;
    const char* type;
    Shape shape;
    int wood;
    const char* extra;
    // Decides whether the extra is used at all; with 0 the name beside it is not read into the
    // recipe.
    int extra_amount;
    int light;
  };
  const Kind kinds[] = {
      {"Chair", "Furniture", Shape::chair, 4, "", 0, 0},       {"Table", "Furniture", Shape::table, 8, "", 0, 0},
      {"Door", "Furniture", Shape::door, 6, "", 0, 0},         {"Bench", "Furniture", Shape::bench, 8, "", 0, 0},
      {"Bed", "Furniture", Shape::bed, 15, "", 0, 0},      {"Dresser", "Furniture", Shape::chest, 16, "", 0, 0},
      {"Sofa", "Furniture", Shape::bench, 5, "", 0, 0},    {"Lamp", "Furniture", Shape::lamp, 3, "", 0, 1},
      {"Chandelier", "Furniture", Shape::lamp, 4, "Chain", 1, 4}, {"Candelabra", "Furniture", Shape::candle, 5, "", 0, 3},
      {"Sword", "Weapon", Shape::sword, 7, "", 0, 0},          {"Bow", "Weapon", Shape::bow, 10, "", 0, 0},
  };
  for (const Wood& w : kWoods) {
    for (const Kind& k : kinds) {
      if (left_out(std::string(w.prefix) + " " + k.word)) continue;
      Item& it = r.add(std::string(w.prefix) + " " + k.word, k.type, w.tier, k.shape, w.color,
                       k.light > 0 ? kFlame : (std::string(k.extra) == "Silk" ? kSilk : 0x5A3A1A));
      // A Wooden Chandelier, for example, comes to 4 Wood, a light of 4 and 1 Chain.
      std::vector<Pair> pairs{P(w.wood, k.wood)};
      if (k.light > 0) pairs.push_back(T(k.light));
      if (k.extra_amount > 0) pairs.push_back(P(k.extra, k.extra_amount));
      craft(it, "5", 1, std::move(pairs));
    }
    std::string prefix = w.prefix;
    // Ashwood gets no platform. For the other woods one log yields two.
    if (prefix != "Ashwood") {
      craft(r.add(prefix + " Platform", "Furniture", w.tier, Shape::platform, w.color, 0x5A3A1A), "", 2,
            {P(w.wood, 1)});
    }
    // This continue skips the rest of the round, so anything added below the bookcase would be
    // skipped for Ashwood as well.
    if (left_out(prefix + " Bookcase")) continue;
    Item& shelf = r.add(prefix + " Bookcase", "Furniture", w.tier, Shape::bookcase, w.color, 0x6040A0);
    craft(shelf, "12", 1, {P(w.wood, 20), P("Book", 10)});
  }
}

// Gathers all walls as plain definitions first and registers them in one loop at the end, so they
// share one recipe form. The lists add up to 73, the figure kCategorySizes gives for Wall, and the
// fillers have no pool of walls to make up a difference.
void walls(Registry& r) {
  struct WallDef {
    std::string name;
    std::string from;
    // 0 means that the colour is taken from the source item when the wall is registered.
    uint32_t color;
  };
  std::vector<WallDef> defs;
  for (const Wood& w : kWoods) {
    std::string prefix = w.prefix;
    defs.push_back({prefix + " Wall", w.wood, w.color});
    // The flipped bits keep the lattice apart from the wall of the same wood: 0x9C6B3C becomes
    // 0x847324.
    defs.push_back({prefix + " Lattice", w.wood, w.color ^ 0x181818});
  }
  defs.push_back({"Wooden Fence", "Wood", 0x9C6B3C});
  for (const char* m : {"Iron", "Copper", "Gold", "Silver", "Lead"}) {
    // Needs the bar in the registry already, as its colour is read here.
    defs.push_back({std::string(m) + " Fence", std::string(m) + " Bar", r.get(std::string(m) + " Bar").primary});
  }
  for (const char* b : {"Stone", "Dirt", "Sand", "Clay", "Snow", "Ice", "Ash", "Marble", "Granite", "Slate", "Mud",
                        "Gel", "Frost Gel", "Rose Gel", "Waxed Honey", "Vapor", "Drizzle"}) {
    // The sources of this list end in "Block" while the walls drop the word: Stone Block gives
    // "Stone Wall". In the next list the source's full name is kept, so Stone Brick gives "Stone
    // Brick Wall" and the two do not collide.
    std::string from = std::string(b) + " Block";
    defs.push_back({std::string(b) + " Wall", from, r.get(from).primary});
  }
  for (const char* b : {"Stone Brick", "Snow Brick", "Slate Brick", "Obsidian Brick", "Marble Brick", "Copper Brick",
                        "Tin Brick", "Iron Brick", "Lead Brick", "Silver Brick", "Gold Brick", "Red Brick", "Glass",
                        "Stained Glass", "Crystal Glass", "Tinted Glass"}) {
    defs.push_back({std::string(b) + " Wall", b, r.get(b).primary});
  }
  for (const Gem& g : kGems) defs.push_back({std::string(g.name) + " Wall", g.name, g.color});
  // Pairs of wall and source, written out because some names do not follow from the source, such
  // as Thatch Wall from Hay and Mushroom Wall from Glowcap.
  const char* other[][2] = {{"Obsidian Wall", "Obsidian"},  {"Bone Wall", "Bone"},         {"Coral Wall", "Coral"},
                            {"Thatch Wall", "Hay"},          {"Mushroom Wall", "Glowcap"},  {"Cactus Wall", "Cactus"},
                            {"Pumpkin Wall", "Pumpkin"},     {"Bamboo Wall", "Bamboo"},     {"Crystal Wall", "Crystal Shard"},
                            {"Honeycomb Wall", "Honeycomb"},      {"Vine Wall", "Vine"},         {"Wool Wall", "Wool"},
                            {"Silk Wall", "Silk"}};
  for (auto& o : other) defs.push_back({o[0], o[1], 0});
  for (const WallDef& d : defs) {
    uint32_t color = d.color != 0 ? d.color : r.get(d.from).primary;
    // Walls are tier 0 whatever they are made of, so a Diamond Wall ranks with a Dirt Wall.
    Item& it = r.add(d.name, "Wall", 0, Shape::wall, color, color ^ 0x404040);
    it.no_value_rank = 3;
    it.no_rarity_rank = 3;
    // One piece of the source gives four walls.
    craft(it, "5", 4, {P(d.from, 1)});
  }
}

}  // namespace

void build_families(Registry& r) {
  // First, because walls reads the colours of these items from the registry and the other steps
  // name them in their recipes.
  materials(r);
  metal_gear(r);
  woodwork(r);
  build_special(r);
  walls(r);  // last: some walls are made of materials the special families add
}

}  // namespace catalogue::generator
