/*
 * Checks the strips, which give images by sprite and frame number, and the SpriteBank that keeps
 * the frames it made. Frames count from 0 while item and station ids count from 1, so the tests
 * shift by one between them. Frames are compared with what the draw functions give directly, and
 * the bank's frames with those of make_frame. The last test draws the whole item strip and looks
 * for broken outlines and repeated icons.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/icons.h"
#include "assets/sprites.h"
#include "catalogue/gen_item_list.h"
#include "catalogue/item_art.h"
#include "tests/assets/icon_checks.h"

namespace {

using assets::Image;
using platform::Sprite;
using namespace assets_test;

// Written out as a number and compared with frame_count in the first test, so a change in the
// number of items has to be made here too.
constexpr int items = 2153;

TEST(Strips, FrameCountsAndSizes) {
  struct Case {
    Sprite sprite;
    int frames;
    int width, height;  // 0: at most 500 by 200
  };
  const Case cases[] = {
      {Sprite::item, items, 64, 64},
      {Sprite::station, 33, 64, 64},
      {Sprite::logo, 1, 0, 0},
      {Sprite::icon_arrow, 1, 96, 96},
  };
  for (const Case& c : cases) {
    const auto name = platform::sprite_name(c.sprite);
    EXPECT_EQ(assets::frame_count(c.sprite), c.frames) << name;
    // Draws just the two ends of the strip; for a strip of one frame both are frame 0.
    for (const int f : {0, c.frames - 1}) {
      const Image img = assets::make_frame(c.sprite, f);
      if (c.width) {
        EXPECT_EQ(img.width, c.width) << name << " frame " << f;
        EXPECT_EQ(img.height, c.height) << name << " frame " << f;
      } else {
        // The upper limits alone would let an empty image pass.
        EXPECT_GT(img.width, 0) << name;
        EXPECT_LE(img.width, 500) << name;
        EXPECT_LE(img.height, 200) << name;
      }
    }
  }
}

TEST(Strips, FramesOutsideAStripAreEmpty) {
  struct Case {
    Sprite sprite;
    int frame;
  };
  // Takes the frames directly before and after each strip, and a sprite value made by a cast, for
  // which even frame 0 must be empty.
  const Case cases[] = {
      {Sprite::item, -1}, {Sprite::item, items}, {Sprite::station, -1}, {Sprite::station, 33},
      {Sprite::logo, 1},  {Sprite::logo, -1},    {Sprite::icon_arrow, 1}, {static_cast<Sprite>(4), 0},
  };
  assets::SpriteBank bank;
  for (const Case& c : cases) {
    EXPECT_EQ(assets::make_frame(c.sprite, c.frame).width, 0) << int(c.sprite) << " " << c.frame;
    // The bank gets the same numbers, since it too must answer them with an empty image.
    const Image& kept = bank.frame(c.sprite, c.frame);
    EXPECT_EQ(kept.width, 0) << int(c.sprite) << " " << c.frame;
    EXPECT_TRUE(kept.rgba.empty()) << int(c.sprite) << " " << c.frame;
  }
}

TEST(Strips, ItemFrameIsTheIconOfIdPlusOne) {
  // Covers both ends: id 1 is frame 0 and id 2153 is frame 2152.
  for (const int id : {1, 2, 1077, items - 1, items})
    EXPECT_EQ(assets::make_frame(Sprite::item, id - 1).rgba, assets::draw_item_icon(catalogue::item_art(id)).rgba) << id;
  for (const int id : {1, 17, 33})
    EXPECT_EQ(assets::make_frame(Sprite::station, id - 1).rgba, assets::draw_station_icon(id).rgba) << id;
}

TEST(SpriteBank, KeepsEachFrameItMade) {
  assets::SpriteBank bank;
  // These references are held while the bank makes more frames, so its stored images must not move
  // when others are added.
  const Image& first = bank.frame(Sprite::item, 41);
  // 41 % 33 is 8, a valid station frame, requested between the two requests for item frame 41.
  const Image& station = bank.frame(Sprite::station, 41 % 33);
  const Image& again = bank.frame(Sprite::item, 41);
  // Equal addresses show that the second request got the kept image and not a new copy.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.rgba, assets::make_frame(Sprite::item, 41).rgba);
  EXPECT_EQ(station.rgba, assets::make_frame(Sprite::station, 41 % 33).rgba);
  EXPECT_NE(&bank.frame(Sprite::item, 42), &first);
  EXPECT_EQ(&bank.frame(Sprite::logo, 0), &bank.frame(Sprite::logo, 0));
  EXPECT_EQ(&bank.frame(Sprite::icon_arrow, 0), &bank.frame(Sprite::icon_arrow, 0));
  EXPECT_EQ(&bank.frame(Sprite::station, 8), &bank.frame(Sprite::station, 8));
}

// The opaque pixels of an icon, the outline included.
std::vector<bool> silhouette(const Image& img) {
  // The mask runs row by row and holds no width, so two masks compare properly for images of equal
  // size, here 64 by 64.
  std::vector<bool> mask;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) mask.push_back(opaque(img, x, y));
  return mask;
}

// An item that is a crafting station shows on its tile the object that the
// overlay's station row shows for it.
TEST(Strips, AStationItemsTileShowsItsStation) {
  struct Case {
    int station;
    const char* item;
  };
  const Case cases[] = {
      {1, "Iron Anvil"},      {2, "Lead Anvil"},           {3, "Adamantite Forge"},    {4, "Titanium Forge"},
      {5, "Work Bench"},      {6, "Mythril Anvil"},        {7, "Orichalcum Anvil"},    {8, "Keg"},
      {9, "Tinkerer's Workshop"}, {10, "Loom"},            {11, "Blend-O-Matic"},      {12, "Sawmill"},
      {13, "Alchemy Station"}, {14, "Bone Welder"},        {15, "Furnace"},            {18, "Cooking Pot"},
      {19, "Ancient Manipulator"}, {20, "Crystal Ball"},   {24, "Imbuing Station"},    {25, "Meat Grinder"},
      {26, "Solidifier"},     {27, "Hellforge"},           {29, "Living Loom"},        {30, "Dye Vat"},
      {31, "Sky Mill"},       {32, "Heavy Work Bench"},    {33, "Autohammer"},
  };
  // One row more than there are items, because ids run from 1 to item_count.
  catalogue::ItemTable table(catalogue::item_count + 1);
  catalogue::gen_item_list(table);
  // The keys are views that don't own their text, so the names must outlive this map. If two items
  // shared a name, the later id would replace the earlier.
  std::unordered_map<std::string_view, int> ids;
  for (int id = 1; id <= catalogue::item_count; ++id) ids[table.get(id, catalogue::item_name)] = id;
  for (const Case& c : cases) {
    const auto found = ids.find(c.item);
    // Must stop the test on a missing name, because found is dereferenced next.
    ASSERT_NE(found, ids.end()) << c.item;
    const Image tile = assets::make_frame(Sprite::item, found->second - 1);
    const Image row = assets::draw_station_icon(c.station);
    // Compares shapes without colours, so the tile may be coloured differently from the row's
    // icon.
    EXPECT_EQ(silhouette(tile), silhouette(row)) << c.item << " and station " << c.station;
  }
}

TEST(Strips, EveryItemIconIsDistinctAndOutlined) {
  // Maps an image's hash to the first frame that had it, which saves keeping all the pixels.
  std::unordered_map<size_t, int> seen;
  for (int f = 0; f < items; ++f) {
    const Image icon = assets::make_frame(Sprite::item, f);
    EXPECT_EQ(silhouette_fault(icon, 400), "") << "item " << f + 1;
    const auto [it, fresh] = seen.emplace(hash_of(icon), f);
    // Different icons can share a hash, so the earlier frame is drawn again and compared in full.
    // The message gives ids, so frame 41 is reported as item 42.
    if (!fresh && assets::make_frame(Sprite::item, it->second).rgba == icon.rgba)
      ADD_FAILURE() << "items " << it->second + 1 << " and " << f + 1 << " have the same icon";
  }
}

}  // namespace
