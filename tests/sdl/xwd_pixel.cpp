// xwd-pixel FILE X Y: prints the colour of one pixel of an X window dump (the
// framebuffer file that Xvfb -fbdir keeps) as RRGGBB. Only the 24/32-bit
// TrueColor dumps that Xvfb writes are read. Test helper, not part of the app.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

uint32_t be32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xwd-pixel FILE X Y\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> header(100);
  if (!in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) {
    std::fprintf(stderr, "xwd-pixel: cannot read %s\n", argv[1]);
    return 1;
  }
  const uint32_t header_size = be32(&header[0]), format = be32(&header[8]), width = be32(&header[16]),
                 height = be32(&header[20]), byte_order = be32(&header[28]), bits_per_pixel = be32(&header[44]),
                 bytes_per_line = be32(&header[48]), ncolors = be32(&header[76]);
  const long x = std::strtol(argv[2], nullptr, 10), y = std::strtol(argv[3], nullptr, 10);
  if (format != 2 || bits_per_pixel != 32 || x < 0 || y < 0 || x >= static_cast<long>(width) ||
      y >= static_cast<long>(height)) {
    std::fprintf(stderr, "xwd-pixel: not a 32-bit dump, or (%ld, %ld) outside it\n", x, y);
    return 1;
  }
  const std::streamoff at = static_cast<std::streamoff>(header_size) + static_cast<std::streamoff>(ncolors) * 12 +
                            static_cast<std::streamoff>(y) * bytes_per_line + static_cast<std::streamoff>(x) * 4;
  unsigned char px[4];
  in.seekg(at);
  if (!in.read(reinterpret_cast<char*>(px), 4)) {
    std::fprintf(stderr, "xwd-pixel: the dump is cut short\n");
    return 1;
  }
  const uint32_t v = byte_order == 0 ? static_cast<uint32_t>(px[3]) << 24 | static_cast<uint32_t>(px[2]) << 16 |
                                           static_cast<uint32_t>(px[1]) << 8 | px[0]
                                     : be32(px);
  std::printf("%06x\n", v & 0xFFFFFFu);
  return 0;
}
