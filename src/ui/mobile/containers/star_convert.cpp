// The dialog that turns Vorn coins into stars, ten at a time.
#include <fmt/core.h>

#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/inventory.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kBatchStars = 10;
// The price follows the ratio; at 5 stars to a coin a batch costs 2 coins. The result is a whole
// number, so the batch should stay a multiple of the ratio: 10 / 4 would be cut to 2.
constexpr int kBatchCoins = kBatchStars / VornCoin_Star_Ratio;

constexpr double kBadgeSize = 60;
constexpr double kEnlargedBadgeSize = 100;

void PaintBalance() { Ui("StarConvertFrameHasVornNum")->SetText(fmt::format("×{}", CoinsHeld())); }

// Shared by show and hide: the badge is enlarged with the exact star count while the dialog is
// open, then goes back to its usual size and StarBadgeText.
void PaintHudBadge(double size, std::string_view count) {
  Ui("PlayerExpBarStarBkg")->SetSize(size, size);
  Ui("PlayerExpBarStarBkg1")->SetSize(size, size);
  Ui("PlayerExpBarStarText")->SetText(count);
}

void StarConvertFrame_OnLoad(Frame* self) { self->RegisterEvent(GIE_VORNCOIN_CHANGE); }

void StarConvertFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  PaintBalance();
  PaintHudBadge(kEnlargedBadgeSize, std::to_string(StarsHeld()));
}

// A hidden dialog needs no update, because StarConvertFrame_OnShow paints the balance afresh.
void StarConvertFrame_OnEvent(Frame* self) {
  if (self->IsShown()) PaintBalance();
}

void StarConvertFrame_OnHide() { PaintHudBadge(kBadgeSize, StarBadgeText(StarsHeld())); }

void StarConvertFrameConvertBtn_OnClick() {
  Player* player = ClientCurGame->getMainPlayer();
  // The player is tested first, so no coins are spent when there is nobody to receive the stars.
  // The stars are granted only after the coins have been spent.
  if (!player || !SpendCoins(kBatchCoins)) return;
  ClientMgr->statisticsGamePurchaseVornCoin(fmt::format("兑换星星×{}", kBatchStars), 1, kBatchCoins);
  player->starConvert(kBatchStars);
  ShowGameTips(fmt::format("您成功兑换了星星×{}", kBatchStars), TipKind::Star);
  ClientMgr->statisticsGameEvent("ConvertStarNum");
}

}  // namespace

void RegisterStarConvert(Registry& registry) {
  VORN_BIND(registry, StarConvertFrame_OnLoad);
  VORN_BIND(registry, StarConvertFrame_OnShow);
  VORN_BIND(registry, StarConvertFrame_OnEvent);
  VORN_BIND(registry, StarConvertFrame_OnHide);
  VORN_BIND(registry, StarConvertFrameConvertBtn_OnClick);
  registry.bind<CloseOwnScreen>("StarConvertFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
