// catalogue-generator OUTDIR [--report | --coherence]: writes item_data.inc
// and item_art_data.inc into OUTDIR; --report prints the figures of the
// content, --coherence the counts of what reads as incoherent.

#include <cstdio>
#include <fstream>
#include <string>

#include "catalogue/generator/coherence.h"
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
    std::fprintf(stderr, "usage: catalogue-generator OUTDIR [--report | --coherence]\n");
    return 2;
  }
  const std::string dir = argv[1];
  catalogue::generator::GeneratedFiles files = catalogue::generator::generate_catalogue();
  if (!write_file(dir + "/item_data.inc", files.item_data) || !write_file(dir + "/item_art_data.inc", files.art_data)) {
    std::fprintf(stderr, "catalogue-generator: cannot write into %s\n", dir.c_str());
    return 1;
  }
  const std::string option = argc > 2 ? argv[2] : "";
  if (option == "--report") std::fputs(files.report.c_str(), stdout);
  if (option == "--coherence") {
    catalogue::generator::Catalogue built = catalogue::generator::build_catalogue();
    std::fputs(coherence_report(measure_coherence(*built.reg, built.order)).c_str(), stdout);
  }
  return 0;
}
