/*
 * Holds the players whom the other services look up by number or nickname. The definitions are
 * read on construction, before room owners and test players are put in through `add`, so they win
 * when a number occurs twice. Brief infos and server records are stored apart, and a player may
 * have the first without the second.
 */
#include "standin/services/social/other_players.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/services/account/roles.h"
#include "standin/services/store/store_defs.h"

namespace vorn::standin {

OtherPlayers::OtherPlayers(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/players.json"), [this](const std::string&, const Json& entry) {
    players_.push_back({.uin = entry.at("uin"),
                        .nickname = entry.at("nickname"),
                        .skinid = entry.value("skin", 0),
                        .model = entry.at("model")});
    // Indexing the map creates the record, so every player from the definitions has one, if only
    // with defaults.
    PlayerRecord& record = records_[players_.back().uin];
    ReadSaved(entry, "diamonds", record.diamonds);
    ReadSaved(entry, "flowers", record.flowers);
    ReadSaved(entry, "likes", record.likes);
    ReadSaved(entry, "achievementPoints", record.achievementPoints);
    ReadSaved(entry, "achievementsDone", record.achievementsDone);
    ReadSaved(entry, "messages", record.messages);
    // Without the key the distance stays unset, which means not nearby; 0 would mean right here.
    if (entry.contains("distance")) record.distance = entry.at("distance").get<int>();
  });
}

void OtherPlayers::start() {
  // One more player, next door, who shares nothing.
  machine().registry().expose("Standin_AddPlayer", [this](Uin player, std::string_view nickname,
                                                          Within<int, kRoleModels> model, int skin) {
    Offer(skin == 0 || machine().get<StoreDefs>().isSkin(skin), fmt::format("there is no skin {}", skin));
    // A number that is already known changes nothing, not even the distance.
    if (add({.uin = player, .nickname = std::string(nickname), .skinid = skin, .model = model}))
      records_[player].distance = 0;
  });
}

bool OtherPlayers::add(PlayerBriefInfo player) {
  if (find(player.uin)) return false;
  // Growing the vector may move its elements, so pointers from `find` and `findByName` shouldn't
  // be kept across an `add`.
  players_.push_back(std::move(player));
  return true;
}

// Returns a copy. Room owners added through `add` have no entry in `records_` and get an empty
// record.
PlayerRecord OtherPlayers::recordOf(Uin player) const { return ValueIn(records_, player); }

const PlayerBriefInfo* OtherPlayers::find(Uin player) const {
  return FindRow(players_, &PlayerBriefInfo::uin, player);
}

const PlayerBriefInfo* OtherPlayers::findByName(std::string_view nickname) const {
  // If two players share a nickname, the one added first is found.
  const auto found = std::ranges::find(players_, nickname, &PlayerBriefInfo::nickname);
  return found == players_.end() ? nullptr : &*found;
}

}  // namespace vorn::standin
