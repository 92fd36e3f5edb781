// The pause menu: the way out of play and the door to the settings, with the world's thumbnail beside it.
#include "ui/mobile/settings/pause_menu.h"

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/snapshot.h"
#include "host/world.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/play/instance_goals.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kCloseRoomQuestion{220};
constexpr StringId kExitRoomQuestion{221};
constexpr StringId kSwitchToCreateRun{3193};
constexpr StringId kSwitchToCreative{3194};

struct Column {
  double height, exitTop;
};

// The two shapes differ by the main menu button, which the lobby lacks: 434 - 338 and 311 - 215
// are both 96, so the exit button keeps its distance from the bottom.
constexpr Column kInWorldColumn{434, 311};
constexpr Column kLobbyColumn{338, 215};
constexpr double kButtonLeft = 47;
constexpr double kBelowCentre = 24;  // so that toasts rise above the menu

// Has to hold before IsThumbnailLocked, CanChangeGameMode or PaintWorldPanel is called, because
// they read CurWorld without a check of their own.
bool InWorld() { return ClientCurGame->isInGame() && CurWorld; }

bool IsThumbnailLocked() { return AccountManager->isOWSnapLocked(CurWorld->getOWID()); }

// Makes the last capture the world's thumbnail on the way out. A locked world keeps the picture it
// has.
void KeepCaptureAsThumbnail() {
  if (InWorld() && !IsThumbnailLocked()) Snapshot->saveCurSnapshot(kLastCapture);
}

bool CanShowLeftSet() { return !IsRoomGuest(); }

// Only creative and create-run worlds can switch, and only outside a room. A world known to be
// another player's can't; a missing description doesn't forbid it.
bool CanChangeGameMode() {
  if (!CurWorld->isCreativeMode() && !CurWorld->isCreateRunMode()) return false;
  const WorldDesc* world = CurWorldDesc();
  return !InRoom() && !(world && IsOthersWorld(*world));
}

bool CanShowScreenShot() { return true; }

void LayOutColumn(bool inWorld, bool besidePanel) {
  const Column& shape = inWorld ? kInWorldColumn : kLobbyColumn;
  Frame* column = Ui("SetMenuFrameChenDi");
  column->SetHeight(shape.height);
  // Beside the panel the column's left edge sits on the centre line, which leaves the left half
  // free; alone, the column is centred.
  column->SetPoint(besidePanel ? Anchor::Left : Anchor::Center, nullptr, Anchor::Center, 0, kBelowCentre);
  Ui("SetMenuFrameMainMenuBtn")->SetShown(inWorld);
  PlaceAt(Ui("SetMenuFrameGameEndBtn"), column, kButtonLeft, shape.exitTop);
}

void PaintWorldPanel() {
  const bool locked = IsThumbnailLocked();
  // A locked world shows its stored thumbnail. Otherwise the last capture is shown, the one that
  // KeepCaptureAsThumbnail will save on leaving.
  Ui("ScreenShotFramePic")
      ->SetTextureHuires(Snapshot->getSnapshotTexture(locked ? CurWorld->getOWID() : kLastCapture));
  Ui("ScreenShotFrameLockChecked")->SetShown(locked);

  Frame* modeButton = Ui("SetMenuFrameLeftSetFrameChangeGameModeBtn");
  const bool canChange = CanChangeGameMode();
  SetUsable(modeButton, canChange);
  if (canChange)
    Ui(modeButton, "Name")->SetText(Str(CurWorld->isCreativeMode() ? kSwitchToCreateRun : kSwitchToCreative));
}

void SetMenuFrame_OnShow() {
  // Comes before PaintWorldPanel, which may show this very capture.
  if (!ClientMgr->isMobile()) GameSnapshot();  // on the phone the menu's openers take it
  const bool inWorld = InWorld();
  // The panel needs a world, and guests of a room don't get it. As this includes `inWorld`,
  // PaintWorldPanel can rely on CurWorld.
  const bool withPanel = inWorld && CanShowLeftSet();
  SetUsable(Ui("SetMenuFrameGameSetBtn"), !(inWorld && InTutorialWorld()));
  LayOutColumn(inWorld, withPanel);
  Ui("SetMenuFrameLeftSetFrame")->SetShown(withPanel);
  if (withPanel) PaintWorldPanel();
  // Paired with SetMenuFrame_OnHide, which turns the archive list's input on again.
  SetArchiveDealMsg(false);
}

void SetMenuFrame_OnHide() {
  SetArchiveDealMsg(true);
  hooks.MenuClosed();
}

void SetContinueBtn_OnClick() { Hide("SetMenuFrame"); }

void GameSet_OnClick() {
  Show("GameSetFrame");
  Hide("SetMenuFrame");
}

void MainMenuBtn_OnClick() {
  if (InTutorialWorld()) Show("GongNengFrameStoreGNBtn", "GongNengFrameActivityGNBtn", "InteractiveBtn");
  // An owner's leaving closes the room for the guests, so it is confirmed first. The confirm
  // handler set in RegisterPauseMenu then notifies them and goes on to the main menu.
  if (IsRoomOwner()) return MessageBox(BoxType::Confirm, kCloseRoomQuestion, confirm::kCloseRoom);
  GoToMainMenu();
}

void GameEndBtn_OnClick() {
  // Outside a world, or for anyone but the room's owner, the game exits without a question.
  if (InWorld() && IsRoomOwner())
    return MessageBox(BoxType::Confirm, kExitRoomQuestion, confirm::kOwnerExits);
  GameExit();
}

void ExitAsRoomOwner() {
  NotifyGuestsThen(LeaveAction::ExitGame);
  Hide("SetMenuFrame");
}

void ScreenShotFrame_OnClick() {
  if (!InWorld()) return;
  const bool lock = !IsThumbnailLocked();
  AccountManager->setOWSnapLock(CurWorld->getOWID(), lock);
  Ui("ScreenShotFrameLockChecked")->SetShown(lock);
  // Locking fixes the current capture as the thumbnail. It is saved directly, because
  // KeepCaptureAsThumbnail skips a world once it is locked. Unlocking saves nothing until the
  // player leaves.
  if (lock) Snapshot->saveCurSnapshot(kLastCapture);
}

void ChangeGameModeBtn_OnClick() {
  if (CurMainPlayer) CurMainPlayer->changeGameMode();
  Hide("SetMenuFrame");
}

}  // namespace

void GoToMainMenu() {
  // Must come before gotoGame, while the world whose thumbnail is saved is still the current one.
  // GameExit keeps the same order.
  KeepCaptureAsThumbnail();
  HideBeforeMainMenu();
  if (InTutorialWorld()) {
    HideGuideFingerFrame();
    Hide("GuideTaskFrame");
  }
  Hide("SetMenuFrame");
  ClearInstanceData();
  ClientMgr->gotoGame(kMainMenuStage);
}

void GameExit() {
  KeepCaptureAsThumbnail();
  Hide("SetMenuFrame");
  ClientMgr->gameExit();
}

void RegisterPauseMenu(Registry& registry) {
  VORN_EXPOSE(registry, CanShowScreenShot);
  VORN_BIND(registry, SetMenuFrame_OnShow);
  VORN_BIND(registry, SetMenuFrame_OnHide);
  VORN_BIND(registry, SetContinueBtn_OnClick);
  VORN_BIND(registry, GameSet_OnClick);
  VORN_BIND(registry, MainMenuBtn_OnClick);
  VORN_BIND(registry, GameEndBtn_OnClick);
  VORN_BIND(registry, ScreenShotFrame_OnClick);
  VORN_BIND(registry, ChangeGameModeBtn_OnClick);
  OnConfirm(confirm::kCloseRoom, {.left = [] { NotifyGuestsThen(LeaveAction::MainMenu); }});
  OnConfirm(confirm::kOwnerExits, {.left = ExitAsRoomOwner});
  // Other screens reach the two ways out through these hooks, so both functions must also cope
  // with being called when no world is loaded.
  hooks.GoToMainMenu.fill(GoToMainMenu);
  hooks.GameExit.fill(GameExit);
}

}  // namespace vorn::mobile
