// What the player and the mobs have in common: health and buffs.
#pragma once

namespace vorn {

struct BuffDef;

using BuffId = int;
using MobId = int;  // a kind of mob

struct BuffInfo {
  const BuffDef* def = nullptr;  // never null
  int ticks = 0;                 // elapsed, 20 to a second
};

class LivingAttrib {
 public:
  virtual ~LivingAttrib() = default;

  virtual double getHP() = 0;
  virtual double getMaxHP() = 0;
  virtual void addHP(double amount) = 0;
};

class Actor : public LivingAttrib {
 public:
  virtual void addBuff(BuffId buff, int level) = 0;
  virtual void removeBuff(BuffId buff) = 0;
  virtual int getBuffNum() = 0;
  virtual const BuffInfo* getBuffInfo(int position) = 0;  // from 0; null outside the list

  virtual void attackedByBuff(double element, double damage) = 0;
  virtual void staminaUsed(double stamina) = 0;
  virtual void setFire(int ticks, int level) = 0;
};

}  // namespace vorn
