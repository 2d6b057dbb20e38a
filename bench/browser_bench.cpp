// One frame's step plus drawing into the display list on the browser
// screen: with a full page of tiles and no listing, and while a listing with
// a term runs.

#include <benchmark/benchmark.h>

#include "browser/controller.h"
#include "browser/search.h"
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
  browser::Controller c{services};

  void frame() {
    platform.clock.ms += 16.6667;
    c.step();
    platform.canvas.clear();
    c.draw();
  }
  // Input frames from here on, and the first listing ended.
  void to_browser() {
    while (c.game_start != 1 || c.game_state_change != 0 || c.game_state_cFade != 0 || c.is_loading_show != 0) {
      frame();
    }
  }
  void search(const std::string& term) {
    browser::enter_search(c, 0);
    c.on_dialog_answer(platform::DialogAnswer{platform.dialog.latest_id, true, term});
  }
};

void BM_BrowserFrameFullPage(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  for (auto _ : state) {
    rig.frame();
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
  state.counters["ops"] = static_cast<double>(rig.platform.canvas.ops().size());
}
BENCHMARK(BM_BrowserFrameFullPage);

// Each iteration is one frame of the listing; it is restarted (untimed)
// whenever it ends, so every timed frame scans a batch of 30 names.
void BM_BrowserFrameListingWithTerm(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  bool flip = false;
  for (auto _ : state) {
    if (rig.c.is_loading_show == 0) {
      state.PauseTiming();
      flip = !flip;
      rig.search(flip ? "ore" : "Ore");  // a changed term restarts the listing
      state.ResumeTiming();
    }
    rig.frame();
    benchmark::DoNotOptimize(rig.platform.canvas.ops().data());
  }
}
BENCHMARK(BM_BrowserFrameListingWithTerm);

}  // namespace
