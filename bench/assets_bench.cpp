// The cost of the icons: one page of 21 tiles drawn from a fresh sprite bank
// (every icon made), the same page again (all kept), and one icon alone.

#include <benchmark/benchmark.h>

#include "assets/sprites.h"

namespace {

constexpr int page_tiles = 21;
constexpr int page_first_frame = 50 * page_tiles;

void BM_IconPageFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    assets::SpriteBank bank;
    for (int k = 0; k < page_tiles; ++k) benchmark::DoNotOptimize(bank.frame(platform::Sprite::item, page_first_frame + k).rgba.data());
  }
  state.SetItemsProcessed(state.iterations() * page_tiles);
}
BENCHMARK(BM_IconPageFirstTime);

void BM_IconPageCached(benchmark::State& state) {
  assets::SpriteBank bank;
  for (int k = 0; k < page_tiles; ++k) bank.frame(platform::Sprite::item, page_first_frame + k);
  for (auto _ : state)
    for (int k = 0; k < page_tiles; ++k) benchmark::DoNotOptimize(bank.frame(platform::Sprite::item, page_first_frame + k).rgba.data());
  state.SetItemsProcessed(state.iterations() * page_tiles);
}
BENCHMARK(BM_IconPageCached);

void BM_OneItemIcon(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(assets::make_frame(platform::Sprite::item, frame).rgba.data());
    frame = (frame + 97) % assets::frame_count(platform::Sprite::item);
  }
}
BENCHMARK(BM_OneItemIcon);

}  // namespace
