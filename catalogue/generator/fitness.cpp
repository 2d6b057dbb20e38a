// Which ingredients fit a result as a player reads the recipe: a material
// is sorted into a kind by its name (the last word says what part of a
// beast or what form of a metal it is), and a result takes the kinds that
// its name, its kind and its look suggest.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

bool starts_with_word(const std::string& name, const std::string& stem) {
  if (name == stem) return true;
  return name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 && name[stem.size()] == ' ';
}

std::string last_word(const std::string& s) {
  const size_t sp = s.rfind(' ');
  return sp == std::string::npos ? s : s.substr(sp + 1);
}

bool in(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (s == w) return true;
  }
  return false;
}

// The metals whose forms (bars, ores, nuggets, scraps, filings) are named
// after them, and what the alloys are made of.
const char* const kMetals[] = {"Copper",     "Tin",        "Bronze",   "Iron",    "Lead",     "Silver",
                               "Steel",      "Gold",       "Platinum", "Brass",   "Emberite", "Mythril",
                               "Orichalcum", "Adamantite", "Titanium", "Verdite", "Frostite", "Voidsteel",
                               "Starmetal",  "Celestium",  "Zinc",     "Void"};

bool alloy_of(const std::string& alloy, const std::string& metal) {
  if (alloy == "Bronze") return metal == "Copper" || metal == "Tin";
  if (alloy == "Brass") return metal == "Copper" || metal == "Zinc";
  if (alloy == "Steel") return metal == "Iron";
  if (alloy == "Voidsteel") return metal == "Void";
  if (alloy == "Celestium") return metal == "Starmetal";
  return false;
}

// Nuggets, scraps and filings: what is left of a metal, not worked into bars.
bool raw_bits(const std::string& name) {
  const std::string w = last_word(name);
  return w == "Nugget" || w == "Scrap" || w == "Filings" || name == "Bog Iron" || name == "Lodestone";
}

}  // namespace

std::string metal_word(const std::string& name) {
  for (const char* m : kMetals) {
    if (starts_with_word(name, m) && name != m) return m;
  }
  return "";
}

namespace {

// Materials whose name says their kind better than its last word would.
const std::map<std::string, int> kKindByName = [] {
  std::map<std::string, int> m;
  const std::pair<int, std::vector<const char*>> rows[] = {
      {kBinder, {"Rope", "Chain", "Gel", "Frost Gel", "Rose Gel", "Resin", "Tar", "Sinew", "Bowstring"}},
      {kJunk, {"Bent Horseshoe Nail", "Swamp Gas Jar", "Owl Pellet", "Tattered Cloth"}},
      {kGear, {"Tinker's Gear", "Ancient Cog"}},
      {kEssence, {"Aurora Shard", "Tempest Shard", "Abyssal Shard", "Radiant Shard", "Stardust", "Ghostly Residue",
                  "Frozen Tear", "Molten Droplet", "Void Pearl", "Wyrm Heart", "Drake Heart", "Sunstone",
                  "Sun Crystal", "Cloud Wisp", "Wizard's Ink", "Enchanted Ink", "Arcane Crystal", "Magma Core",
                  "Moonsilver", "Phoenix Ash", "Moth Dust", "Sprite Dust", "Golem Core", "Wraith Wisp",
                  "Thunder Egg", "Rune Stone", "Royal Jelly", "Quicksilver"}},
      {kStone, {"Coal", "Sulfur", "Saltpeter", "Cinnabar", "Brimstone", "Obsidian", "Flint", "Coral", "Salt", "Chalk",
                "Talc", "Soot", "Peat", "River Clay", "Charcoal", "Mortar", "Gunpowder", "Golem Shard",
                "Gargoyle Chip"}},
      {kHide, {"Leather", "Fur", "Wool"}},
      {kCloth, {"Silk", "Linen", "Felt", "Velvet", "Sailcloth", "Shadow Silk", "Silk Cocoon", "Flax"}},
      {kFeather, {"Feather", "Storm Feather"}},
      {kBone, {"Bone", "Ivory", "Shark Tooth", "Titan Knuckle"}},
      {kScale, {"Seashell", "Tortoise Scute"}},
      {kVenom, {"Venom Sac", "Cobra Venom"}},
      {kCreature, {"Raw Meat", "Ink Sac", "Firefly", "Glowworm", "Spore Sac", "Honeycomb", "Beeswax"}},
      {kGlass, {"Glass", "Glass Vial", "Stained Glass", "Crystal Glass", "Tinted Glass", "Sea Glass", "Lava Glass"}},
      {kMetal, {"Bog Iron", "Lodestone"}},
  };
  for (const auto& [kind, names] : rows) {
    for (const char* n : names) m[n] = kind;
  }
  return m;
}();

// The last word of a material's name: the form of a gem, an essence, the
// part of a beast, what is pressed from a plant.
const std::map<std::string, int> kKindByLastWord = [] {
  std::map<std::string, int> m;
  const std::pair<int, std::vector<const char*>> rows[] = {
      {kGem, {"Dust", "Quartz", "Mica", "Onyx", "Opal", "Jet", "Garnet", "Jade", "Pearl"}},
      {kEssence, {"Essence", "Wisp", "Core"}},
      {kHide, {"Pelt", "Hide", "Skin", "Fleece", "Shroud"}},
      {kScale, {"Scale", "Shell", "Husk", "Scute", "Fin"}},
      {kBone, {"Fang", "Tooth", "Claw", "Horn", "Tusk", "Antler", "Talon", "Spine", "Stinger", "Mandible", "Blade",
               "Beak"}},
      {kWing, {"Wing"}},
      {kEye, {"Eye", "Heart"}},
      {kPlant, {"Extract", "Powder"}},
  };
  for (const auto& [kind, words] : rows) {
    for (const char* w : words) m[w] = kind;
  }
  return m;
}();

// The kind of a material that neither its name nor its last word tells, by
// its look.
int kind_by_look(Shape shape) {
  switch (shape) {
    case Shape::fish:
      return kFish;
    case Shape::log:
      return kWood;
    case Shape::herb:
    case Shape::flower:
    case Shape::mushroom:
    case Shape::seed:
    case Shape::food:
      return kPlant;
    case Shape::egg:
    case Shape::insect:
      return kCreature;
    case Shape::tome:
      return kPaper;
    default:
      return kOther;
  }
}

}  // namespace

int material_kind(const Item& it) {
  const auto named = kKindByName.find(it.name);
  if (named != kKindByName.end()) return named->second;
  const std::string w = last_word(it.name);
  if (!metal_word(it.name).empty() && in(w, {"Bar", "Ore", "Nugget", "Scrap", "Filings"})) return kMetal;
  if (it.type == "Ore") return kMetal;
  if (it.type == "Gem" || (w == "Shard" && !it.beast_part)) return kGem;
  if (it.type == "Block" || it.type == "Brick") return kStone;
  const auto by_word = kKindByLastWord.find(w);
  if (by_word != kKindByLastWord.end()) return by_word->second;
  if (it.beast_part) return kCreature;  // ears, legs, tails, eggs, ink and the like
  return kind_by_look(it.shape);
}

namespace {

bool is_material(const Item& it) {
  return it.type == "Crafting material" || it.type == "Ore" || it.type == "Gem" || it.type == "Block" ||
         it.type == "Brick";
}

// What a result takes besides its named material.
int wanted_kinds(const Item& r) {
  const std::string& t = r.type;
  const Shape s = r.shape;
  const bool metal = !metal_word(r.name).empty();
  const int magic = r.tier >= 5 ? kEssence : 0;  // great works are imbued
  const int always = kBinder | kWood | kPaper | kOther;
  if (r.name == "Leather") return kHide;  // tanned from pelts and hides
  if (t == "Ammunition") return always | kMetal | kFeather | kBone | kStone | kPlant | kGem | kEssence | kVenom;
  if (s == Shape::bow || s == Shape::crossbow || s == Shape::blowgun) return always | kMetal | kFeather | magic;
  if (t == "Weapon") {
    if (s == Shape::staff || s == Shape::wand) return always | kMetal | kGem | kEssence | kEye;
    if (s == Shape::tome) return always | kGem | kEssence | kPlant;
    if (s == Shape::whip) return always | kHide | kCloth | kMetal | magic;
    if (s == Shape::gun) return always | kMetal | kGear | magic;
    if (s == Shape::flask) return always | kPlant | kGlass | kEssence | kStone | kCreature | kVenom;
    return always | kMetal | magic | (metal ? 0 : kBone | kStone | kGem);
  }
  if (t == "Armor") return always | kMetal | kHide | kCloth | kScale | magic | (metal ? 0 : kGlass);
  if (t == "Tool") {
    if (s == Shape::fishing_rod) return always | kCloth | kFeather | kGear;
    if (s == Shape::bag || s == Shape::net) return always | kCloth | kHide | kMetal;
    return always | kMetal | magic | (metal ? 0 : kGear | kGlass | kGem);
  }
  if (t == "Accessory") {
    switch (s) {
      case Shape::amulet:
      case Shape::charm:
        return always | kGem | kEssence | kMetal | kScale | kBone | kEye;
      case Shape::ring:
      case Shape::gem:
      case Shape::emblem:
      case Shape::coin:
        return always | kGem | kEssence | kMetal;
      case Shape::lamp:
      case Shape::gadget:
      case Shape::clock:
        return always | kMetal | kGlass | kGem | kGear | magic;
      case Shape::wings:
      case Shape::wing:
      case Shape::insect_wing:
      case Shape::robe:
      case Shape::sash:
        return always | kHide | kCloth | kScale | kFeather | kWing | kEssence | kMetal;
      case Shape::boots:
        return always | kHide | kCloth | kScale | kEssence | kMetal | kStone;
      default:  // gloves, bags
        return always | kHide | kCloth | kScale | kEssence | kMetal;
    }
  }
  if (t == "Informational") return always | kMetal | kGlass | kGem | kGear | kEssence;
  if (t == "Mechanism" || t == "Minecart") return always | kMetal | kGlass | kGem | kGear | kStone | kCloth;
  if (t == "Potion" && s == Shape::flask) {
    return always | kPlant | kCreature | kEye | kVenom | kEssence | kStone | kGlass | kMetal;
  }
  if (t == "Potion") return always | kPlant | kCreature | kEye | kVenom | kFish | kEssence | kStone | kGlass | kGem;
  if (t == "Consumable") return always | kPlant | kCreature | kFish | kEssence | kStone | kGlass | kGem;
  if (t == "Summoning") return ~(kJunk | kFish);  // a boss is called with what it lives on
  if (t == "Pet Summon" || t == "Light_Pet" || t == "Critter") return ~(kJunk | kStone);
  return ~(kJunk | kFish);
}

}  // namespace

bool bulk_pair(const Item& result, const Item& in) {
  if (result.type == "Ammunition" || in.type == "Ammunition" || in.shape == Shape::coin) return true;
  if (in.type == "Block" || in.type == "Brick" || in.type == "Ore") return true;
  const int kind = material_kind(in);
  return kind == kWood || kind == kStone || in.name == "Bone";
}

bool ingredient_fits(const Item& result, const Item& in) {
  if (!is_material(in)) return true;  // a part, an upgrade's base, a light, a potion
  const std::string rm = metal_word(result.name), im = metal_word(in.name);
  const int kind = material_kind(in);
  if (kind == kMetal && !rm.empty() && !im.empty()) {
    // Metals stay in their own items, alloys aside.
    return rm == im || alloy_of(rm, im) || alloy_of(im, rm);
  }
  if (kind == kMetal && !rm.empty() && im.empty()) return false;        // bog iron in a silver blade
  if (kind == kMetal && rm.empty() && raw_bits(in.name)) return false;  // scraps of a metal only in its own items
  if (starts_with_word(result.name, in.name)) return true;              // the Bone Chair of Bone
  return (wanted_kinds(result) & kind) != 0;
}

}  // namespace catalogue::generator
