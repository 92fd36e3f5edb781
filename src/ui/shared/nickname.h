// The nickname that both front ends propose to a new player.
#pragma once

#include <string>

#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/platform.h"

namespace vorn {

// One that is taken gets a number.
inline std::string RandomNickname() {
  constexpr int kHighestSuffix = 999;
  std::string name = DefMgr->getRandomName(0);
  if (!ClientCurGame->requestCheckNickname(name))
    name += std::to_string(Platform->randomInt(1, kHighestSuffix));
  return name;
}

}  // namespace vorn
