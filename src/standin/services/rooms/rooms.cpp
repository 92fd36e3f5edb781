/*
 * Tracks the player's way from logging in to the room server to playing in a room, and what
 * happens when the connection or the room is lost. A guest asks to connect, is admitted after a
 * delay and then joins; a host creates a room and then opens it with a world. Both ways leave a
 * `visit_`, which `loadWorld` turns into the player's part and a filled room. That visit must be
 * set before the world loads, and it ends when the world closes or the player is cut off.
 */
#include "standin/services/rooms/rooms.h"

#include <nlohmann/json.hpp>

#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/client/stages.h"
#include "standin/services/rooms/room_list.h"
#include "standin/services/rooms/room_players.h"
#include "standin/services/world/match.h"

namespace vorn::standin {

void RoomService::start() {
  // 0 alone, 1 or 3 the room's owner, 2 a guest; until the world closes.
  machine().registry().expose(
      "Standin_SetMultiPlayer",
      [this](Member<MultiPlayer::Single, MultiPlayer::PlayingOwner> part) { part_ = part; });
}

void RoomService::loadAccount(const Json& saved) { lastOwner_ = saved.value("lastRoomOwner", 0); }

void RoomService::saveAccount(Json& saved) { saved["lastRoomOwner"] = lastOwner_; }

MultiPlayer RoomService::getMultiPlayer() {
  VORN_CALL();
  return part_;
}

// The server.

bool RoomService::reachesServer() const { return loggedIn_ && IsOnline(machine()); }

bool RoomService::loginRoomServer(bool lan) {
  VORN_CALL(lan);
  if (!IsOnline(machine())) return false;
  loggedIn_ = true;
  lan_ = lan;
  answerLater([] { return RoomResult::LoggedIn; });
  return true;
}

void RoomService::logoutRoomServer() {
  VORN_VOID_CALL();
  loggedIn_ = false;
  capacity_ = admittedBy_ = 0;
  visit_.reset();
  // Cancels the answer still under way, so no result arrives after logging out.
  ++request_;
  machine().get<RoomListService>().dropListAnswers();
}

// Login and connecting share one counter, so a connection request made before the login is
// answered replaces that answer. `judge` runs only if the server is still reachable after the
// delay; otherwise it has no effects and the result is `Unreachable`.
void RoomService::answerLater(std::function<RoomResult()> judge) {
  machine().after(ServerDelay(machine()), [this, request = ++request_, judge = std::move(judge)] {
    if (request == request_) report(reachesServer() ? judge() : RoomResult::Unreachable);
  });
}

void RoomService::report(RoomResult result) {
  machine().post(GIE_RSCONNECT_RESULT, {.roomseverdata = {.result = static_cast<int>(result)}});
}

// Getting into a room.

void RoomService::createRoom(WorldType type, std::string_view name, int capacity,
                             std::string_view /*password*/, std::string_view description,
                             std::string_view extraData, GameLabel label) {
  VORN_VOID_CALL(type, name, capacity, description, extraData, label);
  // Of the room's settings only the capacity is kept: `openRoomWith` requires it to be other than
  // 0, and `loadWorld` derives the number of guests from it.
  capacity_ = capacity;
}

bool RoomService::openRoomWith(WorldId world) {
  if (capacity_ == 0 || !reachesServer()) return false;
  // The visit names no owner, which is how `loadWorld` recognises the player's own room.
  visit_ = {.world = world};
  return true;
}

bool RoomService::requestConnectWorld(Uin owner, std::string_view password) {
  VORN_CALL(owner);
  if (!reachesServer()) return false;
  // An earlier admission lapses as soon as another is asked for, even if the new one is refused.
  // The password is copied below because the view may not outlast the delay.
  admittedBy_ = 0;
  answerLater([this, owner, password = std::string(password)] { return admit(owner, password); });
  return true;
}

// The order decides which refusal is given: a wrong password for a full room yields
// `WrongPassword`, not `Full`. The admission is recorded only when every check has passed.
RoomResult RoomService::admit(Uin owner, std::string_view password) {
  const ServerRoom* room = machine().get<RoomListService>().findRoom(owner);
  if (!room) return RoomResult::Closed;
  if (room->desc.password != password) return RoomResult::WrongPassword;
  if (room->desc.nplayers >= room->desc.maxplayers) return RoomResult::Full;
  admittedBy_ = owner;
  return RoomResult::Connected;
}

bool RoomService::requestJoinWorld() {
  VORN_CALL();
  // The exchange uses up the admission, so a failed attempt to join needs a new connection
  // request. The room is looked up again because it may have closed since.
  const ServerRoom* room = machine().get<RoomListService>().findRoom(std::exchange(admittedBy_, 0));
  if (!room || !reachesServer()) return false;
  const RoomDesc& desc = room->desc;
  const OpenWorld world{
      .id = desc.owid, .type = WorldTypeOf(desc.gametype), .seed = desc.roomname, .saved = false};
  if (!machine().get<StageService>().enterWorld(world)) return false;
  visit_ = {desc.owid, desc.owneruin};
  return true;
}

// In a room.

void RoomService::loadWorld(const Json& /*saved*/) {
  // A visit belongs to one world. If a different one loads, the visit is dropped and the part is
  // left as it was.
  if (!visit_ || visit_->world != machine().world()->id) return visit_.reset();
  auto& players = machine().get<RoomPlayerService>();
  if (!visit_->owner) {
    part_ = MultiPlayer::PlayingOwner;
    // The owner takes one of the seats: a capacity of 6 waits for 5 guests.
    return players.awaitGuests(capacity_ - 1);
  }
  part_ = MultiPlayer::Guest;
  lastOwner_ = *visit_->owner;
  if (const ServerRoom* room = machine().get<RoomListService>().findRoom(lastOwner_)) {
    // The room's player count includes the owner, who is passed separately, so a count of 5 brings
    // 4 more guests.
    players.meet({.uin = lastOwner_, .nickname = room->desc.ownername, .model = room->ownerModel},
                 room->desc.nplayers - 1);
    if (room->desc.gamelabel == GameLabel::Battle) {
      machine().defer([this] { machine().get<Match>().begin(Match::kUsualSeconds); });
    }
  } else {
    // The room closed between joining and loading. `onRoomClosed` does nothing while no world is
    // open, so the loss is handled here.
    machine().defer([this] { cutOff(LostCause::RoomClosed); });
  }
}

void RoomService::onWorldClosed() {
  part_ = MultiPlayer::Single;
  visit_.reset();
}

void RoomService::tick(double /*seconds*/) {
  if (visit_ && machine().world() && !reachesServer()) cutOff(LostCause::Dropped);
}

void RoomService::onRoomClosed(Uin owner) {
  // A visit to the player's own room has no owner and never equals a number, so closing a listed
  // room can't end it.
  if (visit_ && visit_->owner == owner && machine().world()) cutOff(LostCause::RoomClosed);
}

// An owner plays on alone.
void RoomService::cutOff(LostCause cause) {
  // With the visit gone, `tick` doesn't cut the player off again on the next round. `part_` stays
  // until the world closes, and decides here whether a guest's loss goes to the script or a host
  // just gets `ServerLost`.
  visit_.reset();
  machine().get<RoomPlayerService>().emptyRoom();
  if (part_ != MultiPlayer::Guest) return report(RoomResult::ServerLost);
  machine().defer([this, cause] { machine().registry().call("RSConnectLost", cause); });
}

// The other players are fixtures, so there is nobody to tell.
void RoomService::sendToClientKickInfo(KickCause cause, Uin kicked) { VORN_VOID_CALL(cause, kicked); }

void RoomService::requestRoomKickPlayer(Uin player) {
  VORN_VOID_CALL(player);
  machine().get<RoomPlayerService>().leave(player);
}

}  // namespace vorn::standin
