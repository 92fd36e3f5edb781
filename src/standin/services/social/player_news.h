// What the servers last sent about other players, apart from a profile: who is nearby, and offline messages.
#pragma once

#include <set>
#include <vector>

#include "host/buddy_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class PlayerNewsService : public virtual IBuddyManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;

  int getBuddyFindNum() override {
    VORN_CALL();
    return static_cast<int>(nearby_.size());
  }
  const BuddyFindInfo* getBuddyFindInfo(int index) override;

  int getChatMsgNum() override {
    VORN_CALL();
    return static_cast<int>(messages_.size());
  }
  const BuddyChatMsg* getChatMsg(int index) override;
  void clearCurChatBuddyNoReadNum(Uin sender) override;

  void findNearby();  // the nearest first
  void fetchMessagesFrom(Uin sender);
  void addMessage(Uin sender, std::string_view text);

 private:
  std::vector<BuddyFindInfo> nearby_;
  std::vector<BuddyChatMsg> messages_;
  std::set<Uin> fetched_;
};

}  // namespace vorn::standin
