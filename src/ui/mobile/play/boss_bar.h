#pragma once

#include "host/actor.h"

namespace vorn::mobile {

// A health below 0 hides the bar.
void UpdateBossHpFrame(int hp, MobId monsterId);

}  // namespace vorn::mobile
