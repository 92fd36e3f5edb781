// The lobby: the player's role, the buttons around its pages, and the events of the main menu.
#include "ui/mobile/menu/lobby.h"

#include <utility>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/model_actor.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/shared_worlds/browser.h"
#include "ui/mobile/menu/shared_worlds/share_lists.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr StringId kNetworkGone{161};
constexpr StringId kOwnerLostServer{219};
constexpr StringId kBindAccountCaption{3077};
constexpr StringId kSwitchAccountCaption{3131};

constexpr double kFoldedAngle = 180;
constexpr double kUnfoldedAngle = 0;

struct State {
  // Kept so that the same actor can be detached later, even after the player's role has changed.
  ModelActor* actor = nullptr;  // the one in the role view
  bool joiningRooms = false;    // the spinner waits for the room server
} state;

Frame* RoleView() { return Ui("LobbyFrameRoleView"); }

// The arrow's angle is the sole record of whether the buttons are unfolded;
// `LobbyFrameMultiPlayerBtn_OnClick` reads it back.
void UnfoldMultiPlayer(bool unfolded) {
  Ui("LobbyFrameMultiPlayerBtnArrow")->SetAngle(unfolded ? kUnfoldedAngle : kFoldedAngle);
  Ui("LobbyFrameRoomBtn")->SetShown(unfolded);
  Ui("LobbyFrameLanRoomBtn")->SetShown(unfolded);
}

void LobbyFrame_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  // An event must be both registered here and given a case in `LobbyFrame_OnEvent` to have an
  // effect.
  RegisterEvents(self, GE_WORLDLIST_CHANGE, GE_WORLD_CHANGE, GIE_NET_ANOMALY, GIE_NET_CHANGE,
                 GIE_APPBACK_PRESSED, GIE_RSCONNECT_RESULT);
  AddRoleBackdrop(RoleView());
  AimRoleCamera(RoleView());
}

// Reads the role, the account and the worlds again on every show, because they may have changed
// while other screens were up.
void LobbyFrame_OnShow() {
  ShowFunctionsBarWith("LobbyFrame");
  SetLobbyFrameModelView();
  SetLobbyFrameHeadInfo();
  UpdateArchive();
  SetDefaultArchiveBtn();
  if (IsShown("LobbyFrameMoreGame")) RebuildCurrentShareList();  // downloads went on meanwhile
  UnfoldMultiPlayer(false);
  // Showing the lobby again while it shows also ends a login to the room server, whose answer won't come.
  AccountManager->logoutRoomServer();
  // The spinner is taken down just when it was waiting for the room server; one that belongs to
  // another request stays.
  if (std::exchange(state.joiningRooms, false)) Hide("LoadLoopFrame");
  SetLobbyFrameAccountBtnName();
  // The tutorial world takes these off the bar.
  if (!IsShown("GongNengFrameStoreGNBtn")) {
    Show("GongNengFrameStoreGNBtn", "GongNengFrameActivityGNBtn", "InteractiveBtn");
  }
}

// Clears the wait for the room server together with the spinner. An answer that arrives later
// finds the lobby hidden, and `OnRoomServerResult` drops it.
void LobbyFrame_OnHide() {
  Hide("GongNengFrame", "LoadLoopFrame");
  state.joiningRooms = false;
  ClearLobbyFrameModelView();
  Hide("ArchiveInfoFrame");
}

// The two pages are checked separately, and a hidden one is skipped.
void UpdateWorld(WorldId owid) {
  if (IsShown("LobbyFrameArchiveFrame")) UpdateArchiveWorld(owid);
  if (IsShown("LobbyFrameMoreGame")) UpdateLobbyFrameMoreGameDown(owid);
}

// The watch purpose goes back to the main list in any case, but the toast appears only if a
// spinner was up, so a failure that nobody waited for stays silent.
void OnRequestFailed() {
  browser.WatchUinType = WatchPurpose::MainList;
  if (!IsShown("LoadLoopFrame")) return;
  Hide("LoadLoopFrame");
  ShowGameTips(kRequestFailed);
}

// One press closes one screen, the settings before the menu. With neither open, the press opens
// the menu.
void OnBackKey() {
  if (IsShown("GameSetFrame")) return Hide("GameSetFrame");
  if (IsShown("SetMenuFrame")) return Hide("SetMenuFrame");
  GameSnapshot();
  Show("SetMenuFrame");
}

// The higher results are the room browser's.
void OnRoomServerAnswer(RoomResult result) {
  // Whatever the result, the wait is over, so the flag and the spinner go first. The tests below
  // rely on the order of `RoomResult`: success is taken out first, then anything below ServerLost
  // counts as a failed connection.
  state.joiningRooms = false;
  Hide("LoadLoopFrame");
  if (result == RoomResult::LoggedIn) {
    Hide("LobbyFrame");
    Show("RoomFrame");
  } else if (result < RoomResult::ServerLost) {
    ShowGameTips("房间服务器连接失败！");
  } else if (result == RoomResult::ServerLost) {
    ShowGameTips(kNetworkTrouble);
  }
}

// In a world the lobby never shows, and a room's owner must still hear that the room server is gone.
void OnRoomServerResult(const Frame* lobby, RoomResult result) {
  if (ClientCurGame->isInGame()) {
    if (result == RoomResult::ServerLost && IsRoomOwner()) {
      MessageBox(BoxType::KeepPlaying, kOwnerLostServer, confirm::kOwnerDisconnected);
    }
  } else if (lobby->IsShown()) {
    OnRoomServerAnswer(result);
  }
}

void LobbyFrame_OnEvent(Frame* self, EventId event) {
  switch (event) {
    case GE_WORLDLIST_CHANGE:
      // A hidden lobby can skip this, since `LobbyFrame_OnShow` updates the archive anyway.
      if (self->IsShown()) FollowWorldListChange();
      break;
    case GE_WORLD_CHANGE:
      UpdateWorld(CurEventBody().worldchange.owid);
      break;
    case GIE_NET_ANOMALY:
      OnRequestFailed();
      break;
    case GIE_NET_CHANGE:
      if (CanUseNet() && ClientMgr->getNetworkState() == NetworkState::None) ShowGameTips(kNetworkGone);
      break;
    case GIE_APPBACK_PRESSED:
      OnBackKey();
      break;
    case GIE_RSCONNECT_RESULT:
      OnRoomServerResult(self, RoomResult{CurEventBody().roomseverdata.result});
      break;
    default:
      break;
  }
}

void LobbyFrameCollectBtn_OnClick() {
  Hide("LobbyFrame");
  Show("StoreFrame");
}

void LobbyFrameHomeChestBtn_OnClick() {
  Hide("LobbyFrame");
  Show("HomeChestFrame");
}

void LobbyFrameAccountBtn_OnClick() { Show("AccountLoginFrame"); }

void LobbyFrameMultiPlayerBtn_OnClick() {
  // A folded arrow stands at 180, which differs from 0, so the click unfolds; at 0 it folds. The
  // exact comparison works because `UnfoldMultiPlayer` sets no other angles and
  // `LobbyFrame_OnShow` has called it first.
  UnfoldMultiPlayer(Ui("LobbyFrameMultiPlayerBtnArrow")->GetAngle() != kUnfoldedAngle);
  Hide("ArchiveInfoFrame");
}

// Starts the login and returns at once; the outcome comes later as GIE_RSCONNECT_RESULT. A spinner
// already on screen blocks the call, so a second click can't start another login. If the login
// can't even start, neither the spinner nor the flag is set.
void LogInToRooms(bool lan) {
  if (IsShown("LoadLoopFrame")) return;
  if (!AccountManager->loginRoomServer(lan)) return ShowGameTips("房间服务器连接失败");
  Show("LoadLoopFrame");
  state.joiningRooms = true;
  roomState.IsLanRoom = lan;
}

void LobbyFrameRoomBtn_OnClick() { LogInToRooms(false); }

void LobbyFrameLanRoomBtn_OnClick() { LogInToRooms(true); }

// Runs when the owner confirms the message from `OnRoomServerResult`.
void LeaveDisconnectedRoom() {
  HideAllFrame();
  ClientMgr->gotoGame(kMainMenuStage);
}

}  // namespace

void SetLobbyFrameHeadInfo() {
  SetMyHeadIcon(Ui("LobbyFrameHeadBtnIcon"));
  Ui("LobbyFrameHeadInfoRoleName")->SetText(ShownNickname());
  Ui("LobbyFrameHeadInfoUin")->SetText("翡洛号：" + GetMyUin());
  Ui("LobbyFrameJewelFont")->SetText(AccountManager->getDiamond());
}

void SetLobbyFrameAccountBtnName() {
  Ui("LobbyFrameAccountBtnName")
      ->SetText(Str(AccountManager->isBindAccount() ? kSwitchAccountCaption : kBindAccountCaption));
}

// Puts the player's current role in the view. A different actor from last time is detached first,
// while the same one is simply attached again. With no actor the view is left empty and the
// pointer null.
void SetLobbyFrameModelView() {
  ModelActor* actor = GetPlayer2Model();
  if (actor != state.actor) ClearLobbyFrameModelView();
  state.actor = actor;
  if (!state.actor) return;
  Frame* view = RoleView();
  state.actor->attachUIModelView(view);
  view->setActorScale(kRoleScale);
  view->playActorAnim(kIdleAnimation);
  view->playEffect(kPedestalEffect);
}

// Does nothing when no actor is attached, so it may be called twice. The pointer is cleared as the
// actor is detached, and the next `SetLobbyFrameModelView` starts afresh.
void ClearLobbyFrameModelView() {
  if (!state.actor) return;
  RoleView()->stopEffect(kPedestalEffect);
  std::exchange(state.actor, nullptr)->detachUIModelView(RoleView());
}

void RegisterLobby(Registry& registry) {
  state = {};
  VORN_BIND(registry, LobbyFrame_OnLoad);
  VORN_BIND(registry, LobbyFrame_OnShow);
  VORN_BIND(registry, LobbyFrame_OnHide);
  VORN_BIND(registry, LobbyFrame_OnEvent);
  VORN_BIND(registry, LobbyFrameCollectBtn_OnClick);
  VORN_BIND(registry, LobbyFrameHomeChestBtn_OnClick);
  VORN_BIND(registry, LobbyFrameAccountBtn_OnClick);
  VORN_BIND(registry, LobbyFrameMultiPlayerBtn_OnClick);
  VORN_BIND(registry, LobbyFrameRoomBtn_OnClick);
  VORN_BIND(registry, LobbyFrameLanRoomBtn_OnClick);
  // Lets other screens start the same login through the hook, without including this file's
  // handlers.
  hooks.LobbyFrameRoomBtn_OnClick.fill(LobbyFrameRoomBtn_OnClick);
  OnConfirm(confirm::kOwnerDisconnected, {.right = LeaveDisconnectedRoom});
}

}  // namespace vorn::mobile
