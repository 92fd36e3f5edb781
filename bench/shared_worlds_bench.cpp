// The shared-world browser's repaint, which is to stay within 1.25 times `NameLookupFloor`.
#include "bench_game.h"
#include "standin/services/archives/shared_worlds.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"

namespace vorn {
namespace {

// All 150 rows from the host's list. Two lists take turns, so that each row's texts change every time.
void SharedWorldList(benchmark::State& state) {
  BenchGame game(state, "start lobby\ntap LobbyFrameArchiveFrameDownBtn\nwait 1");
  std::vector<WorldDesc>& watched = game.machine().get<standin::SharedWorldService>().watched();
  std::vector<WorldDesc> other = watched;
  for (WorldDesc& world : other) {
    world.worldname += "二";
    world.fileSize *= 2;
    world.creditfloat -= 1;
    ++world.downloadNum;
  }
  for ([[maybe_unused]] auto round : state) {
    watched.swap(other);
    mobile::UpdateWatchOw();
  }
}
BENCHMARK(SharedWorldList);

}  // namespace
}  // namespace vorn
