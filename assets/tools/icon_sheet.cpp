// icon-sheet [OUT_DIR]: writes item_icons.png (every item icon, labelled with
// its item id) and station_icons.png (the station icons, labelled with their
// station ids) into OUT_DIR, the current folder by default.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sprites.h"
#include "assets/tools/sheet.h"

namespace {

bool write_strip(platform::Sprite sprite, int columns, const std::string& path) {
  std::vector<assets::Image> icons;
  for (int f = 0; f < assets::frame_count(sprite); ++f) icons.push_back(assets::make_frame(sprite, f));
  if (assets::review::write_png(path, assets::review::make_sheet(icons, 1, columns))) {
    std::printf("%s: %zu icons\n", path.c_str(), icons.size());
    return true;
  }
  std::fprintf(stderr, "icon-sheet: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: icon-sheet [OUT_DIR]\n");
    return 2;
  }
  std::string dir;
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);  // a failure shows as a failed write
    dir = std::string(argv[1]) + "/";
  }
  const bool items = write_strip(platform::Sprite::item, 40, dir + "item_icons.png");
  const bool stations = write_strip(platform::Sprite::station, 11, dir + "station_icons.png");
  return items && stations ? 0 : 1;
}
