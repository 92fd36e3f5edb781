// What the account owns: its coins, its stash and its scores.
#pragma once

#include <map>

#include "host/account_data.h"
#include "standin/service.h"

namespace vorn::standin {

// Stands for coins wherever a reward is given as an item.
inline constexpr ItemId kCoinItem = 12970;

// What the server answers to a notification that it can't be told of, or won't carry out.
inline constexpr int kServerUnreachable = -1;
inline constexpr int kServerDeclines = 1;

class WalletService : public virtual AccountData, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  int getVornCoin() override;
  void addVornCoin(int coins) override;
  int notifyServerConsumeVornCoin(int coins) override;

  int getAccountItemNum(ItemId item) override;
  void addAccountItem(ItemId item, int count) override;
  int getBagSize() override;
  std::optional<AccountItem> getAccountItem(int index) override;

  int getNickModify() override;
  int getNickModifyCost() override;
  int notifyServerAddNickModify(int cost) override;

  int getOWScore(WorldId world) override;
  int getOWHighestScore() override;

  void addCoins(int coins);  // GIE_VORNCOIN_CHANGE
  bool spendCoins(int coins);
  int stashed(ItemId item) const;
  void grant(ItemId item, int count);  // into the stash, or the balance for `kCoinItem`
  bool spendItems(ItemId item, int count);
  void setScore(WorldId world, int score);

 private:
  static constexpr int kWelcomeCoins = 50;
  static constexpr int kRenameFee = 30;

  struct Wallet {
    int coins = kWelcomeCoins;
    std::map<ItemId, int> stash;
    std::map<WorldId, int> scores;
    int highestScore = 0;
    int renames = 0;
  };

  Wallet wallet_;
};

}  // namespace vorn::standin
