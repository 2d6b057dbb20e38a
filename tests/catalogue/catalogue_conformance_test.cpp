// The catalogue against its rules and figures: every figure is computed from
// the compiled table, compared with the figure the catalogue must have, and
// every mismatch is named at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/catalogue/catalogue_test_support.h"

namespace {

using catalogue::item_count;
using namespace catalogue_test;

// The order of these eight members is the field order of the rest of the code: both tests below
// copy them into `fields[8]`, so field 3 is the value, 4 the ingredients, 5 the stations and 7 the
// used-for list. The numbers in their messages and the columns of `want_distinct` and `want_len`
// depend on that order.
struct Record {
  std::string name, type, rarity, value, ingredients, stations, result, usedfor;
};

// Copies the table into a vector indexed by id. It has `item_count + 1` slots, so that id 1 sits
// at index 1. Slot 0 keeps eight empty texts and belongs to no item, which is why the loops over
// the result start at 1.
std::vector<Record> records() {
  const catalogue::ItemTable& t = filled_table();
  std::vector<Record> out(static_cast<size_t>(item_count + 1));
  for (int id = 1; id <= item_count; ++id) {
    Record& r = out[static_cast<size_t>(id)];
    r.name = std::string(t.get(id, catalogue::item_name));
    r.type = std::string(t.get(id, catalogue::item_type));
    r.rarity = std::string(t.get(id, catalogue::rarity_level));
    r.value = std::string(t.get(id, catalogue::item_value));
    r.ingredients = std::string(t.get(id, catalogue::ingredients));
    r.stations = std::string(t.get(id, catalogue::stations));
    r.result = std::string(t.get(id, catalogue::result_count));
    r.usedfor = std::string(t.get(id, catalogue::usedfor));
  }
  return out;
}

// One figure: what the catalogue must have and what it has.
struct Figures {
  std::vector<std::string> mismatches;
  // Notes a difference and goes on instead of failing at once, so one run names every figure that
  // moved. Both sides are `long long`, which lets plain int counters and container sizes be passed
  // alike.
  void check(const std::string& what, long long expected, long long actual) {
    if (expected != actual) {
      mismatches.push_back(what + ": expected " + std::to_string(expected) + ", found " + std::to_string(actual));
    }
  }
};

// Rule breaks, reported with the record they occur in.
struct Breaks {
  std::vector<std::string> list;
  void at(int id, const std::string& what) { list.push_back("record " + std::to_string(id) + ": " + what); }
  // Prints the first 60 breaks and the number of the rest, so that one systematic error does not
  // flood the log. With 75 breaks the text has 60 lines and then "... and 15 more".
  std::string report() const {
    std::ostringstream out;
    for (size_t i = 0; i < list.size() && i < 60; ++i) out << list[i] << "\n";
    if (list.size() > 60) out << "... and " << list.size() - 60 << " more\n";
    return out.str();
  }
};

// Serves two purposes: the rule test takes the texts as the set of permitted categories, and the
// figure test takes the counts. The counts add up to 2153, so a record that moves from one
// category to another changes two lines here.
const std::vector<std::pair<std::string, int>> kCategories = {
    {"Crafting material", 376}, {"Weapon", 338}, {"Vanity", 314}, {"Armor", 267}, {"Furniture", 151},
    {"Tool", 136}, {"Potion", 81}, {"Wall", 73}, {"Accessory", 68}, {"Ammunition", 43}, {"Dye", 40},
    {"N/A", 36}, {"Pet Summon", 29}, {"Block", 28}, {"Informational", 23}, {"Ore", 21}, {"Summoning", 19},
    {"Miscellaneous", 15}, {"Mechanism", 13}, {"Mount Summon", 12}, {"Seeds", 11}, {"Grab_bag", 9},
    {"Light Source", 9}, {"Gem", 7}, {"Grab Bag", 7}, {"Consumable", 6}, {"Critter", 5}, {"Key", 5},
    {"Light_Pet", 4}, {"Storage", 3}, {"Background object", 2}, {"Brick", 1}, {"Minecart", 1},
};
const std::vector<std::pair<std::string, int>> kRarities = {
    {"0", 725}, {"1", 299}, {"2", 105}, {"3", 163}, {"4", 135}, {"5", 86},
    {"6", 18},  {"7", 59},  {"8", 115}, {"9", 68},  {"10", 31}, {"9999", 349},
};
// Keys are the whole station text, with ">" between two ids, so "20>16" and "20>17" are different
// entries. The empty key counts 1457 records: the 1374 without a recipe and the 83 recipes that
// need no station. The keys holding a ">" add up to 327, the figure for recipes with two stations.
const std::vector<std::pair<std::string, int>> kStations = {
    {"", 1457},  {"5", 165},   {"8", 1},    {"9", 65},     {"10", 15},   {"11", 1},    {"12", 10},
    {"13", 2},   {"14", 2},    {"15", 33},  {"16", 2},     {"17", 2},    {"18", 2},    {"19", 32},
    {"20", 6},   {"23", 3},    {"24", 8},   {"25", 1},     {"26", 3},    {"27", 1},    {"29", 2},
    {"30", 7},   {"31", 2},    {"32", 3},   {"33", 1},     {"1>2", 179}, {"3>4", 5},   {"5>22", 2},
    {"6>7", 129}, {"20>16", 1}, {"20>17", 2}, {"20>28", 1}, {"21>22", 7}, {"31>17", 1},
};
// The entry "0" stands for the records without a recipe; the other counts add up to the 779
// recipes.
const std::vector<std::pair<std::string, int>> kResults = {
    {"0", 1374}, {"1", 653}, {"2", 6},  {"3", 1},  {"4", 74},   {"5", 10},   {"10", 3},   {"15", 3},  {"20", 1},
    {"25", 3},   {"35", 1},  {"50", 7}, {"70", 3}, {"100", 6},  {"150", 5},  {"200", 1},  {"333", 2},
};

bool printable(const std::string& s) {
  for (char c : s) {
    // The two comparisons reject bytes from 128 up whether `char` is signed or not: as signed
    // values they are negative and fall below 32, as unsigned values they lie above 126.
    if (c < 32 || c > 126 || c == '"' || c == '\\') return false;
  }
  return true;
}

bool name_chars(const std::string& s) {
  for (char c : s) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
              c == '\'' || c == '(' || c == ')' || c == '-' || c == '.' || c == '/' || c == ':';
    if (!ok) return false;
  }
  return true;
}

// Case counts here, and the word needs a space and at least one more character before it. "Copper
// armor" is a set entry; "Copper Armor" and a bare "armor" are not.
bool is_set_entry_name(const std::string& name) {
  for (const char* w : {" armor", " costume", " clothes", " set", " suit"}) {
    std::string word = w;
    if (name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0) return true;
  }
  return false;
}

// The loose counterpart of `is_set_entry_name`: it ignores case and asks for no space. The rule
// test calls it on names the strict form has turned down, to catch near misses such as "Copper
// Armor", or a word like "Sunset" that happens to end in "set".
bool ends_in_set_word_any_case(const std::string& name) {
  std::string l = lower(name);
  for (const char* w : {"armor", "costume", "clothes", "set", "suit"}) {
    std::string word = w;
    if (l.size() >= word.size() && l.compare(l.size() - word.size(), word.size(), word) == 0) return true;
  }
  return false;
}

// An unlinked ingredient's name: one to three capitalised words of letters,
// 7 to 23 characters.
bool unlinked_name(const std::string& s) {
  if (s.size() < 7 || s.size() > 23) return false;
  int words = 0;
  // `start` is true while the next character has to open a word. A space met in that state is a
  // leading or a doubled one and is refused, and a trailing space leaves `start` true, which the
  // final return refuses. "Iron Bar" passes with 8 characters and 2 words.
  bool start = true;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ') {
      if (start) return false;
      start = true;
      continue;
    }
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return false;
    if (start) {
      if (c < 'A' || c > 'Z') return false;
      ++words;
      start = false;
    }
  }
  return !start && words >= 1 && words <= 3;
}

// A coin list: pieces "<amount> <word> " joined by ", "; a list of 128
// characters may stop anywhere inside its last piece. Returns the number of
// pieces (the cut piece counted), or 0 when the text is no coin list;
// `cut` tells whether it stops inside a piece.
int coin_pieces(const std::string& v, bool& cut) {
  cut = false;
  int pieces = 0;
  size_t i = 0;
  // Each turn reads one piece and leaves `i` on the first digit of the next. For "1 Gold , 50
  // Silver " the first turn takes "1" and "Gold", finds ", " at index 7 and sets `i` to 9; the
  // second reaches the end after "Silver " and 2 is returned.
  while (i < v.size()) {
    size_t digits_end = i;
    while (digits_end < v.size() && v[digits_end] >= '0' && v[digits_end] <= '9') ++digits_end;
    std::string amount = v.substr(i, digits_end - i);
    // Counted before the piece is checked, so that a list cut inside its last piece includes that
    // piece in the result. The paths for text that is no coin list return a literal 0 and drop the
    // count.
    ++pieces;
    size_t word_start = digits_end + 1;
    if (digits_end >= v.size() || v[digits_end] != ' ' || !is_number(amount)) {
      // Only a cut list may stop here.
      if (v.size() == 128 && (digits_end == v.size() || (digits_end + 1 == v.size() && v[digits_end] == ' ')) &&
          (amount.empty() || is_number(amount))) {
        cut = true;
        return pieces;
      }
      return 0;
    }
    size_t word_end = v.find(' ', word_start);
    std::string word = v.substr(word_start, word_end == std::string::npos ? std::string::npos : word_end - word_start);
    int a = to_number(amount);
    // The range starts out empty, with `hi` at 0, and stays so for a word that is no coin name;
    // the check after the word then refuses the piece. Copper is the one coin whose amount may be
    // 0.
    int lo = 1, hi = 0;
    if (word == "Platinum") hi = 5;
    if (word == "Gold" || word == "Silver") hi = 100;
    if (word == "Copper") lo = 0, hi = 100;
    // No space after the word means the text ended first. That is accepted at exactly 128
    // characters, when what is left begins a coin name, such as "Silv". An empty rest, where the
    // text stops right after the amount's space, counts as a beginning too.
    if (word_end == std::string::npos) {
      // The list stops inside the coin word.
      bool prefix = false;
      for (const char* w : {"Platinum", "Gold", "Silver", "Copper"}) prefix = prefix || std::string(w).rfind(word, 0) == 0;
      if (v.size() == 128 && prefix) {
        cut = true;
        return pieces;
      }
      return 0;
    }
    if (hi == 0 || a < lo || a > hi) return 0;
    i = word_end + 1;
    // A list that ends on the space after a coin word is complete, even when it is 128 characters
    // long, so `cut` stays false.
    if (i == v.size()) return pieces;
    if (v.compare(i, 2, ", ") != 0) {
      if (v.size() == 128 && i + 1 == v.size() && v[i] == ',') {
        cut = true;
        return pieces;
      }
      return 0;
    }
    i += 2;
    // The text stops right behind a separator. No new piece has begun, so `pieces` holds the
    // complete ones alone, yet the list counts as cut because another piece was announced.
    if (i == v.size()) {
      if (v.size() == 128) {
        cut = true;
        return pieces;
      }
      return 0;
    }
  }
  // Reached for an empty text alone, since the loop otherwise leaves through one of its returns;
  // the result is then 0, no coin list.
  return pieces;
}

TEST(CatalogueConformance, EveryRecordKeepsTheRules) {
  const std::vector<Record> rec = records();
  Breaks breaks;
  std::set<std::string> category_texts;
  for (const auto& [c, n] : kCategories) category_texts.insert(c);
  std::set<std::string> lower_names;
  std::map<std::string, int> names_by_lower;
  // Filled before the main loop because an unlinked ingredient is compared with all item names,
  // also those of records that come later in the table.
  for (int id = 1; id <= item_count; ++id) names_by_lower[lower(rec[static_cast<size_t>(id)].name)] = id;

  // The recipes turned round: for each ingredient id, the ids of the recipes that name it. It is
  // complete only once every record has been read, so the used-for lists are compared in a loop of
  // their own afterwards.
  std::map<int, std::vector<int>> derived_usedfor;
  std::set<int> used_set_entries;
  for (int id = 1; id <= item_count; ++id) {
    const Record& r = rec[static_cast<size_t>(id)];
    const std::string fields[8] = {r.name, r.type, r.rarity, r.value, r.ingredients, r.stations, r.result, r.usedfor};
    for (int f = 0; f < 8; ++f) {
      const std::string& s = fields[f];
      if (!printable(s)) breaks.at(id, "field " + std::to_string(f) + " holds a character outside printable ASCII, or a quote or backslash");
      if (!s.empty() && s[0] == ' ') breaks.at(id, "field " + std::to_string(f) + " begins with a space");
      if (s.find("  ") != std::string::npos) breaks.at(id, "field " + std::to_string(f) + " holds two spaces in a row");
      // The value is exempt because a complete coin list ends in a space, as in "1 Gold ".
      if (f != 3 && !s.empty() && s.back() == ' ') breaks.at(id, "field " + std::to_string(f) + " ends in a space");
      if (s.empty() && f != 4 && f != 5 && f != 7) breaks.at(id, "field " + std::to_string(f) + " is empty");
      // An empty list is left out here because `split` turns an empty text into one empty piece,
      // which would be reported for each record without a recipe.
      if ((f == 4 || f == 5 || f == 7) && !s.empty()) {
        for (const std::string& piece : split(s)) {
          if (piece.empty()) breaks.at(id, "field " + std::to_string(f) + " has an empty piece");
        }
      }
    }
    // Name.
    if (r.name.size() < 2 || r.name.size() > 30) breaks.at(id, "name length");
    if (!name_chars(r.name)) breaks.at(id, "name character");
    if (!r.name.empty() && !((r.name[0] >= 'A' && r.name[0] <= 'Z') || (r.name[0] >= '0' && r.name[0] <= '9'))) {
      breaks.at(id, "name does not begin with a capital letter or digit");
    }
    if (!r.name.empty() && r.name.back() == ' ') breaks.at(id, "name ends in a space");
    if (!lower_names.insert(lower(r.name)).second) breaks.at(id, "name not unique without regard to case");
    // Category and rarity.
    if (!category_texts.count(r.type)) breaks.at(id, "unknown category text \"" + r.type + "\"");
    int rarity = to_number(r.rarity);
    // The levels run from 0 to 10, with 9999 as the one exception. It is compared as text, so no
    // other spelling of that number passes.
    if (!is_number(r.rarity) || !(rarity <= 10 || r.rarity == "9999")) breaks.at(id, "rarity level");
    // Value.
    if (r.value != "No value") {
      bool cut = false;
      int pieces = coin_pieces(r.value, cut);
      if (pieces < 1 || pieces > 14 || r.value.size() > 128) breaks.at(id, "value is no coin list: " + r.value);
      if (!cut && r.value.back() != ' ') breaks.at(id, "complete coin list does not end in a space");
    }
    // Recipe.
    bool has_recipe = !r.ingredients.empty();
    // Tested in both directions: a recipe with the count "0" breaks the rule, and so does a record
    // without ingredients that has any other count.
    if (has_recipe != (r.result != "0")) breaks.at(id, "result count \"0\" is not exactly the record without a recipe");
    if (!is_number(r.result) || to_number(r.result) > 333) breaks.at(id, "result count");
    if (!has_recipe && !r.stations.empty()) breaks.at(id, "stations without a recipe");
    if (has_recipe) {
      std::vector<std::string> p = split(r.ingredients);
      // Identifiers and amounts alternate, so the pieces must be even in number: 2 for one pair,
      // 16 for eight. A break is noted but the pairs are still read, and the loop condition `k + 1
      // < p.size()` keeps an odd last piece from being paired with nothing.
      if (p.size() % 2 != 0 || p.size() < 2 || p.size() > 16) breaks.at(id, "ingredient list is not 1 to 8 pairs");
      std::set<int> seen;
      for (size_t k = 0; k + 1 < p.size(); k += 2) {
        const std::string& idp = p[k];
        const std::string& amount = p[k + 1];
        if (is_number(idp)) {
          int ing = to_number(idp);
          if (ing < 1 || ing > item_count) breaks.at(id, "ingredient id out of range");
          if (ing == id) breaks.at(id, "recipe names its own item");
          if (!seen.insert(ing).second) breaks.at(id, "ingredient twice in one recipe");
          int a = to_number(amount);
          if (!is_number(amount) || a < 1 || a > 3996) breaks.at(id, "linked amount out of 1 to 3996");
          // The range is checked again because `breaks.at` does not stop the loop; an id outside
          // the table must not be used as an index into `rec`.
          if (ing >= 1 && ing <= item_count) {
            derived_usedfor[ing].push_back(id);
            // Kept in a set and reported after all records, so a set entry named by many recipes
            // yields one message, under its own id rather than under the recipes'.
            if (is_set_entry_name(rec[static_cast<size_t>(ing)].name)) used_set_entries.insert(ing);
          }
        } else {
          if (!unlinked_name(idp)) breaks.at(id, "unlinked name of the wrong form: " + idp);
          if (amount != "0") breaks.at(id, "unlinked pair without the amount 0");
          // An unlinked name stands for something that has no record. If an item bears the same
          // name, case aside, the ingredient should have been written as that item's id.
          if (names_by_lower.count(lower(idp))) breaks.at(id, "unlinked name equals an item name: " + idp);
        }
      }
    }
    if (!r.stations.empty()) {
      std::vector<std::string> st = split(r.stations);
      if (st.size() > 2) breaks.at(id, "more than two stations");
      if (st.size() == 2 && st[0] == st[1]) breaks.at(id, "station twice");
      for (const std::string& s : st) {
        if (!is_number(s) || to_number(s) < 1 || to_number(s) > 33) breaks.at(id, "station id out of 1 to 33");
      }
    }
    if (!r.usedfor.empty()) {
      std::set<int> seen;
      for (const std::string& s : split(r.usedfor)) {
        if (!is_number(s) || to_number(s) < 1 || to_number(s) > item_count) breaks.at(id, "used-for id out of range");
        if (!seen.insert(to_number(s)).second) breaks.at(id, "used-for id twice");
        if (to_number(s) == id) breaks.at(id, "used-for holds its own id");
      }
    }
    // Set entries.
    if (is_set_entry_name(r.name)) {
      if (r.type != "Vanity" && r.type != "Armor") breaks.at(id, "set entry outside Vanity and Armor");
      if (has_recipe) breaks.at(id, "set entry with a recipe");
    } else if (ends_in_set_word_any_case(r.name)) {
      breaks.at(id, "a name that is no set entry ends in a set word");
    }
  }
  // The used-for rule: each list is exactly the ids of the recipes naming
  // the item, each once (the catalogue keeps them ascending).
  for (int id = 1; id <= item_count; ++id) {
    // Indexing the map gives an empty list for an item no recipe names, so such an item is
    // required to have an empty used-for text.
    std::vector<int> want = derived_usedfor[id];
    std::sort(want.begin(), want.end());
    // A recipe that names the same item twice has already been reported as such; dropping the
    // duplicate keeps it from showing up a second time as a wrong used-for list.
    want.erase(std::unique(want.begin(), want.end()), want.end());
    std::vector<int> have;
    const std::string& u = rec[static_cast<size_t>(id)].usedfor;
    if (!u.empty()) {
      for (const std::string& s : split(u)) have.push_back(to_number(s));
    }
    // Vector comparison depends on order and `have` is left unsorted, so a list with the right ids
    // in another order than ascending is a break as well.
    if (have != want) breaks.at(id, "used-for list differs from the one derived from all ingredients");
  }
  for (int id : used_set_entries) breaks.at(id, "a set entry is used as an ingredient");
  EXPECT_TRUE(breaks.list.empty()) << breaks.report();
}

TEST(CatalogueConformance, EveryFigureHolds) {
  const std::vector<Record> rec = records();
  Figures fig;
  std::map<std::string, int> by_type, by_rarity, by_stations, by_result;
  std::set<std::string> distinct[8];
  int lengths[8][2];
  // The shortest length starts far above any text and the longest at 0, so the first record
  // replaces the former. `min_pieces` and `min_ids` below begin high for the same reason.
  for (auto& l : lengths) l[0] = 1 << 30, l[1] = 0;
  int recipes = 0, pairs_total = 0, unlinked_pairs = 0, unlinked_recipes = 0, most_unlinked = 0;
  int single_unlinked = 0, single_unlinked_two_stations = 0, single_unlinked_result_one = 0;
  std::map<int, int> pairs_hist;
  std::set<std::string> unlinked_names;
  std::set<int> amounts;
  int short_names = 0, mid_names = 0, long_names = 0, digit_names = 0, capital_names = 0, set_entries = 0;
  int no_value = 0, coin_lists = 0, one_piece = 0, min_pieces = 99, max_pieces = 0, over_40 = 0, cut_inside = 0;
  int used_lists = 0, min_ids = 1 << 30, max_ids = 0, lists_57 = 0, longest_usedfor = 0;
  int one_station = 0, two_stations = 0, no_station_recipes = 0;
  std::set<int> station_ids;
  std::map<std::string, std::string> item_name_without_apostrophes;
  for (int id = 1; id <= item_count; ++id) {
    std::string n = rec[static_cast<size_t>(id)].name, bare;
    for (char c : n) {
      if (c != '\'') bare += c;
    }
    // Holds just the names that have an apostrophe, keyed by their spelling without it. A name
    // without one is left out, so a match found later is one that differs from the ingredient by
    // apostrophes.
    if (bare != n) item_name_without_apostrophes[bare] = n;
  }

  for (int id = 1; id <= item_count; ++id) {
    const Record& r = rec[static_cast<size_t>(id)];
    const std::string fields[8] = {r.name, r.type, r.rarity, r.value, r.ingredients, r.stations, r.result, r.usedfor};
    for (int f = 0; f < 8; ++f) {
      distinct[f].insert(fields[f]);
      lengths[f][0] = std::min(lengths[f][0], static_cast<int>(fields[f].size()));
      lengths[f][1] = std::max(lengths[f][1], static_cast<int>(fields[f].size()));
    }
    by_type[r.type] += 1;
    by_rarity[r.rarity] += 1;
    by_stations[r.stations] += 1;
    by_result[r.result] += 1;
    // Names.
    if (r.name.size() <= 8) ++short_names;
    else if (r.name.size() <= 10) ++mid_names;
    else ++long_names;
    if (r.name[0] >= '0' && r.name[0] <= '9') ++digit_names;
    if (r.name[0] >= 'A' && r.name[0] <= 'Z') ++capital_names;
    if (is_set_entry_name(r.name)) ++set_entries;
    // Values.
    if (r.value == "No value") {
      ++no_value;
    } else {
      ++coin_lists;
      bool cut = false;
      int pieces = coin_pieces(r.value, cut);
      one_piece += pieces == 1 ? 1 : 0;
      min_pieces = std::min(min_pieces, pieces);
      max_pieces = std::max(max_pieces, pieces);
      cut_inside += cut ? 1 : 0;
    }
    over_40 += r.value.size() > 40 ? 1 : 0;
    // Recipes.
    if (!r.ingredients.empty()) {
      ++recipes;
      std::vector<std::string> p = split(r.ingredients);
      int pairs = static_cast<int>(p.size() / 2);
      pairs_hist[pairs] += 1;
      pairs_total += pairs;
      int unlinked = 0;
      for (size_t k = 0; k + 1 < p.size(); k += 2) {
        if (is_number(p[k])) {
          // Amounts of unlinked pairs stay out of the set: they are "0", which would otherwise
          // become the smallest linked amount instead of 1.
          amounts.insert(to_number(p[k + 1]));
        } else {
          ++unlinked;
          unlinked_names.insert(p[k]);
        }
      }
      unlinked_pairs += unlinked;
      unlinked_recipes += unlinked > 0 ? 1 : 0;
      most_unlinked = std::max(most_unlinked, unlinked);
      if (pairs == 1 && unlinked == 1) {
        ++single_unlinked;
        single_unlinked_two_stations += split(r.stations).size() == 2 && !r.stations.empty() ? 1 : 0;
        single_unlinked_result_one += r.result == "1" ? 1 : 0;
      }
      if (r.stations.empty()) {
        ++no_station_recipes;
      } else {
        // The conditional expression yields one of the two counters itself, which is then raised.
        // Anything but a single station goes to `two_stations`; that a list has no more than two
        // is checked by the rule test.
        std::vector<std::string> st = split(r.stations);
        (st.size() == 1 ? one_station : two_stations) += 1;
        for (const std::string& s : st) station_ids.insert(to_number(s));
      }
    }
    if (!r.usedfor.empty()) {
      ++used_lists;
      int ids = static_cast<int>(split(r.usedfor).size());
      min_ids = std::min(min_ids, ids);
      max_ids = std::max(max_ids, ids);
      lists_57 += ids == 57 ? 1 : 0;
      longest_usedfor = std::max(longest_usedfor, static_cast<int>(r.usedfor.size()));
    }
  }
  int apostrophe_twins = 0;
  // Counts different ingredient names, not their occurrences in recipes, because it walks the set.
  for (const std::string& u : unlinked_names) apostrophe_twins += item_name_without_apostrophes.count(u) ? 1 : 0;

  for (const auto& [c, n] : kCategories) fig.check("records of category \"" + c + "\"", n, by_type[c]);
  // The loop before it has looked up every expected category, and a lookup in the map adds a
  // missing key with the count 0. The size is therefore above 33 exactly when the table holds a
  // text the list does not know; a missing one shows as a wrong count instead.
  fig.check("category texts in use", 33, static_cast<long long>(by_type.size()));
  for (const auto& [t, n] : kRarities) fig.check("records of rarity \"" + t + "\"", n, by_rarity[t]);
  for (const auto& [t, n] : kStations) fig.check("records of stations \"" + t + "\"", n, by_stations[t]);
  for (const auto& [t, n] : kResults) fig.check("records of result count \"" + t + "\"", n, by_result[t]);
  fig.check("recipes", 779, recipes);
  fig.check("records without a recipe", 1374, item_count - recipes);
  for (int k = 1; k <= 8; ++k) {
    // Indexed by the number of pairs, with an unused entry at 0. The row agrees with the totals:
    // 424 + 244 + 72 + 28 + 8 + 2 + 1 gives 779 recipes, and weighted by their pairs they give 424
    // + 488 + 216 + 112 + 40 + 12 + 8, which is 1300.
    const int want[9] = {0, 424, 244, 72, 28, 8, 2, 0, 1};
    fig.check("recipes of " + std::to_string(k) + " pairs", want[k], pairs_hist[k]);
  }
  fig.check("pairs", 1300, pairs_total);
  fig.check("unlinked pairs", 36, unlinked_pairs);
  fig.check("recipes with an unlinked pair", 34, unlinked_recipes);
  fig.check("most unlinked pairs in one recipe", 2, most_unlinked);
  fig.check("recipes of a single unlinked pair", 1, single_unlinked);
  fig.check("... of them with two stations", 1, single_unlinked_two_stations);
  fig.check("... of them with result count \"1\"", 1, single_unlinked_result_one);
  fig.check("unlinked names equal to an item name without its apostrophes", 7, apostrophe_twins);
  fig.check("different linked amounts", 34, static_cast<long long>(amounts.size()));
  // An empty set has no first element to read, so 0 takes its place and the figure is reported as
  // a mismatch.
  fig.check("smallest linked amount", 1, amounts.empty() ? 0 : *amounts.begin());
  fig.check("largest linked amount", 3996, amounts.empty() ? 0 : *amounts.rbegin());
  fig.check("recipes without a station", 83, no_station_recipes);
  fig.check("recipes with one station", 369, one_station);
  fig.check("recipes with two stations", 327, two_stations);
  fig.check("station ids that occur", 33, static_cast<long long>(station_ids.size()));
  fig.check("names of up to 8 characters", 288, short_names);
  fig.check("names of 9 or 10 characters", 318, mid_names);
  fig.check("names longer than 10 characters", 1547, long_names);
  fig.check("names beginning with a digit", 4, digit_names);
  fig.check("names beginning with a capital letter", 2149, capital_names);
  fig.check("set entries", 122, set_entries);
  fig.check("\"No value\" records", 450, no_value);
  fig.check("coin lists", 1703, coin_lists);
  fig.check("one-piece coin lists", 1114, one_piece);
  fig.check("fewest coin pieces", 1, min_pieces);
  fig.check("most coin pieces", 14, max_pieces);
  fig.check("values longer than 40 characters", 17, over_40);
  fig.check("values cut inside a coin piece", 4, cut_inside);
  fig.check("empty ingredients", 1374, static_cast<long long>(item_count) - recipes);
  fig.check("empty stations", 1457, by_stations[""]);
  fig.check("empty used-for lists", 1766, item_count - used_lists);
  fig.check("used-for lists", 387, used_lists);
  fig.check("fewest ids in a used-for list", 1, min_ids);
  fig.check("most ids in a used-for list", 57, max_ids);
  fig.check("used-for lists of 57 ids", 2, lists_57);
  fig.check("longest used-for text", 268, longest_usedfor);
  // One column per field, in the order of `fields`. An empty text counts as a value of its own:
  // the 34 station texts include it, and so do the ingredients and used-for figures. The 2153
  // different names say that no two records share one.
  const int want_distinct[8] = {2153, 33, 12, 236, 646, 34, 17, 328};
  const int want_len[8][2] = {{2, 30}, {3, 17}, {1, 4}, {7, 128}, {0, 50}, {0, 5}, {1, 3}, {0, 268}};
  const char* field_names[8] = {"item_name", "item_type", "rarity_level", "item_value",
                                "ingredients", "stations", "result_count", "usedfor"};
  for (int f = 0; f < 8; ++f) {
    std::string fn = field_names[f];
    fig.check("distinct values of " + fn, want_distinct[f], static_cast<long long>(distinct[f].size()));
    fig.check("shortest " + fn, want_len[f][0], lengths[f][0]);
    fig.check("longest " + fn, want_len[f][1], lengths[f][1]);
  }

  // Broad, not strict, alphabetical order: most neighbours ascend (letters
  // compared without regard to case), some do not.
  int ascending = 0;
  for (int id = 1; id < item_count; ++id) {
    ascending += lower(rec[static_cast<size_t>(id)].name) < lower(rec[static_cast<size_t>(id + 1)].name) ? 1 : 0;
  }
  const int pairs = item_count - 1;
  // Whole numbers on both sides avoid a rounded percentage. With 2153 records there are 2152
  // neighbouring pairs, and 2152 * 90 is 193680, so at least 1937 pairs have to ascend.
  if (ascending * 100 < pairs * 90) fig.mismatches.push_back("fewer than 90% of neighbouring names ascend");
  if (ascending == pairs) fig.mismatches.push_back("the names stand in strict alphabetical order");

  std::string all;
  for (const std::string& m : fig.mismatches) all += m + "\n";
  EXPECT_TRUE(fig.mismatches.empty()) << fig.mismatches.size() << " figures differ:\n" << all;
}

}  // namespace
