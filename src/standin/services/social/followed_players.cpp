/*
 * Keeps the list of players whom the account follows and imitates the servers' answers about other
 * players. Following, unfollowing, searching and watching go through `request`, which waits for a
 * delay, runs the action and posts an event for success or failure. The lookups answer at once
 * from `followed_`, `OtherPlayers` and `WatchedPlayerService`. Messages are left to
 * `PlayerNewsService`.
 */
#include "standin/services/social/followed_players.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "standin/machine.h"
#include "standin/services/client/network.h"
#include "standin/services/social/other_players.h"
#include "standin/services/social/player_news.h"
#include "standin/services/social/watched_player.h"

namespace vorn::standin {
namespace {

constexpr int kMostFollowed = 30;

}  // namespace

void FollowedPlayerService::start() {
  Registry& registry = machine().registry();
  // Follows at once, without the delay, the online check or the event of a real request.
  registry.expose("Standin_Follow", [this](Uin player) { follow(player); });
  // Of a follow, an unfollow, a watch or a search for players nearby.
  registry.expose("Standin_DelayNextPlayerAnswer", [this](double seconds) { nextDelay_ = seconds; });
}

void FollowedPlayerService::loadAccount(const Json& saved) {
  followed_ = saved.value("followedPlayers", std::vector<Uin>{});
}

void FollowedPlayerService::saveAccount(Json& saved) { saved["followedPlayers"] = followed_; }

// An answer for an account that has been left meanwhile is dropped.
bool FollowedPlayerService::request(std::function<bool()> answer) {
  if (!IsOnline(machine())) return false;
  // The exchange empties `nextDelay_`, so a set delay serves one request: after 3 is set, the next
  // answer takes 3 seconds and the one after it the usual time. An offline request returns before
  // this and leaves it unspent.
  const double delay = std::exchange(nextDelay_, std::nullopt).value_or(ServerDelay(machine()));
  machine().after(delay, [this, answer = std::move(answer), account = machine().account()] {
    // If the account has changed, nothing happens at all. Otherwise the anomaly is posted when the
    // connection is gone, in which case `answer` doesn't run, or when `answer` returns false.
    if (machine().account() == account && !(IsOnline(machine()) && answer())) machine().post(GIE_NET_ANOMALY);
  });
  return true;
}

// Turns down unknown players, those already followed and a 31st one, so it adds no duplicates and
// `requestBuddyAttention` may use the player it finds without a null check.
bool FollowedPlayerService::follow(Uin player) {
  if (!machine().get<OtherPlayers>().find(player) || std::ranges::count(followed_, player) > 0 ||
      std::ssize(followed_) >= kMostFollowed) {
    return false;
  }
  followed_.push_back(player);
  machine().changed();
  return true;
}

bool FollowedPlayerService::requestBuddyAttention(Uin player) {
  VORN_CALL(player);
  return request([this, player] {
    if (!follow(player)) return false;
    machine().post(GE_ADDBUDDY_SUCCESS, {.addBuddy = {machine().get<OtherPlayers>().find(player)->nickname}});
    return true;
  });
}

bool FollowedPlayerService::requestBuddyAttentionDel(Uin player) {
  VORN_CALL(player);
  return request([this, player] {
    // Unfollowing somebody who isn't followed also counts as success. The event is the same as for
    // a follow, but carries no nickname.
    std::erase(followed_, player);
    machine().changed();
    machine().post(GE_ADDBUDDY_SUCCESS);
    return true;
  });
}

bool FollowedPlayerService::requestBuddyFind() {
  VORN_CALL();
  return request([this] {
    machine().get<PlayerNewsService>().findNearby();
    machine().post(GIE_BUDDY_FIND);
    return true;
  });
}

bool FollowedPlayerService::requestBuddyWatch(Uin player) {
  VORN_CALL(player);
  return request([this, player] {
    if (!machine().get<WatchedPlayerService>().watch(player)) return false;
    machine().post(GE_WATCHBUDDY_SUCCESS);
    return true;
  });
}

bool FollowedPlayerService::isBuddy(Uin player) {
  VORN_CALL(player);
  return std::ranges::count(followed_, player) > 0;
}

int FollowedPlayerService::getBuddyNum() {
  VORN_CALL();
  return static_cast<int>(followed_.size());
}

Uin FollowedPlayerService::getBuddyUin(int index) {
  VORN_CALL(index);
  // 0 stands for a position outside the list.
  return index >= 0 && index < std::ssize(followed_) ? followed_[index] : 0;
}

std::string FollowedPlayerService::getBuddyName(Uin player) {
  VORN_CALL(player);
  // Looks among all known players, so the name is found for somebody who isn't followed too. The
  // model and skin are looked up in the same way.
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->nickname : "";
}

int FollowedPlayerService::getBuddyModel(Uin player) {
  VORN_CALL(player);
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->model : 0;
}

int FollowedPlayerService::getBuddySkinModel(Uin player) {
  VORN_CALL(player);
  const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player);
  return found ? found->skinid : 0;
}

int FollowedPlayerService::getBuddyCredit(Uin player) {
  VORN_CALL(player);
  return machine().get<WatchedPlayerService>().likesOf(player);
}

// Offline messages.

void FollowedPlayerService::getBuddyOffLineChat() {
  VORN_VOID_CALL();
  // Offline this ends silently, without the anomaly that `request` would lead to.
  if (!IsOnline(machine())) return;
  machine().after(ServerDelay(machine()), [this] {
    // The list is read when the answer comes, so somebody followed during the delay is included.
    // One event follows after all the players have been handled.
    for (const Uin player : followed_) machine().get<PlayerNewsService>().fetchMessagesFrom(player);
    machine().post(GE_UPDATE_BUDDY_MSG);
  });
}

// The other players are fixtures, and read nothing.
void FollowedPlayerService::sendBuddyOffLineChat(Uin player, std::string_view text) {
  VORN_VOID_CALL(player, text);
}

void FollowedPlayerService::addBuddyChatMsg(std::string_view text) {
  VORN_VOID_CALL(text);
  // The message is filed under the account's own number, not that of the player it is meant for.
  machine().get<PlayerNewsService>().addMessage(getUin(), text);
}

}  // namespace vorn::standin
