#include <map>

#include "catalogue/generator/stages.h"

namespace catalogue::generator {

void choose_variants(const std::vector<Item*>& order) {
  // Art: the variant tells apart items of one shape and colours.
  std::map<std::string, int> seen;
  for (Item* it : order) {
    std::string key = std::to_string(static_cast<int>(it->shape)) + "/" + std::to_string(it->primary) + "/" +
                      std::to_string(it->secondary);
    int v = seen[key]++;
    if (v > 255) fail("too many items share one look");
    it->variant = static_cast<uint8_t>(v);
  }
}

}  // namespace catalogue::generator
