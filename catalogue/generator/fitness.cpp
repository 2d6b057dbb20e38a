// Which ingredients fit a result as a player reads the recipe: a material
// is sorted into a kind by its name (the last word says what part of a
// beast or what form of a metal it is), and a result takes the kinds that
// its name, its kind and its look suggest.

#include <set>
#include <string>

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

int material_kind(const Item& it) {
  const std::string& n = it.name;
  const std::string w = last_word(n);
  // Named exceptions first: what the last word would misread.
  if (in(n, {"Rope", "Chain", "Gel", "Frost Gel", "Rose Gel", "Resin", "Tar", "Sinew", "Bowstring"})) return kBinder;
  if (in(n, {"Bent Horseshoe Nail", "Swamp Gas Jar", "Owl Pellet", "Tattered Cloth"})) return kJunk;
  if (in(n, {"Tinker's Gear", "Ancient Cog"})) return kGear;
  if (in(n, {"Aurora Shard", "Tempest Shard",  "Abyssal Shard", "Radiant Shard", "Stardust",       "Ghostly Residue",
             "Frozen Tear",  "Molten Droplet", "Void Pearl",    "Wyrm Heart",    "Drake Heart",    "Sunstone",
             "Sun Crystal",  "Cloud Wisp",     "Wizard's Ink",  "Enchanted Ink", "Arcane Crystal", "Magma Core",
             "Moonsilver",   "Phoenix Ash",    "Moth Dust",     "Sprite Dust",   "Golem Core",     "Wraith Wisp",
             "Thunder Egg",  "Rune Stone",     "Royal Jelly",   "Quicksilver"})) {
    return kEssence;
  }
  if (in(n,
         {"Coal", "Sulfur", "Saltpeter", "Cinnabar", "Brimstone", "Obsidian", "Flint", "Coral", "Salt", "Chalk", "Talc",
          "Soot", "Peat", "River Clay", "Charcoal", "Mortar", "Gunpowder", "Golem Shard", "Gargoyle Chip"})) {
    return kStone;
  }
  if (in(n, {"Leather", "Fur", "Wool"})) return kHide;
  if (in(n, {"Silk", "Linen", "Felt", "Velvet", "Sailcloth", "Shadow Silk", "Silk Cocoon", "Flax"})) return kCloth;
  if (in(n, {"Feather", "Storm Feather"})) return kFeather;
  if (in(n, {"Bone", "Ivory", "Shark Tooth", "Titan Knuckle"})) return kBone;
  if (in(n, {"Seashell", "Tortoise Scute"})) return kScale;
  if (in(n, {"Venom Sac", "Cobra Venom"})) return kVenom;
  if (in(n, {"Raw Meat", "Ink Sac", "Firefly", "Glowworm", "Spore Sac", "Honeycomb", "Beeswax"})) {
    return kCreature;
  }
  if (in(n, {"Glass", "Glass Vial", "Stained Glass", "Crystal Glass", "Tinted Glass", "Sea Glass", "Lava Glass"})) {
    return kGlass;
  }
  if (in(n, {"Bog Iron", "Lodestone"})) return kMetal;
  if (!metal_word(n).empty() && in(w, {"Bar", "Ore", "Nugget", "Scrap", "Filings"})) return kMetal;
  if (it.type == "Ore") return kMetal;
  if (it.type == "Gem" || in(w, {"Dust", "Quartz", "Mica", "Onyx", "Opal", "Jet", "Garnet", "Jade", "Pearl"}) ||
      (w == "Shard" && !it.beast_part)) {
    return kGem;
  }
  if (it.type == "Block" || it.type == "Brick") return kStone;
  if (in(w, {"Essence", "Wisp", "Core"})) return kEssence;
  // Parts of beasts, by the part.
  if (in(w, {"Pelt", "Hide", "Skin", "Fleece", "Shroud"})) return kHide;
  if (in(w, {"Scale", "Shell", "Husk", "Scute", "Fin"})) return kScale;
  if (in(w, {"Fang", "Tooth", "Claw", "Horn", "Tusk", "Antler", "Talon", "Spine", "Stinger", "Mandible", "Blade",
             "Beak"})) {
    return kBone;
  }
  if (in(w, {"Wing"})) return kWing;
  if (in(w, {"Eye", "Heart"})) return kEye;
  if (in(w, {"Extract", "Powder"})) return kPlant;
  if (it.beast_part) return kCreature;  // eyes, ears, legs, tails, eggs, ink and the like
  switch (it.shape) {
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
      case Shape::robe:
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
