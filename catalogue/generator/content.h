#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

// The two generated source files and a short summary of the content.
struct GeneratedFiles {
  std::string item_data;  // item_data.inc: the compiled item table
  std::string art_data;   // item_art_data.inc: the art of every item
  std::string report;     // human-readable figures, for the one who edits the generator
};

// The finished items: the registry that owns them and the items in
// catalogue order (item id n is order[n - 1]).
struct Catalogue {
  std::unique_ptr<Registry> reg;
  std::vector<Item*> order;
};

// Runs the pipeline up to the finished items.
Catalogue build_catalogue();

// Builds the whole catalogue. Deterministic: the same program gives the same
// bytes on every run and every platform.
GeneratedFiles generate_catalogue();

}  // namespace catalogue::generator
