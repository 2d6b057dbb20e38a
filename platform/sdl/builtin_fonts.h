#pragma once

// The two faces the texts are drawn in, DejaVu Sans and DejaVu Sans Bold,
// built into the program from the system's font package when it is built
// (platform/sdl/CMakeLists.txt): the program reads no font file.

#include <span>

namespace platform::sdl {

extern const std::span<const unsigned char> builtin_font_regular;
extern const std::span<const unsigned char> builtin_font_bold;

}  // namespace platform::sdl
