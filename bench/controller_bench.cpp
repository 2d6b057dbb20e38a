// The Controller's creation, and one frame's step plus drawing into the
// display list on the start screen and just after the switch.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "browser/controller.h"
#include "platform/scripted.h"

namespace {

class NoSettings final : public platform::Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return true; }
};

struct Rig {
  NoSettings settings;
  platform::ScriptedPlatform platform{settings, nullptr};
  platform::Services services = platform.services();
};

void frame(Rig& rig, browser::Controller& c, double advance) {
  rig.platform.clock.ms += advance;
  c.step();
  rig.platform.canvas.clear();
  c.draw();
}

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
    frame(rig, c, 0);  // the clock stands still: the start screen stays up
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
}
BENCHMARK(BM_FrameOnStartScreen);

void BM_FrameAfterTheSwitch(benchmark::State& state) {
  Rig rig;
  browser::Controller c(rig.services);
  while (c.game_state == 0) frame(rig, c, 16.6667);
  for (auto _ : state) {
    frame(rig, c, 16.6667);
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
}
BENCHMARK(BM_FrameAfterTheSwitch);

}  // namespace
