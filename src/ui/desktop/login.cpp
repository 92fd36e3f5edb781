// The login screen: logging in, registering, and two worlds to try without an account.
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/desktop/lobby.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Sends what the player typed to the host, then waits for the host's answer as an event. Logging
// in and registering share one sender and differ only in the request it calls; the offline buttons
// skip both and create a creative world straight away. Either event closes the screen, and which
// one it was decides whether the role screen or the lobby comes next.
constexpr int kOfflineRoleModel = 1;

using Request = void (IClientCurGame::*)(std::string_view name, std::string_view password);

void SendCredentials(Request request) {
  const std::string& name = Ui("LoginFrameUserNameEdit")->GetText();
  // An empty name sends nothing at all, while an empty password goes out as it is.
  if (!name.empty()) (ClientCurGame->*request)(name, Ui("LoginFramePasswordEdit")->GetPassWord());
}

void LoginBtn_OnClick() { SendCredentials(&IClientCurGame::requestLogin); }

void RegisterBtn_OnClick() { SendCredentials(&IClientCurGame::requestRegister); }

void OfflineModeBtn_OnClick() {
  ClientMgr->setGameVar("ViewRadius", "1");
  ClientCurGame->offlineCreateWorld(WorldType::Creative, "test", Terrain::Flat, "aaa", kOfflineRoleModel);
}

void OfflineModeBtn2_OnClick() {
  ClientMgr->setGameVar("ViewRadius", "4");
  ClientCurGame->offlineCreateWorld(WorldType::Creative, "test2", Terrain::Huge, "aaa1", kOfflineRoleModel);
}

void LoginFrame_OnLoad(Frame* self) { RegisterEvents(self, GE_FIRST_LOGIN, GE_LOGIN_ONLINE); }

void LoginFrame_OnEvent(EventId event) {
  // Wiped on both events, so the password doesn't stay in the edit box of the hidden screen.
  Ui("LoginFramePasswordEdit")->Clear();
  Hide("LoginScreenFrame");
  if (event == GE_FIRST_LOGIN) lobby.IsFirstLogin = true;
  Show(event == GE_FIRST_LOGIN ? "SelectRoleFrame" : "LobbyFrame");
}

}  // namespace

void RegisterLogin(Registry& registry) {
  VORN_BIND(registry, LoginBtn_OnClick);
  VORN_BIND(registry, RegisterBtn_OnClick);
  VORN_BIND_NOTHING(registry, RememberBtn_OnClick);
  VORN_BIND_NOTHING(registry, SettingBtn_OnClick);
  VORN_BIND(registry, OfflineModeBtn_OnClick);
  VORN_BIND(registry, OfflineModeBtn2_OnClick);
  VORN_BIND(registry, LoginFrame_OnLoad);
  VORN_BIND(registry, LoginFrame_OnEvent);
}

}  // namespace vorn::desktop
