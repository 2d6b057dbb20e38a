// The font lookup and the data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/font_lookup.h"
#include "platform/sdl/data_dir.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/png_shot.h"

namespace {

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

TEST(FontLookup, FindsDejaVuSansInBothWeights) {
  const assets::FontFiles& files = assets::dejavu_fonts();
  EXPECT_EQ(file_name(files.regular), "DejaVuSans.ttf");
  EXPECT_EQ(file_name(files.bold), "DejaVuSans-Bold.ttf");
  EXPECT_TRUE(std::filesystem::exists(files.regular));
}

TEST(FontLookup, AnotherFamilyStandingInIsNotFound) {
  EXPECT_EQ(assets::find_font_file("No Such Family Qzx", false), "");
  EXPECT_EQ(assets::find_font_file("No Such Family Qzx", true), "");
}

TEST(FontSet, OpensAllFiveAndKeepsScaleInEighths) {
  platform::sdl::FontSet fonts;
  for (int f = 0; f < platform::sdl::font_count; ++f) EXPECT_TRUE(fonts.available(f)) << f;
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

// Without the fonts the app goes on, texts not drawn, and says once what
// to install. Runs in a fresh process so that the font lookup is not yet
// made.
TEST(FontSetDeathTest, MissingFontsAreReportedOnceAndTextsSkipped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("no_fonts_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string conf = (dir / "fonts.conf").string();
  {
    std::FILE* f = std::fopen(conf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" , f);
    std::fputs(dir.c_str(), f);
    std::fputs("</cachedir></fontconfig>\n", f);
    std::fclose(f);
  }
  const std::string log = (dir / "stderr.txt").string();
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
        if (std::freopen(log.c_str(), "w", stderr) == nullptr) std::_Exit(3);
        {
          platform::sdl::FontSet first;
          platform::sdl::FontSet second;
          if (first.available(0) || first.available(4)) std::_Exit(4);
          platform::sdl::PngRenderer png;
          platform::DisplayList list;
          list.draw_text(100, 100, "Search");
          png.render(list.ops());
          if (png.pixel(102, 108) != 0 || png.text_renders() != 0) std::_Exit(5);
        }
        std::fflush(stderr);
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t count = 0;
        for (size_t at = text.find("fonts-dejavu-core"); at != std::string::npos;
             at = text.find("fonts-dejavu-core", at + 1))
          ++count;
        std::_Exit(count == 1 && text.find("DejaVu Sans not found") != std::string::npos ? 0 : 6);
      },
      testing::ExitedWithCode(0), "");
  std::filesystem::remove_all(dir);
}
