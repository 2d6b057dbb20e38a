#pragma once

// Shared building blocks of the catalogue generator: the item under
// construction, the deterministic random source and the content registry.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/item_art.h"

namespace catalogue::generator {

using Shape = catalogue::IconShape;

// splitmix64: small, fast and the same everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from 0 to n - 1 (n > 0), by multiply-shift.
  int below(int n) {
    return static_cast<int>(((next() >> 32) * static_cast<uint64_t>(n)) >> 32);
  }

 private:
  uint64_t state_;
};

uint64_t text_hash(const std::string& text);

// Stops the generator with a message on stderr.
[[noreturn]] void fail(const std::string& what);

// The number of decimal digits of n (0 to 9999).
int digits(int n);

// One ingredient pair of a recipe as written by a family: by name.
struct Pair {
  std::string name;  // item name (linked) or the free-text name (unlinked)
  int amount = 1;
  bool unlinked = false;
  // A slot that may hold either a heavily used material or its stand-in;
  // the calibration decides which, so that use counts come out exactly.
  int mega = 0;  // 0: fixed; 1: the Wood slot; 2: the Torch slot
  std::string alt;
  // A slot for a monster drop or other loot material: the calibration picks
  // which one, among those of about the recipe's tier.
  bool flex = false;
  bool drop = false;  // filled by the drop stage (kept for the coherence checks)
};

struct Item {
  std::string name;
  std::string type;
  int tier = 0;  // 0 (start of the game) to 10 (end)
  Shape shape = Shape::block;
  uint32_t primary = 0;
  uint32_t secondary = 0;
  bool set_entry = false;
  bool beast_part = false;  // a part of a creature, whatever its look (an eye, a dust)
  bool has_recipe = false;
  std::vector<Pair> pairs;
  std::string stations;
  int result = 0;
  int score_bonus = 0;
  int max_extras = -1;  // extra drop slots the recipe may take; -1: by the default rule  // nudges the rarity and value within a tier
  int no_value_rank = 100;   // lower: more likely "No value"
  int no_rarity_rank = 100;  // lower: more likely "9999"
  bool long_value = false;   // lists several amounts in a row
  // Filled in later.
  int id = 0;
  int rarity = 0;
  std::string value;
  std::string ingredients;
  std::string stations_text;
  std::string usedfor;
  uint8_t variant = 0;
};

std::string lower(const std::string& s);

// The registry of items: names unique without regard to case, and every
// name checked against the name rules as it is added.
class Registry {
 public:
  Registry() { items_.reserve(5000); }  // references from add() stay valid
  Item& add(const std::string& name, const std::string& type, int tier, Shape shape, uint32_t primary,
            uint32_t secondary);
  bool can_add(const std::string& name) const;
  bool has(const std::string& name) const { return by_lower_.count(lower(name)) != 0; }
  Item& get(const std::string& name);
  std::vector<Item>& items() { return items_; }
  int count_type(const std::string& type) const;

 private:
  std::vector<Item> items_;
  std::map<std::string, size_t> by_lower_;
};

// The name rules every item name keeps (set entries aside: only they end in
// the set words).
bool valid_name(const std::string& name, bool set_entry);
bool ends_in_set_word(const std::string& name);

}  // namespace catalogue::generator
