// The room server, and the player's part in a room.
#pragma once

#include "host/account_manager.h"
#include "standin/service.h"

namespace vorn::standin {

class RoomService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;
  void onWorldClosed() override { part_ = MultiPlayer::Single; }

  MultiPlayer getMultiPlayer() override;
  bool loginRoomServer(bool lan) override;
  void logoutRoomServer() override;
  void sendToClientKickInfo(KickCause cause, Uin kicked) override;

 private:
  MultiPlayer part_ = MultiPlayer::Single;
  bool loggedIn_ = false;
};

}  // namespace vorn::standin
