// The mobs that have callbacks, the items that matter to them, and how the callbacks get their names.
#pragma once

#include <fmt/core.h>

#include <initializer_list>

#include "host/mob.h"
#include "host/registry.h"

namespace vorn::gameplay {

// These numbers are part of the callbacks' names, so changing one renames what is registered:
// kZombie's Init is `F3101_Init`. A spawn egg's item id is built on them too.
inline constexpr MobId kZombie = 3101;
inline constexpr MobId kSmallZombie = 3102;
inline constexpr MobId kNianBeast = 3103;
inline constexpr MobId kSkeleton = 3105;
inline constexpr MobId kSpider = 3107;
inline constexpr MobId kCaveSpider = 3108;
inline constexpr MobId kSwellingMonster = 3109;
inline constexpr MobId kImp = 3110;
inline constexpr MobId kWitch = 3121;
inline constexpr MobId kUndergroundDweller = 3130;
inline constexpr MobId kSulphurArcher = 3131;
inline constexpr MobId kChicken = 3400;
inline constexpr MobId kCow = 3401;
inline constexpr MobId kPig = 3402;
inline constexpr MobId kSheep = 3403;
inline constexpr MobId kHorse = 3404;
inline constexpr MobId kWolf = 3407;
inline constexpr MobId kDog = 3408;
inline constexpr MobId kPenguin = 3409;
inline constexpr MobId kJellyfish = 3415;
inline constexpr MobId kSilverfish = 3417;
inline constexpr MobId kEnderMan = 3501;
inline constexpr MobId kLilith = 3504;
// The young have ids of their own, so nothing registered for a grown mob reaches them. A callback
// meant for both has to list both, as kChicken and kChick are listed for `OnFall`.
inline constexpr MobId kWolfCub = 3809;
inline constexpr MobId kPuppy = 3810;
inline constexpr MobId kPiglet = 3811;
inline constexpr MobId kCalf = 3812;
inline constexpr MobId kChick = 3813;
inline constexpr MobId kLamb = 3814;
inline constexpr MobId kFoal = 3815;
inline constexpr MobId kPenguinChick = 3819;

// The lures and treats that the lists in mob_ai.cpp name in Tempt and Beg.
inline constexpr ItemId kWheat = 229;
inline constexpr ItemId kCarrot = 236;
inline constexpr ItemId kHayBale = 822;
inline constexpr ItemId kBone = 11302;
inline constexpr ItemId kWheatSeeds = 11400;
inline constexpr ItemId kPumpkinSeeds = 11401;
inline constexpr ItemId kMelonSeeds = 11402;
inline constexpr ItemId kDriedFish = 11403;
inline constexpr ItemId kHoneyApple = 12505;

using MobList = std::initializer_list<MobId>;

// Registers one function as `F<mob>_<event>` for each of the mobs.
template <class Function>
void ExposeForMobs(Registry& registry, MobList mobs, std::string_view event, Function function) {
  // 3109 with "OnFall" gives `F3109_OnFall`. The function is handed over without a move because
  // the next mob needs it too; an empty list registers nothing.
  for (const MobId mob : mobs) registry.expose(fmt::format("F{}_{}", mob, event), function);
}

}  // namespace vorn::gameplay
