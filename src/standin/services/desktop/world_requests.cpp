#include "standin/services/desktop/world_requests.h"

#include "standin/services/archives/archives.h"
#include "standin/services/client/network.h"
#include "standin/services/client/stages.h"
#include "standin/services/desktop/notice.h"
#include "standin/services/desktop/open_worlds.h"

namespace vorn::standin {

bool WorldRequests::checkOnline() {
  const bool online = IsOnline(machine());
  if (!online) ShowNotice(machine(), kNoNetworkNotice);
  return online;
}

bool WorldRequests::requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                       std::string_view seed) {
  VORN_CALL(type, name, terrain, seed);
  if (!machine().account() || name.find_first_not_of(' ') == std::string_view::npos) {
    ShowNotice(machine(), machine().account() ? "请给世界起个名字" : "请先登录");
    return false;
  }
  auto& archives = machine().get<ArchiveService>();
  WorldDesc world = archives.newRecord(type, name);
  world.createdata.terrtype = terrain;
  world.createdata.seedstr = seed;
  archives.add(std::move(world));
  ShowNotice(machine(), "世界已创建。单人游戏列出前三个存档，多人游戏列出前八个");
  return true;
}

// There is no account to keep it with.
void WorldRequests::offlineCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                       std::string_view seed, int roleModel) {
  VORN_VOID_CALL(type, name, terrain, seed, roleModel);
  machine().get<StageService>().enterWorld(
      {.type = type, .terrain = terrain, .seed = std::string(seed), .saved = false});
}

void WorldRequests::requestEnterWorld(WorldId world) {
  VORN_VOID_CALL(world);
  auto& stages = machine().get<StageService>();
  if (!stages.canEnterWorld()) return;
  if (const WorldDesc* visited = AccountManager->getOpenWorldList()->findWorldDesc(world)) {
    if (checkOnline()) {
      stages.enterWorld(
          {world, visited->worldtype, visited->createdata.terrtype, visited->createdata.seedstr, false});
    }
  } else if (world == NewbieWorldId) {
    ShowNotice(machine(), "教学世界只能在手机上进入");
  } else if (!machine().get<ArchiveService>().enterOwn(world)) {
    ShowNotice(machine(), "现在进不了这个世界");
  }
}

void WorldRequests::requestDeleteWorld(WorldId world) {
  VORN_VOID_CALL(world);
  machine().get<ArchiveService>().remove(world);
}

void WorldRequests::requestOpenWorld(WorldId world, bool open) {
  VORN_VOID_CALL(world, open);
  auto& archives = machine().get<ArchiveService>();
  WorldDesc* record = archives.find(world);
  if (!record || !checkOnline()) return;
  record->isopen = open;
  archives.announce();
}

void WorldRequests::requestRefreshOpenWorlds(int page) {
  VORN_VOID_CALL(page);
  if (checkOnline())
    machine().after(ServerDelay(machine()), [this] { machine().get<OpenWorlds>().announce(); });
}

void WorldRequests::requestSetWorldPermits(WorldId world, int close, int normal, int other) {
  VORN_VOID_CALL(world, close, normal, other);
  auto& archives = machine().get<ArchiveService>();
  WorldDesc* record = archives.find(world);
  if (!record) return;
  record->closepermits = close;
  record->normalpermits = normal;
  record->otherpermits = other;
  archives.announce();
}

}  // namespace vorn::standin
