#include "standin/services/desktop/world_requests.h"

#include <utility>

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

// The title screen can ask before a login: the world then waits for the account that logs in next.
bool WorldRequests::requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                       std::string_view seed) {
  VORN_CALL(type, name, terrain, seed);
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    ShowNotice(machine(), "请给世界起个名字");
    return false;
  }
  Request request{type, std::string(name), terrain, std::string(seed)};
  if (!machine().account()) {
    waiting_.push_back(std::move(request));
    ShowNotice(machine(), "登录以后世界就会创建。单人游戏列出前三个存档，多人游戏列出前八个");
    return true;
  }
  create(request);
  ShowNotice(machine(), "世界已创建。单人游戏列出前三个存档，多人游戏列出前八个");
  return true;
}

void WorldRequests::createWaitingWorlds() {
  for (const Request& request : std::exchange(waiting_, {})) create(request);
}

void WorldRequests::create(const Request& request) {
  auto& archives = machine().get<ArchiveService>();
  WorldDesc world = archives.newRecord(request.type, request.name);
  world.createdata.terrtype = request.terrain;
  world.createdata.seedstr = request.seed;
  archives.add(std::move(world));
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
