// The button table and the pointer input: the 40 rows as made at creation,
// the hit test with its inclusive edges, the pressed look that follows the
// held pointer, and the click before the action.

#include <gtest/gtest.h>

#include <variant>

#include "browser/buttons.h"
#include "browser/listing.h"
#include "rig.h"

namespace {

using browser::ButtonRow;
using browser::Controller;
using test::Rig;
namespace btn = browser::btn;

// One expected row. `idle` is a pointer to member, so the constant table can name a colour before
// a Controller exists; the value is read from the controller under test when the row is checked.
struct RowCase {
  int row;
  double left, top, right, bottom;
  int code, subid, is_sub, visible;
  double alpha;
  uint32_t Controller::*idle;
};

// Every row but the tiles, as the table gives them.
const RowCase fixed_rows[] = {
    {0, 10, 180, 138, 560, 1, 0, 0, 1, 0.7, &Controller::color_orange},
    {1, 1142, 180, 1270, 560, 1, 1, 0, 1, 0.7, &Controller::color_orange},
    {23, 190, 620, 390, 700, 2, 0, 0, 1, 0.8, &Controller::color_search},
    {24, 400, 620, 620, 700, 3, 0, 0, 1, 0.8, &Controller::color_filter},
    {25, 890, 620, 1090, 700, 4, 0, 0, 1, 0.8, &Controller::color_sound},
    {26, 60, 630, 635, 690, 10, 0, 1, 0, 0.8, &Controller::color_filter},
    {27, 645, 630, 1220, 690, 6, 0, 1, 0, 0.8, &Controller::color_orange},
    {28, 295, 430, 490, 520, 7, 0, 1, 0, 0.2, &Controller::color_recipes},
    {29, 500, 430, 695, 520, 7, 1, 1, 0, 0.2, &Controller::color_recipes},
    {30, 785, 240, 1185, 320, 8, 0, 1, 0, 0.2, &Controller::color_usedfor},
    {31, 785, 330, 1185, 410, 8, 1, 1, 0, 0.2, &Controller::color_usedfor},
    {32, 785, 430, 980, 520, 9, 0, 1, 0, 0.2, &Controller::color_usedfor},
    {33, 990, 430, 1185, 520, 9, 1, 1, 0, 0.2, &Controller::color_usedfor},
    {34, 295, 240, 695, 320, 8, 0, 1, 0, 0.2, &Controller::color_used},
    {35, 295, 330, 695, 410, 8, 1, 1, 0, 0.2, &Controller::color_used},
    {36, 785, 240, 1185, 320, 8, 2, 1, 0, 0.2, &Controller::color_used},
    {37, 785, 330, 1185, 410, 8, 3, 1, 0, 0.2, &Controller::color_used},
    {38, 295, 430, 695, 520, 11, 0, 1, 0, 0.2, &Controller::color_used},
    {39, 785, 430, 1185, 520, 11, 1, 1, 0, 0.2, &Controller::color_used},
};

// Builds the complete expected row and compares it in one go, so a wrong value in a field that no
// other test reads still fails here.
void expect_row(const Controller& c, const RowCase& rc) {
  // The comparison below sits on one source line for all rows, so the trace is what tells which
  // row failed.
  SCOPED_TRACE("row " + std::to_string(rc.row));
  const ButtonRow& row = c.gui_button[static_cast<size_t>(rc.row)];
  const double idle = c.*rc.idle;
  // `idle` goes in twice, as the resting colour and as the current colour: a new row starts
  // unpressed. color_mdblue between them is the pressed colour. The doubles hold 32-bit colours
  // exactly, so comparing with == is sound.
  const ButtonRow want{rc.left, rc.top, rc.right, rc.bottom, rc.alpha, idle, static_cast<double>(c.color_mdblue),
                       static_cast<double>(rc.code), 1, idle, static_cast<double>(rc.is_sub),
                       static_cast<double>(rc.visible), static_cast<double>(rc.subid), 1};
  EXPECT_EQ(row, want);
}

TEST(ButtonTable, FortyRowsExactlyAsTheTableAndTheTileRuleGiveThem) {
  Rig rig;
  const Controller& c = *rig.c;
  EXPECT_EQ(c.gui_buttonC, 40);
  // The storage is larger than the table: gui_buttonC counts the rows in use, and the size covers
  // the spare ones as well.
  EXPECT_EQ(c.gui_button.size(), 80u);
  EXPECT_EQ(c.gui_clickable, 1);
  for (const RowCase& rc : fixed_rows) expect_row(c, rc);
  // Rows 2 to 22 are the tiles, filling the gap that fixed_rows leaves between rows 1 and 23.
  // Tiles are 120 wide at a step of 130, so 10 stays free between neighbours. For r = 2, col = 6:
  // n = 20, row 22, x = 190 + 780 = 970, y = 180 + 260 = 440.
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 7; ++col) {
      const int n = r * 7 + col;
      const double x = 190 + 130 * col, y = 180 + 130 * r;
      expect_row(c, RowCase{2 + n, x, y, x + 120, y + 120, 5, n, 0, 1, 0.3, &Controller::color_itembg});
    }
  }
  // The last tile's far corner as plain numbers, a check that does not depend on the formula in
  // the loop above: 970 + 120 and 440 + 120.
  EXPECT_EQ(c.gui_button[22][btn::right], 1090);
  EXPECT_EQ(c.gui_button[22][btn::bottom], 560);
  // Spare rows must still be value-initialised, which shows that creation wrote nothing past the
  // count.
  for (size_t r = 40; r < 80; ++r) EXPECT_EQ(c.gui_button[r], ButtonRow{}) << "row " << r;
}

// Within these groups the row is the handle plus the row's subid. button_usedfor is 34, so subid 3
// is row 37, and the next group starts at 38. Inserting a row in the table shifts the handles
// after it.
TEST(ButtonTable, HandlesNameTheFirstRowOfEachGroup) {
  Rig rig;
  const Controller& c = *rig.c;
  EXPECT_EQ(c.button_show, 26);
  EXPECT_EQ(c.button_cancel, 27);
  EXPECT_EQ(c.button_stationnext, 28);
  EXPECT_EQ(c.button_ingredient, 30);
  EXPECT_EQ(c.button_ingredientnext, 32);
  EXPECT_EQ(c.button_usedfor, 34);
  EXPECT_EQ(c.button_usedfornext, 38);
}

// The returned index is the count before the call. The second add must give 41, which proves that
// the count moved on and the first added row is not overwritten.
TEST(ButtonTable, AddWritesAtTheCountAndReturnsTheRow) {
  Rig rig;
  Controller& c = *rig.c;
  const ButtonRow row{1, 2, 3, 4, 0.5, 6, 7, 8, 1, 6, 0, 1, 0, 1};
  EXPECT_EQ(browser::gui_button_add(c, row), 40);
  EXPECT_EQ(c.gui_buttonC, 41);
  EXPECT_EQ(c.gui_button[40], row);
  EXPECT_EQ(browser::gui_button_add(c, row), 41);
}

// `inside` is a number, 1 or 0, because it is compared directly with the result of checkPointBox.
struct BoxCase {
  double x, y;
  double inside;
};

class PointBox : public testing::TestWithParam<BoxCase> {};

// The rectangle (10, 180)-(138, 560): every edge is inside; within 0.00001
// of an edge counts as on it.
TEST_P(PointBox, EdgesAreInside) {
  const BoxCase& bc = GetParam();
  EXPECT_EQ(browser::checkPointBox(bc.x, bc.y, 10, 180, 138, 560), bc.inside) << "(" << bc.x << ", " << bc.y << ")";
}

// Corners and the middle first, then one unit beyond each side, then the tolerance: 138.000005 is
// 0.000005 past the edge and still inside, while 138.0001 is 0.0001 past it and outside.
INSTANTIATE_TEST_SUITE_P(Cases, PointBox,
                         testing::Values(BoxCase{10, 180, 1}, BoxCase{138, 560, 1}, BoxCase{138, 180, 1},
                                         BoxCase{10, 560, 1}, BoxCase{74, 370, 1}, BoxCase{9, 370, 0},
                                         BoxCase{139, 370, 0}, BoxCase{74, 179, 0}, BoxCase{74, 561, 0},
                                         BoxCase{138.000005, 370, 1}, BoxCase{9.999995, 179.999995, 1},
                                         BoxCase{138.0001, 370, 0}, BoxCase{74, 560.0001, 0}));

// What a release did, told by its effects.
enum class Effect { none, page_back, page_on, tile, search, sound, clear };

// `name` becomes the test's name, so it must be unique in the list and use only letters, digits
// and underscores.
struct HitCase {
  const char* name;
  double x, y;
  Effect effect;
  int tile;  // for Effect::tile
};

class Hit : public testing::TestWithParam<HitCase> {
 protected:
  // Clearing the recorded calls after reaching the browser makes the counts below cover the tap
  // alone.
  void SetUp() override {
    rig.to_browser();
    rig.calls.clear();
  }
  Rig rig;
};

// Each effect is checked in each case, also those not expected, so a tap that triggers the wrong
// button or two buttons at once fails.
TEST_P(Hit, ReleaseActsOnTheButtonUnderThePointer) {
  const HitCase& hc = GetParam();
  Controller& c = *rig.c;
  // Read before the tap, so that nothing the tap changes can influence the expected id.
  const double tile_id = hc.effect == Effect::tile ? browser::tile_item(c, hc.tile) : 0;
  rig.tap(hc.x, hc.y);
  EXPECT_EQ(rig.count_calls("click"), hc.effect == Effect::none ? 0u : 1u);
  // The page starts at 0, so going back wraps round to 102 instead of turning negative.
  EXPECT_EQ(c.page_item, hc.effect == Effect::page_back ? 102 : hc.effect == Effect::page_on ? 1 : 0);
  EXPECT_EQ(c.view_craft, hc.effect == Effect::tile ? 1 : 0);
  if (hc.effect == Effect::tile) {
    EXPECT_EQ(c.active_item, tile_id);
  }
  EXPECT_EQ(rig.count_calls("dialog"), hc.effect == Effect::search ? 1u : 0u);
  EXPECT_EQ(c.sound, hc.effect == Effect::sound ? 0 : 1);
  EXPECT_EQ(c.is_loading_show, hc.effect == Effect::clear ? 1 : 0);
  EXPECT_EQ(c.is_mouse_down, 0);
  // After a release no row in use may keep the pressed colour, whether or not the tap hit
  // something.
  for (int r = 0; r < 40; ++r) {
    EXPECT_EQ(c.gui_button[static_cast<size_t>(r)][btn::color_current],
              c.gui_button[static_cast<size_t>(r)][btn::color_idle])
        << "row " << r << " still pressed";
  }
}

// Tile 0 ends at x 310 and tile 1 starts at 320, so 311 and 319 hit nothing. GapSearchSound and
// PastSound lie inside row 26, which is hidden here, so they also show that a hidden row takes no
// tap. Go by the effects, not the colour fields: row 24 at x 400 is painted color_filter and
// toggles the sound; row 25 at x 890 is painted color_sound and clears.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hit,
    testing::Values(HitCase{"BackPagerRightEdge", 138, 370, Effect::page_back, 0},
                    HitCase{"BackPagerTopLeft", 10, 180, Effect::page_back, 0},
                    HitCase{"BackPagerBottomRight", 138, 560, Effect::page_back, 0},
                    HitCase{"PastBackPagerRight", 139, 370, Effect::none, 0},
                    HitCase{"LeftOfBackPager", 9, 370, Effect::none, 0},
                    HitCase{"AboveBackPager", 74, 179, Effect::none, 0},
                    HitCase{"OnPagerTopLeft", 1142, 180, Effect::page_on, 0},
                    HitCase{"OnPagerBottomRight", 1270, 560, Effect::page_on, 0},
                    HitCase{"RightOfOnPager", 1271, 560, Effect::none, 0},
                    HitCase{"Tile0BottomRight", 310, 300, Effect::tile, 0},
                    HitCase{"GapAfterTile0", 311, 240, Effect::none, 0},
                    HitCase{"GapBeforeTile1", 319, 300, Effect::none, 0},
                    HitCase{"Tile1TopLeft", 320, 180, Effect::tile, 1},
                    HitCase{"GapBelowTile0", 250, 301, Effect::none, 0},
                    HitCase{"GapAboveTile7", 250, 309, Effect::none, 0},
                    HitCase{"Tile7Top", 250, 310, Effect::tile, 7},
                    HitCase{"Tile20BottomRight", 1090, 560, Effect::tile, 20},
                    HitCase{"SearchBottomRight", 390, 700, Effect::search, 0},
                    HitCase{"GapSearchSound", 395, 660, Effect::none, 0},
                    HitCase{"SoundTopLeft", 400, 620, Effect::sound, 0},
                    HitCase{"PastSound", 621, 660, Effect::none, 0},
                    HitCase{"ClearTopLeft", 890, 620, Effect::clear, 0},
                    HitCase{"ClearBottomRight", 1090, 700, Effect::clear, 0},
                    HitCase{"BelowClear", 990, 701, Effect::none, 0},
                    HitCase{"HeaderArea", 640, 110, Effect::none, 0}),
    [](const testing::TestParamInfo<HitCase>& p) { return std::string(p.param.name); });

// Centres of row 23 (190 to 390) and row 25 (890 to 1090), both 620 to 700 high. They also fall
// within the hidden rows 26 and 27, so they reach these buttons only while the overlay is closed.
const double search_x = 290, search_y = 660;
const double clear_x = 990, clear_y = 660;

class Pointer : public testing::Test {
 protected:
  void SetUp() override {
    rig.to_browser();
    rig.calls.clear();
  }
  // Told by colour alone, so it relies on no row having color_mdblue as its idle colour; such a
  // row would count as pressed at rest.
  bool pressed(int row) const {
    const ButtonRow& r = rig.c->gui_button[static_cast<size_t>(row)];
    return r[btn::color_current] == r[btn::color_pressed];
  }
  // Counting over the whole table catches a second row left pressed, which a check of the expected
  // row would miss.
  int pressed_count() const {
    int n = 0;
    for (int r = 0; r < 40; ++r) n += pressed(r) ? 1 : 0;
    return n;
  }
  // The colour of the rectangle that this frame drew for `row`.
  uint32_t drawn_colour(int row) const {
    const ButtonRow& r = rig.c->gui_button[static_cast<size_t>(row)];
    // Matches on the four corners, since a draw operation carries no row number here; the first
    // rectangle that fits decides.
    for (const platform::DrawOp& op : rig.ops()) {
      const auto* rect = std::get_if<platform::RectOp>(&op);
      if (rect != nullptr && rect->x1 == r[btn::left] && rect->y1 == r[btn::top] && rect->x2 == r[btn::right] &&
          rect->y2 == r[btn::bottom]) {
        return rect->colour;
      }
    }
    // A non-fatal failure, because gtest's fatal ones need a function returning void. The 0 merely
    // lets the caller go on.
    ADD_FAILURE() << "row " << row << " not drawn";
    return 0;
  }
  Rig rig;
};

TEST_F(Pointer, PressedLookFollowsThePointerAndTheReleasePointDecides) {
  Controller& c = *rig.c;
  rig.press_at(search_x, search_y);
  EXPECT_TRUE(pressed(23));
  EXPECT_EQ(pressed_count(), 1);
  EXPECT_EQ(drawn_colour(23), c.color_mdblue) << "the press shows in the same frame";
  rig.press_at(clear_x, clear_y);  // moved while held
  EXPECT_FALSE(pressed(23));
  EXPECT_TRUE(pressed(25));
  EXPECT_EQ(pressed_count(), 1);
  EXPECT_EQ(rig.count_calls("click"), 0u) << "holding does nothing else";
  rig.release_at(clear_x, clear_y);
  EXPECT_EQ(rig.count_calls("dialog"), 0u);
  EXPECT_EQ(c.is_loading_show, 1) << "Clear acted";
  EXPECT_EQ(pressed_count(), 0);
}

// The point (640, 40) lies above the whole table, whose smallest top is 180, so the pointer is
// over no button there.
TEST_F(Pointer, PressOnAButtonMovedOffAndReleasedOnNothingDoesNothing) {
  Controller& c = *rig.c;
  rig.press_at(search_x, search_y);
  rig.press_at(640, 40);
  EXPECT_EQ(pressed_count(), 0);
  rig.release_at(640, 40);
  EXPECT_EQ(rig.count_calls("click"), 0u);
  EXPECT_EQ(rig.count_calls("dialog"), 0u);
  EXPECT_EQ(c.is_mouse_down, 0);
  EXPECT_EQ(pressed_count(), 0);
}

// The press need not begin on the button: where it started is not held against the release.
TEST_F(Pointer, PressOnNothingMovedOntoAButtonActsOnRelease) {
  rig.press_at(640, 40);
  rig.press_at(search_x, search_y);
  rig.release_at(search_x, search_y);
  EXPECT_EQ(rig.count_calls("click"), 1u);
  EXPECT_EQ(rig.count_calls("dialog"), 1u);
}

// The click is played before the toggle, with the setting as it was.
TEST_F(Pointer, SoundButtonClicksWhenTurningOffAndIsSilentTurningOn) {
  Controller& c = *rig.c;
  ASSERT_EQ(c.sound, 1);
  rig.tap(510, 660);
  EXPECT_EQ(c.sound, 0);
  EXPECT_EQ(rig.count_calls("click"), 1u);
  // Without this the first tap's click would still be counted, and the single settings_write below
  // could not be credited to the second tap.
  rig.calls.clear();
  rig.tap(510, 660);
  EXPECT_EQ(c.sound, 1);
  EXPECT_EQ(rig.count_calls("click"), 0u);
  EXPECT_EQ(rig.count_calls("settings_write"), 1u);
}

// The tap on the tile makes a click of its own, hence the clearing before the real check. At y 625
// the point is inside Search (620 to 700) but above row 26 (630 to 690), so no overlay button can
// account for the result.
TEST_F(Pointer, WithTheOverlayOpenMainButtonsNeitherPressNorAct) {
  Controller& c = *rig.c;
  rig.tap(250, 240);  // tile 0 opens its item
  ASSERT_EQ(c.view_craft, 1);
  rig.calls.clear();
  // In the Search button, above the Show toggle that covers its lower part.
  rig.press_at(290, 625);
  EXPECT_FALSE(pressed(23));
  rig.release_at(290, 625);
  EXPECT_EQ(rig.count_calls("click"), 0u);
  EXPECT_EQ(rig.count_calls("dialog"), 0u);
}

// Runs from creation instead of to_browser, which lets the test stop at the frame where the state
// change begins and hold the pointer through the fade.
TEST(PointerTransition, HoldBegunInTheTransitionActsOnRelease) {
  Rig rig;
  while (rig.c->game_state_change == 0) rig.frame();
  rig.calls.clear();
  rig.press_at(search_x, search_y);  // frame F: no input yet
  // The checks come before the press, so they judge the frame just run while the fade is still on.
  // Once the fade reaches 0 the loop ends, and the next frame is the first that may take input.
  while (rig.c->game_state_cFade != 0) {
    EXPECT_EQ(rig.c->is_mouse_down, 0);
    EXPECT_EQ(rig.c->gui_button[23][btn::color_current], rig.c->gui_button[23][btn::color_idle]);
    rig.press_at(search_x, search_y);
  }
  rig.press_at(search_x, search_y);  // the first input frame
  // The hold is taken up although it began earlier, and the release then acts as after an ordinary
  // press.
  EXPECT_EQ(rig.c->is_mouse_down, 1);
  rig.release_at(search_x, search_y);
  EXPECT_EQ(rig.count_calls("dialog"), 1u);
}

// Counterpart of the test above: here the pointer is already up when input starts, so there is no
// hold left to take up.
TEST(PointerTransition, PressAndReleaseWithinTheTransitionDoNothing) {
  Rig rig;
  while (rig.c->game_state_change == 0) rig.frame();
  rig.calls.clear();
  rig.press_at(search_x, search_y);
  rig.release_at(search_x, search_y);
  while (rig.c->game_state_cFade != 0) rig.frame();
  // A few frames beyond the fade, so that an action kept back until input starts would show up in
  // the counts.
  for (int k = 0; k < 5; ++k) rig.frame();
  EXPECT_EQ(rig.count_calls("dialog"), 0u);
  EXPECT_EQ(rig.count_calls("click"), 0u);
}

}  // namespace
