// The players whom the account follows, and asking the servers about other players.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class FollowedPlayerService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool requestBuddyAttention(Uin player) override;
  bool requestBuddyAttentionDel(Uin player) override;
  bool requestBuddyFind() override;
  bool requestBuddyWatch(Uin player) override;
  bool isBuddy(Uin player) override;
  int getBuddyNum() override;
  Uin getBuddyUin(int index) override;
  std::string getBuddyName(Uin player) override;
  int getBuddyModel(Uin player) override;
  int getBuddySkinModel(Uin player) override;
  int getBuddyCredit(Uin player) override;

  void getBuddyOffLineChat() override;
  void sendBuddyOffLineChat(Uin player, std::string_view text) override;
  void addBuddyChatMsg(std::string_view text) override;

 private:
  // `answer` runs when the server is reached, and is false when the server turns the request down.
  bool request(std::function<bool()> answer);
  bool follow(Uin player);

  std::vector<Uin> followed_;
  std::optional<double> nextDelay_;  // seconds
};

}  // namespace vorn::standin
