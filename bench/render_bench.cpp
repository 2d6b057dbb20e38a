// Playing one start-screen display list back into the PNG renderer.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/display_list.h"
#include "platform/sdl/png_shot.h"

namespace {

void shadowed(platform::DisplayList& list, double x, double y, const char* text, int font, int halign) {
  list.set_font(font);
  list.set_halign(halign);
  list.set_colour(0x000000);
  list.draw_text(x - 1, y - 1, text);
  list.set_colour(0xFFFFFF);
  list.draw_text(x, y, text);
}

// The ops of the start screen with the bar full.
platform::DisplayList start_screen() {
  platform::DisplayList list;
  list.set_alpha(1);
  list.set_colour(0x000000);
  list.fill_rect(0, 0, 1280, 720);
  list.draw_sprite(platform::Sprite::logo, 0, 640, 160, 1, 1);
  list.set_colour(0x2B5C8A);
  list.fill_rect(340, 400, 940, 500);
  shadowed(list, 350, 400, "Validating game resources...", 1, platform::halign_left);
  shadowed(list, 940, 400, "maker.example", 1, platform::halign_right);
  list.set_colour(0x173450);
  list.fill_rect(400, 450, 880, 480);
  list.set_colour(0x7FC4FF);
  for (int k = 0; k < 20; ++k) list.fill_rect(400 + 24 * k, 452, 424 + 24 * k, 478);
  list.set_alpha(0.5);
  list.set_colour(0x000000);
  list.fill_rect(0, 640, 1020, 720);
  list.set_alpha(1);
  shadowed(list, 20, 690, "Content is being used under CC BY-NC-SA 3.0", 3, platform::halign_left);
  return list;
}

// Every text rendered anew (the first frame's cost).
void BM_StartScreenColdTexts(benchmark::State& state) {
  const platform::DisplayList list = start_screen();
  platform::sdl::PngRenderer png;
  png.render(list.ops());  // the logo's texture is made once
  for (auto _ : state) {
    png.player()->clear_text_cache();
    png.render(list.ops());
  }
}
BENCHMARK(BM_StartScreenColdTexts)->Unit(benchmark::kMicrosecond);

// The same list again: every text from the cache.
void BM_StartScreenWarm(benchmark::State& state) {
  const platform::DisplayList list = start_screen();
  platform::sdl::PngRenderer png;
  png.render(list.ops());
  for (auto _ : state) png.render(list.ops());
}
BENCHMARK(BM_StartScreenWarm)->Unit(benchmark::kMicrosecond);

// A whole shot: a fresh renderer, the playback and the PNG file.
void BM_StartScreenShot(benchmark::State& state) {
  const platform::DisplayList list = start_screen();
  const std::string path = "/tmp/render_bench_shot.png";
  std::string error;
  for (auto _ : state) {
    if (!platform::sdl::write_png(list.ops(), path, &error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_StartScreenShot)->Unit(benchmark::kMillisecond);

}  // namespace
