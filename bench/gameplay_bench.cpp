// What it costs the world to reach a callback by name.
#include "bench_game.h"

namespace vorn {
namespace {

// The name is too long for a short string, so a copy of it would show as an allocation's time.
void CallbackDispatch(benchmark::State& state) {
  constexpr int kCalls = 2250;
  BenchGame game(state, "start world");
  for ([[maybe_unused]] auto round : state) {
    for (int buff = 0; buff < kCalls; ++buff) {
      std::optional<Value> applicable = game.registry().call("F3107_IsPotionApplicable", buff);
      benchmark::DoNotOptimize(applicable);
    }
  }
}
BENCHMARK(CallbackDispatch);

}  // namespace
}  // namespace vorn
