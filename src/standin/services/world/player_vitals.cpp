/*
 * Keeps the player's food, breath and experience, and builds on Creature for health and buffs.
 * Changes from play, scripts and ticks are clamped to their ranges and then announced. Stamina
 * uses up saturation and then food, while being submerged uses up oxygen and then health. When a
 * health change leaves the player dead, onHealthChanged() passes control to PlayerFate.
 * MainPlayerAttrib points here while a world is open, and ticks and script calls wait for it.
 */
#include "standin/services/world/player_vitals.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "host/world.h"
#include "standin/choices.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/world/player_fate.h"
#include "standin/services/world/world_defs.h"

namespace vorn::standin {
namespace {

constexpr double kStaminaPerFood = 4;
constexpr double kDrowningDamage = 2;
constexpr Range kFoodLevels{0, kMaxFoodLevel};
constexpr Range kOxygenLevels{0, kMaxOxygen};

}  // namespace

void PlayerVitals::start() {
  const auto inWorld = [this](const char* name, auto action) {
    // Copies action, because the exposed function is called after start() has returned.
    machine().registry().expose(name, [action](int amount) {
      if (MainPlayerAttrib) action(amount);
    });
  };
  inWorld("Standin_AddHP", [this](int hp) { addHP(hp); });
  inWorld("Standin_AddExp", [this](int exp) { addExp(exp); });
  inWorld("Standin_AddFood", [this](int food) { feed(food, 0); });
  machine().registry().expose("Standin_AddBuff", [this](BuffId buff, int level) {
    Offer(machine().get<WorldDefs>().buff(buff, std::max(level, 1)),
          fmt::format("there is no buff {} of level {}", buff, std::max(level, 1)));
    if (MainPlayerAttrib) addBuff(buff, std::max(level, 1));
  });
}

void PlayerVitals::tick(double seconds) {
  if (!MainPlayerAttrib) return;
  // Stops at death. The clock has already given up the remaining ticks, so they aren't made up
  // after a revival.
  for (int ticks = clock_.add(seconds); ticks > 0 && !dead(); --ticks) {
    tickCreature();
    tickBreath();
  }
}

void PlayerVitals::loadWorld(const Json& saved) {
  const Json& vitals = SavedObject(saved, "vitals");
  // Starts from the defaults, which stand for whatever the save leaves out.
  state_ = {};
  ReadSaved(vitals, "exp", state_.exp, kCounts);
  ReadSaved(vitals, "food", state_.food, kFoodLevels);
  ReadSaved(vitals, "saturation", state_.saturation, kFoodLevels);
  ReadSaved(vitals, "oxygen", state_.oxygen, kOxygenLevels);
  loadCreature(vitals);
  MainPlayerAttrib = this;
}

void PlayerVitals::saveWorld(Json& saved) {
  saved["vitals"] = {{"exp", state_.exp},
                     {"food", state_.food},
                     {"saturation", state_.saturation},
                     {"oxygen", state_.oxygen}};
  // Has to follow the assignment, which replaces the whole object and would wipe what
  // saveCreature() adds.
  saveCreature(saved["vitals"]);
}

void PlayerVitals::staminaUsed(double stamina) {
  VORN_VOID_CALL(stamina);
  if (!vulnerable()) return;
  // Each 4 points cost one of saturation, or of food once that is gone. With 3 gathered, using 6
  // more makes 9: two points are taken and 1 is carried over.
  for (state_.stamina += stamina; state_.stamina >= kStaminaPerFood; state_.stamina -= kStaminaPerFood) {
    state_.saturation > 0 ? feed(0, -1) : feed(-1, 0);
  }
}

int PlayerVitals::getExp() {
  VORN_CALL();
  return state_.exp;
}

void PlayerVitals::addExp(int amount) {
  VORN_VOID_CALL(amount);
  // Added in 64 bits, so a large amount can't overflow before the clamp.
  const std::int64_t sum = std::int64_t{state_.exp} + amount;
  state_.exp = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  announce();
}

bool PlayerVitals::spendStars(int stars) {
  VORN_CALL(stars);
  // A negative price would add experience. Dividing rather than multiplying avoids overflow, and
  // once this passes, the product below is no more than exp.
  if (stars < 0 || state_.exp / EXP_STAR_RATIO < stars) return false;
  addExp(-stars * EXP_STAR_RATIO);
  return true;
}

void PlayerVitals::feed(int food, int saturation) {
  state_.food =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{state_.food} + food, 0, kMaxFoodLevel));
  // Comes after food, as saturation may not exceed the new food level: from 4 and 4, feed(-1, 0)
  // leaves 3 and 3.
  state_.saturation = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{state_.saturation} + saturation, 0, state_.food));
  announce();
}

void PlayerVitals::setSubmerged(bool submerged) {
  // PlayerBody calls this every tick; without the check the tick count would restart each time and
  // no breath would ever be lost.
  if (submerged == state_.submerged) return;
  state_.submerged = submerged;
  state_.submergedTicks = 0;
  if (!submerged) state_.oxygen = kMaxOxygen;
  machine().post(GE_SHOW_OXYGEN, {.oxygen = {submerged}});
  announce();
}

void PlayerVitals::tickBreath() {
  // The count advances only while submerged and vulnerable, and passes once a second. With 3
  // oxygen left, three seconds use it up and the fourth brings the first damage.
  if (!state_.submerged || !vulnerable() || ++state_.submergedTicks % kTicksPerSecond != 0) return;
  if (state_.oxygen == 0) return hurt(kDrowningDamage);
  --state_.oxygen;
  announce();
}

bool PlayerVitals::vulnerable() { return !CurWorld->isCreativeMode(); }

void PlayerVitals::onHealthChanged() {
  announce();
  // die() comes after the announcement, so the attribute event is posted ahead of the death event.
  if (dead()) machine().get<PlayerFate>().die();
}

void PlayerVitals::onBuffsChanged() {
  machine().post(GE_BUFF_CHANGE);
  machine().changed();
}

void PlayerVitals::announce() {
  machine().post(GE_PLAYERATTR_CHANGE);
  machine().changed();
}

double PlayerVitals::getArmorPointVal(int damageKind) {
  VORN_CALL(damageKind);
  // The same armour points answer for every kind of damage.
  return machine().get<GridSpace>().armorPoints();
}

}  // namespace vorn::standin
