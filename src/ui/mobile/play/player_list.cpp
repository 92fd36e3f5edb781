// The HUD's fold-out list of the other players in a room, and the queue of the owner's kicks.
#include "ui/mobile/play/player_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "host/world.h"
#include "ui/mobile/common/countdowns.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/play/play_frame.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr double kNoticeSeconds = 0.5;  // for the notice to reach the player before the connection ends
constexpr int kRowSlot = 0;

constexpr double kHpWidth = 196;
constexpr double kHpHeight = 3;
constexpr double kHealthyFrom = 15;
constexpr double kHurtFrom = 8;

struct PlayerRow {
  Frame *row, *name, *kickButton;
  PlayerGauges gauges;
  Uin player = 0;  // whose signal the marks show
};

// The nickname is kept as a copy, because the tip in TickKicks names the player after the wait,
// when the host may no longer list them.
struct PendingKick {
  Uin uin;
  std::string nickname;
  double secondsLeft = kNoticeSeconds;
};

struct State {
  std::array<PlayerRow, kMostOtherPlayers> rows{};
  std::vector<PendingKick> kicks;  // in the order confirmed
} state;

// The limits are points of health, not shares of a maximum: 15 is green, 14.9 and 8 are yellow,
// 7.9 is red.
constexpr Color HpColor(double hp) {
  if (hp >= kHealthyFrom) return kGreen;
  return hp >= kHurtFrom ? kYellow : kRed;
}

// Folding.

void SetPlayerInfoState() { Ui("MultiPlayerInfoInfo")->SetShown(IsShown("MultiPlayerInfoSwitchOff")); }

// Which of the two switches is shown is the list's whole record of being open, so
// SetPlayerInfoState, which reads it, has to run after both have been set.
void UnfoldList(bool unfolded) {
  Ui("MultiPlayerInfoSwitchOn")->SetShown(!unfolded);
  Ui("MultiPlayerInfoSwitchOff")->SetShown(unfolded);
  SetPlayerInfoState();
}

void MultiPlayerInfoSwitch_OnClick() { UnfoldList(IsShown("MultiPlayerInfoSwitchOn")); }

// Kicks.

// Entries wait, without counting down, while no game is running.
bool TickKicks(double elapsed) {
  if (!ClientCurGame->isInGame()) return !state.kicks.empty();
  // An entry is tested before it is reduced, so the kick goes out on the tick after the one that
  // takes it below zero. With ticks of 0.2 s the rest runs 0.3, 0.1, -0.1, and the fourth tick
  // sends the request. Erasing yields the next entry, which is why the iterator advances in the
  // other branch alone.
  for (auto kick = state.kicks.begin(); kick != state.kicks.end();) {
    if (kick->secondsLeft < 0) {
      AccountManager->requestRoomKickPlayer(kick->uin);
      ShowGameTips(fmt::format("已把{}踢出房间", LiteralText(kick->nickname)));
      kick = state.kicks.erase(kick);
    } else {
      (kick++)->secondsLeft -= elapsed;
    }
  }
  return !state.kicks.empty();
}

// Searches by uin, since players may have come or gone while the box was open. If this one has
// left, nothing is queued and no notice is sent.
void ConfirmKickPlayer(Uin uin) {
  for (int i = 0; i < ClientCurGame->getNumPlayerBriefInfo(); ++i) {
    const PlayerBriefInfo* player = ClientCurGame->getPlayerBriefInfo(i);
    if (!player || player->uin != uin) continue;
    state.kicks.push_back({uin, player->nickname});
    KeepCounting(TickKicks);
    // The notice leaves at once, while the entry queued above makes TickKicks end the connection
    // later.
    return AccountManager->sendToClientKickInfo(KickCause::Kicked, uin);
  }
}

void PlayerInfoKickPlayerBtn_OnClick(Frame* self) { AskToKickPlayer(self); }

// The rows.

// Null for a row beyond the other players.
const PlayerBriefInfo* TakeRowPlayer(int i) {
  PlayerRow& row = state.rows[i];
  const PlayerBriefInfo* player = ClientCurGame->getPlayerBriefInfo(i);
  const Uin uin = player ? player->uin : 0;
  // The exchange stores the new uin and yields the old one. When somebody leaves and the players
  // below move up, the rows that changed hands lose their marks, so nobody is shown with another's
  // signal until their own ping arrives.
  if (std::exchange(row.player, uin) != uin) PaintSignal(row.gauges, std::nullopt);
  return player;
}

void PaintRows() {
  for (int i = 0; i < kMostOtherPlayers; ++i) {
    PlayerRow& row = state.rows[i];
    const PlayerBriefInfo* player = TakeRowPlayer(i);
    row.row->SetShown(player != nullptr);
    if (!player) continue;
    row.name->SetText(LiteralText(player->nickname));
    PaintPlayerHp(row.gauges, player->hp);
    // The button counts rows from 1, because 0 in its slot stands for no row.
    PaintKickButton(row.kickButton, i + 1);
  }
}

void MultiPlayerInfo_OnLoad(Frame* self) {
  self->setUpdateTime(kSlowTickSeconds);
  self->RegisterEvent(GIE_LAST_PING);
  for (int i = 0; i < kMostOtherPlayers; ++i) {
    Frame* row = Ui("MultiPlayerInfoInfoPlayer", i + 1);
    // Frames are numbered from 1 and rows from 0. The player is left at 0, which is also what
    // TakeRowPlayer stores for an empty row.
    state.rows[i] = {row, Ui(row, "PlayerName"), Ui(row, "KickPlayerBtn"), FindPlayerGauges(row)};
  }
}

void MultiPlayerInfo_OnShow() { UnfoldList(false); }

void MultiPlayerInfo_OnUpdate() {
  if (!ClientCurGame->isInGame()) return;
  // Opens the list once, as soon as another player is there. The flag is cleared first thing, or a
  // list that the player folds would spring open again on the next tick.
  if (playFrameState.AutoOpenPlayerInfo && ClientCurGame->getNumPlayerBriefInfo() > 0) {
    playFrameState.AutoOpenPlayerInfo = false;
    UnfoldList(true);
  }
  if (IsShown("MultiPlayerInfoInfo")) PaintRows();
}

// A folded list hears of the pings too, so that it opens on the latest.
void MultiPlayerInfo_OnEvent(Frame* self) {
  if (!self->IsShown()) return;
  for (int i = 0; i < kMostOtherPlayers; ++i) {
    // TakeRowPlayer has to come first: it brings the row's uin up to date, and PaintLastPing
    // compares the report with that uin.
    if (TakeRowPlayer(i)) PaintLastPing(state.rows[i].gauges, state.rows[i].player);
  }
}

void MultiChatBtn_OnClick() { AccelKey_Enter(); }

}  // namespace

// The countdown needs no stopping here, as the next TickKicks finds the queue empty and returns
// false.
void DropQueuedKicks() { state.kicks.clear(); }

// The marks must stand in the order weak, middle, strong, because PaintSignal takes a mark's index
// for its band.
PlayerGauges FindPlayerGauges(const Frame* row) {
  return {
      Ui(row, "Hp"), Ui(row, "HpBkg"), {Ui(row, "NetWeak"), Ui(row, "NetMiddle"), Ui(row, "NetStrength")}};
}

void PaintPlayerHp(const PlayerGauges& gauges, double hp) {
  // Also guards the maximum read below, which needs MainPlayerAttrib.
  const bool mortal = CurWorld && MainPlayerAttrib && !CurWorld->isCreativeMode();
  gauges.hpTrack->SetShown(mortal);
  gauges.hp->SetShown(mortal && hp > 0);
  if (!mortal || hp <= 0) return;
  // 10 points against a maximum of 20 give a bar 98 wide. The cap at 1 keeps a player with more
  // health than the local maximum within the track. The colour goes by the points themselves, so
  // those 10 are yellow whatever the maximum.
  gauges.hp->SetSize(std::min(hp / MainPlayerAttrib->getMaxHP(), 1.0) * kHpWidth, kHpHeight);
  gauges.hp->SetColor(HpColor(hp));
}

void PaintLastPing(const PlayerGauges& gauges, Uin player) {
  const auto& report = CurEventBody().lastPing;
  if (report.uin == player) {
    // For the owner, a report on somebody else leaves this row's marks as they were.
    PaintSignal(gauges, BandOfPing(report.lastPing));
  } else if (!IsRoomOwner()) {
    PaintSignal(gauges, std::nullopt);
  }
}

void PaintSignal(const PlayerGauges& gauges, std::optional<SignalBand> band) {
  // At most one mark shows: Middle lights the second and hides the other two. An empty band equals
  // none of them, so it hides all three.
  for (int i = 0; i < std::ssize(gauges.signalMarks); ++i)
    gauges.signalMarks[i]->SetShown(band == SignalBand{i});
}

void PaintKickButton(Frame* button, int row) {
  const bool owner = IsRoomOwner();
  button->SetShown(owner);
  button->SetClientUserData(kRowSlot, owner ? row : 0);
}

void AskToKickPlayer(const Frame* button) {
  const int row = button->GetClientUserData(kRowSlot);
  // The row is looked up at the tap, and ownership is tested again, since either may have changed
  // after the button was painted. The slot's 0 and a row without a player both end in the failure
  // tip.
  const PlayerBriefInfo* player =
      row > 0 && IsRoomOwner() ? ClientCurGame->getPlayerBriefInfo(row - 1) : nullptr;
  if (!player) return ShowGameTips("踢人失败");
  // The box carries the uin and not the row, so that a list that shifts while the box is open
  // can't turn the kick on somebody else.
  MessageBox(BoxType::Confirm, fmt::format("确定把#c00ff00{}#n踢出房间吗？", LiteralText(player->nickname)),
             confirm::kKickPlayer, {.numbers = {player->uin}});
}

void RegisterPlayerList(Registry& registry) {
  // Drops the frame pointers too. They stay null until MultiPlayerInfo_OnLoad finds the frames.
  state = {};
  VORN_BIND(registry, MultiPlayerInfo_OnLoad);
  VORN_BIND(registry, MultiPlayerInfo_OnShow);
  VORN_BIND(registry, MultiPlayerInfo_OnUpdate);
  VORN_BIND(registry, MultiPlayerInfo_OnEvent);
  VORN_BIND(registry, MultiPlayerInfoSwitch_OnClick);
  VORN_BIND(registry, PlayerInfoKickPlayerBtn_OnClick);
  VORN_BIND(registry, MultiChatBtn_OnClick);
  OnConfirm(confirm::kKickPlayer, {.left = [](const BoxData& data) { ConfirmKickPlayer(data.numbers[0]); }});
}

}  // namespace vorn::mobile
