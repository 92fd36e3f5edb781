// Buying a role's next step, which is its unlock or a level of its talent, and the pop-up that celebrates it.
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/def_mgr.h"
#include "host/platform.h"
#include "host/registry.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/prices.h"
#include "ui/mobile/store/role_page.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr Picture kRoleTitle{"ui/mobile/ui3.png", {195, 960, 331, 61}};
constexpr Picture kTalentTitle{"ui/mobile/ui4.png", {284, 395, 325, 63}};
constexpr Color kTalentNoteColor{0xb9, 0xff, 0x00};

struct StatisticsKey {
  int model;
  std::string_view key;
};

constexpr StatisticsKey t_RoleName[] = {
    {1, "player01dashu"}, {2, "player02xiaonanhai"}, {8, "player08xiaonvhai"},
    {7, "player07dama"},  {6, "player06xionghaizi"},
};

// How a lack of items is put to the player: for the unlock, the talent's first level, and its later ones.
struct ItemOffer {
  ShortfallType type;
  std::string_view aim, title, tag;
};

constexpr ItemOffer kItemOffers[] = {
    {ShortfallType::UnlockRole, "要解锁该角色", "道具不足：", shortfall::kUnlockRole},
    {ShortfallType::ActivateTalent, "要激活该天赋", "道具不足", shortfall::kUpgradeTalent},
    {ShortfallType::UpgradeTalent, "升级该天赋", "道具不足", shortfall::kUpgradeTalent},
};

// A step is named by the level that it leads to.
constexpr int kUnlock = 0;

int NextLevel() { return TalentLevel(SelectedStoreRole()) + 1; }

int MissingItems(const RoleDef& step) {
  return std::max(step.ULConsumeValue - StashCount(step.ULConsumeID), 0);
}

void SetUnlockRoleShowFremInfo(const RoleDef& reached, bool unlocked) {
  SetPicture(Ui("UnlockRoleShowFrameTitle"), unlocked ? kRoleTitle : kTalentTitle);
  Ui("UnlockRoleShowFrameName")->SetText(reached.Name);
  Ui("UnlockRoleShowFrameName")->SetShown(unlocked);
  Ui("UnlockRoleShowFrameDesc")->SetText(reached.GeniusName);
  Ui("UnlockRoleShowFrameDesc")->SetShown(!unlocked);
  BeginCelebration(Ui("UnlockRoleShowFrame"), RoleActor(SelectedStoreRole()));
}

// The server takes the price; `coins` is the part of it that the player has agreed to pay in coins.
void Buy(const RoleDef& step, int level, int coins) {
  const int model = SelectedStoreRole();
  if (AccountManager->getAccountData()->notifyServerUnlockRole(model, level) != kServerOk)
    return ShowGameTips("网络错误, 请确认手机已联网");
  if (coins > 0) {
    NoteCoinsSpent(
        level == kUnlock ? "解锁" + step.Name : fmt::format("激活{}{}级天赋", step.Name, step.GeniusLv),
        coins);
  }
  UpdateStoreRole();
  SetUnlockRoleShowFremInfo(step, level == kUnlock);
  Show("UnlockRoleShowFrame");
  const StatisticsKey* role = FindRow(t_RoleName, &StatisticsKey::model, model);
  if (role && level == kUnlock) ClientMgr->statisticsGameBuyRole(role->key);
}

void OfferCoinsForItems(const RoleDef& step, int level, int missing) {
  const ItemDef* item = DefMgr->getItemDef(step.ULConsumeID);
  if (!item) return;
  const ItemOffer& offer = kItemOffers[std::min<std::size_t>(level, std::size(kItemOffers) - 1)];
  const std::string note = fmt::format("{}，还需要#cb9ff00{}×{}，您也可以使用#cfde642翡洛币#n来补齐",
                                       offer.aim, item->Name, missing);
  StoreMsgBox(offer.type, note, offer.title, item->ID, missing * step.Ratio, step.ULConsumeValue, offer.tag);
}

void TryStep(int level) {
  const RoleDef* step = DefMgr->getRoleDef(SelectedStoreRole(), level);
  if (!step) return;
  if (step->ULConsumeType == RolePrice::Items) {
    const int missing = MissingItems(*step);
    missing > 0 ? OfferCoinsForItems(*step, level, missing) : Buy(*step, level, 0);
  } else if (step->ULConsumeValue <= CoinsHeld()) {
    Buy(*step, level, step->ULConsumeValue);
  } else {
    LeadToCoinPage(step->ULConsumeValue, level == kUnlock ? kCoinNoteColor : kTalentNoteColor);
  }
}

void PayMissingItemsInCoins(int level) {
  const RoleDef* step = DefMgr->getRoleDef(SelectedStoreRole(), level);
  // The box can outlast the page, when a death or a lost connection closes the store.
  if (!step || !IsShown("StoreFrameRole")) return;
  const int coins = MissingItems(*step) * step->Ratio;
  coins <= CoinsHeld() ? Buy(*step, level, coins) : LeadToCoinPage(coins);
}

void VornCoinReplaceUnlockRole() { PayMissingItemsInCoins(kUnlock); }

void VornCoinReplaceUpgradeGenuisLv() { PayMissingItemsInCoins(NextLevel()); }

void StoreFrameRoleBuyBtn_OnClick() { TryStep(kUnlock); }

void StoreFrameRoleActivate_OnClick() { TryStep(NextLevel()); }

std::optional<ItemId> RandomGetUnlockRoleItem() {
  std::vector<ItemId> wanted;
  for (const int model : t_StorePlayerIndices) {
    const RoleDef* unlock = DefMgr->getRoleDef(model, kUnlock);
    if (unlock && unlock->ULConsumeType == RolePrice::Items &&
        DefMgr->getRoleDef(model, TalentLevel(model) + 1))
      wanted.push_back(unlock->ULConsumeID);
  }
  return wanted.empty() ? std::nullopt : std::optional(RandomElement(wanted));
}

void UnlockRoleShowFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void UnlockRoleShowFrame_OnShow() { PlayUnlockSound(); }

void UnlockRoleShowFrame_OnUpdate(Frame* self) { GrowCelebration(self); }

void UnlockRoleShowFrame_OnHide(Frame* self) { EndCelebration(self, RoleActor(SelectedStoreRole())); }

void UnlockRoleShowFrameConfirmBtn_OnClick() { Hide("UnlockRoleShowFrame"); }

}  // namespace

// The role box that a world uses, in any front end, may give the unlock item of a store role.
void RegisterUnlockItemDraw(Registry& /*registry*/) {
  hooks.RandomGetUnlockRoleItem.fill(RandomGetUnlockRoleItem);
}

void RegisterRoleUnlock(Registry& registry) {
  OnShortfall(shortfall::kUnlockRole, VornCoinReplaceUnlockRole);
  OnShortfall(shortfall::kUpgradeTalent, VornCoinReplaceUpgradeGenuisLv);
  VORN_BIND(registry, StoreFrameRoleBuyBtn_OnClick);
  VORN_BIND(registry, StoreFrameRoleActivate_OnClick);
  VORN_BIND(registry, UnlockRoleShowFrame_OnLoad);
  VORN_BIND(registry, UnlockRoleShowFrame_OnShow);
  VORN_BIND(registry, UnlockRoleShowFrame_OnUpdate);
  VORN_BIND(registry, UnlockRoleShowFrame_OnHide);
  VORN_BIND(registry, UnlockRoleShowFrameConfirmBtn_OnClick);
}

}  // namespace vorn::mobile
