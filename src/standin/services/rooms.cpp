#include "standin/services/rooms.h"

#include "standin/machine.h"
#include "standin/services/network.h"

namespace vorn::standin {
namespace {

constexpr int kLoggedIn = 3;  // a result of GIE_RSCONNECT_RESULT

}  // namespace

void RoomService::start() {
  // 0 alone, 1 or 3 the room's owner, 2 a guest; until the world closes.
  machine().registry().expose("Standin_SetMultiPlayer", [this](MultiPlayer part) { part_ = part; });
}

MultiPlayer RoomService::getMultiPlayer() {
  VORN_CALL();
  return part_;
}

bool RoomService::loginRoomServer(bool lan) {
  VORN_CALL(lan);
  if (!machine().get<NetworkService>().online()) return false;
  loggedIn_ = true;
  machine().after(kServerDelay, [this] {
    if (!loggedIn_) return;
    EventBody body;
    body.roomseverdata.result = kLoggedIn;
    machine().post(GIE_RSCONNECT_RESULT, body);
  });
  return true;
}

void RoomService::logoutRoomServer() {
  VORN_VOID_CALL();
  loggedIn_ = false;
}

// The other players are fixtures, so there is nobody to tell.
void RoomService::sendToClientKickInfo(KickCause cause, Uin kicked) { VORN_VOID_CALL(cause, kicked); }

}  // namespace vorn::standin
