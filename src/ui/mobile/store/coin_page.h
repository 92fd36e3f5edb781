// The store's page of coin packs, which are sold for money.
#pragma once

namespace vorn::mobile {

void LoadVornCoinList();
void UpdateStoreVornCoin();

void BuyVornCoin(int position);

}  // namespace vorn::mobile
