// What the desktop shows and hides when the host changes stage.
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/desktop/lobby.h"
#include "ui/desktop/slot_mouse.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Hidden by SurviveGame_Quit on top of what CloseWindows closes.
constexpr std::string_view kEndWithPlay[] = {"DeathFrame", "ChatContentFrame", "SetMenuFrame", "UIHideFrame"};

// Filled by RegisterStages. The callback may be null, and then the end of play is announced to no
// one.
struct State {
  void (*playEnded)() = nullptr;
} state;

void MainMenuStage_Enter() {
  ClientMgr->setGameVar("ViewRadius", "2");
  if (AccountManager->isLogin()) Show("LobbyFrame");
}

void MainMenuStage_Quit() {
  Hide("LoginScreenFrame", "LobbyFrame", "MultiGameFrame");
  HideLobbyPopFrames();
}

// On mobile a single frame holds the whole HUD. Elsewhere its two parts must be switched together.
void SetHudShown(bool shown) {
  if (ClientMgr->isMobile()) return Ui("PlayMainFrame")->SetShown(shown);
  Ui("ShotcutFrame")->SetShown(shown);
  Ui("PlayerStatusFrame")->SetShown(shown);
}

void SurviveGame_Enter() {
  SetHudShown(true);
  ReturnHeldItems();  // of a game that was ended in the middle of a drag
}

// The callback runs last, so it finds the windows closed and the HUD hidden.
void SurviveGame_Quit() {
  CloseWindows();
  HideDeclared(kEndWithPlay);
  SetHudShown(false);
  if (state.playEnded) state.playEnded();
}

}  // namespace

// Registering again replaces the earlier callback.
void RegisterStages(Registry& registry, void (*playEnded)()) {
  state = {.playEnded = playEnded};
  VORN_EXPOSE(registry, MainMenuStage_Enter);
  VORN_EXPOSE(registry, MainMenuStage_Quit);
  VORN_EXPOSE(registry, SurviveGame_Enter);
  VORN_EXPOSE(registry, SurviveGame_Quit);
}

}  // namespace vorn::desktop
