/*
 * Keeps the generator's items by name and holds the small text helpers that guard them. Adding an
 * item checks its name, records its position under the lower-case form and appends it, so a lookup
 * works in any letter case. Bad input is fatal: a message goes to stderr and the program exits
 * with status 1.
 */
#include <cstdio>
#include <cstdlib>

#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

uint64_t text_hash(const std::string& text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

void fail(const std::string& what) {
  std::fprintf(stderr, "catalogue-generator: %s\n", what.c_str());
  std::exit(1);
}

int digits(int n) { return n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1; }

std::string lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Compares bare endings without a leading space, so "Sunset" counts as ending in "set".
bool ends_in_set_word(const std::string& name) {
  static const char* const words[] = {"armor", "costume", "clothes", "set", "suit"};
  std::string l = lower(name);
  for (const char* w : words) {
    std::string word = w;
    if (l.size() >= word.size() && l.compare(l.size() - word.size(), word.size(), word) == 0) return true;
  }
  return false;
}

// The set words split names into two kinds. "Iron armor" passes only as a set entry, while "Iron
// Armor" and "Sunset" pass as neither, since the ending must be a separate word in lower case.
bool valid_name(const std::string& name, bool set_entry) {
  if (name.size() < 2 || name.size() > 30) return false;
  char first = name[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9'))) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
              c == '\'' || c == '(' || c == ')' || c == '-' || c == '.' || c == '/' || c == ':';
    if (!ok) return false;
    if (c == ' ' && (i + 1 == name.size() || name[i + 1] == ' ')) return false;
  }
  if (set_entry) {
    // A set entry ends in one of the set words, written in lower case.
    static const char* const words[] = {" armor", " costume", " clothes", " set", " suit"};
    for (const char* w : words) {
      std::string word = w;
      if (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0) return true;
    }
    return false;
  }
  return !ends_in_set_word(name);
}

// Tests with set_entry false, so a set name such as "Iron armor" gets false here although add
// accepts it as Armor.
bool Registry::can_add(const std::string& name) const {
  return !has(name) && valid_name(name, false);
}

Item& Registry::add(const std::string& name, const std::string& type, int tier, Shape shape, uint32_t primary,
                    uint32_t secondary) {
  // Only these two types can hold sets; with any other type such an ending fails the check below.
  bool set_entry = type == "Vanity" || type == "Armor" ? ends_in_set_word(name) : false;
  if (has(name) || !valid_name(name, set_entry)) {
    std::fprintf(stderr, "catalogue-generator: bad or duplicate item name \"%s\"\n", name.c_str());
    std::exit(1);
  }
  // Stored before push_back, while size() is still the index that the new item will get.
  by_lower_[lower(name)] = items_.size();
  Item item;
  item.name = name;
  item.type = type;
  item.tier = tier;
  item.shape = shape;
  item.primary = primary;
  item.secondary = secondary;
  item.set_entry = set_entry;
  items_.push_back(item);
  return items_.back();
}

Item& Registry::get(const std::string& name) {
  auto it = by_lower_.find(lower(name));
  if (it == by_lower_.end()) {
    std::fprintf(stderr, "catalogue-generator: no item named \"%s\"\n", name.c_str());
    std::exit(1);
  }
  return items_[it->second];
}

int Registry::count_type(const std::string& type) const {
  int n = 0;
  for (const Item& item : items_) n += item.type == type ? 1 : 0;
  return n;
}

}  // namespace catalogue::generator
