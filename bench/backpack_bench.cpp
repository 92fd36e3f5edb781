// The pack page with every slot full: repainting its frames, and drawing it.
#include <fmt/core.h>

#include "bench_game.h"
#include "host/grids.h"
#include "standin/display/display.h"

namespace vorn {
namespace {

// Stacks of different blocks, between worn and enchanted tools.
std::string FullPackScript() {
  std::string script = "start world\n";
  for (GridIndex grid = 0; grid < kBackpackGridCount; ++grid) {
    if (grid % 6 != 0) {
      script += fmt::format("call Standin_SetGrid {} {} {}\n", grid, 200 + grid, 2 * grid);
      continue;
    }
    script += fmt::format("call Standin_SetGrid {0} {1} 1\ncall Standin_SetDurability {0} 20\n", grid,
                          11011 + grid / 6);
    script += fmt::format("call Standin_Enchant {} 601\n", grid);
  }
  return script + "give 12502 384\ntap PlayMainFrameBackpack\nexpect BackpackFramePackFrame shown";
}

void BackpackRepaint(benchmark::State& state) {
  BenchGame game(state, FullPackScript());
  EventBody allGrids;
  allGrids.backpack.grid_index = kNoGrid;
  for ([[maybe_unused]] auto round : state) {
    game.machine().post(GE_BACKPACK_CHANGE, allGrids);
    game.machine().settle();
  }
}
BENCHMARK(BackpackRepaint);

void DrawBackpack(benchmark::State& state) {
  BenchGame game(state, FullPackScript());
  const auto draw = [&] { return game.machine().display().draw(game.machine().toolkit(), 1280, 720); };
  draw();  // warms the caches
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(draw());
}
BENCHMARK(DrawBackpack);

}  // namespace
}  // namespace vorn
