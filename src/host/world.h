// The world being played.
#pragma once

#include "host/types.h"

namespace vorn {

class World {
 public:
  virtual ~World() = default;

  // Which world it is, and by which rules it is played.
  virtual WorldId getOWID() = 0;
  virtual bool isCreativeMode() = 0;
  virtual bool isExtremityMode() = 0;
  virtual bool isCreateRunMode() = 0;
  virtual bool isCustomGame() = 0;
};

// Null outside a world.
inline World* CurWorld = nullptr;

}  // namespace vorn
