// The local player's attributes. A change is announced by GE_PLAYERATTR_CHANGE, and one of the buffs by
// GE_BUFF_CHANGE.
#pragma once

#include "host/actor.h"

namespace vorn {

inline constexpr int EXP_STAR_RATIO = 100;  // experience for one star
inline constexpr int kMaxFoodLevel = 20;
inline constexpr int kMaxOxygen = 10;

class PlayerAttrib : public virtual Actor {
 public:
  virtual int getExp() = 0;
  virtual void addExp(int amount) = 0;
  virtual bool spendStars(int stars) = 0;  // false, and takes none, when the player has too few
  virtual int getFoodLevel() = 0;
  virtual int getFoodSatLevel() = 0;
  virtual int getOxygen() = 0;
  virtual double getArmorPointVal(int damageKind) = 0;  // kind 0: physical
};

// Null outside a world.
inline PlayerAttrib* MainPlayerAttrib = nullptr;

}  // namespace vorn
