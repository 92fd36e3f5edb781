// The rule that panels exclude each other, and the layer that stands in for a hidden interface.
#include "ui/mobile/common/panels.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/client_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/message_box.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// A hint at full strength is gone after about 20 ticks, since 1 / 0.05 = 20.
constexpr double kHintFadePerTick = 0.05;

struct State {
  std::vector<Frame*> lobbyLists;  // found on first use
} state;

std::vector<Frame*> FindLobbyLists() {
  std::vector<Frame*> lists = {getglobal("ArchiveBox"), getglobal("ShareListBox")};
  for (int i = 1; i <= ARCHIVE_MAX; ++i)
    lists.push_back(getglobal(fmt::format("ArchiveBtn{}SlidingFrame", i)));
  for (int i = 1; i <= SHARE_LIST_MAX_NUM; ++i)
    lists.push_back(getglobal(fmt::format("ShareBtn{}SlidingFrame", i)));
  // Names without a frame are dropped here, so `SetArchiveDealMsg` can use each pointer unchecked.
  std::erase(lists, nullptr);
  return lists;
}

Frame* Hint() { return Ui("UIHideFrameTex"); }

void UIHideFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void UIHideFrame_OnShow() { Hint()->SetBlendAlpha(1); }

void UIHideFrame_OnUpdate() {
  const double alpha = Hint()->GetBlendAlpha();
  // The clamp lands on exactly 0, the value that `UIHideFrame_OnClick` compares with to tell a
  // stray tap from one on a visible hint.
  if (alpha > 0) Hint()->SetBlendAlpha(std::max(alpha - kHintFadePerTick, 0.0));
}

// A stray tap only calls the hint up; one while it is visible restores the interface.
void UIHideFrame_OnClick() {
  if (Hint()->GetBlendAlpha() == 0) return Hint()->SetBlendAlpha(1);
  RestoreHiddenUI();
  // The setting is cleared here because `RestoreHiddenUI` touches only the frames and the player.
  ClientMgr->setGameData(kHideUISetting, 0);
  ClientMgr->appalyGameSetData();
}

}  // namespace

void HideAllFrame(std::string_view except) {
  for (const std::string_view name : t_allFrame) {
    // An empty `except` matches no name in the list, so nothing is spared.
    if (Frame* panel = name == except ? nullptr : getglobal(name)) panel->Hide();
  }
}

void HideBeforeMainMenu() {
  HideAllFrame();
  HideDeclared(t_BackMainMenuNeedHideFrame);
}

// Unlike `HideAllUI`, this closes the death screens too and leaves the player's own hide flag
// alone.
void ClearPlayScreen() {
  HideDeclared(t_UIName);
  HideAllFrame();
}

// The play frame lays the HUD out as it shows.
void ShowPlayInterface() {
  if (Frame* hud = getglobal("PlayMainFrame")) hud->Show();
  ShowFunctionsBarInPlay();
}

void ShowFunctionsBarInPlay() {
  if (Frame* bar = getglobal("GongNengFrame"); bar && !InTutorialWorld()) bar->Show();
}

void HideAllFrameButDeathScreens(std::string_view except) {
  for (const std::string_view name : t_allFrame) {
    Frame* panel = name == except ? nullptr : getglobal(name);
    // A panel that is spared keeps its state: one that was closed is not opened.
    if (panel && std::ranges::find(kDeathScreens, name) == std::end(kDeathScreens)) panel->Hide();
  }
}

void HideAllUI() {
  HideDeclared(t_UIName);
  HideAllFrameButDeathScreens();
  if (OnInstanceMap()) Hide("InstanceTaskFrame");
  if (CurMainPlayer) CurMainPlayer->setUIHide(true);
  Show("UIHideFrame");
}

// Large panels that `HideAllUI` closed stay closed. What returns is the HUD, the functions bar
// outside the tutorial world, and the task frame on an instance map.
void RestoreHiddenUI() {
  ShowPlayInterface();
  Hide("UIHideFrame");
  if (CurMainPlayer) CurMainPlayer->setUIHide(false);
  if (OnInstanceMap() && !IsShown("InstanceTaskFrame")) Show("InstanceTaskFrame");
}

void CloseWorldBoxes() {
  Hide("StoreMsgboxFrame");
  CloseWorldQuestions();
}

void SetArchiveDealMsg(bool isDeal) {
  // Up to 182 frames (2 + 30 + 150) are looked up by name once and then kept. If none was found,
  // the next call looks again.
  if (state.lobbyLists.empty()) state.lobbyLists = FindLobbyLists();
  for (Frame* list : state.lobbyLists) list->setDealMsg(isDeal);
}

void RegisterPanels(Registry& registry) {
  // Forgets the frames found earlier, so the next `SetArchiveDealMsg` finds them anew.
  state = {};
  VORN_BIND(registry, UIHideFrame_OnLoad);
  VORN_BIND(registry, UIHideFrame_OnShow);
  VORN_BIND(registry, UIHideFrame_OnUpdate);
  VORN_BIND(registry, UIHideFrame_OnClick);
}

}  // namespace vorn::mobile
