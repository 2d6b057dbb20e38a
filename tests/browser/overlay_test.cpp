// The item overlay's actions: splitting the lists, opening an item, the two
// views with their pagers, the jumps and closing, driven by pointer taps.
// Items are picked from the catalogue by what their records hold.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "browser/listing.h"
#include "browser/overlay.h"
#include "overlay_rig.h"

namespace {

using test::OverlayRig;
using test::Record;
namespace g = test;

// ---------------------------------------------------------------------------
// Splitting and reading pieces

struct ExplodeCase {
  const char* text;
  std::vector<std::string> pieces;
};

// An empty text gives one empty piece here, whereas the rig's list_pieces gives an empty list for
// it. That is why the opening cases below expect a count of 1 for an empty station or used-for
// text, although the record reports 0.
TEST(StrExplode, GivesOnePieceMoreThanSeparatorsKeepingEmptyOnes) {
  const ExplodeCase cases[] = {
      {"", {""}},
      {"5", {"5"}},
      {"12>7", {"12", "7"}},
      {"1>2>3>4", {"1", "2", "3", "4"}},
      {">", {"", ""}},
      {">>", {"", "", ""}},
      {"a>>b", {"a", "", "b"}},
      {">a", {"", "a"}},
      {"a>", {"a", ""}},
      {"Any Wood>0>919>1", {"Any Wood", "0", "919", "1"}},
  };
  for (const ExplodeCase& ec : cases) {
    const auto got = browser::str_explode(ec.text, '>');
    // The pieces are copied into strings so that they can be compared with the expected vector
    // whatever element type str_explode returns.
    std::vector<std::string> pieces(got.begin(), got.end());
    EXPECT_EQ(pieces, ec.pieces) << '"' << ec.text << '"';
  }
}

// The whole piece has to be digits: a sign, a space, a point, an exponent or a letter anywhere
// gives 0, not the leading digits, so "12a" is 0 and not 12. The result 0 therefore stands for a
// name such as "Any Wood" as well as for "0", and 0 names no record.
TEST(PieceNumber, DecimalDigitsReadAsTheirValueAnythingElseAsZero) {
  const struct {
    const char* piece;
    double value;
  } cases[] = {
      {"0", 0},    {"7", 7},     {"2153", 2153}, {"3996", 3996}, {"", 0},     {"Any Wood", 0},
      {"12a", 0},  {"a12", 0},   {" 5", 0},      {"5 ", 0},      {"-3", 0},   {"+4", 0},
      {"1.5", 0},  {"1e3", 0},   {"0x10", 0},
  };
  for (const auto& pc : cases) EXPECT_EQ(browser::piece_number(pc.piece), pc.value) << '"' << pc.piece << '"';
}

// ---------------------------------------------------------------------------
// Opening: the split lists, their last pages and the visible sub buttons

constexpr unsigned unchecked = ~0u;
// Real counts start at 0, so -1 cannot be mistaken for one. It switches off both the filter in
// pick() and the matching checks in the test body.
constexpr int any = -1;

// One row of the opening table: which item to pick, the counts and last page indexes its lists
// must give, and the button groups expected in each view.
struct OpeningCase {
  const char* name;
  int pairs, stations, uses;  // what the picked record holds; `any` for no matter
  // What the opening gives; for fields of an `any` count, not checked.
  double ingredientCount, ingredient_max, stationCount, station_max, usedforCount, usedfor_max;
  // Each is a union of Group bits. `unchecked` has every bit set, which no union of the groups
  // reaches (they add up to 63). It is used where a count that decides the buttons is left open,
  // so the picked item could show either set.
  unsigned recipe_groups, usedfor_groups;
  // Writes a fixture record where the catalogue has no such item.
  std::function<double(OverlayRig&)> fixture = nullptr;
};

// googletest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const OpeningCase& oc) { return os << oc.name; }

// Overwrites record 1 and returns its id. "2>1" is a single pair, id piece 2 and then its second
// piece 1; three stations need two pages of two; the used-for list is empty. It has to run before
// the item is opened, because the opening splits these texts.
double three_stations(OverlayRig& rig) {
  rig.c->item_list.set(1, catalogue::ingredients, "2>1");
  rig.c->item_list.set(1, catalogue::stations, "1>2>3");
  rig.c->item_list.set(1, catalogue::usedfor, "");
  return 1;
}

// googletest builds a new fixture object for each parameter, so each case starts with its own rig
// on the browser screen with the overlay closed.
class Opening : public testing::TestWithParam<OpeningCase> {
 protected:
  // Returns the first item that matches every count that is not `any`, or 0 when there is none,
  // which the test body turns into a failure. The `any` test comes before each cast because -1 as
  // size_t would be a huge count that matches nothing.
  double pick() {
    const OpeningCase& oc = GetParam();
    // With a fixture the three counts no longer search for an item, but the test body still reads
    // them to decide which fields to check, so they must agree with the record the fixture writes.
    if (oc.fixture) return oc.fixture(rig);
    return rig.find([&](const Record& r) {
      return (oc.pairs == any || r.pairs() == static_cast<size_t>(oc.pairs)) &&
             (oc.stations == any || r.station_count() == static_cast<size_t>(oc.stations)) &&
             (oc.uses == any || r.uses() == static_cast<size_t>(oc.uses));
    });
  }
  OverlayRig rig;
};

// Walks one item through closed, recipe view, used-for view, recipe view and closed, comparing the
// visible sub buttons at each stop. The second look at the recipe view shows that the toggle
// restores its buttons and leaves none of the other view's behind.
TEST_P(Opening, SplitsTheListsAndShowsTheButtonsOfTheState) {
  const OpeningCase& oc = GetParam();
  const double id = pick();
  ASSERT_NE(id, 0) << "the catalogue holds no such item";
  browser::Controller& c = *rig.c;
  EXPECT_EQ(rig.visible_subs(), rig.rows_of(0)) << "closed: no sub button";
  rig.open(id);
  EXPECT_EQ(c.view_craft, 1);
  EXPECT_EQ(c.craft_show, 0);
  EXPECT_EQ(c.active_item, id);
  EXPECT_EQ(c.gui_clickable, 0);
  // Ingredients are counted in pairs and shown two to a page, so the last page index is the pages
  // needed minus one: 3 pairs give 1, 1 or 2 pairs give 0, and no pair gives -1.
  if (oc.pairs != any) {
    EXPECT_EQ(c.array_ingredientCount, oc.ingredientCount);
    EXPECT_EQ(c.page_ingredient_max, oc.ingredient_max);
  }
  // Stations are also shown two to a page, but an empty text counts as one piece: no station gives
  // count 1 and last page 0, and three stations give last page 1.
  if (oc.stations != any) {
    EXPECT_EQ(c.array_stationCount, oc.stationCount);
    EXPECT_EQ(c.page_station_max, oc.station_max);
  }
  // Uses are shown four to a page, and an empty text again counts as one: 4 uses end on page 0, 5
  // on page 1, and 57 on page 14, since 14 full pages hold 56.
  if (oc.uses != any) {
    EXPECT_EQ(c.array_usedforCount, oc.usedforCount);
    EXPECT_EQ(c.page_usedfor_max, oc.usedfor_max);
  }
  if (oc.recipe_groups != unchecked) {
    EXPECT_EQ(rig.visible_subs(), rig.rows_of(oc.recipe_groups)) << "recipe view";
  }
  rig.tap_row(c.button_show);
  // An assertion rather than an expectation, since the checks that follow mean nothing if the view
  // did not change.
  ASSERT_EQ(c.craft_show, 1);
  if (oc.usedfor_groups != unchecked) {
    EXPECT_EQ(rig.visible_subs(), rig.rows_of(oc.usedfor_groups)) << "used-for view";
  }
  rig.tap_row(c.button_show);
  ASSERT_EQ(c.craft_show, 0);
  if (oc.recipe_groups != unchecked) {
    EXPECT_EQ(rig.visible_subs(), rig.rows_of(oc.recipe_groups)) << "recipe view again";
  }
  rig.tap_row(c.button_cancel);
  EXPECT_EQ(c.view_craft, 0);
  EXPECT_EQ(c.gui_clickable, 1);
  EXPECT_EQ(rig.visible_subs(), rig.rows_of(0)) << "closed again";
}

// Show and Cancel are visible in both views of every open item, so each expected set in the table
// starts from this one.
constexpr unsigned sc = g::show_and_cancel;
// Zeros in the fields of an `any` count are fillers that are not compared. ThreePairs leaves the
// stations open, so the station pager may or may not show and the recipe buttons go unchecked;
// ThreePairsOneStation fixes the stations and checks them. NoRecipeUsedForNothing expects a
// used-for count of 1 but no slots, so the count alone does not decide what is visible. The last
// argument turns the case name into the test name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Items, Opening,
    testing::Values(
        // pairs stations uses | ingredients  stations  used-for | recipe view, used-for view
        OpeningCase{"NoRecipeUsedForNothing", 0, 0, 0, 0, -1, 1, 0, 1, 0, sc, sc},
        OpeningCase{"NoRecipeUsedOnce", 0, 0, 1, 0, -1, 1, 0, 1, 0, sc, sc | g::usedfor_slots},
        OpeningCase{"OnePairNoStation", 1, 0, any, 1, 0, 1, 0, 0, 0, sc | g::ingredient_slots, unchecked},
        OpeningCase{"TwoPairsTwoStations", 2, 2, any, 2, 0, 2, 0, 0, 0, sc | g::ingredient_slots, unchecked},
        OpeningCase{"ThreePairs", 3, any, any, 3, 1, 0, 0, 0, 0, unchecked, unchecked},
        OpeningCase{"ThreePairsOneStation", 3, 1, any, 3, 1, 1, 0, 0, 0,
                    sc | g::ingredient_slots | g::ingredient_pager, unchecked},
        OpeningCase{"ThreeStations", 1, 3, 0, 1, 0, 3, 1, 1, 0, sc | g::station_pager | g::ingredient_slots,
                    sc, three_stations},
        OpeningCase{"FourUses", any, any, 4, 0, 0, 0, 0, 4, 0, unchecked, sc | g::usedfor_slots},
        OpeningCase{"FiveUses", any, any, 5, 0, 0, 0, 0, 5, 1, unchecked, sc | g::usedfor_slots | g::usedfor_pager},
        OpeningCase{"FiftySevenUses", any, any, 57, 0, 0, 0, 0, 57, 14, unchecked,
                    sc | g::usedfor_slots | g::usedfor_pager}),
    [](const testing::TestParamInfo<OpeningCase>& param) { return std::string(param.param.name); });

TEST(OpenItem, AnIdThatNamesNoRecordOpensNothing) {
  OverlayRig rig;
  // The ids lie just below the first record, below zero, between two records, just past the last
  // record and far beyond the range of an int. The same rig serves them all, because a refused
  // opening leaves the overlay closed for the next id. No frame runs, so the checks see the effect
  // of the call alone.
  for (double id : {0.0, -1.0, 1.5, rig.c->item_count + 1, 1e20}) {
    browser::open_item(*rig.c, id);
    EXPECT_EQ(rig.c->view_craft, 0) << id;
    EXPECT_EQ(rig.c->gui_clickable, 1) << id;
    EXPECT_TRUE(rig.visible_subs().empty()) << id;
  }
}

// ---------------------------------------------------------------------------
// Tiles, closing and the deaf main buttons

TEST(OpenTile, OpensTheTilesItemAndAnEmptyTileOnlyClicks) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  rig.tap(190 + 130 + 60, 180 + 130 + 60);  // tile 8: grid row 1, column 1
  EXPECT_EQ(c.view_craft, 1);
  // buffer_show holds record indexes counted from 0 while item ids start at 1, hence the added 1.
  // Tile 8 is row 1, column 1 in rows of seven: 7 + 1.
  EXPECT_EQ(c.active_item, c.buffer_show[8] + 1.0);
  rig.tap_row(c.button_cancel);
  ASSERT_EQ(c.view_craft, 0);

  // Page 0 is showing, so one step back wraps round to the last page.
  rig.tap(74, 370);  // the item pager's back button: to the last page
  ASSERT_EQ(c.page_item, c.page_item_max);
  // The items left for the last page are those shown in total minus those on the full pages before
  // it. Tile 20 is the 21st tile, so it is empty only if fewer than 21 remain.
  const double shown = c.item_showCount - c.show_total * c.page_item;
  ASSERT_LT(shown, 21) << "the last page of all items is not full";
  // Clears the calls logged by the earlier taps, so that the count below covers the tap on the
  // empty tile alone.
  rig.calls.clear();
  rig.tap(190 + 130 * 6 + 60, 180 + 130 * 2 + 60);  // tile 20
  EXPECT_EQ(c.view_craft, 0) << "tile 20 of the last page shows no item";
  EXPECT_EQ(rig.count_calls("click"), 1u);
}

TEST(MainButtons, AreDeafWhileTheOverlayIsOpen) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  rig.open(rig.find([](const Record& r) { return r.pairs() == 3; }));
  const double page_item = c.page_item;
  const std::string search = c.search_word;
  const double sound = c.sound;
  const auto before = rig.overlay_state();
  // Points of main buttons that no sub button covers.
  const struct {
    const char* what;
    double x, y;
  } points[] = {
      {"tile 0", 200, 200},       {"tile 20", 1080, 550},          {"Search", 200, 695},
      {"Sound", 610, 625},        {"Clear", 1080, 695},            {"item pager back", 74, 370},
      {"item pager on", 1250, 370},
  };
  for (const auto& p : points) {
    rig.calls.clear();
    // Press and release are sent separately so that the colours can be looked at while the pointer
    // is held. A main button that still answered would show a colour other than its idle one in
    // this frame, even if its release did nothing.
    rig.press_at(p.x, p.y);
    for (int r = 0; r < static_cast<int>(c.gui_buttonC); ++r) {
      const browser::ButtonRow& row = c.gui_button[static_cast<size_t>(r)];
      EXPECT_EQ(row[browser::btn::color_current], row[browser::btn::color_idle]) << p.what << ", row " << r;
    }
    rig.release_at(p.x, p.y);
    EXPECT_EQ(rig.count_calls("click"), 0u) << p.what;
    EXPECT_EQ(rig.count_calls("dialog"), 0u) << p.what;
    // overlay_state() covers only the overlay's own fields, so the item page, the search word and
    // the sound setting are compared one by one below.
    EXPECT_EQ(rig.overlay_state(), before) << p.what;
    EXPECT_EQ(c.page_item, page_item) << p.what;
    EXPECT_EQ(c.search_word, search) << p.what;
    EXPECT_EQ(c.sound, sound) << p.what;
  }
}

// The toggle keeps every page; Cancel keeps view and pages; the next opening
// starts over in the recipe view on page 0, also for the same item.
TEST(ToggleView, KeepsThePagesOfBothViewsUntilTheNextOpening) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  // Three pairs, three stations and five uses give each list exactly two pages, so every pager is
  // visible and one tap on its second button moves it from page 0 to page 1.
  c.item_list.set(1, catalogue::ingredients, "1>1>2>2>3>3");
  c.item_list.set(1, catalogue::stations, "1>2>3");
  c.item_list.set(1, catalogue::usedfor, "1>2>3>4>5");
  rig.open(1);
  // A pager's handle is the row of its back button; the row after it turns on.
  rig.tap_row(c.button_stationnext + 1);
  rig.tap_row(c.button_ingredientnext + 1);
  ASSERT_EQ(c.page_station, 1);
  ASSERT_EQ(c.page_ingredient, 1);
  rig.tap_row(c.button_show);
  EXPECT_EQ(c.craft_show, 1);
  EXPECT_EQ(rig.visible_subs(), rig.rows_of(sc | g::usedfor_slots | g::usedfor_pager));
  rig.tap_row(c.button_usedfornext + 1);
  ASSERT_EQ(c.page_usedfor, 1);
  rig.tap_row(c.button_show);
  EXPECT_EQ(c.craft_show, 0);
  EXPECT_EQ(rig.visible_subs(), rig.rows_of(sc | g::station_pager | g::ingredient_slots | g::ingredient_pager));
  EXPECT_EQ(c.page_station, 1);
  EXPECT_EQ(c.page_ingredient, 1);
  EXPECT_EQ(c.page_usedfor, 1);

  // Switches to the used-for view before closing, so that craft_show differs from what an opening
  // sets and the check after Cancel can tell keeping from resetting.
  rig.tap_row(c.button_show);
  rig.tap_row(c.button_cancel);
  EXPECT_EQ(c.view_craft, 0);
  EXPECT_EQ(c.craft_show, 1) << "closing keeps the view";
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector{c.page_station, c.page_ingredient, c.page_usedfor}), (std::vector{1.0, 1.0, 1.0}));
  EXPECT_EQ(c.active_item, 1);

  rig.open(1);
  EXPECT_EQ(c.craft_show, 0);
  EXPECT_EQ((std::vector{c.page_station, c.page_ingredient, c.page_usedfor}), (std::vector{0.0, 0.0, 0.0}));
}

// ---------------------------------------------------------------------------
// Pagers

TEST(Pagers, WrapAtBothEndsThroughTheirButtons) {
  // The handle and the page are pointers to Controller members, so one loop can drive all three
  // pagers. `last` is the expected last page index, for instance 3 for eight pairs at two to a
  // page. `pick` takes a rig it may change because the stations case writes its own record.
  struct Case {
    const char* name;
    std::function<double(OverlayRig&)> pick;
    bool usedfor_view;
    double browser::Controller::*handle;
    double browser::Controller::*page;
    double last;
  };
  const Case cases[] = {
      {"stations", three_stations, false, &browser::Controller::button_stationnext, &browser::Controller::page_station,
       1},
      {"ingredients", [](OverlayRig& r) { return r.find([](const Record& x) { return x.pairs() == 3; }); }, false,
       &browser::Controller::button_ingredientnext, &browser::Controller::page_ingredient, 1},
      {"ingredients, 8 pairs", [](OverlayRig& r) { return r.find([](const Record& x) { return x.pairs() == 8; }); },
       false, &browser::Controller::button_ingredientnext, &browser::Controller::page_ingredient, 3},
      {"uses", [](OverlayRig& r) { return r.find([](const Record& x) { return x.uses() == 57; }); }, true,
       &browser::Controller::button_usedfornext, &browser::Controller::page_usedfor, 14},
  };
  for (const Case& pc : cases) {
    OverlayRig rig;
    browser::Controller& c = *rig.c;
    const double id = pc.pick(rig);
    ASSERT_NE(id, 0) << pc.name;
    rig.open(id);
    if (pc.usedfor_view) rig.tap_row(c.button_show);
    // With last page 14 the taps below lead from 0 to 14, 13, 14, 0 and 1; with last page 1 they
    // lead to 1, 0, 1, 0 and 1. Both directions thus cross the wrap, and the final tap shows that
    // paging goes on normally after it.
    const double back = c.*pc.handle, on = back + 1;
    rig.tap_row(back);
    EXPECT_EQ(c.*pc.page, pc.last) << pc.name << ": back from the first page";
    rig.tap_row(back);
    EXPECT_EQ(c.*pc.page, pc.last - 1) << pc.name;
    rig.tap_row(on);
    rig.tap_row(on);
    EXPECT_EQ(c.*pc.page, 0) << pc.name << ": on from the last page";
    rig.tap_row(on);
    EXPECT_EQ(c.*pc.page, 1) << pc.name;
    EXPECT_EQ(c.active_item, id);
  }
}

// The pager buttons are hidden for such an item, so the turning functions are called directly. The
// ingredient list is the sharp case: its last page index is -1, and the page must not take that
// value in either direction.
TEST(Pagers, WithoutAPageToTurnStayOnPageZero) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  rig.open(rig.find([](const Record& r) { return r.pairs() == 0 && r.uses() == 0; }));
  ASSERT_EQ(c.page_ingredient_max, -1);
  for (double subid : {0.0, 1.0}) {
    browser::turn_ingredient_page(c, subid);
    browser::turn_station_page(c, subid);
    browser::turn_usedfor_page(c, subid);
    EXPECT_EQ((std::vector{c.page_station, c.page_ingredient, c.page_usedfor}), (std::vector{0.0, 0.0, 0.0}));
  }
}

// ---------------------------------------------------------------------------
// Slots and jumps

// The shared rectangle of ingredient slot 0 and used-for slot 2.
constexpr double shared_x = 985, shared_y = 280;

TEST(Slots, TheSharedRectangleActsForTheSlotOfTheViewOnTheScreen) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  // Used-for slot 2 on page 0 reads the third use, so the item needs at least three uses, besides
  // a first ingredient that is linked.
  const double id = rig.find([](const Record& r) { return r.linked(0) && r.uses() >= 3; });
  ASSERT_NE(id, 0);
  const Record item = rig.record(id);
  const double ingredient = browser::piece_number(test::list_pieces(item.ingredients)[0]);
  const double use_2 = browser::piece_number(test::list_pieces(item.usedfor)[2]);
  // If both slots led to the same item, the test could not tell which of them had answered.
  ASSERT_NE(ingredient, use_2);

  rig.open(id);
  rig.tap(shared_x, shared_y);
  EXPECT_EQ(c.active_item, ingredient) << "the recipe view: ingredient slot 0";

  // The tap above jumped to another item, so the first one is opened again, which also returns to
  // the recipe view.
  rig.open(id);
  rig.tap_row(c.button_show);
  rig.tap(shared_x, shared_y);
  EXPECT_EQ(c.active_item, use_2) << "the used-for view: used-for slot 2";

  // With the slots of both views hidden, nothing answers there.
  rig.tap_row(c.button_cancel);
  rig.open(rig.find([](const Record& r) { return r.pairs() == 0 && r.uses() == 0; }));
  // The first pass taps in the recipe view and the second after the toggle, with the state taken
  // after the toggle so that only the tap is judged. Hidden slots do not even click, unlike the
  // visible but empty slots of the next test.
  for (bool usedfor_view : {false, true}) {
    if (usedfor_view) rig.tap_row(c.button_show);
    const auto before = rig.overlay_state();
    rig.calls.clear();
    rig.tap(shared_x, shared_y);
    EXPECT_EQ(rig.overlay_state(), before);
    EXPECT_EQ(rig.count_calls("click"), 0u);
  }
}

// A slot with no entry on its page, or with an unlinked ingredient, clicks
// and changes nothing; the advert pacing does not count it.
TEST(Slots, WithoutALinkedEntryOnlyClick) {
  struct Case {
    const char* name;
    std::function<bool(const Record&)> pick;
    bool usedfor_view;
    int turns_back;  // taps on the view's back pager button first
    std::vector<int> slots;
  };
  // One turn back from page 0 wraps to the last page. For three pairs that page holds only the
  // third pair, so the lower slot is empty; for 57 uses it starts at use index 56, so slots 1 to 3
  // are empty. The unlinked case uses slot 0, which has an entry but no id to follow.
  const Case cases[] = {
      {"lower slot of one pair", [](const Record& r) { return r.pairs() == 1; }, false, 0, {1}},
      {"lower slot on the last page of three pairs", [](const Record& r) { return r.pairs() == 3; }, false, 1, {1}},
      {"an unlinked ingredient", [](const Record& r) { return r.pairs() >= 1 && !r.linked(0); }, false, 0, {0}},
      {"used for one item", [](const Record& r) { return r.uses() == 1; }, true, 0, {1, 2, 3}},
      {"the last page of 57 uses", [](const Record& r) { return r.uses() == 57; }, true, 1, {1, 2, 3}},
  };
  for (const Case& sc_ : cases) {
    OverlayRig rig;
    browser::Controller& c = *rig.c;
    const double id = rig.find(sc_.pick);
    ASSERT_NE(id, 0) << sc_.name;
    rig.open(id);
    if (sc_.usedfor_view) rig.tap_row(c.button_show);
    const double back = sc_.usedfor_view ? c.button_usedfornext : c.button_ingredientnext;
    for (int k = 0; k < sc_.turns_back; ++k) rig.tap_row(back);
    c.popCount = 1;  // an opening would make it 2
    for (int slot : sc_.slots) {
      const double row = (sc_.usedfor_view ? c.button_usedfor : c.button_ingredient) + slot;
      // Taken after popCount is set, and popCount is part of the state, so the comparison below
      // also catches a tap that was counted as an opening.
      const auto before = rig.overlay_state();
      rig.calls.clear();
      rig.press_at(shared_x, 0);  // off every button, then onto the slot
      // Five units in from the row's top left corner. The slot still takes the pressed colour
      // although it leads nowhere, and returns to idle on release.
      rig.press_at(c.gui_button[static_cast<size_t>(row)][browser::btn::left] + 5,
                   c.gui_button[static_cast<size_t>(row)][browser::btn::top] + 5);
      EXPECT_EQ(c.gui_button[static_cast<size_t>(row)][browser::btn::color_current], c.color_mdblue)
          << sc_.name << ", slot " << slot << ": pressed while held";
      rig.release_at(c.gui_button[static_cast<size_t>(row)][browser::btn::left] + 5,
                     c.gui_button[static_cast<size_t>(row)][browser::btn::top] + 5);
      EXPECT_EQ(rig.count_calls("click"), 1u) << sc_.name << ", slot " << slot;
      EXPECT_EQ(rig.overlay_state(), before) << sc_.name << ", slot " << slot;
      EXPECT_EQ(c.gui_button[static_cast<size_t>(row)][browser::btn::color_current],
                c.gui_button[static_cast<size_t>(row)][browser::btn::color_idle]);
    }
  }
}

// A jump opens the entry's item in the recipe view on page 0 of all lists,
// in the frame of the release, and counts as an opening.
TEST(Slots, AJumpFromEitherViewLandsInTheRecipeViewOnPageZero) {
  struct Case {
    const char* name;
    std::function<bool(const Record&)> pick;
    bool usedfor_view;
    int turns_back;
    int slot;
    size_t piece;  // of the list the slot reads, on the page then shown
  };
  // The piece index follows from page and slot. Pair 3 is slot 0 of page 1, so pair index 2, whose
  // id is piece 2 * 2 = 4. Use 57 is slot 0 of page 14: 14 * 4 + 0 = 56. Use 4 is slot 3 of page
  // 0, so piece 3.
  const Case cases[] = {
      {"recipe view, pair 3 of 3", [](const Record& r) { return r.pairs() == 3 && r.all_linked(); }, false, 1, 0, 4},
      {"used-for view, use 57 of 57", [](const Record& r) { return r.uses() == 57; }, true, 1, 0, 56},
      {"used-for view, use 4 of 5", [](const Record& r) { return r.uses() == 5; }, true, 0, 3, 3},
  };
  for (const Case& jc : cases) {
    OverlayRig rig;
    browser::Controller& c = *rig.c;
    const double id = rig.find(jc.pick);
    ASSERT_NE(id, 0) << jc.name;
    const Record item = rig.record(id);
    // Read from the record before the jump, so the expected target does not depend on the
    // overlay's own split lists.
    const double target =
        browser::piece_number(test::list_pieces(jc.usedfor_view ? item.usedfor : item.ingredients)[jc.piece]);
    rig.open(id);
    if (jc.usedfor_view) rig.tap_row(c.button_show);
    const double back = jc.usedfor_view ? c.button_usedfornext : c.button_ingredientnext;
    for (int k = 0; k < jc.turns_back; ++k) rig.tap_row(back);
    // Set after the first opening, so that the rise to 2 can come only from the jump.
    c.popCount = 1;
    rig.calls.clear();
    rig.tap_row((jc.usedfor_view ? c.button_usedfor : c.button_ingredient) + jc.slot);
    EXPECT_EQ(rig.count_calls("click"), 1u) << jc.name;
    EXPECT_EQ(c.active_item, target) << jc.name;
    EXPECT_EQ(c.view_craft, 1) << jc.name;
    EXPECT_EQ(c.craft_show, 0) << jc.name;
    EXPECT_EQ((std::vector{c.page_station, c.page_ingredient, c.page_usedfor}), (std::vector{0.0, 0.0, 0.0}))
        << jc.name;
    EXPECT_EQ(c.popCount, 2) << jc.name << ": the jump counts as an opening";
    EXPECT_FALSE(rig.overlay_ops().empty()) << jc.name << ": the release frame shows the overlay";
    const Record t = rig.record(target);
    // The target is whatever item the catalogue links to, so its expected buttons are worked out
    // from its record. A pager appears only above two entries, when a second page exists; the
    // slots appear from the first pair on.
    unsigned want = sc;
    if (t.station_count() > 2) want |= g::station_pager;
    if (t.pairs() > 0) want |= g::ingredient_slots;
    if (t.pairs() > 2) want |= g::ingredient_pager;
    EXPECT_EQ(rig.visible_subs(), rig.rows_of(want)) << jc.name << ": the target's recipe-view buttons";
  }
}

// Ids beyond the catalogue lead nowhere; the one linked entry still does.
TEST(Slots, IdsOutsideTheCatalogueLeadNowhere) {
  OverlayRig rig;
  browser::Controller& c = *rig.c;
  // Two pairs whose id pieces are 2154 and a number too large for a 64-bit integer. Both consist
  // of digits, so they count as linked, and it is the range of the id that must stop the jump.
  c.item_list.set(1, catalogue::ingredients, "2154>3>99999999999999999999>1");
  c.item_list.set(1, catalogue::stations, "");
  c.item_list.set(1, catalogue::usedfor, "0>2154>99999999999999999999>2");
  rig.open(1);
  // The state includes popCount, so a jump that leads nowhere must not count as an opening either.
  const auto at_open = rig.overlay_state();
  for (int slot : {0, 1}) {
    rig.tap_row(c.button_ingredient + slot);
    EXPECT_EQ(rig.overlay_state(), at_open) << "ingredient slot " << slot;
  }
  rig.tap_row(c.button_show);
  // A new baseline is needed because the toggle changed craft_show.
  const auto in_usedfor = rig.overlay_state();
  for (int slot : {0, 1, 2}) {
    rig.tap_row(c.button_usedfor + slot);
    EXPECT_EQ(rig.overlay_state(), in_usedfor) << "used-for slot " << slot;
  }
  // The fourth entry, on the same page as the three dead ones, names a real item. Its jump shows
  // that the slots do answer taps, so the unchanged states above come from the ids.
  rig.tap_row(c.button_usedfor + 3);
  EXPECT_EQ(c.active_item, 2);
  EXPECT_EQ(c.craft_show, 0);
}

}  // namespace
