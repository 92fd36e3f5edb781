// The activity screen: its tabs, and the page on which a gift code is redeemed.
#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/functions_bar.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/sign_in.h"
#include "ui/mobile/store/store_frame.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// RedemptionText chooses among the four answers from here on, while kCodeEmpty is for a code that
// is never sent.
constexpr StringId kGiftCodeTab{273};
constexpr StringId kGiftCodeTitle{274};
constexpr StringId kCodeEmpty{281};
constexpr StringId kCodeUsed{283};
constexpr StringId kCodeWrong{284};
constexpr StringId kCodeRedeemed{285};
constexpr StringId kCodeFailed{286};
constexpr StringId kFriendRewardTab{3143};
constexpr StringId kActivityRewardTab{3144};
constexpr StringId kAchievementRewardTab{3145};

// The button's name is both the key by which a tab is found and the start of its child frames'
// names, such as "LoginRewardBtn" with "Checked".
struct Tab {
  std::string_view button;
  StringId label;
  std::string_view page;  // empty: it has none
};

constexpr Tab t_ActivityTypeBtnList[] = {
    {"LoginRewardBtn", kSignInReward, "ActivityFrameLoginReward"},
    {"FriendRewardBtn", kFriendRewardTab, ""},
    {"ActivityRewardBtn", kActivityRewardTab, ""},
    {"AchievementRewardBtn", kAchievementRewardTab, ""},
    {"ActivationCodeRewardBtn", kGiftCodeTab, "ActivityFrameActivationCode"},
};

// The scroll boxes of the screens over which this one can open.
constexpr std::string_view t_SlidingFrame[] = {
    "EnchantRandomBox", "EnchantTopBox",  "EnchantBottomBox", "AchievementIconInfo",  "EquipBox",
    "DiduProductBox",   "CreateBox",      "NormalProductBox", "FurnaceStuffBox",      "FurnaceFuelBox",
    "WaitRepairBox",    "RepairStuffBox", "RoomListBox",      "CreateRoomArchiveBox", "StorageLeftBox",
    "StorageRightBox",  "PropBox",        "StashBox",         "VornCoinBox"};

// An answer without a case of its own gets the general failure text, so every attempt ends in a
// message.
constexpr StringId RedemptionText(int answer) {
  switch (answer) {
    case kServerOk:
      return kCodeRedeemed;
    case kGiftCodeWrong:
      return kCodeWrong;
    case kGiftCodeUsed:
      return kCodeUsed;
    default:
      return kCodeFailed;
  }
}

// A box whose frame doesn't exist is skipped, so the list may name boxes that aren't loaded.
void SetSlidingFrameState(bool takeTouches) {
  for (const std::string_view name : t_SlidingFrame) {
    if (Frame* box = getglobal(name)) box->setDealMsg(takeTouches);
  }
}

// Clears all the tabs, because nothing records which one is open: the check marks are the only
// trace of it.
void HideAllActivitBtnCheck() {
  for (const Tab& tab : t_ActivityTypeBtnList) {
    Ui(tab.button, "Checked")->Hide();
    if (!tab.page.empty()) Hide(tab.page);
  }
}

// Clearing comes first, or the previous tab's mark and page would stay up beside the new ones. A
// tab without a page, such as "FriendRewardBtn", ends with its mark alone.
void ActivitBtnFunc(std::string_view button) {
  HideAllActivitBtnCheck();
  Ui(button, "Checked")->Show();
  const Tab* tab = FindRow(t_ActivityTypeBtnList, &Tab::button, button);
  if (tab && !tab->page.empty()) Show(tab->page);
}

void ActivityFrame_OnLoad() {
  for (const Tab& tab : t_ActivityTypeBtnList) Ui(tab.button, "Name")->SetText(Str(tab.label));
}

// Each opening starts at the login tab, whichever was open last. The touches turned off here are
// given back by ActivityFrame_OnHide, so the two must change together.
void ActivityFrame_OnShow() {
  SetArchiveDealMsg(false);
  SetSlidingFrameState(false);
  ActivitBtnFunc("LoginRewardBtn");
}

void ActivityFrame_OnHide() {
  SetArchiveDealMsg(true);
  SetSlidingFrameState(true);
  HideAllActivitBtnCheck();
}

void ActivityFrameCloseBtn_OnClick() { Hide("ActivityFrame"); }

// A tap on the open tab is ignored, since going on would hide its page and show it again. The
// button's name must be one from the table for its page to be found.
void ActivityBtnTemplate_OnClick(Frame* self) {
  if (!Ui(self, "Checked")->IsShown()) ActivitBtnFunc(self->GetName());
}

// Text left from an earlier visit is dropped each time the page shows.
void ActivationCode_OnShow() {
  Ui("ActivityFrameActivationCodeEdit")->Clear();
  Ui("ActivityFrameTitleTitleFont")->SetText(Str(kGiftCodeTitle));
}

// An empty code is answered on the spot, without asking the server. The edit box keeps its text
// after an answer, so a mistyped code can be corrected.
void ActivationBtn_OnClick() {
  const std::string& code = Ui("ActivityFrameActivationCodeEdit")->GetText();
  if (code.empty()) return ShowGameTips(kCodeEmpty);
  AccountData* account = AccountManager->getAccountData();
  ShowGameTips(RedemptionText(account->notifyServerActivationCodeReward(ClientMgr->getApiId(), code)));
}

// The activity screen goes first, so that its hide handler turns the scroll boxes on again,
// "StashBox" and "PropBox" among them.
void ActivationCodeStoreGNBtn_OnClick() {
  Hide("ActivityFrame");
  GongNengFrameStoreGNBtn_OnClick();
}

void ActivationCodeStashBtn_OnClick() {
  // A stash page that shows already is from before the gift arrived.
  Hide("StoreFrameStash");
  // This closes the activity screen as well, and the stash tab is pressed only after the store
  // button's handler has run.
  ActivationCodeStoreGNBtn_OnClick();
  StoreFrameStashBtn_OnClick();
}

}  // namespace

void RegisterActivity(Registry& registry) {
  VORN_BIND(registry, ActivityFrame_OnLoad);
  VORN_BIND(registry, ActivityFrame_OnShow);
  VORN_BIND(registry, ActivityFrame_OnHide);
  VORN_BIND(registry, ActivityFrameCloseBtn_OnClick);
  VORN_BIND(registry, ActivityBtnTemplate_OnClick);
  VORN_BIND(registry, ActivationCode_OnShow);
  VORN_BIND(registry, ActivationBtn_OnClick);
  VORN_BIND(registry, ActivationCodeStoreGNBtn_OnClick);
  VORN_BIND(registry, ActivationCodeStashBtn_OnClick);
}

}  // namespace vorn::mobile
