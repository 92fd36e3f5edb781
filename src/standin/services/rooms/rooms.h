// The connection to the room server, and the player's part in a room.
#pragma once

#include <functional>
#include <optional>

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class RoomService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void loadAccount(const Json& saved) override;
  void saveAccount(Json& saved) override;
  void loadWorld(const Json& saved) override;
  void onWorldClosed() override;

  MultiPlayer getMultiPlayer() override;
  bool loginRoomServer(bool lan) override;
  void logoutRoomServer() override;
  void sendToClientKickInfo(KickCause cause, Uin kicked) override;
  void requestRoomKickPlayer(Uin player) override;
  void createRoom(WorldType type, std::string_view name, int capacity, std::string_view password,
                  std::string_view description, std::string_view extraData, GameLabel label) override;
  bool requestConnectWorld(Uin owner, std::string_view password) override;
  bool requestJoinWorld() override;
  Uin getForeRoomUin() override {
    VORN_CALL();
    return lastOwner_;
  }

  bool reachesServer() const;
  bool onLan() const { return lan_; }
  bool openRoomWith(WorldId world);  // the room that was created last; false when it can't be opened
  void onRoomClosed(Uin owner);

 private:
  // From the moment that the room's world starts to load.
  struct Visit {
    WorldId world = 0;
    std::optional<Uin> owner;  // none: the player
  };

  void answerLater(std::function<RoomResult()> judge);
  void report(RoomResult result);
  RoomResult admit(Uin owner, std::string_view password);
  void cutOff(LostCause cause);

  MultiPlayer part_ = MultiPlayer::Single;
  bool loggedIn_ = false;
  bool lan_ = false;
  int request_ = 0;   // only the latest is answered
  int capacity_ = 0;  // of the room that the player created; 0 none
  Uin admittedBy_ = 0;
  Uin lastOwner_ = 0;
  std::optional<Visit> visit_;
};

}  // namespace vorn::standin
