/*
 * Closes the options window and carries out the player's choice. Continuing only closes it; the
 * other two buttons close it first and then call an action that the front end gave at
 * registration. Those actions are called without a null check, so both must be set.
 */
#include "ui/shared/game_options.h"

#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "ui/shared/frames.h"

namespace vorn {
namespace {

GameOptionActions frontEnd;

void Close() {
  ClientCurGame->setOperateUI(false);
  Hide("GameOptionFrame");
}

void GameOptionFrame_OnShow() { Ui("GameOptionFrameHideUIBtn")->SetShown(ClientMgr->isMobile()); }

void GameOptContinueBtn_OnClick() { Close(); }

void GameOptMainMenuBtn_OnClick() {
  Close();
  frontEnd.hidePanels();
  ClientMgr->gotoGame(kMainMenuStage);
}

void GameOptHideUIBtn_OnClick() {
  Close();
  frontEnd.hideInterface();
}

}  // namespace

void RegisterGameOptions(Registry& registry, GameOptionActions actions) {
  // Replaces the actions of any earlier registration.
  frontEnd = actions;
  VORN_BIND(registry, GameOptionFrame_OnShow);
  VORN_BIND_NOTHING(registry, GameOptionFrame_OnHide);
  VORN_BIND(registry, GameOptContinueBtn_OnClick);
  VORN_BIND(registry, GameOptMainMenuBtn_OnClick);
  VORN_BIND(registry, GameOptHideUIBtn_OnClick);
}

}  // namespace vorn
