#include "standin/services/archives/shared_worlds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/services/archives/archives.h"
#include "standin/services/archives/snapshots.h"
#include "standin/services/archives/world_json.h"
#include "standin/services/client/network.h"
#include "standin/services/client/updates.h"
#include "standin/services/social/other_players.h"
#include "standin/services/social/watched_player.h"

namespace vorn::standin {
namespace {

// The fixtures were created a second apart, by their ids.
constexpr EpochSeconds kFixtureEpoch = 1'700'000'000;

// The higher, the earlier in the list.
double RankOf(const WorldDesc& world, WorldOrder order) {
  switch (order) {
    case WorldOrder::Recommended:
      return world.creditfloat;
    case WorldOrder::MostLiked:
      return world.credit;
    case WorldOrder::MostDownloaded:
      return world.downloadNum;
    default:
      return 0;
  }
}

}  // namespace

void SharedWorldService::start() {
  ForEachEntry(machine().dataPath("definitions/shared_worlds.json"),
               [this](const std::string&, const Json& entry) { addFixture(entry); });
}

void SharedWorldService::addFixture(const Json& entry) {
  WorldDesc& world = catalogue_.emplace_back(entry.get<WorldDesc>());
  const PlayerBriefInfo* author = machine().get<OtherPlayers>().find(world.realowneruin);
  if (!author) throw std::runtime_error("the author is no known player");
  world.open = Sharing::Everybody;
  world.owneruin = author->uin;
  world.createtime = kFixtureEpoch + world.worldid;
  world.realNickName = author->nickname;
  world.realModel = world.createdata.rolemodel = author->model;
  if (world.ownerCltVer.empty()) world.ownerCltVer = VersionText(kClientVersion);
  pictures_[world.worldid] = {.glyph = entry.at("picture"),
                              .tile = ParseColor(entry.at("sky").get<std::string>())};
}

void SharedWorldService::loadAccount(const Json& saved) {
  followed_ = saved.value("followedWorlds", std::vector<WorldId>{});
  grades_.clear();
  ReadSaved(saved, "grades", grades_, {1, kBestGrade});
  watched_.clear();
  followedRecords_.clear();
  ++lastRequest_;
}

void SharedWorldService::saveAccount(Json& saved) {
  saved["followedWorlds"] = followed_;
  saved["grades"] = grades_;
}

// Oldest first.
std::vector<WorldDesc> SharedWorldService::allShared() const {
  std::vector<WorldDesc> worlds = catalogue_;
  for (WorldDesc& world : worlds) {
    const int* grade = FindIn(grades_, world.worldid);
    if (!grade) continue;
    world.creditfloat = (world.creditfloat * world.credit + *grade) / (world.credit + 1);
    ++world.credit;
  }
  for (const WorldDesc& world : machine().get<ArchiveService>().worlds()) {
    if (world.open != Sharing::None && world.shareVersion > 0) worlds.push_back(world);
  }
  return worlds;
}

std::optional<WorldDesc> SharedWorldService::findShared(WorldId world) const {
  const std::vector<WorldDesc> worlds = allShared();
  const WorldDesc* found = FindRow(worlds, &WorldDesc::worldid, world);
  return found ? std::optional(*found) : std::nullopt;
}

std::vector<WorldDesc> SharedWorldService::sharedBy(Uin author) const {
  std::vector<WorldDesc> worlds = allShared();
  std::erase_if(worlds, [author](const WorldDesc& world) { return world.realowneruin != author; });
  return worlds;
}

std::vector<WorldDesc> SharedWorldService::ranked(WorldOrder order, GameLabel label) const {
  std::vector<WorldDesc> worlds = allShared();
  std::erase_if(worlds, [label](const WorldDesc& world) {
    return world.open != Sharing::Everybody ||
           (label != GameLabel::All && DisplayLabel(world.gameLabel, world.worldtype) != label);
  });
  if (order == WorldOrder::Newest) std::ranges::reverse(worlds);
  std::ranges::stable_sort(worlds, std::greater(),
                           [order](const WorldDesc& world) { return RankOf(world, order); });
  return worlds;
}

// A list fails when the network goes away before its answer.
bool SharedWorldService::request(EventId answer, std::function<void()> fetch) {
  if (!IsOnline(machine())) return false;
  machine().after(ServerDelay(machine()), [this, answer, fetch = std::move(fetch), number = ++lastRequest_] {
    if (number != lastRequest_) return;
    if (IsOnline(machine())) fetch();
    EventBody body;
    (answer == GIE_OWWATCH_RESULT ? body.owresult.result : body.attentionresult.result) =
        IsOnline(machine()) ? kListArrived : kListFailed;
    machine().post(answer, body);
  });
  return true;
}

bool SharedWorldService::requestWatchOWList(WorldOrder order, GameLabel label, Uin author) {
  VORN_CALL(order, label, author);
  return request(GIE_OWWATCH_RESULT,
                 [=, this] { watched_ = author != 0 ? sharedBy(author) : ranked(order, label); });
}

const WorldDesc* SharedWorldService::getWarchOwDesc(int index) {
  VORN_CALL(index);
  return EntryAt(watched_, index);
}

void SharedWorldService::requestWatchOWPic(WorldId sharedWorld) {
  VORN_VOID_CALL(sharedWorld);
  if (!IsOnline(machine())) return;
  machine().after(ServerDelay(machine()), [this, sharedWorld] {
    fetchedPictures_.insert(sharedWorld);
    machine().get<SnapshotService>().publish(sharedWorld);
  });
}

const Icon* SharedWorldService::pictureOf(WorldId world) const {
  if (const WorldDesc* copy = machine().get<ArchiveService>().find(world))
    return FindIn(pictures_, copy->fromowid);
  return fetchedPictures_.contains(world) ? FindIn(pictures_, world) : nullptr;
}

RatingResult SharedWorldService::requestAddCreditWorld(Uin author, WorldId sharedWorld, int grade) {
  VORN_CALL(author, sharedWorld, grade);
  if (!IsOnline(machine()) || !findShared(sharedWorld)) return RatingResult::Failed;
  if (grade == kPlainLike) return machine().get<WatchedPlayerService>().like(author, sharedWorld);
  if (grade < 1 || grade > kBestGrade) return RatingResult::Failed;
  if (!grades_.emplace(sharedWorld, grade).second) return RatingResult::AlreadyRated;
  machine().changed();
  return RatingResult::Accepted;
}

bool SharedWorldService::isGradeOW(WorldId sharedWorld) {
  VORN_CALL(sharedWorld);
  return grades_.contains(sharedWorld);
}

// Followed worlds.

bool SharedWorldService::isAttentionWorld(WorldId sharedWorld) {
  VORN_CALL(sharedWorld);
  return std::ranges::find(followed_, sharedWorld) != followed_.end();
}

bool SharedWorldService::addAttentionIds(WorldId sharedWorld) {
  VORN_CALL(sharedWorld);
  const std::optional<WorldDesc> world = findShared(sharedWorld);
  if (!world || isAttentionWorld(sharedWorld)) return false;
  followed_.push_back(sharedWorld);
  followedRecords_[sharedWorld] = *world;
  machine().changed();
  return true;
}

void SharedWorldService::removeAttentionIds(WorldId sharedWorld) {
  VORN_VOID_CALL(sharedWorld);
  std::erase(followed_, sharedWorld);
  machine().changed();
}

int SharedWorldService::getAttentionOwNum() {
  VORN_CALL();
  return static_cast<int>(followed_.size());
}

void SharedWorldService::clearAttentionOW() {
  VORN_VOID_CALL();
  followedRecords_.clear();
}

bool SharedWorldService::requestWatchAttention() {
  VORN_CALL();
  return request(GIE_ATTENTION_OWWATCH_RESULT, [this] {
    followedRecords_.clear();
    for (WorldDesc& world : allShared()) {
      if (isAttentionWorld(world.worldid)) followedRecords_.emplace(world.worldid, world);
    }
  });
}

// Null also for a world that is no longer shared.
const WorldDesc* SharedWorldService::getAttentionWorldDesc(int index) {
  VORN_CALL(index);
  return index >= 0 && index < std::ssize(followed_) ? FindIn(followedRecords_, followed_[index]) : nullptr;
}

}  // namespace vorn::standin
