// The owners whose rooms the account has marked as favourites.
#pragma once

#include <set>

#include "host/account_data.h"
#include "standin/service.h"

namespace vorn::standin {

// Being a set, it ignores repeats: marking an owner twice counts once in `getCollectUinNum`, and
// removing one who was never marked changes nothing. Ids are held whether or not a player with
// that number is known.
class FavouriteRoomService : public virtual AccountData, public Service {
 public:
  using Service::Service;

  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;

  bool isCollectUin(Uin owner) override {
    VORN_CALL(owner);
    return owners_.contains(owner);
  }
  void addCollectUin(Uin owner) override;
  void delCollectUin(Uin owner) override;
  int getCollectUinNum() override {
    VORN_CALL();
    return static_cast<int>(owners_.size());
  }

 private:
  std::set<Uin> owners_;
};

}  // namespace vorn::standin
