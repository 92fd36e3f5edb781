#include "standin/services/desktop/open_worlds.h"

#include <nlohmann/json.hpp>

#include "standin/machine.h"
#include "standin/services/archives/world_json.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {

void OpenWorlds::start() {
  ForEachEntry(machine().dataPath("definitions/open_worlds.json"),
               [this](const std::string&, const Json& entry) {
                 WorldDesc& world = list_.worlds.emplace_back(entry.get<WorldDesc>());
                 const PlayerBriefInfo* owner = machine().get<OtherPlayers>().find(world.owneruin);
                 if (!owner) throw std::runtime_error("its owner is no known player");
                 world.ownernick = owner->nickname;
                 world.isopen = true;
               });
  machine().registry().expose("Standin_CloseOpenWorld", [this](WorldId closed) {
    std::erase_if(list_.worlds, [closed](const WorldDesc& world) { return world.worldid == closed; });
    announce();
  });
}

void OpenWorlds::announce() { machine().post(GE_WORLDLIST_CHANGE, {.worldlist = {.myworld = false}}); }

}  // namespace vorn::standin
