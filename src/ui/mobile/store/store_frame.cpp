/*
 * Switches between the store's pages and looks after the frame around them. The table ties each
 * type to its tab and page, and the tabs' handlers go through SwitchTo, which keeps the selected
 * type, the tab pictures and the visible page in step. The selection outlasts hiding, so the store
 * opens again on the page it was left on. Changes of balance and payment results also arrive here.
 */
#include "ui/mobile/store/store_frame.h"

#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/registry.h"
#include "ui/mobile/common/charge.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/store/showcase.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr Picture kTabFace{"ui/mobile/store.png", {0, 0, 95, 99}};
constexpr Picture kSelectedTabFace{"ui/mobile/store.png", {95, 0, 121, 113}};

struct Tab {
  StoreType type;
  std::string_view button;
  std::string_view page;  // empty: it has none
};

constexpr Tab t_StoreLabelInfo[] = {
    {StoreType::Role, "StoreFrameRoleBtn", "StoreFrameRole"},
    {StoreType::Ride, "StoreFrameRideBtn", "StoreFrameRide"},
    {StoreType::Pet, "StoreFramePetBtn", ""},
    {StoreType::Prop, "StoreFramePropBtn", "StoreFrameProp"},
    {StoreType::VornCoin, "StoreFrameVornCoinBtn", "StoreFrameVornCoin"},
    {StoreType::Stash, "StoreFrameStashBtn", "StoreFrameStash"},
    {StoreType::Skin, "StoreFrameSkinBtn", "StoreFrameSkin"},
};

// Null for None, which has no row, and for a tab without a page, such as Pet. SwitchTo ignores
// those types.
Frame* PageOf(StoreType type) {
  const Tab* tab = FindRow(t_StoreLabelInfo, &Tab::type, type);
  return tab && !tab->page.empty() ? Ui(tab->page) : nullptr;
}

void HideCurShowStoreFrame() {
  if (Frame* page = PageOf(storeState.SelectStoreType)) page->Hide();
}

void PaintTabs() {
  for (const Tab& tab : t_StoreLabelInfo) {
    const Picture& face = tab.type == storeState.SelectStoreType ? kSelectedTabFace : kTabFace;
    SetPicture(Ui(tab.button, "Normal"), face);
    // The selected picture is larger, 121 by 113 against 95 by 99, so the button has to change
    // size along with it.
    Ui(tab.button)->SetSize(face.region.w, face.region.h);
  }
}

void SwitchTo(StoreType type) {
  Frame* page = PageOf(type);
  // A second tap on the current tab ends here, and its page isn't hidden and shown again.
  if (!page || page->IsShown()) return;
  // Must come before the assignment, because the old page is found through SelectStoreType.
  // Afterwards it would look up the new page and leave the old one showing.
  HideCurShowStoreFrame();
  storeState.SelectStoreType = type;
  PaintTabs();
  page->Show();
}

void OpenStoreFrame() {
  SwitchTo(storeState.SelectStoreType == StoreType::None ? StoreType::Role : storeState.SelectStoreType);
}

void PaintBalance() { Ui("StoreFrameMyVornCoinFont")->SetText(CoinsHeld()); }

void StoreFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GIE_VORNCOIN_CHANGE, GIE_PAY_RESULT);
  AddRoleBackdrop(StoreView());
}

void StoreFrame_OnEvent(Frame* self, EventId event) {
  // While the store is hidden this can be skipped, as StoreFrame_OnShow paints the balance anyway.
  if (event == GIE_VORNCOIN_CHANGE && self->IsShown()) PaintBalance();
  if (event == GIE_PAY_RESULT) {
    const auto& answer = CurEventBody().paydata;
    OnPayResult(PayResult{answer.result}, answer.productId, answer.tradeId);
  }
}

void StoreFrame_OnShow() {
  if (ClientCurGame->isInGame()) {
    HideAllFrame("StoreFrame");
  } else {
    ShowFunctionsBarWith("StoreFrame");
  }
  PaintBalance();
  OpenStoreFrame();
}

void StoreFrame_OnHide() {
  if (InMainMenu()) Hide("GongNengFrame");
  // SelectStoreType stays as it is for the next opening. The page itself must be hidden, since
  // SwitchTo does nothing for one that still shows.
  HideCurShowStoreFrame();
}

void StoreFrameRoleBtn_OnClick() { SwitchTo(StoreType::Role); }

void StoreFrameRideBtn_OnClick() { SwitchTo(StoreType::Ride); }

void StoreFramePropBtn_OnClick() { SwitchTo(StoreType::Prop); }

void StoreFrameSkinBtn_OnClick() { SwitchTo(StoreType::Skin); }

// Also where a lack of coins leads from other screens.
void StoreFrameVornCoinBtn_OnClick() {
  // Opening the store brings back the last page, so the switch to coins has to follow it.
  if (!IsShown("StoreFrame")) Show("StoreFrame");
  SwitchTo(StoreType::VornCoin);
}

void StoreFrameBackBtn_OnClick() {
  Hide("StoreFrame");
  if (InMainMenu()) Show("LobbyFrame");
}

}  // namespace

void StoreFrameStashBtn_OnClick() { SwitchTo(StoreType::Stash); }

void RegisterStoreFrame(Registry& registry) {
  storeState = {};
  // Other screens reach this handler through the hook, as it is local to these functions.
  hooks.StoreFrameVornCoinBtn_OnClick.fill(StoreFrameVornCoinBtn_OnClick);
  VORN_BIND(registry, StoreFrame_OnLoad);
  VORN_BIND(registry, StoreFrame_OnEvent);
  VORN_BIND(registry, StoreFrame_OnShow);
  VORN_BIND(registry, StoreFrame_OnHide);
  VORN_BIND(registry, StoreFrameRoleBtn_OnClick);
  VORN_BIND(registry, StoreFrameRideBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFramePetBtn_OnClick);
  VORN_BIND(registry, StoreFramePropBtn_OnClick);
  VORN_BIND(registry, StoreFrameSkinBtn_OnClick);
  VORN_BIND(registry, StoreFrameVornCoinBtn_OnClick);
  registry.bind<StoreFrameVornCoinBtn_OnClick>("StoreFrameMyVornCoin_OnClick");
  VORN_BIND(registry, StoreFrameBackBtn_OnClick);
  VORN_BIND_NOTHING(registry, StoreFrameGiftBtn_OnClick);
  VORN_BIND(registry, StoreFrameStashBtn_OnClick);
}

}  // namespace vorn::mobile
