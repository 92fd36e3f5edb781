// The desktop's buddies and the talks with them. A new account starts with those of
// data/definitions/buddies.json, and one who is online answers every line.
#pragma once

#include <map>
#include <vector>

#include "host/buddy_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class BuddyService : public virtual IBuddyManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  int getNumCloseBuddy() override {
    VORN_CALL();
    return count(true);
  }
  int getNumNormalBuddy() override {
    VORN_CALL();
    return count(false);
  }
  const BuddyEntry* getCloseBuddy(int position) override {
    VORN_CALL(position);
    return at(true, position);
  }
  const BuddyEntry* getNormalBuddy(int position) override {
    VORN_CALL(position);
    return at(false, position);
  }
  const BuddyEntry* findBuddy(Uin buddy) override {
    VORN_CALL(buddy);
    return find(buddy);
  }
  void requestBuddyChg(Uin buddy, bool close) override;
  void requestDelBuddy(Uin buddy) override;
  void sendPrivateChat(Uin buddy, std::string_view text) override;

 private:
  struct Buddy : BuddyEntry {
    bool close = false;
  };

  static Buddy Read(const Json& saved);
  int count(bool close) const;
  const Buddy* at(bool close, int position) const;
  Buddy* find(Uin buddy);
  void addLine(Uin buddy, bool fromBuddy, std::string_view text);
  void announce();

  std::vector<Buddy> firstBuddies_, buddies_;
  std::map<Uin, std::string> replies_;
};

}  // namespace vorn::standin
