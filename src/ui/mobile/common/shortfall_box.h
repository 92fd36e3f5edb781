// The shortfall box, which offers to make up missing stars or items with coins, and missing coins with
// money. An action that costs stars takes three lines:
//
//   OnShortfall(shortfall::kRevive, [] { if (TopUpStars(kPrice)) Revive(); });  // when registering
//   if (StarsHeld() < kPrice) return OfferStarTopUp(kPrice, shortfall::kRevive);
//   Revive();
#pragma once

#include <string_view>

#include "ui/shared/frames.h"

namespace vorn::mobile {

inline constexpr Picture kCoinIcon{"ui/mobile/ui.png", {433, 212, 51, 53}};

int CoinsHeld();
int StashCount(ItemId item);

// How many stars one coin buys.
inline constexpr int VornCoin_Star_Ratio = 1;

enum class ShortfallType { GoToCoinPage = 1, UnlockRole, ActivateTalent, UpgradeTalent, Stars, Recharge };

// What is short. Any other title id is an item of the stash.
inline constexpr int kCoinsTitleId = -1;
inline constexpr int kStarsTitleId = -2;

namespace shortfall {
inline constexpr std::string_view kUnlockRole = "道具不足解锁角色";
inline constexpr std::string_view kUpgradeTalent = "道具不足升级角色天赋";
inline constexpr std::string_view kCoins = "翡洛币不足";
inline constexpr std::string_view kRecharge = "翡洛币不足去充值";
inline constexpr std::string_view kRevive = "复活星星不足";
inline constexpr std::string_view kEnchant = "附魔星星不足";
inline constexpr std::string_view kChooseEnchant = "选择附魔星星不足";
inline constexpr std::string_view kTradeBuy = "购买货物星星不足";
inline constexpr std::string_view kTradeRefresh = "刷新货物星星不足";
}  // namespace shortfall

// What the buy button does for a tag, after the box has closed.
void OnShortfall(std::string_view tag, void (*buy)());

// An unknown type leaves the box as it is. Missing coins lead straight to the store's coin page, unless
// that would close a screen on which the player is in the middle of something.
void StoreMsgBox(ShortfallType type, std::string_view note, std::string_view title, int titleId, int cost,
                 int need, std::string_view tag = {});

// The two standard offers, each given the whole price.
enum class StarsNamed { Missing, WholePrice };
void OfferStarTopUp(int stars, std::string_view tag, StarsNamed named = StarsNamed::Missing);
void OfferRecharge(int coins);

// Takes coins from the account. When it can't, the player has been told why or offered a recharge.
[[nodiscard]] bool SpendCoins(int coins);

// Buys with coins what the player lacks of that many stars, and answers whether they are now held.
[[nodiscard]] bool TopUpStars(int stars);

}  // namespace vorn::mobile
