// The login screen: a tap asks to enter the game, and the answer leads to the role choice or the lobby.
#include "ui/mobile/menu/login.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/menu/main_menu_stage.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr StringId kStorageFull{158};
constexpr int kChannelWithOwnLogin = 15;
constexpr double kConversionProgress = 0.5;  // the host doesn't report it

// By the answer's result; the first stands for every negative one.
constexpr std::array<std::string_view, 6> Account_Errors = {
    "网络错误，请重新再试", "密码错误", "账号不存在", "账号被冻结", "账号名重复", "需要账号密码认证",
};
constexpr std::string_view kUnknownAccountError = "登录失败，请稍后再试";

// The prompt breathes: it shrinks in ten ticks and grows back in twenty.
constexpr double kPromptWidth = 329, kPromptHeight = 59;
constexpr double kSmallestScale = 0.9, kGrowStep = 0.005, kShrinkStep = -0.01;

struct State {
  double pulseScale = 1;
  double pulseStep = kGrowStep;
} state;

// Handles any integer. -3 is raised to 0 and gives the first text, 2 gives the third, and 6 or
// more gives the general text. LoginFrame_OnEvent takes result 0 as success, so it doesn't get
// here.
std::string_view AccountErrorText(int result) {
  return result < std::ssize(Account_Errors) ? Account_Errors[std::max(result, 0)] : kUnknownAccountError;
}

void ScalePrompt(double scale) {
  Ui("LoginScreenFrameEnterGame")->SetSize(kPromptWidth * scale, kPromptHeight * scale);
}

// Also the centre answer of the storage box, which is why it doesn't look at isEnterGame: the flag
// is still true from the tap that was refused, and EnterGameOnce would do nothing.
void EnterGame() {
  if (!AccountManager->requestEnterGame()) MessageBox(BoxType::Notice, kStorageFull, confirm::kStorageFull);
}

void OnLoggedIn(bool firstTime) {
  Hide("LoginScreenFrame");
  // Has to be set before the role screen is shown, because that screen reads IsFirstLogin to
  // decide whether to ask for a nickname. isEnterGame stays true, so later calls of EnterGameOnce
  // are ignored.
  login = {.IsFirstLogin = firstTime, .isEnterGame = true};
  const Uin account = AccountManager->getUin();
  ClientMgr->clientLog(fmt::format("AccountManagerUin:{}", account));
  ClientMgr->setAccount(account);
  if (firstTime) {
    ClientMgr->statisticsGameEvent("EnterSelectRole");
    Show("SelectRoleFrame");
  } else {
    ShowLobby();
  }
}

void LoginFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_ENTER_GAME);
  self->setUpdateTime(kTickSeconds);
  Ui(self, "BkgFX")->addBackgroundEffect("particles/1102.ent", {0, -450, 700});
}

void LoginFrame_OnShow() {
  ScalePrompt(1);
  // Coming back to this screen allows a new request; after a successful login the flag would
  // otherwise still block it.
  login.isEnterGame = false;
  Ui("LoginScreenFrameUpdateProgressBar")->SetValue(kConversionProgress);
  ClientMgr->playMusic(kThemeMusic);
  Ui("LoginScreenFrameVersion")->SetText(ClientMgr->clientVersionToStr(ClientMgr->clientVersion()));

  const bool converting = AccountManager->needConvertDBData();
  Ui("LoginScreenFrameTipsBkg")->SetShown(converting);
  Ui("LoginScreenFrameTips")->SetShown(converting);
  Ui("LoginScreenFrameSdkLoginBtn")->SetShown(ClientMgr->getApiId() == kChannelWithOwnLogin);
}

void LoginFrame_OnClick() { EnterGameOnce(); }

void LoginFrame_OnUpdate() {
  const double scale = state.pulseScale + state.pulseStep;
  // The direction turns one step past a limit, and the clamp hides that step. From 1 the first
  // tick computes 1.005, turns to shrinking and still draws 1; the next draws 0.99. Below 0.9 the
  // same happens the other way round.
  if (scale > 1) state.pulseStep = kShrinkStep;
  if (scale < kSmallestScale) state.pulseStep = kGrowStep;
  state.pulseScale = std::clamp(scale, kSmallestScale, 1.0);
  ScalePrompt(state.pulseScale);
}

void LoginFrame_OnEvent() {
  // The frame registers for GE_ENTER_GAME alone, so the body can be read as entergame without
  // looking at the event's id.
  const auto& answer = CurEventBody().entergame;
  if (answer.result == 0) {
    OnLoggedIn(answer.firsttime);
  } else {
    // Lets the next tap try again.
    login.isEnterGame = false;
    ShowGameTips(AccountErrorText(answer.result));
  }
}

void LoginScreenFrameSdkLoginBtn_OnClick() {
  if (ClientMgr->getApiId() == kChannelWithOwnLogin) ClientMgr->sdkLogin();
}

// The host calls this for every touch, on any screen.
void AddClickPos(int x, int y) {
  if (!ClientCurGame->isInGame()) ClientCurGame->createClickPos(x, y);
  // On a mobile device a touch also closes an open chat input, and gives up the interface mode and
  // the edit box that go with it.
  if (!ClientMgr->mobileDevice() || !IsShown("ChatInputFrame")) return;
  Hide("ChatInputFrame");
  ClientCurGame->setOperateUI(false);
  UIFrameMgr->setCurEditBox(nullptr);
}

}  // namespace

void EnterGameOnce() {
  if (login.isEnterGame) return;
  // Set before the request goes out, so that a second tap can't send another while the answer is
  // awaited.
  login.isEnterGame = true;
  EnterGame();
}

void RegisterLogin(Registry& registry) {
  state = {};
  login = {};
  OnConfirm(confirm::kStorageFull, {.centre = EnterGame});
  VORN_BIND(registry, LoginFrame_OnLoad);
  VORN_BIND(registry, LoginFrame_OnShow);
  VORN_BIND(registry, LoginFrame_OnClick);
  VORN_BIND(registry, LoginFrame_OnUpdate);
  VORN_BIND(registry, LoginFrame_OnEvent);
  VORN_BIND(registry, LoginScreenFrameSdkLoginBtn_OnClick);
  VORN_EXPOSE(registry, AddClickPos);
}

}  // namespace vorn::mobile
