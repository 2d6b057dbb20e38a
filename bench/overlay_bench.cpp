// One frame's step plus drawing into the display list with the item overlay
// open on its heaviest pages: the recipe view with two stations and two
// ingredient rows, and the used-for view with four entries.

#include <functional>

#include "bench/bench_rig.h"
#include "browser/overlay.h"

namespace {

// The shared rig, and a search of the catalogue for an item to open.
struct Rig : bench::Rig {
  // The first item whose ">"-lists satisfy the test.
  double find(const std::function<bool(size_t pieces_ingredients, size_t pieces_stations, size_t pieces_usedfor,
                                       const std::vector<std::string_view>& ingredients)>& test) const {
    for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
      const auto ing = browser::str_explode(c.item_list.get(id, catalogue::ingredients), '>');
      const auto st = browser::str_explode(c.item_list.get(id, catalogue::stations), '>');
      const auto uf = browser::str_explode(c.item_list.get(id, catalogue::usedfor), '>');
      if (test(ing.size(), st.back().empty() ? 0 : st.size(), uf.back().empty() ? 0 : uf.size(), ing)) return id;
    }
    return 0;
  }
};

using bench::run_frames;

void BM_OverlayRecipeView(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  const double id = rig.find([](size_t ing, size_t st, size_t, const std::vector<std::string_view>& pieces) {
    return st == 2 && ing >= 4 && browser::piece_number(pieces[0]) != 0 && browser::piece_number(pieces[2]) != 0;
  });
  if (id == 0) {
    state.SkipWithError("no item with two stations and two linked pairs");
    return;
  }
  browser::open_item(rig.c, id);
  run_frames(state, rig);
}
BENCHMARK(BM_OverlayRecipeView);

void BM_OverlayUsedForView(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  const double id = rig.find([](size_t, size_t, size_t uf, const std::vector<std::string_view>&) { return uf >= 4; });
  if (id == 0) {
    state.SkipWithError("no item used for four items");
    return;
  }
  browser::open_item(rig.c, id);
  browser::toggle_view(rig.c, 0);
  run_frames(state, rig);
}
BENCHMARK(BM_OverlayUsedForView);

// For comparison: the browser screen with the overlay closed.
void BM_BrowserScreenClosed(benchmark::State& state) {
  Rig rig;
  rig.to_browser();
  run_frames(state, rig);
}
BENCHMARK(BM_BrowserScreenClosed);

}  // namespace
