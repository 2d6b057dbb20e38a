#pragma once

// Finds the font files the app draws its texts with, through fontconfig.

#include <string>

namespace assets {

struct FontFiles {
  std::string regular;  // DejaVu Sans; empty when it is not installed
  std::string bold;     // DejaVu Sans Bold; empty when it is not installed
};

// The file of the installed face of `family` in the given weight, or an empty
// string. Only a face of that very family counts: fontconfig's fallback to
// some other family is treated as not found.
std::string find_font_file(const std::string& family, bool bold);

// DejaVu Sans and DejaVu Sans Bold, looked up on the first call and kept.
const FontFiles& dejavu_fonts();

}  // namespace assets
