/*
 * Fills the detail panel with the room chosen in the list, and takes the player from its start
 * button into that room. The button connects at once, or first opens a password window whose enter
 * button leads to the same LinkRoomStartGame. An accepted request puts up the waiting frame; the
 * answer comes later through OnConnectAnswer, which either joins or tells why not. The room's type
 * is kept in `state` across that gap, as the room itself may be off the list by then.
 */
#include "ui/mobile/rooms/room_info.h"

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/markup.h"
#include "host/registry.h"
#include "host/snapshot.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/menu/archive_row.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/mobile/rooms/extra_data.h"
#include "ui/mobile/rooms/room_list.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr TexRect kBackFace{586, 250, 80, 74};
constexpr TexRect kClosePanelFace{400, 326, 80, 74};

constexpr std::string_view kConnectFailed = "连接房间失败";

struct Refusal {
  RoomResult result;
  std::string_view text;
};

// OnConnectAnswer looks the result up here. A result that has no row gets no toast.
constexpr Refusal kRefusals[] = {
    {RoomResult::Unreachable, kNetworkTrouble}, {RoomResult::ServerLost, kNetworkTrouble},
    {RoomResult::Full, "房间人数已满"},         {RoomResult::WrongPassword, "房间密码错误"},
    {RoomResult::Closed, "房间已被房主关闭"},
};

struct State {
  RoomGameType EnterRoomType{};  // of the room being joined
} state;

void SetBackButtonFace(const TexRect& face) {
  Ui("RoomFrameBackBtnNormal")->SetTexUV(face);
  Ui("RoomFrameBackBtnPushedBG")->SetTexUV(face);
}

void UpdateRoomFrameInfo() {
  const RoomDesc* room = ChosenRoom();
  if (!room) return;
  Ui("RoomFrameInfoRoomName")->SetText(LiteralText(room->roomname));
  Ui("RoomFrameInfoUin")->SetText(room->owneruin);
  Ui("RoomFrameInfoRoleName")->SetText(LiteralText(room->ownername));
  if (IsKnown(room->gametype)) SetWorldTypeIcon(Ui("RoomFrameInfoGameTypeIcon"), WorldTypeOf(room->gametype));
  SetRoomTag(Ui("RoomFrameInfoTagIcon"), Ui("RoomFrameInfoTag"), DisplayLabel(*room));
  Ui("RoomFrameInfoDesc")->SetText(LiteralText(room->desc), kWhite);
  Ui("RoomFrameInfoPic")->SetTextureHuires(Snapshot->getSnapshotTexture(room->owid));
}

void RoomFrameInfo_OnShow() {
  UpdateRoomFrameInfo();
  Hide("RoomFrameShortcutCreateRoomTitle", "RoomFrameShortcutCreateBtn");
  // The face is swapped in the lobby's list only, while RoomFrameInfo_OnHide puts kBackFace back
  // for every list type.
  if (InRoomLobby()) SetBackButtonFace(kClosePanelFace);
}

void RoomFrameInfo_OnHide() {
  Show("RoomFrameShortcutCreateRoomTitle", "RoomFrameShortcutCreateBtn");
  SetBackButtonFace(kBackFace);
}

// The room may have left the list while its password was being typed.
void LinkRoomStartGame(std::string_view password) {
  const RoomDesc* room = ChosenRoom();
  if (!room) return ShowGameTips(kConnectFailed);
  // A room whose extra data yields no version passes; one that names a version must name a
  // compatible one.
  const std::optional<std::string> version = ReadRoomVersion(room->extraData);
  if (version && !IsCompatibleVersion(*version)) return ShowGameTips("客户端版本与房间版本不匹配!");
  // Copied out before the request, so that `room` isn't read after it, and put into `state` only
  // when the request was accepted. JoinRoom needs it once the answer is in.
  const RoomGameType type = room->gametype;
  if (!AccountManager->requestConnectWorld(room->owneruin, password)) return ShowGameTips(kConnectFailed);
  Show("LoadLoopFrame");
  state.EnterRoomType = type;
}

void RoomFrameInfoStartGameBtn_OnClick() {
  const RoomDesc* room = ChosenRoom();
  if (!room) return;
  room->password.empty() ? LinkRoomStartGame("") : Show("LinkRoomPassWordFrame");
}

// The list behind the window takes no input while the password is typed. LinkRoomPassWord_OnHide
// gives it back, whichever button closed the window.
void LinkRoomPassWord_OnShow() { Ui("RoomListBox")->setDealMsg(false); }

void LinkRoomPassWord_OnHide() {
  Ui("LinkRoomPassWordFramePasswordEdit")->Clear();
  Ui("RoomListBox")->setDealMsg(true);
}

void LinkRoomPassWordEnterBtn_OnClick() {
  // The password has to be read before the window is hidden, because hiding it clears the edit.
  LinkRoomStartGame(Ui("LinkRoomPassWordFramePasswordEdit")->GetPassWord());
  Hide("LinkRoomPassWordFrame");
}

void LinkRoomPassWordCloseBtn_OnClick() { Hide("LinkRoomPassWordFrame"); }

void JoinRoom() {
  if (!AccountManager->requestJoinWorld()) return ShowGameTips(kNetworkTrouble);
  Hide("RoomFrame");
  Show("LoadingFrame");
  if (IsKnown(state.EnterRoomType)) CountWorldEntry(WorldTypeOf(state.EnterRoomType));
  ClientMgr->statisticsGameEvent("EnterRoomNum");
}

}  // namespace

void OnConnectAnswer(RoomResult result) {
  if (result == RoomResult::Connected) return JoinRoom();
  if (const Refusal* refusal = FindRow(kRefusals, &Refusal::result, result)) ShowGameTips(refusal->text);
}

void RegisterRoomInfo(Registry& registry) {
  state = {};
  VORN_BIND(registry, RoomFrameInfo_OnShow);
  VORN_BIND(registry, RoomFrameInfo_OnHide);
  VORN_BIND(registry, RoomFrameInfoStartGameBtn_OnClick);
  VORN_BIND(registry, LinkRoomPassWord_OnShow);
  VORN_BIND(registry, LinkRoomPassWord_OnHide);
  VORN_BIND(registry, LinkRoomPassWordEnterBtn_OnClick);
  VORN_BIND(registry, LinkRoomPassWordCloseBtn_OnClick);
}

}  // namespace vorn::mobile
