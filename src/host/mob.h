// One animal, monster, trader or mount in the world. The host owns it: keep no pointer beyond a handler.
#pragma once

#include "host/actor.h"
#include "host/mob_ai.h"
#include "host/model_actor.h"

namespace vorn {

struct HorseDef;
struct MonsterDef;

// Slots 0 to 3 hold a mob's armour.
inline constexpr int kMobArmorSlots = 4;
inline constexpr int kMobWeaponSlot = 5;
// The colours of wool and of a collar, as dyes number them, run from 0 to this.
inline constexpr int kLastColor = 15;

class MobBody {
 public:
  virtual ~MobBody() = default;

  virtual void setHeadRotRange(int degrees) = 0;
};

class Mob : public virtual Actor, public virtual MobAi, public ModelActor {
 public:
  // None of these is null.
  virtual const MonsterDef* getDef() = 0;
  virtual MobBody* getBody() = 0;
  LivingAttrib* getAttrib() { return this; }
  LivingAttrib* getMobAttrib() { return this; }

  // Taming.
  virtual bool getTamed() = 0;
  virtual Uin getTamedOwnerID() = 0;
  virtual bool getAngry() = 0;
  virtual void mobTamed(Uin owner, MobId becomes) = 0;
  virtual void playTameEffect(bool succeeded) = 0;
  virtual bool getSitting() = 0;
  virtual void setAISitting(bool sitting) = 0;
  virtual int getCollarColor() = 0;
  virtual void setCollarColor(int color) = 0;

  // Husbandry.
  virtual bool isAdult() = 0;
  virtual bool isBreedItem(ItemId item) = 0;
  virtual int getColor() = 0;  // below 0: none
  virtual void setColor(int color) = 0;
  virtual bool getSheared() = 0;
  virtual void setSheared(bool sheared) = 0;
  virtual void dropItem(ItemId item, int count) = 0;

  // Fighting.
  virtual ItemId getEquipItem(int slot) = 0;
  virtual void addInitEquip(int slot, ItemId item) = 0;
  virtual void setCanPickUpLoot(bool picksUp) = 0;
  virtual bool isBurning() = 0;
  virtual double getTimeSinceIgnited() = 0;
  virtual void setTimeSinceIgnited(double ticks) = 0;

  // As a mount.
  virtual double getCurCharge() = 0;  // of the jump that the rider is preparing
  virtual double getMaxCharge() = 0;
  virtual const HorseDef* getHorseDef() = 0;  // null for a mob that is no mount
  virtual int getRiddenLandSpeed() = 0;
  virtual int getMaxJumpHeight() = 0;
};

// The trader or the mount whose container is open, or null.
inline Mob* OpenedContainerMob = nullptr;

}  // namespace vorn
