// The values stored with the account, and the server notifications that change them.
#pragma once

#include <optional>
#include <string_view>

#include "host/types.h"

namespace vorn {

// What a server notification answers when it went through.
inline constexpr int kServerOk = 0;

// Why the server credits nothing for a charge that it is told of: the channel never paid that trade, or it
// was credited before. Reporting it again can't help; after any other failure it may.
inline constexpr int kChargeNotPaid = 9;
inline constexpr int kChargeCreditedBefore = 10;

// Why a gift code was turned down. Any other answer is a failure of the server.
inline constexpr int kGiftCodeWrong = 7;
inline constexpr int kGiftCodeUsed = 8;

// The talent level of a role that the account hasn't unlocked. At level 0 its talent is not yet active.
inline constexpr int kRoleLocked = -1;

struct AccountItem {
  ItemId itemId = 0;
  int num = 0;
};

class AccountData {
 public:
  virtual ~AccountData() = default;

  // Coins.
  virtual int getVornCoin() = 0;
  virtual void addVornCoin(int coins) = 0;
  virtual bool isPaying() = 0;
  virtual int notifyServerConsumeVornCoin(int coins) = 0;
  virtual int notifyServerCharge(int coins, std::string_view productId, std::string_view tradeId,
                                 int channel) = 0;  // GIE_VORNCOIN_CHANGE

  // The stash.
  virtual int getAccountItemNum(ItemId item) = 0;
  virtual void addAccountItem(ItemId item, int count) = 0;
  virtual int getBagSize() = 0;
  virtual std::optional<AccountItem> getAccountItem(int index) = 0;    // from 0
  virtual int notifyServerUseAccountItem(ItemId item, int count) = 0;  // GE_USE_STASH_RESULT

  // Purchases. The server takes the price and hands over the goods.
  virtual int getAlreadyBuyNum(int limitId) = 0;
  virtual void addAlreadyBuyNum(int limitId, int purchases) = 0;
  virtual int notifyServerBuyItem(int productId) = 0;
  virtual int getGenuisLv(int roleModel) = 0;
  virtual int notifyServerUnlockRole(int roleModel, int level = 0) = 0;  // coins make up for missing items
  virtual EpochSeconds getSkinTime(int skin) = 0;  // when it expires; 0 not owned, below 0 never
  virtual int notifyServerBuySkin(int skin, int option) = 0;

  // The daily sign-in, and gift codes.
  virtual int getFirstSeventDayGift() = 0;               // the days of the first week that are claimed
  virtual EpochSeconds getFirstSeventDayTimeGift() = 0;  // the last claim, of either kind
  virtual int getSevenDayGiftFlag() = 0;     // for `bitband`: the weekdays claimed, from Monday, 1
  virtual int notifyServerSignReward() = 0;  // GE_SIGNIN_CHANGE
  virtual int notifyServerActivationCodeReward(int channel, std::string_view code) = 0;

  // The owners whose rooms are the player's favourites.
  virtual bool isCollectUin(Uin owner) = 0;
  virtual void addCollectUin(Uin owner) = 0;
  virtual void delCollectUin(Uin owner) = 0;
  virtual int getCollectUinNum() = 0;

  // Extreme worlds.
  virtual int getOWScore(WorldId world) = 0;
  virtual int getOWHighestScore() = 0;

  // Renaming.
  virtual int getNickModify() = 0;      // how often the account has been renamed
  virtual int getNickModifyCost() = 0;  // coins
  virtual int notifyServerAddNickModify(int cost) = 0;
};

}  // namespace vorn
