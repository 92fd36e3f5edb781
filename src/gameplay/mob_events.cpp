// How mobs are equipped, what their attacks and falls do, and which buffs can't touch them.
#include <algorithm>
#include <cmath>

#include "gameplay/common.h"
#include "gameplay/mobs.h"

namespace vorn::gameplay {
namespace {

constexpr BuffId kPoison = 6;
constexpr int kBurnTicks = 100;
constexpr double kFusePerFall = 1.5;
constexpr double kLongestFuseByFalling = 25;

constexpr ItemId kFirstArmor = 12201;  // the helmet of the lowest quality
constexpr int kIdsPerArmorQuality = 10;
constexpr double kArmorChance = 0.015;  // times the enhance factor
constexpr int kQualityDraws = 3;
constexpr double kBetterQualityChance = 0.095;
constexpr double kNoMoreArmorChance = 0.25;
constexpr double kRareWeaponChance = 0.01;
constexpr ItemId kIronSword = 12003, kIronShovel = 11023;
constexpr ItemId kRareWeapons[] = {kIronSword, kIronShovel, kIronShovel};

int getDifficultySetting() { return 3; }
double getMobEnhanceFactor() { return 0.75; }

bool Happens(double chance) { return GenRandomFloat() < chance; }

void MobAddRandomEquipments(Mob& mob) {
  if (!Happens(kArmorChance * getMobEnhanceFactor())) return;
  int quality = Platform->randomInt(0, 1);
  for (int draw = 0; draw < kQualityDraws; ++draw) {
    if (Happens(kBetterQualityChance)) ++quality;
  }
  for (int slot = 0; slot < kMobArmorSlots; ++slot) {
    if (slot > 0 && Happens(kNoMoreArmorChance)) break;
    mob.addInitEquip(slot, kFirstArmor + quality * kIdsPerArmorQuality + slot);
  }
}

void EquipZombie(Mob& zombie) {
  zombie.setCanPickUpLoot(true);
  MobAddRandomEquipments(zombie);
  if (Happens(kRareWeaponChance)) zombie.addInitEquip(kMobWeaponSlot, RandomElement(kRareWeapons));
}

bool BurningTouch(Mob& mob, Actor& target) {
  if (mob.getEquipItem(kMobWeaponSlot) == 0 && mob.isBurning()) target.setFire(kBurnTicks, 1);
  return true;
}

bool PoisonBite(Mob& /*mob*/, Actor& target) {
  target.addBuff(kPoison, 1);
  return true;
}

// Every fall brings a longer fuse down to the cap. A fall that can't be told, or one that leaves no time that
// can be, changes nothing.
bool BurnFuseByFalling(Mob& mob, double fall) {
  const double fuse = std::min(mob.getTimeSinceIgnited() + fall * kFusePerFall, kLongestFuseByFalling);
  if (std::isfinite(fuse)) mob.setTimeSinceIgnited(fuse);
  return true;
}

void NeedsNothing(Mob& /*mob*/) {}
bool HarmlessTouch(Mob& /*mob*/, Actor& /*target*/) { return false; }
bool FlutterDown(Mob& /*mob*/, double /*fall*/) { return false; }
bool AnyButPoison(BuffId buff) { return buff != kPoison; }

}  // namespace

void RegisterMobEvents(Registry& registry) {
  VORN_EXPOSE(registry, getDifficultySetting);
  VORN_EXPOSE(registry, getMobEnhanceFactor);

  ExposeForMobs(registry, {kZombie}, "Init", EquipZombie);
  ExposeForMobs(registry, {kSmallZombie, kNianBeast, kImp, kJellyfish, kSilverfish, kEnderMan, kLamb}, "Init",
                NeedsNothing);
  ExposeForMobs(registry, {kZombie, kSmallZombie, kNianBeast, kImp, kJellyfish, kSilverfish},
                "AttackEntityAsMob", BurningTouch);
  ExposeForMobs(registry, {kCaveSpider}, "AttackEntityAsMob", PoisonBite);
  ExposeForMobs(registry, {kSwellingMonster}, "AttackEntityAsMob", HarmlessTouch);
  ExposeForMobs(registry, {kSwellingMonster}, "OnFall", BurnFuseByFalling);
  ExposeForMobs(registry, {kChicken, kChick, kPenguin, kPenguinChick}, "OnFall", FlutterDown);
  ExposeForMobs(registry, {kSpider, kCaveSpider, kLilith}, "IsPotionApplicable", AnyButPoison);
}

}  // namespace vorn::gameplay
