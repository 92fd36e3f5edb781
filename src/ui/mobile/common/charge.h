// The charge road, from a pack of coins to the server's word that they are credited. Whoever chooses the
// pack sets `pendingCharge.payVornCoinNum` first; then:
//
//   pending  --failed or cancelled-->  none
//   pending  --paid----------------->  reported at once, with the ids of that result
//   reported --the server accepts--->  none
//   reported --the server refuses--->  pending, with a box whose only button reports it again
//
// Every paid result is reported while coins are pending, and the server decides: it credits only a trade
// that the channel has paid, and only once. A payment that fails to start, or whose result never comes,
// bars nothing: the next purchase starts another. One that fails to start, or whose chooser is cancelled,
// leaves no coins pending.
#pragma once

#include <string_view>

#include "host/sdk_manager.h"

namespace vorn::mobile {

// Pays for a pack, after asking how if there is a choice.
void ChargeVornCoins(std::string_view name, int price, int pack);
void SdkPay(std::string_view name, int price, int pack, PayType type);

void OnPayResult(PayResult result, std::string_view productId, std::string_view tradeId);

// Reports the pending charge to the server.
void NotifyServerCharge();

}  // namespace vorn::mobile
