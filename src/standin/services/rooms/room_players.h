// Who is in the world being played.
#pragma once

#include <optional>
#include <vector>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class RoomPlayerService : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void start() override;
  void tick(double seconds) override;
  void onWorldClosed() override;

  int getNumPlayerBriefInfo() override;
  const PlayerBriefInfo* getPlayerBriefInfo(int index) override;

  void join(Uin player);  // one of `OtherPlayers`
  void leave(Uin player);
  void say(Uin player, std::string_view line);
  void emptyRoom();
  PlayerBriefInfo* player(int index);  // as `getPlayerBriefInfo`, to be changed

  // In a real room the players' pings are reported as well. Guests come to the player's own room one by one.
  void awaitGuests(int seats);
  void meet(PlayerBriefInfo owner, int guests);

 private:
  struct Traffic {
    bool hosting = false;
    int guestsToCome = 0;
    std::size_t nextGuest = 0;  // among `OtherPlayers`
    double untilReport = 0;     // seconds
  };

  void seat(PlayerBriefInfo player);
  void admitNextGuest();
  void reportPings();

  std::optional<Traffic> traffic_;
  PlayerBriefInfo self_;
  std::vector<PlayerBriefInfo> others_;
};

}  // namespace vorn::standin
