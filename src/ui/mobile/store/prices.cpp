/*
 * Draws the coin icon, offers the way to the coin page when coins run short, and reports coins
 * spent to the statistics.
 */
#include "ui/mobile/store/prices.h"

#include <fmt/core.h>

#include "host/client_mgr.h"
#include "host/markup.h"
#include "ui/mobile/common/shortfall_box.h"

namespace vorn::mobile {

void SetCoinIcon(Frame* icon) {
  SetPicture(icon, kCoinIcon);
  icon->SetColor(kWhite);
}

// Meant for a price above the coins held: at a price of 80 with 50 held, the box names 30.
void LeadToCoinPage(int price, Color highlight) {
  const int missing = price - CoinsHeld();
  const std::string note =
      fmt::format("你还需要{}翡洛币×{}#n，是否前往购买翡洛币？", ColorCode(highlight), missing);
  StoreMsgBox(ShortfallType::GoToCoinPage, note, "翡洛币不足", kCoinsTitleId, missing, price,
              shortfall::kCoins);
}

void NoteCoinsSpent(std::string_view purchase, int coins) {
  ClientMgr->statisticsGamePurchaseVornCoin(purchase, 1, coins);
}

}  // namespace vorn::mobile
