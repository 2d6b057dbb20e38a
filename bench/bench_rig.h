// The rig the benchmarks share: the scripted platform with settings that
// keep nothing, a frame helper that advances its clock, steps a Controller
// and draws into the display list, and a Controller taken to the browser
// screen.
#pragma once

#include <benchmark/benchmark.h>

#include "browser/controller.h"
#include "platform/scripted.h"

namespace bench {

class NoSettings final : public platform::Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return true; }
};

inline constexpr double frame_ms = 16.6667;

// The platform alone: a benchmark makes its own Controllers on it.
struct PlatformRig {
  NoSettings settings;
  platform::ScriptedPlatform platform{settings, nullptr};
  platform::Services services = platform.services();
};

// One frame: the clock moves on by advance_ms, the Controller steps and
// draws into a cleared display list.
inline void frame(platform::ScriptedPlatform& platform, browser::Controller& c, double advance_ms = frame_ms) {
  platform.clock.ms += advance_ms;
  c.step();
  platform.canvas.clear();
  c.draw();
}

// The platform and one Controller on it.
struct Rig : PlatformRig {
  browser::Controller c{services};

  void frame() { bench::frame(platform, c); }

  // Whether the browser screen takes input and the first listing has ended.
  bool on_browser() const {
    return c.game_start == 1 && c.game_state_change == 0 && c.game_state_cFade == 0 && c.is_loading_show == 0;
  }
  // To the first input frame of the browser screen, the listing ended.
  void to_browser() {
    for (int k = 0; k < 2000 && !on_browser(); ++k) frame();
  }
};

// Each iteration one frame; the display list's length as the "ops" counter.
inline void run_frames(benchmark::State& state, Rig& rig) {
  for (auto _ : state) {
    rig.frame();
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
  state.counters["ops"] = static_cast<double>(rig.platform.canvas.ops().size());
}

}  // namespace bench
