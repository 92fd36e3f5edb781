// The yardstick, and what the stand-in itself costs. Speed is judged as a ratio to `NameLookupFloor`.
#include <fmt/core.h>

#include <unordered_map>

#include "bench_game.h"

namespace vorn {
namespace {

// The least that a by-name repaint of 150 rows of 15 widgets can cost.
void NameLookupFloor(benchmark::State& state) {
  constexpr int kRows = 150, kWidgets = 15;
  std::vector<std::string> rows, suffixes;
  for (int row = 1; row <= kRows; ++row) rows.push_back(fmt::format("ShareBtn{}", row));
  for (int widget = 0; widget < kWidgets; ++widget) {
    suffixes.push_back(fmt::format("SlidingFrameContentRow{:02}", widget));
  }
  std::unordered_map<std::string, std::string> texts;
  for (const std::string& row : rows) {
    for (const std::string& suffix : suffixes) texts[row + suffix];
  }
  for ([[maybe_unused]] auto round : state) {
    for (const std::string& row : rows) {
      for (const std::string& suffix : suffixes) texts.find(row + suffix)->second = "short text";
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(NameLookupFloor);

void Startup(benchmark::State& state) {
  std::optional<app::Game> game;
  for ([[maybe_unused]] auto round : state) {
    game.emplace(standin::MachineOptions{});
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(Startup);

void IdleTick(benchmark::State& state) {
  BenchGame game(state, "start lobby");
  for ([[maybe_unused]] auto round : state) game.machine().advance(standin::kStepSeconds);
}
BENCHMARK(IdleTick);

}  // namespace
}  // namespace vorn
