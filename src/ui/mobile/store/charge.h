// The charge road, from a pack of coins to the server's word that they are credited:
//
//   Idle     --the payment service starts-->  Running
//   Running  --failed or cancelled-------->  Idle
//   Running  --paid----------------------->  Paid, and reported at once
//   Paid     --the server accepts--------->  Idle
//   Paid     --the server refuses--------->  Paid, with a box whose only button reports it again
//
// Nothing else touches the charge under way: neither another purchase nor another payment's result. A
// charge belongs to the account that began it, and is reported only while that one is logged in.
#pragma once

#include <string_view>

#include "host/sdk_manager.h"

namespace vorn::mobile {

// Pays for a pack, after asking how if there is a choice.
void ChargeVornCoins(std::string_view name, int price, int pack);

void OnPayResult(PayResult result, std::string_view productId, std::string_view tradeId);

// Reports what the account has paid and the server has not yet accepted, if there is any.
void NotifyServerCharge();

}  // namespace vorn::mobile
