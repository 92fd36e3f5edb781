/*
 * Holds a copy of one player's profile and the likes given by the account. `watch` fills
 * `player_`, `record_` and `worlds_` together, and the service then hands itself out as the
 * `BuddyInfo` whose getters read them. Those getters dereference `player_`, so they may be called
 * only while it is set, which `getWatchBuddyInfo` ensures by returning null otherwise. Likes are
 * saved with the account and added to the recorded number when a total is asked for; the profile
 * is not saved.
 */
#include "standin/services/social/watched_player.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/def_mgr.h"
#include "host/lookup.h"
#include "host/platform.h"
#include "standin/machine.h"
#include "standin/services/archives/shared_worlds.h"

namespace vorn::standin {
namespace {

constexpr std::size_t kMostWorldsInProfile = 10;

// `owtype` folds all creative types into `Creative`, while `worldtype` keeps the exact one.
BuddyWorldDesc AsProfileWorld(const WorldDesc& world) {
  return {.owid = world.worldid,
          .owname = world.worldname,
          .owtype = IsCreativeType(world.worldtype) ? WorldType::Creative : world.worldtype,
          .owuin = world.realowneruin,
          .open = world.open,
          .memo = world.memo,
          .createTime = world.createtime,
          .shareVersion = world.shareVersion,
          .ownerCltVer = world.ownerCltVer,
          .fileSize = world.fileSize,
          .downloadNum = world.downloadNum,
          .creditfloat = world.creditfloat,
          .gameLabel = world.gameLabel,
          .worldtype = world.worldtype};
}

}  // namespace

void WatchedPlayerService::loadAccount(const Json& saved) {
  player_.reset();
  liked_ = saved.value("likedWorlds", std::map<WorldId, Uin>{});
  likeTimes_ = saved.value("likeTimes", std::vector<EpochSeconds>{});
}

void WatchedPlayerService::saveAccount(Json& saved) {
  saved["likedWorlds"] = liked_;
  saved["likeTimes"] = likeTimes_;
}

void WatchedPlayerService::ClearWatchBuddy() {
  VORN_VOID_CALL();
  // Emptying `player_` is enough to end the profile: `record_` and `worlds_` stay behind until the
  // next successful `watch` overwrites them.
  player_.reset();
}

bool WatchedPlayerService::watch(Uin player) {
  const OtherPlayers& others = machine().get<OtherPlayers>();
  if (const PlayerBriefInfo* found = others.find(player)) {
    // Both are copies, so the profile stays as fetched even if `OtherPlayers` changes later.
    player_ = *found;
    record_ = others.recordOf(player);
  } else if (player == machine().account()) {
    // The account itself is looked for only after the other players, and its figures come from
    // `AccountManager` instead of a record.
    watchOwnAccount();
  } else {
    return false;
  }
  // Reached only for a known player, so a failed `watch` leaves the former worlds in place too.
  worlds_.clear();
  for (const WorldDesc& world : machine().get<SharedWorldService>().sharedBy(player)) {
    if (worlds_.size() < kMostWorldsInProfile) worlds_.push_back(AsProfileWorld(world));
  }
  return true;
}

void WatchedPlayerService::watchOwnAccount() {
  player_ = PlayerBriefInfo{.uin = AccountManager->getUin(),
                            .nickname = AccountManager->getNickName(),
                            .skinid = AccountManager->getRoleSkinModel(),
                            .model = AccountManager->getRoleModel()};
  record_ = {.diamonds = AccountManager->getDiamond(),
             .flowers = AccountManager->getFlower(),
             .likes = AccountManager->getCredit(),
             .achievementPoints = AccountManager->getAchievementPoints(),
             .achievementsDone = AccountManager->getAchievementFinishNum()};
}

AchievementTally WatchedPlayerService::getAchievementInfo() {
  VORN_CALL();
  const int all = DefMgr->getAchievementDefNum();
  // The number done is capped at the number defined, so a record of 50 against 40 definitions
  // reads as 40 of 40.
  return {std::min(record_.achievementsDone, all), all};
}

const BuddyWorldDesc* WatchedPlayerService::getWorldDesc(int index) {
  VORN_CALL(index);
  return EntryAt(worlds_, index);
}

// Likes.

int WatchedPlayerService::getCreditNumToday() {
  VORN_CALL();
  // Times from other days are dropped while counting: two likes from yesterday and one from today
  // leave one entry and return 1. `liked_` is not pruned, so a world stays liked after its time is
  // gone.
  std::erase_if(likeTimes_,
                [](EpochSeconds time) { return !AccountManager->isSameDay(time, Platform->now()); });
  return static_cast<int>(likeTimes_.size());
}

RatingResult WatchedPlayerService::like(Uin author, WorldId world) {
  // This test comes first, so a world liked before reports `AlreadyRated` even when the day's
  // likes are used up.
  if (liked_.contains(world)) return RatingResult::AlreadyRated;
  if (getCreditNumToday() >= kLikesPerDay) return RatingResult::NoneLeftToday;
  // The two containers change together: `liked_` bars a second like and feeds the totals,
  // `likeTimes_` feeds the daily limit.
  liked_[world] = author;
  likeTimes_.push_back(Platform->now());
  machine().changed();
  return RatingResult::Accepted;
}

int WatchedPlayerService::likesGivenTo(Uin player) const {
  return static_cast<int>(
      std::ranges::count_if(liked_, [player](const auto& like) { return like.second == player; }));
}

int WatchedPlayerService::likesOf(Uin player) const {
  return machine().get<OtherPlayers>().recordOf(player).likes + likesGivenTo(player);
}

}  // namespace vorn::standin
