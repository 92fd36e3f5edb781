/*
 * Runs the boss's map: each tick it first moves a player who has entered a portal, then spawns,
 * watches or dismisses the boss by the map that results. The boss is known by its serial, not by a
 * pointer, so it can be saved, and a serial that no longer finds a mob means defeat. Progress is
 * kept in `visit_`, which loadWorld() resets.
 */
#include "standin/services/world/lair.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/player_body.h"

namespace vorn::standin {
namespace {

constexpr int kLairMap = 1;
constexpr MobId kBoss = 3502;
constexpr int kBossDistance = 5;  // cells east of where the player arrives
// Measured in a straight line over the ground: 1 cell off on both axes is about 1.41 and counts, 2
// and 1 is about 2.24 and doesn't.
constexpr int kFoundWithin = 2;

constexpr int kFindMission = 1;
constexpr int kDefeatMission = 2;

}  // namespace

void Lair::start() {
  player_ = &machine().get<PlayerBody>();
  machine().registry().expose("Standin_HurtBoss", [this](int damage) {
    if (WorldMob* mob = boss()) mob->hurt(damage);
  });
}

void Lair::tick(double /*seconds*/) {
  if (!CurWorld) return;
  usePortal();
  if (CurWorld->getCurMapID() != kLairMap) return dismissBoss();
  // Without this a defeated boss would be reported again on every tick.
  if (visit_.defeated) return;
  if (bossSerial_ == 0) {
    const BlockPos cell = player_->cell();
    const BlockPos den = machine().get<BlockWorld>().standingCell(cell.x + kBossDistance, cell.z);
    bossSerial_ = machine().get<Actors>().spawn(kBoss, den)->state().serial;
  }
  watchBoss();
}

void Lair::loadWorld(const Json& saved) {
  bossSerial_ = SavedValue(saved, "boss", 0, kCounters);
  // Starting from the player's cell keeps a world that was saved on a portal from switching maps
  // at once.
  visit_ = {.lastCell = player_->cell()};
}

void Lair::saveWorld(Json& saved) { saved["boss"] = bossSerial_; }

WorldMob* Lair::boss() const {
  return bossSerial_ != 0 ? machine().get<Actors>().mobWithSerial(bossSerial_) : nullptr;
}

void Lair::usePortal() {
  const BlockPos cell = player_->cell();
  // The exchange runs on every tick, so a portal works only on entering its cell. Otherwise a
  // player standing in it would switch maps each tick.
  if (std::exchange(visit_.lastCell, cell) == cell || CurWorld->getBlockID(cell) != BLOCK_PORTAL) return;
  machine().get<BlockWorld>().enterMap(CurWorld->getCurMapID() == 0 ? kLairMap : 0);
}

void Lair::watchBoss() {
  WorldMob* mob = boss();
  // Rounded up, so a living boss with 0.4 left shows 1, not 0.
  const int hp = mob ? static_cast<int>(std::ceil(mob->getHP())) : kNoBoss;
  // Must be read before reportHp() overwrites the old value. At first that is -1, so a fresh boss
  // doesn't seem wounded; a vanished one does, so a boss killed unfound completes both missions.
  const bool wounded = hp < visit_.reportedHp;
  reportHp(hp);

  const BlockPos cell = player_->cell();
  const bool near =
      mob && std::hypot(mob->state().cell.x - cell.x, mob->state().cell.z - cell.z) <= kFoundWithin;
  if (!visit_.found && (near || wounded)) {
    visit_.found = true;
    machine().post(GIE_MISSION_COMPLETE, {.mission = {kFindMission}});
    machine().post(GIE_GAME_DIALOGUE, {.dialogue = {"是谁吵醒了我？"}});
  } else if (mob && wounded) {
    machine().post(GIE_GAME_DIALOGUE, {.dialogue = {"就这点力气吗？"}});
  }
  if (mob) return;
  visit_.defeated = true;
  machine().post(GIE_MISSION_COMPLETE, {.mission = {kDefeatMission}});
}

// All maps share one ground, so the boss has to go when the player does.
void Lair::dismissBoss() {
  // Killed off the map, where watchBoss() doesn't run, so this doesn't count as a defeat.
  if (WorldMob* mob = boss()) mob->hurt(mob->getMaxHP());
  bossSerial_ = 0;
  reportHp(kNoBoss);
}

void Lair::reportHp(int hp) {
  // Posts changes only, so it can be called on every tick.
  if (std::exchange(visit_.reportedHp, hp) != hp)
    machine().post(GIE_UPDATE_BOSS_STATE, {.bossstate = {hp, kBoss}});
}

}  // namespace vorn::standin
