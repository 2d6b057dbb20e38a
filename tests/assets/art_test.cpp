/*
 * Draws item icons, station icons, the logo and the arrow, makes the click sound at four rates,
 * and judges the resulting pixels and samples by rules and limits, with no stored pictures.
 * silhouette_fault from the shared checks holds the outline rule and gives an empty string for a
 * good image. DistinctImages serves the two uniqueness tests, each of which passes a label from
 * which the same image can be drawn again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "assets/art.h"
#include "assets/click_sound.h"
#include "assets/icons.h"
#include "tests/assets/icon_checks.h"

namespace {

using assets::Image;
using catalogue::IconShape;
using catalogue::ItemArt;
using namespace assets_test;

// Does no range check; the loops pass k from 0 up to icon_shape_count - 1.
IconShape shape_at(int k) { return static_cast<IconShape>(k); }

// Remembers images by hash and reports a repeat; on a hash match the two
// images are made again and compared in full.
class DistinctImages {
 public:
  // Stores a hash and a label instead of the pixels, so remake must return the same image for the
  // same label. It runs on a hash match alone.
  template <typename Make>
  void add(const Image& img, const std::string& label, Make remake) {
    // On a repeated hash emplace keeps the old entry, so it->second is the earlier image's label.
    const auto [it, fresh] = seen_.emplace(hash_of(img), label);
    if (!fresh && remake(it->second).rgba == img.rgba) ADD_FAILURE() << label << " looks exactly like " << it->second;
  }

 private:
  std::unordered_map<size_t, std::string> seen_;
};

TEST(ItemIcon, EveryShapeHasAClosedOutlinedSilhouetteInItsFrame) {
  // The sword is a placeholder that the loop overwrites with each shape; the variants include both
  // ends of the byte range, 0 and 255.
  const ItemArt samples[] = {
      {IconShape::sword, 0xc8ccd8, 0x8a5a30, 0},
      {IconShape::sword, 0xf0d040, 0x40c0f0, 13},
      {IconShape::sword, 0xe05050, 0xf0f0f0, 255},
  };
  for (int k = 0; k < catalogue::icon_shape_count; ++k)
    for (ItemArt art : samples) {
      art.shape = shape_at(k);
      const Image icon = assets::draw_item_icon(art);
      ASSERT_EQ(icon.width, assets::icon_size);
      ASSERT_EQ(icon.height, assets::icon_size);
      // The variant is cast to int because a uint8_t would print as a character.
      EXPECT_EQ(silhouette_fault(icon, 400), "") << "shape " << k << " variant " << int(art.variant);
    }
}

TEST(ItemIcon, EveryShapeAndVariantGivesItsOwnIcon) {
  DistinctImages seen;
  // v is an int because a uint8_t would wrap to 0 after 255 and the loop would not end.
  for (int k = 0; k < catalogue::icon_shape_count; ++k)
    for (int v = 0; v < 256; ++v) {
      const ItemArt art{shape_at(k), 0xb87333, 0x3a6ea5, static_cast<uint8_t>(v)};
      seen.add(assets::draw_item_icon(art), std::to_string(k) + "/" + std::to_string(v), [](const std::string& label) {
        // Takes the label apart again: "3/17" has its slash at 1, giving shape 3 and variant 17.
        const auto slash = label.find('/');
        return assets::draw_item_icon({shape_at(std::stoi(label.substr(0, slash))), 0xb87333, 0x3a6ea5,
                                       static_cast<uint8_t>(std::stoi(label.substr(slash + 1)))});
      });
    }
}

TEST(ItemIcon, BothColoursShowInEveryShape) {
  struct Case {
    const char* what;
    ItemArt changed;
  };
  for (int k = 0; k < catalogue::icon_shape_count; ++k) {
    const ItemArt plain{shape_at(k), 0x9098a8, 0x7a4a2a, 3};
    const Image base = assets::draw_item_icon(plain);
    // Each case moves one colour by a small step, the primary by 8 in each channel, so even a
    // slight change has to reach the pixels.
    const Case cases[] = {
        {"primary", {shape_at(k), 0x98a0b0, 0x7a4a2a, 3}},
        {"secondary", {shape_at(k), 0x9098a8, 0x84542e, 3}},
    };
    for (const Case& c : cases)
      EXPECT_NE(assets::draw_item_icon(c.changed).rgba, base.rgba) << "shape " << k << ": the " << c.what << " colour does not show";
  }
}

TEST(ItemIcon, IgnoresBitsAboveTheColour) {
  const Image a = assets::draw_item_icon({IconShape::potion, 0x30c060, 0x805030, 2});
  // The low 24 bits equal those of the first icon; just the top bytes, 0xff and 0x7f, differ.
  const Image b = assets::draw_item_icon({IconShape::potion, 0xff30c060, 0x7f805030, 2});
  EXPECT_EQ(a.rgba, b.rgba);
}

TEST(StationIcon, ThirtyThreeDistinctOutlinedIcons) {
  DistinctImages seen;
  for (int id = 1; id <= assets::station_count; ++id) {
    const Image icon = assets::draw_station_icon(id);
    ASSERT_EQ(icon.width, assets::icon_size);
    ASSERT_EQ(icon.height, assets::icon_size);
    EXPECT_EQ(silhouette_fault(icon, 600), "") << "station " << id;
    seen.add(icon, std::to_string(id), [](const std::string& s) { return assets::draw_station_icon(std::stoi(s)); });
  }
}

TEST(StationIcon, IdsOutsideTheTableGiveAnEmptyImage) {
  // 0 and 34 lie directly beside the valid ids 1 to 33.
  for (const int id : {0, -1, 34, 1000}) {
    const Image icon = assets::draw_station_icon(id);
    EXPECT_EQ(icon.width, 0) << id;
    EXPECT_TRUE(icon.rgba.empty()) << id;
  }
}

TEST(Logo, FitsAboveTheLoadingBoxAndIsWiderThanTall) {
  const Image logo = assets::draw_logo();
  // Centred at y 160, it must stay clear of the loading box at y 400.
  EXPECT_LE(logo.width, 500);
  // At the full 200 the logo would reach from y 60 to y 260.
  EXPECT_LE(logo.height, 200);
  EXPECT_GT(logo.width, logo.height);
  EXPECT_EQ(silhouette_fault(logo, logo.width * logo.height / 6), "");
}

TEST(Arrow, LightArrowPointingRightAroundTheFrameCentre) {
  const Image arrow = assets::draw_arrow();
  ASSERT_EQ(arrow.width, 96);
  ASSERT_EQ(arrow.height, 96);
  EXPECT_EQ(silhouette_fault(arrow, 1500), "");

  // The box starts inside out, so the first opaque pixel sets all four sides.
  int left = arrow.width, right = -1, top = arrow.height, bottom = -1;
  long luma = 0, inner = 0;
  for (int y = 0; y < arrow.height; ++y)
    for (int x = 0; x < arrow.width; ++x) {
      if (!opaque(arrow, x, y)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      const uint8_t* p = pixel(arrow, x, y);
      // Leaves out the dark outline, using the same limit of 80 as silhouette_fault, so that it
      // doesn't pull the average down.
      if (std::max({p[0], p[1], p[2]}) > 80) luma += (p[0] + p[1] + p[2]) / 3, ++inner;
    }
  // Placed by its centre, so the drawing must be centred in the frame.
  EXPECT_LE(std::abs((left + right) - (arrow.width - 1)), 6);
  // The sum of two opposite sides is twice the centre, so a tolerance of 6 allows 3 pixels of
  // offset.
  EXPECT_LE(std::abs((top + bottom) - (arrow.height - 1)), 6);
  // Stops here when no light pixel was found, as the next line divides by inner.
  ASSERT_GT(inner, 0);
  EXPECT_GT(luma / inner, 200) << "the arrow should be light";

  auto column_height = [&](int x) {
    int n = 0;
    for (int y = 0; y < arrow.height; ++y) n += opaque(arrow, x, y);
    return n;
  };
  // The head's broad base lies right of centre and the point at the far right:
  // a left-pointing arrow would have these the other way round.
  EXPECT_GT(column_height(right - 30), 3 * column_height(right - 2));
  EXPECT_GT(column_height(right - 30), column_height(left + 2) + 20);
}

TEST(Click, ShortSoftAndNeverClipping) {
  for (const int rate : {8000, 22050, 44100, 48000}) {
    const auto s = assets::click_samples(rate);
    // At 8000 samples a second, 20 to 40 ms means 160 to 320 samples.
    const double ms = 1000.0 * static_cast<double>(s.size()) / rate;
    EXPECT_GE(ms, 20) << rate;
    EXPECT_LE(ms, 40) << rate;
    // front() and back() below need at least one sample.
    ASSERT_FALSE(s.empty());
    int peak = 0;
    for (const int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 32767 / 10) << rate << ": too quiet to hear";
    // With the check above, the peak has to lie between 3277 and 29489.
    EXPECT_LT(peak, 32767 * 9 / 10) << rate << ": at the edge of clipping";
    // It begins and ends at rest, so neither end pops.
    EXPECT_LT(std::abs(static_cast<int>(s.front())), 300) << rate;
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 300) << rate;
  }
}

TEST(Click, NoSamplesForAnUnusableRate) {
  EXPECT_TRUE(assets::click_samples(0).empty());
  EXPECT_TRUE(assets::click_samples(-44100).empty());
}

}  // namespace
