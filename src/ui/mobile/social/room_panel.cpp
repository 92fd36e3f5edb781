// The panel over play in a room: its left column and its chat. The players are in room_seats.cpp.
#include "host/client_cur_game.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/play/chat.h"
#include "ui/mobile/rooms/room_list.h"
#include "ui/mobile/social/room_seats.h"
#include "ui/shared/chat.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

// Switches the game into operating its UI while the room panel shows, and back when it hides. A
// Tab describes a left-column button by the prefix of its frame names: "Icon", "Name" and
// "Checked" are appended to btnName to reach its parts. The owner's number is kept in the label
// from OwnerNumberLabel, where the favourite button reads it back. Painting the players is left to
// PaintRoomSeats.
struct Tab {
  std::string_view btnName;
  TexRect icon;
  StringId caption;
};

constexpr Tab kChatTab{"RoomUIFrameLeftChatBtn", {866, 385, 54, 47}, StringId{3092}};
constexpr Tab kSettingsTab{"RoomUIFrameLeftSetBtn", {925, 388, 44, 50}, StringId{3093}};

void SetRoomUIBtn(const Tab& tab) {
  Frame* icon = Ui(tab.btnName, "Icon");
  icon->SetTexUV(tab.icon);
  // The frame takes the size of its texture cut-out, so the chat icon is 54 by 47.
  icon->SetSize(tab.icon.w, tab.icon.h);
  Ui(tab.btnName, "Name")->SetText(Str(tab.caption));
}

void HideAllRoomUIBtnCheck() { Hide("RoomUIFrameLeftChatBtnChecked", "RoomUIFrameLeftSetBtnChecked"); }

void RoomUIBtnFunc2BtnName(std::string_view btnName) {
  // Clearing both marks first leaves just one tab marked.
  HideAllRoomUIBtnCheck();
  Ui(btnName, "Checked")->Show();
}

void RoomUIFrame_OnLoad() {
  SetRoomUIBtn(kChatTab);
  SetRoomUIBtn(kSettingsTab);
}

void RoomUIFrame_OnShow() {
  ClientCurGame->setOperateUI(true);
  RoomUIBtnFunc2BtnName(kChatTab.btnName);
  // Filled before PaintRoomSeats, which reads this label to set up the favourite button. For a
  // guest it stays empty here.
  if (IsRoomOwner()) OwnerNumberLabel()->SetText(GetMyUin());
  SetArchiveDealMsg(false);
  PaintRoomSeats();
}

void RoomUIFrame_OnHide() {
  ClientCurGame->setOperateUI(false);
  SetArchiveDealMsg(true);
  // Keeps this owner's number from showing up when the panel opens in another room.
  OwnerNumberLabel()->Clear();
}

void RoomUIFrameLeftCollect_OnClick() {
  // A label that does not parse as a number makes the click do nothing.
  if (const std::optional<Uin> owner = ParseUin(OwnerNumberLabel()->GetText())) ToggleFavouriteOwner(*owner);
}

void RoomUIFrameLeftFriendBtn_OnClick() {
  // Hidden first, because this panel's OnHide turns the operate UI off and the social panel's
  // OnShow turns it on. The other order would leave it off.
  Hide("RoomUIFrame");
  Show("FriendUIFrame", "FriendUIFrameLeftAttention");
}

void RoomUIFrameLeftArrow_OnClick() { Hide("RoomUIFrame"); }

void RoomUIFrameRightArrow_OnClick() { Hide("RoomUIFrame"); }

// The chat.

void RoomUIFrameCenter_OnLoad(Frame* self) { self->RegisterEvent(GE_UPDATE_CHATMSG); }

// Only GE_UPDATE_CHATMSG is registered for this frame, so the event needs no test.
void RoomUIFrameCenter_OnEvent() { AddArrivingChatLine(Ui("RoomUIFrameCenterChatText")); }

void RoomUIFrameRightChatEdit_OnEnterPressed(Frame* self) { SendChatLine(self); }

}  // namespace

void RegisterRoomPanel(Registry& registry) {
  VORN_BIND(registry, RoomUIFrame_OnLoad);
  VORN_BIND(registry, RoomUIFrame_OnShow);
  VORN_BIND(registry, RoomUIFrame_OnHide);
  VORN_BIND_NOTHING(registry, RoomUIFrame_OnEvent);
  VORN_BIND(registry, RoomUIFrameLeftCollect_OnClick);
  VORN_BIND(registry, RoomUIFrameLeftFriendBtn_OnClick);
  VORN_BIND_NOTHING(registry, RoomUIFrameLeftMailBtn_OnClick);
  VORN_BIND_NOTHING(registry, RoomUIBtn_OnClick);
  VORN_BIND(registry, RoomUIFrameLeftArrow_OnClick);
  VORN_BIND(registry, RoomUIFrameRightArrow_OnClick);
  VORN_BIND(registry, RoomUIFrameCenter_OnLoad);
  VORN_BIND(registry, RoomUIFrameCenter_OnEvent);
  VORN_BIND_NOTHING(registry, RoomUIFrameLeftRoomChat);
  VORN_BIND_NOTHING(registry, RoomUIFrameRightChatEdit_OnFocusGained);
  VORN_BIND(registry, RoomUIFrameRightChatEdit_OnEnterPressed);
}

}  // namespace vorn::mobile
