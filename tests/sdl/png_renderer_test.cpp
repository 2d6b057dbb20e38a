// The renderer as the PNG shot uses it, read back pixel by pixel.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sprites.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/frame_composer.h"
#include "platform/sdl/png_shot.h"

namespace {

using platform::DisplayList;
using platform::Sprite;
using platform::sdl::PngRenderer;

// Colours are packed as 0xRRGGBB. These three split them into signed ints, so that channel
// differences and maxima work without unsigned wraparound: 0x00A0FF gives red 0, green 160, blue
// 255.
int red(uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }
int green(uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); }
int blue(uint32_t c) { return static_cast<int>(c & 0xFF); }

class PngRender : public testing::Test {
 protected:
  // Runs before the first fixture object, and so the first PngRenderer, is constructed. The
  // variable stays unset for the rest of the process.
  static void SetUpTestSuite() { unsetenv("DISPLAY"); }  // the shot must not need one
  // googletest builds a new fixture for each test, so the renderer's caches and counters start
  // afresh. A fatal failure here skips the test body.
  void SetUp() override { ASSERT_TRUE(png.ok()) << png.error(); }
  // Rendering does not empty the list. A test that wants a new frame calls list.clear() first,
  // otherwise the same ops are drawn again.
  void render() { png.render(list.ops()); }
  PngRenderer png;
  DisplayList list;
};

// Corners and alpha are handed over raw, so a case can give reversed corners or an alpha outside 0
// to 1.
struct RectCase {
  const char* name;
  uint32_t colour;
  double alpha;
  double x1, y1, x2, y2;
  uint32_t inside;  // expected at (x1 + 1, y1 + 1) of the normalised rect
};

// White at alpha 0.5 over black is 127.5 in each channel. The table expects 0x80 (128), and the
// tolerance of 1 accepts rounding either way.
TEST_F(PngRender, RectsBlendOverOpaqueBlack) {
  const RectCase cases[] = {
      {"opaque red keeps channel order", 0xFF0000, 1, 100, 100, 200, 150, 0xFF0000},
      {"opaque blue-green", 0x00A0FF, 1, 100, 100, 200, 150, 0x00A0FF},
      {"white at half alpha", 0xFFFFFF, 0.5, 100, 100, 200, 150, 0x808080},
      {"corners given backwards", 0x00FF00, 1, 200, 150, 100, 100, 0x00FF00},
      {"alpha 0 paints nothing", 0xFFFFFF, 0, 100, 100, 200, 150, 0x000000},
      {"alpha above 1 is opaque", 0xFFFFFF, 3, 100, 100, 200, 150, 0xFFFFFF},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    list.clear();
    list.set_colour(c.colour);
    list.set_alpha(c.alpha);
    list.fill_rect(c.x1, c.y1, c.x2, c.y2);
    render();
    // One pixel in from the corner (100, 100). The case with backward corners has the same
    // normalised rect, so this point serves the whole table.
    const uint32_t got = png.pixel(101, 101);
    EXPECT_NEAR(red(got), red(c.inside), 1);
    EXPECT_NEAR(green(got), green(c.inside), 1);
    EXPECT_NEAR(blue(got), blue(c.inside), 1);
    // The rect covers x 100..199 and y 100..149, nothing beyond.
    EXPECT_EQ(png.pixel(199, 149), got);
    // The probes sit one pixel outside the right, bottom, left and top edges in turn. The right
    // and bottom edges are exclusive, so x 200 and y 150 must still be black.
    EXPECT_EQ(png.pixel(200, 120), 0u);
    EXPECT_EQ(png.pixel(150, 150), 0u);
    EXPECT_EQ(png.pixel(99, 120), 0u);
    EXPECT_EQ(png.pixel(150, 99), 0u);
  }
}

// Segments that meet on fractional edges, as the navigator's do with many
// pages, leave no unpainted column between them.
TEST_F(PngRender, RectsMeetingOnFractionalEdgesLeaveNoSeam) {
  // About 8.82 units a segment, so most edges fall inside a pixel column. The first segment ends
  // and the second begins at about 198.82, within column 198. Leaving that column to neither, or
  // blending both into it, would show as a seam.
  const double w = 900.0 / 102;
  list.set_colour(0xE8892B);
  for (int k = 0; k < 102; ++k) list.fill_rect(190 + k * w, 575, 190 + (k + 1) * w, 610);
  render();
  // The comparison is exact, since a blended seam would be only slightly off. ASSERT stops at the
  // first bad column instead of reporting up to 900 of them.
  for (int x = 190; x < 1090; ++x) ASSERT_EQ(png.pixel(x, 590), 0xE8892Bu) << "column " << x;
  // The last edge is 190 + 102 * w = 1090 and is exclusive, so column 1090 is the first one
  // outside.
  EXPECT_EQ(png.pixel(1090, 590), 0u);
  EXPECT_EQ(png.pixel(189, 590), 0u);
}

TEST_F(PngRender, EachFrameStartsFromBlackAndLaterOpsPaintOver) {
  list.set_colour(0xFF0000);
  list.fill_rect(0, 0, 1280, 720);
  list.set_colour(0x0000FF);
  // Applies from here on: the red rect already recorded stays opaque. Over the left half, blue at
  // 0.5 on red leaves about 127.5 in both channels, hence 127 and 128 with a tolerance of 1.
  list.set_alpha(0.5);
  list.fill_rect(0, 0, 640, 720);
  render();
  EXPECT_EQ(png.pixel(1000, 300), 0xFF0000u);
  EXPECT_NEAR(red(png.pixel(10, 300)), 127, 1);
  EXPECT_NEAR(blue(png.pixel(10, 300)), 128, 1);
  // An empty list still has to produce a black canvas. If a frame started from the last one's
  // pixels, the red at (1000, 300) would survive.
  list.clear();
  render();
  EXPECT_EQ(png.pixel(1000, 300), 0u);
}

// The lit extent of what was drawn: columns and rows holding a non-black pixel.
struct Extent {
  // The starting values are inside out, so the first lit pixel replaces all four bounds. If
  // nothing is lit, left stays 1280 and right -1, which is why callers assert left <= right before
  // using the rest.
  int left = 1280, right = -1, top = 720, bottom = -1, brightest = 0;
};
// Scans the whole canvas pixel by pixel, so the result depends on what was really painted and not
// on the size of an image or the measured width of a text.
Extent lit(const PngRenderer& png) {
  Extent e;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const uint32_t p = png.pixel(x, y);
      // Zero is the black ground. A shape painted in pure black counts as unlit too.
      if (p == 0) continue;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      e.brightest = std::max(e.brightest, red(p));
    }
  return e;
}

// The sprite's own pixels, composited over black, at canvas point (x, y) of
// a sprite drawn centred on (cx, cy) with the given mirroring.
class SpritePlacement : public PngRender {
 protected:
  // Compares the canvas with the source image, pixel for pixel, after render() has run. The
  // ASSERTs in here leave this helper and not the calling test.
  void expect_image(Sprite sprite, int frame, double cx, double cy, bool flip_x, bool flip_y) {
    const assets::Image& image = bank.frame(sprite, frame);
    ASSERT_GT(image.width, 0);
    // Halving is in integers, so an image 65 wide centred on 640 starts at 640 - 32 = 608. The
    // renderer has to round the same way, because the comparison below allows no shift.
    const int left = static_cast<int>(cx) - image.width / 2;
    const int top = static_cast<int>(cy) - image.height / 2;
    int opaque = 0;
    int mismatches = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        // A fully opaque pixel shows its own colour whatever lies beneath. Translucent ones depend
        // on blending and rounding, so they are left out of the exact comparison.
        if (p[3] != 255) continue;
        ++opaque;
        // Source column x lands on the opposite side when mirrored: in an image 64 wide, column 0
        // goes to 63. Rows work the same way with flip_y.
        const int dx = flip_x ? image.width - 1 - x : x;
        const int dy = flip_y ? image.height - 1 - y : y;
        const uint32_t want = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
        // The count goes up for each differing pixel, but the message is printed for the first
        // five only, so a misplaced image does not flood the log. The total is checked after the
        // loops.
        if (png.pixel(left + dx, top + dy) != want && ++mismatches <= 5) {
          ADD_FAILURE() << "image pixel (" << x << "," << y << ") at canvas (" << left + dx << "," << top + dy
                        << "): got " << std::hex << png.pixel(left + dx, top + dy) << " want " << want;
        }
      }
    }
    // Without this, a frame with no opaque pixel would pass with nothing compared.
    ASSERT_GT(opaque, 0) << "the frame has no opaque pixel to check";
    EXPECT_EQ(mismatches, 0);
  }
  // Whether the frame differs from its mirror image, so that a missing flip
  // would show.
  bool asymmetric(Sprite sprite, int frame) {
    // Compares column x with column width - 1 - x in each row, all four channels, and stops at the
    // first difference. The middle column of an odd width is its own mirror and is not looked at.
    const assets::Image& im = bank.frame(sprite, frame);
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width / 2; ++x)
        if (std::memcmp(&im.rgba[(static_cast<size_t>(y) * im.width + x) * 4],
                        &im.rgba[(static_cast<size_t>(y) * im.width + (im.width - 1 - x)) * 4], 4) != 0)
          return true;
    return false;
  }
  // Separate from whatever the renderer draws from, so the expected pixels come straight from the
  // image data.
  assets::SpriteBank bank;
};

TEST_F(SpritePlacement, CentredOpaqueAndMirroredByNegativeScales) {
  struct Case {
    const char* name;
    double xscale, yscale;
  } const cases[] = {{"plain", 1, 1}, {"mirrored", -1, 1}, {"upside down", 1, -1}, {"both", -1, -1}};
  // If the arrow were its own mirror image, the mirrored cases would pass even with the flip left
  // out.
  ASSERT_TRUE(asymmetric(Sprite::icon_arrow, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.clear();
    list.set_alpha(0.2);  // images ignore the alpha in force
    list.draw_sprite(Sprite::icon_arrow, 0, 640, 360, c.xscale, c.yscale);
    render();
    // A negative scale means a flip about the sprite's centre, so the image covers the same canvas
    // area in all four cases.
    expect_image(Sprite::icon_arrow, 0, 640, 360, c.xscale < 0, c.yscale < 0);
  }
}

TEST_F(SpritePlacement, ScalesAboutItsCentre) {
  // Where the plain image lights the canvas, mirrored and halved about the
  // centre (640, 360), is where the scaled one must.
  list.draw_sprite(Sprite::logo, 0, 640, 360, 1, 1);
  render();
  // The plain drawing is the reference. Measuring lit pixels rather than the image size keeps
  // transparent margins of the logo out of the sums.
  const Extent plain = lit(png);
  ASSERT_LE(plain.left, plain.right) << "the logo lit nothing";
  list.clear();
  list.draw_sprite(Sprite::logo, 0, 640, 360, -0.5, 0.5);
  render();
  const Extent half = lit(png);
  // Mirroring swaps the sides, so the new left comes from the old right. If the plain logo reached
  // x = 740, the half-size one should begin at 640 - 100 * 0.5 = 590. The 1.5 allows for edge
  // pixels gained or lost in scaling.
  EXPECT_NEAR(half.left, 640 - (plain.right - 640) * 0.5, 1.5);
  EXPECT_NEAR(half.right, 640 - (plain.left - 640) * 0.5, 1.5);
  // The vertical scale is positive, so top stays top: a plain top of 300 becomes 360 - 60 * 0.5 =
  // 330.
  EXPECT_NEAR(half.top, 360 + (plain.top - 360) * 0.5, 1.5);
  EXPECT_NEAR(half.bottom, 360 + (plain.bottom - 360) * 0.5, 1.5);
}

TEST_F(PngRender, FramesOutsideAStripDrawNothing) {
  // One frame number is far past the end of its strip, the other is before the start. Both sprites
  // are centred on the pixel probed below.
  list.draw_sprite(Sprite::station, 100000, 640, 360, 1, 1);
  list.draw_sprite(Sprite::item, -1, 640, 360, 1, 1);
  render();
  EXPECT_EQ(png.pixel(640, 360), 0u);
}

TEST_F(PngRender, TextsHangFromTheirTopAndAlignOnTheirX) {
  for (int font = 0; font < platform::font_count; ++font) {
    // Goes through the three alignments for each font. The branches below name left and right, and
    // the remaining value is the centred one.
    for (int halign = 0; halign <= 2; ++halign) {
      SCOPED_TRACE("font " + std::to_string(font) + " halign " + std::to_string(halign));
      list.clear();
      list.set_colour(0xFFFFFF);
      list.set_font(font);
      list.set_halign(halign);
      list.draw_text(640, 300, "Page 1 of 103");
      render();
      const Extent e = lit(png);
      ASSERT_LE(e.left, e.right) << "nothing drawn";
      EXPECT_GE(e.top, 300);
      // Glyphs may start a little below the given y, as capitals do within their line, but by no
      // more than half the font size, and not above it.
      EXPECT_LE(e.top, 300 + platform::sdl::font_size(font) / 2);
      if (halign == platform::halign_left) {
        // The text starts at its x, with up to three columns left for the blank space before the
        // first letter.
        EXPECT_GE(e.left, 640);
        EXPECT_LE(e.left, 643);
      } else if (halign == platform::halign_right) {
        // For right alignment x is an exclusive edge: the last lit column is at most 639,
        // mirroring the left case, which may start on 640.
        EXPECT_LE(e.right, 639);
        EXPECT_GE(e.right, 636);
      } else {
        // The blank space before the first and after the last glyph can differ, so the middle of
        // the lit columns may be a few pixels off.
        EXPECT_NEAR((e.left + e.right) / 2.0, 640, 3);
      }
    }
  }
}

TEST_F(PngRender, TextTakesTheColourAndAlphaInForce) {
  list.set_font(2);
  list.set_colour(0xFFFFFF);
  list.set_alpha(0.5);
  // The two texts share one list and one render, which shows that each op keeps the colour and
  // alpha in force when it was added: the later change to opaque red must not reach this one.
  list.draw_text(100, 100, "IIII");
  list.set_alpha(1);
  list.set_colour(0xFF0000);
  list.draw_text(100, 300, "IIII");
  render();
  // The stems of "I" are solid, so the brightest pixel shows the alpha.
  int half = 0;
  int red_max = 0;
  int red_green = 0;
  // This window and the next cover rows 90 to 139 and 290 to 339, so neither text can affect the
  // other's maximum.
  for (int y = 90; y < 140; ++y)
    for (int x = 90; x < 200; ++x) half = std::max(half, red(png.pixel(x, y)));
  for (int y = 290; y < 340; ++y)
    for (int x = 90; x < 200; ++x) {
      red_max = std::max(red_max, red(png.pixel(x, y)));
      red_green = std::max(red_green, green(png.pixel(x, y)));
    }
  EXPECT_NEAR(half, 128, 3);
  // Full red with no green at all: the glyphs take the colour asked for and keep no trace of the
  // white used for the same letters before.
  EXPECT_EQ(red_max, 255);
  EXPECT_EQ(red_green, 0);
}

TEST_F(PngRender, SameTextsInTheNextFrameRenderNoNewGlyphs) {
  // Builds one frame from an empty list and returns the renderer's running total of texts
  // rendered. The total is not per frame, so the checks below compare it with the first value.
  auto frame = [&](double alpha, const char* counter) {
    list.clear();
    list.set_alpha(alpha);
    // Each text is drawn in black and again one pixel down and right in white, like a shadowed
    // label, so a changed text costs two renders.
    for (const char* t : {"Showing all items", "Search", counter}) {
      list.set_colour(0x000000);
      list.draw_text(99, 99, t);
      list.set_colour(0xFFFFFF);
      list.draw_text(100, 100, t);
    }
    render();
    return png.text_renders();
  };
  const long first = frame(1, "Page 1 of 103");
  EXPECT_EQ(first, 6);  // three texts in two colours
  EXPECT_EQ(frame(1, "Page 1 of 103"), first);
  EXPECT_EQ(frame(0.21, "Page 1 of 103"), first) << "a change of alpha alone renders nothing";
  // The other two texts come from the cache. The new counter has to be rendered in black and in
  // white, hence 2 more.
  EXPECT_EQ(frame(0.21, "Page 2 of 103"), first + 2) << "only the changed text is rendered";
}

TEST_F(PngRender, TextsNoLongerDrawnLeaveTheCache) {
  list.draw_text(100, 100, "Results: iron");
  render();
  ASSERT_EQ(png.player()->cached_texts(), 1u);
  list.clear();
  // The text may stay cached for a while after its last use, so the test renders many empty frames
  // and asks only that it has gone by the end of them.
  for (int i = 0; i < 500; ++i) render();
  EXPECT_EQ(png.player()->cached_texts(), 0u);
}

TEST_F(SpritePlacement, ItemIconsPastTheBoundLeaveTheCacheAndComeBack) {
  // One icon a frame through more icons than the cache holds (a few pages
  // turned quickly): only about the bound stays, and the first icon is made
  // again, in its own pixels, when it comes back.
  for (int frame = 0; frame < 400; ++frame) {
    list.clear();
    list.draw_sprite(Sprite::item, frame, 640, 360, 1, 1);
    render();
  }
  // Far fewer than the 400 icons drawn. The limit has to hold although each frame used a different
  // icon.
  EXPECT_LE(png.player()->cached_sprites(), 129u);
  list.clear();
  list.set_colour(0x000000);
  // The black fill goes in first, so the icon is painted over it. The black in force must not tint
  // the sprite, which is compared with its own pixels below.
  list.fill_rect(0, 0, 1280, 720);
  list.draw_sprite(Sprite::item, 0, 640, 360, 1, 1);
  render();
  expect_image(Sprite::item, 0, 640, 360, false, false);
}

TEST_F(PngRender, PastTheBoundOnlyTheTextsOfTheLastFrameStay) {
  // Six pages' worth of tile texts in one frame, then one text: the cache
  // is over its bound, so all but the last frame's text leave at once.
  for (int i = 0; i < 600; ++i) list.draw_text(100, 100, "Item " + std::to_string(i));
  render();
  list.clear();
  list.draw_text(100, 100, "Page 2 of 103");
  render();
  // A single further frame has to be enough here, while the test of one unused text allows 500.
  EXPECT_EQ(png.player()->cached_texts(), 1u);
}

TEST_F(PngRender, NonFiniteValuesAreSkipped) {
  // Each op up to the last rect has one non-finite input, in a coordinate, a scale or the alpha,
  // so no bad value can hide behind another.
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  list.fill_rect(nan, 0, 100, 100);
  list.fill_rect(0, 0, inf, 100);
  list.draw_sprite(Sprite::logo, 0, nan, 100, 1, 1);
  list.draw_sprite(Sprite::logo, 0, 100, 100, inf, 1);
  list.draw_text(nan, 100, "x");
  list.set_alpha(nan);
  list.fill_rect(0, 0, 100, 100);
  // Puts a usable alpha back, otherwise the last rect would be skipped along with the NaN one.
  list.set_alpha(1);
  list.fill_rect(-1e300, -1e300, 1e300, 1e300);  // held at the edge: covers the canvas
  // Everything goes through one render, so the last rect also shows that the skipped ops did not
  // stop those after them. No colour was set, so the white expected below is the list's initial
  // colour.
  render();
  EXPECT_EQ(png.pixel(640, 360), 0xFFFFFFu);
}

class PngFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the path unique, so tests running in parallel do not
    // count or delete each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("png_file_test_" + std::to_string(getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since the tests count
    // the directory's entries.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // Also runs after a failed assertion in the test body, so the directory does not stay behind.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(PngFile, WritesAReadable1280By720Png) {
  DisplayList list;
  list.set_colour(0x2050A0);
  list.fill_rect(340, 400, 940, 500);
  const std::string path = (dir / "shot.png").string();
  std::string error;
  ASSERT_TRUE(platform::sdl::write_png(list.ops(), path, &error)) << error;

  png_image image;
  // libpng's simplified reader wants the struct zeroed and the version set before the first call,
  // otherwise it refuses to start.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
  EXPECT_EQ(image.width, 1280u);
  EXPECT_EQ(image.height, 720u);
  // The order matters: the header read above fills in width and height, the format chosen here
  // decides the bytes per pixel, and PNG_IMAGE_SIZE needs both to size the buffer.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, which the index in the lambda below relies
  // on. For (640, 450) it is (450 * 1280 + 640) * 3.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
  auto at = [&](int x, int y) {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * 1280 + x) * 3];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  };
  EXPECT_EQ(at(640, 450), 0x2050A0u);
  EXPECT_EQ(at(10, 10), platform::sdl::canvas_ground) << "the ground a window shows under the canvas";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file left";
}

TEST_F(PngFile, AFailedWriteSaysWhyAndLeavesTheOldFile) {
  DisplayList list;
  std::string error;
  // The parent directory does not exist, so no file can be created. The message has to name the
  // path for the user to make sense of it.
  EXPECT_FALSE(platform::sdl::write_png(list.ops(), (dir / "missing" / "shot.png").string(), &error));
  EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;

  // A directory in the way: the rename fails, the temporary file goes.
  std::filesystem::create_directories(dir / "taken.png" / "inner");
  // Drops the first failure's message, so that the check below can pass only on text from the
  // second call.
  error.clear();
  EXPECT_FALSE(platform::sdl::write_png(list.ops(), (dir / "taken.png").string(), &error));
  EXPECT_FALSE(error.empty());
  // The one entry left is taken.png itself. A forgotten temporary file beside it would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png" / "inner"));
}

}  // namespace
