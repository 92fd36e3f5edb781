/*
 * Keeps two lists in memory, players nearby and offline messages, which the client reads by count
 * and index. `findNearby` rebuilds the first from `OtherPlayers`; `fetchMessagesFrom`,
 * `addMessage` and the command exposed in `start` append to the second. Nothing here is saved, so
 * `loadAccount` starts both lists empty.
 */
#include "standin/services/social/player_news.h"

#include <algorithm>

#include "host/lookup.h"
#include "host/platform.h"
#include "standin/machine.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {

void PlayerNewsService::start() {
  // The message shows after the next `getBuddyOffLineChat`.
  machine().registry().expose(
      "Standin_LeaveMessage", [this](Uin sender, std::string_view text, int secondsAgo) {
        // The time is backdated: at 1000, a message sent 60 seconds ago is stored with 940.
        messages_.push_back({sender, std::string(text), Platform->now() - secondsAgo});
      });
}

void PlayerNewsService::loadAccount(const Json& /*saved*/) {
  nearby_.clear();
  messages_.clear();
  // Has to be cleared together with `messages_`, or senders fetched earlier would bring the next
  // account nothing.
  fetched_.clear();
}

void PlayerNewsService::findNearby() {
  const OtherPlayers& others = machine().get<OtherPlayers>();
  nearby_.clear();
  for (const PlayerBriefInfo& player : others.all()) {
    if (others.recordOf(player.uin).distance) nearby_.push_back({player.uin, player.model});
  }
  // Stable, so players at equal distance keep their order from `others.all()`.
  std::ranges::stable_sort(nearby_, {},
                           [&](const BuddyFindInfo& player) { return others.recordOf(player.uin).distance; });
}

const BuddyFindInfo* PlayerNewsService::getBuddyFindInfo(int index) {
  VORN_CALL(index);
  return EntryAt(nearby_, index);
}

void PlayerNewsService::fetchMessagesFrom(Uin sender) {
  // A sender's recorded messages are added once per loaded account; a second fetch would duplicate
  // them.
  if (!fetched_.insert(sender).second) return;
  const PlayerRecord record = machine().get<OtherPlayers>().recordOf(sender);
  for (const std::string& text : record.messages) addMessage(sender, text);
}

void PlayerNewsService::addMessage(Uin sender, std::string_view text) {
  messages_.push_back({sender, std::string(text), Platform->now()});
}

const BuddyChatMsg* PlayerNewsService::getChatMsg(int index) {
  VORN_CALL(index);
  return EntryAt(messages_, index);
}

// No screen reads the count, so none is kept.
void PlayerNewsService::clearCurChatBuddyNoReadNum(Uin sender) { VORN_VOID_CALL(sender); }

}  // namespace vorn::standin
