#pragma once

// The logo and the arrow, drawn by code.

#include <cstddef>  // image.h uses size_t

#include "assets/image.h"

namespace assets {

// The app's emblem and name for the start screen, about 430 by 160.
Image draw_logo();

// A light arrow pointing right, 96 by 96, centred in its frame.
Image draw_arrow();

}  // namespace assets
