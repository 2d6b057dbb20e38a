# cmake -DIN=FONT.ttf -DOUT=FILE.cpp -DNAME=VARIABLE -P embed_font.cmake
#
# Writes a C++ source that holds the bytes of IN and defines
# platform::sdl::NAME, the span over them declared in builtin_fonts.h.
file(READ "${IN}" hex HEX)
# Sixteen bytes a line, each as 0xNN.
string(REPEAT "[0-9a-f][0-9a-f]" 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(source "${IN}" NAME)
file(WRITE "${OUT}.tmp" "// Made by platform/sdl/embed_font.cmake from ${source} when the program is
// built; not to be edited.

#include \"platform/sdl/builtin_fonts.h\"

namespace platform::sdl {

namespace {

const unsigned char bytes[] = {
${bytes}};

}  // namespace

const std::span<const unsigned char> ${NAME}{bytes, sizeof bytes};

}  // namespace platform::sdl
")
file(RENAME "${OUT}.tmp" "${OUT}")
