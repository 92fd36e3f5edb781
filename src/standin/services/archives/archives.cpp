#include "standin/services/archives/archives.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "host/lookup.h"
#include "host/platform.h"
#include "standin/choices.h"
#include "standin/machine.h"
#include "standin/profile.h"
#include "standin/services/account/accounts.h"
#include "standin/services/archives/snapshots.h"
#include "standin/services/archives/world_json.h"
#include "standin/services/client/network.h"
#include "standin/services/client/stages.h"
#include "standin/services/client/updates.h"
#include "standin/services/rooms/rooms.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {
namespace {

constexpr std::string_view kTutorialWorldName = "新手教学";
constexpr int kFixtureProgress = 40;  // percent

}  // namespace

void ArchiveService::start() {
  Registry& registry = machine().registry();
  // An author of 0 is the account itself, and a negative number of days means never played. A transfer
  // stands at 40%.
  registry.expose("Standin_AddWorld",
                  [this](std::string_view name, Member<WorldType::Survival, WorldType::CreateRun> type,
                         Member<Sharing::None, Sharing::OwnerOnly> sharing,
                         Member<Transfer::Idle, Transfer::DownloadPaused> transfer, Uin author,
                         int days) { addFixture(name, type, sharing, transfer, author, days); });
  registry.expose("Standin_AddTutorialWorld", [this] { addTutorialWorld(); });
}

void ArchiveService::loadAccount(const Json& saved) {
  worlds_ = saved.value("archives", std::vector<WorldDesc>{});
  lockedThumbnails_ = saved.value("lockedThumbnails", std::set<WorldId>{});
  nextId_ =
      SavedValue(saved, "nextWorldId", kFirstWorldId, {.most = std::numeric_limits<WorldId>::max() - 1});
  // Every world but the tutorial's took its number from here, so this stands above them all; a lower one
  // would give a new world the number, and the saved state, of one that is kept.
  const Json& archives = SavedList(saved, "archives");
  std::set<WorldId> ids;
  for (std::size_t at = 0; at < worlds_.size(); ++at) {
    const Json& id = archives[at].at("id");
    if (worlds_[at].worldid < kFirstWorldId)
      RefuseValue(id, fmt::format("{} is not a world number", Shown(id)));
    if (!ids.insert(worlds_[at].worldid).second)
      RefuseValue(id, fmt::format("world {} stands twice", Shown(id)));
  }
  for (const WorldDesc& world : worlds_) {
    if (world.worldid == NewbieWorldId || world.worldid < nextId_) continue;
    const auto next = saved.find("nextWorldId");
    RefuseValue(next != saved.end() ? *next : saved,
                fmt::format("{} is not above the number of world {}", nextId_, world.worldid));
  }
}

void ArchiveService::saveAccount(Json& saved) {
  notePlayedType();
  saved["archives"] = worlds_;
  saved["lockedThumbnails"] = lockedThumbnails_;
  saved["nextWorldId"] = nextId_;
}

void ArchiveService::onWorldOpened() {
  if (WorldDesc* world = playedRecord()) {
    world->logintime = Platform->now();
    machine().changed();
  }
}

void ArchiveService::saveWorld(Json& /*saved*/) { notePlayedType(); }

WorldDesc* ArchiveService::playedRecord() {
  const OpenWorld* played = machine().world();
  return played && played->saved ? find(played->id) : nullptr;
}

// The player can switch a creative world's rules while in it.
void ArchiveService::notePlayedType() {
  if (WorldDesc* world = playedRecord()) world->worldtype = machine().world()->type;
}

int ArchiveService::getNumWorld() {
  VORN_CALL();
  return static_cast<int>(worlds_.size());
}

const WorldDesc* ArchiveService::getWorldDesc(int position) {
  VORN_CALL(position);
  return EntryAt(worlds_, position);
}

int ArchiveService::getMyCreateWorldNum() {
  VORN_CALL();
  return static_cast<int>(std::ranges::count_if(worlds_, [](const WorldDesc& world) {
    return world.worldid != NewbieWorldId && !IsOthersWorld(world);
  }));
}

int ArchiveService::getDownWorldNum() {
  VORN_CALL();
  return static_cast<int>(std::ranges::count_if(worlds_, IsOthersWorld));
}

WorldDesc* ArchiveService::find(WorldId world) { return FindRow(worlds_, &WorldDesc::worldid, world); }

WorldDesc ArchiveService::newRecord(WorldType type, std::string_view name) {
  WorldDesc world;
  world.worldname = name;
  world.worldtype = type;
  world.createtime = Platform->now();
  world.owneruin = world.realowneruin = machine().account().value_or(kUnassignedUin);
  world.realNickName = getNickName();
  world.createdata.rolemodel = world.realModel = getRoleModel();
  world.ownerCltVer = VersionText(kClientVersion);
  return world;
}

WorldDesc& ArchiveService::add(WorldDesc world) {
  world.worldid = nextId_++;
  world.owneruin = machine().account().value_or(kUnassignedUin);
  world.ownernick = getNickName();
  announce();
  return worlds_.emplace_back(std::move(world));
}

void ArchiveService::addTutorialWorld() {
  if (find(NewbieWorldId)) return;
  WorldDesc world = newRecord(WorldType::Survival, kTutorialWorldName);
  world.worldid = NewbieWorldId;
  world.createdata.terrtype = Terrain::Limited;
  worlds_.insert(worlds_.begin(), std::move(world));
  announce();
}

void ArchiveService::addFixture(std::string_view name, WorldType type, Sharing sharing, Transfer transfer,
                                Uin author, int daysSincePlayed) {
  WorldDesc& world = add(newRecord(type, name));
  world.open = sharing;
  world.openpushtype = transfer;
  if (transfer != Transfer::Idle && transfer != Transfer::NoLocalData) {
    world.openpushprocess = kFixtureProgress;
  }
  const bool firstUpload = transfer == Transfer::Uploading || transfer == Transfer::UploadPaused;
  if (sharing != Sharing::None && !firstUpload) world.shareVersion = 1;
  if (author != 0) world.realowneruin = author;
  if (const PlayerBriefInfo* player = machine().get<OtherPlayers>().find(author)) {
    world.realNickName = player->nickname;
    world.realModel = player->model;
  }
  if (daysSincePlayed >= 0) world.logintime = Platform->now() - daysSincePlayed * kSecondsPerDay;
}

void ArchiveService::announce() {
  machine().changed();
  machine().post(GE_WORLDLIST_CHANGE);
}

// The list lives on this device, so it is always up to date.
void ArchiveService::updateWorld() { VORN_VOID_CALL(); }

bool ArchiveService::requestCreateWorld(WorldType type, std::string_view name, Terrain terrain,
                                        std::string_view seed, int roleModel) {
  VORN_CALL(type, name, terrain, seed, roleModel);
  if (name.empty() || !machine().account() || !machine().get<StageService>().canEnterWorld()) return false;
  WorldDesc world = newRecord(type, name);
  world.createdata = {roleModel, terrain, std::string(seed)};
  return enter(add(std::move(world)));
}

bool ArchiveService::requestEnterWorld(WorldId world, bool asRoomOwner) {
  VORN_CALL(world, asRoomOwner);
  if (!machine().account()) return false;
  if (asRoomOwner && !machine().get<RoomService>().openRoomWith(world)) return false;
  return enterOwn(world);
}

bool ArchiveService::enterOwn(WorldId world) {
  if (world == NewbieWorldId) addTutorialWorld();
  const WorldDesc* record = find(world);
  if (record && record->openpushtype < Transfer::NoLocalData) return enter(*record);
  machine().get<StageService>().reportFailedLoad();
  return false;
}

bool ArchiveService::enter(const WorldDesc& world) {
  return machine().get<StageService>().enterWorld(
      {world.worldid, world.worldtype, world.createdata.terrtype, world.createdata.seedstr});
}

bool ArchiveService::requestDeleteWorld(WorldId world) {
  VORN_CALL(world);
  return remove(world);
}

bool ArchiveService::remove(WorldId world) {
  if (!find(world) || machine().get<StageService>().isUsing(world)) return false;
  std::erase_if(worlds_, [world](const WorldDesc& record) { return record.worldid == world; });
  lockedThumbnails_.erase(world);
  machine().get<SnapshotService>().forget(world);
  if (const auto account = machine().account()) machine().profile().eraseWorld(*account, world);
  announce();
  return true;
}

bool ArchiveService::requestMemoOWorld(WorldId world, std::string_view memo) {
  VORN_CALL(world, memo);
  WorldDesc* record = find(world);
  if (!record || !IsOnline(machine())) return false;
  record->memo = memo;
  machine().changed();
  return true;
}

std::string ArchiveService::getCurWorldSeed() {
  VORN_CALL();
  const OpenWorld* world = machine().world();
  return world ? world->seed : "";
}

const WorldDesc* ArchiveService::getCurWorldDesc() {
  VORN_CALL();
  return playedRecord();
}

bool ArchiveService::requestLockOWorld(WorldId world) {
  VORN_CALL(world);
  WorldDesc* record = find(world);
  if (!record) return false;
  record->flag = kWorldFailedFlag;
  announce();
  return true;
}

bool ArchiveService::isOWSnapLocked(WorldId world) {
  VORN_CALL(world);
  return lockedThumbnails_.contains(world);
}

void ArchiveService::setOWSnapLock(WorldId world, bool locked) {
  VORN_VOID_CALL(world, locked);
  if (locked) {
    lockedThumbnails_.insert(world);
  } else {
    lockedThumbnails_.erase(world);
  }
  machine().changed();
}

}  // namespace vorn::standin
