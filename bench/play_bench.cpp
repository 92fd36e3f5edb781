// What a world costs while nothing is drawn.
#include "bench_game.h"
#include "host/player_attrib.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"

namespace vorn {
namespace {

// Steps with the whole HUD shown: a full buff strip, a match, and an instance map with its boss. The world
// also has so many cows, on every other cell of a square round the player.
void PlayTicks(benchmark::State& state, int cows) {
  constexpr BuffId kBuffs[] = {1, 2, 3, 61, 62};
  constexpr MobId kCow = 3401;
  BenchGame game(state, "start world\ncall Standin_StartMatch 100000000\ncall Standin_EnterMap 1");
  const int side = static_cast<int>(std::ceil(std::sqrt(cows)));
  for (int cow = 0; cow < cows; ++cow) {
    game.machine().get<standin::Actors>().spawn(
        kCow, {2 * (cow % side - side / 2), standin::kGroundY + 1, 2 * (cow / side - side / 2)});
  }
  for ([[maybe_unused]] auto round : state) {
    if (MainPlayerAttrib->getBuffNum() < std::ssize(kBuffs)) {
      state.PauseTiming();
      for (const BuffId buff : kBuffs) MainPlayerAttrib->addBuff(buff, 1);
      state.ResumeTiming();
    }
    game.machine().advance(standin::kStepSeconds);
  }
}

void PlayTick(benchmark::State& state) { PlayTicks(state, 0); }
BENCHMARK(PlayTick);

void CrowdTick(benchmark::State& state) { PlayTicks(state, 20'000); }
BENCHMARK(CrowdTick);

}  // namespace
}  // namespace vorn
