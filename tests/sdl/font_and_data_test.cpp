// The built-in fonts and the data folder.

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "browser/drawing.h"
#include "browser/overlay.h"
#include "platform/sdl/data_dir.h"
#include "platform/display_list.h"
#include "platform/sdl/builtin_fonts.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/png_shot.h"
#include "platform/scripted.h"

namespace {

uint32_t be32(std::span<const unsigned char> b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// The faces built into the program are DejaVu Sans in both weights, each
// whole: its bytes end where the face's last table ends (give or take the
// padding to four bytes).
TEST(BuiltInFonts, AreDejaVuSansInBothWeightsAndWhole) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const struct {
    std::span<const unsigned char> face;
    const char* style;
  } faces[] = {{platform::sdl::builtin_font_regular, "Book"}, {platform::sdl::builtin_font_bold, "Bold"}};
  for (const auto& f : faces) {
    ASSERT_GT(f.face.size(), 12u) << f.style;
    const size_t tables = static_cast<size_t>(f.face[4]) << 8 | f.face[5];
    ASSERT_LE(12 + 16 * tables, f.face.size()) << f.style;
    size_t end = 0;
    for (size_t t = 0; t < tables; ++t) {
      const size_t record = 12 + 16 * t;
      end = std::max<size_t>(end, size_t{be32(f.face, record + 8)} + be32(f.face, record + 12));
    }
    EXPECT_LE(end, f.face.size()) << f.style;
    EXPECT_LT(f.face.size(), end + 4) << f.style;

    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(f.face.data(), static_cast<int>(f.face.size())), 1, 16);
    ASSERT_NE(font, nullptr) << f.style << ": " << TTF_GetError();
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "DejaVu Sans");
    EXPECT_STREQ(TTF_FontFaceStyleName(font), f.style);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

TEST(FontSet, OpensAllFiveAndKeepsScaleInEighths) {
  platform::sdl::FontSet fonts;
  for (int f = 0; f < platform::font_count; ++f) EXPECT_TRUE(fonts.available(f)) << f;
  EXPECT_FALSE(fonts.available(5));
  EXPECT_FALSE(fonts.available(-1));
  const double w1 = fonts.text_width(0, "Sound: off");
  EXPECT_DOUBLE_EQ(fonts.set_scale(1.52), 1.5);
  EXPECT_DOUBLE_EQ(fonts.set_scale(0.01), 0.25);
  EXPECT_DOUBLE_EQ(fonts.set_scale(std::nan("")), 1);
  fonts.set_scale(2);
  EXPECT_NEAR(fonts.text_width(0, "Sound: off"), w1, w1 * 0.05) << "widths stay in canvas units";
}

// The longest texts of each role fit the places they are drawn in.
TEST(FontSet, TextsFitTheirPlaces) {
  platform::sdl::FontSet fonts;
  struct Fit {
    int font;
    const char* text;
    double room;
  } const fits[] = {
      {0, "Sound: off", 220},                          // the Sound button
      {4, "Adamantite F..", 120},                       // a cut tile name
      {4, "Consumables.", 120},                         // a cut tile type
      {3, "Mythril.", 120},                             // a whole short name on a tile
      {3, "Consumable", 120},                           // a whole short type on a tile
      {1, "Validating game resources...", 420},         // beside the maker's address in the box
      {2, "Crafting station", 400},                     // a header band
  };
  for (const Fit& f : fits) EXPECT_LE(fonts.text_width(f.font, f.text), f.room) << f.text;
  // The heading: a 30-character name from x 60 and a 40-character value
  // ending at x 1220 on the same line leave a gap.
  const double name = fonts.text_width(0, "Runeforged Gauntlets of Embers");
  const double value = fonts.text_width(2, "5 Platinum , 100 Gold , 100 Silver , 100");
  EXPECT_LT(60 + name + 20, 1220 - value);
}

class NoSettings final : public platform::Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return true; }
};

// The widest of some texts in a font.
struct Widest {
  double width = 0;
  std::string text;
};
Widest widest(platform::sdl::FontSet& fonts, int font, const std::vector<std::string>& texts) {
  Widest w;
  for (const std::string& t : texts) {
    const double tw = fonts.text_width(font, t);
    if (tw > w.width) w = Widest{tw, t};
  }
  return w;
}

std::string page_of(size_t pages) {
  std::string text = "Page ";
  text.append(std::to_string(pages)).append(" of ").append(std::to_string(pages));
  return text;
}

// The item overlay's texts fit their places for the widest texts of the
// catalogue as it is built: names, categories, values, counts, unlinked
// ingredients and station names. Only the value is cut (to 40 characters).
TEST(FontSet, OverlayTextsFitTheirPlaces) {
  platform::sdl::FontSet fonts;
  NoSettings settings;
  platform::ScriptedPlatform scripted(settings, nullptr);
  platform::Services services = scripted.services();
  const browser::Controller c(services);
  const catalogue::ItemTable& items = c.item_list;

  std::vector<std::string> names, types, results, unlinked, amounts, stations;
  size_t most_pairs = 0, most_uses = 0;
  for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
    names.emplace_back(items.get(id, catalogue::item_name));
    types.emplace_back(items.get(id, catalogue::item_type));
    const std::string_view result = items.get(id, catalogue::result_count);
    if (!result.empty() && result != "0") results.push_back(browser::join_text("Result x ", result));
    const auto pieces = browser::str_explode(items.get(id, catalogue::ingredients), '>');
    for (size_t k = 0; k + 1 < pieces.size(); k += 2) {
      if (browser::piece_number(pieces[k]) == 0) {
        unlinked.emplace_back(pieces[k]);
      } else {
        amounts.push_back(browser::join_text("x", pieces[k + 1]));
      }
    }
    most_pairs = std::max(most_pairs, pieces.size() / 2);
    most_uses = std::max(most_uses, browser::str_explode(items.get(id, catalogue::usedfor), '>').size());
  }
  for (size_t s = 1; s < c.station_list.size(); ++s) stations.emplace_back(c.station_list[s]);
  ASSERT_EQ(stations.size(), 33u);

  // A row's texts stand right of its icon (centred 40 in, room taken as 80)
  // and end at the row's right edge: 400 - 80 units.
  constexpr double row_text = 320;
  const struct {
    const char* place;
    int font;
    std::vector<std::string> texts;
    double room;
  } places[] = {
      {"station name", 4, stations, row_text},
      {"ingredient or used-for name", 4, names, row_text},
      {"ingredient or used-for category", 4, types, row_text},
      {"unlinked ingredient's name", 4, unlinked, row_text},
      {"unlinked ingredient's lines", 4, {"Icon was file not found :("}, row_text},
      {"ingredient amount", 3, amounts, row_text},
      {"unknown amount", 3, {"Needed amount unknown"}, row_text},
      {"category under the item box, from x 60 in the window", 0, types, 1220 - 60},
      {"result line, right at 285, from x 60", 2, results, 285 - 60},
      {"column header band", 2, {"Crafting station", "Ingredient(s)"}, 400},
      {"used-for header band", 2, {"Used in crafting.."}, 890},
      {"notice in one column", 4, {"No crafting station needed", "No ingredient(s) found"}, 400},
      {"notice across both columns", 4, {"This item isn't used in crafting"}, 890},
      {"bottom captions", 2, {"Show: recipe(s)", "Show: used for", "Cancel"}, 575},
      {"station and ingredient page counters", 4, {page_of(std::max<size_t>(2, (most_pairs + 1) / 2))}, 400},
      {"used-for page counter", 4, {page_of((most_uses + 3) / 4)}, 890},
  };
  for (const auto& p : places) {
    const Widest w = widest(fonts, p.font, p.texts);
    EXPECT_LE(w.width, p.room) << p.place << ": \"" << w.text << "\"";
    RecordProperty(p.place, browser::join_text(std::to_string(w.width), browser::join_text(": ", w.text)));
  }

  // The first heading line: the whole name from x 60 and the value's first
  // 40 characters ending at x 1220 leave a gap, item by item.
  double tightest = 1e9;
  std::string tightest_name;
  for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
    const double name = fonts.text_width(0, items.get(id, catalogue::item_name));
    const double value = fonts.text_width(2, items.get(id, catalogue::item_value).substr(0, 40));
    const double gap = (1220 - value) - (60 + name);
    if (gap < tightest) {
      tightest = gap;
      tightest_name = std::string(items.get(id, catalogue::item_name));
    }
  }
  EXPECT_GE(tightest, 20) << "the name and the value of " << tightest_name;
  RecordProperty("heading gap", browser::join_text(std::to_string(tightest), browser::join_text(": ", tightest_name)));

  // The second set: the view line, the centred hint and the rarity text.
  const double view = std::max(fonts.text_width(0, "Showing recipe(s)"), fonts.text_width(0, "Showing used for"));
  const double hint = fonts.text_width(2, "Click on item for more");
  const double rarity = std::max(fonts.text_width(2, "No rarity level found"), fonts.text_width(2, "Rarity level: 10"));
  EXPECT_LT(60 + view + 20, 640 - hint / 2);
  EXPECT_LT(640 + hint / 2 + 20, 1220 - rarity);
}

TEST(DataDir, IsTheAppsFolderUnderTheUsersDataHome) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("data_dir_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string dir = platform::sdl::default_data_dir();
  EXPECT_EQ(dir, (home / "recipe-browser").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  std::filesystem::remove_all(home);
}

}  // namespace

// The fonts need no file: in a process that can open none at all, all five
// load and a text is drawn.
TEST(FontSetDeathTest, LoadAndDrawWithNoFileOpenable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto fail = [](const char* what) {
          std::fprintf(stderr, "%s\n", what);
          std::_Exit(1);
        };
        // Made first: the sanitizers' check of a virtual call needs a pipe
        // (the first time it meets the object's type).
        platform::DisplayList list;
        list.set_colour(0xFFFFFF);
        list.set_alpha(1);
        list.set_font(platform::font_title);
        list.draw_text(100, 100, "Search");
        // Every descriptor below the lowest free one is in use, so with the
        // limit there no file, pipe or socket can be opened any more.
        const int lowest_free = open("/dev/null", O_RDONLY);
        if (lowest_free < 0) fail("cannot open /dev/null");
        close(lowest_free);
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0) fail("getrlimit");
        limit.rlim_cur = static_cast<rlim_t>(lowest_free);
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) fail("setrlimit");
        if (open("/dev/null", O_RDONLY) >= 0) fail("a file still opens");

        platform::sdl::FontSet fonts;
        for (int f = 0; f < platform::font_count; ++f) {
          if (!fonts.available(f)) fail("a font did not load");
        }
        platform::sdl::PngRenderer png;
        if (!png.ok()) fail(png.error().c_str());
        png.render(list.ops());
        int lit = 0;
        for (int y = 100; y < 140; ++y) {
          for (int x = 100; x < 220; ++x) lit += png.pixel(x, y) != 0;
        }
        if (png.text_renders() != 1 || lit < 100) fail("the text was not drawn");
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
}
