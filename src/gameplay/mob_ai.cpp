// The flags and AI tasks that each kind of mob is given when the world creates it.
#include <algorithm>
#include <span>

#include "gameplay/ai_tasks.h"
#include "gameplay/mobs.h"

namespace vorn::gameplay {
namespace {

using namespace ai;

// Relatives share a list, which is applied from top to bottom.
struct Step {
  // A variant, since SetAi visits it: each alternative has to offer a `giveTo` that takes the mob,
  // or the visit doesn't compile.
  Task task;
  // Holds up to three ids, and the places left over are 0. SetAi takes a 0 in front to mean that
  // the list is empty, so no mob can have the id 0.
  std::array<MobId, 3> only{};  // empty: every mob of the list
};

// The two Leap rows name different mobs and together cover all four, and so do the two Attack
// rows, so each canine gets exactly one of either. A new relative has to be added to one row of
// each pair, or it will neither leap nor attack. kDog, for example, skips Young and NonTamed and
// chases at speed 2, where the others have 1.
constexpr Step kCanines[] = {
    {AvoidWater{}},
    {Young{}, {kWolfCub, kPuppy}},
    {Swim{.priority = 1}},
    {Sit{.priority = 2}},
    {Leap{.priority = 3, .lift = 40, .minRange = 200, .maxRange = 400}, {kWolf, kWolfCub, kDog}},
    {Leap{.priority = 3, .lift = 0.4, .minRange = 200, .maxRange = 400}, {kPuppy}},
    {Attack{.priority = 4, .keepsChasing = true, .speed = 1}, {kWolf, kWolfCub, kPuppy}},
    {Attack{.priority = 4, .keepsChasing = true, .speed = 2}, {kDog}},
    {FollowOwner{.priority = 5, .speed = 2, .startDistance = 1000, .stopDistance = 200}},
    {Mate{.priority = 6, .speed = 1}},
    {Wander{.priority = 7, .speed = 1}},
    {Beg{.priority = 8, .food = kBone, .distance = 800}},
    {Watch{.priority = 9, .distance = 600}},
    {LookIdle{.priority = 9}},
    {OwnerVictim{.priority = 1}},
    {OwnerAttacker{.priority = 2}},
    {Hurt{.priority = 3, .callsForHelp = true}},
    {NonTamed{.priority = 4, .prey = kSheep, .chance = 200}, {kWolf, kWolfCub}},
};

// All six mobs share every row but the last, which kUndergroundDweller alone gets.
constexpr Step kBrawlers[] = {
    {Swim{.priority = 0}},
    {BreakDoor{.priority = 1}},
    {Attack{.priority = 2, .speed = 1}},
    {Wander{.priority = 6, .speed = 1}},
    {Watch{.priority = 7, .distance = 800}},
    {LookIdle{.priority = 7}},
    {Hurt{.priority = 1, .callsForHelp = true}},
    {Nearest{.priority = 2}},
    {ImmuneToFire{}, {kUndergroundDweller}},
};

// The first two rows set the zombie apart from kBrawlers, and so does Swim, which has priority 1
// here and 0 there. A change meant for both has to be made in both lists.
constexpr Step kZombies[] = {
    {PassWoodenDoors{}},
    {SunHurt{}},
    {Swim{.priority = 1}},
    {BreakDoor{.priority = 1}},
    {Attack{.priority = 2, .speed = 1}},
    {Wander{.priority = 6, .speed = 1}},
    {Watch{.priority = 7, .distance = 800}},
    {LookIdle{.priority = 7}},
    {Hurt{.priority = 1, .callsForHelp = true}},
    {Nearest{.priority = 2}},
};

// Nearest comes before Hurt by its number here, 1 against 2, while kBrawlers and kZombies have
// them the other way round. This is also the one list that gives Nearest a brightness.
constexpr Step kPouncers[] = {
    {Swim{.priority = 1}},
    {Leap{.priority = 2, .lift = 40, .minRange = 200, .maxRange = 600}},
    {Attack{.priority = 3, .speed = 1}},
    {Wander{.priority = 4, .speed = 0.8}},
    {Watch{.priority = 5, .distance = 800}},
    {LookIdle{.priority = 6}},
    {Nearest{.priority = 1, .brightness = 0.5}},
    {Hurt{.priority = 2}},
};

// Each archer matches one of the two Arrows rows, which differ in nearTicks alone. Both get the
// rows that keep them out of the sun, but only kSkeleton gets SunHurt, and only kSulphurArcher is
// immune to fire.
constexpr Step kArchers[] = {
    {SunHurt{}, {kSkeleton}},
    {Swim{.priority = 1}},
    {RestrictSun{.priority = 2}},
    {FleeSun{.priority = 3, .speed = 1}},
    {Arrows{.priority = 4, .speed = 1, .nearTicks = 80, .farTicks = 60, .range = 1500}, {kSkeleton}},
    {Arrows{.priority = 4, .speed = 1, .nearTicks = 20, .farTicks = 60, .range = 1500}, {kSulphurArcher}},
    {Wander{.priority = 5, .speed = 1}},
    {Watch{.priority = 6, .distance = 800}},
    {LookIdle{.priority = 6}},
    {Hurt{.priority = 1}},
    {Nearest{.priority = 2}},
    {ImmuneToFire{}, {kSulphurArcher}},
};

// Attack is listed although this mob's `AttackEntityAsMob` is HarmlessTouch in mob_events.cpp,
// which only answers false.
constexpr Step kSwellingMonsters[] = {
    {PathHide{.mode = 1}},
    {Swim{.priority = 1}},
    {Swell{.priority = 2}},
    {Attack{.priority = 4, .speed = 1}},
    {Wander{.priority = 5, .speed = 0.8}},
    {Watch{.priority = 6, .distance = 800}},
    {LookIdle{.priority = 6}},
    {Nearest{.priority = 1}},
    {Hurt{.priority = 2}},
};

constexpr Step kWitches[] = {
    {Swim{.priority = 1}},  //
    {Wander{.priority = 2, .speed = 1}},
    {Watch{.priority = 3, .distance = 600}},
    {LookIdle{.priority = 3}},
    {Hurt{.priority = 1}},
    {Nearest{.priority = 2}},
};

constexpr Step kEnderMen[] = {
    {Attack{.priority = 1, .speed = 1}},
    {Wander{.priority = 2, .speed = 1}},
    {LookIdle{.priority = 3}},
};

// Young is for the piglet alone; the other rows go to both kinds.
constexpr Step kPigs[] = {
    {Young{}, {kPiglet}},
    {AvoidWater{}},
    {Swim{.priority = 0}},
    {Panic{.priority = 1, .speed = 1.25}},
    {Mate{.priority = 3, .speed = 1}},
    {Tempt{.priority = 4, .speed = 1.2, .lure = kCarrot}},
    {FollowParent{.priority = 5, .speed = 1.1}},
    {Wander{.priority = 6, .speed = 1}},
    {Watch{.priority = 7, .distance = 600}},
    {LookIdle{.priority = 8}},
};

// The foal is kept here and not with kHorses, so it shares the cattle's speeds and differs in its
// lure: the two Tempt rows have the same priority, but no mob matches both.
constexpr Step kCattle[] = {
    {Young{}, {kCalf, kFoal}},
    {AvoidWater{}},
    {Swim{.priority = 0}},
    {Panic{.priority = 1, .speed = 2}},
    {Mate{.priority = 2, .speed = 1}},
    {Tempt{.priority = 3, .speed = 1.25, .lure = kWheat}, {kCow, kCalf}},
    {Tempt{.priority = 3, .speed = 1.25, .lure = kHayBale}, {kFoal}},
    {FollowParent{.priority = 4, .speed = 1.25}},
    {Wander{.priority = 5, .speed = 1}},
    {Watch{.priority = 6, .distance = 600}},
    {LookIdle{.priority = 7}},
};

// FollowParent is limited to the lamb, unlike in the other lists that have it, where the grown
// animals get it too.
constexpr Step kFlock[] = {
    {Young{}, {kLamb}},
    {AvoidWater{}},
    {Swim{.priority = 0}},
    {Panic{.priority = 1, .speed = 1.25}},
    {Mate{.priority = 2, .speed = 1}},
    {Tempt{.priority = 4, .speed = 1.1, .lure = kWheat}},
    {FollowParent{.priority = 5, .speed = 1.1}, {kLamb}},
    {EatGrass{.priority = 6}},
    {Wander{.priority = 7, .speed = 1}},
    {Watch{.priority = 8, .distance = 600}},
    {LookIdle{.priority = 9}},
};

// Chickens and penguins differ only in their lure. Each of the four kinds matches exactly one
// Tempt row, so a new bird needs a place in one of them to be lured at all.
constexpr Step kBirds[] = {
    {CanFly{}},
    {Young{}, {kChick, kPenguinChick}},
    {Swim{.priority = 0}},
    {Panic{.priority = 1, .speed = 1.4}},
    {Mate{.priority = 2, .speed = 1}},
    {Tempt{.priority = 3, .speed = 1, .lure = kWheatSeeds}, {kChicken, kChick}},
    {Tempt{.priority = 3, .speed = 1, .lure = kDriedFish}, {kPenguin, kPenguinChick}},
    {FollowParent{.priority = 4, .speed = 1.1}},
    {Wander{.priority = 5, .speed = 1}},
    {Watch{.priority = 6, .distance = 600}},
    {LookIdle{.priority = 7}},
};

// The rows aren't sorted by priority, and SetAi hands them over as they are written. Wander and
// LookIdle set an interval here, which the other lists leave at the task's default.
constexpr Step kHorses[] = {
    {AvoidWater{}},
    {Panic{.priority = 1, .speed = 1.4}},
    {Mate{.priority = 2, .speed = 0.5}},
    {Swim{.priority = 0}},
    {Wander{.priority = 4, .speed = 1, .interval = 60}},
    {LookIdle{.priority = 5, .interval = 60}},
    {Tempt{.priority = 3, .speed = 1, .lure = kWheat}},
    {Watch{.priority = 6, .distance = 600}},
    {Mate{.priority = 2, .speed = 0.5}},
    {Beg{.priority = 7, .food = kHoneyApple, .distance = 600}},
};

// The kind comes from the registration and isn't asked of the mob. It has to be one of the kinds
// that the list was registered for, or the rows with an `only` pass it by.
void SetAi(Mob& mob, MobId kind, std::span<const Step> steps) {
  for (const Step& step : steps) {
    // Only the front is tested for 0, as ids fill the array from there. For kPuppy, {kWolf,
    // kWolfCub, kDog} has no match and the row is skipped, while {kPuppy, 0, 0} has one and is
    // applied.
    if (step.only.front() != 0 && std::ranges::count(step.only, kind) == 0) continue;
    std::visit([&mob](const auto& task) { task.giveTo(mob); }, step.task);
  }
}

}  // namespace

void RegisterMobAi(Registry& registry) {
  // The span doesn't own its steps, and the callbacks keep it long after this function has
  // returned. So a list must have static storage, as those above do; a local array would leave the
  // callbacks reading dead memory.
  const auto give = [&registry](std::span<const Step> steps, MobList kinds) {
    for (const MobId kind : kinds) {
      // Mobs are registered one at a time because each callback has to carry its own kind. Both
      // captures are copies, since the loop variable and the list of kinds are gone when the world
      // calls.
      ExposeForMobs(registry, {kind}, "SetAi", [kind, steps](Mob& mob) { SetAi(mob, kind, steps); });
    }
  };
  // Each mob of mobs.h stands in exactly one of these calls. A mob that is named in a row's `only`
  // but is missing from the call for its list never gets that row.
  give(kCanines, {kWolf, kWolfCub, kDog, kPuppy});
  give(kBrawlers, {kSmallZombie, kNianBeast, kImp, kJellyfish, kSilverfish, kUndergroundDweller});
  give(kZombies, {kZombie});
  give(kPouncers, {kSpider, kCaveSpider, kLilith});
  give(kArchers, {kSkeleton, kSulphurArcher});
  give(kSwellingMonsters, {kSwellingMonster});
  give(kWitches, {kWitch});
  give(kEnderMen, {kEnderMan});
  give(kPigs, {kPig, kPiglet});
  give(kCattle, {kCow, kCalf, kFoal});
  give(kFlock, {kSheep, kLamb});
  give(kBirds, {kChicken, kChick, kPenguin, kPenguinChick});
  give(kHorses, {kHorse});
}

}  // namespace vorn::gameplay
