/*
 * Keeps the favourite owners in a set that is loaded and saved with the account.
 */
#include "standin/services/rooms/favourite_rooms.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"

namespace vorn::standin {

void FavouriteRoomService::loadAccount(const Json& saved) {
  // An account without the key gets an empty set, so nothing carries over from the one loaded
  // before.
  owners_ = saved.value("favouriteRooms", std::set<Uin>{});
}

void FavouriteRoomService::saveAccount(Json& saved) { saved["favouriteRooms"] = owners_; }

void FavouriteRoomService::addCollectUin(Uin owner) {
  VORN_VOID_CALL(owner);
  owners_.insert(owner);
  machine().changed();
}

void FavouriteRoomService::delCollectUin(Uin owner) {
  VORN_VOID_CALL(owner);
  owners_.erase(owner);
  machine().changed();
}

}  // namespace vorn::standin
