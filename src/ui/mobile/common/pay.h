// Buying coins with money: which pack to offer, and the choice of how to pay for it.
#pragma once

#include <string_view>

#include "host/sdk_manager.h"

namespace vorn::mobile {

// The dearest payment, in yuan, that can be made by SMS.
inline constexpr int kSmsPriceLimit = 30;

inline constexpr std::string_view kAlreadyPaying = "已在充值中";

struct PayOffer {
  int price = 0;  // yuan
  int coins = 0;
};

// The smallest pack that covers a shortfall and can be paid for here.
PayOffer GetPayRealCost(int missingCoins);
int GetPayCostId(int price);

// What `ChoosePayTypeFrame` pays for, until it hides.
void SetPayInfo(std::string_view name, int price, int pack);

}  // namespace vorn::mobile
