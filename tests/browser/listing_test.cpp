// The listing, the item pager and the browser screen's own layers: the
// header, the tiles' contents with their cut rules, the arrows, captions,
// navigator and page counter. Fixtures are picked from the catalogue by
// property, so a regenerated catalogue keeps the tests meaningful.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "browser/listing.h"
#include "catalogue/item_table.h"
#include "rig.h"

namespace {

using platform::DrawOp;
using platform::RectOp;
using platform::SpriteOp;
using platform::TextOp;
using test::expected_matches;
using test::lower;
using test::Rig;
using test::show_list;

// The front (white) texts of the last frame, in order.
std::vector<TextOp> front_texts(const Rig& rig) {
  std::vector<TextOp> out;
  for (const DrawOp& op : rig.ops()) {
    const auto* t = std::get_if<TextOp>(&op);
    // Shadow copies are black, so dropping colour 0 leaves one entry for each shadowed text.
    if (t != nullptr && t->colour != 0) out.push_back(*t);
  }
  return out;
}

// Finds a text by its exact anchor point, which works because the callers pass the same whole or
// half-free coordinates the drawing uses. The first match wins, and nothing at that point gives an
// empty optional.
std::optional<TextOp> text_at(const Rig& rig, double x, double y) {
  for (const TextOp& t : front_texts(rig)) {
    if (t.x == x && t.y == y) return t;
  }
  return std::nullopt;
}

// Collects the item icons alone, so arrows don't count. With the overlay closed, the result has
// one entry for each tile that shows an item, in tile order.
std::vector<SpriteOp> item_sprites(const Rig& rig) {
  std::vector<SpriteOp> out;
  for (const DrawOp& op : rig.ops()) {
    const auto* s = std::get_if<SpriteOp>(&op);
    if (s != nullptr && s->sprite == platform::Sprite::item) out.push_back(*s);
  }
  return out;
}

TEST(Listing, FirstListingTakes72FramesAndCountsPagesAfterEveryBatch) {
  Rig rig;
  browser::Controller& c = *rig.c;
  int frames = 0;
  while (c.is_loading_show == 1) {
    rig.frame();
    ++frames;
    ASSERT_LE(frames, 72);
    // A frame lists 30 records: 71 full batches make 2130, and the 72nd adds the last 23. The term
    // is empty, so what has been read and what has been found stay equal.
    const double listed = std::min(30.0 * frames, 2153.0);
    EXPECT_EQ(c.show_loopCount, listed);
    EXPECT_EQ(c.item_showCount, listed);
    // page_item_max is the index of the last page, counted from 0. After the first batch it is
    // ceil(30 / 21) - 1 = 1, and at the end ceil(2153 / 21) - 1 = 102.
    EXPECT_EQ(c.page_item_max, std::ceil(listed / 21) - 1);
  }
  EXPECT_EQ(frames, 72);
  EXPECT_EQ(c.game_state, 0) << "the whole listing runs on the start screen";
  EXPECT_EQ(c.page_item_max, 102);
  // The buffer holds record indexes from 0, while item ids start at 1. The check is fatal so that
  // one shifted entry doesn't report thousands of failures.
  for (size_t k = 0; k < 2153; ++k) ASSERT_EQ(c.buffer_show[k], k);
}

TEST(Listing, AllItemsMake103PagesAndTheLastShowsEleven) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  EXPECT_EQ(text_at(rig, 640, 580)->text, "Page 1 of 103");
  EXPECT_EQ(text_at(rig, 640, 580)->alpha, 1) << "no listing runs: full opacity";
  rig.tap(74, 370);  // back from the first page wraps to the last
  EXPECT_EQ(c.page_item, 102);
  EXPECT_EQ(text_at(rig, 640, 580)->text, "Page 103 of 103");
  const std::vector<SpriteOp> icons = item_sprites(rig);
  // The 102 pages before this one hold 102 * 21 = 2142 items, which leaves 11 of the 2153. Icon
  // frames count from 0, so the first icon here is frame 2142, belonging to item 2143.
  ASSERT_EQ(icons.size(), 11u);
  for (size_t k = 0; k < icons.size(); ++k) {
    EXPECT_EQ(icons[k].frame, 2142 + static_cast<int>(k));
    // Tiles stand 130 units apart in rows of seven from 190, 180, and the icon sits 60 units into
    // its tile. Tile 10 is column 3 of row 1, so its icon is at 640, 370.
    EXPECT_EQ(icons[k].x, 190 + 130 * static_cast<double>(k % 7) + 60);
    EXPECT_EQ(icons[k].y, 180 + 130 * static_cast<double>(k / 7) + 60);
  }
  // tile_item turns a tile of the shown page into an item id: tile 10 is list position 2152, which
  // holds item 2153. A tile past the end of the list gives 0, which is no item's id.
  EXPECT_EQ(browser::tile_item(c, 10), 2153);
  EXPECT_EQ(browser::tile_item(c, 11), 0);
  rig.tap(1204, 370);  // on from the last wraps to the first
  EXPECT_EQ(c.page_item, 0);
}

// A term that no item name holds, in any case.
std::string term_matching_nothing(const browser::Controller& c) {
  // Starts from an unlikely string and lengthens it until the matcher that supplies the expected
  // results finds nothing, so the empty result is established against the catalogue in use.
  std::string term = "qxzj";
  while (!expected_matches(c, term).empty()) term += "q";
  return term;
}

TEST(Listing, EmptyResultReadsPage1Of0AndThePagerStaysOnPage0) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  const std::string term = term_matching_nothing(c);
  rig.search(term);
  rig.frame();
  // No matches give ceil(0 / 21) - 1 = -1. The counter adds 1 to both the page and the last page,
  // which is how the text becomes "Page 1 of 0".
  EXPECT_EQ(c.page_item_max, -1) << "nothing found yet after the first batch";
  rig.run_listing();
  EXPECT_EQ(c.item_showCount, 0);
  EXPECT_EQ(c.page_item_max, -1);
  EXPECT_TRUE(item_sprites(rig).empty());
  EXPECT_EQ(text_at(rig, 640, 580)->text, "Page 1 of 0");
  EXPECT_EQ(text_at(rig, 640, 110)->text, "Results: " + term);
  // The call record is emptied so that the counts of 2 and 3 below cover just the taps made from
  // here on.
  rig.calls.clear();
  for (double x : {74.0, 1204.0}) {
    rig.tap(x, 370);
    // Neither direction may move the page to -1, even though that is the value of page_item_max
    // here.
    EXPECT_EQ(c.page_item, 0) << "pager at x " << x;
  }
  EXPECT_EQ(rig.count_calls("click"), 2u) << "both pager buttons still answer";
  rig.tap(250, 240);  // a tile that shows no item: the click, and nothing opens
  EXPECT_EQ(rig.count_calls("click"), 3u);
  EXPECT_EQ(c.view_craft, 0);
  // The navigator shows its strip alone.
  size_t strips = 0;
  // The strip's ground and its filled segments share the edges 575 and 610, so a count of one also
  // proves that no segment was drawn.
  for (const DrawOp& op : rig.ops()) {
    const auto* r = std::get_if<RectOp>(&op);
    if (r != nullptr && r->y1 == 575 && r->y2 == 610) ++strips;
  }
  EXPECT_EQ(strips, 1u);
}

// Fixture names that share a mark no catalogue name holds.
const char* const marked_names[] = {"~~a", "~~b", "~~c", "~~d", "~~e", "~~f", "~~g", "~~h",
                                    "~~i", "~~j", "~~k", "~~l", "~~m", "~~n", "~~o", "~~p",
                                    "~~q", "~~r", "~~s", "~~t", "~~u", "~~v"};

TEST(Listing, TwentyOneMatchesMakeOnePageAndTwentyTwoMakeTwo) {
  for (int matches : {21, 22}) {
    SCOPED_TRACE(std::to_string(matches) + " matches");
    Rig rig;
    rig.to_browser();
    browser::Controller& c = *rig.c;
    // The mark must be absent from the catalogue beforehand, or its own matches would add to the
    // number set up below.
    ASSERT_TRUE(expected_matches(c, "~~").empty());
    // The step of 3 spreads the matches over ids 500 to 563, so they are found in more than one
    // batch of 30 records and have to be joined into one list.
    for (int k = 0; k < matches; ++k) c.item_list.set(500 + 3 * k, catalogue::item_name, marked_names[k]);
    rig.search("~~");
    rig.run_listing();
    EXPECT_EQ(c.item_showCount, matches);
    // 21 matches give ceil(21 / 21) - 1 = 0 and 22 give ceil(22 / 21) - 1 = 1.
    EXPECT_EQ(c.page_item_max, matches == 21 ? 0 : 1);
    EXPECT_EQ(item_sprites(rig).size(), 21u);
    rig.tap(1204, 370);
    // With a single page the pager wraps onto that same page and still shows 21 icons. With two
    // pages it reaches the second, which holds the one match left over.
    EXPECT_EQ(item_sprites(rig).size(), matches == 21 ? 21u : 1u);
  }
}

TEST(Listing, RestartMidListingDropsWhatTheOldOneFound) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  rig.search("a");
  // Thirty frames cover about 900 of the 2153 records, so the listing is under way and has matches
  // to lose.
  for (int k = 0; k < 30; ++k) rig.frame();
  ASSERT_EQ(c.is_loading_show, 1);
  ASSERT_GT(c.item_showCount, 0);
  rig.tap(1204, 370);
  ASSERT_EQ(c.page_item, 1);
  rig.search("e");
  EXPECT_EQ(c.item_showCount, 0);
  EXPECT_EQ(c.show_loopCount, 0);
  EXPECT_EQ(c.page_item, 0);
  // A restart sets the last page to 0, not to -1. The value -1 appears once a batch has run and
  // found nothing.
  EXPECT_EQ(c.page_item_max, 0);
  rig.frame();
  EXPECT_EQ(c.show_loopCount, 30) << "the new listing starts at the first record";
  rig.run_listing();
  // The complete list is compared, so a match left over from the first term would show as an extra
  // entry.
  EXPECT_EQ(show_list(c), expected_matches(c, "e"));
}

TEST(Listing, ClearRestartsAndItsReleaseFrameDrawsAnEmptyGrid) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  rig.tap(1204, 370);
  rig.tap(990, 660);  // Clear, with the term already empty
  EXPECT_EQ(c.page_item, 0);
  EXPECT_EQ(c.is_loading_show, 1);
  EXPECT_TRUE(item_sprites(rig).empty());
  // The restart has emptied the list and put the last page at 0, and no batch of the new listing
  // has run yet, so the counter reads one page for that frame.
  EXPECT_EQ(text_at(rig, 640, 580)->text, "Page 1 of 1");
  rig.run_listing();
  EXPECT_EQ(c.item_showCount, 2153);
}

TEST(Listing, PagerWrapsAtTheLastPageCountedSoFar) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  rig.tap(990, 660);  // Clear: the full listing again
  // Four batches make 120 records, and with an empty term that is a last page of ceil(120 / 21) -
  // 1 = 5. The listing is still running, so the pager has to work with this interim value.
  for (int k = 0; k < 4; ++k) rig.frame();
  const double last = c.page_item_max;
  ASSERT_GE(last, 1);
  ASSERT_EQ(c.is_loading_show, 1);
  c.page_item = 0;
  // Argument 0 turns back and 1 turns on. Back from page 0 lands on the last page counted, and on
  // from there returns to 0.
  browser::turn_item_page(c, 0);
  EXPECT_EQ(c.page_item, last);
  browser::turn_item_page(c, 1);
  EXPECT_EQ(c.page_item, 0);
}

// A name longer than 8 characters moves to font 4, keeps at most 10 characters and gets the mark,
// even at length 9 or 10 where nothing is cut off. A type longer than 10 moves to font 4, keeps at
// most 12 and gets no mark.
struct CutCase {
  const char* name;
  catalogue::Field field;
  size_t length;
  const char* fixture;  // used when no catalogue record has this length
  size_t shown;         // characters of the text shown
  bool marked;          // ".." after them
  int font;
};

class TileCut : public testing::TestWithParam<CutCase> {};

// The tile of item `id` on the full list, with that page shown.
TEST_P(TileCut, LongTextsAreCutInTheSmallFont) {
  const CutCase& cc = GetParam();
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  int id = 0;
  // Takes the first item whose field has the wanted length; the id == 0 condition stops the search
  // there. If there is none, item 1 is given the fixture text instead.
  for (int k = 1; k <= static_cast<int>(c.item_count) && id == 0; ++k) {
    if (c.item_list.get(k, cc.field).size() == cc.length) id = k;
  }
  if (id == 0) {
    id = 1;
    c.item_list.set(id, cc.field, cc.fixture);
  }
  const std::string text(c.item_list.get(id, cc.field));
  ASSERT_EQ(text.size(), cc.length);
  // Turns the id into a page and a tile through its list position, id - 1. Item 500 is position
  // 499: page 23, tile 16, thus column 2 of row 2, with its name at 510, 445.
  c.page_item = (id - 1) / 21;
  rig.redraw();
  const int tile = (id - 1) % 21;
  const double x = 190 + 130 * (tile % 7) + 60;
  const double y = 180 + 130 * (tile / 7) + (cc.field == catalogue::item_name ? 5 : 96);
  const std::optional<TextOp> t = text_at(rig, x, y);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->text, text.substr(0, cc.shown) + (cc.marked ? ".." : ""));
  EXPECT_EQ(t->font, cc.font);
  EXPECT_EQ(t->halign, platform::halign_centre);
}

// The lengths stand on both sides of each limit: 8 and 9 or 10 and 11 for the name, 10 and 11 or
// 12 and 13 for the type.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileCut,
    testing::Values(CutCase{"Name8", catalogue::item_name, 8, "Abcdefgh", 8, false, 3},
                    CutCase{"Name9", catalogue::item_name, 9, "Abcdefghi", 9, true, 4},
                    CutCase{"Name10", catalogue::item_name, 10, "Abcdefghij", 10, true, 4},
                    CutCase{"Name11", catalogue::item_name, 11, "Abcdefghijk", 10, true, 4},
                    CutCase{"Type10", catalogue::item_type, 10, "Type abcde", 10, false, 3},
                    CutCase{"Type11", catalogue::item_type, 11, "Type abcdef", 11, false, 4},
                    CutCase{"Type12", catalogue::item_type, 12, "Type abcdefg", 12, false, 4},
                    CutCase{"Type13", catalogue::item_type, 13, "Type abcdefgh", 12, false, 4}),
    [](const testing::TestParamInfo<CutCase>& p) { return std::string(p.param.name); });

struct HeaderCase {
  const char* name;
  const char* term;
  double txt_s;
  double loading;
  const char* header;
  const char* counter;
  bool counter_pulses;
};

class Header : public testing::TestWithParam<HeaderCase> {};

TEST_P(Header, PairedTextsTakeTurnsByTxtS) {
  const HeaderCase& hc = GetParam();
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  // The state is written straight into the controller, so no search starts and the full list stays
  // in place. That is why the counter reads 103 pages even with the term "Wood".
  c.search_word = hc.term;
  c.txt_s = hc.txt_s;
  c.txt_a = 0.55;
  c.is_loading_show = hc.loading;
  rig.redraw();
  const std::optional<TextOp> header = text_at(rig, 640, 110);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->text, hc.header);
  EXPECT_EQ(header->font, 0);
  EXPECT_EQ(header->alpha, 0.55);
  const std::optional<TextOp> counter = text_at(rig, 640, 580);
  ASSERT_TRUE(counter.has_value());
  EXPECT_EQ(counter->text, hc.counter);
  EXPECT_EQ(counter->font, 3);
  // The counter follows the pulse just while a listing runs and is opaque otherwise; the header
  // follows it in both cases. An alpha of 0.55 keeps the two apart.
  EXPECT_EQ(counter->alpha, hc.counter_pulses ? 0.55 : 1);
}

// The header changes with txt_s in either state. The counter changes to "Loading items" when txt_s
// and loading are both 1, and with loading at 0 it keeps the page text.
INSTANTIATE_TEST_SUITE_P(
    Cases, Header,
    testing::Values(
        HeaderCase{"AllItems", "", 0, 0, "Showing all items", "Page 1 of 103", false},
        HeaderCase{"AllItemsSecondText", "", 1, 0, "Click on item for more", "Page 1 of 103", false},
        HeaderCase{"Results", "Wood", 0, 0, "Results: Wood", "Page 1 of 103", false},
        HeaderCase{"ResultsSecondText", "Wood", 1, 0, "Click on item for more", "Page 1 of 103", false},
        HeaderCase{"SpacesKept", "  ", 0, 0, "Results:   ", "Page 1 of 103", false},
        HeaderCase{"LoadingFirstText", "", 0, 1, "Showing all items", "Page 1 of 103", true},
        HeaderCase{"LoadingSecondText", "", 1, 1, "Click on item for more", "Loading items", true}),
    [](const testing::TestParamInfo<HeaderCase>& p) { return std::string(p.param.name); });

TEST(Header, LongTermIsShownWhole) {
  Rig rig;
  rig.to_browser();
  const std::string term(3000, 'w');
  rig.search(term);
  rig.frame();
  EXPECT_EQ(text_at(rig, 640, 110)->text, "Results: " + term);
}

// The first 160 pulse frames show the first text of each pair; then the
// second, "Click on item for more" and "Loading items" together.
TEST(Header, PulseFlipsBothPairsTogether) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  while (c.txt_s == 0) rig.frame();
  rig.tap(990, 660);  // Clear: a listing runs
  EXPECT_EQ(text_at(rig, 640, 110)->text, "Click on item for more");
  EXPECT_EQ(text_at(rig, 640, 580)->text, "Loading items");
  // The tap has run frames since the flip, so the alpha is compared with the controller's current
  // value and not with a fixed number.
  EXPECT_EQ(text_at(rig, 640, 580)->alpha, c.txt_a);
}

// The browser screen with the overlay closed: layers 1 to 4 in order, and
// the later layers draw nothing.
TEST(Layers, HeaderButtonsTilesThenPagerCaptionsNavigatorAndCounter) {
  Rig rig;
  rig.to_browser();
  browser::Controller& c = *rig.c;
  rig.redraw();
  const std::vector<DrawOp>& ops = rig.ops();
  // i is the position in the display list. Each step below consumes the ops it has checked, so an
  // op that is extra, missing or out of order breaks the next step.
  size_t i = 0;
  const auto next_text = [&](const std::string& want) {
    ASSERT_LT(i + 1, ops.size());
    const auto* shadow = std::get_if<TextOp>(&ops[i]);
    const auto* front = std::get_if<TextOp>(&ops[i + 1]);
    ASSERT_TRUE(shadow != nullptr && front != nullptr) << "op " << i << " for " << want;
    EXPECT_EQ(shadow->text, want);
    EXPECT_EQ(front->text, want);
    EXPECT_EQ(shadow->colour, 0u);
    EXPECT_EQ(front->colour, 0xFFFFFFu);
    EXPECT_EQ(front->x - shadow->x, 1);
    i += 2;
  };
  // 1: the header.
  next_text("Showing all items");
  // 2: the 26 main buttons in row order, none of the sub buttons.
  for (size_t r = 0; r < 26; ++r, ++i) {
    const auto* rect = std::get_if<RectOp>(&ops[i]);
    ASSERT_NE(rect, nullptr) << "op " << i;
    // The ops come in the same order as the button table, so row r supplies the expected edges,
    // alpha and idle colour of rectangle r.
    const browser::ButtonRow& row = c.gui_button[r];
    EXPECT_EQ(rect->x1, row[browser::btn::left]);
    EXPECT_EQ(rect->y2, row[browser::btn::bottom]);
    EXPECT_EQ(rect->alpha, row[browser::btn::alpha]);
    EXPECT_EQ(rect->colour, row[browser::btn::color_idle]);
  }
  // 3: each tile's icon, name and type.
  for (int tile = 0; tile < 21; ++tile) {
    const auto* icon = std::get_if<SpriteOp>(&ops[i]);
    ASSERT_NE(icon, nullptr) << "op " << i;
    // On page 0 of the full list, tile, list position and icon frame are the same number, and the
    // item id is one more.
    EXPECT_EQ(icon->frame, tile);
    ++i;
    const int id = tile + 1;
    const std::string_view name = c.item_list.get(id, catalogue::item_name);
    const std::string_view type = c.item_list.get(id, catalogue::item_type);
    next_text(name.size() > 8 ? std::string(name.substr(0, 10)) + ".." : std::string(name));
    next_text(std::string(type.size() > 10 ? type.substr(0, 12) : type));
  }
  // 4: the arrows, the captions, the navigator and the counter.
  const auto* back = std::get_if<SpriteOp>(&ops[i]);
  const auto* on = std::get_if<SpriteOp>(&ops[i + 1]);
  ASSERT_TRUE(back != nullptr && on != nullptr);
  EXPECT_EQ(back->sprite, platform::Sprite::icon_arrow);
  EXPECT_EQ(back->x, 74);
  // Both arrows use one sprite; the negative horizontal scale mirrors it for the back direction.
  EXPECT_EQ(back->xscale, -1);
  EXPECT_EQ(on->x, 1204);
  EXPECT_EQ(on->xscale, 1);
  i += 2;
  next_text("Search");
  next_text("Sound: on");
  next_text("Clear");
  const auto* strip = std::get_if<RectOp>(&ops[i]);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->x1, 190);
  EXPECT_EQ(strip->y1, 575);
  EXPECT_EQ(strip->x2, 1090);
  EXPECT_EQ(strip->y2, 610);
  ++i;  // page 0: the strip alone
  next_text("Page 1 of 103");
  EXPECT_EQ(i, ops.size()) << "nothing after the page counter while the overlay is closed";
}

}  // namespace
