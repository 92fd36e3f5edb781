/*
 * Loads skins and coin packs from their JSON tables when constructed, and afterwards finds them by
 * id. Both getters return pointers into the service's own maps, so these mustn't outlive it.
 */
#include "standin/services/store_defs.h"

#include <nlohmann/json.hpp>

#include "host/name_map.h"
#include "standin/machine.h"
#include "standin/services/table.h"

namespace vorn::standin {

StoreDefs::StoreDefs(Machine& machine) : Service(machine) {
  ForEachEntry(machine.dataPath("definitions/store/skins.json"), [&](const std::string&, const Json& skin) {
    // The id serves both as the key and inside the definition, and a missing field throws, since
    // at() requires it.
    Define(skins_, skin.at("id"), RoleSkinDef{skin.at("id"), skin.at("name"), skin.at("head")});
  });
  ForEachEntry(machine.dataPath("definitions/store/coins.json"), [&](const std::string&, const Json& pack) {
    Define(coinPacks_, pack.at("id"),
           VornCoinDef{pack.at("id"), pack.at("name"), pack.at("yuan"), pack.at("coins")});
  });
}

const RoleSkinDef* StoreDefs::getRoleSkinDef(int skin) { return FindIn(skins_, skin); }

const VornCoinDef* StoreDefs::getVornCoinDef(int pack) { return FindIn(coinPacks_, pack); }

}  // namespace vorn::standin
