// The item overlay's drawing, read back from the display list: the layer
// order, the heading's two text sets, the rows of both views, the notices
// for empty lists and the pagers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/drawing.h"
#include "browser/overlay.h"
#include "browser/overlay_drawing.h"
#include "browser/paging.h"
#include "overlay_rig.h"

namespace {

using test::OverlayRig;
using test::Record;

std::string hex(uint32_t v) {
  char b[8];
  std::snprintf(b, sizeof b, "%06x", v);
  return b;
}

// %g drops trailing zeros, so 1230 and 0.9 print as they are written in the expected lines. Six
// significant digits are enough for the canvas coordinates.
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// A shadowed text as its two ops.
std::vector<std::string> swtext(double x, double y, int font, int halign, double alpha, std::string_view text) {
  // The shadow comes first, black and one unit up and left, then the white front copy at the point
  // asked for. A text at 60, 130 gives lines starting "text 59 129" and "text 60 130".
  const std::string tail = " " + std::to_string(font) + " " + std::to_string(halign);
  const std::string a = " " + num(alpha) + " " + std::string(text);
  return {"text " + num(x - 1) + " " + num(y - 1) + tail + " 000000" + a,
          "text " + num(x) + " " + num(y) + tail + " ffffff" + a};
}

// The front copy of a shadowed text at full alpha.
std::string front(double x, double y, int font, int halign, std::string_view text) {
  return swtext(x, y, font, halign, 1, text)[1];
}

// Prints the scale twice, first signed for the horizontal axis and then as its absolute value for
// the vertical one. A back arrow of -0.5 therefore ends in "-0.5 0.5", mirrored but upright.
std::string sprite(const char* strip, double frame, double x, double y, double scale = 1) {
  return "sprite " + std::string(strip) + " " + num(frame) + " " + num(x) + " " + num(y) + " " + num(scale) + " " +
         num(std::abs(scale));
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

size_t count_prefix(const std::vector<std::string>& v, const std::string& prefix) {
  // rfind with start position 0 can match at the beginning alone, so a prefix found later in a
  // line doesn't count.
  return static_cast<size_t>(
      std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

constexpr int left = platform::halign_left, centre = platform::halign_centre, right = platform::halign_right;
constexpr int title = browser::font_title, label = browser::font_label, body = browser::font_body,
              small = browser::font_small;

class OverlayDrawing : public testing::Test {
 protected:
  OverlayRig rig;
  // Refers into rig, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  browser::Controller& c = *rig.c;

  // Fixes the pulse so that a redraw shows a known heading.
  void heading_set(double txt_s, double txt_a = 0.35) {
    // The values are set just before a redraw, which draws without advancing the pulse. The
    // default alpha of 0.35 sets the heading's texts apart from the captions and rows drawn at 1.
    c.txt_s = txt_s;
    c.txt_a = txt_a;
    rig.redraw();
  }
  // Rewrites the lists of item 1; call it before opening that item. Pieces are separated by ">".
  // Ingredients come as pairs of id or name and amount, while the other two lists hold one id a
  // piece.
  void fixture(const char* ingredients, const char* stations, const char* usedfor) {
    c.item_list.set(1, catalogue::ingredients, ingredients);
    c.item_list.set(1, catalogue::stations, stations);
    c.item_list.set(1, catalogue::usedfor, usedfor);
  }
};

// ---------------------------------------------------------------------------
// Layer order

// Layers 4 to 7 in the recipe view of an item with two stations and two
// linked pairs: every op from the dim layer on, in order.
TEST_F(OverlayDrawing, LayersFourToSevenInOrder) {
  const double id =
      rig.find([](const Record& r) { return r.station_count() == 2 && r.pairs() == 2 && r.all_linked(); });
  // find returns 0 when no record fits, and no item has that id, so the test stops here instead of
  // opening nothing.
  ASSERT_NE(id, 0);
  rig.open(id);
  heading_set(0, 0.5);
  const Record item = rig.record(id);
  const auto st = test::list_pieces(item.stations);
  const auto ing = test::list_pieces(item.ingredients);

  // Layer 4 ends with the show list's page counter, right before the dim layer.
  const auto& ops = rig.ops();
  // Finds where the overlay begins by its first op, the dim rectangle over the whole canvas. The
  // op before it is read next, hence the check that dim is at least 1.
  size_t dim = 0;
  while (dim < ops.size() && test::describe(ops[dim]) != "rect 0 0 1280 720 000000 0.6") ++dim;
  ASSERT_LT(dim, ops.size());
  ASSERT_GE(dim, 1u);
  EXPECT_EQ(test::describe(ops[dim - 1]),
            front(640, 580, body, centre, browser::page_counter_text(c.page_item, c.page_item_max)));

  std::vector<std::string> want = {
      "rect 0 0 1280 720 000000 0.6",
      "rect 50 130 1230 700 " + hex(c.color_window) + " 0.9",
      "rect 50 260 250 460 " + hex(c.color_itembg) + " 0.3",
      sprite("spr_item", id - 1, 150, 360),
  };
  auto add = [&](std::vector<std::string> more) { want.insert(want.end(), more.begin(), more.end()); };
  // The three heading texts carry the pulse's alpha, 0.5 here, and the column captions below stay
  // at 1. The value is cut to 40 characters.
  add(swtext(60, 130, title, left, 0.5, item.name));
  add(swtext(60, 550, title, left, 0.5, item.type));
  add(swtext(1220, 130, label, right, 0.5, item.value.substr(0, 40)));
  want.push_back("rect 295 190 695 230 " + hex(c.color_recipes) + " 0.4");
  add(swtext(495, 190, label, centre, 1, "Crafting station"));
  want.push_back("rect 785 190 1185 230 " + hex(c.color_usedfor) + " 0.7");
  add(swtext(985, 190, label, centre, 1, "Ingredient(s)"));
  // Rows are 90 units apart and 80 high, so the bands run from 240 to 320 and from 330 to 410. The
  // station's sprite frame is its id less one, while station_list is indexed by the id itself.
  for (int k = 0; k < 2; ++k) {
    const double sid = browser::piece_number(st[static_cast<size_t>(k)]);
    want.push_back("rect 295 " + num(240 + 90 * k) + " 695 " + num(320 + 90 * k) + " " + hex(c.color_recipes) + " 0.2");
    want.push_back(sprite("spr_station", sid - 1, 335, 280 + 90 * k));
    add(swtext(695, 280 + 90 * k, small, right, 1, c.station_list[static_cast<size_t>(sid)]));
  }
  // Layer 6: the visible sub buttons in table order.
  want.push_back("rect 60 630 635 690 " + hex(c.color_filter) + " 0.8");
  want.push_back("rect 645 630 1220 690 " + hex(c.color_orange) + " 0.8");
  // The ingredient bands belong to the sub buttons and are drawn in layer 6, before the icons and
  // texts that lie on them. The station bands were drawn with their own rows above.
  want.push_back("rect 785 240 1185 320 " + hex(c.color_usedfor) + " 0.2");
  want.push_back("rect 785 330 1185 410 " + hex(c.color_usedfor) + " 0.2");
  // Layer 7.
  add(swtext(348, 640, label, centre, 1, "Show: recipe(s)"));
  add(swtext(933, 640, label, centre, 1, "Cancel"));
  for (int k = 0; k < 2; ++k) {
    // Pair k takes pieces 2k and 2k + 1, the id and the amount. For the second pair these are
    // pieces 2 and 3, drawn 90 units lower.
    const double iid = browser::piece_number(ing[2 * static_cast<size_t>(k)]);
    const Record in = rig.record(iid);
    want.push_back(sprite("spr_item", iid - 1, 825, 280 + 90 * k));
    add(swtext(1185, 240 + 90 * k, body, right, 1, "x" + std::string(ing[2 * static_cast<size_t>(k) + 1])));
    add(swtext(1185, 270 + 90 * k, small, right, 1, in.name));
    add(swtext(1185, 290 + 90 * k, small, right, 1, in.type));
  }
  EXPECT_EQ(rig.overlay_ops(), want);
}

TEST_F(OverlayDrawing, NothingOnceClosed) {
  // Counted before the overlay opens, as the measure for the closed state. The header may change
  // its wording with the pulse in between, but either text takes two ops.
  const size_t closed_ops = rig.ops().size();
  rig.open(rig.find([](const Record& r) { return r.pairs() == 3; }));
  EXPECT_FALSE(rig.overlay_ops().empty());
  rig.tap_row(c.button_cancel);
  EXPECT_TRUE(rig.overlay_ops().empty()) << "gone in the frame of the release";
  EXPECT_EQ(rig.ops().size(), closed_ops) << "layers 5 to 7 draw nothing";
}

// ---------------------------------------------------------------------------
// Heading

TEST_F(OverlayDrawing, HeadingShowsItsTwoTextSetsInTurn) {
  // The first value is longer than 40 characters and ends after the third "100"; the second has
  // exactly 40 and stays whole. Rarity "9999" reads as not found, while "999" is still a level. A
  // result count of "0" or an empty one gives no result line.
  const struct {
    const char *value, *rarity, *result;
    const char *value_shown, *rarity_shown, *result_shown;  // nullptr: no result line
  } cases[] = {
      {"5 Platinum , 100 Gold , 100 Silver , 100 Copper ", "9999", "0", "5 Platinum , 100 Gold , 100 Silver , 100",
       "No rarity level found", nullptr},
      {"5 Platinum , 10 Gold , 100 Silver , 1 Co", "0", "", "5 Platinum , 10 Gold , 100 Silver , 1 Co",
       "Rarity level: 0", nullptr},
      {"No value", "10", "1", "No value", "Rarity level: 10", "Result x 1"},
      {"1 Gold , 20 Silver ", "999", "120", "1 Gold , 20 Silver ", "Rarity level: 999", "Result x 120"},
  };
  for (const auto& hc : cases) {
    c.item_list.set(1, catalogue::item_value, hc.value);
    c.item_list.set(1, catalogue::rarity_level, hc.rarity);
    c.item_list.set(1, catalogue::result_count, hc.result);
    rig.open(1);
    const Record item = rig.record(1);
    // Picks the front copies drawn at alpha 0.35, the value heading_set gives the pulse, so
    // captions and rows at full alpha are left out.
    auto heading = [&] {
      std::vector<std::string> out;
      for (const std::string& t : rig.overlay_texts())
        if (t.find(" ffffff 0.35 ") != std::string::npos) out.push_back(t);
      return out;
    };
    heading_set(0);
    const std::string at = " ffffff 0.35 ";
    EXPECT_EQ(heading(), (std::vector<std::string>{"text 60 130 0 0" + at + std::string(item.name),
                                                   "text 60 550 0 0" + at + std::string(item.type),
                                                   "text 1220 130 2 2" + at + hc.value_shown}))
        << hc.value;
    // In the second set the view's title replaces the name, the rarity replaces the value, a hint
    // appears in the middle and the type is gone. The result line is added when there is a count
    // to show.
    heading_set(1);
    std::vector<std::string> want = {"text 60 130 0 0" + at + "Showing recipe(s)",
                                     "text 640 130 2 1" + at + "Click on item for more",
                                     "text 1220 130 2 2" + at + hc.rarity_shown};
    if (hc.result_shown) want.push_back("text 285 190 2 2" + at + hc.result_shown);
    EXPECT_EQ(heading(), want) << hc.rarity << " " << hc.result;
    // The overlay is closed so that the next case opens it afresh with its own fields.
    rig.tap_row(c.button_cancel);
  }
}

TEST_F(OverlayDrawing, TheUsedForViewNamesItselfInHeadingAndCaption) {
  rig.open(rig.find([](const Record& r) { return r.uses() == 4; }));
  rig.tap_row(c.button_show);
  // The pulse is set to 1 because front builds its lines at full alpha, and the heading has to
  // match them too.
  heading_set(1, 1);
  const auto texts = rig.overlay_texts();
  EXPECT_TRUE(contains(texts, front(60, 130, title, left, "Showing used for")));
  EXPECT_TRUE(contains(texts, front(348, 640, label, centre, "Show: used for")));
  EXPECT_TRUE(contains(texts, front(740, 190, label, centre, "Used in crafting..")));
  // This view has one caption band over the full width, 295 to 1185, where the recipe view has two
  // separate bands. The missing station caption shows that the other view isn't drawn as well.
  EXPECT_TRUE(contains(rig.overlay_ops(), "rect 295 190 1185 230 " + hex(c.color_used) + " 0.4"));
  EXPECT_FALSE(contains(texts, front(495, 190, label, centre, "Crafting station")));
}

// ---------------------------------------------------------------------------
// Notices for empty lists

TEST_F(OverlayDrawing, EmptyListsShowTheirNotices) {
  const std::string no_station = front(495, 240, small, centre, "No crafting station needed");
  const std::string no_ingredient = front(985, 240, small, centre, "No ingredient(s) found");
  const std::string no_use = front(740, 240, small, centre, "This item isn't used in crafting");
  // The picks capture nothing, so the lambdas convert to plain function pointers and can sit in
  // the table. The cases pair each empty list with one that has an entry, which must bring no
  // notice.
  const struct {
    const char* name;
    bool (*pick)(const Record&);
    bool usedfor_view;
    bool station_notice, ingredient_notice, use_notice;
  } cases[] = {
      {"no recipe", [](const Record& r) { return r.pairs() == 0 && r.uses() > 0; }, false, true, true, false},
      {"a recipe without a station", [](const Record& r) { return r.pairs() == 1 && r.station_count() == 0; }, false,
       true, false, false},
      {"two stations", [](const Record& r) { return r.pairs() == 1 && r.station_count() == 2; }, false, false, false,
       false},
      {"used for nothing", [](const Record& r) { return r.uses() == 0; }, true, false, false, true},
      {"used for one item", [](const Record& r) { return r.uses() == 1; }, true, false, false, false},
  };
  for (const auto& nc : cases) {
    const double id = rig.find(nc.pick);
    ASSERT_NE(id, 0) << nc.name;
    rig.open(id);
    if (nc.usedfor_view) rig.tap_row(c.button_show);
    const auto texts = rig.overlay_texts();
    EXPECT_EQ(contains(texts, no_station), nc.station_notice) << nc.name;
    EXPECT_EQ(contains(texts, no_ingredient), nc.ingredient_notice) << nc.name;
    EXPECT_EQ(contains(texts, no_use), nc.use_notice) << nc.name;
    const auto sprites = rig.overlay_sprites();
    if (nc.station_notice) {
      EXPECT_EQ(count_prefix(sprites, "sprite spr_station"), 0u) << nc.name;
    }
    if (nc.ingredient_notice || nc.use_notice) {
      // The exact list also rules out pager arrows: an empty list has no pages to turn.
      EXPECT_EQ(sprites, (std::vector{sprite("spr_item", id - 1, 150, 360)})) << nc.name << ": the item's icon alone";
    }
    rig.tap_row(c.button_cancel);
  }
}

// ---------------------------------------------------------------------------
// Rows of the recipe view

// Three pairs: a linked one with a four-digit amount, an unlinked one, and
// a linked one alone on the second page.
TEST_F(OverlayDrawing, IngredientRowsPageByPage) {
  // Read in pairs this is item 3 with amount 3996, the name "Any Wood" with amount 0, and item 2
  // with amount 1. A page shows two pairs, so the third stands alone on page 2.
  fixture("3>3996>Any Wood>0>2>1", "", "");
  rig.open(1);
  const Record i3 = rig.record(3), i2 = rig.record(2);
  // Keeps the front texts of the ingredient column, which end at 1185, and the item icons. The
  // first entry is the open item's own icon at 150, 360, so it stays the same across pages.
  auto rows = [&] {
    std::vector<std::string> out;
    for (const std::string& d : rig.overlay_ops())
      if ((d.rfind("text 1185 ", 0) == 0 && d.find(" ffffff ") != std::string::npos) ||
          d.rfind("sprite spr_item", 0) == 0)
        out.push_back(d);
    return out;
  };
  // The second pair is unlinked: it gets no icon, its amount gives way to a fixed text, its name
  // is shown as stored, and a note about the icon takes the place of the type.
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        sprite("spr_item", 0, 150, 360),
                        sprite("spr_item", 2, 825, 280),
                        front(1185, 240, body, right, "x3996"),
                        front(1185, 270, small, right, i3.name),
                        front(1185, 290, small, right, i3.type),
                        front(1185, 330, body, right, "Needed amount unknown"),
                        front(1185, 360, small, right, "Any Wood"),
                        front(1185, 380, small, right, "Icon was file not found :("),
                    }));
  EXPECT_TRUE(contains(rig.overlay_texts(), front(985, 527, small, centre, "Page 1 of 2")));
  // The pager has two neighbouring buttons, back first and on at + 1. The pair left over then
  // moves up into the first row, at 240 and not 330.
  rig.tap_row(c.button_ingredientnext + 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        sprite("spr_item", 0, 150, 360),
                        sprite("spr_item", 1, 825, 280),
                        front(1185, 240, body, right, "x1"),
                        front(1185, 270, small, right, i2.name),
                        front(1185, 290, small, right, i2.type),
                    }))
      << "the page turn shows in the frame of the release";
  EXPECT_TRUE(contains(rig.overlay_texts(), front(985, 527, small, centre, "Page 2 of 2")));
}

// A catalogue item whose first pair is unlinked: three lines, no icon.
TEST_F(OverlayDrawing, AnUnlinkedIngredientOfTheCatalogue) {
  const double id = rig.find([](const Record& r) { return r.pairs() >= 1 && !r.linked(0); });
  ASSERT_NE(id, 0);
  rig.open(id);
  // An unlinked pair has a name where a linked one has an id, so piece 0 is the text to expect in
  // the row.
  const std::string name(test::list_pieces(rig.record(id).ingredients)[0]);
  const auto texts = rig.overlay_texts();
  EXPECT_TRUE(contains(texts, front(1185, 240, body, right, "Needed amount unknown")));
  EXPECT_TRUE(contains(texts, front(1185, 270, small, right, name)));
  EXPECT_TRUE(contains(texts, front(1185, 290, small, right, "Icon was file not found :(")));
  EXPECT_EQ(count_prefix(rig.overlay_sprites(), "sprite spr_item 0 825 280"), 0u);
  // Searches for the position of the first row's icon, so a sprite of whatever strip or frame
  // drawn there would fail.
  for (const std::string& s : rig.overlay_sprites()) EXPECT_EQ(s.find(" 825 280 "), std::string::npos) << s;
}

TEST_F(OverlayDrawing, ThreeStationsTakeTwoPages) {
  fixture("2>1", "19>5>33", "");
  rig.open(1);
  // Shadow copies stand at x 694, so matching "text 695 " picks the front names alone, next to the
  // station icons.
  auto stations = [&] {
    std::vector<std::string> out;
    for (const std::string& d : rig.overlay_ops())
      if (d.rfind("sprite spr_station", 0) == 0 || d.rfind("text 695 ", 0) == 0) out.push_back(d);
    return out;
  };
  EXPECT_EQ(stations(), (std::vector{sprite("spr_station", 18, 335, 280),
                                     front(695, 280, small, right, "Ancient Manipulator"),
                                     sprite("spr_station", 4, 335, 370), front(695, 370, small, right, "Work Bench")}));
  // This is the back button: from page 1 of 2 it wraps to the last page. Station 33 then fills the
  // first row with frame 32, and the second row must lose its band along with its icon and name.
  rig.tap_row(c.button_stationnext);
  EXPECT_EQ(stations(),
            (std::vector{sprite("spr_station", 32, 335, 280), front(695, 280, small, right, "Autohammer")}));
  EXPECT_EQ(count_prefix(rig.overlay_ops(), "rect 295 330 695 410"), 0u) << "no band on the empty row";
}

// ---------------------------------------------------------------------------
// Entries of the used-for view

TEST_F(OverlayDrawing, UsedForEntriesRunDownTheLeftColumnFirst) {
  const struct {
    const char* name;
    size_t uses;
    int turns_back;  // on the used-for pager's back button
    size_t first;    // piece of the page's entry 0
    size_t shown;
    const char* counter;  // nullptr: no pager
    size_t segments;      // of the navigator
  } cases[] = {
      {"four uses", 4, 0, 0, 4, nullptr, 0},
      {"five uses, second page", 5, 1, 4, 1, "Page 2 of 2", 1},
      {"57 uses, last page", 57, 1, 56, 1, "Page 15 of 15", 14},
  };
  // Entries 0 and 1 fill the left column from the top and 2 and 3 the right one. A name ends 360
  // units right of its icon's centre, at 695 or 1185, 10 units above it, and the type 10 below.
  const double xs[] = {335, 335, 825, 825}, ys[] = {280, 370, 280, 370};
  for (const auto& uc : cases) {
    // Four entries fit a page. Five uses need two pages, with piece 4 alone on the second; 57 need
    // 15, with piece 14 * 4 = 56 alone on the last.
    const double id = rig.find([&](const Record& r) { return r.uses() == uc.uses; });
    ASSERT_NE(id, 0) << uc.name;
    rig.open(id);
    rig.tap_row(c.button_show);
    // One step back from page 1 wraps to the last page, which spares the 14 steps forward in the
    // case of 57 uses.
    for (int k = 0; k < uc.turns_back; ++k) rig.tap_row(c.button_usedfornext);
    const auto uses = test::list_pieces(rig.record(id).usedfor);
    std::vector<std::string> want_sprites = {sprite("spr_item", id - 1, 150, 360)};
    if (uc.counter) {
      // The arrows come before the entries in the display list, and the comparison below depends
      // on that order.
      want_sprites.push_back(sprite("spr_icon_arrow", 0, 495, 475, -0.5));
      want_sprites.push_back(sprite("spr_icon_arrow", 0, 985, 475, 0.5));
    }
    std::vector<std::string> want_lines;
    for (size_t k = 0; k < uc.shown; ++k) {
      const double uid = browser::piece_number(uses[uc.first + k]);
      const Record u = rig.record(uid);
      want_sprites.push_back(sprite("spr_item", uid - 1, xs[k], ys[k]));
      want_lines.push_back(front(xs[k] + 360, ys[k] - 10, small, right, u.name));
      want_lines.push_back(front(xs[k] + 360, ys[k] + 10, small, right, u.type));
    }
    EXPECT_EQ(rig.overlay_sprites(), want_sprites) << uc.name;
    std::vector<std::string> lines;
    for (const std::string& t : rig.overlay_texts())
      if (t.rfind("text 695 ", 0) == 0 || t.rfind("text 1185 ", 0) == 0) lines.push_back(t);
    EXPECT_EQ(lines, want_lines) << uc.name;
    const auto texts = rig.overlay_texts();
    EXPECT_EQ(count_prefix(texts, "text 740 527 "), uc.counter ? 1u : 0u) << uc.name;
    if (uc.counter) {
      EXPECT_TRUE(contains(texts, front(740, 527, small, centre, uc.counter))) << uc.name;
      EXPECT_EQ(count_prefix(rig.overlay_ops(), "rect 295 530 1185 550 000000 0.5"), 1u) << uc.name;
      size_t segments = 0;
      // A filled segment has to match in both height and colour: the ground shares the 530 edge,
      // and other overlay buttons share the orange. The number filled is the page index, 14 on
      // page 15.
      for (const std::string& d : rig.overlay_ops())
        if (d.rfind("rect ", 0) == 0 && d.find(" 530 ") != std::string::npos && d.find(hex(c.color_orange)) != std::string::npos)
          ++segments;
      EXPECT_EQ(segments, uc.segments) << uc.name << ": the navigator's filled segments";
    }
    rig.tap_row(c.button_cancel);
  }
}

// ---------------------------------------------------------------------------
// Pagers

// Each pager: its two arrows at half scale (the back one mirrored), its
// navigator and its counter, only in its own view; none with one page.
TEST_F(OverlayDrawing, EachPagerOnlyInItsViewAndOnlyWithPagesToTurn) {
  // Three pairs, three stations and five uses are one more than a page holds in each list, so all
  // three pagers have a second page.
  fixture("1>1>2>2>3>3", "1>2>3", "1>2>3>4>5");
  rig.open(1);
  auto pager_ops = [&] {
    std::vector<std::string> out;
    const auto all = rig.overlay_ops();
    for (size_t k = 0; k < all.size(); ++k) {
      // Catches the arrows by their strip, the navigators by their top edge 530 and the counters
      // by their height 527. On the first page a navigator is its ground alone, so one rectangle
      // for each is expected.
      if (all[k].rfind("sprite spr_icon_arrow", 0) == 0 || all[k].find(" 530 ") != std::string::npos ||
          (all[k].find(" 527 ") != std::string::npos && all[k].find(" ffffff ") != std::string::npos))
        out.push_back(all[k]);
    }
    return out;
  };
  const std::vector<std::string> recipe = {
      sprite("spr_icon_arrow", 0, 392, 475, -0.5), sprite("spr_icon_arrow", 0, 596, 475, 0.5),
      "rect 295 530 695 550 000000 0.5",           front(495, 527, small, centre, "Page 1 of 2"),
      sprite("spr_icon_arrow", 0, 882, 475, -0.5), sprite("spr_icon_arrow", 0, 1086, 475, 0.5),
      "rect 785 530 1185 550 000000 0.5",          front(985, 527, small, centre, "Page 1 of 2"),
  };
  EXPECT_EQ(pager_ops(), recipe);
  rig.tap_row(c.button_show);
  const std::vector<std::string> usedfor = {
      sprite("spr_icon_arrow", 0, 495, 475, -0.5), sprite("spr_icon_arrow", 0, 985, 475, 0.5),
      "rect 295 530 1185 550 000000 0.5", front(740, 527, small, centre, "Page 1 of 2")};
  EXPECT_EQ(pager_ops(), usedfor);
  rig.tap_row(c.button_cancel);

  // These lists fill one page exactly: two pairs, two stations and four uses. A pager that counted
  // a full page as the start of another would show up here.
  fixture("1>1>2>2", "1>2", "1>2>3>4");
  rig.open(1);
  EXPECT_TRUE(pager_ops().empty()) << "two stations, two pairs";
  rig.tap_row(c.button_show);
  EXPECT_TRUE(pager_ops().empty()) << "four uses";
}

// ---------------------------------------------------------------------------
// Ids that name no record or station

// Such a row or entry draws nothing; the others draw as usual, and no sprite
// frame lies outside its strip.
TEST_F(OverlayDrawing, IdsOutsideTheTablesDrawNothing) {
  // Item ids end at 2153, and the 20-digit number is beyond a 64-bit integer as well. Each list
  // mixes such ids with a valid one, which has to keep its own place.
  fixture("2154>3>99999999999999999999>1>0>2>4>5", "34>5", "0>2154>99999999999999999999>2");
  rig.open(1);
  // Walks the whole display list, tiles included. Frames count from 0, so the highest one
  // permitted is the table's count less one.
  auto check_frames = [&] {
    for (const platform::DrawOp& op : rig.ops()) {
      if (const auto* s = std::get_if<platform::SpriteOp>(&op)) {
        if (s->sprite == platform::Sprite::item) {
          EXPECT_GE(s->frame, 0);
          EXPECT_LT(s->frame, c.item_count);
        }
        if (s->sprite == platform::Sprite::station) {
          EXPECT_GE(s->frame, 0);
          EXPECT_LT(s->frame, browser::station_count);
        }
      }
    }
  };
  check_frames();
  // Station 5 stays in the second row at 370 although the first is empty, so rows keep the place
  // their piece has in the list. The ingredient arrows are there because pairs that name no record
  // still count towards the pages.
  EXPECT_EQ(rig.overlay_sprites(), (std::vector{sprite("spr_item", 0, 150, 360), sprite("spr_station", 4, 335, 370),
                                                sprite("spr_icon_arrow", 0, 882, 475, -0.5),
                                                sprite("spr_icon_arrow", 0, 1086, 475, 0.5)}));
  EXPECT_EQ(count_prefix(rig.overlay_ops(), "rect 295 240 695 320"), 0u) << "no band for station 34";
  EXPECT_EQ(count_prefix(rig.overlay_texts(), "text 1185 "), 0u) << "pairs 1 and 2 name no record";
  rig.tap_row(c.button_ingredientnext + 1);
  check_frames();
  // Pair 3's id piece "0" reads as an unlinked name; pair 4 is item 4.
  const auto texts = rig.overlay_texts();
  EXPECT_TRUE(contains(texts, front(1185, 240, body, right, "Needed amount unknown")));
  // Pair 4 is the second on this page, so its amount stands at 240 + 90 = 330.
  EXPECT_TRUE(contains(texts, front(1185, 330, body, right, "x5")));
  rig.tap_row(c.button_show);
  check_frames();
  // The only valid id is the fourth piece, so item 2 appears as frame 1 in the fourth place, at
  // the bottom of the right column. The left column has no text, as the next check confirms.
  EXPECT_EQ(rig.overlay_sprites(), (std::vector{sprite("spr_item", 0, 150, 360), sprite("spr_item", 1, 825, 370)}));
  EXPECT_EQ(count_prefix(rig.overlay_texts(), "text 695 "), 0u);
}

}  // namespace
