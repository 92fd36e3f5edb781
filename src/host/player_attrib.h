// The local player's attributes.
#pragma once

namespace vorn {

inline constexpr int EXP_STAR_RATIO = 100;  // experience for one star

class PlayerAttrib {
 public:
  virtual ~PlayerAttrib() = default;

  virtual int getExp() = 0;
  virtual double getHP() = 0;
  virtual double getMaxHP() = 0;
};

// Null outside a world.
inline PlayerAttrib* MainPlayerAttrib = nullptr;

}  // namespace vorn
