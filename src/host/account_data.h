// The values stored with the account, and the server notifications that change them.
#pragma once

#include "host/types.h"

namespace vorn {

// What a server notification answers when it went through.
inline constexpr int kServerOk = 0;

class AccountData {
 public:
  virtual ~AccountData() = default;

  // Coins.
  virtual int getVornCoin() = 0;
  virtual bool isPaying() = 0;
  virtual int notifyServerConsumeVornCoin(int coins) = 0;

  // The stash.
  virtual int getAccountItemNum(ItemId item) = 0;
  virtual void addAccountItem(ItemId item, int count) = 0;

  // Extreme worlds.
  virtual int getOWScore(WorldId world) = 0;
  virtual int getOWHighestScore() = 0;

  // Renaming.
  virtual int getNickModify() = 0;      // how often the account has been renamed
  virtual int getNickModifyCost() = 0;  // coins
  virtual int notifyServerAddNickModify(int cost) = 0;
};

}  // namespace vorn
