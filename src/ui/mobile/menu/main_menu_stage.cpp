// The main-menu stage: it does the work that play left for it, and then shows the lobby or the login screen.
#include "ui/mobile/menu/main_menu_stage.h"

#include <utility>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/pending_work.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/mobile/menu/archive_list.h"
#include "ui/mobile/menu/archive_page.h"
#include "ui/mobile/menu/new_world.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

void DeleteTutorialWorld() {
  if (!AccountManager->findWorldDesc(NewbieWorldId)) return;
  MarkWorldDeleted(NewbieWorldId);
  AccountManager->requestDeleteWorld(NewbieWorldId);
}

// Taking the name out of pendingWork leaves it empty for the next visit. The guide flag and the
// statistics wait until the host has accepted; on a refusal RequestNewWorld has already brought
// the lobby back.
void CreateWorldAfterTutorial() {
  const NewWorld world{.name = std::exchange(pendingWork.GoToGameWorldName, {}),
                       .roleModel = AccountManager->getRoleModel()};
  if (!RequestNewWorld(world)) return;
  SetGuideFlag(guide_flag::kCreateWorld);
  CountNewWorld(WorldType::Survival);
}

// Needs a non-empty list, which MainMenuStage_Enter checks. It uses the first entry and empties
// the whole list, so the restart is tried once.
void RestartExtremeWorld() {
  const NewWorld world = std::exchange(pendingWork.t_RestarWorldInfo, {}).front();
  if (RequestNewWorld(world)) CountNewWorld(WorldType::Survival);
}

// Each errand is cleared as it is taken, or the next visit would repeat it. The deletion goes with
// any of the ways below, but of those just one is followed: if GoToGame is set, a waiting restart
// stays in pendingWork for a later visit.
void MainMenuStage_Enter() {
  roomState.IsCustomGameEnd = false;
  if (std::exchange(pendingWork.DelNoviceMap, false)) DeleteTutorialWorld();

  if (std::exchange(pendingWork.GoToGame, false)) {
    CreateWorldAfterTutorial();
  } else if (!pendingWork.t_RestarWorldInfo.empty()) {
    RestartExtremeWorld();
  } else if (AccountManager->isLogin()) {
    AccountManager->updateWorld();
    ShowLobby();
    ClientMgr->playMusic(kThemeMusic);
  } else {
    Show("LoginScreenFrame");
  }
}

void MainMenuStage_Quit() { Hide("LoadingFrame", "BackgroundFrame"); }

}  // namespace

void ShowLobby() {
  Show("BackgroundFrame");
  ShowArchivePage();
}

void RegisterMainMenuStage(Registry& registry) {
  pendingWork = {};
  VORN_EXPOSE(registry, MainMenuStage_Enter);
  VORN_EXPOSE(registry, MainMenuStage_Quit);
}

}  // namespace vorn::mobile
