#pragma once

// Review sheets: icons laid out in a grid on a dark ground, each labelled
// with its number.

#include <cstddef>
#include <string>
#include <vector>

#include "assets/image.h"

namespace assets::review {

// Lays the icons out `columns` to a row; icon k is labelled first_id + k.
Image make_sheet(const std::vector<Image>& icons, int first_id, int columns);

// Writes an RGBA image as an 8-bit RGB PNG (alpha dropped); false on failure.
bool write_png(const std::string& path, const Image& image);

}  // namespace assets::review
