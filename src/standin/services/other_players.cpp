/*
 * Loads the known players once, at construction, and searches them in file order. The list doesn't
 * change afterwards, so the pointers handed out stay good as long as the service lives.
 */
#include "standin/services/other_players.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"

namespace vorn::standin {

OtherPlayers::OtherPlayers(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/players.json"), [this](const std::string&, const Json& entry) {
    // Only the skin may be missing, and is then 0; any other absent member throws.
    players_.push_back({.uin = entry.at("uin"),
                        .nickname = entry.at("nickname"),
                        .skinid = entry.value("skin", 0),
                        .model = entry.at("model")});
  });
}

const PlayerBriefInfo* OtherPlayers::find(Uin player) const {
  const auto found = std::ranges::find(players_, player, &PlayerBriefInfo::uin);
  return found == players_.end() ? nullptr : &*found;
}

// The match is exact, and the first entry wins if a nickname occurs twice.
const PlayerBriefInfo* OtherPlayers::findByName(std::string_view nickname) const {
  const auto found = std::ranges::find(players_, nickname, &PlayerBriefInfo::nickname);
  return found == players_.end() ? nullptr : &*found;
}

}  // namespace vorn::standin
