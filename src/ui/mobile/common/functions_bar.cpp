/*
 * Opens other screens from a shared bar and folds or unfolds the bar's list. A page of the main
 * menu names itself through ShowFunctionsBarWith; the store and friend buttons then hide that page
 * before they show their own screen. The name lives in the shared navigation state and is
 * forgotten when the bar hides, so it must be given again each time the bar returns.
 */
#include "ui/mobile/common/functions_bar.h"

#include "host/client_cur_game.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/shared_state.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kStoreTwinkleMs = 200;

// In play, or when no page has been named, nothing is closed and the screen simply opens.
void OpenInPlaceOfPage(std::string_view screen) {
  // A copy, because hiding the page hides the bar, which forgets the name.
  const std::string page = navigation.CurShowFrameName;
  if (InMainMenu() && !page.empty()) Hide(page);
  Show(screen);
}

void GongNengFrame_OnLoad(Frame* self) { self->setUpdateTime(kSlowTickSeconds); }

void GongNengFrame_OnShow() { PlayLooping(Ui("GongNengFrameStoreGNBtnUVAnimationTex"), kStoreTwinkleMs); }

void GongNengFrame_OnHide() { navigation.CurShowFrameName.clear(); }

void GongNengFrameActivityGNBtn_OnClick() { Show("ActivityFrame"); }

// In a room during play the room's screen opens without a network check. Otherwise CanUseNet
// decides whether the friend screen shows.
void InteractiveBtn_OnClick() {
  if (ClientCurGame->isInGame() && InRoom()) return Show("RoomUIFrame");
  if (CanUseNet()) Show("FriendUIFrame", "FriendUIFrameLeftAttention");
}

void GongNengFrameFriendGNBtn_OnClick() { OpenInPlaceOfPage("FriendFrame"); }

void GongNengFrameSetGNBtn_OnClick() {
  // Taken before the menu is shown. The list's own settings button opens the menu without a
  // snapshot.
  GameSnapshot();
  Show("SetMenuFrame");
}

void GongNengFrameListSetBtn_OnClick() {
  Show("SetMenuFrame");
  GongNengFrameGongNengCheckBtn_OnClick();
}

// The tutorial world never unfolds the list: the button leads straight to the menu there.
// Elsewhere the fold and unfold buttons swap places, and the list on the left is shrunk if it is
// open.
void GongNengFrameGongNengBtn_OnClick() {
  if (InTutorialWorld()) return GongNengFrameListSetBtn_OnClick();
  Hide("GongNengFrameGongNengBtn");
  Show("GongNengFrameGongNengCheckBtn", "GongNengFrameList");
  if (IsShown("PlayLeftGongNengList")) hooks.PlayLeftGongNengShrink_OnClick();
}

}  // namespace

void ShowFunctionsBarWith(std::string_view page) {
  Show("GongNengFrame");
  // Written on every call, even if the bar already shows, so that it follows a change of page.
  navigation.CurShowFrameName = page;
}

void GongNengFrameStoreGNBtn_OnClick() {
  // Without this test, a press inside the store could hide the page beneath the bar again.
  if (!IsShown("StoreFrame")) OpenInPlaceOfPage("StoreFrame");
}

void GongNengFrameGongNengCheckBtn_OnClick() {
  Show("GongNengFrameGongNengBtn");
  Hide("GongNengFrameGongNengCheckBtn", "GongNengFrameList");
}

void RegisterFunctionsBar(Registry& registry) {
  VORN_BIND(registry, GongNengFrame_OnLoad);
  VORN_BIND_NOTHING(registry, GongNengFrame_OnUpdate);
  VORN_BIND(registry, GongNengFrame_OnShow);
  VORN_BIND(registry, GongNengFrame_OnHide);
  VORN_BIND(registry, GongNengFrameStoreGNBtn_OnClick);
  VORN_BIND(registry, GongNengFrameActivityGNBtn_OnClick);
  VORN_BIND(registry, InteractiveBtn_OnClick);
  VORN_BIND(registry, GongNengFrameFriendGNBtn_OnClick);
  VORN_BIND(registry, GongNengFrameSetGNBtn_OnClick);
  VORN_BIND_NOTHING(registry, GongNengFrameVipBtn_OnClick);
  VORN_BIND(registry, GongNengFrameGongNengBtn_OnClick);
  VORN_BIND(registry, GongNengFrameGongNengCheckBtn_OnClick);
  // The friend button in the list shares the handler of the one on the bar.
  registry.bind<GongNengFrameFriendGNBtn_OnClick>("GongNengFrameListFriendBtn_OnClick");
  VORN_BIND_NOTHING(registry, GongNengFrameListActivityBtn_OnClick);
  VORN_BIND(registry, GongNengFrameListSetBtn_OnClick);
}

}  // namespace vorn::mobile
