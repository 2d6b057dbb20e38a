/*
 * Turns a list of icons into one labelled contact sheet and saves images as PNG files. make_sheet
 * sizes all cells by the largest icon, then paints ground, icon and number for each cell through
 * fill, put and number, so every pixel passes the bounds check in put. write_png is independent of
 * it and takes any Image, feeding libpng one row at a time. Pixels are held as four bytes, RGBA,
 * row by row from the top.
 */
#include "assets/tools/sheet.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace assets::review {

namespace {

constexpr int pad = 4;
// Has to hold a digit's height, 5 * digit_px = 10 pixels; the remaining 4 separate the label from
// the cell below.
constexpr int label_height = 14;
constexpr int digit_px = 2;

// A 3 by 5 digit font, each row 3 bits from the left.
constexpr uint8_t digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Clips silently outside the image, so callers need no checks of their own. The colour is 0xRRGGBB
// and the pixel becomes opaque.
void put(Image& img, int x, int y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
  p[3] = 255;
}

void fill(Image& img, int x0, int y0, int w, int h, uint32_t rgb) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) put(img, x, y, rgb);
}

// The value must not be negative, since a minus sign has no glyph. The mask 4 >> c tests a row's
// bits from the left: row value 6 (binary 110) lights the first two columns. Each digit advances x
// by 8 pixels, 6 of glyph and 2 of gap.
void number(Image& img, int x, int y, int value, uint32_t rgb) {
  const std::string text = std::to_string(value);
  for (const char ch : text) {
    const auto& glyph = digits[ch - '0'];
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (glyph[r] & (4 >> c)) fill(img, x + c * digit_px, y + r * digit_px, digit_px, digit_px, rgb);
    x += 4 * digit_px;
  }
}

// Leaves out the gap after the last digit, so that labels centre exactly: three digits take 3 * 8
// - 2 = 22 pixels.
int text_width(int value) { return static_cast<int>(std::to_string(value).size()) * 4 * digit_px - digit_px; }

}  // namespace

Image make_sheet(const std::vector<Image>& icons, int first_id, int columns) {
  int cell_w = 0, cell_h = 0;
  for (const Image& icon : icons) {
    cell_w = std::max(cell_w, icon.width);
    cell_h = std::max(cell_h, icon.height);
  }
  cell_w += 2 * pad;
  cell_h += 2 * pad + label_height;
  const int count = static_cast<int>(icons.size());
  // Rounds up so that a part-filled last row counts: 41 icons in 40 columns give 80 / 40 = 2 rows.
  // columns must be above zero. With no icons rows is 0, and the max below keeps the sheet one
  // pixel high.
  const int rows = (count + columns - 1) / columns;
  Image sheet(std::max(1, columns * cell_w), std::max(1, rows * cell_h));
  fill(sheet, 0, 0, sheet.width, sheet.height, 0x1c2030);
  for (int k = 0; k < count; ++k) {
    const int cx = (k % columns) * cell_w, cy = (k / columns) * cell_h;
    fill(sheet, cx, cy, cell_w, cell_h, ((k % columns) + (k / columns)) % 2 ? 0x2a3046 : 0x343b55);
    const Image& icon = icons[static_cast<size_t>(k)];
    // Centres the icon in the cell less its padding and label strip, so smaller icons line up with
    // the largest.
    const int ox = cx + (cell_w - icon.width) / 2, oy = cy + pad + (cell_h - 2 * pad - label_height - icon.height) / 2;
    for (int y = 0; y < icon.height; ++y)
      for (int x = 0; x < icon.width; ++x) {
        const uint8_t* p = &icon.rgba[(static_cast<size_t>(y) * icon.width + x) * 4];
        // No blending: a pixel at least half opaque is copied whole, any other leaves the cell's
        // ground showing.
        if (p[3] >= 128) put(sheet, ox + x, oy + y, static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    const int id = first_id + k;
    number(sheet, cx + (cell_w - text_width(id)) / 2, cy + cell_h - label_height, id, 0xd8dce8);
  }
  return sheet;
}

bool write_png(const std::string& path, const Image& image) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  // Made before setjmp so that a jump back from libpng finds it constructed and the early return
  // still frees it.
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  // libpng reports errors in the calls below by jumping back here with a nonzero value, so this
  // branch is the clean-up for all of them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c)
        row[static_cast<size_t>(x) * 3 + c] = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + c];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only on closing, so a failure here also counts as a failed
  // write.
  return std::fclose(file) == 0;
}

}  // namespace assets::review
