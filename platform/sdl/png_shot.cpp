/*
 * Draws a display list off screen and writes it as a PNG. The constructor builds a surface, a
 * software renderer on it and a player on that; if a step fails it records error_ and stops.
 * render() paints the ground and plays the ops, after which pixel() and save() read the surface,
 * so render() comes first. save() packs the pixels into RGB rows for write_rgb_png(), which
 * encodes in memory before it touches the target file.
 */
#include "platform/sdl/png_shot.h"

#include <png.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/file_replace.h"

#include "platform/sdl/frame_composer.h"

namespace platform::sdl {

PngRenderer::PngRenderer(uint32_t ground) : ground_(ground) {
  // The format of an X server's 24-bit window surface, so that blending
  // rounds as it does in the window.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, canvas_width, canvas_height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_ == nullptr) {
    error_ = std::string("cannot make the image: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
    return;
  }
  player_ = std::make_unique<Renderer>(renderer_, fonts_, sprites_);
}

PngRenderer::~PngRenderer() {
  // Taken down in reverse order of making: the player uses the renderer, and the renderer draws on
  // the surface.
  player_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void PngRenderer::render(const std::vector<DrawOp>& ops) {
  if (!ok()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(ground_ >> 16 & 0xFF), static_cast<Uint8>(ground_ >> 8 & 0xFF),
                         static_cast<Uint8>(ground_ & 0xFF), 255);
  SDL_RenderClear(renderer_);
  player_->play(ops);
  player_->end_frame();
  // Batched draw calls must reach the surface before pixel() reads it.
  SDL_RenderFlush(renderer_);
}

uint32_t PngRenderer::pixel(int x, int y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  uint32_t v = 0;
  // The pitch is in bytes and may exceed four times the width, so rows are found through it.
  // memcpy reads the four bytes without a cast to a wider pointer type.
  std::memcpy(&v,
              static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch +
                  static_cast<size_t>(x) * 4,
              4);
  // The top byte of this format is unused, so it is masked off to leave 0xRRGGBB.
  return v & 0xFFFFFFu;
}

bool PngRenderer::save(const std::string& path, std::string* error) const {
  if (!ok()) {
    if (error != nullptr) *error = error_;
    return false;
  }
  const int w = surface_->w;
  const int h = surface_->h;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    uint8_t* dst = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    for (int x = 0; x < w; ++x) {
      const uint32_t v = pixel(x, y);
      // 0x1B2330 becomes the bytes 0x1B, 0x23, 0x30; the casts drop the higher bits.
      dst[3 * x] = static_cast<uint8_t>(v >> 16);
      dst[3 * x + 1] = static_cast<uint8_t>(v >> 8);
      dst[3 * x + 2] = static_cast<uint8_t>(v);
    }
  }
  return write_rgb_png(rgb.data(), w, h, static_cast<size_t>(w) * 3, path, error);
}

bool write_rgb_png(const uint8_t* rgb, int width, int height, size_t stride, const std::string& path,
                   std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "cannot write " + path + ": " + why;
    return false;
  };
  png_image image;
  // libpng's simplified API expects a zeroed structure with the version set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // libpng counts the stride in components; with one byte for each, that equals the bytes in a
  // row.
  const auto row_stride = static_cast<png_int_32>(stride);
  std::vector<uint8_t> encoded;
  // This first call gets no buffer and just finds the encoded size; the second one writes into a
  // buffer of that size.
  bool encoded_ok = png_image_write_get_memory_size(image, size, 0, rgb, row_stride, nullptr) != 0;
  if (encoded_ok) {
    encoded.resize(size);
    encoded_ok = png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb, row_stride, nullptr) != 0;
  }
  const std::string encoder_message = image.message;
  png_image_free(&image);
  // The message is looked at only on failure, because libpng can also leave a warning there after
  // a success.
  if (!encoded_ok) return fail(!encoder_message.empty() ? encoder_message : "the PNG encoder failed");
  std::string why;
  const std::string_view bytes(reinterpret_cast<const char*>(encoded.data()), size);
  // The file is replaced only once the whole image is encoded, so an encoding failure leaves an
  // existing file as it was.
  if (!platform::replace_plain_file(path, bytes, 0644, &why)) return fail(why);
  return true;
}

bool write_png(const std::vector<DrawOp>& ops, const std::string& path, std::string* error) {
  // The ground is the one the composer puts under the canvas, so parts the ops leave unpainted get
  // the window's colour.
  PngRenderer png(canvas_ground);
  if (!png.ok()) {
    if (error != nullptr) *error = png.error();
    return false;
  }
  png.render(ops);
  return png.save(path, error);
}

}  // namespace platform::sdl
