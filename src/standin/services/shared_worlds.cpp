/*
 * Loads the catalogue of shared worlds on construction, and keeps the ids of the worlds that the
 * account has rated.
 */
#include "standin/services/shared_worlds.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/world_json.h"

namespace vorn::standin {

SharedWorldService::SharedWorldService(Machine& machine) : Service(machine) {
  ForEachEntry(
      machine.dataPath("definitions/shared_worlds.json"),
      [this](const std::string&, const Json& entry) { catalogue_.push_back(entry.get<WorldDesc>()); });
}

void SharedWorldService::loadAccount(const Json& saved) {
  // A save without the key gives an empty set, so ratings of the account loaded before don't carry
  // over.
  rated_ = saved.value("ratedWorlds", std::set<WorldId>{});
}

void SharedWorldService::saveAccount(Json& saved) { saved["ratedWorlds"] = rated_; }

bool SharedWorldService::isGradeOW(WorldId sharedWorld) {
  VORN_CALL(sharedWorld);
  return rated_.contains(sharedWorld);
}

// Null for a world that isn't in the catalogue.
const WorldDesc* SharedWorldService::findShared(WorldId world) const {
  const auto found = std::ranges::find(catalogue_, world, &WorldDesc::worldid);
  return found == catalogue_.end() ? nullptr : &*found;
}

}  // namespace vorn::standin
