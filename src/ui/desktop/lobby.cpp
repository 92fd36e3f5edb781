// The lobby's two bars, from which its panels open, and the choice that greets a new player.
#include "ui/desktop/lobby.h"

#include "host/account_manager.h"
#include "host/registry.h"
#include "ui/desktop/new_world.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::desktop {
namespace {

// Switches between the lobby's panels by hiding all of them and then showing one. Each time the
// lobby is shown it puts its two bars back at their edges and opens a panel: the choice of game on
// a first login, the single-player panel otherwise. Either answer to that choice clears the shared
// flag.
void OpenPanel(std::string_view name) {
  HideLobbyPopFrames();
  Show(name);
}

void Dock(Frame* bar, Anchor edge) {
  // Ends any drag still under way, so that it can't pull the bar off the edge again.
  bar->EndMoveFrame();
  // The same anchor on both frames with no offset sets the bar flush with that edge.
  bar->SetPoint(edge, Ui("LobbyFrame"), edge, 0, 0);
}

void TitleBarSingleGameBtn_OnClick() { OpenPanel("SingleGameFrame"); }

void TitleBarMultiGameBtn_OnClick() {
  Hide("LobbyFrame");
  OpenPanel("MultiGameFrame");
}

void BottomBarMyGameBtn_OnClick() { OpenPanel("MyGamesFrame"); }

// A toggle that leaves the open panel alone, since the buddy list is not among the pop frames.
void BottomBarBuddyBtn_OnClick() { Ui("BuddyListFrame")->SetShown(!IsShown("BuddyListFrame")); }

void SelectGameSingleBtn_OnClick() {
  lobby.IsFirstLogin = false;
  HideLobbyPopFrames();
  BeginCreateSingleWorld();
}

void SelectGameMultiBtn_OnClick() {
  // Cleared here too, so the next time the lobby shows it opens SingleGameFrame.
  lobby.IsFirstLogin = false;
  HideLobbyPopFrames();
}

void LobbyFrame_OnShow() {
  Ui("TitleBarRoleNickName")->SetText(ShownNickname());
  Dock(Ui("LobbyFrameTitleBar"), Anchor::Top);
  Dock(Ui("LobbyFrameBottomBar"), Anchor::Bottom);
  OpenPanel(lobby.IsFirstLogin ? "LobbyFrameSelectGame" : "SingleGameFrame");
}

}  // namespace

void HideLobbyPopFrames() {
  // A new panel that should give way to the others has to be added here.
  Hide("LobbyFrameSelectGame", "SingleGameFrame", "MyGamesFrame", "NewWorldFrame");
}

void RegisterLobby(Registry& registry) {
  lobby = {};
  VORN_BIND(registry, TitleBarSingleGameBtn_OnClick);
  VORN_BIND(registry, TitleBarMultiGameBtn_OnClick);
  VORN_BIND_NOTHING(registry, TitleBarShopBtn_OnClick);
  VORN_BIND_NOTHING(registry, TitleBarVIPBtn_OnClick);
  VORN_BIND(registry, BottomBarMyGameBtn_OnClick);
  VORN_BIND(registry, BottomBarBuddyBtn_OnClick);
  VORN_BIND_NOTHING(registry, BottomBarNoticeBtn_OnClick);
  VORN_BIND(registry, SelectGameSingleBtn_OnClick);
  VORN_BIND(registry, SelectGameMultiBtn_OnClick);
  VORN_BIND_NOTHING(registry, LobbyFrame_OnLoad);
  VORN_BIND_NOTHING(registry, LobbyFrame_OnEvent);
  VORN_BIND(registry, LobbyFrame_OnShow);
}

}  // namespace vorn::desktop
