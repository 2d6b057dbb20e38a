// catalogue-generator OUTDIR [--report]: writes item_data.inc and
// item_art_data.inc into OUTDIR.

#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue/generator/content.h"

namespace {

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: catalogue-generator OUTDIR [--report]\n");
    return 2;
  }
  const std::string dir = argv[1];
  catalogue::generator::GeneratedFiles files = catalogue::generator::generate_catalogue();
  if (!write_file(dir + "/item_data.inc", files.item_data) || !write_file(dir + "/item_art_data.inc", files.art_data)) {
    std::fprintf(stderr, "catalogue-generator: cannot write into %s\n", dir.c_str());
    return 1;
  }
  if (argc > 2 && std::string(argv[2]) == "--report") std::fputs(files.report.c_str(), stdout);
  return 0;
}
