/*
 * Keeps the players of the current world and imitates their coming, going and pings. `RoomService`
 * starts it in one of two ways: as host, where guests arrive one per report, or as guest, where
 * the owner and the others are seated at once. Both fill `traffic_`, and `tick` does nothing
 * without it. Seated players live in `others_` in order of arrival, while the local player is kept
 * apart in `self_`.
 */
#include "standin/services/rooms/room_players.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/account_manager.h"
#include "host/lookup.h"
#include "standin/machine.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {
namespace {

constexpr double kSecondsBetweenReports = 0.5;

// How a player fares, by account number.
struct Condition {
  double hp;
  int ping;
};

constexpr Condition kConditions[] = {{9, 240}, {20, 45}, {12, 160}, {5, 420}, {17, 80}};

// The remainder picks the row, so a player has the same condition in every room: number 1007 gives
// 1007 % 5 = 2, which is 12 hp and a ping of 160.
const Condition& ConditionOf(Uin player) { return kConditions[player % std::size(kConditions)]; }

}  // namespace

void RoomPlayerService::start() {
  Registry& registry = machine().registry();
  registry.expose("Standin_AddRoomPlayer", [this](Uin player) { join(player); });
  registry.expose("Standin_RemoveRoomPlayer", [this](Uin player) { leave(player); });
  registry.expose("Standin_SetRoomPlayerHp", [this](Uin player, double hp) {
    if (PlayerBriefInfo* found = FindRow(others_, &PlayerBriefInfo::uin, player)) found->hp = hp;
  });
  registry.expose("Standin_RoomPlayerSays", [this](Uin player, std::string_view line) { say(player, line); });
}

void RoomPlayerService::onWorldClosed() {
  self_ = {};
  emptyRoom();
}

void RoomPlayerService::emptyRoom() {
  others_.clear();
  // Without traffic, `tick` neither reports pings nor admits guests who were still to come.
  traffic_.reset();
}

void RoomPlayerService::awaitGuests(int seats) {
  traffic_ = {.hosting = true, .guestsToCome = seats, .untilReport = kSecondsBetweenReports};
}

// The owner must be seated first, since `reportPings` takes the first seat for the owner's. The
// loop ends even when there are too few known players, because `admitNextGuest` counts down
// whether or not it finds one. `untilReport` starts at 0, so the first tick with time in it
// reports at once.
void RoomPlayerService::meet(PlayerBriefInfo owner, int guests) {
  seat(std::move(owner));
  traffic_ = {.guestsToCome = guests};
  while (traffic_->guestsToCome > 0) admitNextGuest();
}

void RoomPlayerService::tick(double seconds) {
  // The time is subtracted within the test. With ticks of 0.3 seconds, 0.5 falls to 0.2 and then
  // to -0.1, which reports; the wait then restarts at 0.5 and the overshoot is dropped.
  if (!traffic_ || (traffic_->untilReport -= seconds) > 0) return;
  traffic_->untilReport = kSecondsBetweenReports;
  // Pings go out before the next guest is let in, so a newcomer is first reported half a second
  // later.
  reportPings();
  if (traffic_->guestsToCome > 0) admitNextGuest();
}

void RoomPlayerService::admitNextGuest() {
  const std::vector<PlayerBriefInfo>& known = machine().get<OtherPlayers>().all();
  --traffic_->guestsToCome;
  while (traffic_->nextGuest < known.size()) {
    const PlayerBriefInfo& guest = known[traffic_->nextGuest++];
    // Room owners are among the known players too, so without this test the owner seated by `meet`
    // could be seated again as a guest. `nextGuest` moves past whoever is skipped, so nobody is
    // considered twice in one visit.
    if (std::ranges::count(others_, guest.uin, &PlayerBriefInfo::uin) == 0) return seat(guest);
  }
}

// A guest is connected only to the owner, who has the first seat.
void RoomPlayerService::reportPings() {
  for (const PlayerBriefInfo& player : others_) {
    machine().post(GIE_LAST_PING, {.lastPing = {player.uin, ConditionOf(player.uin).ping}});
    if (!traffic_->hosting) return;
  }
}

// The hp of whoever is passed in is replaced by the one from the table.
void RoomPlayerService::seat(PlayerBriefInfo player) {
  player.hp = ConditionOf(player.uin).hp;
  others_.push_back(std::move(player));
}

void RoomPlayerService::leave(Uin player) {
  std::erase_if(others_, [player](const PlayerBriefInfo& other) { return other.uin == player; });
}

void RoomPlayerService::join(Uin player) {
  if (const PlayerBriefInfo* found = machine().get<OtherPlayers>().find(player)) {
    seat(*found);
  } else {
    machine().log().error(fmt::format("no player has the number {}", player));
  }
}

// The line reaches everyone in the room, named by its speaker's nickname.
void RoomPlayerService::say(Uin player, std::string_view line) {
  const PlayerBriefInfo* speaker = FindRow(others_, &PlayerBriefInfo::uin, player);
  if (!speaker) return machine().log().error(fmt::format("no player in the room has the number {}", player));
  machine().post(GE_UPDATE_CHATMSG, {.chat = {.speaker = speaker->nickname, .content = std::string(line)}});
}

int RoomPlayerService::getNumPlayerBriefInfo() {
  VORN_CALL();
  return static_cast<int>(others_.size());
}

const PlayerBriefInfo* RoomPlayerService::getPlayerBriefInfo(int index) {
  VORN_CALL(index);
  if (index != kLocalPlayer) return EntryAt(others_, index);
  // These four fields are fetched anew on each call, so a change of name or skin shows at once.
  // The rest of `self_`, such as hp, keeps what was written to it until the world closes.
  self_.uin = AccountManager->getUin();
  self_.nickname = AccountManager->getNickName();
  self_.skinid = AccountManager->getRoleSkinModel();
  self_.model = AccountManager->getRoleModel();
  return &self_;
}

// The cast is sound because both `self_` and `others_` are members that aren't const. For the
// local player, changes to the number, nickname, skin or model are overwritten by the next call.
PlayerBriefInfo* RoomPlayerService::player(int index) {
  return const_cast<PlayerBriefInfo*>(getPlayerBriefInfo(index));
}

}  // namespace vorn::standin
