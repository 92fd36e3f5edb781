/*
 * Times one repaint of the multiplayer room list: the script opens it once, untimed, and each
 * round then posts the room event and settles.
 */
#include "bench_game.h"

namespace vorn {
namespace {

// Sixty rooms, repainted from the server's answer.
void RoomList(benchmark::State& state) {
  // The last line expects room 60, so a shorter list skips the benchmark with an error.
  BenchGame game(state, R"(start lobby
                           tap LobbyFrameMultiPlayerBtn
                           tap LobbyFrameRoomBtn
                           wait 2
                           tap RoomListBoxMoreRoomBtn
                           wait 2
                           tap RoomListBoxMoreRoomBtn
                           wait 2
                           expect RoomListBoxRoom60 shown)");
  for ([[maybe_unused]] auto round : state) {
    game.machine().post(GIE_UPDATE_ROOM);
    game.machine().settle();
  }
}
BENCHMARK(RoomList);

}  // namespace
}  // namespace vorn
