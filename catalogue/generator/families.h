#pragma once

#include "catalogue/generator/content_core.h"

namespace catalogue::generator {

// The crafted core: materials, metal and wooden gear, walls (families.cpp).
void build_families(Registry& r);
// The stations' own specialities, accessories, endgame, hand crafts (special.cpp).
void build_special(Registry& r);
// Uncrafted items that complete every category to its size (fillers.cpp).
void build_fillers(Registry& r);

}  // namespace catalogue::generator
