// The players whom the stand-in's servers know, from data/definitions/players.json.
#pragma once

#include <vector>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

class OtherPlayers final : public Service {
 public:
  explicit OtherPlayers(Machine& machine);

  const std::vector<PlayerBriefInfo>& all() const { return players_; }
  const PlayerBriefInfo* find(Uin player) const;
  const PlayerBriefInfo* findByName(std::string_view nickname) const;

 private:
  std::vector<PlayerBriefInfo> players_;
};

}  // namespace vorn::standin
