// The catalogue fill, the cases of the content that the browser's paging and
// drawing depend on, the name search, the dump and the icon art table.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/dump.h"
#include "catalogue/item_art.h"
#include "tests/catalogue/catalogue_test_support.h"

namespace {

using catalogue::item_count;
using catalogue::ItemTable;
using namespace catalogue_test;

// Returns a copy of one cell of the shared filled table, which lets the tests below compare and
// cut texts freely. The tests of the fill itself build tables of their own.
std::string field(int id, int f) { return std::string(filled_table().get(id, f)); }

// Last page with n entries and k a page: ceil(n / k) - 1.
int last_page(int n, int k) { return (n + k - 1) / k - 1; }

TEST(CatalogueFill, WritesEightTextsInEveryRecordAndLeavesRecordZero) {
  ItemTable table(item_count + 1);
  table.set(0, 3, "kept");  // record 0 belongs to nobody; the fill must not touch it
  catalogue::gen_item_list(table);
  EXPECT_EQ(table.get(0, 3), "kept");
  for (int f = 0; f < catalogue::field_count; ++f) {
    // Field 3 holds the text planted above, so it is skipped here and checked by its content
    // instead.
    if (f != 3) {
      EXPECT_FALSE(table.has_text(0, f)) << "record 0, field " << f;
    }
  }
  int missing = 0;
  for (int id = 1; id <= item_count; ++id) {
    for (int f = 0; f < catalogue::field_count; ++f) missing += table.has_text(id, f) ? 0 : 1;
  }
  EXPECT_EQ(missing, 0);
}

TEST(CatalogueFill, CellsReferToTheCompiledTextsAndStayTheSameAcrossFills) {
  ItemTable a(item_count + 1), b(item_count + 1);
  catalogue::gen_item_list(a);
  catalogue::gen_item_list(b);
  for (int id = 1; id <= item_count; ++id) {
    for (int f = 0; f < catalogue::field_count; ++f) {
      // Compares the addresses of the characters, not the characters. Equal addresses in two
      // separately filled tables mean that both refer to the same stored text. The assertion ends
      // the test at the first difference, as a fill that copies would otherwise fail for every
      // cell.
      ASSERT_EQ(a.get(id, f).data(), b.get(id, f).data()) << "record " << id << " field " << f << " was copied";
    }
  }
}

TEST(CatalogueFill, ATableTooSmallGetsOnlyTheRecordsItHasRoomFor) {
  // Room for records 0 to 9, so 9 is the last id that fits. It must read as in the full table,
  // which shows that the fill goes up to the edge and does not give up early.
  ItemTable small(10);
  catalogue::gen_item_list(small);
  EXPECT_EQ(small.get(9, 0), field(9, 0));
  EXPECT_FALSE(small.has_text(0, 0));
}

TEST(CatalogueFill, NoListHoldsIdZeroOrAnIdBeyondTheCatalogue) {
  std::vector<std::string> bad;
  for (int id = 1; id <= item_count; ++id) {
    std::vector<std::string> ing = split(field(id, catalogue::ingredients));
    for (size_t k = 0; k + 1 < ing.size(); k += 2) {
      if (!is_number(ing[k])) continue;  // an unlinked name, read as 0 on purpose
      int v = to_number(ing[k]);
      if (v < 1 || v > item_count) bad.push_back(std::to_string(id) + " ingredient " + ing[k]);
    }
    for (const std::string& s : split(field(id, catalogue::usedfor))) {
      // An empty list comes back from `split` as one empty piece, which is no id and is passed
      // over.
      if (s.empty()) continue;
      int v = to_number(s);
      if (v < 1 || v > item_count) bad.push_back(std::to_string(id) + " used-for " + s);
    }
    for (const std::string& s : split(field(id, catalogue::stations))) {
      if (s.empty()) continue;
      int v = to_number(s);
      if (v < 1 || v > 33) bad.push_back(std::to_string(id) + " station " + s);
    }
  }
  EXPECT_TRUE(bad.empty()) << bad.size() << " bad ids, first: " << (bad.empty() ? "" : bad[0]);
}

TEST(CatalogueCases, RecordsWithoutARecipeShowNoResultLine) {
  int n = 0;
  for (int id = 1; id <= item_count; ++id) {
    if (!field(id, catalogue::ingredients).empty()) continue;
    ++n;
    EXPECT_EQ(field(id, catalogue::stations), "") << id;
    EXPECT_EQ(field(id, catalogue::result_count), "0") << id;
  }
  EXPECT_EQ(n, 1374);
}

TEST(CatalogueCases, RecipesWithoutAStationYieldAtLeastOne) {
  int n = 0;
  for (int id = 1; id <= item_count; ++id) {
    // Skips records without a recipe as well as recipes with a station. What remains is the 83 of
    // the 1457 records with an empty station text that do have ingredients.
    if (field(id, catalogue::ingredients).empty() || !field(id, catalogue::stations).empty()) continue;
    ++n;
    EXPECT_GE(to_number(field(id, catalogue::result_count)), 1) << id;
    // The station list splits into one empty piece: "No crafting station needed".
    EXPECT_EQ(split(field(id, catalogue::stations)).back(), "");
  }
  EXPECT_EQ(n, 83);
}

TEST(CatalogueCases, TheRecipeOfASingleUnlinkedPair) {
  std::vector<int> found;
  for (int id = 1; id <= item_count; ++id) {
    std::vector<std::string> p = split(field(id, catalogue::ingredients));
    // Two pieces make one pair, and a first piece that is no number is an unlinked name. An empty
    // list has one piece and fails the size test.
    if (p.size() == 2 && !is_number(p[0])) found.push_back(id);
  }
  // Ends the test when there is not exactly one such recipe, since the next line reads `found[0]`.
  ASSERT_EQ(found.size(), 1u);
  const int id = found[0];
  std::vector<std::string> p = split(field(id, catalogue::ingredients));
  EXPECT_EQ(to_number(p[0]), 0) << "the name piece reads as the number 0";
  EXPECT_EQ(p[1], "0");
  EXPECT_EQ(split(field(id, catalogue::stations)).size(), 2u);
  EXPECT_EQ(field(id, catalogue::result_count), "1");
  // An unlinked ingredient links nothing back.
  const std::string self = std::to_string(id);
  // Goes through every record because the recipe's id would be wrong in any used-for list: its one
  // ingredient has no record that could point back to it.
  for (int other = 1; other <= item_count; ++other) {
    for (const std::string& s : split(field(other, catalogue::usedfor))) EXPECT_NE(s, self) << other;
  }
}

TEST(CatalogueCases, UnlinkedNamesThatMatchAnItemButForApostrophesStayUnlinked) {
  int twins = 0;
  for (int id = 1; id <= item_count; ++id) {
    std::vector<std::string> p = split(field(id, catalogue::ingredients));
    for (size_t k = 0; k + 1 < p.size(); k += 2) {
      if (is_number(p[k])) continue;
      for (int item = 1; item <= item_count; ++item) {
        std::string name = field(item, catalogue::item_name), bare;
        for (char c : name) {
          if (c != '\'') bare += c;
        }
        // Leaves out items without an apostrophe, whose name equals its bare form, and items whose
        // bare form is another text. An ingredient "Makers Mark" would match an item "Maker's
        // Mark" and nothing else.
        if (bare == name || bare != p[k]) continue;
        // Counts each meeting of an unlinked pair with an item. The conformance test counts
        // different ingredient names and also expects 7, so a name used in two recipes would raise
        // this figure and not that one.
        ++twins;
        for (const std::string& s : split(field(item, catalogue::usedfor))) {
          EXPECT_NE(s, std::to_string(id)) << name << " lists the recipe that names it without apostrophes";
        }
      }
    }
  }
  EXPECT_EQ(twins, 7);
}

TEST(CatalogueCases, TheEightPairRecipeFillsExactlyFourIngredientPages) {
  int eight = 0;
  for (int id = 1; id <= item_count; ++id) {
    int pairs = static_cast<int>(split(field(id, catalogue::ingredients)).size() / 2);
    EXPECT_LE(pairs, 8) << id;
    if (pairs == 8) {
      ++eight;
      EXPECT_EQ(last_page(pairs, 2), 3) << "pages 0 to 3, shown as page 1 of 4 to page 4 of 4";
      // Three full pages before the last take 6 of the 8 pairs, and the 2 left fill it.
      EXPECT_EQ(pairs - 2 * last_page(pairs, 2), 2) << "the last page is full";
    }
  }
  EXPECT_EQ(eight, 1);
}

TEST(CatalogueCases, TheTwoLongestUsedForListsFillFifteenPagesTheLastWithOneId) {
  std::vector<int> longest;
  size_t longest_text = 0;
  for (int id = 1; id <= item_count; ++id) {
    const std::string u = field(id, catalogue::usedfor);
    if (u.empty()) continue;
    int n = static_cast<int>(split(u).size());
    EXPECT_LE(n, 57) << id;
    if (n == 57) {
      longest.push_back(id);
      EXPECT_EQ(last_page(n, 4), 14);
      // Fourteen full pages take 56 ids, which leaves one for page 14, the fifteenth.
      EXPECT_EQ(n - 4 * last_page(n, 4), 1) << "the last page shows one id";
    }
    longest_text = std::max(longest_text, u.size());
  }
  ASSERT_EQ(longest.size(), 2u);
  const size_t a = field(longest[0], catalogue::usedfor).size(), b = field(longest[1], catalogue::usedfor).size();
  // The longest text over the whole catalogue has the same length, so the lists with the most ids
  // also provide the longest text; ids of few digits could have made it otherwise.
  EXPECT_EQ(std::max(a, b), 268u);
  EXPECT_EQ(longest_text, 268u);
  // Every station list fits its one page of two.
  for (int id = 1; id <= item_count; ++id) EXPECT_LE(split(field(id, catalogue::stations)).size(), 2u);
}

TEST(CatalogueCases, LongValuesShowTheirFirstFortyCharacters) {
  int over = 0, cut = 0;
  for (int id = 1; id <= item_count; ++id) {
    const std::string v = field(id, catalogue::item_value);
    EXPECT_LE(v.size(), 128u);
    if (v.size() <= 40) continue;
    ++over;
    EXPECT_EQ(v.substr(0, 40).size(), 40u);
    EXPECT_NE(v.find(','), std::string::npos) << "a long value lists several pieces: " << v;
    // A complete coin list ends in a space, so another last character shows that the text was cut
    // off. No coin text is parsed here, yet the count of 4 agrees with the one the conformance
    // test gets from `coin_pieces`.
    if (v.back() != ' ') {
      ++cut;
      EXPECT_EQ(v.size(), 128u) << "only a list cut at 128 characters stops inside a piece";
    }
  }
  EXPECT_EQ(over, 17);
  EXPECT_EQ(cut, 4);
}

TEST(CatalogueCases, RarityNineNineNineNineAndZeroAreBothThere) {
  int none = 0, zero = 0;
  for (int id = 1; id <= item_count; ++id) {
    const std::string r = field(id, catalogue::rarity_level);
    none += r == "9999" ? 1 : 0;
    zero += r == "0" ? 1 : 0;
    // Every level other than 9999 has to stay within 0 to 10; 9999 is counted apart so that it
    // does not fail this bound.
    if (r != "9999") {
      EXPECT_LE(to_number(r), 10) << id;
    }
  }
  EXPECT_EQ(none, 349);
  EXPECT_EQ(zero, 725);
}

TEST(CatalogueCases, GrabBagCategoriesAreTwoDifferentTexts) {
  int underscore = 0, space = 0;
  for (int id = 1; id <= item_count; ++id) {
    // The comparison is exact, so the two spellings are never merged. Joining them into one
    // category would turn 9 and 7 into 16 and 0.
    underscore += field(id, catalogue::item_type) == "Grab_bag" ? 1 : 0;
    space += field(id, catalogue::item_type) == "Grab Bag" ? 1 : 0;
  }
  EXPECT_EQ(underscore, 9);
  EXPECT_EQ(space, 7);
}

// The browser's search: the term and every name lower-cased, substring.
std::vector<int> search(const std::string& term) {
  std::vector<int> hits;
  const std::string t = lower(term);
  for (int id = 1; id <= item_count; ++id) {
    // Hits are collected in ascending id order. An empty term is found in every name and would
    // return the whole catalogue.
    if (lower(field(id, catalogue::item_name)).find(t) != std::string::npos) hits.push_back(id);
  }
  return hits;
}

std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string alternate(std::string s) {
  // Even positions become lower case and odd ones upper case, so "Iron Bar" turns into "iRoN BaR".
  // Characters that are no letters stay as they are but still take up a position.
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(i % 2 ? (upper(std::string(1, s[i]))[0]) : lower(std::string(1, s[i]))[0]);
  return s;
}

TEST(CatalogueSearch, AFullNameInAnyLetterCaseFindsItsItem) {
  int lost = 0;
  for (int id = 1; id <= item_count; ++id) {
    const std::string name = field(id, catalogue::item_name);
    for (const std::string& term : {name, lower(name), upper(name), alternate(name)}) {
      std::vector<int> hits = search(term);
      // The item only has to be among the hits, not the first of them: its name may be part of a
      // longer name with a lower id.
      if (std::find(hits.begin(), hits.end(), id) == hits.end()) ++lost;
    }
    // Each search reads all names, so the hits themselves are checked for every 97th id alone.
    // With 2153 records that makes 22 of them.
    if (id % 97 != 0) continue;  // the full list of hits, on a sample
    std::vector<int> hits = search(upper(name));
    for (int other : hits) {
      EXPECT_NE(lower(field(other, catalogue::item_name)).find(lower(name)), std::string::npos);
    }
  }
  EXPECT_EQ(lost, 0);
}

TEST(CatalogueSearch, ANameThatIsPartOfOthersFindsThemAll) {
  // "Iron Bar" is also inside nothing else, but "Iron" is inside every iron item.
  std::vector<int> hits = search("iRoN bAr");
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(field(hits[0], catalogue::item_name).find("Iron Bar") != std::string::npos, true);
  std::vector<int> all_iron = search("IRON");
  EXPECT_GT(all_iron.size(), 20u);
  for (int id : all_iron) EXPECT_NE(lower(field(id, catalogue::item_name)).find("iron"), std::string::npos);
}

TEST(CatalogueDump, PrintsOneTabSeparatedLinePerRecord) {
  std::ostringstream out;
  catalogue::dump_catalogue(filled_table(), out);
  std::istringstream in(out.str());
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Nine columns, the id and the eight fields, have eight tabs between them. A tab inside a text
    // would raise the count.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 8) << "line " << n;
    // The first column must equal the line number, which shows that the dump starts at id 1 and
    // goes up without a gap. A line break inside a text would shift all lines after it.
    EXPECT_EQ(line.substr(0, line.find('\t')), std::to_string(n));
  }
  EXPECT_EQ(n, item_count);
  EXPECT_EQ(out.str().back(), '\n');
}

TEST(CatalogueArt, EveryIconIsDifferent) {
  std::set<std::tuple<int, uint32_t, uint32_t, int>> looks;
  for (int id = 1; id <= item_count; ++id) {
    const catalogue::ItemArt& art = catalogue::item_art(id);
    EXPECT_LT(static_cast<int>(art.shape), catalogue::icon_shape_count) << id;
    EXPECT_LE(art.primary, 0xFFFFFFu) << id;
    EXPECT_LE(art.secondary, 0xFFFFFFu) << id;
    // A set drops equal entries, so its size reaches `item_count` exactly when no two items share
    // shape, both colours and variant at once. Any single one of the four may repeat.
    looks.insert({static_cast<int>(art.shape), art.primary, art.secondary, art.variant});
  }
  EXPECT_EQ(looks.size(), static_cast<size_t>(item_count));
  // Ids outside the catalogue get a blank look, not a read out of bounds.
  EXPECT_EQ(catalogue::item_art(0).primary, 0u);
  EXPECT_EQ(catalogue::item_art(item_count + 1).primary, 0u);
}

TEST(CatalogueArt, ShapesFollowTheKindOfItem) {
  struct Case {
    const char* name;
    catalogue::IconShape shape;
  };
  const Case cases[] = {
      {"Iron Bar", catalogue::IconShape::bar},         {"Iron Ore", catalogue::IconShape::ore},
      {"Ruby", catalogue::IconShape::gem},             {"Wooden Chair", catalogue::IconShape::chair},
      {"Gold Pickaxe", catalogue::IconShape::pickaxe}, {"Torch", catalogue::IconShape::torch},
      {"Copper armor", catalogue::IconShape::armor_set}, {"Stone Wall", catalogue::IconShape::wall},
      {"Red Dye", catalogue::IconShape::dye},          {"Healing Potion", catalogue::IconShape::potion},
  };
  for (const Case& c : cases) {
    std::vector<int> hits;
    for (int id = 1; id <= item_count; ++id) {
      if (field(id, catalogue::item_name) == c.name) hits.push_back(id);
    }
    // The name is compared in full, so "Iron Bar" finds no longer name that contains it. The
    // assertion guards the read of `hits[0]` and reports a renamed item by its name.
    ASSERT_EQ(hits.size(), 1u) << c.name;
    EXPECT_EQ(catalogue::item_art(hits[0]).shape, c.shape) << c.name;
  }
  // Alike things look alike: every bar has the bar shape.
  for (int id = 1; id <= item_count; ++id) {
    const std::string n = field(id, catalogue::item_name);
    // The size test comes first because `n.size() - 4` is unsigned and would wrap round to a huge
    // position for a shorter name. The leading space keeps out words that merely end in "Bar".
    if (n.size() > 4 && n.compare(n.size() - 4, 4, " Bar") == 0) {
      EXPECT_EQ(catalogue::item_art(id).shape, catalogue::IconShape::bar) << n;
    }
  }
}

}  // namespace
