/*
 * Moves the player through the world and keeps the mount with them. Script calls, steps and flight
 * all change the position through moveTo(), which carries the mount along and touches the block
 * world. Each tick first drops a mount that has vanished, then climbs or sinks, then settles the
 * player on the ground, and last tells PlayerVitals whether the head is in liquid. The mount is
 * held as a serial and looked up in Actors when needed, so that service has to be loaded before
 * this one.
 */
#include "standin/services/world/player_body.h"

#include <nlohmann/json.hpp>

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/player_vitals.h"
#include "standin/services/world/world_defs.h"

namespace vorn::standin {
namespace {

constexpr double kSecondsPerStep = 0.2;
constexpr int kHighestStep = 1;  // blocks

}  // namespace

void PlayerBody::start() {
  Registry& registry = machine().registry();
  registry.expose("Standin_MovePlayer", [this](int x, int z) {
    if (CurMainPlayer) moveTo(machine().get<BlockWorld>().standingCell(x, z));
  });
  registry.expose("Standin_Mount", [this](MobId kind) {
    Offer(machine().get<WorldDefs>().mob(kind), fmt::format("there is no mob {}", kind));
    if (!CurMainPlayer) return;
    if (WorldMob* mob = machine().get<Actors>().spawn(kind, cell())) mount(*mob);
  });
  registry.expose("Standin_ChargeMount", [this](int charge) {
    if (WorldMob* mob = mountMob()) mob->edit().charge = charge;
    machine().post(GE_PLAYERATTR_CHANGE);
  });
}

void PlayerBody::tick(double seconds) {
  if (!CurMainPlayer) return;
  // The serial outlives its mob. Dismounting clears it and posts the events that a rider's own
  // dismount would.
  if (state_.mount != 0 && !mountMob()) dismountActor();
  if (state_.flying && state_.moveUp != 0) climb(seconds);

  BlockWorld& world = machine().get<BlockWorld>();
  const BlockPos footing = world.standingCell(state_.cell.x, state_.cell.z);
  // On foot any change of footing moves the player, so they drop when the block below is dug away.
  // In flight they are only pushed up: at height 9 over a footing of 7 they stay, over a footing
  // of 10 they rise.
  if (state_.flying ? footing.y > state_.cell.y : footing != state_.cell) moveTo(footing);
  // Comes after the moves, so breath is judged where the player ended up. The cell above the feet
  // counts, so liquid one cell deep drowns nobody.
  machine().get<PlayerVitals>().setSubmerged(world.isBlockLiquid(Above(state_.cell)));
}

// Sinking onto the ground ends the flight.
void PlayerBody::climb(double seconds) {
  state_.climbSeconds += seconds;
  if (state_.climbSeconds < kSecondsPerStep) return;
  // The remainder is dropped, so one call climbs one step at most: a tick of 0.25 seconds moves
  // one step and loses 0.05.
  state_.climbSeconds = 0;
  const BlockPos next = state_.cell + BlockPos{.y = state_.moveUp};
  // With footing at 8, sinking from 8 to 7 ends the flight and leaves the player at 8.
  if (next.y < machine().get<BlockWorld>().standingCell(next.x, next.z).y) return setFlying(false);
  if (next.y < kWorldHeight) moveTo(next);
}

void PlayerBody::loadWorld(const Json& saved) {
  const Json& body = SavedObject(saved, "body");
  // Replaces the whole state, so flying, sneaking and tracing start from their defaults.
  state_ = {.cell = {SavedValue(body, "x", kHome.x, kCells), SavedValue(body, "y", kHome.y, kHeights),
                     SavedValue(body, "z", kHome.z, kCells)},
            .facing = SavedValue(body, "facing", DIR_NEG_Z, kFacings),
            .mount = SavedValue(body, "mount", 0, kCounters)};
  // The mount is one of the world's mobs, which are read before.
  if (state_.mount != 0 && !machine().get<Actors>().mobWithSerial(state_.mount)) {
    // The fallback is 0, so any other serial came from the save and body is sure to have the key.
    RefuseValue(body.at("mount"), fmt::format("there is no mob with serial {}", state_.mount));
  }
  CurMainPlayer = this;
}

void PlayerBody::saveWorld(Json& saved) {
  saved["body"] = {{"x", state_.cell.x},
                   {"y", state_.cell.y},
                   {"z", state_.cell.z},
                   {"facing", state_.facing},
                   {"mount", state_.mount}};
}

Uin PlayerBody::getUin() {
  VORN_CALL();
  return machine().account().value_or(0);
}

void PlayerBody::starConvert(int stars) {
  VORN_VOID_CALL(stars);
  machine().get<PlayerVitals>().addExp(stars * EXP_STAR_RATIO);
}

void PlayerBody::changeGameMode() {
  VORN_VOID_CALL();
  // A reference, so the assignment below changes the world's own record.
  WorldType& type = machine().world()->type;
  if (!IsCreativeType(type)) return;
  type = type == WorldType::Creative ? WorldType::CreateRun : WorldType::Creative;
  machine().changed();
  machine().post(GE_TOGGLE_GAMEMODE);
}

// A placed block faces the player.
Direction PlayerBody::getCurPlaceDir() {
  VORN_CALL();
  // Flipping the lowest bit swaps 0 with 1 and 2 with 3. This turns a direction round only while
  // opposite directions are numbered in such pairs.
  return static_cast<Direction>(state_.facing ^ 1);
}

void PlayerBody::setFlying(bool flying) {
  VORN_VOID_CALL(flying);
  if (flying == state_.flying) return;
  state_.flying = flying;
  state_.moveUp = 0;
  // Taking off lifts the player one cell. Landing moves nothing here; the next tick() settles them
  // on the ground.
  if (flying) moveTo(Above(state_.cell));
  machine().post(GIE_FLYMODE_CHANGE);
}

void PlayerBody::setMoveUp(int direction) {
  VORN_VOID_CALL(direction);
  state_.moveUp = direction;
}

void PlayerBody::cancelMoveUp(int direction) {
  VORN_VOID_CALL(direction);
  // A newer direction survives the release of an older one: after setMoveUp(1) and setMoveUp(-1),
  // cancelMoveUp(1) leaves the player sinking.
  if (state_.moveUp == direction) state_.moveUp = 0;
}

void PlayerBody::setSneaking(bool sneaking) {
  VORN_VOID_CALL(sneaking);
  state_.sneaking = sneaking;
}

void PlayerBody::teleportHome() {
  VORN_VOID_CALL();
  moveTo(machine().get<BlockWorld>().standingCell(kHome.x, kHome.z));
}

void PlayerBody::setUIHide(bool hidden, bool forMap) {
  VORN_VOID_CALL(hidden, forMap);
  state_.uiHidden = hidden;
  if (machine().options().desktop) machine().post(GE_HIDE_UI, {.uiHide = {hidden}});
  machine().get<BlockWorld>().touch();
}

bool PlayerBody::beginTraceBlock(BlockId block) {
  VORN_CALL(block);
  BlockWorld& world = machine().get<BlockWorld>();
  // A failed search leaves an earlier trace as it was.
  if (!world.nearestVisible(block, state_.cell)) return false;
  state_.traced = block;
  world.touch();
  return true;
}

void PlayerBody::endTrace() {
  state_.traced = 0;
  machine().get<BlockWorld>().touch();
}

WorldMob* PlayerBody::mountMob() { return machine().get<Actors>().mobWithSerial(state_.mount); }
Mob* PlayerBody::getRidingHorse() {
  VORN_CALL();
  return mountMob();
}

void PlayerBody::mount(WorldMob& mob) {
  setFlying(false);
  state_.mount = mob.state().serial;
  moveTo(mob.state().cell);
  // Sends at least 1, even for a mob whose ride type is 0, while dismountActor() posts this event
  // without a value.
  machine().post(GIE_RIDING_CHANGE, {.ridingchange = {std::max(mob.traits().rideType, 1)}});
}

void PlayerBody::dismountActor() {
  VORN_VOID_CALL();
  // Must come before the serial is cleared, as mountMob() finds the mob by it.
  if (WorldMob* mob = mountMob()) mob->edit().charge = 0;
  // From here mountMob() finds nothing, so the step below moves the player alone and the mob stays
  // behind. If all four sides are blocked, the player stays in the mob's cell.
  if (std::exchange(state_.mount, 0) == 0) return;
  for (const Direction side : {DIR_NEG_X, DIR_POS_X, DIR_POS_Z, DIR_NEG_Z}) {
    if (step(side)) break;
  }
  machine().post(GIE_RIDING_CHANGE);
  machine().post(GE_PLAYERATTR_CHANGE);
}

// Gives 0.1 seconds mounted or flying, 0.4 sneaking and 0.2 otherwise. Riding and flying win over
// sneaking.
double PlayerBody::secondsPerStep() {
  if (isMounting() || state_.flying) return kSecondsPerStep / 2;
  return state_.sneaking ? kSecondsPerStep * 2 : kSecondsPerStep;
}

void PlayerBody::face(Direction facing) {
  if (std::exchange(state_.facing, facing) != facing) machine().get<BlockWorld>().touch();
}

bool PlayerBody::step(Direction direction) {
  BlockWorld& world = machine().get<BlockWorld>();
  const BlockPos next = NeighborBlock(state_.cell, direction);
  const BlockPos footing = world.standingCell(next.x, next.z);
  // A flier keeps their height over lower ground and isn't stopped by mobs. Where the ground is
  // higher, the rules for walking below apply.
  if (state_.flying && footing.y <= next.y) {
    moveTo(next);
    return true;
  }
  const bool furniture = world.traitsAt(Below(footing)).shape == BlockShape::Furniture;
  // From height 7 a footing of 8 can be climbed and 9 can't, while a drop may be of any depth.
  // Furniture can't be stood on.
  if (furniture || footing.y > next.y + kHighestStep || machine().get<Actors>().mobAt(next.x, next.z)) {
    return false;
  }
  moveTo(footing);
  return true;
}

void PlayerBody::moveTo(BlockPos cell) {
  state_.cell = cell;
  // The mount shares the player's cell, so it has to follow each move.
  if (WorldMob* mob = mountMob()) mob->edit().cell = cell;
  machine().get<BlockWorld>().touch();
}

}  // namespace vorn::standin
