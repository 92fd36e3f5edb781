// The players whom the stand-in's servers know, from data/definitions/players.json, and the rooms' owners.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/client_cur_game.h"
#include "standin/service.h"

namespace vorn::standin {

// What the servers keep about a player, beyond what a room tells.
struct PlayerRecord {
  int diamonds = 0, flowers = 0, likes = 0;
  int achievementPoints = 0, achievementsDone = 0;
  std::optional<int> distance;        // metres from this device; none: not nearby
  std::vector<std::string> messages;  // left for whoever follows the player
};

class OtherPlayers final : public Service {
 public:
  explicit OtherPlayers(Machine& machine);

  void start() override;

  bool add(PlayerBriefInfo player);  // false when that number is known already

  const std::vector<PlayerBriefInfo>& all() const { return players_; }
  const PlayerBriefInfo* find(Uin player) const;
  const PlayerBriefInfo* findByName(std::string_view nickname) const;
  PlayerRecord recordOf(Uin player) const;  // empty for an unknown one

 private:
  std::vector<PlayerBriefInfo> players_;
  std::map<Uin, PlayerRecord> records_;
};

}  // namespace vorn::standin
