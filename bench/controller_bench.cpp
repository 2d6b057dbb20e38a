// The Controller's creation, and one frame's step plus drawing into the
// display list on the start screen and just after the switch.

#include "bench/bench_rig.h"

namespace {

using Rig = bench::PlatformRig;
using bench::frame;

void BM_Creation(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    browser::Controller c(rig.services);
    benchmark::DoNotOptimize(&c);
  }
}
BENCHMARK(BM_Creation)->Unit(benchmark::kMicrosecond);

void BM_FrameOnStartScreen(benchmark::State& state) {
  Rig rig;
  browser::Controller c(rig.services);
  for (auto _ : state) {
    frame(rig.platform, c, 0);  // the clock stands still: the start screen stays up
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
}
BENCHMARK(BM_FrameOnStartScreen);

void BM_FrameAfterTheSwitch(benchmark::State& state) {
  Rig rig;
  browser::Controller c(rig.services);
  while (c.game_state == 0) frame(rig.platform, c);
  for (auto _ : state) {
    frame(rig.platform, c);
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
}
BENCHMARK(BM_FrameAfterTheSwitch);

}  // namespace
