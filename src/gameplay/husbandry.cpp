// Keeping animals: taming, feeding, milking, shearing, dyeing, eggs and breeding.
#include <algorithm>
#include <span>

#include "gameplay/mobs.h"
#include "host/actor_classes.h"
#include "host/client_backpack.h"
#include "host/def_mgr.h"
#include "host/platform.h"
#include "host/player.h"

namespace vorn::gameplay {
namespace {

constexpr BlockId kWhiteWool = 600;  // plus the colour
constexpr ItemId kShears = 11056;
constexpr ItemId kDyeBase = 11500;  // plus the colour
constexpr ItemId kChickenEgg = 12052;
constexpr ItemId kPenguinEgg = 12053;

constexpr int kFeedingsToTameHorse = 6;
constexpr int kBonesPerTamedWolf = 3;  // on average
constexpr int kHighestColorRoll = 100;
constexpr int kPinkAmongPale = 501;  // one in so many of the sheep that no row of the table took is pink
constexpr int kSheepHeadDegrees = 45;

// Offsets from both `kDyeBase` and `kWhiteWool`: red is dye 11514 and wool 614.
enum DyeColor {
  kWhiteDye = 0,
  kPinkDye = 6,
  kGreyDye = 7,
  kSilverDye = 8,
  kBrownDye = 12,
  kRedDye = 14,
  kBlackDye = 15
};

// A roll of 0 to `kHighestColorRoll` takes the first row that it is below.
constexpr struct {
  // Rows must rise, as the first match wins: 0 to 4 is black, 5 to 9 grey, 10 to 14 silver and 15
  // to 17 brown. Rolls from 18 up match no row.
  int below;
  DyeColor color;
} kSheepColors[] = {{5, kBlackDye}, {10, kGreyDye}, {15, kSilverDye}, {18, kBrownDye}};

constexpr ItemId kHorseFoods[] = {kHoneyApple};
constexpr ItemId kMeats[] = {12516, 12517, 12518, 12519, 12522, 12523, 12526};
constexpr ItemId kPigFoods[] = {kCarrot};
constexpr ItemId kGrazerFoods[] = {kWheat};
constexpr ItemId kSeeds[] = {kWheatSeeds, kPumpkinSeeds, kMelonSeeds};
constexpr ItemId kPenguinFoods[] = {kDriedFish};

constexpr struct {
  MobId mob;
  // A view of one of the lists above, so several animals can share a list.
  std::span<const ItemId> foods;
} kBreedingFoods[] = {
    {kHorse, kHorseFoods},     {kWolf, kMeats},      {kDog, kMeats},        {kWolfCub, kMeats},
    {kPuppy, kMeats},          {kPig, kPigFoods},    {kPiglet, kPigFoods},  {kSheep, kGrazerFoods},
    {kLamb, kGrazerFoods},     {kCow, kGrazerFoods}, {kCalf, kGrazerFoods}, {kChicken, kSeeds},
    {kPenguin, kPenguinFoods}, {kChick, kSeeds},
};

void InitBreedingItem() {
  for (const auto& [mob, foods] : kBreedingFoods) {
    for (const ItemId food : foods) MobRules->MobAddBreedingItem(mob, food);
  }
}

// `cases` must be at least 1. With 3, the draw is 0, 1 or 2, and only 0 counts.
bool OneIn(int cases) { return Platform->randomInt(0, cases - 1) == 0; }

// The colour that an item would change something to: none if it is no dye up to `last`, or the present one.
std::optional<int> NewColor(ItemId item, DyeColor last, int present) {
  // Dye 11506 gives 6. An unrelated item falls outside the range, as an empty hand does with
  // -11500.
  const int color = item - kDyeBase;
  // White is never accepted. Refusing the present colour keeps a dye from being spent without
  // effect.
  if (color <= kWhiteDye || color > last || color == present) return std::nullopt;
  return color;
}

bool Feed(Mob& mob, Player& player) {
  const FoodDef* food = DefMgr->getFoodDef(player.getCurToolID());
  // An item that is no food is refused before anything is healed or used up.
  if (!food) return false;
  mob.getAttrib()->addHP(food->HealAmount);
  player.shortcutItemUsed();
  return true;
}

// Anybody may feed a dog or dye its collar, but it sits only for its owner.
bool TendDog(Mob& dog, Player& player) {
  if (!dog.getTamed()) return false;
  const ItemId held = player.getCurToolID();
  const bool isFood = held != 0 && dog.isBreedItem(held);
  // Food heals only a hurt dog. At full health it is neither eaten here nor taken as an order to
  // sit, and the result is false.
  if (isFood && dog.getAttrib()->getHP() < dog.getAttrib()->getMaxHP()) return Feed(dog, player);
  // Dyeing is tried before sitting, so an owner with a fresh colour in hand dyes the collar. A dye
  // of the present colour falls through and toggles sitting instead. Collars stop at red, so black
  // dye does not work on them.
  if (const std::optional<int> color = NewColor(held, kRedDye, dog.getCollarColor())) {
    player.shortcutItemUsed();
    dog.setCollarColor(*color);
    return true;
  }
  if (isFood || dog.getTamedOwnerID() != player.getUin()) return false;
  dog.setAISitting(!dog.getSitting());
  return true;
}

// The parameter is the kind that the animal turns into: a wolf becomes a dog and a cub becomes a
// puppy.
template <MobId kTamedKind>
bool TameWolf(Mob& wolf, Player& player) {
  if (wolf.getTamed()) return TendDog(wolf, player);
  // An angry wolf takes no bone, and none is used up.
  if (player.getCurToolID() != kBone || wolf.getAngry()) return false;
  // The bone is spent before the roll, so a failed attempt costs one too.
  player.shortcutItemUsed();
  if (OneIn(kBonesPerTamedWolf)) {
    wolf.mobTamed(player.getUin(), kTamedKind);
  } else {
    wolf.playTameEffect(false);
  }
  return true;
}

bool TameHorse(Mob& horse, Player& player) {
  return MobRules->TameAnimal_Interact(horse, player, kWheat, kHorse, kFeedingsToTameHorse);
}

bool Milk(Mob& /*cow*/, Player& player) {
  if (player.getCurToolID() != ITEM_BUCKET) return false;
  // The empty bucket goes first, so that the slot of a last bucket is free for the milk.
  player.shortcutItemUsed();
  // Milk that finds no room is dropped rather than lost.
  if (player.getBackPack()->addItem(ITEM_BUCKET_MILK, 1) != 1) player.dropItem(ITEM_BUCKET_MILK, 1);
  return true;
}

bool ShearOrDye(Mob& sheep, Player& player) {
  const ItemId held = player.getCurToolID();
  // Shears on a sheep without wool fall through to the dye test, where 11056 - 11500 is negative
  // and the use is refused.
  if (held == kShears && !sheep.getSheared()) {
    // A negative colour counts as white, which keeps the id from falling below the wool blocks.
    // Brown, 12, drops block 612.
    sheep.dropItem(kWhiteWool + std::max(sheep.getColor(), 0), 1);
    sheep.setSheared(true);
    return true;
  }
  // A sheared sheep can be dyed as well, since its colour is kept apart from its wool.
  const std::optional<int> color = NewColor(held, kBlackDye, sheep.getColor());
  if (!color) return false;
  sheep.setColor(*color);
  player.shortcutItemUsed();
  return true;
}

DyeColor RandomSheepColor() {
  const int roll = Platform->randomInt(0, kHighestColorRoll);
  for (const auto& [below, color] : kSheepColors) {
    if (roll < below) return color;
  }
  // Reached by 83 of the 101 possible rolls, so with even rolls about 0.16 percent of all sheep
  // are pink.
  return OneIn(kPinkAmongPale) ? kPinkDye : kWhiteDye;
}

void InitSheep(Mob& sheep) {
  sheep.getBody()->setHeadRotRange(kSheepHeadDegrees);
  sheep.setColor(RandomSheepColor());
}

void LayEgg(Mob& bird, ItemId egg) {
  // Young birds lay nothing. There is no timer here: each call for an adult drops an egg, so the
  // caller sets the pace.
  if (bird.isAdult()) bird.dropItem(egg, 1);
}

void Chicken_OnTick(Mob& chicken) { LayEgg(chicken, kChickenEgg); }
void Penguin_OnTick(Mob& penguin) { LayEgg(penguin, kPenguinEgg); }

}  // namespace

void RegisterHusbandry(Registry& registry) {
  VORN_EXPOSE(registry, InitBreedingItem);
  VORN_EXPOSE(registry, Chicken_OnTick);
  VORN_EXPOSE(registry, Penguin_OnTick);

  ExposeForMobs(registry, {kWolf}, "Interact", TameWolf<kDog>);
  ExposeForMobs(registry, {kWolfCub}, "Interact", TameWolf<kPuppy>);
  // These kinds skip the taming step, and `TendDog` itself turns down one that is not tamed.
  ExposeForMobs(registry, {kDog, kPuppy}, "Interact", TendDog);
  ExposeForMobs(registry, {kHorse}, "Interact", TameHorse);
  ExposeForMobs(registry, {kCow, kCalf, kFoal}, "Interact", Milk);
  ExposeForMobs(registry, {kSheep}, "Interact", ShearOrDye);
  ExposeForMobs(registry, {kSheep}, "Init", InitSheep);
}

}  // namespace vorn::gameplay
