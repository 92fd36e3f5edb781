// The vocabulary in which a mob's AI is written down. Each word stands for one operation of `MobAi`.
#pragma once

#include <variant>

#include "host/mob_ai.h"

namespace vorn::gameplay::ai {

// Passed on by Young, so a change here reaches each mob described with that word.
inline constexpr int kNewbornAge = -24000;

// Flags.

struct AvoidWater {
  // Can only switch the flag on. Leaving the word out keeps the mob's setting as it was and
  // doesn't set it to false.
  void giveTo(MobAi& mob) const { mob.setAvoidWater(true); }
};

struct SunHurt {
  void giveTo(MobAi& mob) const { mob.setSunHurt(true); }
};

struct PassWoodenDoors {
  void giveTo(MobAi& mob) const { mob.setCanPassClosedWoodenDoors(true); }
};

struct CanFly {
  void giveTo(MobAi& mob) const { mob.setCanFly(true); }
};

struct ImmuneToFire {
  void giveTo(MobAi& mob) const { mob.setImmuneToFire(true); }
};

// The mode goes to the host unchecked, and is 0 if the braces are left empty.
struct PathHide {
  int mode;
  void giveTo(MobAi& mob) const { mob.setPathHide(mode); }
};

struct Young {
  void giveTo(MobAi& mob) const { mob.setGrowingAge(kNewbornAge); }
};

// Behaviours.

struct Swim {
  // Here and in the words below, the priority comes first and is handed on unchanged.
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskSwimming(priority); }
};

struct Sit {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskSit(priority); }
};

// The two ranges are neighbouring ints, so swapping them still compiles.
struct Leap {
  int priority;
  double lift;
  int minRange;
  int maxRange;
  void giveTo(MobAi& mob) const { mob.addAiLeapAtTarget(priority, lift, minRange, maxRange); }
};

// The speed has no default but follows two members that do. Attack{3, 1.5} doesn't compile, since
// 1.5 would land in targetKind; name the members, as in {.priority = 3, .speed = 1.5}, or write
// out all four.
struct Attack {
  int priority;
  int targetKind = 0;
  bool keepsChasing = false;
  double speed;
  void giveTo(MobAi& mob) const { mob.addAiTaskAtk(priority, targetKind, keepsChasing, speed); }
};

// The start distance comes before the stop distance: {2, 1.5, 10, 3} passes 10 as the start and 3
// as the stop.
struct FollowOwner {
  int priority;
  double speed;
  int startDistance;
  int stopDistance;
  void giveTo(MobAi& mob) const { mob.addAiTaskFollowOwner(priority, speed, startDistance, stopDistance); }
};

struct Mate {
  int priority;
  double speed;
  void giveTo(MobAi& mob) const { mob.addAiMate(priority, speed); }
};

// Wander{5, 1.0} passes 0 as the interval.
struct Wander {
  int priority;
  double speed;
  int interval = 0;
  void giveTo(MobAi& mob) const { mob.addAiTaskWander(priority, speed, interval); }
};

// The item stands before the distance here, while in Tempt it follows the speed.
struct Beg {
  int priority;
  ItemId food;
  int distance;
  void giveTo(MobAi& mob) const { mob.addAiTaskBeg(priority, food, distance); }
};

struct Watch {
  int priority;
  int distance;
  void giveTo(MobAi& mob) const { mob.addAiTaskWatchClosest(priority, distance); }
};

struct LookIdle {
  int priority;
  int interval = 0;
  void giveTo(MobAi& mob) const { mob.addAiTaskLookIdle(priority, interval); }
};

struct BreakDoor {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskBreakDoor(priority); }
};

struct Panic {
  int priority;
  double speed;
  void giveTo(MobAi& mob) const { mob.addAiTaskPanic(priority, speed); }
};

struct Tempt {
  int priority;
  double speed;
  ItemId lure;
  bool scaredByMovement = false;
  void giveTo(MobAi& mob) const { mob.addAiTaskTempt(priority, speed, lure, scaredByMovement); }
};

struct FollowParent {
  int priority;
  double speed;
  void giveTo(MobAi& mob) const { mob.addAiTaskFollowParent(priority, speed); }
};

struct RestrictSun {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskRestrictSun(priority); }
};

struct FleeSun {
  int priority;
  double speed;
  void giveTo(MobAi& mob) const { mob.addAiTaskFleeSun(priority, speed); }
};

// Three ints end the list, in the order near, far, range, and the compiler won't notice if they
// are mixed up.
struct Arrows {
  int priority;
  double speed;
  int nearTicks;
  int farTicks;
  int range;
  void giveTo(MobAi& mob) const { mob.addAiTaskArrowAttack(priority, speed, nearTicks, farTicks, range); }
};

struct Swell {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskCreeperSwell(priority); }
};

struct EatGrass {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskEatGrass(priority); }
};

// Choosing a target.

struct OwnerVictim {
  int priority;
  // The method's spelling is that of MobAi and has to match it. This word goes with the host's
  // Hurtee call and OwnerAttacker with Hurter, a pair that is easily confused.
  void giveTo(MobAi& mob) const { mob.addAiTaskTargetOnwnerHurtee(priority); }
};

struct OwnerAttacker {
  int priority;
  void giveTo(MobAi& mob) const { mob.addAiTaskTargetOnwnerHurter(priority); }
};

struct Hurt {
  int priority;
  bool callsForHelp = false;
  void giveTo(MobAi& mob) const { mob.addAiTaskTargetHurtee(priority, callsForHelp); }
};

// Nearest{2} passes 2, 0, true and 0. Sight is thus required unless it is turned off by name or
// position.
struct Nearest {
  int priority;
  int chance = 0;
  bool mustSee = true;
  double brightness = 0;
  void giveTo(MobAi& mob) const { mob.addAiTaskTargetNearest(priority, chance, mustSee, brightness); }
};

// The chance has no written default as it has in Nearest, but if left out of the braces it is 0 as
// well.
struct NonTamed {
  int priority;
  MobId prey;
  int chance;
  void giveTo(MobAi& mob) const { mob.addAiTaskTargetNonTamed(priority, prey, chance); }
};

using Task = std::variant<AvoidWater, SunHurt, PassWoodenDoors, CanFly, ImmuneToFire, PathHide, Young, Swim,
                          Sit, Leap, Attack, FollowOwner, Mate, Wander, Beg, Watch, LookIdle, BreakDoor,
                          Panic, Tempt, FollowParent, RestrictSun, FleeSun, Arrows, Swell, EatGrass,
                          OwnerVictim, OwnerAttacker, Hurt, Nearest, NonTamed>;

}  // namespace vorn::gameplay::ai
