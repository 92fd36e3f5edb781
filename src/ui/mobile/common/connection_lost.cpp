// The dialog that tells the player why the room connection ended.
#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kKickedOut{134};
constexpr StringId kConnectionDropped{135};
constexpr StringId kOwnerClosedRoom{136};
constexpr StringId kWorldLoadFailed{137};

// The dialog itself carries the cause, from RSConnectLost to the confirm button.
constexpr int kCauseSlot = 0;

// Causes without a text of their own read as a dropped connection. OwnerAway doesn't get this far,
// as RSConnectLost answers it with a toast.
constexpr StringId TextOf(LostCause cause) {
  switch (cause) {
    case LostCause::Kicked:
      return kKickedOut;
    case LostCause::RoomClosed:
      return kOwnerClosedRoom;
    case LostCause::LoadFailed:
      return kWorldLoadFailed;
    default:
      return kConnectionDropped;
  }
}

void RSConnectLost(LostCause cause) {
  if (cause == LostCause::OwnerAway) return ShowGameTips("房主可能在电话，稍等片刻！");
  Frame* dialog = Ui("RSConnectLostFrame");
  // The first cause wins: while the dialog shows, later ones change neither its text nor the
  // stored cause. Once a custom game has ended, no loss is announced.
  if (dialog->IsShown() || roomState.IsCustomGameEnd) return;
  Ui("RSConnectLostFrameDesc")->SetText(Str(TextOf(cause)));
  dialog->Show();
  dialog->SetClientUserData(kCauseSlot, static_cast<int>(cause));
}

void RSConnectLostFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_CUSTOMGAME_STAGE); }

// Reads the stage without checking the event, because OnLoad registers just one. A match that is
// over takes the dialog away.
void RSConnectLostFrame_OnEvent(Frame* self) {
  if (CurEventBody().cgstage.stage == MatchStage::Over) self->Hide();
}

void RSConnectLostFrame_OnShow() {
  // Must use the same test as the confirm button's handler, or the label would promise something
  // else than the click does.
  Ui("RSConnectLostFrameConfirmBtnName")->SetText(ClientCurGame->isInGame() ? "回到主菜单" : "确定");
}

// In play, confirming leaves for the main menu. Outside it, every cause but LoadFailed runs the
// lobby's room button handler, while a failed load merely closes the dialog.
void RSConnectLostFrameConfirmBtn_OnClick() {
  Frame* dialog = Ui("RSConnectLostFrame");
  if (ClientCurGame->isInGame()) {
    HideBeforeMainMenu();
    ClientMgr->gotoGame(kMainMenuStage);
  } else if (LostCause{dialog->GetClientUserData(kCauseSlot)} != LostCause::LoadFailed) {
    dialog->SetClientUserData(kCauseSlot, 0);
    // The guide's tips are hidden only along with the novice page, so tips shown without it stay.
    if (IsShown("LobbyNovice")) Hide("LobbyNovice", "GuideTipsFrame");
    hooks.LobbyFrameRoomBtn_OnClick();
  }
  dialog->Hide();
}

}  // namespace

void RegisterConnectionLost(Registry& registry) {
  VORN_EXPOSE(registry, RSConnectLost);
  VORN_BIND(registry, RSConnectLostFrame_OnLoad);
  VORN_BIND(registry, RSConnectLostFrame_OnEvent);
  VORN_BIND(registry, RSConnectLostFrame_OnShow);
  VORN_BIND(registry, RSConnectLostFrameConfirmBtn_OnClick);
}

}  // namespace vorn::mobile
