// Loot materials, the smaller stations' specialities, accessories and their
// combinations at the workshop, the endgame at the manipulator, and what the
// player makes by hand.

#include <string>
#include <vector>

#include "catalogue/generator/families.h"
#include "catalogue/generator/recipe.h"

namespace catalogue::generator {

namespace {

// The fire colour, written 0xRRGGBB. The tables use it as the secondary colour of things that burn
// or shine, from the Furnace and the Torch to the Prospector Helmet, so one edit here recolours
// them together.
constexpr uint32_t kFlame = 0xFFB030;
// The secondary colour of flasks, potions and gear fitted with glass. Glass Platform, Fish Bowl,
// Butterfly Jar and Firefly Jar spell out the same 0xC8E8F0 as their primary colour, so a change
// here has to be repeated in by_hand to keep them alike.
constexpr uint32_t kGlass = 0xC8E8F0;

// Loot: what is found, gathered or dropped rather than made.
const Def kLootMaterials[] = {
    {"Obsidian", "Crafting material", 4, Shape::crystal, 0x302840, 0x6050A0},
    {"Bone", "Crafting material", 0, Shape::bone, 0xE8E0C8, 0xB0A890},
    {"Coral", "Crafting material", 1, Shape::crystal, 0xF07060, 0xF0B0A0},
    {"Hay", "Crafting material", 0, Shape::herb, 0xD8C060, 0xA89040},
    {"Glowcap", "Crafting material", 1, Shape::mushroom, 0x40A0F0, 0xC0E8FF},
    {"Cactus", "Crafting material", 0, Shape::herb, 0x409040, 0xE0E080},
    {"Pumpkin", "Crafting material", 0, Shape::food, 0xE88020, 0x40A040},
    {"Bamboo", "Crafting material", 0, Shape::log, 0x90C050, 0x608030},
    {"Crystal Shard", "Crafting material", 3, Shape::crystal, 0xE080F0, 0xFFFFFF},
    {"Honeycomb", "Crafting material", 1, Shape::block, 0xF0B030, 0xC08010},
    {"Vine", "Crafting material", 1, Shape::herb, 0x30A030, 0x207020},
    {"Wool", "Crafting material", 0, Shape::cloth, 0xF0ECE0, 0xC0B8A8},
    {"Silk Cocoon", "Crafting material", 0, Shape::thread, 0xE8E8E8, 0xA0A0A0},
    {"Flax", "Crafting material", 0, Shape::herb, 0x90B0E0, 0x70A040},
    {"Gel", "Crafting material", 0, Shape::gel, 0x4080F0, 0xA0C0FF},
    {"Frost Gel", "Crafting material", 2, Shape::gel, 0xA0E0FF, 0xFFFFFF},
    {"Rose Gel", "Crafting material", 3, Shape::gel, 0xF080C0, 0xFFD0E8},
    {"Cloud Wisp", "Crafting material", 3, Shape::powder, 0xF8F8FF, 0xC0C8E0},
    {"Book", "Crafting material", 1, Shape::tome, 0x8040A0, 0xE8D8B0},
    {"Blank Tome", "Crafting material", 3, Shape::tome, 0x303060, 0xE8D8B0},
    {"Feather", "Crafting material", 0, Shape::feather, 0xF0F0F0, 0xA0A0A0},
    {"Flint", "Crafting material", 0, Shape::crystal, 0x505058, 0x909098},
    {"Beeswax", "Crafting material", 1, Shape::block, 0xF0D080, 0xC0A050},
    {"Ink Sac", "Crafting material", 1, Shape::gel, 0x202040, 0x6060A0},
    {"Raw Meat", "Crafting material", 0, Shape::food, 0xC04040, 0xF0C0C0},
    {"Wheat", "Crafting material", 0, Shape::herb, 0xE0C050, 0xA08030},
    {"Trout", "Crafting material", 0, Shape::fish, 0x70A0A0, 0xE0A0A0},
    {"Venom Sac", "Crafting material", 2, Shape::gel, 0x60C020, 0x305010},
    {"Dawn Essence", "Crafting material", 5, Shape::light_orb, 0xFFE080, 0xFFFFFF},
    {"Dusk Essence", "Crafting material", 6, Shape::light_orb, 0x6040A0, 0x201040},
    {"Storm Essence", "Crafting material", 7, Shape::light_orb, 0x60A0FF, 0xFFFF80},
    {"Void Essence", "Crafting material", 8, Shape::light_orb, 0x301040, 0xA040E0},
    {"Aurora Shard", "Crafting material", 9, Shape::crystal, 0x60F0A0, 0xA0FFE0},
    {"Tempest Shard", "Crafting material", 9, Shape::crystal, 0x4080FF, 0xC0E0FF},
    {"Abyssal Shard", "Crafting material", 9, Shape::crystal, 0x6020A0, 0xE060FF},
    {"Radiant Shard", "Crafting material", 9, Shape::crystal, 0xFFD040, 0xFFFFC0},
    {"Sunpetal", "Crafting material", 0, Shape::flower, 0xF0D020, 0x50A030},
    {"Moonbloom", "Crafting material", 2, Shape::flower, 0xC0C8FF, 0x50A030},
    {"Frostleaf", "Crafting material", 1, Shape::herb, 0xA0E0F0, 0x3080A0},
    {"Emberroot", "Crafting material", 4, Shape::herb, 0xE05020, 0x802010},
    {"Bogweed", "Crafting material", 1, Shape::herb, 0x607030, 0x304010},
    {"Duneflower", "Crafting material", 1, Shape::flower, 0xF0A060, 0xC0A060},
    {"Copper Coin", "Miscellaneous", 0, Shape::coin, 0xC87533, 0x8A4A1E},
    {"Healing Potion", "Potion", 1, Shape::potion, 0xE03040, kGlass},
    {"Mana Potion", "Potion", 1, Shape::potion, 0x3050E0, kGlass},
    {"Hunter's Quiver", "Accessory", 2, Shape::bag, 0x8B5A2B, 0xE0E0E0},
    {"Miner's Lantern", "Accessory", 1, Shape::lamp, 0x8A8F98, kFlame},
    {"Angler's Bobber", "Accessory", 1, Shape::charm, 0xE03030, 0xFFFFFF},
    {"Sailor's Compass", "Informational", 1, Shape::gadget, 0xB08D57, 0xE03030},
    {"Tinker's Gear", "Crafting material", 2, Shape::gear, 0xD8B040, 0x806020},
    {"Smith's Tongs", "Tool", 1, Shape::wrench, 0x5A5F66, 0x8B5A2B},
    {"Wizard's Ink", "Crafting material", 3, Shape::potion, 0x4020A0, 0x202020},
    {"Fur", "Crafting material", 0, Shape::cloth, 0xA08060, 0x705030},
    {"Seashell", "Crafting material", 0, Shape::scale, 0xF0D0C0, 0xC0A090},
    {"Pinecone", "Crafting material", 0, Shape::seed, 0x8A6040, 0x5A4028},
    {"Driftwood", "Crafting material", 0, Shape::log, 0xA09080, 0x90A0B0},
    {"Ivory", "Crafting material", 3, Shape::bone, 0xF0E8D0, 0xC0D8E0},
    {"Shark Tooth", "Crafting material", 2, Shape::bone, 0x7090A0, 0x40A0B0},
    {"Boar Hide", "Crafting material", 1, Shape::cloth, 0x7A5A40, 0x4A6A70},
    {"Tortoise Scute", "Crafting material", 1, Shape::scale, 0x608040, 0x507010},
    {"Acorn", "Crafting material", 0, Shape::seed, 0xA07040, 0x704010},
    {"Portrait of the Sunken Admiral", "Furniture", 5, Shape::painting, 0x2050A0, 0xE8C040},
};

// Base dyes, pressed from plants and minerals and sold by the dyer.
struct Dye {
  // The colour word alone, without a suffix. loot_materials builds two names from it: "Red" gives
  // "Red Dye" and "Vivid Red Dye".
  const char* name;
  // A 24-bit colour that becomes the primary colour of both dyes made from the row, unchanged for
  // the plain one and with extra bits set for the vivid one.
  uint32_t color;
};
// Each row yields two items, so these 16 colours become 32 dyes. Recipes refer to them by the
// finished name: the dye vat asks for "Vivid Green Dye" and "Sky Blue Dye", the loom's banners for
// "Red Dye". A word changed here must be changed in those recipes too.
const Dye kBaseDyes[] = {
    {"Red", 0xE02020},    {"Orange", 0xF08020}, {"Yellow", 0xF0E020}, {"Lime", 0xA0F020},   {"Green", 0x20B030},
    {"Teal", 0x20A0A0},   {"Cyan", 0x20E0F0},   {"Sky Blue", 0x60B0F0}, {"Blue", 0x2040E0},  {"Purple", 0x8020C0},
    {"Violet", 0xB050F0}, {"Pink", 0xF070C0},   {"Black", 0x202020},  {"White", 0xF8F8F8},  {"Brown", 0x805030},
    {"Silver", 0xC0C0C8},
};

// Registers items without calling craft on them, so they serve as raw inputs for the recipes of
// the other functions. Recipes hold ingredient names and not references, so renaming a row here
// means changing each P or F that spells the old name.
void loot_materials(Registry& r) {
  // Names must stay within the 30 characters that valid_name allows. "Portrait of the Sunken
  // Admiral" is exactly 30 long; one more letter would make add end the program.
  for (const Def& d : kLootMaterials) add(r, d);
  // The plain and the vivid form of a colour are added one after the other, so they sit side by
  // side in the registry: Red Dye, Vivid Red Dye, Orange Dye and so on.
  for (const Dye& d : kBaseDyes) {
    std::string name = std::string(d.name) + " Dye";
    r.add(name, "Dye", 0, Shape::dye, d.color, 0xFFFFFF);
    // The OR sets one bit in each colour channel, which raises dark channels and can neither lower
    // a channel nor spill into the next. Red 0xE02020 becomes 0xE06060 and Brown 0x805030 becomes
    // 0xC05070. White and Silver have those bits already and keep their primary colour, so only
    // the name, the tier and the pale yellow secondary colour set their vivid forms apart.
    r.add("Vivid " + name, "Dye", 1, Shape::dye, d.color | 0x404040, 0xFFFFA0);
  }
}

// What each station makes, one table a station.
// Work bench basics.
const std::vector<Made> kWorkBenchBasics = {
    {{"Work Bench", "Furniture", 0, Shape::bench, 0x9C6B3C, 0x6B4A2B}, "", 1, {W(12, "Pine Wood")}},
    {{"Iron Anvil", "Furniture", 1, Shape::anvil, 0x8A8F98, 0x5A5F66}, "5", 1, {P("Iron Bar", 5)}},
    {{"Lead Anvil", "Furniture", 1, Shape::anvil, 0x4F5866, 0x363C46}, "5", 1, {P("Lead Bar", 5)}},
    {{"Furnace", "Furniture", 0, Shape::furnace, 0x808080, kFlame}, "5", 1,
     {P("Stone Block", 20), P("Mortar", 4), W(4, "Pine Wood"), P("Torch", 3)}},
    {{"Sawmill", "Furniture", 1, Shape::table, 0x9C6B3C, 0xB0B0B0}, "5", 1,
     {W(10, "Pine Wood"), P("Iron Bar", 2), P("Chain", 1)}},
    {{"Wooden Chest", "Storage", 0, Shape::chest, 0x9C6B3C, 0x8A8F98}, "5", 1, {P("Wood", 8), P("Iron Bar", 2)}},
    {{"Barrel", "Storage", 0, Shape::barrel, 0x8B5A2B, 0x5A5F66}, "5", 1, {U("Any Wood"), P("Iron Bar", 1)}},
    {{"Iron Safe", "Storage", 2, Shape::chest, 0x5A5F66, 0xE8C040}, "5", 1, {P("Iron Bar", 12)}},
    {{"Cooking Pot", "Furniture", 1, Shape::bucket, 0x404048, kFlame}, "5", 1, {P("Iron Bar", 10)}},
};

// Sawmill.
const std::vector<Made> kAtTheSawmill = {
    {{"Loom", "Furniture", 1, Shape::table, 0x9C6B3C, 0xE0D4B8}, "12", 1, {U("Any Wood"), P("Rope", 3)}},
    {{"Keg", "Furniture", 1, Shape::barrel, 0x8B5A2B, 0xC08040}, "12", 1, {U("Any Wood"), P("Iron Bar", 2)}},
    {{"Dye Vat", "Furniture", 1, Shape::bucket, 0x8B5A2B, 0xB050F0}, "12", 1, {U("Any Wood"), P("Clay Pot", 1)}},
};

// Loom.
const std::vector<Made> kAtTheLoom = {
    {{"Silk Robe", "Vanity", 2, Shape::robe, 0xF4F0E8, 0xC0A0E0}, "10", 1, {P("Silk", 10)}},
    {{"Silk Hood", "Vanity", 2, Shape::hat, 0xF4F0E8, 0xA080C0}, "10", 1, {P("Silk", 6)}},
    {{"Linen Shirt", "Vanity", 0, Shape::shirt, 0xE0D4B8, 0xA09070}, "10", 1, {P("Linen", 8)}},
    {{"Linen Trousers", "Vanity", 0, Shape::pants, 0xE0D4B8, 0x806040}, "10", 1, {P("Linen", 6)}},
    {{"Felt Hat", "Vanity", 0, Shape::hat, 0x8A5040, 0x503020}, "10", 1, {P("Felt", 4)}},
    {{"Velvet Cape", "Vanity", 3, Shape::robe, 0x801830, 0xE8C040}, "10", 1, {P("Velvet", 8)}},
    {{"Stargazer Hat", "Vanity", 2, Shape::hat, 0x302060, 0xA040E0}, "10", 1, {P("Silk", 8), P("Amethyst", 1)}},
    {{"Red Banner", "Furniture", 1, Shape::banner, 0xE02020, 0xF4F0E8}, "10", 1, {P("Silk", 3), P("Red Dye", 1)}},
    {{"Blue Banner", "Furniture", 1, Shape::banner, 0x2040E0, 0xF4F0E8}, "10", 1, {P("Silk", 3), P("Blue Dye", 1)}},
    {{"Green Banner", "Furniture", 1, Shape::banner, 0x20B030, 0xF4F0E8}, "10", 1,
     {P("Silk", 3), P("Green Dye", 1)}},
};

// Living loom.
const std::vector<Made> kAtTheLivingLoom = {
    {{"Leafweave Robe", "Vanity", 3, Shape::robe, 0x30A030, 0xF4F0E8}, "29", 1, {P("Vine", 10), P("Silk", 4)}},
    {{"Leafweave Hood", "Vanity", 3, Shape::hat, 0x30A030, 0xF4F0E8}, "29", 1, {P("Vine", 6), P("Silk", 2)}},
};

// Dye vat.
const std::vector<Made> kAtTheDyeVat = {
    {{"Ember Dye", "Dye", 2, Shape::dye, 0xF05010, 0xF0E020}, "30", 1, {P("Vivid Red Dye", 1), P("Orange Dye", 1)}},
    {{"Ocean Dye", "Dye", 2, Shape::dye, 0x1070C0, 0x20E0F0}, "30", 1, {P("Sky Blue Dye", 1), P("Teal Dye", 1)}},
    {{"Nightfall Dye", "Dye", 2, Shape::dye, 0x402070, 0x101010}, "30", 1, {P("Purple Dye", 1), P("Black Dye", 1)}},
    {{"Verdant Dye", "Dye", 2, Shape::dye, 0x40D040, 0xA0F020}, "30", 1, {P("Vivid Green Dye", 1), P("Lime Dye", 1)}},
    {{"Dusk Dye", "Dye", 2, Shape::dye, 0xA04080, 0xF08020}, "30", 1, {P("Vivid Violet Dye", 1), P("Pink Dye", 1)}},
    {{"Prism Dye", "Dye", 4, Shape::dye, 0xE8F4FF, 0xF070C0}, "30", 1, {P("Diamond", 1), P("White Dye", 1)}},
    {{"Spectrum Dye", "Dye", 4, Shape::dye, 0xF0E020, 0x2040E0}, "30", 1,
     {P("Red Dye", 1), P("Yellow Dye", 1), P("Green Dye", 1), P("Blue Dye", 1), P("Violet Dye", 1)}},
};

// Alchemy, cooking and brewing.
const std::vector<Made> kAlchemyCookingBrewing = {
    {{"Greater Healing Potion", "Potion", 4, Shape::potion, 0xF01030, 0xFFD0D0}, "13", 1,
     {P("Healing Potion", 2), P("Sunpetal", 1)}},
    {{"Greater Mana Potion", "Potion", 4, Shape::potion, 0x2030F0, 0xD0D0FF}, "13", 1,
     {P("Mana Potion", 2), P("Moonbloom", 1)}},
    {{"Jar of Honey", "Potion", 1, Shape::flask, 0xF0B030, kGlass}, "16", 1, {P("Glass Vial", 1)}},
    {{"Jar of Water", "Potion", 0, Shape::flask, 0x60A0F0, kGlass}, "17", 1, {P("Glass Vial", 1)}},
    {{"Fish Stew", "Consumable", 1, Shape::food, 0xC08050, 0x70A0A0}, "18", 1, {U("Any Fish"), P("Onion", 1)}},
    {{"Mushroom Soup", "Consumable", 1, Shape::food, 0xA07050, 0x40A0F0}, "18", 1, {P("Glowcap", 3)}},
    {{"Ale", "Consumable", 1, Shape::food, 0xE0A030, 0xF8F0E0}, "8", 1, {P("Wheat", 4), U("Any Fruit")}},
    {{"Sausage", "Consumable", 1, Shape::food, 0xA03030, 0xE0A080}, "25", 1, {P("Raw Meat", 3), U("Any Herb")}},
    {{"Leather", "Crafting material", 0, Shape::cloth, 0x8B5A2B, 0xBB8A5B}, "5", 1, {F("Rat Pelt", 3)}},
    {{"Bone Table", "Furniture", 2, Shape::table, 0xE8E0C8, 0xB0A890}, "5", 1, {P("Bone", 16)}},
};

// Crystal ball.
const std::vector<Made> kAtTheCrystalBall = {
    {{"Arcane Crystal", "Crafting material", 4, Shape::crystal, 0xB060F0, 0xFFFFFF}, "20", 1,
     {P("Crystal Shard", 5)}},
    {{"Scrying Orb", "Informational", 4, Shape::light_orb, 0xB060F0, kGlass}, "20", 1,
     {P("Arcane Crystal", 1), P("Glass", 4)}},
    {{"Mana Shard", "Consumable", 4, Shape::crystal, 0x3050E0, 0xFFFFFF}, "20", 1, {P("Arcane Crystal", 2)}},
    {{"Crystal Wand", "Weapon", 4, Shape::wand, 0xB060F0, 0xD0D4DC}, "20", 1,
     {P("Arcane Crystal", 3), P("Silver Bar", 8)}},
    {{"Crystal Staff", "Weapon", 4, Shape::staff, 0xB060F0, 0xE8C040}, "20", 1,
     {P("Arcane Crystal", 4), P("Gold Bar", 8)}},
    {{"Crystal Lamp", "Furniture", 4, Shape::lamp, 0xB060F0, 0xE8F4FF}, "20", 1,
     {P("Arcane Crystal", 1), P("Crystal Glass", 2)}},
    {{"Royal Jelly", "Crafting material", 4, Shape::gel, 0xF0D060, 0xFFFFFF}, "20>16", 1,
     {P("Jar of Honey", 3), P("Arcane Crystal", 1)}},
    {{"Blessed Water", "Weapon", 4, Shape::flask, 0xA0E0FF, 0xFFE080}, "20>17", 5,
     {P("Jar of Water", 5), P("Sunpetal", 1)}},
    {{"Cursed Water", "Weapon", 4, Shape::flask, 0x603080, 0x60C020}, "20>17", 1,
     {P("Jar of Water", 5), P("Bogweed", 1)}},
    {{"Magma Core", "Crafting material", 4, Shape::light_orb, 0xE05020, 0xFFD040}, "20>28", 1,
     {P("Emberite Ore", 5), P("Arcane Crystal", 1)}},
};

// Bookcase.
const std::vector<Made> kAtTheBookcase = {
    {{"Tome of Sparks", "Weapon", 4, Shape::tome, 0xF0E040, 0x303060}, "23", 1,
     {P("Blank Tome", 1), P("Enchanted Ink", 1), P("Quicksilver", 5)}},
    {{"Tome of Frost", "Weapon", 4, Shape::tome, 0xA0E0F0, 0x303060}, "23", 1,
     {P("Blank Tome", 1), P("Enchanted Ink", 1), P("Frostleaf", 10)}},
    {{"Tome of Thorns", "Weapon", 4, Shape::tome, 0x607030, 0x303060}, "23", 1,
     {P("Blank Tome", 1), P("Enchanted Ink", 1), P("Bogweed", 10)}},
};

// Imbuing station.
const std::vector<Made> kAtTheImbuingStation = {
    {{"Fire Oil", "Potion", 4, Shape::flask, 0xE05020, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Emberroot", 2)}},
    {{"Frost Oil", "Potion", 3, Shape::flask, 0xA0E0F0, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Frostleaf", 2)}},
    {{"Venom Oil", "Potion", 3, Shape::flask, 0x60C020, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Venom Sac", 1)}},
    {{"Spark Oil", "Potion", 4, Shape::flask, 0xF0E040, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Sulfur", 1)}},
    {{"Thorn Oil", "Potion", 3, Shape::flask, 0x607030, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Bogweed", 2)}},
    {{"Gilding Oil", "Potion", 4, Shape::flask, 0xE8C040, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Gold Bar", 1)}},
    {{"Night Oil", "Potion", 6, Shape::flask, 0x6040A0, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Dusk Essence", 1)}},
    {{"Tide Oil", "Potion", 3, Shape::flask, 0xF07060, kGlass}, "24", 1,
     {P("Jar of Water", 1), P("Coral", 2)}},
};

// Odd stations.
const std::vector<Made> kAtOddStations = {
    {{"Mortar", "Crafting material", 1, Shape::powder, 0xB8B0A0, 0x808080}, "11", 1,
     {U("Any Sand"), P("Stone Block", 1)}},
    {{"Sky Lantern", "Furniture", 3, Shape::lamp, 0xF8F8FF, kFlame}, "31", 1, {P("Cloud Wisp", 2), P("Sailcloth", 2)}},
    {{"Monument of Coins", "Furniture", 8, Shape::statue, 0xE8C040, 0xA87E18}, "32", 1, {P("Gold Coin", 3996)}},
    {{"Armor Stand", "Furniture", 2, Shape::statue, 0x8A8F98, 0x7A5230}, "32", 1,
     {P("Iron Bar", 8), W(6, "Pine Wood")}},
    {{"Weapon Rack", "Furniture", 2, Shape::bookcase, 0xA0522D, 0x8A8F98}, "32", 1,
     {W(10, "Cedar Wood"), P("Iron Bar", 4)}},
    {{"Sewing Kit", "Tool", 1, Shape::bag, 0xE0D4B8, 0x8A8F98}, "5>22", 1,
     {P("Silk", 5), P("Snips", 1), U("Any Dye")}},
    {{"Quill Pen", "Miscellaneous", 1, Shape::feather, 0xF0F0F0, 0x202040}, "5>22", 1,
     {P("Feather", 3), P("Ink Sac", 1)}},
};

// At a table, on a chair.
const std::vector<Made> kAtATable = {
    {{"Fruit Platter", "Consumable", 1, Shape::food, 0xE04040, 0xF0E020}, "21>22", 1, {U("Any Fruit")}},
    {{"Tea Service", "Furniture", 2, Shape::barrel, 0xF0F0F0, 0x4060B0}, "21>22", 1,
     {P("Ceramic Vase", 1), U("Any Herb")}},
    {{"Playing Cards", "Miscellaneous", 1, Shape::tome, 0xF0F0F0, 0xE02020}, "21>22", 1,
     {P("Linen", 2), U("Any Dye")}},
    {{"Ink Pot", "Furniture", 1, Shape::flask, 0x202040, kGlass}, "21>22", 1, {P("Glass", 1), P("Ink Sac", 2)}},
    {{"Checkerboard", "Furniture", 1, Shape::table, 0xD8C8A0, 0x9C6B3C}, "21>22", 1,
     {W(8, "Birch Wood")}},
    {{"Dinner Bell", "Furniture", 3, Shape::lamp, 0xE8C040, 0xA87E18}, "21>22", 1, {P("Gold Bar", 3)}},
    {{"Candle Holder", "Furniture", 1, Shape::candle, 0xB8B8A8, kFlame}, "21>22", 1,
     {P("Tin Bar", 2)}},
};

// The tables that stations_work walks, in the order of registration. A new station table has no
// effect until its address is added here. The entries are pointers, so no table is copied, and the
// tables live as long as the program does.
const std::vector<Made>* const kStationsWork[] = {
    &kWorkBenchBasics,     &kAtTheSawmill,          &kAtTheLoom,        &kAtTheLivingLoom,
    &kAtTheDyeVat,         &kAlchemyCookingBrewing, &kAtTheCrystalBall, &kAtTheBookcase,
    &kAtTheImbuingStation, &kAtOddStations,         &kAtATable,
};

// Registers the products of the stations, table by table. The tables are vectors filled during
// start-up, so this must not be reached from a static initialiser in another source file, which
// could find them still empty.
void stations_work(Registry& r) {
  // make_all adds a row and attaches its recipe at once, without looking up the ingredients. That
  // is why the Furnace can ask for a Torch that by_hand registers later, and the Sewing Kit for
  // Snips that come from workshop.
  for (const std::vector<Made>* station : kStationsWork) make_all(r, *station);
}

// Gear of hide, bone, shell and tooth, made at the work bench (the heavier
// bone pieces at the bone welder) from the material it is named after.
void hide_and_bone(Registry& r) {
  // This goes through add alone and so gets no recipe, while the matching Bone Table takes 16 Bone
  // in kAlchemyCookingBrewing.
  add(r, {"Bone Chair", "Furniture", 2, Shape::chair, 0xE8E0C8, 0xB0A890});  // found in crypts, not made
  // The braces build a temporary vector that lives until make_all returns, and the items get
  // copies of what they need from it. The Leather used here is itself crafted, one piece from a
  // slot of 3 Rat Pelt. The four leather pieces take 6, 12, 9 and 4, which makes 31 Leather or 93
  // pelts.
  make_all(r, {
      {{"Leather Cap", "Armor", 0, Shape::hat, 0x8B5A2B, 0x5A3A1A}, "5", 1, {P("Leather", 6)}},
      {{"Leather Tunic", "Armor", 0, Shape::shirt, 0x8B5A2B, 0x5A3A1A}, "5", 1, {P("Leather", 12)}},
      {{"Leather Leggings", "Armor", 0, Shape::greaves, 0x8B5A2B, 0x5A3A1A}, "5", 1, {P("Leather", 9)}},
      {{"Leather Bracers", "Armor", 0, Shape::gloves, 0x8B5A2B, 0x5A3A1A}, "5", 1, {P("Leather", 4)}},
      {{"Boar Hide Jerkin", "Armor", 1, Shape::shirt, 0x7A5A40, 0x4A3020}, "5", 1, {P("Boar Hide", 8)}},
      {{"Tortoise Scute Buckler", "Armor", 1, Shape::shield, 0x608040, 0x405020}, "5", 1, {P("Tortoise Scute", 6)}},
      {{"Coral Helm", "Armor", 1, Shape::helmet, 0xF07060, 0xF0B0A0}, "5", 1, {P("Coral", 8)}},
      {{"Coral Buckler", "Armor", 1, Shape::shield, 0xF07060, 0xF0B0A0}, "5", 1, {P("Coral", 7)}},
      {{"Coral Cutlass", "Weapon", 1, Shape::sword, 0xF07060, 0x6B4A2B}, "5", 1, {P("Coral", 10)}},
      {{"Driftwood Club", "Weapon", 0, Shape::hammer, 0xA09080, 0x6B4A2B}, "5", 1, {P("Driftwood", 8)}},
      {{"Ivory Scepter", "Weapon", 3, Shape::wand, 0xF0E8D0, 0xE8C040}, "5", 1, {P("Ivory", 6)}},
      {{"Shark Tooth Necklace", "Vanity", 2, Shape::amulet, 0x7090A0, 0xF0E8D0}, "5", 1, {P("Shark Tooth", 5)}},
      {{"Bone Helm", "Armor", 1, Shape::helmet, 0xE8E0C8, 0xB0A890}, "14", 1, {P("Bone", 14)}},
      {{"Bone Cuirass", "Armor", 1, Shape::breastplate, 0xE8E0C8, 0xB0A890}, "14", 1, {P("Bone", 24)}},
  });
}

// The crafting stations that are items, so that the way from ore to the
// endgame can be followed: each made where the station before it stands.
void station_items(Registry& r) {
  // A station is an ordinary Furniture item with a recipe. Two of them build on an earlier station
  // as an ingredient: the Living Loom takes a Loom and the Hellforge a Furnace. Stations that the
  // tables above already register, such as the Sawmill, the Keg and the Dye Vat, must not be
  // repeated here, because add ends the program on a duplicate name.
  make_all(r, {
      {{"Tinkerer's Workshop", "Furniture", 2, Shape::bench, 0xD8B040, 0x9C6B3C}, "5", 1, {P("Tinker's Gear", 10)}},
      {{"Alchemy Station", "Furniture", 1, Shape::table, 0x9C6B3C, kGlass}, "5", 1, {P("Glass Vial", 6)}},
      {{"Bone Welder", "Furniture", 1, Shape::anvil, 0xE8E0C8, 0x808080}, "5", 1, {P("Bone", 40)}},
      {{"Heavy Work Bench", "Furniture", 2, Shape::bench, 0x9A8A80, 0x6B4A2B}, "5", 1, {P("Granite Block", 30)}},
      {{"Crystal Ball", "Furniture", 3, Shape::light_orb, 0xE8F4FF, 0xB060F0}, "5", 1, {P("Crystal Glass", 4)}},
      {{"Solidifier", "Furniture", 1, Shape::gadget, 0xC87533, 0x4080F0}, "5", 1, {P("Copper Bar", 10)}},
      {{"Imbuing Station", "Furniture", 1, Shape::table, 0x506060, kGlass}, "5", 1, {P("Tinted Glass", 6)}},
      {{"Sky Mill", "Furniture", 3, Shape::gear, 0xF8F8FF, 0xC0C8E0}, "5", 1, {P("Cloud Wisp", 12)}},
      {{"Living Loom", "Furniture", 1, Shape::table, 0x30A030, 0xE0D4B8}, "12", 1, {P("Loom", 1), P("Vine", 20)}},
      {{"Hellforge", "Furniture", 4, Shape::furnace, 0x302840, kFlame}, "1>2", 1, {P("Furnace", 1), P("Obsidian", 20)}},
      {{"Meat Grinder", "Furniture", 1, Shape::gear, 0x8A8F98, 0xC04040}, "1>2", 1, {P("Iron Bar", 8), P("Chain", 2)}},
      {{"Blend-O-Matic", "Furniture", 2, Shape::gadget, 0xD8B040, kGlass}, "9", 1, {P("Brass Bar", 4), P("Glass", 4)}},
      {{"Autohammer", "Furniture", 8, Shape::hammer, 0x503070, 0xD8B040}, "6>7", 1, {P("Voidsteel Bar", 15)}},
      {{"Ancient Manipulator", "Furniture", 9, Shape::gadget, 0xF0E8A0, 0x60E0F0}, "6>7", 1, {P("Starmetal Bar", 20)}},
  });
}

// The tinkerer's workshop: the found accessories and gadgets it combines,
// then what it makes, one table a family.
const Def kWorkshopBases[] = {
    {"Gale Boots", "Accessory", 2, Shape::boots, 0x60B0F0, 0xF0F0F0},
    {"Spring Boots", "Accessory", 2, Shape::boots, 0x40C040, 0xB8B8A8},
    {"Frost Treads", "Accessory", 3, Shape::boots, 0xA0E0F0, 0xF8F8FF},
    {"Magma Treads", "Accessory", 4, Shape::boots, 0xE05020, 0x302840},
    {"Diving Fins", "Accessory", 2, Shape::boots, 0x2050E0, 0x60B0F0},
    {"Breath Charm", "Accessory", 2, Shape::charm, 0x60B0F0, 0xF0F0F0},
    {"Feather Cape", "Accessory", 2, Shape::robe, 0xF0F0F0, 0xA0A0A0},
    {"Berserker Band", "Accessory", 3, Shape::ring, 0xE02020, 0xE8C040},
    {"Marksman Scope", "Accessory", 3, Shape::gadget, 0x404048, 0x60B0F0},
    {"Arcane Focus", "Accessory", 3, Shape::amulet, 0xA040E0, 0xE8C040},
    {"Thorn Ring", "Accessory", 2, Shape::ring, 0x409040, 0x8B5A2B},
    {"Guardian Charm", "Accessory", 3, Shape::charm, 0xD0D4DC, 0x2050E0},
    {"Mana Band", "Accessory", 2, Shape::ring, 0x3050E0, 0xD0D4DC},
    {"Vigor Band", "Accessory", 2, Shape::ring, 0xE03040, 0xD0D4DC},
    {"Fortune Token", "Accessory", 2, Shape::coin, 0xE8C040, 0x40A040},
    {"Ember Charm", "Accessory", 4, Shape::charm, 0xE05020, 0xFFD040},
    {"Frost Charm", "Accessory", 3, Shape::charm, 0xA0E0F0, 0xFFFFFF},
    {"Moon Amulet", "Accessory", 3, Shape::amulet, 0xC0C8FF, 0xD0D4DC},
    {"Sun Amulet", "Accessory", 3, Shape::amulet, 0xFFD040, 0xE8C040},
    {"Tidal Pearl", "Accessory", 3, Shape::gem, 0xF0F0FF, 0x60B0F0},
    {"Star Pendant", "Accessory", 5, Shape::amulet, 0xF0E8A0, 0xE8C040},
    {"Hive Pendant", "Accessory", 2, Shape::amulet, 0xF0B030, 0x202020},
    {"Shadow Cloak", "Accessory", 5, Shape::robe, 0x302040, 0x6040A0},
    {"Grip Gloves", "Accessory", 1, Shape::gloves, 0x8B5A2B, 0x505058},
    {"Pocket Compass", "Informational", 1, Shape::gadget, 0xB08D57, 0xE03030},
    {"Depth Gauge", "Informational", 1, Shape::gadget, 0x8A8F98, 0x60B0F0},
    {"Barometer", "Informational", 1, Shape::gadget, 0xB08D57, 0xF0F0F0},
    {"Almanac", "Informational", 1, Shape::tome, 0x40A040, 0xE8D8B0},
    {"Ore Detector", "Informational", 2, Shape::gadget, 0xE8C040, 0x404048},
    {"Creature Lens", "Informational", 2, Shape::gadget, 0x60B0F0, 0x404048},
    {"Star Chart", "Informational", 2, Shape::painting, 0x202060, 0xF0E8A0},
    {"Hunt Ledger", "Informational", 1, Shape::gadget, 0xE02020, 0xF0F0F0},
};

// Accessories combined.
const std::vector<Made> kWorkshopAccessories = {
    {{"Tempest Boots", "Accessory", 4, Shape::boots, 0x60B0F0, 0x40C040}, "9", 1,
     {P("Gale Boots", 1), P("Spring Boots", 1)}},
    {{"Elemental Treads", "Accessory", 5, Shape::boots, 0xE05020, 0xA0E0F0}, "9", 1,
     {P("Frost Treads", 1), P("Magma Treads", 1)}},
    {{"Wayfarer Boots", "Accessory", 6, Shape::boots, 0x8040C0, 0xE8C040}, "9", 1,
     {P("Tempest Boots", 1), P("Elemental Treads", 1)}},
    {{"Mariner Fins", "Accessory", 4, Shape::boots, 0x2050E0, 0xF0F0F0}, "9", 1,
     {P("Diving Fins", 1), P("Breath Charm", 1)}},
    {{"Skyward Cape", "Accessory", 4, Shape::robe, 0xF8F8FF, 0x60B0F0}, "9", 1,
     {P("Feather Cape", 1), F("Cloud Wisp", 10)}},
    {{"Voyager Boots", "Accessory", 8, Shape::boots, 0x2050E0, 0xE8C040}, "9", 1,
     {P("Wayfarer Boots", 1), P("Mariner Fins", 1), P("Skyward Cape", 1)}},
    {{"Brawler Crest", "Accessory", 4, Shape::emblem, 0xE02020, 0xD0D4DC}, "9", 1,
     {P("Berserker Band", 1), P("Thorn Ring", 1)}},
    {{"Stalker Crest", "Accessory", 4, Shape::emblem, 0x40A040, 0xD0D4DC}, "9", 1,
     {P("Marksman Scope", 1), U("Hunters Quiver")}},
    {{"Mage Crest", "Accessory", 4, Shape::emblem, 0xA040E0, 0xD0D4DC}, "9", 1,
     {P("Arcane Focus", 1), P("Mana Band", 1), P("Enchanted Ink", 2)}},
    {{"Champion Crest", "Accessory", 7, Shape::emblem, 0xE8C040, 0xE02020}, "9", 1,
     {P("Brawler Crest", 1), P("Stalker Crest", 1), P("Mage Crest", 1), P("Dawn Essence", 5)}},
    {{"Guardian Band", "Accessory", 4, Shape::ring, 0x2050E0, 0xE03040}, "9", 1,
     {P("Guardian Charm", 1), P("Vigor Band", 1)}},
    {{"Elemental Charm", "Accessory", 5, Shape::charm, 0xE05020, 0xA0E0F0}, "9", 1,
     {P("Ember Charm", 1), P("Frost Charm", 1)}},
    {{"Warding Amulet", "Accessory", 6, Shape::amulet, 0x2050E0, 0xE05020}, "9", 1,
     {P("Guardian Band", 1), P("Elemental Charm", 1)}},
    {{"Fortune Charm", "Accessory", 4, Shape::charm, 0xE8C040, 0x40A040}, "9", 1,
     {P("Fortune Token", 1), P("Gold Bar", 5)}},
    {{"Sun and Moon Amulet", "Accessory", 6, Shape::amulet, 0xFFD040, 0xC0C8FF}, "9", 1,
     {P("Moon Amulet", 1), P("Sun Amulet", 1)}},
    {{"Tidecaller Pearl", "Accessory", 4, Shape::gem, 0xF0F0FF, 0xF07060}, "9", 1,
     {P("Tidal Pearl", 1), F("Coral", 10)}},
    {{"Starlit Pendant", "Accessory", 7, Shape::amulet, 0xF0E8A0, 0xFFD040}, "9", 1,
     {P("Star Pendant", 1), P("Sun and Moon Amulet", 1)}},
    {{"Hive Charm", "Accessory", 3, Shape::charm, 0xF0B030, 0x202020}, "9", 1,
     {P("Hive Pendant", 1), F("Honeycomb", 5)}},
    {{"Shadow Mantle", "Accessory", 6, Shape::robe, 0x302040, 0x301040}, "9", 1,
     {P("Shadow Cloak", 1), F("Dusk Essence", 5)}},
    {{"Climbing Gauntlets", "Accessory", 3, Shape::gloves, 0x9AA4B0, 0x8B5A2B}, "9", 1,
     {P("Grip Gloves", 1), F("Steel Bar", 5)}},
    {{"Prospector Lamp", "Accessory", 3, Shape::lamp, 0xE8C040, kFlame}, "9", 1,
     {U("Miners Lantern"), P("Gold Bar", 4)}},
    {{"Angler Tackle Bag", "Tool", 3, Shape::bag, 0x40A040, 0xE03030}, "9", 1,
     {U("Anglers Bobber"), P("Silk", 5)}},
    {{"Gem Circlet", "Accessory", 3, Shape::ring, 0xD0D4DC, 0xE0203A}, "9", 1, {U("Any Gem"), P("Silver Bar", 6)}},
    {{"Lava Walkers", "Accessory", 5, Shape::boots, 0x302840, 0xE05020}, "9", 1,
     {P("Magma Treads", 1), F("Obsidian", 10)}},
    {{"Spellweaver Ring", "Accessory", 4, Shape::ring, 0x3050E0, 0xA040E0}, "9", 1,
     {P("Mana Band", 1), P("Amethyst", 3)}},
    {{"Thornmail Band", "Accessory", 3, Shape::ring, 0x409040, 0xE0E080}, "9", 1,
     {P("Thorn Ring", 1), F("Cactus", 20)}},
    {{"Bloodstone Ring", "Accessory", 4, Shape::ring, 0xE0203A, 0xD0D4DC}, "9", 1,
     {P("Vigor Band", 1), P("Ruby", 3)}},
    {{"Windrunner Sash", "Accessory", 6, Shape::robe, 0x60A0FF, 0xE0D4B8}, "9", 1,
     {P("Storm Essence", 5), F("Linen", 10)}},
};

// Gadgets that tell the player things.
const std::vector<Made> kWorkshopGadgets = {
    {{"Explorer Gadget", "Informational", 3, Shape::gadget, 0xB08D57, 0x60B0F0}, "9", 1,
     {P("Pocket Compass", 1), P("Depth Gauge", 1)}},
    {{"Weather Kit", "Informational", 3, Shape::gadget, 0xB08D57, 0x40A040}, "9", 1,
     {P("Barometer", 1), P("Almanac", 1)}},
    {{"Prospector Lens", "Informational", 3, Shape::gadget, 0xE8C040, 0x60B0F0}, "9", 1,
     {P("Ore Detector", 1), P("Creature Lens", 1)}},
    {{"Navigator Kit", "Informational", 3, Shape::gadget, 0x202060, 0xB08D57}, "9", 1,
     {U("Sailors Compass"), P("Almanac", 1)}},
    {{"Field Computer", "Informational", 5, Shape::gadget, 0x404048, 0x40E040}, "9", 1,
     {P("Explorer Gadget", 1), P("Weather Kit", 1), P("Prospector Lens", 1), P("Hunt Ledger", 1)}},
};

// Mechanisms.
const std::vector<Made> kWorkshopMechanisms = {
    {{"Lever", "Mechanism", 1, Shape::lever, 0xD8B040, 0x808080}, "9", 1, {P("Brass Bar", 1), P("Stone Block", 1)}},
    {{"Switch", "Mechanism", 1, Shape::lever, 0xD8B040, 0xC87533}, "9", 1, {P("Brass Bar", 1), P("Copper Bar", 1)}},
    {{"Pressure Plate", "Mechanism", 1, Shape::platform, 0xD8B040, 0x808080}, "9", 1,
     {P("Brass Bar", 1), P("Stone Block", 2)}},
    {{"Copper Wire", "Mechanism", 1, Shape::thread, 0xC87533, 0x8A4A1E}, "9", 1, {P("Copper Bar", 1)}},
    {{"Gearbox", "Mechanism", 2, Shape::gear, 0xD8B040, 0x5A5F66}, "9", 1, {U("Tinkers Gear"), P("Brass Bar", 4)}},
    {{"Piston", "Mechanism", 2, Shape::gadget, 0xD8B040, 0x8A8F98}, "9", 1, {P("Brass Bar", 3), P("Iron Bar", 2)}},
    {{"Pump", "Mechanism", 2, Shape::bucket, 0xD8B040, 0x4F5866}, "9", 1, {P("Brass Bar", 4), P("Lead Bar", 2)}},
    {{"Dart Launcher", "Mechanism", 2, Shape::block, 0x808080, 0xD8B040}, "9", 1,
     {P("Brass Bar", 2), P("Stone Block", 5)}},
    {{"Spike Trap", "Mechanism", 2, Shape::block, 0x808080, 0x9AA4B0}, "9", 1,
     {P("Steel Bar", 3), P("Stone Block", 2)}},
    {{"Bellows", "Mechanism", 1, Shape::bag, 0x8A5040, 0x7A5230}, "9", 1, {P("Felt", 4), W(4, "Pine Wood")}},
    {{"Counterweight", "Mechanism", 1, Shape::block, 0x4F5866, 0x363C46}, "9", 1, {P("Lead Bar", 10)}},
    {{"Gate Trigger", "Mechanism", 2, Shape::lever, 0xD8B040, 0x40A040}, "9", 1,
     {U("Any Pressure Plate"), P("Brass Bar", 2)}},
};

// Tools.
const std::vector<Made> kWorkshopTools = {
    {{"Grappling Hook", "Tool", 2, Shape::hook, 0x8A8F98, 0x5A5F66}, "9", 1, {P("Iron Bar", 4), P("Chain", 3)}},
    {{"Twin Hook", "Tool", 3, Shape::hook, 0x9AA4B0, 0x5E6874}, "9", 1, {P("Grappling Hook", 1), P("Steel Bar", 6)}},
    {{"Gem Hook", "Tool", 3, Shape::hook, 0xE0203A, 0x5A5F66}, "9", 1, {U("Any Gem"), P("Grappling Hook", 1)}},
    {{"Wrench", "Tool", 1, Shape::wrench, 0xD8B040, 0x806020}, "9", 1, {P("Brass Bar", 6)}},
    {{"Snips", "Tool", 1, Shape::wrench, 0x9AA4B0, 0xE02020}, "9", 1, {P("Steel Bar", 4)}},
    {{"Forge Tongs", "Tool", 3, Shape::wrench, 0x5E6874, 0xE05020}, "9", 1,
     {U("Smiths Tongs"), P("Steel Bar", 5)}},
    {{"Multitool", "Tool", 3, Shape::wrench, 0xD8B040, 0x9AA4B0}, "9", 1, {P("Wrench", 1), P("Snips", 1)}},
    {{"Enchanted Ink", "Crafting material", 4, Shape::potion, 0x8040F0, 0x202020}, "9", 1,
     {U("Wizards Ink"), P("Arcane Crystal", 1)}},
    {{"Minecart", "Minecart", 2, Shape::minecart, 0x8A8F98, 0x4F5866}, "9", 1,
     {P("Iron Bar", 10), P("Brass Bar", 2)}},
    {{"Prospector Helmet", "Armor", 2, Shape::helmet, 0xE8C040, kFlame}, "9", 1,
     {P("Iron Helmet", 1), P("Candle", 1)}},
    {{"Sea Helm", "Armor", 2, Shape::helmet, 0xB08D57, kGlass}, "9", 1,
     {P("Copper Helmet", 1), P("Glass", 4), P("Breath Charm", 1)}},
    {{"Clockwork Music Box", "Miscellaneous", 2, Shape::music_box, 0x9C6B3C, 0xD8B040}, "9", 1,
     {P("Tinker's Gear", 2), W(6, "Maple Wood")}},
    {{"Timer Box", "Mechanism", 2, Shape::clock, 0xD8B040, 0xC87533}, "9", 1,
     {P("Copper Pocket Watch", 1), P("Tinker's Gear", 1)}},
    {{"Paint Sprayer", "Tool", 2, Shape::gun, 0xD8B040, 0xE02020}, "9", 1,
     {P("Brass Bar", 4), P("Glass Vial", 2)}},
    {{"Auto Reeler", "Tool", 3, Shape::fishing_rod, 0x90C050, 0xD8B040}, "9", 1,
     {P("Bamboo Rod", 1), P("Tinker's Gear", 2)}},
    {{"Gem Detector", "Informational", 3, Shape::gadget, 0xE8F4FF, 0x404048}, "9", 1,
     {P("Ore Detector", 1), P("Diamond", 2)}},
    {{"Pocket Chronometer", "Informational", 3, Shape::clock, 0xE8C040, 0xF0F0F0}, "9", 1,
     {P("Gold Pocket Watch", 1), P("Tinker's Gear", 1)}},
    {{"Sonar Buoy", "Informational", 2, Shape::gadget, 0xE02020, 0x60B0F0}, "9", 1,
     {P("Depth Gauge", 1), P("Tinker's Gear", 1)}},
    {{"Clockwork Owl", "Light_Pet", 3, Shape::bird, 0xD8B040, 0x60E0F0}, "9", 1,
     {P("Tinker's Gear", 4), P("Brass Bar", 6), P("Glowcap", 2)}},
};

// The workshop tables whose rows carry recipes. kWorkshopBases stays out of this list because its
// rows are of type Def, with no station, result or ingredients, and go through add instead of
// make_all.
const std::vector<Made>* const kWorkshop[] = {&kWorkshopAccessories, &kWorkshopGadgets, &kWorkshopMechanisms,
                                              &kWorkshopTools};

// Registers the found pieces, then what is combined from them. A combination can feed a further
// one: Voyager Boots need Wayfarer Boots, Mariner Fins and Skyward Cape. Traced back, that is
// seven pieces of kWorkshopBases, four for the Wayfarer Boots, two for the fins and one for the
// cape, plus a drop slot of 10 Cloud Wisp.
void workshop(Registry& r) {
  // These rows get no recipe. If one is to become craftable, it has to leave kWorkshopBases when
  // it enters a Made table, or the second add of the same name ends the program.
  for (const Def& d : kWorkshopBases) add(r, d);
  // Some rows fix one ingredient and leave the other open. Lava Walkers keep their Magma Treads,
  // while the 10 Obsidian beside them come from F and are marked flex, so a later stage may put
  // another loot material in that slot. An ingredient that must stay as written needs P.
  for (const std::vector<Made>* family : kWorkshop) make_all(r, *family);
}

// Registers the endgame gear, at tier 10 but for the Astral Compass at 9. Seven single items come
// from a plain list, then four sets of six pieces are built from a small table, 31 items in all. A
// change to the pattern of the sets is thus made once in the loop and not four times.
void manipulator(Registry& r) {
  // The primary colour of the Celestium tools and the secondary colour of all pieces in the four
  // shard sets. ammunition writes the same value, 0x60E0F0, for the Celestium Bullet and the
  // Celestium Arrow, so those two need the same edit to stay in step.
  constexpr uint32_t kCel = 0x60E0F0;
  // The darker secondary colour of the five Celestium items in the list below. The shard sets do
  // not use it.
  constexpr uint32_t kCelTrim = 0x2080A0;
  // These items follow no shared pattern, so each is written out. The Crown of Stars takes 5 of
  // each of the four shards, 20 in total, and so draws on the materials of all four sets. The
  // Astral Compass joins a crafted Explorer Gadget from the workshop with a Star Chart from
  // kWorkshopBases.
  make_all(r, {
      {{"Celestium Pickaxe", "Tool", 10, Shape::pickaxe, kCel, kCelTrim}, "19", 1, {P("Celestium Bar", 12)}},
      {{"Celestium Auger", "Tool", 10, Shape::drill, kCel, kCelTrim}, "19", 1, {P("Celestium Bar", 12)}},
      {{"Celestium Battleaxe", "Weapon", 10, Shape::axe, kCel, kCelTrim}, "19", 1, {P("Celestium Bar", 14)}},
      {{"Celestium Hammer", "Tool", 10, Shape::hammer, kCel, kCelTrim}, "19", 1, {P("Celestium Bar", 14)}},
      {{"Celestium Hook", "Tool", 10, Shape::hook, kCel, kCelTrim}, "19", 1,
       {P("Celestium Bar", 10), P("Chain", 4)}},
      {{"Crown of Stars", "Summoning", 10, Shape::summon_orb, 0xFFFFFF, kCel}, "19", 1,
       {P("Aurora Shard", 5), P("Tempest Shard", 5), P("Abyssal Shard", 5), P("Radiant Shard", 5)}},
      {{"Astral Compass", "Informational", 9, Shape::gadget, kCel, 0xF0E8A0}, "19", 1,
       {P("Explorer Gadget", 1), P("Star Chart", 1)}},
  });
  // One row describes one themed set: two weapons, three pieces of armour and a pair of wings. It
  // holds only what differs from set to set. The amounts, the station, the tier and the shapes of
  // armour and wings are written once in the loop below.
  struct Set {
    // The ingredient that all six pieces share, spelled as kLootMaterials registers it, since P
    // makes it a linked ingredient. A full set takes 95 shards: 18 for each weapon, 10, 20 and 15
    // for the armour and 14 for the wings.
    const char* shard;
    // Stands before a space and the word of the piece, so "Tempest" and "Vest" give "Tempest
    // Vest". Each row needs a prefix of its own, because all sets add a piece ending in "Wings"
    // and a shared prefix would produce that name twice.
    const char* prefix;
    // The primary colour of all six pieces. It repeats the primary colour of the row's shard in
    // kLootMaterials, so a new shade has to be entered in both places. Tempest and Radiant also
    // appear with theirs in ammunition.
    uint32_t color;
    // The first index picks the weapon and goes together with the same index in shapes. The word
    // at [w][0] ends the item's name.
    const char* weapons[2][2];  // word and shape key
    // Runs parallel to weapons: shapes[0] belongs to the first weapon and shapes[1] to the second.
    // In the Abyssal row the Staff gets Shape::staff and the Codex gets Shape::tome, so reordering
    // one array means reordering the other.
    Shape shapes[2];
    // Only the word varies; Helm, Visor, Hood and Crown all get Shape::helmet. The three armour
    // words must not be set words. A name ending in "Armor" would be taken for a set entry because
    // the type is Armor, and then refused for its capital letter.
    const char* head;
    // The shape is fixed here as well, so the Abyssal Robe is a Shape::breastplate, unlike the
    // Silk Robe from the loom, which has Shape::robe.
    const char* body;
    // The finished name must be free in the whole registry, not just among the sets. "Boots" would
    // not do in the Tempest row, because the workshop already registers Tempest Boots.
    const char* legs;
  };
  // The values are matched to the fields of Set by position, so a field added in the middle of the
  // struct shifts the meaning of what follows it in each row. A further row adds six items and
  // needs its shard in kLootMaterials.
  const Set sets[] = {
      {"Aurora Shard", "Aurora", 0x60F0A0, {{"Blade", ""}, {"Partisan", ""}}, {Shape::broadsword, Shape::spear},
       "Helm", "Breastplate", "Leggings"},
      {"Tempest Shard", "Tempest", 0x4080FF, {{"Longbow", ""}, {"Launcher", ""}}, {Shape::bow, Shape::gun},
       "Visor", "Vest", "Greaves"},
      {"Abyssal Shard", "Abyssal", 0x6020A0, {{"Staff", ""}, {"Codex", ""}}, {Shape::staff, Shape::tome},
       "Hood", "Robe", "Trousers"},
      {"Radiant Shard", "Radiant", 0xFFD040, {{"Scepter", ""}, {"Lash", ""}}, {Shape::wand, Shape::whip},
       "Crown", "Mantle", "Sabatons"},
  };
  // Each pass adds the two weapons, then head, body, legs and wings, so the six pieces of a set
  // stay together in the registry.
  for (const Set& s : sets) {
    // This has to be a std::string, because the names below are joined with + and two plain
    // character pointers cannot be added.
    std::string p = s.prefix;
    // The bound 2 is the fixed size of both weapons and shapes, so a third weapon means changing
    // all three places and adding a value to each row.
    for (int w = 0; w < 2; ++w) {
      // add returns a reference to the stored item, and craft fills in the recipe within the same
      // statement. No reference is held until the next add, so it does not matter whether the
      // registry moves its items as it grows. Weapons cost shards and no bars. In the Aurora row,
      // w = 0 gives the Aurora Blade, a broadsword, and w = 1 the Aurora Partisan, a spear.
      craft(r.add(p + " " + s.weapons[w][0], "Weapon", 10, s.shapes[w], s.color, kCel), "19", 1,
            {P(s.shard, 18)});
    }
    // The armour is paid in shards and Celestium Bars at 5 to 4 throughout: 10 and 8 here, 20 and
    // 16 for the body, 15 and 12 for the legs. Changing one number alone breaks that ratio.
    craft(r.add(p + " " + s.head, "Armor", 10, Shape::helmet, s.color, kCel), "19", 1,
          {P(s.shard, 10), P("Celestium Bar", 8)});
    // The dearest piece, at twice the cost of the head. The three armour pieces together take 45
    // shards and 36 bars.
    craft(r.add(p + " " + s.body, "Armor", 10, Shape::breastplate, s.color, kCel), "19", 1,
          {P(s.shard, 20), P("Celestium Bar", 16)});
    // One and a half times the cost of the head, midway between head and body.
    craft(r.add(p + " " + s.legs, "Armor", 10, Shape::greaves, s.color, kCel), "19", 1,
          {P(s.shard, 15), P("Celestium Bar", 12)});
    // Wings are an Accessory, so rank_score lifts them by 100 as it does the weapons, while the
    // armour of the set gets no such lift. Without a bonus that makes 10 * 1000 + 150 + 100 =
    // 10250 for the wings against 10150 for the armour, before the part taken from the name's
    // hash. Their 14 shards and 10 bars do not follow the 5 to 4 ratio.
    craft(r.add(p + " Wings", "Accessory", 10, Shape::wings, s.color, kCel), "19", 1,
          {P(s.shard, 14), P("Celestium Bar", 10)});
  }
}

// Registers simple goods, the coins above copper, small pets and the boss summons. Several rows
// are steps towards other recipes: Torches go into the Furnace, the Campfire and the gem torches,
// Rope into the Loom, Chain into the Sawmill and the Grappling Hook. A changed yield here
// therefore changes what those really cost.
void by_hand(Registry& r) {
  // The number before the ingredients is what one crafting yields, so one Iron Bar gives 10 Chain
  // and the Sawmill's single Chain costs a tenth of a bar. Coins climb in steps of 100, which
  // makes a Platinum Coin worth 100 * 100 * 100 = 1,000,000 Copper Coins. The Monument of Coins
  // asks for 3996 Gold Coins, as much as 39 Platinum Coins and 96 Gold Coins.
  make_all(r, {
      {{"Torch", "Light Source", 0, Shape::torch, 0x9C6B3C, kFlame}, "", 5, {P("Coal", 1), W(1, "Pine Wood")}},
      {{"Marrow Torch", "Light Source", 1, Shape::torch, 0xE8E0C8, 0x80FF80}, "", 5, {P("Torch", 5), P("Bone", 1)}},
      {{"Candle", "Furniture", 0, Shape::candle, 0xF0D080, kFlame}, "", 1, {P("Beeswax", 2)}},
      {{"Glass Platform", "Furniture", 0, Shape::platform, 0xC8E8F0, 0xFFFFFF}, "", 4, {P("Glass", 1)}},
      {{"Silver Coin", "Miscellaneous", 1, Shape::coin, 0xD0D4DC, 0x9098A8}, "", 1, {P("Copper Coin", 100)}},
      {{"Gold Coin", "Miscellaneous", 3, Shape::coin, 0xE8C040, 0xA87E18}, "", 1, {P("Silver Coin", 100)}},
      {{"Platinum Coin", "Miscellaneous", 6, Shape::coin, 0xC8DCE8, 0x8CA0B0}, "", 1, {P("Gold Coin", 100)}},
      {{"Gunpowder", "Crafting material", 2, Shape::powder, 0x404040, 0xE8E040}, "", 10,
       {P("Sulfur", 1), P("Saltpeter", 1), P("Charcoal", 1)}},
      {{"Rope", "Crafting material", 0, Shape::thread, 0xC8A060, 0x8B5A2B}, "", 10, {P("Flax", 2)}},
      {{"Chain", "Crafting material", 1, Shape::thread, 0x8A8F98, 0x5A5F66}, "", 10, {P("Iron Bar", 1)}},
      {{"Campfire", "Furniture", 0, Shape::torch, 0x8B5A2B, 0xF06020}, "", 1, {U("Any Wood"), P("Torch", 2)}},
      {{"Jack-o'-Lantern", "Furniture", 1, Shape::lamp, 0xE88020, kFlame}, "", 1, {P("Pumpkin", 1), P("Torch", 1)}},
      {{"Bamboo Torch", "Furniture", 1, Shape::torch, 0x90C050, kFlame}, "", 1, {P("Bamboo", 4), P("Torch", 1)}},
      {{"Bamboo Rod", "Tool", 0, Shape::fishing_rod, 0x90C050, 0xF4F0E8}, "", 1,
       {P("Bamboo", 8), P("Silk", 2), U("Any Feather")}},
      {{"Willow Rod", "Tool", 2, Shape::fishing_rod, 0x8F9A5B, 0xF4F0E8}, "", 1,
       {P("Willow Wood", 8), P("Silk", 2), U("Any Feather")}},
      {{"Rope Ladder", "Furniture", 0, Shape::platform, 0xC8A060, 0x8B5A2B}, "", 1, {P("Rope", 5), W(3, "Birch Wood")}},
      {{"Straw Hat", "Vanity", 0, Shape::hat, 0xE0C860, 0xA08030}, "", 1, {P("Hay", 6)}},
      {{"Fur Hat", "Vanity", 1, Shape::hat, 0xA08060, 0x705030}, "", 1, {P("Fur", 4)}},
      {{"Seashell Necklace", "Vanity", 1, Shape::amulet, 0xF0D0C0, 0xC87533}, "", 1, {P("Seashell", 6)}},
      {{"Pinecone Wreath", "Furniture", 0, Shape::banner, 0x40A040, 0x8A6040}, "", 1, {P("Pinecone", 8)}},
      {{"Insect Net", "Tool", 0, Shape::net, 0xE0D4B8, 0x90C050}, "", 1, {P("Linen", 4), U("Any Wood")}},
      {{"Bowstring", "Crafting material", 0, Shape::thread, 0xE8E8E8, 0x8B5A2B}, "", 1, {P("Flax", 3)}},
      {{"Fertilizer", "Miscellaneous", 0, Shape::powder, 0x8B5A2B, 0xE8E0C8}, "", 1,
       {P("Bone", 2), P("Dirt Block", 2), U("Any Herb")}},
      {{"Bird Whistle", "Pet Summon", 1, Shape::summon_idol, 0x90C050, 0xF0F0F0}, "", 1,
       {U("Any Beak"), U("Any Feather")}},
      {{"Fish Bowl", "Pet Summon", 1, Shape::glass, 0xC8E8F0, 0xF08020}, "", 1, {U("Any Fish"), P("Glass", 4)}},
      {{"Butterfly Jar", "Light_Pet", 1, Shape::flask, 0xC8E8F0, 0xF070C0}, "", 1,
       {U("Any Critter"), P("Glass Vial", 1)}},
      {{"Firefly Jar", "Light_Pet", 1, Shape::flask, 0xC8E8F0, 0xE8F040}, "", 1,
       {U("Any Firefly"), P("Glass Vial", 1)}},
      {{"Herbal Salve", "Potion", 1, Shape::potion, 0x60B040, 0xE0D4B8}, "", 1,
       {U("Any Herb"), U("Any Flower"), P("Jar of Water", 1), P("Duneflower", 2)}},
      // Boss summons.
      {{"Hive Totem", "Summoning", 2, Shape::summon_idol, 0xF0B030, 0x202020}, "", 1,
       {P("Honeycomb", 10), P("Royal Jelly", 1)}},
      {{"Bone Totem", "Summoning", 2, Shape::summon_idol, 0xE8E0C8, 0x303030}, "", 1,
       {P("Bone", 30), U("Any Fang")}},
      {{"Mire Lure", "Summoning", 2, Shape::summon_orb, 0x607030, 0xC04040}, "", 1,
       {P("Bogweed", 10), F("Raw Meat", 5), U("Any Fish")}},
      {{"Frost Idol", "Summoning", 3, Shape::summon_idol, 0xA0E0F0, 0xF8F8FF}, "", 1,
       {P("Frostleaf", 10), F("Ice Block", 20)}},
      {{"Ember Idol", "Summoning", 4, Shape::summon_idol, 0xE05020, 0x302840}, "", 1,
       {P("Emberite Bar", 5), P("Magma Core", 1)}},
      {{"Tidal Conch", "Summoning", 5, Shape::summon_orb, 0xF07060, 0x2050E0}, "", 1,
       {P("Coral", 15), F("Sapphire", 2)}},
      {{"Clockwork Heart", "Summoning", 6, Shape::summon_orb, 0xD8B040, 0xD8D8E0}, "", 1,
       {P("Brass Bar", 10), F("Quicksilver", 5)}},
      {{"Hydra Bloom", "Summoning", 7, Shape::flower, 0x40B040, 0xC0C8FF}, "", 1,
       {P("Moonbloom", 5), P("Verdite Bar", 3)}},
      {{"Void Beacon", "Summoning", 8, Shape::summon_orb, 0x301040, 0xA040E0}, "", 1,
       {P("Void Essence", 6), P("Voidsteel Bar", 3)}},
  });
}

// Ammunition, made by hand in stacks.
void ammunition(Registry& r) {
  // A shorter row than Made. The type, the secondary colour and the station are the same for all
  // ammunition and are supplied once in the loop below.
  struct Ammo {
    // Other rows rely on some of these spellings. Lead Shot, Fletched Arrow, Iron Bolt and Bog
    // Dart are ingredients further down the list, so renaming one of them means changing those
    // rows as well.
    const char* name;
    // Independent of the stack size: a Snowball has tier 0 and comes 333 at a time, a Tempest
    // Bullet has tier 10 and comes 150 at a time. The tier is also the heaviest part of
    // rank_score.
    int tier;
    // Need not match the last word of the name. The bolts use Shape::arrow, the Iron Nail uses
    // Shape::dart and the Snowball uses Shape::bullet.
    Shape shape;
    // Becomes the primary colour. The secondary is the same light grey, 0xE0E0E0, for the whole
    // list.
    uint32_t color;
    // The number of pieces from one crafting. Where a row improves existing ammunition, it equals
    // the number put in, so improving never multiplies the stock: 70 Lead Shot and one Emberite
    // Bar give 70 Emberite Shot. In such rows the two numbers have to be changed together.
    int result;
    // The amounts need not fit whole batches of the plain ammunition. Lead Shot comes 50 at a
    // time, so the 70 for Emberite Shot take two batches and leave 30, while the 100 for Void
    // Bullets use up two batches exactly.
    std::vector<Pair> pairs;
  };
  // Plain kinds are made straight from materials. Improved kinds take a plain kind and a single
  // unit of something better, so the tier of that one unit counts and not its amount. For 150
  // Celestium Arrows that means 150 Fletched Arrows, or 10 batches of 15, and one Celestium Bar.
  const std::vector<Ammo> list = {
      {"Fletched Arrow", 0, Shape::arrow, 0x9C6B3C, 15, {P("Wood", 1), P("Flint", 1)}},
      {"Bone-Tipped Arrow", 1, Shape::arrow, 0xE8E0C8, 15, {P("Bone", 1), F("Feather", 1)}},
      {"Pebble Shot", 0, Shape::bullet, 0x808080, 15, {P("Stone Block", 1)}},
      {"Bog Dart", 1, Shape::dart, 0x60C020, 20, {P("Bogweed", 1), P("Feather", 1)}},
      {"Fire Arrow", 1, Shape::arrow, 0xF06020, 25, {P("Fletched Arrow", 25), P("Torch", 1)}},
      {"Frost Arrow", 2, Shape::arrow, 0xA0E0FF, 25, {P("Fletched Arrow", 25), P("Frost Gel", 1)}},
      {"Toxic Arrow", 2, Shape::arrow, 0x60C020, 25, {P("Fletched Arrow", 25), P("Venom Sac", 1)}},
      {"Sparking Arrow", 3, Shape::arrow, 0xF0E040, 35, {P("Fletched Arrow", 35), P("Quicksilver", 1)}},
      {"Lead Shot", 1, Shape::bullet, 0x4F5866, 50, {P("Lead Bar", 1), P("Gunpowder", 1)}},
      {"Copper Shot", 0, Shape::bullet, 0xC87533, 50, {P("Copper Bar", 1)}},
      {"Silver Shot", 2, Shape::bullet, 0xD0D4DC, 50, {P("Silver Bar", 1)}},
      {"Iron Bolt", 1, Shape::arrow, 0x8A8F98, 50, {P("Iron Bar", 1)}},
      {"Steel Bolt", 2, Shape::arrow, 0x9AA4B0, 50, {P("Steel Bar", 1)}},
      {"Bronze Bolt", 1, Shape::arrow, 0xB08D57, 50, {P("Bronze Bar", 1)}},
      {"Gold Bullet", 3, Shape::bullet, 0xE8C040, 50, {P("Gold Bar", 1)}},
      {"Emberite Shot", 4, Shape::bullet, 0xE0502A, 70, {P("Lead Shot", 70), P("Emberite Bar", 1)}},
      {"Frostite Bolt", 7, Shape::arrow, 0x90D8F8, 70, {P("Iron Bolt", 70), P("Frostite Bar", 1)}},
      {"Mythril Bullet", 5, Shape::bullet, 0x4FC8B0, 70, {P("Lead Shot", 70), P("Mythril Bar", 1)}},
      {"Orichalcum Bullet", 5, Shape::bullet, 0xE070C0, 100, {P("Lead Shot", 100), P("Orichalcum Bar", 1)}},
      {"Adamantite Arrow", 6, Shape::arrow, 0xC0303A, 100, {P("Fletched Arrow", 100), P("Adamantite Bar", 1)}},
      {"Titanium Bolt", 6, Shape::arrow, 0x7A8890, 100, {P("Iron Bolt", 100), P("Titanium Bar", 1)}},
      {"Verdite Dart", 7, Shape::dart, 0x40B040, 100, {P("Bog Dart", 100), P("Verdite Bar", 1)}},
      {"Void Bullet", 8, Shape::bullet, 0x503070, 100, {P("Lead Shot", 100), P("Voidsteel Bar", 1)}},
      {"Starmetal Arrow", 9, Shape::arrow, 0xF0E8A0, 100, {P("Fletched Arrow", 100), P("Starmetal Bar", 1)}},
      {"Celestium Bullet", 10, Shape::bullet, 0x60E0F0, 150, {P("Lead Shot", 150), P("Celestium Bar", 1)}},
      {"Celestium Arrow", 10, Shape::arrow, 0x60E0F0, 150, {P("Fletched Arrow", 150), P("Celestium Bar", 1)}},
      {"Tempest Arrow", 10, Shape::arrow, 0x4080FF, 150, {P("Fletched Arrow", 150), P("Tempest Shard", 1)}},
      {"Tempest Bullet", 10, Shape::bullet, 0x4080FF, 150, {P("Lead Shot", 150), P("Tempest Shard", 1)}},
      {"Radiant Dart", 10, Shape::dart, 0xFFD040, 150, {P("Bog Dart", 150), P("Radiant Shard", 1)}},
      {"Iron Nail", 2, Shape::dart, 0x8A8F98, 200, {P("Iron Bar", 1)}},
      {"Snowball", 0, Shape::bullet, 0xF8F8FF, 333, {P("Snow Block", 1)}},
      {"Seed Pellet", 0, Shape::seed, 0xA08030, 333, {P("Acorn", 1)}},
  };
  // Taken by reference because each row owns a vector of ingredients, which would otherwise be
  // copied for the loop and then again for craft.
  for (const Ammo& a : list) {
    // The list is const, so a.pairs is copied into craft's parameter and moved from there into the
    // item. The name is copied by add too, so nothing in the registry depends on the list once
    // this function returns.
    craft(r.add(a.name, "Ammunition", a.tier, a.shape, a.color, 0xE0E0E0), "", a.result, a.pairs);
  }
}

// Turns 5 plain Torches and one gem into 5 gem torches, for each of seven gems. One Torch goes in
// for each torch that comes out, as with the Marrow Torch, so only the cost of the gem is spread
// over the five.
void gem_torches(Registry& r) {
  // The primary colour 0x9C6B3C is that of the plain Torch, and the colour of the gem takes the
  // place of kFlame as the secondary. The tiers run from 1 for Amethyst and Topaz to 3 for Ruby
  // and Diamond.
  const Def gems[] = {
      {"Amethyst Torch", "Light Source", 1, Shape::torch, 0x9C6B3C, 0xA040E0},
      {"Topaz Torch", "Light Source", 1, Shape::torch, 0x9C6B3C, 0xF0B020},
      {"Sapphire Torch", "Light Source", 2, Shape::torch, 0x9C6B3C, 0x2050E0},
      {"Emerald Torch", "Light Source", 2, Shape::torch, 0x9C6B3C, 0x20C060},
      {"Ruby Torch", "Light Source", 3, Shape::torch, 0x9C6B3C, 0xE0203A},
      {"Amber Torch", "Light Source", 2, Shape::torch, 0x9C6B3C, 0xE89020},
      {"Diamond Torch", "Light Source", 3, Shape::torch, 0x9C6B3C, 0xE8F4FF},
  };
  // Runs parallel to gems, position by position: entry 4 is "Ruby" and gems[4] is the Ruby Torch.
  // If the two orders drift apart, a torch silently gets the wrong gem in its recipe, because
  // nothing compares the names.
  const char* gem_names[] = {"Amethyst", "Topaz", "Sapphire", "Emerald", "Ruby", "Amber", "Diamond"};
  // The 7 is the length of both arrays. A new gem needs an entry in each and a higher bound, and a
  // bound beyond either length would read past its end.
  for (int i = 0; i < 7; ++i) craft(add(r, gems[i]), "", 5, {P("Torch", 5), P(gem_names[i], 1)});
}

}  // namespace

// The one function here that other source files can call; the rest sits in the unnamed namespace.
// A step may name ingredients that a later step registers, so the order of the calls decides only
// where the items stand in the registry. Names must be unique across all steps. Items that reach
// assign_rarities count towards its fixed total of 2153, so adding or dropping a row there calls
// for a matching change to the quotas or to the other items.
void build_special(Registry& r) {
  loot_materials(r);
  // Brings in the first stations as well, among them the Work Bench, the Furnace, the Sawmill and
  // the Loom, which is why station_items lists only the further ones.
  stations_work(r);
  hide_and_bone(r);
  station_items(r);
  workshop(r);
  manipulator(r);
  by_hand(r);
  ammunition(r);
  gem_torches(r);
}

}  // namespace catalogue::generator
