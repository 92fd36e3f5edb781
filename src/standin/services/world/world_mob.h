// A mob that keeps what is done to it. It records its AI tasks and doesn't run them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/blocks.h"
#include "host/mob.h"
#include "host/player.h"
#include "standin/services/world/creature.h"
#include "standin/services/world/world_defs.h"

namespace vorn::standin {

class WorldMob final : public Mob, public Creature, private MobBody {
 public:
  static constexpr double kFullCharge = 100;  // where a mount's charge bar is full

  struct State {
    int serial = 0;  // tells it from every other mob that this world has had
    BlockPos cell;
    Uin owner = 0;
    int feedings = 0;  // towards being tamed
    int growingAge = 0;
    int color = -1;
    int collarColor = 0;
    bool angry = false;
    bool sitting = false;
    bool sheared = false;
    bool picksUpLoot = false;
    int headRotRange = 0;
    double fuse = 0;
    double charge = 0;
    std::array<ItemId, kMobWeaponSlot + 1> equipment{};
  };

  // Runs the kind's `_SetAi`. A new mob then needs `init`, and a saved one `load`.
  WorldMob(Machine& machine, const MobTraits& traits);
  void init(int serial, BlockPos cell);
  void load(const Json& saved);
  Json save() const;
  void tick();  // needed only while it is busy
  // Whether a tick changes it: it burns, is under a buff or grows up.
  bool busy() const { return burning() || getsBuffTicks() || state_.growingAge < 0; }
  void runTickScript();

  // Kept by `Actors`, so that a tick or a look at a few cells doesn't go through every mob.
  struct Filing {
    std::int64_t arrival = 0;                   // its place in the order in which mobs came into the world
    std::optional<std::pair<int, int>> column;  // where it is filed, once it is
    bool awake = false;                         // among those that are ticked
    bool queued = false;                        // to be filed again
    bool unsettled = false;                     // changed since its last tick, so that it may have to fall
  };
  Filing& filing() { return filing_; }
  const Filing& filing() const { return filing_; }

  MobId id() const { return traits_->def.ID; }
  const MobTraits& traits() const { return *traits_; }
  const State& state() const { return state_; }
  State& edit();  // and has the change saved and drawn, and the mob filed at its cell
  // Each flag and task as the operation's name and its arguments, in the order they were set.
  const std::vector<std::string>& ai() const { return ai_; }

  // Each asks the kind's callback what happens.
  bool interact(Player& player);
  void strike(Creature& target);
  void fall(double blocks);

  void staminaUsed(double) override { VORN_VOID_CALL(); }  // mobs don't go hungry
  const MonsterDef* getDef() override {
    VORN_OBJECT_CALL();
    return &traits_->def;
  }
  MobBody* getBody() override {
    VORN_OBJECT_CALL();
    return this;
  }

  bool getTamed() override {
    VORN_CALL();
    return state_.owner != 0;
  }
  Uin getTamedOwnerID() override {
    VORN_CALL();
    return state_.owner;
  }
  bool getAngry() override {
    VORN_CALL();
    return state_.angry;
  }
  void mobTamed(Uin owner, MobId becomes) override;
  void playTameEffect(bool succeeded) override;
  bool getSitting() override {
    VORN_CALL();
    return state_.sitting;
  }
  void setAISitting(bool sitting) override {
    VORN_VOID_CALL(sitting);
    edit().sitting = sitting;
  }
  int getCollarColor() override {
    VORN_CALL();
    return state_.collarColor;
  }
  void setCollarColor(int color) override {
    VORN_VOID_CALL(color);
    edit().collarColor = color;
  }

  bool isAdult() override {
    VORN_CALL();
    return state_.growingAge >= 0;
  }
  bool isBreedItem(ItemId item) override;
  int getColor() override {
    VORN_CALL();
    return state_.color;
  }
  void setColor(int color) override {
    VORN_VOID_CALL(color);
    edit().color = color;
  }
  bool getSheared() override {
    VORN_CALL();
    return state_.sheared;
  }
  void setSheared(bool sheared) override {
    VORN_VOID_CALL(sheared);
    edit().sheared = sheared;
  }
  void dropItem(ItemId item, int count) override;

  ItemId getEquipItem(int slot) override;
  void addInitEquip(int slot, ItemId item) override;
  void setCanPickUpLoot(bool picksUp) override {
    VORN_VOID_CALL(picksUp);
    edit().picksUpLoot = picksUp;
  }
  bool isBurning() override {
    VORN_CALL();
    return burning();
  }
  double getTimeSinceIgnited() override {
    VORN_CALL();
    return state_.fuse;
  }
  void setTimeSinceIgnited(double ticks) override {
    VORN_VOID_CALL(ticks);
    edit().fuse = ticks;
  }

  double getCurCharge() override {
    VORN_CALL();
    return state_.charge;
  }
  double getMaxCharge() override {
    VORN_CALL();
    return kFullCharge;
  }
  const HorseDef* getHorseDef() override {
    VORN_CALL();
    return DefMgr->getHorseDef(id());
  }
  int getRiddenLandSpeed() override {
    VORN_CALL();
    return getHorseDef() ? getHorseDef()->MinLandSpeed : 0;
  }
  int getMaxJumpHeight() override {
    VORN_CALL();
    return getHorseDef() ? getHorseDef()->MinJumpHeight : 0;
  }
  void attachUIModelView(Frame* view, int slot) override;
  void detachUIModelView(Frame* view, int slot) override;

  void setAvoidWater(bool avoids) override;
  void setSunHurt(bool hurts) override;
  void setCanPassClosedWoodenDoors(bool passes) override;
  void setCanFly(bool flies) override;
  void setImmuneToFire(bool immune) override;
  void setPathHide(int mode) override;
  void setGrowingAge(int ticks) override;
  void addAiTaskSwimming(int priority) override;
  void addAiTaskSit(int priority) override;
  void addAiLeapAtTarget(int priority, double lift, int minRange, int maxRange) override;
  void addAiTaskAtk(int priority, int targetKind, bool keepsChasing, double speed) override;
  void addAiTaskFollowOwner(int priority, double speed, int startDistance, int stopDistance) override;
  void addAiMate(int priority, double speed) override;
  void addAiTaskWander(int priority, double speed, int interval) override;
  void addAiTaskBeg(int priority, ItemId food, int distance) override;
  void addAiTaskWatchClosest(int priority, int distance) override;
  void addAiTaskLookIdle(int priority, int interval) override;
  void addAiTaskBreakDoor(int priority) override;
  void addAiTaskPanic(int priority, double speed) override;
  void addAiTaskTempt(int priority, double speed, ItemId lure, bool scaredByMovement) override;
  void addAiTaskFollowParent(int priority, double speed) override;
  void addAiTaskRestrictSun(int priority) override;
  void addAiTaskFleeSun(int priority, double speed) override;
  void addAiTaskArrowAttack(int priority, double speed, int nearTicks, int farTicks, int range) override;
  void addAiTaskCreeperSwell(int priority) override;
  void addAiTaskEatGrass(int priority) override;
  void addAiTaskTargetOnwnerHurtee(int priority) override;
  void addAiTaskTargetOnwnerHurter(int priority) override;
  void addAiTaskTargetHurtee(int priority, bool callsForHelp) override;
  void addAiTaskTargetNearest(int priority, int chance, bool mustSee, double brightness) override;
  void addAiTaskTargetNonTamed(int priority, MobId prey, int chance) override;

 private:
  void setHeadRotRange(int degrees) override {
    VORN_VOID_CALL(degrees);
    edit().headRotRange = degrees;
  }
  double maxHp() const override { return traits_->def.Life; }
  bool fireproof() override { return fireproof_; }
  bool accepts(BuffId buff) override;
  void onHealthChanged() override;
  void onBuffsChanged() override { edit(); }
  void onFireChanged() override;
  CallLog& calls() const;
  void become(const MobTraits& traits);

  template <class... Args>
  void record(std::string_view operation, const Args&... arguments);

  const MobTraits* traits_ = nullptr;
  State state_;
  std::vector<std::string> ai_;
  bool fireproof_ = false;
  Filing filing_;
};

}  // namespace vorn::standin
