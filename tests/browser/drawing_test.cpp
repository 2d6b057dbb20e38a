// The drawing helpers and the start screen, read back from the display list.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <variant>

#include "browser/drawing.h"
#include "rig.h"

namespace {

using platform::DrawOp;
using platform::RectOp;
using platform::SpriteOp;
using platform::TextOp;
using test::Rig;

class Drawing : public testing::Test {
 protected:
  // The rig is already built when this body runs, so clearing here drops what its construction
  // drew, and a test that calls a drawing helper directly reads just that helper's ops.
  Drawing() { rig.platform.canvas.clear(); }
  const std::vector<DrawOp>& ops() { return rig.ops(); }
  // Copies the rectangles out in drawing order and skips sprites and texts, so an index into the
  // result counts rectangles alone. The copies stay valid after the canvas is cleared.
  std::vector<RectOp> rects() {
    std::vector<RectOp> out;
    for (const DrawOp& op : ops())
      if (auto* r = std::get_if<RectOp>(&op)) out.push_back(*r);
    return out;
  }
  Rig rig;
};

TEST_F(Drawing, FourteenDistinctColoursWithBlackFirst) {
  const browser::Controller& c = *rig.c;
  std::set<uint32_t> colours{c.color_black, c.color_oBlue, c.color_odBlue, c.color_loadingbox, c.color_mdblue,
                             c.color_orange, c.color_itembg, c.color_search, c.color_filter, c.color_sound,
                             c.color_recipes, c.color_usedfor, c.color_used, c.color_window};
  // A set keeps equal values once, so two colours with the same value would leave fewer than 14
  // entries.
  EXPECT_EQ(colours.size(), 14u);
  EXPECT_EQ(c.color_black, 0u);
  for (uint32_t col : colours) EXPECT_LE(col, 0xFFFFFFu);
}

struct NavigatorCase {
  double last_page, page;
  size_t segments;
  double covered_right;  // right end of the last segment
};

class Navigator : public Drawing, public testing::WithParamInterface<NavigatorCase> {};

// The tile grid's strip, 900 units wide.
TEST_P(Navigator, FillsPageOfLastPageFromTheLeft) {
  const NavigatorCase& nc = GetParam();
  browser::draw_navigator(*rig.c, 190, 575, 1090, 610, nc.last_page, nc.page);
  std::vector<RectOp> r = rects();
  // Rectangle 0 is the ground of the strip and the segments follow it. The check is fatal because
  // the lines below index into the list.
  ASSERT_EQ(r.size(), 1 + nc.segments);
  EXPECT_EQ(r[0].colour, rig.c->color_black);
  EXPECT_EQ(r[0].alpha, 0.5);
  EXPECT_EQ(r[0].x1, 190);
  EXPECT_EQ(r[0].x2, 1090);
  for (size_t k = 1; k < r.size(); ++k) {
    EXPECT_EQ(r[k].colour, rig.c->color_orange);
    EXPECT_EQ(r[k].alpha, 1);
    EXPECT_EQ(r[k].y1, 575);
    EXPECT_EQ(r[k].y2, 610);
    // With 102 as the last page a segment is 900 / 102 units wide, which a double can't hold
    // exactly, so the joints are compared with a tolerance.
    EXPECT_NEAR(r[k].x1, k == 1 ? 190 : r[k - 1].x2, 1e-9) << "segments follow without gaps";
  }
  // Without segments the last rectangle is the ground itself, which ends at 1090 and not at
  // covered_right.
  if (nc.segments) {
    EXPECT_NEAR(r.back().x2, nc.covered_right, 1e-9);
  }
}

// Page 51 of last page 102 fills half of the 900 units: 190 + 450 = 640. The last pages 0 and -1
// are what a single page and an empty result give, and both must leave the strip unfilled.
INSTANTIATE_TEST_SUITE_P(Pages, Navigator,
                         testing::Values(NavigatorCase{102, 0, 0, 190}, NavigatorCase{102, 51, 51, 640},
                                         NavigatorCase{102, 102, 102, 1090}, NavigatorCase{0, 0, 0, 190},
                                         NavigatorCase{-1, 0, 0, 190}));

TEST_F(Drawing, LoadingBarGroundAndSegments) {
  for (double n : {0.0, 20.0}) {
    rig.platform.canvas.clear();
    browser::draw_loading(*rig.c, 400, "caption", 24, n, 0);
    std::vector<RectOp> r = rects();
    ASSERT_EQ(r.size(), 2 + static_cast<size_t>(n)) << "box, ground, segments; no dim layer";
    EXPECT_EQ(r[0].colour, rig.c->color_oBlue);
    EXPECT_EQ((std::array{r[0].x1, r[0].y1, r[0].x2, r[0].y2}), (std::array{340.0, 400.0, 940.0, 500.0}));
    EXPECT_EQ(r[1].colour, rig.c->color_odBlue);
    // The ground is 480 units wide and takes 20 segments of 24, so the last one ends at 400 + 20 *
    // 24 = 880. The segments keep 2 units clear of its top and bottom edges: 452 and 478 inside
    // 450 and 480.
    EXPECT_EQ((std::array{r[1].x1, r[1].y1, r[1].x2, r[1].y2}), (std::array{400.0, 450.0, 880.0, 480.0}));
    for (size_t k = 2; k < r.size(); ++k) {
      EXPECT_EQ(r[k].colour, rig.c->color_loadingbox);
      EXPECT_GE(r[k].x1, 400);
      EXPECT_LE(r[k].x2, 880);
      EXPECT_EQ(r[k].y1, 452);
      EXPECT_EQ(r[k].y2, 478);
    }
    if (n == 20) {
      EXPECT_EQ(r.back().x2, 880) << "the 20th segment ends on the ground's right edge";
    }
  }
}

TEST_F(Drawing, LoadingBoxWithDimFlagDarkensTheCanvasFirst) {
  rig.c->svc.canvas.set_alpha(1);
  browser::draw_loading(*rig.c, 400, "caption", 24, 3, 1);
  // The dim layer becomes rectangle 0 here and moves the box to index 1. Its 0.6 must not carry
  // over to the box, so the alpha of both is read.
  std::vector<RectOp> r = rects();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ((std::array{r[0].x1, r[0].y1, r[0].x2, r[0].y2}), (std::array{0.0, 0.0, 1280.0, 720.0}));
  EXPECT_EQ(r[0].alpha, 0.6);
  EXPECT_EQ(r[1].alpha, 1) << "the box is drawn at full alpha";
}

TEST_F(Drawing, ShadowedTextKeepsTheAlphaInForceForBothCopies) {
  // A value other than 1 is set so that a helper which chose its own alpha for either copy would
  // show up.
  rig.c->svc.canvas.set_alpha(0.2);
  browser::draw_swtext(*rig.c, 1220, 130, "Right", browser::font_label, platform::halign_right);
  ASSERT_EQ(ops().size(), 2u);
  const auto& shadow = std::get<TextOp>(ops()[0]);
  const auto& front = std::get<TextOp>(ops()[1]);
  EXPECT_EQ(shadow.colour, 0u);
  EXPECT_EQ(front.colour, 0xFFFFFFu);
  EXPECT_EQ(shadow.alpha, 0.2);
  EXPECT_EQ(front.alpha, 0.2);
  EXPECT_EQ(shadow.x, 1219);
  EXPECT_EQ(shadow.y, 129);
  EXPECT_EQ(front.x, 1220);
  EXPECT_EQ(front.y, 130);
  for (const TextOp* t : {&shadow, &front}) {
    EXPECT_EQ(t->font, browser::font_label);
    EXPECT_EQ(t->halign, platform::halign_right);
    EXPECT_EQ(t->text, "Right");
  }
}

// The start screen's ops in order, with the bar drawn from boot_counter.
TEST_F(Drawing, StartScreenOpsInOrder) {
  // Two ticks give two bar segments of 24 units, 400 to 424 and 424 to 448, in the list below.
  rig.c->boot_counter = 2;
  browser::draw_start_screen(*rig.c);
  const browser::Controller& c = *rig.c;
  std::vector<std::string> seen;
  for (const DrawOp& op : ops()) {
    if (auto* r = std::get_if<RectOp>(&op)) {
      char buf[96];
      // %g prints whole coordinates without decimals and %06x pads the colour to six digits, so an
      // op can be compared as one line of text.
      std::snprintf(buf, sizeof buf, "rect %g %g %g %g %06x %g", r->x1, r->y1, r->x2, r->y2, r->colour, r->alpha);
      seen.push_back(buf);
    } else if (auto* s = std::get_if<SpriteOp>(&op)) {
      seen.push_back("sprite " + std::string(platform::sprite_name(s->sprite)) + " " + std::to_string(s->frame) + " " +
                     std::to_string(int(s->x)) + " " + std::to_string(int(s->y)));
    } else {
      auto& t = std::get<TextOp>(op);
      char buf[160];
      std::snprintf(buf, sizeof buf, "text %g %g %d %d %06x %g %s", t.x, t.y, t.font, t.halign, t.colour, t.alpha,
                    t.text.c_str());
      seen.push_back(buf);
    }
  }
  auto hex = [](uint32_t v) {
    char b[8];
    std::snprintf(b, sizeof b, "%06x", v);
    return std::string(b);
  };
  const std::string addr(browser::maker_address);
  std::vector<std::string> want = {
      "rect 0 0 1280 720 000000 1",
      "sprite spr_Logo 0 640 160",
      "rect 340 400 940 500 " + hex(c.color_oBlue) + " 1",
      "text 349 399 1 0 000000 1 Validating game resources...",
      "text 350 400 1 0 ffffff 1 Validating game resources...",
      "text 939 399 1 2 000000 1 " + addr,
      "text 940 400 1 2 ffffff 1 " + addr,
      "rect 400 450 880 480 " + hex(c.color_odBlue) + " 1",
      "rect 400 452 424 478 " + hex(c.color_loadingbox) + " 1",
      "rect 424 452 448 478 " + hex(c.color_loadingbox) + " 1",
      "rect 0 640 1020 720 000000 0.5",
      "text 19 689 3 0 000000 1 Content is being used under CC BY-NC-SA 3.0",
      "text 20 690 3 0 ffffff 1 Content is being used under CC BY-NC-SA 3.0",
  };
  // Comparing the whole lists catches a missing, extra or misplaced op as well as a wrong value.
  // It also shows the last text back at alpha 1 after the band at 0.5.
  EXPECT_EQ(seen, want);
}

TEST_F(Drawing, StartScreenKeepsTheFullBarDuringTheTransition) {
  while (rig.c->game_state_change == 0) rig.frame();
  // A frame is checked before the next one runs, so the loop covers F to F+8, the nine frames that
  // still draw the start screen.
  for (int n = 0; n <= 8; ++n) {
    size_t segments = 0;
    for (const RectOp& r : rects())
      if (r.colour == rig.c->color_loadingbox) ++segments;
    EXPECT_EQ(segments, 20u) << "frame F+" << n;
    rig.frame();
  }
}

// Amounts and page numbers as whole numbers, for any value a record may hold.
TEST(WholeNumber, AnyFiniteValueAndNothingElse) {
  // Fractions are cut towards zero, so 2.9 gives 2 and -0.5 gives 0 without a minus sign; NaN and
  // infinity also read as 0. The value 1e19 lies above the largest signed 64-bit integer, about
  // 9.22e18, so the conversion can't go through that type.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},          {3, "3"},    {3996, "3996"}, {-1, "-1"}, {2.9, "2"}, {-0.5, "0"},
      {1e19, "10000000000000000000"}, {std::nan(""), "0"},        {HUGE_VAL, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(browser::whole_number(c.value), c.text) << c.value;
  // 1e300 is a 1 followed by 300 digits, hence 301 characters.
  EXPECT_EQ(browser::whole_number(1e300).size(), 301u) << "the widest doubles still fit";
}

}  // namespace
