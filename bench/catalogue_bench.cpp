// The cost of the catalogue fill as the creation runs it: a table of
// item_count + 1 records, then gen_item_list.

#include <benchmark/benchmark.h>

#include "catalogue/gen_item_list.h"
#include "catalogue/item_table.h"

namespace {

void BM_CatalogueFill(benchmark::State& state) {
  for (auto _ : state) {
    catalogue::ItemTable item_list(catalogue::item_count + 1);
    catalogue::gen_item_list(item_list);
    benchmark::DoNotOptimize(item_list.get(catalogue::item_count, catalogue::usedfor).data());
  }
}
BENCHMARK(BM_CatalogueFill);

// The fill alone, into a table made once.
void BM_CatalogueFillOnly(benchmark::State& state) {
  catalogue::ItemTable item_list(catalogue::item_count + 1);
  for (auto _ : state) {
    catalogue::gen_item_list(item_list);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CatalogueFillOnly);

}  // namespace
