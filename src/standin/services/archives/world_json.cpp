/*
 * Turns a world's record into JSON and back. Both directions walk the same list of optional
 * fields, so a key and its range are stated once and can't differ between writing and reading. The
 * id and the name stay outside that list because a record without them is refused. The two
 * functions share the namespace of WorldDesc, where the JSON library finds them by
 * argument-dependent lookup.
 */
#include "standin/services/archives/world_json.h"

#include <nlohmann/json.hpp>

#include "standin/data_files.h"
#include "standin/services/account/roles.h"

namespace vorn {
namespace {

// These ranges are named by their first and last enumerators, so they depend on the order of the
// declarations.
constexpr standin::Range kWorldTypes = standin::Enumerators(WorldType::Survival, WorldType::CreateRun);
constexpr standin::Range kSharings = standin::Enumerators(Sharing::None, Sharing::OwnerOnly);
constexpr standin::Range kTransfers = standin::Enumerators(Transfer::Idle, Transfer::DownloadPaused);
constexpr standin::Range kTerrains = standin::Enumerators(Terrain::Flat, Terrain::Limited);
constexpr standin::Range kLabels = standin::Enumerators(GameLabel::None, GameLabel::Other);
constexpr standin::Range kRatings{0, kBestGrade};
constexpr standin::Range kProgress{0, kTransferDone};
using standin::kRoleModels;

// The world is taken as auto& so that one list serves a const record when writing and a mutable
// one when reading. The keys are the stored format: after a rename, values saved under the old key
// are no longer found.
constexpr auto kOptionalFields = [](auto& world, auto visit) {
  visit("type", world.worldtype, kWorldTypes);
  visit("sharing", world.open, kSharings);
  visit("transfer", world.openpushtype, kTransfers);
  visit("progress", world.openpushprocess, kProgress);
  visit("owner", world.owneruin);
  visit("author", world.realowneruin);
  visit("created", world.createtime);
  visit("played", world.logintime);
  visit("flag", world.flag);
  visit("roleModel", world.createdata.rolemodel, kRoleModels);
  visit("terrain", world.createdata.terrtype, kTerrains);
  visit("seed", world.createdata.seedstr);
  visit("clientVersion", world.ownerCltVer);
  visit("memo", world.memo);
  visit("label", world.gameLabel, kLabels);
  visit("likes", world.credit, standin::kCounters);
  visit("copyOf", world.fromowid);
  visit("shareVersion", world.shareVersion, standin::kCounters);
  visit("ownerName", world.ownernick);
  // Not to be confused with the member named open, which is stored under "sharing".
  visit("open", world.isopen);
  visit("closePermits", world.closepermits);
  visit("normalPermits", world.normalpermits);
  visit("otherPermits", world.otherpermits);
  visit("authorName", world.realNickName);
  visit("authorModel", world.realModel, kRoleModels);
  visit("bytes", world.fileSize);
  visit("downloads", world.downloadNum);
  visit("rating", world.creditfloat, kRatings);
};

}  // namespace

void to_json(standin::Json& json, const WorldDesc& world) {
  json["id"] = world.worldid;
  json["name"] = world.worldname;
  standin::WriteSavedFields(json, world, kOptionalFields);
}

void from_json(const standin::Json& json, WorldDesc& world) {
  // at() throws when the key is missing, so a record lacking its id or name never gets as far as
  // the optional fields.
  json.at("id").get_to(world.worldid);
  json.at("name").get_to(world.worldname);
  standin::ReadSavedFields(json, world, kOptionalFields);
}

}  // namespace vorn
