/*
 * Plays the room server's side of the room list. Rooms are read once into `open_`, newest first,
 * and each request becomes a test that picks matching rooms after a delay and copies them into
 * `listed_`, which the client then pages through by position. A request has to find the room
 * server reachable both when it is made and when it is answered, and a newer request or a logout
 * cancels the pending one. The two lists are separate, so a room that closes on the server stays
 * in the client's list until that is cleared or replaced.
 */
#include "standin/services/rooms/room_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/archives/snapshots.h"
#include "standin/services/client/network.h"
#include "standin/services/client/updates.h"
#include "standin/services/rooms/favourite_rooms.h"
#include "standin/services/rooms/rooms.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {
namespace {

constexpr int kOwnProvince = 14;
constexpr int kOwnIsp = 1;
constexpr int kLatestVersion = kClientVersion + 7;

constexpr EpochSeconds kNewestRoomCreated = 1'700'000'000;
constexpr WorldId kRoomWorldBase = 70'000'000;  // a room's world id is this and its owner's number
constexpr double kSecondsBetweenPings = 0.05;

// A room is of this client's version unless it names another, or brings its own extra data.
ServerRoom ReadRoom(const Json& entry) {
  // Keys read with `at` must be in the entry, or the JSON library throws; those read with `value`
  // fall back to a default. The owner's number also makes the world id: owner 1234 gets world
  // 70'001'234.
  const Uin owner = entry.at("owner");
  // Serves as the extra data only when the entry has no `extra` of its own, so a `version` beside
  // an `extra` has no effect.
  const Json extra{{"version", entry.value("version", VersionText(kClientVersion))}};
  return {.desc = {.roomname = entry.at("name"),
                   .owneruin = owner,
                   .ownername = entry.at("ownerName"),
                   .nplayers = entry.at("players"),
                   .maxplayers = entry.at("capacity"),
                   .password = entry.value("password", ""),
                   .extraData = entry.value("extra", extra.dump()),
                   .gamelabel = entry.at("label"),
                   .gametype = entry.at("type"),
                   .province = entry.at("province"),
                   .isp = entry.at("isp"),
                   .owid = kRoomWorldBase + owner,
                   .desc = entry.at("desc")},
          .ownerModel = entry.at("model"),
          .ping = entry.at("ping"),
          .lan = entry.value("lan", false),
          .picture = {.glyph = entry.at("picture"), .tile = ParseColor(entry.at("tile").get<std::string>())}};
}

}  // namespace

void RoomListService::start() {
  ForEachEntry(machine().dataPath("definitions/rooms.json"), [this](const std::string&, const Json& entry) {
    ServerRoom& room = open_.emplace_back(ReadRoom(entry));
    // The room is already in `open_` and counts itself: the first gets 1'699'999'999, the second
    // 1'699'999'998. No two rooms loaded here share a time, and file order is newest first, which
    // paging by time relies on.
    room.created = kNewestRoomCreated - std::ssize(open_);
    // `add` turns down a number that is already known, so an owner who is also in the players'
    // definitions keeps the nickname and model given there.
    machine().get<OtherPlayers>().add(
        {.uin = room.desc.owneruin, .nickname = room.desc.ownername, .model = room.ownerModel});
  });

  // These change the server's rooms, and not the list that the client already has.
  Registry& registry = machine().registry();
  registry.expose("Standin_CloseRoom", [this](Uin owner) { closeRoom(owner); });
  registry.expose("Standin_FillRoom", [this](Uin owner) {
    if (ServerRoom* room = findRoom(owner)) room->desc.nplayers = room->desc.maxplayers;
  });
  // The front of `open_` holds the newest rooms, so cutting the tail drops the oldest. Without
  // `min`, a count above the size would make `resize` append blank rooms.
  registry.expose("Standin_KeepNewestRooms",
                  [this](std::size_t count) { open_.resize(std::min(count, open_.size())); });
}

// The pointer goes into `open_` and may dangle once a room is erased, so look the room up again
// instead of keeping it across a delay.
ServerRoom* RoomListService::findRoom(Uin owner) {
  const auto found =
      std::ranges::find(open_, owner, [](const ServerRoom& room) { return room.desc.owneruin; });
  return found == open_.end() ? nullptr : &*found;
}

// The room is erased before `RoomService` hears of it, so a lookup made while a guest is being cut
// off no longer finds it.
void RoomListService::closeRoom(Uin owner) {
  std::erase_if(open_, [owner](const ServerRoom& room) { return room.desc.owneruin == owner; });
  machine().get<RoomService>().onRoomClosed(owner);
}

// A `before` of 0 asks for the first page, which replaces the list; another value asks for older
// rooms, which are appended. The comparison is strict, so passing the time of the last listed room
// doesn't list that room twice.
bool RoomListService::requestRoomList(GameLabel filter, EpochSeconds before) {
  VORN_CALL(filter, before);
  const auto matches = [filter, before](const ServerRoom& room) {
    return (filter == GameLabel::All || DisplayLabel(room.desc) == filter) &&
           (before == 0 || room.created < before);
  };
  return ask(matches, before != 0);
}

bool RoomListService::requestRoomListByUin(Uin owner) {
  VORN_CALL(owner);
  return ask([owner](const ServerRoom& room) { return room.desc.owneruin == owner; }, false);
}

bool RoomListService::requestRoomListByCollect() {
  VORN_CALL();
  auto& favourites = machine().get<FavouriteRoomService>();
  // The favourites are consulted when the answer comes, not when the request is made, so a change
  // during the delay counts.
  return ask([&favourites](const ServerRoom& room) { return favourites.isCollectUin(room.desc.owneruin); },
             false);
}

bool RoomListService::ask(Match matches, bool addsToList) {
  if (!machine().get<RoomService>().reachesServer()) return false;
  // The callback keeps the number this request was given. If `request_` has moved on by the time
  // it runs, through a newer request or `dropListAnswers`, it does nothing.
  machine().after(ServerDelay(machine()),
                  [this, request = ++request_, matches = std::move(matches), addsToList] {
                    if (request == request_) answer(matches, addsToList);
                  });
  return true;
}

// An answer that finds nothing leaves the list as it is.
void RoomListService::answer(const Match& matches, bool addsToList) {
  // The connection may have gone during the delay, so it is checked again.
  if (!machine().get<RoomService>().reachesServer()) return machine().post(GIE_NET_ANOMALY);
  const bool lan = machine().get<RoomService>().onLan();
  int found = 0;
  for (const ServerRoom& room : open_) {
    if (found == kRoomsPerPage || room.lan != lan || !matches(room)) continue;
    // Clearing waits for the first match, which is how an answer without matches keeps the old
    // list.
    if (found++ == 0 && !addsToList) listed_.clear();
    listed_.push_back(room);
    if (picturesWanted_) machine().get<SnapshotService>().keepFetched(room.desc.owid, room.picture);
    // `found` already counts this room, so the pings are spread out: the first comes after 0.05
    // seconds, the third after 0.15.
    reportPing(room, found * kSecondsBetweenPings);
  }
  const RoomListResult result = found > 0 ? RoomListResult::Listed : RoomListResult::NothingFound;
  machine().post(GIE_UPDATE_ROOM, {.room = {static_cast<int>(result)}});
}

void RoomListService::reportPing(const ServerRoom& room, double seconds) {
  EventBody body;
  body.pingroom = {room.desc.owneruin, room.ping};
  machine().after(seconds, [this, body] { machine().post(GIE_PING_RESULT, body); });
}

void RoomListService::clearRoomList() {
  VORN_VOID_CALL();
  listed_.clear();
}

// The pointer goes into `listed_`, and holds only until the list is cleared or gets another
// answer.
const RoomDesc* RoomListService::getIthRoom(int position) {
  VORN_CALL(position);
  return position >= 0 && position < getNumRoom() ? &listed_[position].desc : nullptr;
}

// The last entry is the oldest as long as the list was built from a first page and the older pages
// after it. The 0 of an empty list asks `requestRoomList` for a first page.
EpochSeconds RoomListService::getRoomListEarliestCreateTime() {
  VORN_CALL();
  return listed_.empty() ? 0 : listed_.back().created;
}

void RoomListService::needGetRoomPic(bool wanted) {
  VORN_VOID_CALL(wanted);
  picturesWanted_ = wanted;
}

int RoomListService::getNetProvince() {
  VORN_CALL();
  return kOwnProvince;
}

int RoomListService::getNetIsp() {
  VORN_CALL();
  return kOwnIsp;
}

int RoomListService::getRSLatestVersion() {
  VORN_CALL();
  return kLatestVersion;
}

}  // namespace vorn::standin
