// A mob's flags and AI tasks, each noted down as it is set.
#include <fmt/core.h>

#include "standin/services/world/actors.h"

namespace vorn::standin {

// Appends one line to `ai_`: the operation's name, then each argument after a space, from left to
// right. `setPathHide(2)` gives "setPathHide 2", and a bool is written as true or false. Repeated
// calls add further lines instead of replacing earlier ones. The template is defined here, so only
// this file can instantiate it.
template <class... Args>
void WorldMob::record(std::string_view operation, const Args&... arguments) {
  // The reference is good only until `ai_` grows again, so the line is finished before anything
  // else is added.
  std::string& line = ai_.emplace_back(operation);
  ((line += fmt::format(" {}", arguments)), ...);
}

void WorldMob::setImmuneToFire(bool immune) {
  VORN_VOID_CALL(immune);
  // Kept as a flag as well as a line, because `fireproof()` answers from it.
  fireproof_ = immune;
  // `__func__` is the name of the enclosing method, so this must be called from the method itself;
  // inside a lambda it would name the lambda's operator.
  record(__func__, immune);
}

void WorldMob::setGrowingAge(int ticks) {
  VORN_VOID_CALL(ticks);
  state_.growingAge = ticks;
  // Comes after the write, so that `busy()` already reflects the new age: -100 makes the mob busy
  // for a hundred ticks, 0 or more makes it an adult.
  host_.get<Actors>().notice(*this);
  record(__func__, ticks);
}

// From here on the methods change nothing but `ai_`.
void WorldMob::setAvoidWater(bool avoids) {
  VORN_VOID_CALL(avoids);
  record(__func__, avoids);
}
void WorldMob::setSunHurt(bool hurts) {
  VORN_VOID_CALL(hurts);
  record(__func__, hurts);
}
void WorldMob::setCanPassClosedWoodenDoors(bool passes) {
  VORN_VOID_CALL(passes);
  record(__func__, passes);
}
void WorldMob::setCanFly(bool flies) {
  VORN_VOID_CALL(flies);
  record(__func__, flies);
}
// The mode is noted as it comes, without a range check.
void WorldMob::setPathHide(int mode) {
  VORN_VOID_CALL(mode);
  record(__func__, mode);
}
void WorldMob::addAiTaskSwimming(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskSit(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
// Arguments must be passed on in the order of the parameters: swapping the two ranges would still
// compile and just give a wrong line. With 3, 0.4, 2 and 4 it reads "addAiLeapAtTarget 3 0.4 2 4".
void WorldMob::addAiLeapAtTarget(int priority, double lift, int minRange, int maxRange) {
  VORN_VOID_CALL(priority, lift, minRange, maxRange);
  record(__func__, priority, lift, minRange, maxRange);
}
void WorldMob::addAiTaskAtk(int priority, int targetKind, bool keepsChasing, double speed) {
  VORN_VOID_CALL(priority, targetKind, keepsChasing, speed);
  record(__func__, priority, targetKind, keepsChasing, speed);
}
void WorldMob::addAiTaskFollowOwner(int priority, double speed, int startDistance, int stopDistance) {
  VORN_VOID_CALL(priority, speed, startDistance, stopDistance);
  record(__func__, priority, speed, startDistance, stopDistance);
}
// The line starts with "addAiMate", so a search of `ai()` for "addAiTask" passes over it, as it
// does over the leap.
void WorldMob::addAiMate(int priority, double speed) {
  VORN_VOID_CALL(priority, speed);
  record(__func__, priority, speed);
}
void WorldMob::addAiTaskWander(int priority, double speed, int interval) {
  VORN_VOID_CALL(priority, speed, interval);
  record(__func__, priority, speed, interval);
}
// The food is noted as its bare item id.
void WorldMob::addAiTaskBeg(int priority, ItemId food, int distance) {
  VORN_VOID_CALL(priority, food, distance);
  record(__func__, priority, food, distance);
}
void WorldMob::addAiTaskWatchClosest(int priority, int distance) {
  VORN_VOID_CALL(priority, distance);
  record(__func__, priority, distance);
}
void WorldMob::addAiTaskLookIdle(int priority, int interval) {
  VORN_VOID_CALL(priority, interval);
  record(__func__, priority, interval);
}
void WorldMob::addAiTaskBreakDoor(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskPanic(int priority, double speed) {
  VORN_VOID_CALL(priority, speed);
  record(__func__, priority, speed);
}
void WorldMob::addAiTaskTempt(int priority, double speed, ItemId lure, bool scaredByMovement) {
  VORN_VOID_CALL(priority, speed, lure, scaredByMovement);
  record(__func__, priority, speed, lure, scaredByMovement);
}
void WorldMob::addAiTaskFollowParent(int priority, double speed) {
  VORN_VOID_CALL(priority, speed);
  record(__func__, priority, speed);
}
void WorldMob::addAiTaskRestrictSun(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskFleeSun(int priority, double speed) {
  VORN_VOID_CALL(priority, speed);
  record(__func__, priority, speed);
}
// The tick count for near stands before the one for far, and the range comes last.
void WorldMob::addAiTaskArrowAttack(int priority, double speed, int nearTicks, int farTicks, int range) {
  VORN_VOID_CALL(priority, speed, nearTicks, farTicks, range);
  record(__func__, priority, speed, nearTicks, farTicks, range);
}
void WorldMob::addAiTaskCreeperSwell(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskEatGrass(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
// The name goes into the line exactly as spelled here, and it has to match the declaration that it
// overrides.
void WorldMob::addAiTaskTargetOnwnerHurtee(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskTargetOnwnerHurter(int priority) {
  VORN_VOID_CALL(priority);
  record(__func__, priority);
}
void WorldMob::addAiTaskTargetHurtee(int priority, bool callsForHelp) {
  VORN_VOID_CALL(priority, callsForHelp);
  record(__func__, priority, callsForHelp);
}
void WorldMob::addAiTaskTargetNearest(int priority, int chance, bool mustSee, double brightness) {
  VORN_VOID_CALL(priority, chance, mustSee, brightness);
  record(__func__, priority, chance, mustSee, brightness);
}
// The prey's id isn't looked up, so one without a definition is noted like any other.
void WorldMob::addAiTaskTargetNonTamed(int priority, MobId prey, int chance) {
  VORN_VOID_CALL(priority, prey, chance);
  record(__func__, priority, prey, chance);
}

}  // namespace vorn::standin
