// The profile that was fetched last, and the likes that the account gives to the worlds in profiles.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "standin/service.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {

class WatchedPlayerService : public virtual IBuddyManager, public Service, private BuddyInfo {
 public:
  using Service::Service;

  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  BuddyInfo* getWatchBuddyInfo() override {
    VORN_CALL();
    return player_ ? this : nullptr;
  }
  void ClearWatchBuddy() override;
  int getCreditNumToday() override;

  bool watch(Uin player);  // false, and the profile stays, for one whom the servers don't know
  RatingResult like(Uin author, WorldId world);
  int likesOf(Uin player) const;

  // The profile's worlds, for tests to change.
  std::vector<BuddyWorldDesc>& worlds() { return worlds_; }

 private:
  Uin getUin() override {
    VORN_CALL();
    return player_->uin;
  }
  std::string getNickName() override {
    VORN_CALL();
    return player_->nickname;
  }
  int getModel() override {
    VORN_CALL();
    return player_->model;
  }
  int getSkinMode() override {
    VORN_CALL();
    return player_->skinid;
  }
  int getDiamond() override {
    VORN_CALL();
    return record_.diamonds;
  }
  int getFlower() override {
    VORN_CALL();
    return record_.flowers;
  }
  int getCredit() override {
    VORN_CALL();
    return record_.likes + likesGivenTo(player_->uin);
  }
  int getAchievementScore() override {
    VORN_CALL();
    return record_.achievementPoints;
  }
  AchievementTally getAchievementInfo() override;
  int getWorldNum() override {
    VORN_CALL();
    return static_cast<int>(worlds_.size());
  }
  const BuddyWorldDesc* getWorldDesc(int index) override;

  void watchOwnAccount();
  int likesGivenTo(Uin player) const;

  std::optional<PlayerBriefInfo> player_;
  PlayerRecord record_;
  std::vector<BuddyWorldDesc> worlds_;

  std::map<WorldId, Uin> liked_;  // each with its author
  std::vector<EpochSeconds> likeTimes_;
};

}  // namespace vorn::standin
