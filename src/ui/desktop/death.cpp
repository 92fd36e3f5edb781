// The death window: revive, or leave for the main menu.
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/desktop/front_end.h"
#include "ui/desktop/windows.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

void DeathFrame_OnLoad(Frame* self) { self->RegisterEvent(GE_MAINPLAYER_DIE); }

void DeathFrame_OnEvent(Frame* self) {
  CloseWindows();  // which also ends a drag
  self->Show();
}

void DeathFrame_OnShow() { ClientCurGame->setOperateUI(true); }

// The window has closed before the host revives the player. One that is refused leaves the player dead, so
// the window comes back for another try.
void DeathReviveBtn_OnClick() {
  Hide("DeathFrame");
  ResumePlay();
  Player* player = ClientCurGame->getMainPlayer();
  if (player && !player->revive()) Show("DeathFrame");
}

void DeathMainMenuBtn_OnClick() {
  Hide("DeathFrame");
  ClientMgr->gotoGame(kMainMenuStage);
}

}  // namespace

void RegisterDeath(Registry& registry) {
  VORN_BIND(registry, DeathFrame_OnLoad);
  VORN_BIND(registry, DeathFrame_OnEvent);
  VORN_BIND(registry, DeathFrame_OnShow);
  VORN_BIND_NOTHING(registry, DeathFrame_OnHide);
  VORN_BIND(registry, DeathReviveBtn_OnClick);
  VORN_BIND(registry, DeathMainMenuBtn_OnClick);
}

}  // namespace vorn::desktop
