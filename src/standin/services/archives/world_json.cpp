#include "standin/services/archives/world_json.h"

#include <nlohmann/json.hpp>

#include "standin/data_files.h"

namespace vorn {
namespace {

constexpr auto kOptionalFields = [](auto& world, auto visit) {
  visit("type", world.worldtype);
  visit("sharing", world.open);
  visit("transfer", world.openpushtype);
  visit("progress", world.openpushprocess);
  visit("owner", world.owneruin);
  visit("author", world.realowneruin);
  visit("created", world.createtime);
  visit("played", world.logintime);
  visit("flag", world.flag);
  visit("roleModel", world.createdata.rolemodel);
  visit("terrain", world.createdata.terrtype);
  visit("seed", world.createdata.seedstr);
  visit("clientVersion", world.ownerCltVer);
  visit("memo", world.memo);
  visit("label", world.gameLabel);
  visit("likes", world.credit);
  visit("copyOf", world.fromowid);
  visit("shareVersion", world.shareVersion);
  visit("ownerName", world.ownernick);
  visit("open", world.isopen);
  visit("closePermits", world.closepermits);
  visit("normalPermits", world.normalpermits);
  visit("otherPermits", world.otherpermits);
  visit("authorName", world.realNickName);
  visit("authorModel", world.realModel);
  visit("bytes", world.fileSize);
  visit("downloads", world.downloadNum);
  visit("rating", world.creditfloat);
};

}  // namespace

void to_json(standin::Json& json, const WorldDesc& world) {
  json["id"] = world.worldid;
  json["name"] = world.worldname;
  standin::WriteSavedFields(json, world, kOptionalFields);
}

void from_json(const standin::Json& json, WorldDesc& world) {
  json.at("id").get_to(world.worldid);
  json.at("name").get_to(world.worldname);
  standin::ReadSavedFields(json, world, kOptionalFields);
}

}  // namespace vorn
