/*
 * Chooses items' shapes from their names, then numbers the items that would still look the same. A
 * whole name is looked up first and its head word second, and an item that matches neither keeps
 * the shape it came with. choose_icons has to run before choose_variants, because a variant is
 * counted per shape and pair of colours, and a later change to any of these would make the numbers
 * wrong. The items are changed in place, and their order decides the variants but not the shapes.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

namespace {

// Whole names whose object has a drawing of its own: the crafting stations,
// drawn as in their station icons, and names whose last word would mislead.
struct NamedIcon {
  // Compared with the item's full name, so case, spaces and punctuation must agree.
  const char* name;
  Shape shape;
};

// Searched before icons_by_word, so an entry here overrides the word rule: "Mantis Wing" becomes
// insect_wing, although its head word "Wing" alone would give wing. If a name stood here twice,
// the first entry would win.
constexpr NamedIcon icons_by_name[] = {
    // the crafting stations
    {"Iron Anvil", Shape::anvil},
    {"Lead Anvil", Shape::anvil},
    {"Mythril Anvil", Shape::anvil},
    {"Orichalcum Anvil", Shape::anvil},
    {"Adamantite Forge", Shape::adamantite_forge},
    {"Titanium Forge", Shape::titanium_forge},
    {"Hellforge", Shape::hellforge},
    {"Furnace", Shape::furnace},
    {"Work Bench", Shape::work_bench},
    {"Heavy Work Bench", Shape::heavy_work_bench},
    {"Tinkerer's Workshop", Shape::tinkerers_workshop},
    {"Keg", Shape::keg},
    {"Loom", Shape::loom},
    {"Living Loom", Shape::living_loom},
    {"Blend-O-Matic", Shape::blend_o_matic},
    {"Sawmill", Shape::sawmill},
    {"Alchemy Station", Shape::alchemy_station},
    {"Imbuing Station", Shape::imbuing_station},
    {"Bone Welder", Shape::bone_welder},
    {"Cooking Pot", Shape::cooking_pot},
    {"Ancient Manipulator", Shape::ancient_manipulator},
    {"Crystal Ball", Shape::crystal_ball},
    {"Meat Grinder", Shape::meat_grinder},
    {"Solidifier", Shape::solidifier},
    {"Dye Vat", Shape::dye_vat},
    {"Sky Mill", Shape::sky_mill},
    {"Autohammer", Shape::autohammer},
    // an insect's wing, not a bat's
    {"Mantis Wing", Shape::insect_wing},
    {"Mosquito Wing", Shape::insect_wing},
    {"Sprite Wing", Shape::insect_wing},
    {"Wasp Wing", Shape::insect_wing},
    // a pot of clay, where the Ink Pot stays a jar
    {"Clay Pot", Shape::vase},
    // names whose head word says too little
    {"Map Piece 1/4", Shape::map},
    {"Map Piece 2/4", Shape::map},
    {"Map Piece 3/4", Shape::map},
    {"Map Piece 4/4", Shape::map},
    {"Tea Service", Shape::teapot},
    {"Clockwork Heart", Shape::gear},
    {"Ox", Shape::ox},
    {"Jack-o'-Lantern", Shape::jack_o_lantern},
    {"Weapon Rack", Shape::weapon_rack},
    {"Mantis Blade", Shape::claw},
    {"Coral Morning Star", Shape::mace},
    {"Cursed Morning Star", Shape::mace},
    {"Jagged Morning Star", Shape::mace},
    {"Owl Pellet", Shape::ball},
    {"Fish Bowl", Shape::fish_bowl},
};

// The object an item is by the last word of its name (its head word, see
// head_word) and the shape that shows it.
struct WordIcon {
  // A single word, as head_word returns it; a text with a space in it could never match.
  const char* word;
  Shape shape;
};

// Words match exactly, with no folding of case or plurals, which is why "Ear" and "Ears" both have
// an entry. Many words may share a shape, but a word listed twice would act only through its first
// entry.
constexpr WordIcon icons_by_word[] = {
    // tools
    {"Chisel", Shape::chisel},
    {"Shears", Shape::shears},
    {"Snips", Shape::shears},
    {"Trowel", Shape::trowel},
    {"Tongs", Shape::tongs},
    {"Level", Shape::level},
    {"Brush", Shape::paint_brush},
    {"Spoon", Shape::spoon},
    {"Nail", Shape::nail},
    {"Compass", Shape::compass},
    {"Spyglass", Shape::spyglass},
    {"Scope", Shape::spyglass},
    {"Bellows", Shape::bellows},
    {"Pump", Shape::pump},
    {"Hoe", Shape::hoe},
    {"Saw", Shape::saw},
    {"Sickle", Shape::sickle},
    {"Kama", Shape::sickle},
    // weapons
    {"Chakram", Shape::chakram},
    {"Sling", Shape::sling},
    {"Bolas", Shape::bolas},
    {"Scythe", Shape::scythe},
    {"Club", Shape::club},
    {"Cleaver", Shape::cleaver},
    {"Mace", Shape::mace},
    {"Cudgel", Shape::club},
    // headwear and footwear
    {"Cap", Shape::cap},
    {"Cowl", Shape::hood},
    {"Hood", Shape::hood},
    {"Wig", Shape::wig},
    {"Visor", Shape::visor},
    {"Crown", Shape::crown},
    {"Tiara", Shape::crown},
    {"Circlet", Shape::crown},
    {"Goggles", Shape::goggles},
    {"Sabatons", Shape::boots},
    {"Fins", Shape::flippers},
    {"Turban", Shape::turban},
    {"Halo", Shape::halo},
    {"Monocle", Shape::monocle},
    {"Snorkel", Shape::goggles},
    {"Bandana", Shape::bandana},
    {"Sash", Shape::sash},
    // creature parts and chain
    {"Wing", Shape::wing},
    {"Ear", Shape::ear},
    {"Ears", Shape::ear},
    {"Beak", Shape::beak},
    {"Leg", Shape::leg},
    {"Fang", Shape::fang},
    {"Tooth", Shape::fang},
    {"Tusk", Shape::fang},
    {"Claw", Shape::claw},
    {"Talon", Shape::claw},
    {"Horn", Shape::horn},
    {"Antler", Shape::horn},
    {"Stinger", Shape::stinger},
    {"Spine", Shape::stinger},
    {"Mandible", Shape::stinger},
    {"Tail", Shape::tail},
    {"Tentacle", Shape::tentacle},
    {"Mane", Shape::tuft},
    {"Bristle", Shape::tuft},
    {"Whisker", Shape::tuft},
    {"Eye", Shape::eye},
    {"Chain", Shape::chain},
    {"Scrap", Shape::scrap},
    {"Heart", Shape::heart},
    {"Fin", Shape::fin},
    {"Sting", Shape::tentacle},
    {"Cocoon", Shape::egg},
    // objects
    {"Bell", Shape::bell},
    {"Chime", Shape::wind_chime},
    {"Letter", Shape::letter},
    {"Ticket", Shape::ticket},
    {"Cards", Shape::playing_cards},
    {"Sheet", Shape::sheet_music},
    {"Ledger", Shape::tome},
    {"Drum", Shape::drum},
    {"Whistle", Shape::whistle},
    {"Vase", Shape::vase},
    {"Chandelier", Shape::chandelier},
    {"Lantern", Shape::lantern},
    {"Trophy", Shape::trophy},
    {"Mirror", Shape::glass},
    {"Medallion", Shape::amulet},
    {"Lure", Shape::hook},
    {"Bobber", Shape::bobber},
    {"Buoy", Shape::bobber},
    {"Conch", Shape::horn},
    {"Beacon", Shape::lantern},
    {"Chart", Shape::map},
    {"Dresser", Shape::dresser},
    {"Campfire", Shape::campfire},
    {"Ladder", Shape::ladder},
    {"Wreath", Shape::wreath},
    {"Ribbon", Shape::ribbon},
    {"Carpet", Shape::carpet},
    {"Checkerboard", Shape::checkerboard},
    {"Scarf", Shape::cloth},
    {"Mouse", Shape::mouse},
    {"Sundial", Shape::compass},
    {"Lens", Shape::monocle},
    {"Parcel", Shape::chest},
    {"Snowball", Shape::ball},
    {"Bead", Shape::ball},
    {"Piston", Shape::piston},
};

}  // namespace

// Cuts the name at its earliest qualifier, then takes the last word, stepping back over words that
// contain a digit. "Map Piece 1/4" has no qualifier, drops "1/4" and gives "Piece". An empty name
// gives an empty word, which matches no entry.
std::string head_word(const std::string& name) {
  // The head word stands before a qualifier ("Crown of Stars", "Letter No. 2",
  // "Loot Bag (Hive Queen)", "Field Notes: Caves") and before a number ("Map Piece 1/4").
  size_t end = name.size();
  // find returns npos, the largest size_t, for a qualifier that is absent, so min leaves end
  // alone. "Letter No. 2" has " No." at 6 and keeps "Letter". The spaces around "of" and "in"
  // matter: without them the same letters inside a longer word would cut it.
  for (const char* cut : {" of ", " in ", " No.", " (", ":"}) end = std::min(end, name.find(cut));
  std::string head = name.substr(0, end);
  for (;;) {
    const size_t space = head.rfind(' ');
    const std::string last = space == std::string::npos ? head : head.substr(space + 1);
    // A word that stands alone is returned even if it has digits, since nothing is left to step
    // back to. This also ends the loop, as each further round removes a space from head.
    if (space == std::string::npos || last.find_first_of("0123456789") == std::string::npos) return last;
    // Cuts off the space along with the numbered word, so the next rfind meets the space before
    // it.
    head.resize(space);
  }
}

// Both tables are read from the top and the first match counts. "Crown of Stars" has no entry of
// its own, is cut to "Crown" and so gets the crown shape. No match gives nullopt, which lets the
// caller tell this from a real shape.
std::optional<Shape> shape_named_by(const std::string& name) {
  for (const NamedIcon& n : icons_by_name) {
    if (name == n.name) return n.shape;
  }
  const std::string head = head_word(name);
  for (const WordIcon& w : icons_by_word) {
    if (head == w.word) return w.shape;
  }
  return std::nullopt;
}

// A match replaces the shape the item had. settle_amounts recognises coins by their shape, so if
// it runs after this, a table entry that matched a coin's name would make it treat the coin as an
// ordinary recipe.
void choose_icons(const std::vector<Item*>& order) {
  for (Item* it : order) {
    if (const std::optional<Shape> shape = shape_named_by(it->name)) it->shape = *shape;
  }
}

void choose_variants(const std::vector<Item*>& order) {
  // Art: the variant tells apart items of one shape and colours.
  std::map<std::string, int> seen;
  // A single pass is enough, because an item's number depends only on the items before it. Moving
  // an item in the order can therefore change the variants of others with the same look.
  for (Item* it : order) {
    // The slashes keep the numbers apart: shape 1 with colour 12 and shape 11 with colour 2 would
    // otherwise both begin with 112.
    std::string key = std::to_string(static_cast<int>(it->shape)) + "/" + std::to_string(it->primary) + "/" +
                      std::to_string(it->secondary);
    // A new key starts at 0 and the increment returns the count before this item, so three items
    // of one look get 0, 1 and 2.
    int v = seen[key]++;
    // The variant is stored in eight bits. The 256th item of a look still gets 255, but the next
    // would wrap to 0 and be the same as the first, so it is reported as a failure.
    if (v > 255) fail("too many items share one look");
    it->variant = static_cast<uint8_t>(v);
  }
}

}  // namespace catalogue::generator
