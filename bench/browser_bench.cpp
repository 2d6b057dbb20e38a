// One frame's step plus drawing into the display list on the browser
// screen: with a full page of tiles and no listing, and while a listing with
// a term runs.

#include "bench/bench_rig.h"
#include "browser/search.h"

namespace {

// The shared rig, and a search for a term through the Search button's dialog.
struct Rig : bench::Rig {
  void search(const std::string& term) {
    browser::enter_search(c, 0);
    c.on_dialog_answer(platform::DialogAnswer{platform.dialog.latest_id, true, term});
  }
};

void BM_BrowserFrameFullPage(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  bench::run_frames(state, rig);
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
