#include "standin/services/desktop/buddies.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "host/lookup.h"
#include "standin/services/account/roles.h"
#include "standin/services/client/network.h"
#include "standin/services/desktop/notice.h"
#include "standin/services/social/other_players.h"

namespace vorn::standin {
namespace {

constexpr double kReplySeconds = 1;
constexpr int kSavedLines = 100;  // of each talk

constexpr auto kBuddyFields = [](auto& buddy, auto visit) {
  visit("name", buddy.name);
  visit("model", buddy.model, kRoleModels);
  visit("online", buddy.online);
  visit("close", buddy.close);
};

}  // namespace

BuddyService::Buddy BuddyService::Read(const Json& saved) {
  Buddy buddy;
  saved.at("uin").get_to(buddy.uin);
  ReadSavedFields(saved, buddy, kBuddyFields);
  for (const Json& line : SavedList(saved, "chat"))
    buddy.chat.push_back({line.at("theirs"), line.at("text")});
  return buddy;
}

void BuddyService::start() {
  ForEachEntry(machine().dataPath("definitions/buddies.json"), [this](const std::string&, const Json& entry) {
    Buddy& buddy = firstBuddies_.emplace_back(Read(entry));
    const PlayerBriefInfo* player = machine().get<OtherPlayers>().find(buddy.uin);
    if (!player) throw std::runtime_error("that is no known player");
    buddy.name = player->nickname;
    buddy.model = player->model;
    if (buddy.online) replies_[buddy.uin] = entry.at("reply");
  });
  Registry& registry = machine().registry();
  registry.expose("Standin_AddBuddy", [this](Uin buddy, std::string_view name) {
    if (!find(buddy)) buddies_.push_back({{.uin = buddy, .name = std::string(name), .model = 1}});
    announce();
  });
  registry.expose("Standin_BuddySays",
                  [this](Uin buddy, std::string_view text) { addLine(buddy, true, text); });
}

void BuddyService::loadAccount(const Json& saved) {
  buddies_ = firstBuddies_;
  if (!saved.contains("buddies")) return;
  buddies_.clear();
  std::ranges::transform(saved.at("buddies"), std::back_inserter(buddies_), Read);
}

void BuddyService::saveAccount(Json& saved) {
  Json& entries = saved["buddies"] = Json::array();
  for (const Buddy& buddy : buddies_) {
    Json chat = Json::array();
    for (int i = std::max(buddy.getNumChatInfo() - kSavedLines, 0); i < buddy.getNumChatInfo(); ++i) {
      chat.push_back({{"theirs", buddy.chat[i].frombuddy}, {"text", buddy.chat[i].content}});
    }
    Json& entry = entries.emplace_back(Json{{"uin", buddy.uin}, {"chat", std::move(chat)}});
    WriteSavedFields(entry, buddy, kBuddyFields);
  }
}

int BuddyService::count(bool close) const {
  return static_cast<int>(std::ranges::count(buddies_, close, &Buddy::close));
}

const BuddyService::Buddy* BuddyService::at(bool close, int position) const {
  for (const Buddy& buddy : buddies_) {
    if (buddy.close == close && position-- == 0) return &buddy;
  }
  return nullptr;
}

BuddyService::Buddy* BuddyService::find(Uin buddy) { return FindRow(buddies_, &Buddy::uin, buddy); }

void BuddyService::announce() {
  machine().changed();
  machine().post(GE_BUDDYLIST_CHANGE);
}

void BuddyService::requestBuddyChg(Uin buddy, bool close) {
  VORN_VOID_CALL(buddy, close);
  if (Buddy* known = find(buddy)) known->close = close;
  announce();
}

void BuddyService::requestDelBuddy(Uin buddy) {
  VORN_VOID_CALL(buddy);
  std::erase_if(buddies_, [buddy](const Buddy& known) { return known.uin == buddy; });
  announce();
}

void BuddyService::sendPrivateChat(Uin buddy, std::string_view text) {
  VORN_VOID_CALL(buddy, text);
  if (!find(buddy)) return ShowNotice(machine(), "对方已经不是你的好友了");
  if (!IsOnline(machine())) return ShowNotice(machine(), kNoNetworkNotice);
  addLine(buddy, false, text);
  if (const std::string* reply = FindIn(replies_, buddy)) {
    machine().after(kReplySeconds, [=, this] { addLine(buddy, true, *reply); });
  }
}

void BuddyService::addLine(Uin buddy, bool fromBuddy, std::string_view text) {
  Buddy* known = find(buddy);
  if (!known) return;
  known->chat.push_back({fromBuddy, std::string(text)});
  machine().changed();
  machine().post(GE_BUDDY_CHAT);
}

}  // namespace vorn::standin
