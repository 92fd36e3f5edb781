// The home garden.
#pragma once

#include "host/model_actor.h"

namespace vorn {

class IHomeChestMgr {
 public:
  virtual ~IHomeChestMgr() = default;

  virtual ModelActor* getPlantBody(int level) = 0;  // null for a level without one
};

inline IHomeChestMgr* HomeChestMgr = nullptr;

}  // namespace vorn
