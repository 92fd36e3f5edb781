// The pop-up that announces a reward which the account has just received.
#pragma once

#include <string>
#include <string_view>

#include "host/types.h"

namespace vorn::mobile {

// "Bread×3".
std::string RewardName(ItemId item, int count);

void SetGameRewardFrameInfo(std::string_view title, ItemId item, int count, std::string_view note);

}  // namespace vorn::mobile
