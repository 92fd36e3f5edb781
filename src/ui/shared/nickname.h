// The nicknames of both front ends: the one proposed to a new player, and the player's own as it is shown.
#pragma once

#include <string>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/platform.h"

namespace vorn {

// As the others see it: as typed, with no code of its own.
inline std::string ShownNickname() { return LiteralText(AccountManager->getNickName()); }

// One that is taken gets a number.
inline std::string RandomNickname() {
  constexpr int kHighestSuffix = 999;
  std::string name = DefMgr->getRandomName(0);
  if (!ClientCurGame->requestCheckNickname(name))
    name += std::to_string(Platform->randomInt(1, kHighestSuffix));
  return name;
}

}  // namespace vorn
