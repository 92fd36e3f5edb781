// The rooms that the room server knows, from data/definitions/rooms.json, and the client's list of them.
#pragma once

#include <functional>
#include <vector>

#include "host/account_manager.h"
#include "standin/service.h"
#include "standin/toolkit/canvas.h"

namespace vorn::standin {

struct ServerRoom {
  RoomDesc desc;
  int ownerModel = 0;
  EpochSeconds created = 0;
  int ping = 0;  // milliseconds
  bool lan = false;
  Icon picture;
};

class RoomListService : public virtual IAccountManager, public Service {
 public:
  using Service::Service;

  void start() override;

  bool requestRoomList(GameLabel filter, EpochSeconds before) override;
  bool requestRoomListByUin(Uin owner) override;
  bool requestRoomListByCollect() override;
  void clearRoomList() override;
  int getNumRoom() override {
    VORN_CALL();
    return static_cast<int>(listed_.size());
  }
  const RoomDesc* getIthRoom(int position) override;
  EpochSeconds getRoomListEarliestCreateTime() override;
  void needGetRoomPic(bool wanted) override;
  int getNetProvince() override;
  int getNetIsp() override;
  int getRSLatestVersion() override;

  ServerRoom* findRoom(Uin owner);  // as the server has it now
  void dropListAnswers() { ++request_; }

 private:
  using Match = std::function<bool(const ServerRoom&)>;

  bool ask(Match matches, bool addsToList);
  void answer(const Match& matches, bool addsToList);
  void reportPing(const ServerRoom& room, double seconds);
  void closeRoom(Uin owner);

  std::vector<ServerRoom> open_;    // newest first
  std::vector<ServerRoom> listed_;  // as they were when the server answered
  int request_ = 0;                 // only the latest is answered
  bool picturesWanted_ = false;
};

}  // namespace vorn::standin
