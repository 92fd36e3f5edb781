/*
 * Moves the tutorial on when the player does what a lesson asks, and keeps each lesson possible.
 * Deeds observed through Interaction are matched against kWorldSteps, and a match stores the next
 * task with the account. Each tick compares the same task number with kNeeds and replaces whatever
 * the player lacks. Outside the tutorial world the task reads as 0, which matches neither table.
 */
#include "standin/services/world/tutorial.h"

#include <cstdlib>

#include "standin/machine.h"
#include "standin/services/account/accounts.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/player_body.h"

namespace vorn::standin {
namespace {

constexpr BlockId kLog = 200, kGlass = 650, kTable = 800;
constexpr ItemId kHelmet = 12201, kBread = 12502;
constexpr MobId kSparringZombie = 3102;
constexpr int kFightTask = 25;

// One lesson that ends with a deed. A deed has to match the subject too, so steps that name none
// expect 0.
struct WorldStep {
  int task;
  std::string_view key;
  Deed deed;
  int subject = 0;
};

constexpr WorldStep kWorldSteps[] = {
    {2, "rotationview", Deed::Turned},
    {3, "move", Deed::Moved},
    {4, "destroy", Deed::Dug, kGlass},
    {6, "lumber", Deed::Dug, kLog},
    {13, "placeCT", Deed::Placed, kTable},
    {18, "eatBread", Deed::Ate, kBread},
    {kFightTask, "killzombie", Deed::Killed, kSparringZombie},
};

// The player can throw anything away, use it up early, or walk off and lose sight of it.
enum class Where { Bags, Ground, Either };

// Both ends of the task range are included.
struct Need {
  int firstTask, lastTask;
  ItemId thing;
  Where where;
};

// Ranges may overlap: during task 13 a log is kept on the ground and a table in the bags.
constexpr Need kNeeds[] = {
    {4, 4, kGlass, Where::Ground},   {6, 15, kLog, Where::Ground},  {12, 13, kTable, Where::Bags},
    {14, 14, kTable, Where::Either}, {17, 18, kBread, Where::Bags}, {20, 23, kHelmet, Where::Bags},
};

// In cells from the player: what the HUD leaves uncovered.
constexpr int kSightAcross = 7, kSightDown = 3;
constexpr int kPropDistance = 2;

}  // namespace

void TutorialService::start() {
  machine().get<Interaction>().observeDeeds([this](Deed deed, int subject) { onDeed(deed, subject); });
}

int TutorialService::currentTask() const {
  const bool teaching = machine().world() && machine().world()->id == NewbieWorldId;
  return teaching ? machine().get<AccountService>().guideTask() : 0;
}

void TutorialService::onDeed(Deed deed, int subject) {
  for (const WorldStep& step : kWorldSteps) {
    // Only the current task can be completed, so doing a later lesson's deed early has no effect.
    if (step.task != currentTask() || step.deed != deed || step.subject != subject) continue;
    // The shortcut bar is about to appear, and has just enough room for what the lessons put on it.
    if (subject == kGlass) ClientBackpack->clearPack();
    AccountManager->setNoviceGuideState(step.key, true);
    AccountManager->setCurNoviceGuideTask(step.task + 1);
    machine().defer([this] {
      machine().registry().call("HideGuideFingerFrame");
      machine().registry().call("ShowCurNoviceGuideTask");
    });
    // One deed completes one step at most.
    return;
  }
}

void TutorialService::tick(double /*seconds*/) {
  const int task = currentTask();
  if (task == kFightTask) keepZombieNear();
  for (const Need& need : kNeeds) {
    if (task < need.firstTask || task > need.lastTask) continue;
    // Carrying the thing settles a need for Bags or Either. For Ground it has to be in sight, even
    // if the player has one.
    if (need.where != Where::Ground && carries(need.thing)) continue;
    if (need.where == Where::Bags) {
      machine().get<GridSpace>().add(Stack::Of(need.thing, 1));
    } else if (const auto cell = inSight(need.thing) ? std::nullopt : freeCellNearby()) {
      // Without a free cell nothing is written, and the next tick tries again.
      machine().get<BlockWorld>().write(*cell, {need.thing});
    }
  }
}

// It can't walk after the player, and something else may have killed it.
void TutorialService::keepZombieNear() {
  const BlockPos player = machine().get<PlayerBody>().cell();
  WorldMob* zombie = machine().get<Actors>().mobOfKind(kSparringZombie);
  // Near means inside the visible box: 7 cells across and 3 down are near, 8 across are not.
  if (zombie && std::abs(zombie->state().cell.x - player.x) <= kSightAcross &&
      std::abs(zombie->state().cell.z - player.z) <= kSightDown) {
    return;
  }
  const std::optional<BlockPos> cell = freeCellNearby();
  if (!cell) return;
  if (zombie) {
    // A zombie that is merely out of sight is moved, not replaced, so there aren't two of them.
    zombie->edit().cell = *cell;
  } else {
    machine().get<Actors>().spawn(kSparringZombie, *cell);
  }
}

bool TutorialService::carries(ItemId item) const {
  return machine().get<GridSpace>().holdings().contains(item);
}

bool TutorialService::inSight(BlockId block) const {
  const BlockPos player = machine().get<PlayerBody>().cell();
  BlockWorld& world = machine().get<BlockWorld>();
  for (int dx = -kSightAcross; dx <= kSightAcross; ++dx) {
    for (int dz = -kSightDown; dz <= kSightDown; ++dz) {
      // Looks at the top cell of each of the 15 by 7 columns, so a block with another on top of it
      // doesn't count as seen.
      if (world.getBlockID(world.topCell(player.x + dx, player.z + dz)) == block) return true;
    }
  }
  return false;
}

std::optional<BlockPos> TutorialService::freeCellNearby() const {
  const BlockPos player = machine().get<PlayerBody>().cell();
  const BlockWorld& world = machine().get<BlockWorld>();
  // Searches on the side of growing x, nearest columns first and the player's own row before its
  // neighbours. The whole area lies within what inSight() scans, so a block put here is found on
  // the next tick and not placed again.
  for (int dx = kPropDistance; dx <= kSightAcross; ++dx) {
    for (const int dz : {0, -1, 1, -2, 2}) {
      const BlockPos top = world.topCell(player.x + dx, player.z + dz);
      // A top cell above ground level means that something stands there already.
      if (top.y <= kGroundY && !machine().get<Actors>().mobAt(top.x, top.z)) return Above(top);
    }
  }
  return std::nullopt;
}

void TutorialService::playEffect(WorldPos at, std::string_view effect) {
  VORN_VOID_CALL(at.x, at.y, at.z, effect);
  // Holds a single mark, so a new effect replaces the last.
  marked_ = CellOf(at);
  machine().get<BlockWorld>().touch();
}

void TutorialService::stopEffect() {
  VORN_VOID_CALL();
  marked_.reset();
  machine().get<BlockWorld>().touch();
}

void TutorialService::addmob(MobId mob, std::string_view effect) {
  VORN_VOID_CALL(mob, effect);
  if (!machine().world()) return;
  // When no free cell is found, the mob goes straight in front of the player.
  machine().get<Actors>().spawn(mob, freeCellNearby().value_or(machine().get<PlayerBody>().cellAhead()));
}

}  // namespace vorn::standin
