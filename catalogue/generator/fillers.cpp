// Uncrafted items: loot, merchants' goods, costumes, natural walls and the
// like. Every category is completed to its size from a pool of candidates;
// the pick balances the name lengths across the whole catalogue.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/generator/families.h"

namespace catalogue::generator {

namespace {

// A possible item, held as plain values. Nothing is registered until BandPick chooses it, and the
// category is not part of it: that is the key of the pool it lies in.
struct Cand {
  std::string name;
  int tier;
  Shape shape;
  uint32_t primary;
  uint32_t secondary;
  // Copied to the item when it is picked. Among the pools only creature_parts sets it; the default
  // lets the other builders leave it out of their braces.
  bool beast_part = false;
};

// The first half of a combined name, which also settles tier and colour. potion_pool uses the same
// type for its effects, where the word ends the name instead.
struct Look {
  const char* word;
  int tier;
  uint32_t color;
};

// The second half of a combined name, which settles the shape. In plain it is the whole name.
struct Noun {
  const char* word;
  Shape shape;
};

// Pairs every look with every noun, so the pool grows as a product: the 21 weapon looks and 32
// weapon nouns give 672 candidates. "Rusty" and "Cutlass" become "Rusty Cutlass" with the tier and
// colour of Rusty and the shape of Cutlass.
std::vector<Cand> combine(const std::vector<Look>& looks, const std::vector<Noun>& nouns, uint32_t secondary) {
  std::vector<Cand> out;
  for (const Look& l : looks) {
    for (const Noun& n : nouns) {
      out.push_back({std::string(l.word) + " " + n.word, l.tier, n.shape, l.color, secondary});
    }
  }
  return out;
}

// For names that stand alone: tier and colours come from the caller and are the same for the whole
// list.
std::vector<Cand> plain(const std::vector<Noun>& nouns, int tier, uint32_t color, uint32_t secondary) {
  std::vector<Cand> out;
  for (const Noun& n : nouns) out.push_back({n.word, tier, n.shape, color, secondary});
  return out;
}

// Tiers run from 0 to 9 and pass to every weapon built with the look, so moving one tier here
// moves up to 32 candidates.
const std::vector<Look> kWeaponLooks = {
    {"Rusty", 0, 0xA0603A},     {"Crude", 0, 0x8A7A6A},    {"Sturdy", 1, 0x8A8F98},  {"Jagged", 1, 0x9AA0A8},
    {"Barbed", 1, 0x7A8088},    {"Bone", 1, 0xE8E0C8},     {"Coral", 1, 0xF07060},   {"Venom", 2, 0x60C020},
    {"Thorned", 2, 0x409040},   {"Frozen", 2, 0xA0E0F0},   {"Sunlit", 2, 0xF0D020},  {"Tidal", 3, 0x2080C0},
    {"Crystal", 3, 0xE080F0},   {"Molten", 4, 0xE05020},   {"Cursed", 4, 0x603080},  {"Blessed", 4, 0xFFE080},
    {"Shadow", 5, 0x302040},    {"Storm", 6, 0x60A0FF},    {"Phantom", 6, 0xB0C0D0}, {"Dragonbone", 8, 0xD0C090},
    {"Eclipse", 9, 0x402060},
};
// Sickle, Machete and Cleaver are also in kToolWords, so a picked weapon that ends in one of them
// becomes a tool at the end of build_fillers.
const std::vector<Noun> kWeaponNouns = {
    {"Cutlass", Shape::sword},       {"Scimitar", Shape::sword},       {"Falchion", Shape::broadsword},
    {"Machete", Shape::sword},       {"Cleaver", Shape::axe},          {"Sickle", Shape::axe},
    {"Scythe", Shape::spear},        {"Halberd", Shape::spear},        {"Trident", Shape::spear},
    {"Harpoon", Shape::spear},       {"Javelin", Shape::spear},        {"Blowgun", Shape::blowgun},
    {"Musket", Shape::gun},          {"Pistol", Shape::gun},           {"Blunderbuss", Shape::gun},
    {"Boomerang", Shape::boomerang}, {"Shuriken", Shape::throwing_star}, {"Whip", Shape::whip},
    {"Flail", Shape::flail},         {"Morning Star", Shape::flail},   {"Club", Shape::hammer},
    {"Cudgel", Shape::hammer},       {"Maul", Shape::hammer},          {"Scepter", Shape::wand},
    {"Grimoire", Shape::tome},       {"Longbow", Shape::bow},          {"Shortbow", Shape::bow},
    {"Claymore", Shape::broadsword}, {"Knife", Shape::dagger},         {"Stiletto", Shape::dagger},
    {"Sling", Shape::whip},          {"Rod", Shape::staff},
};
// Bare nouns that feed the scarce bands of short names. Except for Mortar Tube they have at most
// eight characters and fall in band 0, which few of the combined names reach. Some words repeat
// kWeaponNouns; that does no harm, as "Sickle" and "Rusty Sickle" are different names.
const std::vector<Noun> kWeaponShort = {
    {"Cutlass", Shape::sword},   {"Rapier", Shape::sword},      {"Sickle", Shape::axe},   {"Scythe", Shape::spear},
    {"Trident", Shape::spear},   {"Harpoon", Shape::spear},     {"Javelin", Shape::spear}, {"Sling", Shape::whip},
    {"Blowgun", Shape::blowgun},     {"Musket", Shape::gun},        {"Pistol", Shape::gun},   {"Chakram", Shape::boomerang},
    {"Shuriken", Shape::throwing_star}, {"Whip", Shape::whip},  {"Flail", Shape::flail},  {"Club", Shape::hammer},
    {"Cudgel", Shape::hammer},   {"Katar", Shape::dagger},      {"Kukri", Shape::dagger}, {"Machete", Shape::sword},
    {"Cleaver", Shape::axe},     {"Halberd", Shape::spear},     {"Lance", Shape::spear},  {"Bardiche", Shape::axe},
    {"Longbow", Shape::bow},     {"Shortbow", Shape::bow},      {"Bolas", Shape::whip},   {"Tomahawk", Shape::axe},
    {"Sabre", Shape::sword},     {"Falchion", Shape::broadsword}, {"Scimitar", Shape::sword}, {"Estoc", Shape::sword},
    {"Gladius", Shape::sword},   {"Claymore", Shape::broadsword}, {"Maul", Shape::hammer}, {"Warpick", Shape::pickaxe},
    {"Stiletto", Shape::dagger}, {"Dirk", Shape::dagger},       {"Glaive", Shape::spear}, {"Partisan", Shape::spear},
    {"Pike", Shape::spear},      {"Mattock", Shape::pickaxe},   {"Sai", Shape::dagger},   {"Kama", Shape::axe},
    {"Arbalest", Shape::crossbow}, {"Pistolet", Shape::gun},    {"Carbine", Shape::gun},  {"Mortar Tube", Shape::gun},
};

// Crossed with the 15 armour nouns, these 16 looks give 240 candidates.
const std::vector<Look> kArmorLooks = {
    {"Leather", 0, 0x8B5A2B},  {"Hide", 0, 0xA07850},     {"Padded", 0, 0xD0C0A0},   {"Studded", 1, 0x6B4A2B},
    {"Bone", 1, 0xE8E0C8},     {"Coral", 1, 0xF07060},    {"Scale", 2, 0x709070},    {"Ranger", 2, 0x406030},
    {"Frostbound", 3, 0xA0E0F0}, {"Sandstrider", 2, 0xD0A870}, {"Obsidian", 4, 0x302840}, {"Ashen", 4, 0x6E6A66},
    {"Sentinel", 5, 0xB0B8C8}, {"Duskwarden", 6, 0x403060}, {"Thunder", 7, 0x60A0FF},  {"Dragonscale", 8, 0xB04030},
};
const std::vector<Noun> kArmorNouns = {
    {"Helm", Shape::helmet},        {"Cap", Shape::hat},             {"Coif", Shape::helmet},
    {"Cuirass", Shape::breastplate}, {"Hauberk", Shape::breastplate}, {"Tunic", Shape::shirt},
    {"Jerkin", Shape::shirt},       {"Tassets", Shape::greaves},     {"Leggings", Shape::greaves},
    {"Sabatons", Shape::boots},     {"Gauntlets", Shape::gloves},    {"Bracers", Shape::gloves},
    {"Pauldrons", Shape::breastplate}, {"Buckler", Shape::shield},   {"Kite Shield", Shape::shield},
};

// The order matters. The first kVanitySets themes get a costume in add_set_entries, and
// vanity_pieces makes single pieces for these and the next eight. Inserting a theme near the top
// therefore shifts the colours, tiers and set words of those after it.
const char* const kThemes[] = {
    "Pirate", "Sailor", "Chef", "Baker", "Jester", "Mime", "Wizard", "Witch", "Ghost", "Mummy", "Scarecrow",
    "Farmer", "Miner", "Lumberjack", "Fisher", "Ranger", "Hunter", "Archer", "Monk", "Priest", "Butler", "Maid",
    "Tailor", "Painter", "Poet", "Bard", "Noble", "Royal", "Prince", "Princess", "Duke", "Baron", "Cowboy", "Bandit",
    "Sheriff", "Explorer", "Diver", "Robot", "Clockwork", "Plague Doctor", "Doctor", "Nurse", "Scientist",
    "Alchemist", "Gardener", "Beekeeper", "Shepherd", "Hermit", "Nomad", "Desert", "Tundra", "Jungle", "Swamp",
    "Mushroom", "Pumpkin", "Snowman", "Reindeer", "Bunny", "Cat", "Fox", "Wolf", "Bear", "Owl", "Raven", "Frog",
    "Bee", "Moth", "Gargoyle", "Vampire", "Werewolf", "Zombie", "Skeleton", "Angel", "Demon", "Fairy", "Elf",
    "Gnome", "Troll", "Viking", "Gladiator", "Centurion", "Pharaoh", "Sultan", "Emperor", "Captain", "Admiral",
    "Marine", "Pilot", "Racer", "Wrestler", "Boxer", "Dancer", "Acrobat", "Magician", "Ringmaster", "Courier",
    "Firefighter", "Detective", "Spy", "Gentleman", "Lady", "Scholar", "Librarian", "Cartographer", "Stargazer",
    "Tourist", "Surfer", "Lifeguard", "Skier", "Mountaineer",
};
// vanity_pieces counts on exactly twelve entries, in its loop bound and in its modulo.
const Noun kVanityPieces[] = {
    {"Hat", Shape::hat},       {"Coat", Shape::shirt},     {"Pants", Shape::pants},   {"Mask", Shape::mask},
    {"Hood", Shape::hat},      {"Shirt", Shape::shirt},    {"Boots", Shape::boots},   {"Gloves", Shape::gloves},
    {"Robe", Shape::robe},     {"Wig", Shape::hat},        {"Cape", Shape::robe},     {"Skirt", Shape::pants},
};
// Taken in turn by theme number modulo 4: Pirate costume, Sailor clothes, Chef suit, Baker set,
// and then costume again.
const char* const kSetWords[] = {"costume", "clothes", "suit", "set"};

// Cycles through twelve colours, so i may be larger than the table but not negative. Callers take
// i for the primary and i + 5 for the secondary colour; as the twelve values differ and 5 is no
// multiple of 12, the two are never the same.
uint32_t theme_color(int i) {
  static const uint32_t colors[] = {0xC03030, 0x3050C0, 0x30A040, 0xE0A020, 0x8040A0, 0x20A0A0,
                                    0xE07030, 0x606060, 0xF0F0F0, 0x402010, 0xE070B0, 0x90B030};
  return colors[i % 12];
}

// Every part of a beast shares its tier and colour, and only the shape differs.
struct Creature {
  const char* name;
  int tier;
  uint32_t color;
  std::vector<Noun> parts;
};

// The beasts and the parts they drop.
const std::vector<Creature> kCreatures = {
    {"Bat", 0, 0x504050, {{"Wing", Shape::feather}, {"Fang", Shape::bone}, {"Ear", Shape::bone}}},
    {"Rat", 0, 0x808070, {{"Tail", Shape::thread}, {"Tooth", Shape::bone}, {"Pelt", Shape::cloth}}},
    {"Crab", 0, 0xE06040, {{"Shell", Shape::scale}, {"Claw", Shape::bone}}},
    {"Snake", 1, 0x608040, {{"Scale", Shape::scale}, {"Fang", Shape::bone}, {"Skin", Shape::cloth}}},
    {"Wolf", 1, 0x808890, {{"Fang", Shape::bone}, {"Pelt", Shape::cloth}, {"Claw", Shape::bone}}},
    {"Boar", 1, 0x7A5A40, {{"Tusk", Shape::bone}, {"Hide", Shape::cloth}, {"Bristle", Shape::thread}}},
    {"Spider", 1, 0x402830, {{"Fang", Shape::bone}, {"Leg", Shape::bone}, {"Eye", Shape::gem}}},
    {"Beetle", 1, 0x305040, {{"Husk", Shape::scale}, {"Horn", Shape::bone}, {"Shell", Shape::scale}}},
    {"Wasp", 2, 0xE0C020, {{"Stinger", Shape::bone}, {"Wing", Shape::feather}}},
    {"Moth", 2, 0xC0B090, {{"Wing", Shape::feather}, {"Dust", Shape::powder}}},
    {"Shark", 2, 0x7090A0, {{"Tooth", Shape::bone}, {"Fin", Shape::scale}}},
    {"Eel", 2, 0x406070, {{"Skin", Shape::cloth}, {"Eye", Shape::gem}}},
    {"Scorpion", 2, 0xC08040, {{"Stinger", Shape::bone}, {"Claw", Shape::bone}, {"Shell", Shape::scale}}},
    {"Harpy", 3, 0xB09070, {{"Feather", Shape::feather}, {"Talon", Shape::bone}}},
    {"Ghoul", 3, 0x708060, {{"Claw", Shape::bone}, {"Tooth", Shape::bone}}},
    {"Imp", 4, 0xC03020, {{"Horn", Shape::bone}, {"Tail", Shape::thread}}},
    {"Wraith", 5, 0xB0C0D0, {{"Shroud", Shape::cloth}, {"Wisp", Shape::light_orb}}},
    {"Golem", 5, 0x908878, {{"Core", Shape::light_orb}, {"Shard", Shape::crystal}}},
    {"Troll", 5, 0x608050, {{"Hide", Shape::cloth}, {"Tusk", Shape::bone}}},
    {"Yeti", 6, 0xF0F4F8, {{"Pelt", Shape::cloth}, {"Horn", Shape::bone}}},
    {"Basilisk", 6, 0x50A050, {{"Eye", Shape::gem}, {"Scale", Shape::scale}}},
    {"Wyvern", 7, 0x406080, {{"Scale", Shape::scale}, {"Wing", Shape::feather}, {"Fang", Shape::bone}}},
    {"Drake", 7, 0xB04030, {{"Scale", Shape::scale}, {"Horn", Shape::bone}, {"Heart", Shape::gem}}},
    {"Kraken", 8, 0x503070, {{"Tentacle", Shape::thread}, {"Ink", Shape::gel}, {"Eye", Shape::gem}}},
    {"Gorgon", 8, 0x708040, {{"Eye", Shape::gem}, {"Scale", Shape::scale}}},
    {"Phoenix", 9, 0xF06020, {{"Feather", Shape::feather}, {"Ash", Shape::powder}}},
    {"Owl", 0, 0x9A8060, {{"Feather", Shape::feather}, {"Talon", Shape::bone}}},
    {"Stag", 1, 0xA07040, {{"Antler", Shape::bone}, {"Hide", Shape::cloth}}},
    {"Bear", 1, 0x6B4A2B, {{"Claw", Shape::bone}, {"Pelt", Shape::cloth}}},
    {"Lizard", 0, 0x80A040, {{"Tail", Shape::thread}, {"Scale", Shape::scale}}},
    {"Toad", 0, 0x708040, {{"Wart", Shape::gel}, {"Leg", Shape::bone}}},
    {"Mole", 0, 0x504038, {{"Claw", Shape::bone}, {"Pelt", Shape::cloth}}},
    {"Crow", 0, 0x202028, {{"Feather", Shape::feather}, {"Beak", Shape::bone}}},
    {"Ram", 1, 0xE0D8C0, {{"Horn", Shape::bone}, {"Fleece", Shape::cloth}}},
    {"Mantis", 3, 0x60C040, {{"Blade", Shape::bone}, {"Wing", Shape::feather}}},
    {"Ogre", 4, 0x8A9050, {{"Tooth", Shape::bone}, {"Hide", Shape::cloth}}},
    {"Sprite", 3, 0xF0B0F0, {{"Wing", Shape::feather}, {"Dust", Shape::powder}}},
    {"Jelly", 2, 0x80C0F0, {{"Gel", Shape::gel}, {"Sting", Shape::thread}}},
    {"Hawk", 1, 0x9A7050, {{"Feather", Shape::feather}, {"Talon", Shape::bone}}},
    {"Vulture", 2, 0x504038, {{"Feather", Shape::feather}, {"Beak", Shape::bone}}},
    {"Centipede", 1, 0x803020, {{"Leg", Shape::bone}, {"Husk", Shape::scale}}},
    {"Tortoise", 1, 0x608040, {{"Shell", Shape::scale}, {"Scute", Shape::scale}}},
    {"Walrus", 3, 0x806050, {{"Tusk", Shape::bone}, {"Blubber", Shape::gel}}},
    {"Seal", 2, 0x707880, {{"Pelt", Shape::cloth}, {"Whisker", Shape::thread}}},
    {"Lynx", 2, 0xC0A070, {{"Pelt", Shape::cloth}, {"Claw", Shape::bone}}},
    {"Panther", 3, 0x202028, {{"Fang", Shape::bone}, {"Pelt", Shape::cloth}}},
    {"Hyena", 2, 0xA08050, {{"Fang", Shape::bone}, {"Hide", Shape::cloth}}},
    {"Jackal", 2, 0xB09060, {{"Ear", Shape::bone}, {"Pelt", Shape::cloth}}},
    {"Cobra", 3, 0x806030, {{"Fang", Shape::bone}, {"Venom", Shape::gel}}},
    {"Viper", 2, 0x507030, {{"Fang", Shape::bone}, {"Scale", Shape::scale}}},
    {"Gecko", 0, 0x90C060, {{"Tail", Shape::thread}, {"Skin", Shape::cloth}}},
    {"Newt", 0, 0xE08040, {{"Eye", Shape::gem}, {"Tail", Shape::thread}}},
    {"Mosquito", 1, 0x605048, {{"Wing", Shape::feather}, {"Proboscis", Shape::dart}}},
    {"Salamander", 4, 0xE06030, {{"Tail", Shape::thread}, {"Scale", Shape::scale}}},
    {"Gargoyle", 5, 0x707078, {{"Chip", Shape::crystal}, {"Wing", Shape::feather}}},
    {"Manticore", 7, 0xC06030, {{"Spine", Shape::bone}, {"Mane", Shape::thread}}},
    {"Chimera", 8, 0x906040, {{"Horn", Shape::bone}, {"Fang", Shape::bone}}},
    {"Serpent", 6, 0x2080A0, {{"Scale", Shape::scale}, {"Fang", Shape::bone}}},
    {"Sand Worm", 3, 0xD0A870, {{"Tooth", Shape::bone}, {"Hide", Shape::cloth}}},
    {"Cave Bat", 1, 0x403848, {{"Wing", Shape::feather}, {"Ear", Shape::bone}}},
    {"Fire Ant", 3, 0xD03020, {{"Mandible", Shape::bone}, {"Husk", Shape::scale}}},
    {"Frost Wolf", 5, 0xC0E0F0, {{"Fang", Shape::bone}, {"Pelt", Shape::cloth}}},
};

// Turns the beasts into crafting materials named after beast and part, such as "Bat Wing", "Bat
// Fang" and "Bat Ear", all tier 0. For the Bat the secondary colour is 0x504050 ^ 0x303030 =
// 0x607060. The final true marks them as beast parts.
std::vector<Cand> creature_parts() {
  std::vector<Cand> out;
  for (const Creature& c : kCreatures) {
    for (const Noun& p : c.parts) {
      out.push_back({std::string(c.name) + " " + p.word, c.tier, p.shape, c.color, c.color ^ 0x303030, true});
    }
  }
  return out;
}

// Other loot: fish, minerals, herbs and oddments, then the scraps of the
// metals, the shards and dust of the gems and what is pressed from herbs.
struct Loot {
  // A shared row type for four tables. other_materials reads the shape for kOtherLoot alone;
  // metals, gems and herbs take theirs from the form they are turned into.
  const char* name;
  int tier;
  Shape shape;
  uint32_t color;
};
// Whole names, used as they are. "Pike" is also a weapon in kWeaponShort; whichever category takes
// the name first keeps it, since BandPick asks can_add again before each pick.
const Loot kOtherLoot[] = {
    {"Bass", 0, Shape::fish, 0x607850},      {"Carp", 0, Shape::fish, 0xC09040},
    {"Pike", 1, Shape::fish, 0x708060},      {"Perch", 0, Shape::fish, 0x90A040},
    {"Salmon", 1, Shape::fish, 0xF08070},    {"Tuna", 1, Shape::fish, 0x406080},
    {"Cod", 0, Shape::fish, 0xA0A090},       {"Minnow", 0, Shape::fish, 0xB0B8A0},
    {"Catfish", 1, Shape::fish, 0x706050},   {"Sardine", 0, Shape::fish, 0xA0B0C0},
    {"Herring", 0, Shape::fish, 0x90A0B0},   {"Mackerel", 1, Shape::fish, 0x5080A0},
    {"Quartz", 1, Shape::crystal, 0xF0F0F0},    {"Mica", 0, Shape::crystal, 0xC0B0A0},
    {"Salt", 0, Shape::powder, 0xF8F8F8},       {"Chalk", 0, Shape::powder, 0xF0F0E8},
    {"Talc", 0, Shape::powder, 0xE8E8E0},       {"Onyx", 3, Shape::gem, 0x202020},
    {"Opal", 3, Shape::gem, 0xE0F0F0},          {"Jet", 2, Shape::gem, 0x181818},
    {"Garnet", 2, Shape::gem, 0x901020},        {"Jade", 2, Shape::gem, 0x40A070},
    {"Acorn", 0, Shape::seed, 0xA07040},        {"Pinecone", 0, Shape::seed, 0x8A6040},
    {"Moss", 0, Shape::herb, 0x508030},         {"Lichen", 0, Shape::herb, 0x90A070},
    {"Thistle", 0, Shape::flower, 0xA060C0},    {"Clover", 0, Shape::herb, 0x40A040},
    {"Nettle", 0, Shape::herb, 0x508040},       {"Fern", 0, Shape::herb, 0x409040},
    {"Reed", 0, Shape::herb, 0xA0A060},         {"Sage", 0, Shape::herb, 0x90A080},
    {"Mint", 0, Shape::herb, 0x60C080},         {"Thyme", 0, Shape::herb, 0x709060},
    {"Garlic", 0, Shape::food, 0xF0F0E0},       {"Onion", 0, Shape::food, 0xD0A060},
    {"Soot", 1, Shape::powder, 0x303030},       {"Resin", 1, Shape::gel, 0xD09030},
    {"Tar", 1, Shape::gel, 0x202018},           {"Sinew", 0, Shape::thread, 0xC08080},
    {"Leather", 0, Shape::cloth, 0x8B5A2B},     {"Fur", 0, Shape::cloth, 0xA08060},
    {"Ivory", 3, Shape::bone, 0xF0E8D0},        {"Pearl", 3, Shape::gem, 0xF0F0FF},
    {"Seashell", 0, Shape::scale, 0xF0D0C0},    {"Driftwood", 0, Shape::log, 0xA09080},
    {"Peat", 0, Shape::block, 0x403020},        {"Lodestone", 2, Shape::ore, 0x404050},
    {"Brimstone", 4, Shape::ore, 0xE0C020},     {"Stardust", 8, Shape::powder, 0xF0F0A0},
    {"Moonsilver", 6, Shape::bar, 0xC0C8FF},    {"Sunstone", 6, Shape::gem, 0xF0A020},
    {"Ghostly Residue", 5, Shape::gel, 0x80F0C0},     {"Nightshade", 3, Shape::flower, 0x402060},
    {"Mandrake", 3, Shape::herb, 0x806040},     {"Wolfsbane", 2, Shape::flower, 0x6040A0},
    {"Snapdragon", 1, Shape::flower, 0xF04060}, {"Cloudberry", 2, Shape::food, 0xF0A040},
    {"Glowworm", 1, Shape::insect, 0xC0F060},  {"Firefly", 1, Shape::insect, 0xE8F040},
    {"Spore Sac", 2, Shape::mushroom, 0xA0A060}, {"Ancient Cog", 4, Shape::gear, 0xA08040},
    {"Rune Stone", 4, Shape::block, 0x7080A0},  {"Tattered Cloth", 0, Shape::cloth, 0xB0A080},
    {"Bent Horseshoe Nail", 2, Shape::dart, 0x8A8F98}, {"Frozen Tear", 5, Shape::gem, 0xC0F0FF},
    {"Molten Droplet", 5, Shape::gel, 0xF06020}, {"Storm Feather", 6, Shape::feather, 0x60A0FF},
    {"Shadow Silk", 6, Shape::cloth, 0x302040}, {"Sun Crystal", 7, Shape::crystal, 0xFFD040},
    {"Void Pearl", 8, Shape::gem, 0x301040},    {"Titan Knuckle", 7, Shape::bone, 0xD0C8B0},
    {"Wyrm Heart", 9, Shape::gem, 0xE02040},    {"Harpy Egg", 3, Shape::egg, 0xF0E0C0},
    {"Drake Egg", 7, Shape::egg, 0xC06040},     {"Owl Pellet", 0, Shape::bone, 0x807060},
    {"Cave Pearl", 2, Shape::gem, 0xE8E0D0},    {"Bog Iron", 1, Shape::ore, 0x6A5040},
    {"River Clay", 0, Shape::block, 0xA07050},  {"Sea Glass", 1, Shape::glass, 0x80D0C0},
    {"Lava Glass", 4, Shape::glass, 0x802010},  {"Petrified Bark", 2, Shape::log, 0x807870},
    {"Gnarled Root", 1, Shape::log, 0x6A4A30},  {"Hollow Reed", 0, Shape::herb, 0xC0C080},
    {"Swamp Gas Jar", 2, Shape::flask, 0x90A060}, {"Thunder Egg", 5, Shape::egg, 0x708090},
};
const Loot kScrapMetals[] = {
    {"Copper", 0, Shape::ore, 0xC87533},
    {"Tin", 0, Shape::ore, 0xB8B8A8},
    {"Iron", 1, Shape::ore, 0x8A8F98},
    {"Lead", 1, Shape::ore, 0x4F5866},
    {"Silver", 2, Shape::ore, 0xD0D4DC},
    {"Gold", 3, Shape::ore, 0xE8C040},
    {"Platinum", 3, Shape::ore, 0xC8DCE8},
    {"Emberite", 4, Shape::ore, 0xE0502A},
    {"Mythril", 5, Shape::ore, 0x4FC8B0},
    {"Orichalcum", 5, Shape::ore, 0xE070C0},
    {"Adamantite", 6, Shape::ore, 0xC0303A},
    {"Titanium", 6, Shape::ore, 0x7A8890},
    {"Verdite", 7, Shape::ore, 0x40B040},
    {"Frostite", 7, Shape::ore, 0x90D8F8},
};
// Crossed with the 14 scrap metals, which gives 42 candidates such as "Copper Nugget" and "Copper
// Filings".
const Noun kMetalForms[] = {{"Nugget", Shape::ore}, {"Scrap", Shape::gear}, {"Filings", Shape::powder}};
const Loot kGemBits[] = {
    {"Amethyst", 1, Shape::gem, 0xA040E0},
    {"Topaz", 1, Shape::gem, 0xF0B020},
    {"Sapphire", 2, Shape::gem, 0x2050E0},
    {"Emerald", 2, Shape::gem, 0x20C060},
    {"Ruby", 3, Shape::gem, 0xE0203A},
    {"Amber", 2, Shape::gem, 0xE89020},
    {"Diamond", 3, Shape::gem, 0xE8F4FF},
};
// Each herb yields two candidates, an extract and a powder; the herbs themselves are not offered
// here.
const Loot kHerbBits[] = {
    {"Sunpetal", 0, Shape::flower, 0xF0D020},
    {"Moonbloom", 2, Shape::flower, 0xC0C8FF},
    {"Frostleaf", 1, Shape::herb, 0xA0E0F0},
    {"Emberroot", 4, Shape::herb, 0xE05020},
    {"Bogweed", 1, Shape::herb, 0x607030},
    {"Duneflower", 1, Shape::flower, 0xF0A060},
    {"Glowcap", 1, Shape::mushroom, 0x40A0F0},
};

// Collects the loot that does not come from beasts. candidate_pools appends it to the beast parts,
// and the shuffle there makes the order of these loops of no account beyond being fixed.
std::vector<Cand> other_materials() {
  std::vector<Cand> out;
  for (const Loot& m : kOtherLoot) out.push_back({m.name, m.tier, m.shape, m.color, m.color ^ 0x303030});
  for (const Noun& f : kMetalForms) {
    for (const Loot& m : kScrapMetals) {
      out.push_back({std::string(m.name) + " " + f.word, m.tier, f.shape, m.color, 0x404040});
    }
  }
  for (const Loot& g : kGemBits) {
    out.push_back({std::string(g.name) + " Shard", g.tier, Shape::crystal, g.color, 0xFFFFFF});
    out.push_back({std::string(g.name) + " Dust", g.tier, Shape::powder, g.color, 0xFFFFFF});
  }
  for (const Loot& h : kHerbBits) {
    // The extract stands one tier above its herb and the powder on the same tier: Emberroot gives
    // an extract of tier 5 and a powder of tier 4.
    out.push_back({std::string(h.name) + " Extract", h.tier + 1, Shape::potion, h.color, 0xC8E8F0});
    out.push_back({std::string(h.name) + " Powder", h.tier, Shape::powder, h.color, 0xFFFFFF});
  }
  return out;
}

// Offers 32 effects in three forms, eight bare names and four graded potions, 108 in all, of which
// the fillers take as many as the category still needs.
std::vector<Cand> potion_pool() {
  const Look effects[] = {
      {"Haste", 1, 0x60E0F0}, {"Vigor", 1, 0xE03040},      {"Warding", 2, 0x8080C0}, {"Night Sight", 1, 0x60F060},
      {"Deep Breath", 1, 0x4080F0}, {"Drifting", 1, 0xF0F0F0}, {"Flame Ward", 3, 0xF06020}, {"Frost Ward", 2, 0xA0E0F0},
      {"Fortune", 3, 0xE8C040},  {"Stealth", 2, 0x404048},     {"Strength", 2, 0xC04020}, {"Focus", 2, 0xA040E0},
      {"Mending", 3, 0xF06080}, {"Brambles", 2, 0x409040},  {"Serenity", 1, 0x80C0F0},    {"Fury", 4, 0xE02020},
      {"Clarity", 2, 0xC0F0FF},  {"Stamina", 3, 0xA08040},   {"Keen Aim", 2, 0x80A040}, {"Sorcery", 4, 0x8040F0},
      {"Delving", 1, 0xB08D57},   {"Masonry", 1, 0x9C6B3C},    {"Angling", 1, 0x2080C0}, {"Cave Sense", 2, 0xE8C040},
      {"Tracking", 2, 0x806040},  {"Levitation", 4, 0xF0F0FF},  {"Homeward", 2, 0x60A0F0},  {"Glowing", 1, 0xFFF080},
      {"Wave Striding", 3, 0x4080F0}, {"Ember Walking", 5, 0xE05020}, {"Inversion", 5, 0x6040A0}, {"Giants", 6, 0xC0A060},
  };
  std::vector<Cand> out;
  const char* forms[] = {"Potion of", "Elixir of", "Tonic of"};
  // Number of the form, which raises the tier by two each time. Haste is tier 1 as a potion, 3 as
  // an elixir and 5 as a tonic; Giants, the highest effect at 6, ends at 10 as a tonic.
  int fi = 0;
  for (const char* form : forms) {
    for (const Look& e : effects) {
      // fi == 1 is the elixir, the one form drawn as a flask. Reordering the forms would move both
      // the shape and the tiers.
      out.push_back({std::string(form) + " " + e.word, e.tier + fi * 2, fi == 1 ? Shape::flask : Shape::potion,
                     e.color, 0xC8E8F0});
    }
    ++fi;
  }
  // The only short names in this pool: all have at most eight characters, while the combined and
  // graded ones have more than ten. Without them the category could give nothing to the bands of
  // short names.
  const Noun shortp[] = {{"Antidote", Shape::potion}, {"Tonic", Shape::potion},  {"Elixir", Shape::flask},
                         {"Panacea", Shape::flask},   {"Remedy", Shape::potion}, {"Cordial", Shape::potion},
                         {"Draught", Shape::potion},  {"Philter", Shape::flask}};
  for (const Noun& n : shortp) out.push_back({n.word, 2, n.shape, 0x80C060, 0xC8E8F0});
  for (const char* grade : {"Lesser", "Grand"}) {
    // The first letter tells the grades apart: 'L' gives tier 0, anything else tier 6. A further
    // grade would need a proper tier of its own here.
    out.push_back({std::string(grade) + " Healing Potion", grade[0] == 'L' ? 0 : 6, Shape::potion, 0xE03040,
                   0xC8E8F0});
    out.push_back({std::string(grade) + " Mana Potion", grade[0] == 'L' ? 0 : 6, Shape::potion, 0x3050E0, 0xC8E8F0});
  }
  return out;
}

std::vector<Cand> tool_pool() {
  // Eight looks and eleven tools make 88 candidates; the plain tools below add 24.
  std::vector<Cand> out = combine(
      {{"Rusty", 0, 0xA0603A}, {"Sturdy", 1, 0x8A8F98}, {"Fine", 2, 0xD0D4DC}, {"Golden", 3, 0xE8C040},
       {"Reinforced", 4, 0x5E6874}, {"Masterwork", 5, 0x4FC8B0}, {"Gnarled", 1, 0x6A4A30}, {"Ancient", 6, 0xA08040}},
      {{"Shovel", Shape::shovel}, {"Trowel", Shape::wrench}, {"Hoe", Shape::axe}, {"Rake", Shape::rake},
       {"Chisel", Shape::wrench}, {"Mallet", Shape::hammer}, {"Saw", Shape::axe}, {"Shears", Shape::wrench},
       {"Fishing Pole", Shape::fishing_rod}, {"Insect Net", Shape::net}, {"Bucket", Shape::bucket}},
      0x8B5A2B);
  const Noun plain_tools[] = {
      {"Well Pail", Shape::bucket}, {"Lava Scoop", Shape::bucket}, {"Milk Pail", Shape::bucket},
      {"Tin Pail", Shape::bucket}, {"Paint Brush", Shape::wrench}, {"Putty Knife", Shape::wrench},
      {"Plumb Bob", Shape::wrench}, {"Hand Drill", Shape::drill},   {"Spyglass", Shape::gadget},
      {"Trowel", Shape::wrench},       {"Shovel", Shape::shovel},      {"Sickle", Shape::axe},
      {"Crowbar", Shape::wrench},      {"Pitchfork", Shape::spear},     {"Lasso", Shape::whip},
      {"Net", Shape::net},     {"Tongs", Shape::wrench},        {"Awl", Shape::dagger},
      {"Plane", Shape::wrench},        {"Level", Shape::wrench},        {"Mallet", Shape::hammer},
      {"Hatchet", Shape::axe},         {"Auger", Shape::drill},         {"Spade", Shape::shovel},
  };
  // Bare tools are tier 1. "Sickle" also stands in the weapon pool; picked from here it is a Tool
  // at once and is not counted by the retyping in build_fillers.
  for (const Noun& n : plain_tools) out.push_back({n.word, 1, n.shape, 0x8A8F98, 0x8B5A2B});
  return out;
}

// themes_used is the number of themes with a costume; eight more are let in so that some pieces
// belong to no set. The bare garments at the end bring in shorter names.
std::vector<Cand> vanity_pieces(int themes_used) {
  std::vector<Cand> out;
  // Number of themes by the size of the array, so the loop stays inside the table even if
  // themes_used + 8 goes beyond it.
  const int nthemes = static_cast<int>(sizeof(kThemes) / sizeof(kThemes[0]));
  // p passes through all twelve values for every theme, so each theme yields all twelve pieces
  // whatever the rotation; that only settles which piece comes in which round.
  for (int p = 0; p < 12; ++p) {
    for (int t = 0; t < nthemes && t < themes_used + 8; ++t) {
      // Each theme wears its own few pieces: rotate the piece list per theme.
      const Noun& n = kVanityPieces[(p + t) % 12];
      // Tier 1 + t % 5 and the two theme colours are the same formulas as in add_set_entries, so a
      // piece matches the costume of its theme. Change them together.
      out.push_back({std::string(kThemes[t]) + " " + n.word, 1 + t % 5, n.shape, theme_color(t),
                     theme_color(t + 5)});
    }
  }
  const Noun shortv[] = {
      {"Top Hat", Shape::hat},   {"Fez", Shape::hat},      {"Beret", Shape::hat},     {"Bandana", Shape::hat},
      {"Monocle", Shape::mask},  {"Tiara", Shape::hat},    {"Eyepatch", Shape::mask}, {"Scarf", Shape::shirt},
      {"Bonnet", Shape::hat},    {"Turban", Shape::hat},   {"Veil", Shape::mask},     {"Sombrero", Shape::hat},
      {"Bow Tie", Shape::shirt}, {"Tuxedo", Shape::shirt}, {"Kimono", Shape::robe},   {"Poncho", Shape::robe},
      {"Tabard", Shape::shirt},  {"Apron", Shape::shirt},  {"Sash", Shape::shirt},    {"Shawl", Shape::robe},
      {"Kilt", Shape::pants},    {"Sarong", Shape::pants}, {"Toga", Shape::robe},     {"Cloak", Shape::robe},
      {"Mittens", Shape::gloves}, {"Sandals", Shape::boots}, {"Clogs", Shape::boots}, {"Slippers", Shape::boots},
      {"Goggles", Shape::mask},  {"Halo", Shape::hat},     {"Antlers", Shape::hat},   {"Cat Ears", Shape::hat},
      {"Crown", Shape::hat},     {"Circlet", Shape::hat},  {"Wimple", Shape::hat},    {"Cowl", Shape::hat},
      {"Domino", Shape::mask},   {"Snorkel", Shape::mask}, {"Fedora", Shape::hat},    {"Bowler", Shape::hat},
  };
  for (const Noun& n : shortv) out.push_back({n.word, 1, n.shape, 0x8040A0, 0xE8C040});
  return out;
}

// A category and its complete list of candidates. The type must be spelled exactly as in
// kCategorySizes, because take_one looks the pool up by that name; "Grab_bag" and "Grab Bag" are
// two categories.
struct Fixed {
  const char* type;
  std::vector<Cand> cands;
};

// The categories that only the found items fill, each with its own
// candidates.
const std::vector<Fixed> kFixedPools = {
    {"N/A",
     {{"Unidentified Relic", 3, Shape::statue, 0xA08040, 0x606060},
      {"Mysterious Parcel", 1, Shape::bag, 0xB08050, 0xE02020},
      {"Strange Idol Fragment", 4, Shape::summon_idol, 0x708060, 0x303030},
      {"Soggy Letter", 0, Shape::tome, 0xD0C8A0, 0x6080A0}, {"Cracked Mirror", 1, Shape::glass, 0xC8E8F0, 0x808080},
      {"Rusted Locket", 1, Shape::amulet, 0xA0603A, 0x606060},
      {"Map Piece 1/4", 2, Shape::painting, 0xD8C8A0, 0x804020},
      {"Map Piece 2/4", 2, Shape::painting, 0xD8C8A0, 0x804030},
      {"Map Piece 3/4", 2, Shape::painting, 0xD8C8A0, 0x804040},
      {"Map Piece 4/4", 2, Shape::painting, 0xD8C8A0, 0x804050},
      {"Letter No. 1", 0, Shape::tome, 0xF0E8D0, 0x202040}, {"Letter No. 2", 0, Shape::tome, 0xF0E8D0, 0x202050},
      {"Letter No. 3", 0, Shape::tome, 0xF0E8D0, 0x202060}, {"Event Token", 1, Shape::coin, 0x40A0E0, 0xF0F0F0},
      {"Festival Ticket", 1, Shape::tome, 0xE02020, 0xF0E020},
      {"Harvest Token", 1, Shape::coin, 0xE08020, 0x40A040}, {"4-Leaf Clover", 2, Shape::herb, 0x30C030, 0x208020},
      {"Blank Sign", 0, Shape::banner, 0x9C6B3C, 0xF0F0F0}, {"Old Tin Can", 0, Shape::bucket, 0xB8B8A8, 0x806040},
      {"Broken Hilt", 1, Shape::sword, 0x808080, 0x6B4A2B}, {"Bent Spoon", 0, Shape::wrench, 0xC0C0C8, 0x909098},
      {"Lost Button", 0, Shape::coin, 0x805030, 0x603020}, {"Faded Photograph", 1, Shape::painting, 0xC0B090, 0x605040},
      {"Glass Eye", 2, Shape::gem, 0xF0F0F0, 0x2050E0}, {"Wax Seal", 1, Shape::coin, 0xC02020, 0x801010},
      {"Cursed Doll", 4, Shape::statue, 0xB09070, 0x402030}, {"Ship in a Bottle", 3, Shape::flask, 0xC8E8F0, 0x8B5A2B},
      {"Music Sheet", 1, Shape::tome, 0xF0F0E0, 0x202020}, {"Tangled Line", 0, Shape::thread, 0xE0E0E0, 0x808080},
      {"Driftglass Orb", 3, Shape::light_orb, 0x80D0C0, 0xF0F0F0},
      {"Sealed Urn", 3, Shape::barrel, 0x806040, 0xE8C040}, {"Petrified Egg", 4, Shape::egg, 0x908878, 0x605850},
      {"Chipped Tooth", 0, Shape::bone, 0xF0E8D0, 0xC0B8A0}, {"Knotted Rope", 0, Shape::thread, 0xC8A060, 0x8B5A2B},
      {"Moth-Eaten Scarf", 0, Shape::shirt, 0xA09080, 0x706050}, {"Unsent Letter", 1, Shape::tome, 0xF0E8D0, 0xC02020},
      {"Empty Locket", 1, Shape::amulet, 0xE8C040, 0xA87E18}, {"Pale Feather", 1, Shape::feather, 0xF8F8FF, 0xD0D0E0}}},
    {"Pet Summon",
     {{"Puppy Treat", 1, Shape::food, 0xC08050, 0xF0E0C0}, {"Kitten Yarn", 1, Shape::thread, 0xE070B0, 0xF0F0F0},
      {"Duckling Egg", 1, Shape::egg, 0xF0F0D0, 0xF0E020}, {"Turtle Egg", 1, Shape::egg, 0xE0E8C0, 0x409040},
      {"Bunny Carrot", 1, Shape::food, 0xF08020, 0x40A040}, {"Owlet Bell", 2, Shape::lamp, 0xE8C040, 0x9A8060},
      {"Lizard Egg", 2, Shape::egg, 0xC0D080, 0x608040}, {"Piglet Truffle", 2, Shape::mushroom, 0x604030, 0xF0B0B0},
      {"Fawn Clover", 2, Shape::herb, 0x40A040, 0xA07040}, {"Fox Kit Bell", 2, Shape::lamp, 0xE07030, 0xE8C040},
      {"Hedgehog Acorn", 1, Shape::seed, 0xA07040, 0x806050}, {"Parrot Cracker", 2, Shape::food, 0xE0C080, 0x30A040},
      {"Penguin Fish", 3, Shape::fish, 0x7090A0, 0x202020}, {"Hamster Wheel", 1, Shape::gear, 0xB8B8A8, 0xE0A060},
      {"Ferret Ribbon", 2, Shape::banner, 0xE02020, 0xF0E8D0}, {"Batling Charm", 3, Shape::charm, 0x504050, 0xE02020},
      {"Spiderling Silk", 3, Shape::thread, 0xF0F0F0, 0x402830}, {"Jarred Wisp", 5, Shape::flask, 0xC8E8F0, 0x80F0C0},
      {"Baby Drake Egg", 7, Shape::egg, 0xC06040, 0xE8C040}, {"Snail Shell", 1, Shape::scale, 0xC0A070, 0x806040},
      {"Lamb Bell", 1, Shape::lamp, 0xF0F0F0, 0xE8C040}, {"Otter Pebble", 2, Shape::gem, 0x808080, 0x6B4A2B},
      {"Raccoon Bandit Mask", 2, Shape::mask, 0x404048, 0xA0A0A0}, {"Mole Lantern", 2, Shape::lamp, 0x504038, 0xFFB030},
      {"Squirrel Nut", 1, Shape::seed, 0x8A6040, 0xC08050}, {"Tadpole Jar", 1, Shape::flask, 0xC8E8F0, 0x404040},
      {"Golem Pebble", 5, Shape::crystal, 0x908878, 0x60E0F0}, {"Phoenix Ember", 9, Shape::light_orb, 0xF06020, 0xFFD040}}},
    {"Mount Summon",
     {{"Boar Saddle", 2, Shape::saddle, 0x7A5A40, 0x8B5A2B}, {"Stag Saddle", 3, Shape::saddle, 0xA07040, 0x8B5A2B},
      {"Ram Bridle", 2, Shape::saddle, 0xE0D8C0, 0x6B4A2B}, {"Drake Harness", 7, Shape::saddle, 0xB04030, 0xE8C040},
      {"Tortoise Yoke", 2, Shape::saddle, 0x608040, 0x9C6B3C}, {"Ostrich Reins", 3, Shape::saddle, 0x404048, 0xF0E0C0},
      {"Bear Harness", 4, Shape::saddle, 0x6B4A2B, 0x8A8F98}, {"Beetle Saddle", 5, Shape::saddle, 0x305040, 0xE8C040},
      {"Manta Reins", 6, Shape::saddle, 0x406080, 0xF0F0F0}, {"Ox Yoke", 1, Shape::saddle, 0x8B5A2B, 0x5A3A1A},
      {"Griffin Bridle", 8, Shape::saddle, 0xE0C080, 0xFFFFFF}, {"Cloud Carpet", 6, Shape::banner, 0xF8F8FF, 0xC03030}}},
    {"Summoning",
     {{"Siege Horn", 3, Shape::summon_idol, 0xA07040, 0xE8C040}, {"Frost Moon Bell", 6, Shape::summon_orb, 0xA0E0F0, 0xE8C040},
      {"Sandstorm Totem", 3, Shape::summon_idol, 0xD0A870, 0x806040}, {"Rain Drum", 2, Shape::summon_idol, 0x6080A0, 0x9C6B3C},
      {"Blizzard Bell", 4, Shape::summon_orb, 0xF0F4F8, 0x60A0F0}, {"Storm Drum", 5, Shape::summon_idol, 0x60A0FF, 0x9C6B3C},
      {"Harvest Moon Medallion", 6, Shape::summon_orb, 0xE08020, 0xE8C040},
      {"Sunless Mirror", 7, Shape::summon_orb, 0x302040, 0xC0C0C8}, {"Ashen Totem", 5, Shape::summon_idol, 0x6E6A66, 0xE05020}}},
    {"Seeds",
     {{"Wheat Seeds", 0, Shape::seed, 0xE0C050, 0x8B5A2B}, {"Pumpkin Seeds", 0, Shape::seed, 0xF0E0B0, 0xE88020},
      {"Sunpetal Seeds", 0, Shape::seed, 0xF0D020, 0x6B4A2B}, {"Moonbloom Seeds", 2, Shape::seed, 0xC0C8FF, 0x6B4A2B},
      {"Frostleaf Seeds", 1, Shape::seed, 0xA0E0F0, 0x6B4A2B}, {"Emberroot Seeds", 4, Shape::seed, 0xE05020, 0x6B4A2B},
      {"Glowcap Spores", 1, Shape::seed, 0x40A0F0, 0x203040}, {"Bogweed Seeds", 1, Shape::seed, 0x607030, 0x6B4A2B},
      {"Duneflower Seeds", 1, Shape::seed, 0xF0A060, 0x6B4A2B}, {"Grass Seeds", 0, Shape::seed, 0x40A040, 0x6B4A2B},
      {"Flax Seeds", 0, Shape::seed, 0x90B0E0, 0x6B4A2B}}},
    {"Grab_bag",
     {{"Loot Bag (Hive Queen)", 2, Shape::bag, 0xF0B030, 0x202020},
      {"Loot Bag (Bone Colossus)", 2, Shape::bag, 0xE8E0C8, 0x303030},
      {"Loot Bag (Mire Serpent)", 2, Shape::bag, 0x607030, 0xC04040},
      {"Loot Bag (Frost Warden)", 3, Shape::bag, 0xA0E0F0, 0xF8F8FF},
      {"Loot Bag (Ember Titan)", 4, Shape::bag, 0xE05020, 0x302840},
      {"Loot Bag (Tide Leviathan)", 5, Shape::bag, 0x2080C0, 0xF07060},
      {"Loot Bag (Clockwork Sentinel)", 6, Shape::bag, 0xD8B040, 0xD8D8E0},
      {"Loot Bag (Verdant Hydra)", 7, Shape::bag, 0x40B040, 0xC0C8FF},
      {"Loot Bag (Void Herald)", 8, Shape::bag, 0x301040, 0xA040E0}}},
    {"Grab Bag",
     {{"Timber Box", 0, Shape::chest, 0x9C6B3C, 0x6B4A2B}, {"Riveted Box", 2, Shape::chest, 0x8A8F98, 0x5A5F66},
      {"Gilded Box", 4, Shape::chest, 0xE8C040, 0xA87E18}, {"Tackle Box", 1, Shape::chest, 0x2080C0, 0x9C6B3C},
      {"Treat Sack", 1, Shape::bag, 0xE08020, 0x202020}, {"Wrapped Gift", 1, Shape::chest, 0xE02020, 0x20B030},
      {"Herb Pouch", 1, Shape::bag, 0x60A040, 0xA08060}}},
    {"Background object",
     {{"Boulder Pile", 0, Shape::block, 0x707070, 0x505050}, {"Bone Heap", 1, Shape::bone, 0xE8E0C8, 0xA09880}}},
    {"Key",
     {{"Crypt Key", 3, Shape::key, 0x808080, 0x404040}, {"Tidal Key", 4, Shape::key, 0x2080C0, 0xF07060},
      {"Ember Key", 5, Shape::key, 0xE05020, 0x302840}, {"Frost Key", 5, Shape::key, 0xA0E0F0, 0xF8F8FF},
      {"Golden Key", 2, Shape::key, 0xE8C040, 0xA87E18}}},
    {"Critter",
     {{"Ox", 1, Shape::critter, 0x8B5A2B, 0xF0E0C0}, {"Tree Frog", 0, Shape::frog, 0x40C040, 0xF0E020},
      {"Snail", 0, Shape::snail, 0xC0A070, 0x909070}, {"Field Mouse", 0, Shape::critter, 0x9A8060, 0xF0B0B0},
      {"Ladybug", 0, Shape::insect, 0xE02020, 0x202020}}},
    {"Light_Pet", {{"Wisp Lantern", 5, Shape::light_orb, 0x80F0C0, 0xFFB030}}},
    {"Dye", {{"Gold Dye", 3, Shape::dye, 0xE8C040, 0xFFFFA0}}},
    {"Informational",
     {{"Field Notes: Caves", 1, Shape::tome, 0x808080, 0xE8D8B0}, {"Field Notes: Ores", 1, Shape::tome, 0xB08D57, 0xE8D8B0},
      {"Field Notes: Beasts", 2, Shape::tome, 0x806040, 0xE8D8B0}, {"Tide Table", 2, Shape::tome, 0x2080C0, 0xE8D8B0},
      {"Moon Dial", 3, Shape::clock, 0xC0C8FF, 0x404048}, {"Pocket Sundial", 1, Shape::clock, 0xE8C040, 0x808080}}},
    {"Miscellaneous",
     {{"1st Place Trophy", 5, Shape::statue, 0xE8C040, 0x9C6B3C}, {"2nd Place Trophy", 4, Shape::statue, 0xD0D4DC, 0x9C6B3C},
      {"3rd Place Trophy", 3, Shape::statue, 0xC87533, 0x9C6B3C}, {"Glass Marble", 0, Shape::light_orb, 0x60B0F0, 0xF0F0F0},
      {"Pocket Mirror", 1, Shape::glass, 0xC8E8F0, 0xE8C040}, {"Tin Whistle", 0, Shape::gadget, 0xB8B8A8, 0x80807A},
      {"Wind Chime", 1, Shape::lamp, 0xC0C0C8, 0x9C6B3C}}},
    {"Furniture",
     {{"Portrait of the Sunken Admiral", 5, Shape::painting, 0x2050A0, 0xE8C040},
      {"Hound Statue", 1, Shape::statue, 0x808080, 0x606060}, {"Seraph Statue", 2, Shape::statue, 0xE8E4DC, 0xC0B8B0},
      {"Painting: Harbor at Dawn", 3, Shape::painting, 0xF0A060, 0x2080C0},
      {"Tall Case Clock", 2, Shape::clock, 0x6B4A2B, 0xE8C040}, {"Upright Piano", 3, Shape::piano, 0x302020, 0xF0F0F0},
      {"Painting: Still Life", 2, Shape::painting, 0xC04040, 0x40A040}, {"Globe", 2, Shape::light_orb, 0x2080C0, 0x40A040},
      {"Sink", 1, Shape::sink, 0xD0D4DC, 0x60A0F0}, {"Bathtub", 1, Shape::bathtub, 0xF0F0F0, 0xD0D4DC}}},
    {"Ammunition",
     {{"Blunt Arrow", 0, Shape::arrow, 0x9C6B3C, 0x808080}, {"Barbed Arrow", 1, Shape::arrow, 0x9C6B3C, 0x5A5F66},
      {"Whistling Arrow", 1, Shape::arrow, 0x9C6B3C, 0xF0F0F0}, {"Hollow Bullet", 2, Shape::bullet, 0x8A8F98, 0x404040},
      {"Blessed Bolt", 4, Shape::arrow, 0xFFE080, 0xD0D4DC}, {"Chalk Dart", 0, Shape::dart, 0xF0F0E8, 0x9C6B3C},
      {"Thorn Dart", 1, Shape::dart, 0x409040, 0x9C6B3C}, {"Flare", 1, Shape::bullet, 0xF04020, 0xFFB030},
      {"Blue Flare", 2, Shape::bullet, 0x2050E0, 0x60B0F0}, {"Harpoon Bolt", 2, Shape::arrow, 0x8A8F98, 0x2080C0},
      {"Lead Pellet", 0, Shape::bullet, 0x4F5866, 0x363C46}, {"Glass Bead", 0, Shape::bullet, 0xC8E8F0, 0xFFFFFF}}},
};

// Sorts a name by length into the three groups that BandPick balances. "Bone Rod" has 8 characters
// and is band 0, "Rusty Rod" has 9 and is band 1, "Rusty Sling" has 11 and is band 2. The limits
// belong with the figures of band_need_.
int band_of(const std::string& name) {
  if (name.size() <= 8) return 0;
  if (name.size() <= 10) return 1;
  return 2;
}


// The armour materials whose sets are entries of their own.
const char* const kArmourSets[] = {"Copper",     "Tin",      "Bronze",   "Iron",     "Lead",      "Silver",
                                   "Steel",      "Gold",     "Platinum", "Emberite", "Mythril",   "Orichalcum",
                                   "Adamantite", "Titanium", "Verdite",  "Frostite", "Voidsteel", "Starmetal",
                                   "Aurora",     "Tempest",  "Abyssal",  "Radiant"};
// Comes to 100. add_set_entries indexes kThemes up to this number without a check, so it must not
// exceed the length of that table.
constexpr int kVanitySets = 122 - 22;  // one costume for each of the first themes

// Weapons of the fillers that a player reads as tools: they are picked from
// the weapons' pool, as many as the smiths' battleaxes and warhammers that
// the families count as weapons, and then are tools.
const char* const kToolWords[] = {"Mattock", "Sickle", "Machete", "Cleaver"};
// An exact figure and not a limit: build_fillers moves this many from the need of Tool to that of
// Weapon, and fails if the number of weapons that turn into tools is any other.
constexpr int kToolsAmongWeapons = 17;

bool has_tool_word(const std::string& name) {
  // Takes the last word of the name. If there is no space, rfind gives npos, and npos + 1 wraps to
  // 0, so the whole name is compared: "Sickle" and "Rusty Sickle" both match.
  const std::string last = name.substr(name.rfind(' ') + 1);
  for (const char* w : kToolWords) {
    if (last == w) return true;
  }
  return false;
}

// The records of each category.
const std::map<std::string, int> kCategorySizes = {
    {"Crafting material", 376}, {"Weapon", 338}, {"Vanity", 314}, {"Armor", 267}, {"Furniture", 151},
    {"Tool", 136}, {"Potion", 81}, {"Wall", 73}, {"Accessory", 68}, {"Ammunition", 43}, {"Dye", 40},
    {"N/A", 36}, {"Pet Summon", 29}, {"Block", 28}, {"Informational", 23}, {"Ore", 21}, {"Summoning", 19},
    {"Miscellaneous", 15}, {"Mechanism", 13}, {"Mount Summon", 12}, {"Seeds", 11}, {"Grab_bag", 9},
    {"Light Source", 9}, {"Gem", 7}, {"Grab Bag", 7}, {"Consumable", 6}, {"Critter", 5}, {"Key", 5},
    {"Light_Pet", 4}, {"Storage", 3}, {"Background object", 2}, {"Brick", 1}, {"Minecart", 1},
};

// Set entries first: the armour sets of every armour material, and one
// costume for each costume theme.
void add_set_entries(Registry& r) {
  for (const char* m : kArmourSets) {
    // Looks for the head piece under several names, as the families do not agree on one: Copper
    // has a Helmet, Mythril a Greathelm. Crown, Hood and Visor are tried after Helm. The first
    // name in the registry wins, so the families must have been built before.
    std::string helm = r.has(std::string(m) + " Helmet") ? std::string(m) + " Helmet" : std::string(m) + " Greathelm";
    if (!r.has(helm)) helm = std::string(m) + " Helm";
    if (!r.has(helm)) helm = std::string(m) + " Crown";
    if (!r.has(helm)) helm = std::string(m) + " Hood";
    if (!r.has(helm)) helm = std::string(m) + " Visor";
    const Item& h = r.get(helm);
    // The set borrows tier and colours from its head piece, so it needs no table of its own.
    Item& it = r.add(std::string(m) + " armor", "Armor", h.tier, Shape::armor_set, h.primary, h.secondary);
    it.no_value_rank = 1;
    it.no_rarity_rank = 1;
  }
  // One costume per theme, each with the next set word, tiers running 1 to 5 and round again.
  for (int t = 0; t < kVanitySets; ++t) {
    std::string name = std::string(kThemes[t]) + " " + kSetWords[t % 4];
    Item& it = r.add(name, "Vanity", 1 + t % 5, Shape::armor_set, theme_color(t), theme_color(t + 5));
    it.no_value_rank = 1;
    it.no_rarity_rank = 1;
  }
}

// Candidate pools per category, in a fixed, shuffled order.
std::map<std::string, std::vector<Cand>> candidate_pools() {
  // A sorted map, so the shuffle below visits the categories in a fixed order.
  std::map<std::string, std::vector<Cand>> pools;
  std::vector<Cand> w = combine(kWeaponLooks, kWeaponNouns, 0x6B4A2B);
  // The bare weapon names join the combined ones in one pool, 720 candidates before the shuffle.
  for (const Cand& cnd : plain(kWeaponShort, 1, 0x9AA0A8, 0x6B4A2B)) w.push_back(cnd);
  pools["Weapon"] = w;
  pools["Armor"] = combine(kArmorLooks, kArmorNouns, 0x404040);
  pools["Vanity"] = vanity_pieces(kVanitySets);
  std::vector<Cand> m = creature_parts();
  for (const Cand& cnd : other_materials()) m.push_back(cnd);
  pools["Crafting material"] = m;
  pools["Potion"] = potion_pool();
  pools["Tool"] = tool_pool();
  // Plain assignment, which would replace a pool of the same name; no type of kFixedPools is among
  // the six filled above.
  for (const Fixed& f : kFixedPools) pools[f.type] = f.cands;
  // The fixed seed makes the result repeatable. One generator serves all pools in turn, so adding
  // a candidate to one category can also reorder those after it in the alphabet, and with them the
  // picks.
  Rng rng(0xC0FFEE);
  for (auto& [type, pool] : pools) {
    // A Fisher-Yates shuffle: from the end down, each place swaps with one at or before it. It
    // stops at i = 2, so a pool with one candidate draws no number.
    for (size_t i = pool.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(rng.below(static_cast<int>(i)));
      std::swap(pool[i - 1], pool[j]);
    }
  }
  return pools;
}


// The pick: a candidate at a time, from the band of name lengths that is
// scarcest, the categories taking turns.
class BandPick {
 public:
  // Splits the pools by band of name length, keeping their shuffled order. The candidates are
  // copied, so the pools may be a temporary, while the registry is held by reference and must
  // outlive the pick.
  BandPick(Registry& r, const std::map<std::string, std::vector<Cand>>& pools, std::map<std::string, int> need)
      : r_(r), need_(std::move(need)) {
    // The figures of band_need_ are for the whole catalogue, so the names already registered are
    // taken off first. A band can fall below zero here, which take_one treats as filled.
    for (const Item& it : r.items()) band_need_[band_of(it.name)] -= 1;
    for (const auto& [type, pool] : pools) {
      for (const Cand& cnd : pool) {
        // Names that can no longer be added are dropped now so that they do not inflate supply.
        // Names that become taken during the pick are caught in take_one.
        if (r.can_add(cnd.name)) by_band_[band_of(cnd.name)][type].push_back(cnd);
      }
    }
    // Every category goes into the round, filled or not; take_one passes over those that need
    // nothing.
    for (const auto& [type, n] : need_) order_.push_back(type);
  }

  // Only a need above zero counts as open, so a category that began over its size does not hold up
  // the loop.
  bool done() const {
    for (const auto& [t, n] : need_) {
      if (n > 0) return false;
    }
    return true;
  }

  // Adds one candidate; false when no category that needs more has one.
  bool take_one() {
    int bands[3] = {0, 1, 2};
    double scarcity[3];
    for (int b = 0; b < 3; ++b) {
      const int s = supply(b);
      // Names still wanted per candidate to be had. With 60 wanted and 40 available the value is
      // 1.5, with 50 wanted and 100 available 0.5, so the first band is served before the second.
      // A filled band gets -1 and comes last; a wanted band without supply gets 1e9, comes first,
      // yields nothing and gives way to the next.
      scarcity[b] = band_need_[b] <= 0 ? -1.0 : (s == 0 ? 1e9 : static_cast<double>(band_need_[b]) / s);
    }
    // Equal scarcity is settled by the band number. std::sort does not keep the order of equal
    // elements, so without this the pick might differ between libraries.
    std::sort(bands, bands + 3,
              [&](int a, int b) { return scarcity[a] != scarcity[b] ? scarcity[a] > scarcity[b] : a < b; });
    // Goes on to the next band if one yields nothing, even to a filled one. The sizes of the
    // categories are thus met strictly, while the balance of name lengths is only aimed at.
    for (int b : bands) {
      for (size_t k = 0; k < order_.size(); ++k) {
        // Starts with the category after the one served last, so that a large category does not
        // use up the scarce names before the others have had a turn.
        const std::string& t = order_[(turn_ + k) % order_.size()];
        if (need_[t] <= 0) continue;
        // operator[] makes an empty list for a category without a pool, such as Ore. If it still
        // needs records, the scan passes over it, and in the end report_short names it.
        std::vector<Cand>& list = by_band_[b][t];
        // A reference to the stored position, so whatever is skipped or taken here stays behind
        // for good and no candidate is looked at twice.
        size_t& next = next_[b][t];
        while (next < list.size() && !r_.can_add(list[next].name)) ++next;
        if (next >= list.size()) continue;
        const Cand& cnd = list[next++];
        // Registers the candidate under the category whose turn it is. beast_part is set through
        // the reference that add returns, as it is not among the arguments.
        r_.add(cnd.name, t, cnd.tier, cnd.shape, cnd.primary, cnd.secondary).beast_part = cnd.beast_part;
        need_[t] -= 1;
        // Also counted when the band was filled already and served as a fallback, so the value can
        // go below zero.
        band_need_[b] -= 1;
        // Counted from where this scan started: with three categories, turn_ = 1 and k = 1 served
        // number 2, and (1 + 1 + 1) % 3 makes number 0 the next to start.
        turn_ = (turn_ + k + 1) % order_.size();
        return true;
      }
    }
    return false;
  }

  // Lists each category that still has a need, so that whoever changed a table sees which pool is
  // too small and by how much.
  void report_short() const {
    for (const auto& [t, n] : need_) {
      if (n > 0) std::fprintf(stderr, "catalogue-generator: category %s short by %d\n", t.c_str(), n);
    }
  }

 private:
  // How many candidates of the band the needy categories can still take.
  int supply(int b) {
    int s = 0;
    for (const std::string& t : order_) {
      if (need_[t] <= 0) continue;
      // The position stops at the end of the list at the latest, so this unsigned difference
      // cannot wrap. It may count names taken since by another category, which makes it an upper
      // bound.
      const int left = static_cast<int>(by_band_[b][t].size() - next_[b][t]);
      // Capped by the need: 50 candidates left in a category that wants 3 more count as 3.
      // Otherwise a big pool with little need would make a band look plentiful.
      s += std::min(left, need_[t]);
    }
    return s;
  }

  Registry& r_;
  // Records still wanted by category; take_one counts them down, and zero or less means filled.
  std::map<std::string, int> need_;
  // The three figures add up to 2153, the same as all the sizes in kCategorySizes. If one table
  // changes, the other has to follow, or the balance is struck for a catalogue of another size.
  int band_need_[3] = {288, 318, 1547};  // names of up to 8, of 9 or 10, of more characters
  // Candidates by band and then by category, each list in the shuffled order of its pool.
  std::map<std::string, std::vector<Cand>> by_band_[3];
  // Position of the next candidate not yet looked at, for the list at the same band and category
  // in by_band_.
  std::map<std::string, size_t> next_[3];
  std::vector<std::string> order_;
  // Index into order_ of the category with which the next scan begins.
  size_t turn_ = 0;
};

}  // namespace

// Every category completed to its size from its pool, the pick balancing
// the name lengths across the whole catalogue.
void build_fillers(Registry& r) {
  // Must come before the needs are worked out: the sets are of type Armor and Vanity and count
  // towards those categories.
  add_set_entries(r);
  std::map<std::string, int> need;
  // What the crafted families and the sets have not filled yet. The figure can be negative if they
  // went over the size, and BandPick then adds nothing to that category.
  for (const auto& [type, target] : kCategorySizes) need[type] = target - r.count_type(type);
  // Picks 17 weapons too many and 17 tools too few; the retyping below evens this out. Weapon is
  // filled to 338 + 17 = 355 and Tool to 136 - 17 = 119, and after 17 changes they stand at 338
  // and 136.
  need["Weapon"] += kToolsAmongWeapons;
  need["Tool"] -= kToolsAmongWeapons;
  BandPick pick(r, candidate_pools(), need);
  // Comes to an end because each successful call lowers one need by 1, and an unsuccessful one
  // leaves the program.
  while (!pick.done()) {
    if (!pick.take_one()) {
      pick.report_short();
      // A catalogue with a category short is not handed back to the caller; the shortfall is
      // printed and the program ends with status 1.
      std::exit(1);
    }
  }
  int retyped = 0;
  for (Item& it : r.items()) {
    // Weapons with a recipe keep their type whatever their last word, so only found weapons are
    // changed.
    if (it.type == "Weapon" && !it.has_recipe && has_tool_word(it.name)) {
      it.type = "Tool";
      ++retyped;
    }
  }
  // The picks decide how many tool words come up, so a change to the seed, a pool, a size or the
  // crafted items can alter this number. A mismatch means that Weapon and Tool no longer have the
  // sizes of kCategorySizes.
  if (retyped != kToolsAmongWeapons) fail("fillers: " + std::to_string(retyped) + " weapons read as tools");
}

}  // namespace catalogue::generator
