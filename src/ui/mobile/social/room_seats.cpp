// The room panel's list of the other players, with their health and signal.
#include "ui/mobile/social/room_seats.h"

#include <array>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/play/player_list.h"
#include "ui/mobile/social/friends.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Repaints a fixed set of seats from the host's player list on ticks, on ping reports and when the
// panel opens. The frames are looked up once at load and kept in state, so loading has to come
// before any painting. A seat remembers its player, which tells PaintSeat when the signal marks
// have gone stale. The follow button carries a row number, not a player, and the click looks the
// player up again.
constexpr int kRowSlot = 0;

struct Seat {
  Frame *emptyIcon, *content;
  Frame *head, *name, *number, *kickButton, *followButton;
  PlayerGauges gauges;
  Uin player = 0;  // whose signal the marks show
};

struct State {
  std::array<Seat, kMostOtherPlayers> seats{};
} state;

// Null for an empty seat, and for a player whose record is gone.
const PlayerBriefInfo* PlayerOnRow(int row) {
  // Rows count from 1 and the host's records from 0, so row 3 reads record 2. Row 0 is turned away
  // too, and the follow button relies on that.
  if (row < 1 || row > ClientCurGame->getNumPlayerBriefInfo()) return nullptr;
  return ClientCurGame->getPlayerBriefInfo(row - 1);
}

void PaintSeat(Seat& seat, int row) {
  const PlayerBriefInfo* player = PlayerOnRow(row);
  const Uin uin = player ? player->uin : 0;
  // Stores the new player and compares with the old one in a single step. A change blanks the
  // marks, since they belong to whoever sat here before; the same player keeps them between
  // reports. It stands before the early return so that an emptied seat goes back to 0.
  if (std::exchange(seat.player, uin) != uin) PaintSignal(seat.gauges, std::nullopt);
  seat.content->SetShown(player != nullptr);
  seat.emptyIcon->SetShown(player == nullptr);
  if (!player) return;
  SetRoomHeadIcon(seat.head, player->model, player->skinid);
  seat.name->SetText(LiteralText(player->nickname));
  seat.number->SetText(uin);
  PaintPlayerHp(seat.gauges, player->hp);
  PaintKickButton(seat.kickButton, row);
  const bool followed = AccountManager->isBuddy(uin);
  SetUsable(seat.followButton, !followed);
  // A followed player's button carries 0, for which PlayerOnRow returns null.
  seat.followButton->SetClientUserData(kRowSlot, followed ? 0 : row);
}

void PaintFavouriteButton() {
  const std::string& label = OwnerNumberLabel()->GetText();
  const std::optional<Uin> owner = ParseUin(label);
  Frame* button = Ui("RoomUIFrameLeftCollect");
  // A guest sees the button throughout. The owner loses it once the label holds a number, which is
  // then the owner's own.
  button->SetShown(label.empty() || !IsRoomOwner());
  button->SetEnabled(owner.has_value());
  // Gray means not yet a favourite, or no number known. The test of owner comes first because the
  // second half dereferences it.
  Ui(button, "Icon")->SetGray(!owner || !AccountManager->getAccountData()->isCollectUin(*owner));
}

void FollowPingReport() {
  for (const Seat& seat : state.seats) {
    if (seat.player == 0) continue;
    // Only reached for a taken seat, so with nobody else in the room the label stays as it was.
    if (!IsRoomOwner()) OwnerNumberLabel()->SetText(CurEventBody().lastPing.uin);
    PaintLastPing(seat.gauges, seat.player);
  }
}

void RoomUIFrameRightPlayerInfo_OnLoad(Frame* self) {
  self->setUpdateTime(kSlowTickSeconds);
  RegisterEvents(self, GIE_LAST_PING, GE_ADDBUDDY_SUCCESS);
  for (int i = 0; i < kMostOtherPlayers; ++i) {
    const Frame* row = Ui(self, "Player", i + 1);
    Frame* content = Ui(row, "Content");
    // The values follow the order of Seat's members, so the two must change together. The player
    // is left out and starts at 0.
    state.seats[i] = {Ui(row, "Icon"),
                      content,
                      Ui(content, "Head"),
                      Ui(content, "Name"),
                      Ui(content, "Vorn"),
                      Ui(content, "KickBtn"),
                      Ui(content, "AddFriendBtn"),
                      FindPlayerGauges(content)};
  }
}

void RoomUIFrameRightPlayerInfo_OnUpdate() { PaintRoomSeats(); }

void RoomUIFrameRightPlayerInfo_OnEvent(EventId event) {
  // Done before the visibility test, so the spinner also goes away if the panel was closed while a
  // follow was pending.
  if (event == GE_ADDBUDDY_SUCCESS) Hide("LoadLoopFrame");
  if (!IsShown("RoomUIFrame")) return;
  if (event == GIE_LAST_PING) {
    PaintRoomSeats();  // somebody may have come or gone since the last tick
    // Comes after the repaint, because it goes by the players that PaintSeat has just stored.
    FollowPingReport();
  } else if (!IsUnfollowAnswer()) {
    AnnounceNewFriend();
  }
}

void RoomUIPlayerKickBtn_OnClick(Frame* self) { AskToKickPlayer(self); }

void RoomUIPlayerAddFriend_OnClick(Frame* self) {
  const PlayerBriefInfo* player = PlayerOnRow(self->GetClientUserData(kRowSlot));
  player ? FollowAndWait(player->uin) : ShowGameTips("添加好友失败");
}

}  // namespace

void PaintRoomSeats() {
  // Outside a game the seats keep their last contents.
  if (!ClientCurGame->isInGame()) return;
  for (int i = 0; i < kMostOtherPlayers; ++i) PaintSeat(state.seats[i], i + 1);
  PaintFavouriteButton();
}

void RegisterRoomSeats(Registry& registry) {
  state = {};
  VORN_BIND(registry, RoomUIFrameRightPlayerInfo_OnLoad);
  VORN_BIND(registry, RoomUIFrameRightPlayerInfo_OnUpdate);
  VORN_BIND(registry, RoomUIFrameRightPlayerInfo_OnEvent);
  VORN_BIND_NOTHING(registry, RoomUIPlayer_OnClick);
  VORN_BIND(registry, RoomUIPlayerKickBtn_OnClick);
  VORN_BIND(registry, RoomUIPlayerAddFriend_OnClick);
}

}  // namespace vorn::mobile
