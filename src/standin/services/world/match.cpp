/*
 * Runs a timed match between two teams and posts its stage and tick count as events. begin() deals
 * out the teams, clears the counters and enters Running; tick() then turns elapsed time into whole
 * ticks, hands out random kills and enters Over when the time is up. stage_ is empty until a match
 * has begun, and while it is empty nothing is counted or reported.
 */
#include "standin/services/world/match.h"

#include <limits>

#include "host/platform.h"
#include "standin/choices.h"
#include "standin/services/rooms/room_players.h"
#include "standin/services/world/block_world.h"

namespace vorn::standin {
namespace {

constexpr int kTicksPerKill = 20 * kTicksPerSecond;

// They fill a room in which the player would be alone.
constexpr Uin kSparringPartners[] = {200001, 200002, 200003};

}  // namespace

void Match::start() {
  Registry& registry = machine().registry();
  registry.expose("Standin_StartMatch", [this](int seconds) {
    // begin() dereferences CurWorld, so outside a world the call does nothing. Zero or negative
    // seconds give the usual 600.
    if (CurWorld) begin(seconds > 0 ? seconds : kUsualSeconds);
  });
  registry.expose("Standin_EndMatch", [this] {
    if (stage_ == MatchStage::Running) enter(MatchStage::Over);
  });
  // The other players count from 0, and -1 is the local one.
  registry.expose("Standin_SetKills",
                  [this](Within<int, Range{-1, std::numeric_limits<int>::max()}> index, int team, int kills) {
                    if (PlayerBriefInfo* player = machine().get<RoomPlayerService>().player(index)) {
                      player->teamid = team;
                      player->cgamevar[kKillsCounter] = kills;
                    }
                  });
}

void Match::begin(int seconds) {
  auto& room = machine().get<RoomPlayerService>();
  if (room.getNumPlayerBriefInfo() == 0) {
    for (const Uin partner : kSparringPartners) room.join(partner);
  }
  for (int i = kLocalPlayer; i < room.getNumPlayerBriefInfo(); ++i) {
    // In C++ -1 % 2 is -1, not 0, so the local player at -1 goes red; then 0 goes blue, 1 red and
    // 2 blue.
    room.player(i)->teamid = i % 2 == 0 ? kBlueTeam : kRedTeam;
    room.player(i)->cgamevar = {};
  }
  seconds_ = seconds;
  if (!CurWorld->isCustomGame()) {
    machine().get<BlockWorld>().setCustomGame(true);
    machine().post(GE_TOGGLE_GAMEMODE);
  }
  enter(MatchStage::Running);
}

void Match::tick(double seconds) {
  if (!stage_) return;
  for (int ticks = clock_.add(seconds); ticks > 0; --ticks) {
    // Passes once per second of ticks. The count goes on after the match is over, so Over is
    // reported every second too.
    if (++ticks_ % kTicksPerSecond != 0) continue;
    const bool running = stage_ == MatchStage::Running;
    // Returns at once because enter() has zeroed ticks_ and sent its own report; ticks left in
    // this step are dropped.
    if (running && ticks_ / kTicksPerSecond >= seconds_) return enter(MatchStage::Over);
    if (running && ticks_ % kTicksPerKill == 0) letSomebodyScore();
    report();
  }
}

void Match::onWorldClosed() {
  stage_.reset();
  seconds_ = kUsualSeconds;
}

void Match::enter(MatchStage stage) {
  stage_ = stage;
  ticks_ = 0;
  report();
}

void Match::letSomebodyScore() {
  auto& room = machine().get<RoomPlayerService>();
  const int others = room.getNumPlayerBriefInfo();
  // With nobody else in the room the range from 0 to others - 1 would be empty.
  if (others == 0) return;
  // A counter stays at its greatest.
  int& kills = room.player(Platform->randomInt(0, others - 1))->cgamevar[kKillsCounter];
  if (kills < std::numeric_limits<int>::max()) ++kills;
}

// Dereferences stage_, so callers must have set it: enter() does so first, and tick() leaves early
// without it.
void Match::report() { machine().post(GE_CUSTOMGAME_STAGE, {.cgstage = {*stage_, ticks_}}); }

}  // namespace vorn::standin
