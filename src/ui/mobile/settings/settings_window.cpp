// The settings window: its three pages, and what they show beside the switches and bars.
#include <fmt/core.h>

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/settings/setting_controls.h"
#include "ui/shared/frames.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr StringId kRenameOnlyInLobby{125};
constexpr StringId kNoNotice{242};

// Compared with getApiId to decide whether the advanced page has its about panel.
constexpr int kChannelWithAboutPanel = 6;
constexpr std::string_view kAboutNotice =
    "当前为测试版本，正式版 0.2.0 "
    "的内容可能有所不同，感谢您的支持！\n客服：请通过下载渠道的反馈入口联系我们。";

constexpr Color kChosenTabColor{255, 230, 67};
constexpr Color kTabColor{230, 210, 180};

// A page's tab is its name followed by "Btn".
constexpr std::string_view kBasePage = "GameSetFrameBase";
// The page names double as prefixes: ShowStoredSettings picks the controls whose frame names begin
// with them, so a control must be named after the page it belongs to.
constexpr std::string_view kControlPage = "GameSetFrameControl";
constexpr std::string_view kAdvancedPage = "GameSetFrameAdvanced";
// Opening a page walks this list to hide the others and to reset their tabs, so a page left out
// would stay as it was.
constexpr std::string_view kPages[] = {kBasePage, kControlPage, kAdvancedPage};

void ShowSwitchOnlyInWorld(std::string_view stem) {
  // Hides the caption along with the switch, so that no title is left without its control outside
  // a world.
  for (const char* part : {"Switch", "Title"}) Ui(stem, part)->SetShown(ClientCurGame->isInGame());
}

void UpdateBaseSet() {
  Ui("GameSetFrameBaseVorn")->SetText(GetMyUin());
  Ui("GameSetFrameBaseName")->SetText(ShownNickname());
  ShowSwitchOnlyInWorld("GameSetFrameBaseHideUI");
  // Runs on showing the page and again after a reset, so it must be harmless to repeat; it only
  // reads stored values and writes them to the frames.
  ShowStoredSettings(kBasePage);
}

void UpdateControlSet() { ShowStoredSettings(kControlPage); }

std::string SeedText() {
  // Outside a world there is no seed to ask for, so a hint to enter a map takes its place. Inside
  // one, an empty seed is shown as a word for none.
  if (!ClientCurGame->isInGame()) return "进入地图查看种子";
  const std::string seed = AccountManager->getCurWorldSeed();
  return seed.empty() ? "无" : seed;
}

void UpdateAdvancedSet() {
  ShowSwitchOnlyInWorld("GameSetFrameAdvancedVibrate");
  ShowStoredSettings(kAdvancedPage);
  // The guest question is asked only inside a world. In the lobby the seed row therefore stays
  // visible and carries the hint from SeedText.
  const bool guest = ClientCurGame->isInGame() && IsRoomGuest();
  for (const char* part : {"Seed", "SeedBkg", "SeedTitle"}) Ui(kAdvancedPage, part)->SetShown(!guest);
  Ui("GameSetFrameAdvancedSeed")->SetText(SeedText());
}

void UpdateGameSetFrameLable(const Frame* chosenTab) {
  for (const std::string_view page : kPages) {
    Frame* tab = Ui(page, "Btn");
    // Tabs are told apart by frame pointer, so the caller must pass the frame that Ui gives for
    // the page's own button.
    tab->SetChecked(tab == chosenTab);
    Ui(tab, "Name")->SetTextColor(tab == chosenTab ? kChosenTabColor : kTabColor);
  }
}

void OpenPage(std::string_view chosen) {
  UpdateGameSetFrameLable(Ui(chosen, "Btn"));
  // Shows the chosen page and hides the other two. Filling in the title and the values is left to
  // the page's own OnShow handler.
  for (const std::string_view page : kPages) Ui(page)->SetShown(page == chosen);
}

// The window opens on the base page, whichever page was open when it was closed.
void GameSetFrame_OnShow() { OpenPage(kBasePage); }
void GameSetFrame_OnHide() { hooks.MenuClosed(); }

void GameSetFrameBaseBtn_OnClick() { OpenPage(kBasePage); }
void GameSetFrameControlBtn_OnClick() { OpenPage(kControlPage); }
void GameSetFrameAdvancedBtn_OnClick() { OpenPage(kAdvancedPage); }

void GameSetFrameBase_OnShow() {
  Ui("GameSetFrameTitle")->SetText("基础设置");
  UpdateBaseSet();
}

void GameSetFrameControl_OnShow() {
  Ui("GameSetFrameTitle")->SetText("控制设置");
  UpdateControlSet();
}

void GameSetFrameAdvanced_OnShow() {
  Ui("GameSetFrameTitle")->SetText("高级设置");
  UpdateAdvancedSet();
  // The panel's texts are filled in below even where it stays hidden, so showing it is the only
  // thing that depends on the channel.
  Ui("GameSetFrameAdvancedAbout")->SetShown(ClientMgr->getApiId() == kChannelWithAboutPanel);
  const std::string version = ClientMgr->clientVersionToStr(ClientMgr->clientVersion());
  Ui("GameSetFrameAdvancedAboutTitle")->SetText(fmt::format("翡洛世界({})", version));
  Ui("GameSetFrameAdvancedAboutContent")->SetText(kAboutNotice, kWhite);
}

void GameSetFrameAdvancedAboutMoreGameBtn_OnClick() { ClientMgr->moreGamePelta(); }

void GameSetFrameResetBtn_OnClick() {
  // The defaults must be stored before the pages are redrawn, since the update functions read them
  // back. The hidden-interface value is not among the defaults and keeps its state.
  StoreDefaultSettings();
  // Only a visible page is redrawn here; a hidden one reads the new values when it is next shown.
  if (IsShown(kBasePage)) UpdateBaseSet();
  if (IsShown(kControlPage)) UpdateControlSet();
  if (IsShown(kAdvancedPage)) UpdateAdvancedSet();
  // Applied once, after all the values are in place.
  ClientMgr->appalyGameSetData();
}

void GameSetFrameNoticeBtn_OnClick() {
  // With no notice to show, a tip appears and the notice is not reopened.
  if (ClientMgr->getGameNoticeContent().empty()) return ShowGameTips(kNoNotice);
  hooks.ReopenGameNotice();
}

void BaseMotifyName_OnClick() {
  // The name can be changed only from the lobby; inside a world the click ends in a tip.
  if (ClientCurGame->isInGame()) return ShowGameTips(kRenameOnlyInLobby);
  Show("NickModifyFrame");
}

void GameSetFrameCloseBtn_OnClick() { Hide("GameSetFrame"); }
void GameSetFrameCloseBtn_OnMouseDown(Frame* self) { self->SetTexture("button.close.pressed"); }
void GameSetFrameCloseBtn_OnMouseUp(Frame* self) { self->SetTexture("button.close"); }

}  // namespace

void RegisterSettingsWindow(Registry& registry) {
  VORN_BIND(registry, GameSetFrame_OnShow);
  VORN_BIND(registry, GameSetFrame_OnHide);
  VORN_BIND(registry, GameSetFrameBaseBtn_OnClick);
  VORN_BIND(registry, GameSetFrameControlBtn_OnClick);
  VORN_BIND(registry, GameSetFrameAdvancedBtn_OnClick);
  VORN_BIND(registry, GameSetFrameBase_OnShow);
  VORN_BIND(registry, GameSetFrameControl_OnShow);
  VORN_BIND(registry, GameSetFrameAdvanced_OnShow);
  VORN_BIND(registry, GameSetFrameAdvancedAboutMoreGameBtn_OnClick);
  VORN_BIND(registry, GameSetFrameResetBtn_OnClick);
  VORN_BIND(registry, GameSetFrameNoticeBtn_OnClick);
  VORN_BIND(registry, BaseMotifyName_OnClick);
  VORN_BIND(registry, GameSetFrameCloseBtn_OnClick);
  VORN_BIND(registry, GameSetFrameCloseBtn_OnMouseDown);
  VORN_BIND(registry, GameSetFrameCloseBtn_OnMouseUp);
}

}  // namespace vorn::mobile
