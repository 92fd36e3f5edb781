// Who is in the world being played.
#pragma once

#include <vector>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class RoomPlayerService : public virtual IClientCurGame, public Service {
 public:
  using Service::Service;

  void start() override;
  void onWorldClosed() override;

  int getNumPlayerBriefInfo() override;
  const PlayerBriefInfo* getPlayerBriefInfo(int index) override;

  void join(Uin player);  // one of `OtherPlayers`

 private:
  PlayerBriefInfo self_;
  std::vector<PlayerBriefInfo> others_;
};

}  // namespace vorn::standin
