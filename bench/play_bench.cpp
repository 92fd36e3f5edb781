// What a world costs while nothing is drawn.
#include "bench_game.h"
#include "host/player_attrib.h"

namespace vorn {
namespace {

// One step with the whole HUD shown: a full buff strip, a match, and an instance map with its boss.
void PlayTick(benchmark::State& state) {
  constexpr BuffId kBuffs[] = {1, 2, 3, 61, 62};
  BenchGame game(state, "start world\ncall Standin_StartMatch 100000000\ncall Standin_EnterMap 1");
  for ([[maybe_unused]] auto round : state) {
    if (MainPlayerAttrib->getBuffNum() < std::ssize(kBuffs)) {
      state.PauseTiming();
      for (const BuffId buff : kBuffs) MainPlayerAttrib->addBuff(buff, 1);
      state.ResumeTiming();
    }
    game.machine().advance(standin::kStepSeconds);
  }
}
BENCHMARK(PlayTick);

}  // namespace
}  // namespace vorn
