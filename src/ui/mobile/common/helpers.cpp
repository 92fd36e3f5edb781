// Small questions and guards that many screens share, and the host's notices that need no screen.
#include "ui/mobile/common/helpers.h"

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "host/snapshot.h"
#include "host/world.h"
#include "ui/mobile/common/countdowns.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kBusyUploading{8};
constexpr StringId kNicknameEmpty{45};
constexpr StringId kNicknameTaken{46};
constexpr StringId kBannedWord{121};
constexpr StringId kBindBeforePaying{3135};

constexpr double kNoticeSeconds = 0.5;

// The app goes to the background.
void GameStop() {
  // A guest or a single player has nobody to notify. `Stay` sends the notice and leaves the owner
  // in the room.
  if (ClientCurGame->isInGame() && IsRoomOwner()) NotifyGuestsThen(LeaveAction::Stay);
}

bool TickRoomLeave(double elapsed) {
  // The answer tells whether the wait is still running. A wait that is already over ends here, so
  // its action isn't taken a second time.
  if (roomState.SendMsgWaitTime <= 0) return false;
  roomState.SendMsgWaitTime -= elapsed;
  if (roomState.SendMsgWaitTime > 0) return true;
  // `Stay` matches neither test, so after that notice the countdown simply runs out.
  if (roomState.LeaveRoomType == LeaveAction::MainMenu) hooks.GoToMainMenu();
  if (roomState.LeaveRoomType == LeaveAction::ExitGame) hooks.GameExit();
  return false;
}

void NoBindAccountPayMsgBox() {
  MessageBox(BoxType::Activate, kBindBeforePaying, confirm::kBindBeforePaying);
}

}  // namespace

bool CanUseNet() {
  if (!ClientMgr->isSharingOWorld()) return true;
  ShowGameTips(kBusyUploading);
  return false;
}

bool CheckFilterString(std::string_view text) {
  // The host answers true for a text that must be refused, and so does this function. Callers read
  // true as "stop".
  if (!DefMgr->checkFilterString(text)) return false;
  ShowGameTips(kBannedWord);
  return true;
}

void ClearBannedName(Frame* nameEdit) {
  if (CheckFilterString(nameEdit->GetText())) nameEdit->Clear();
}

bool AcceptNickname(std::string_view name) {
  // The tests run from the cheapest to the one that asks the account manager, and the first to
  // fail ends them, so the player sees one toast. `CheckFilterString` shows its own.
  if (IsBlank(name)) {
    ShowGameTips(kNicknameEmpty);
    return false;
  }
  if (CheckFilterString(name)) return false;
  if (AccountManager->requestCheckNickname(name)) return true;
  ShowGameTips(kNicknameTaken);
  return false;
}

bool HasRoomForOwnWorld() {
  if (AccountManager->getMyWorldList()->getMyCreateWorldNum() < kMostOwnWorlds) return true;
  MessageBox(BoxType::Notice, kOwnWorldLimit, confirm::kOwnWorldLimit);
  return false;
}

std::string GetMyUin() {
  // An account that has no number yet shows stars instead of the placeholder value.
  const Uin uin = AccountManager->getUin();
  return uin == kUnassignedUin ? "***" : std::to_string(uin);
}

bool hasUpdate2ShareVersion(WorldId sharedWorld, int shareVersion) {
  WorldList* worlds = AccountManager->getMyWorldList();
  for (int i = 0; i < worlds->getNumWorld(); ++i) {
    const WorldDesc* world = worlds->getWorldDesc(i);
    // One outdated copy is enough, even beside a current one. With a copy at version 3, a shared
    // version of 4 answers true and 3 answers false.
    if (world && world->fromowid == sharedWorld && shareVersion > world->shareVersion) return true;
  }
  return false;
}

const WorldDesc* CurWorldDesc() {
  // Callers must expect null, as there may be no current world.
  return CurWorld ? AccountManager->findWorldDesc(CurWorld->getOWID()) : nullptr;
}

bool InMainMenu() { return ClientCurGame->getName() == kMainMenuStage; }

bool InCreativeMode() { return CurWorld && CurWorld->isCreativeMode(); }

bool InRoom() { return AccountManager->getMultiPlayer() != MultiPlayer::Single; }

bool IsRoomOwner() {
  const MultiPlayer role = AccountManager->getMultiPlayer();
  // An owner has two roles, and testing for `Owner` alone would miss the one who is playing.
  return role == MultiPlayer::Owner || role == MultiPlayer::PlayingOwner;
}

bool IsRoomGuest() { return AccountManager->getMultiPlayer() == MultiPlayer::Guest; }

void NotifyGuestsThen(LeaveAction action) {
  // The guests are told why: `Stay` means that the owner is only away, and the other actions close
  // the room.
  AccountManager->sendToClientKickInfo(action == LeaveAction::Stay ? KickCause::OwnerAway
                                                                   : KickCause::RoomClosed);
  // One action can be pending at a time. A second call within the half second replaces it and
  // starts the wait anew.
  roomState.LeaveRoomType = action;
  roomState.SendMsgWaitTime = kNoticeSeconds;
  KeepCounting(TickRoomLeave);
}

void PlayUiSound(std::string_view path) {
  constexpr double kFullVolume = 1;
  ClientMgr->playSound2D(path, kFullVolume);
}

void GameSnapshot() {
  if (!ClientCurGame->isInGame() || !CurWorld || IsRoomGuest()) return;
  const WorldId world = CurWorld->getOWID();
  // A world whose picture is locked keeps the one it has, so that one is loaded and no new one is
  // taken.
  if (AccountManager->isOWSnapLocked(world)) {
    Snapshot->loadMyWorldThumb(world);
  } else {
    Snapshot->requestSnapshot();
  }
}

void RegisterHelpers(Registry& registry) {
  VORN_EXPOSE(registry, GameStop);
  VORN_EXPOSE(registry, NoBindAccountPayMsgBox);
  // `NoBindAccountPayMsgBox` opens its box with this tag, and the left button runs this action.
  // `RegisterMessageBox` empties the table of actions, so it has to run before this.
  OnConfirm(confirm::kBindBeforePaying, {.left = [] { Show("ActivateAccountFrame"); }});
}

}  // namespace vorn::mobile
