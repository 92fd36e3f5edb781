// How a new mob is told to move and what to do. Tasks with a lower priority number come first; speeds are
// factors of the mob's own, and distances are in world units.
#pragma once

#include "host/actor.h"
#include "host/types.h"

namespace vorn {

class MobAi {
 public:
  virtual ~MobAi() = default;

  // Flags.
  virtual void setAvoidWater(bool avoids) = 0;
  virtual void setSunHurt(bool hurts) = 0;
  virtual void setCanPassClosedWoodenDoors(bool passes) = 0;
  virtual void setCanFly(bool flies) = 0;
  virtual void setImmuneToFire(bool immune) = 0;
  virtual void setPathHide(int mode) = 0;
  virtual void setGrowingAge(int ticks) = 0;  // below 0 the mob is young

  // Behaviours.
  virtual void addAiTaskSwimming(int priority) = 0;
  virtual void addAiTaskSit(int priority) = 0;
  virtual void addAiLeapAtTarget(int priority, double lift, int minRange, int maxRange) = 0;
  virtual void addAiTaskAtk(int priority, int targetKind, bool keepsChasing, double speed) = 0;
  virtual void addAiTaskFollowOwner(int priority, double speed, int startDistance, int stopDistance) = 0;
  virtual void addAiMate(int priority, double speed) = 0;
  virtual void addAiTaskWander(int priority, double speed, int interval = 0) = 0;  // 0: the host's own
  virtual void addAiTaskBeg(int priority, ItemId food, int distance) = 0;
  virtual void addAiTaskWatchClosest(int priority, int distance) = 0;
  virtual void addAiTaskLookIdle(int priority, int interval = 0) = 0;
  virtual void addAiTaskBreakDoor(int priority) = 0;
  virtual void addAiTaskPanic(int priority, double speed) = 0;
  virtual void addAiTaskTempt(int priority, double speed, ItemId lure, bool scaredByMovement) = 0;
  virtual void addAiTaskFollowParent(int priority, double speed) = 0;
  virtual void addAiTaskRestrictSun(int priority) = 0;
  virtual void addAiTaskFleeSun(int priority, double speed) = 0;
  virtual void addAiTaskArrowAttack(int priority, double speed, int nearTicks, int farTicks, int range) = 0;
  virtual void addAiTaskCreeperSwell(int priority) = 0;
  virtual void addAiTaskEatGrass(int priority) = 0;

  // Choosing a target. These have a priority list of their own.
  virtual void addAiTaskTargetOnwnerHurtee(int priority) = 0;  // what the owner attacks
  virtual void addAiTaskTargetOnwnerHurter(int priority) = 0;  // what attacks the owner
  virtual void addAiTaskTargetHurtee(int priority, bool callsForHelp) = 0;
  virtual void addAiTaskTargetNearest(int priority, int chance, bool mustSee, double brightness) = 0;
  virtual void addAiTaskTargetNonTamed(int priority, MobId prey, int chance) = 0;
};

}  // namespace vorn
