// The charge road, from a pack of coins to the server's word that they are credited. Whoever chooses the
// pack sets `pendingCharge.payVornCoinNum` first; then:
//
//   pending  --failed or cancelled------------------->  none
//   pending  --paid---------------------------------->  reported at once, with the ids of that result
//   reported --the server accepts-------------------->  none
//   reported --the server has nothing to credit------>  pending
//   reported --the server fails or can't be reached-->  owed, with a box whose only button reports it again
//
// Only the result that ends the purchase's own payment moves it on. One that comes while a payment still
// runs, before the purchase has started one, or while a paid charge is owed belongs to another trade, and
// changes nothing. An owed charge asks again as soon as its box closes without the retry: when a question
// that took its place is answered, or when something else hid the box. A payment that fails to start, or
// whose result never comes, bars nothing: the next purchase starts another. One that fails to start, or
// whose chooser is cancelled, leaves no coins pending.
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
