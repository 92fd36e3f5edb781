// The player's health, buffs, food, breath and experience.
#pragma once

#include "host/player_attrib.h"
#include "standin/services/world/creature.h"
#include "standin/services/world/tick_counter.h"

namespace vorn::standin {

// Joins the interface that the game reads, PlayerAttrib, to the shared workings of Creature, which
// calls back through the private overrides below.
class PlayerVitals : public PlayerAttrib, public Creature, public Service {
 public:
  explicit PlayerVitals(Machine& machine) : Creature(machine), Service(machine) {}

  void start() override;
  void tick(double seconds) override;
  void loadWorld(const Json& saved) override;
  void saveWorld(Json& saved) override;
  void onWorldClosed() override { MainPlayerAttrib = nullptr; }

  void staminaUsed(double stamina) override;
  int getExp() override;
  void addExp(int amount) override;
  bool spendStars(int stars) override;
  int getFoodLevel() override {
    VORN_CALL();
    return state_.food;
  }
  int getFoodSatLevel() override {
    VORN_CALL();
    return state_.saturation;
  }
  int getOxygen() override {
    VORN_CALL();
    return state_.oxygen;
  }
  double getArmorPointVal(int damageKind) override;

  // Either amount may be negative, which uses the value up.
  void feed(int food, int saturation);
  void setSubmerged(bool submerged);

 private:
  using Service::calls;

  static constexpr double kMaxHp = 20;
  static constexpr int kFirstSaturation = 5;

  // Experience, food, saturation and oxygen are saved. Stamina and the submersion fields start
  // afresh with each load.
  struct State {
    int exp = 0;
    int food = kMaxFoodLevel;
    int saturation = kFirstSaturation;
    double stamina = 0;  // spent since food was last used up
    int oxygen = kMaxOxygen;
    bool submerged = false;
    // Counted from the moment of going under, so the first breath is lost a full second later.
    int submergedTicks = 0;
  };

  double maxHp() const override { return kMaxHp; }
  // False in creative mode, where stamina and breath aren't used up.
  bool vulnerable() override;
  void onHealthChanged() override;
  void onBuffsChanged() override;
  void announce();
  void tickBreath();

  State state_;
  TickCounter clock_;
};

}  // namespace vorn::standin
