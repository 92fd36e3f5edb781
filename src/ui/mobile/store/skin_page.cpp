/*
 * Shows one skin at a time, with its neighbours at either side, and lets the player wear it, take
 * it off or buy it. Showing the page rebuilds the list and selects the worn skin. From then on
 * `state` holds that list and a position in it, and the handlers work on the skin at that
 * position. Painting goes through UpdateStoreSkin, which reads ownership and wear from the account
 * again, so it follows a successful purchase or change of skin. The clocks are also repainted on
 * each update.
 */
#include "ui/mobile/store/skin_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/buddy_manager.h"
#include "host/client_mgr.h"
#include "host/platform.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/prices.h"
#include "ui/mobile/store/skin_offer.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr StringId kBeforeDays{3045};
constexpr StringId kForEver{3117};
constexpr StringId kAfterDays{3118};
constexpr StringId kOwnedForEver{3119};
constexpr StringId kLimitedTagName{3156};
constexpr StringId kOfferEnded{3157};

constexpr std::string_view kPage = "StoreFrameSkin";
constexpr int kLimitedTag = 1;
constexpr double kCoinSize = 40;
constexpr double kOfferBarWidth = 346, kOfferBarHeight = 19;

// The caption is more than a label: StoreFrameSkinUseBtn_OnClick reads it back from the button to
// learn which of the two looks the player tapped.
struct UseLook {
  std::string_view caption;
  Picture face, pressedFace;
};

constexpr UseLook kPutOn{
    "使用", {"ui/mobile/store.png", {0, 120, 190, 66}}, {"ui/mobile/store.png", {190, 120, 190, 66}}};
constexpr UseLook kTakeOff{
    "取消", {"ui/mobile/store.png", {0, 190, 190, 66}}, {"ui/mobile/store.png", {190, 190, 190, 66}}};

struct State {
  // In order of id, and rebuilt only when the page is shown. An offer that ends meanwhile
  // therefore keeps its place, and the painting and BuySkin have to ask HasOfferEnded themselves.
  std::vector<const RoleSkinDef*> t_CanShowSkinDef;
  int CurSelectStoreSkinIndex = 1;  // from 1
  Bounce arrows;
} state;

// Below 0 the skin is owned for ever, at 0 it isn't owned, and above 0 this is the moment when
// ownership ends.
EpochSeconds Expiry(const RoleSkinDef& skin) {
  return AccountManager->getAccountData()->getSkinTime(skin.ID);
}

bool IsOwned(const RoleSkinDef& skin) { return Expiry(skin) != 0; }

bool IsOwnedForEver(const RoleSkinDef& skin) { return Expiry(skin) < 0; }

bool IsWorn(const RoleSkinDef& skin) { return AccountManager->getRoleSkinModel() == skin.ID; }

// Positions count from 1. Callers count on null for a position beyond either end: it hides a
// neighbour's head and stops the arrows.
const RoleSkinDef* GetCanShowSkinDef(int position) { return AtPosition(state.t_CanShowSkinDef, position); }

// Null only when no skin is listed.
const RoleSkinDef* ShownSkin() { return GetCanShowSkinDef(state.CurSelectStoreSkinIndex); }

ModelActor* ShownActor() { return ShownSkin() ? BuddyManager->getSelectRoleSkin(ShownSkin()->ID) : nullptr; }

void UpdateCanShowSkinDef() {
  state.t_CanShowSkinDef.clear();
  for (int id = 1, last = DefMgr->getRoleSkinNum(); id <= last; ++id) {
    const RoleSkinDef* skin = DefMgr->getRoleSkinDef(id);
    // Ids without a definition are skipped. An owned skin is listed even after its offer has
    // ended, so it can still be put on.
    if (skin && IsListed(*skin, IsOwned(*skin), Platform->now())) state.t_CanShowSkinDef.push_back(skin);
  }
}

// The iterator's distance counts from 0, hence the 1 that is added: a worn skin third in the list
// has distance 2 and position 3. If no listed skin is worn the answer is 1, even for an empty
// list, where ShownSkin then gives null.
int GetCurSkinIndex() {
  const auto& skins = state.t_CanShowSkinDef;
  const auto worn = std::ranges::find(skins, AccountManager->getRoleSkinModel(), &RoleSkinDef::ID);
  return worn == skins.end() ? 1 : static_cast<int>(worn - skins.begin()) + 1;
}

void PlaySoundOf(const RoleSkinDef& skin) { PlayUiSound(fmt::format("sounds/skin/{}.ogg", skin.Sound)); }

// Painting.

void PaintHead(Frame* head, const RoleSkinDef* skin) {
  head->SetShown(skin != nullptr);
  if (!skin) return;
  SetHeadIcon(Ui(head, "Head"), skin->Head);
  MarkHead(head, !IsOwned(*skin), IsOwned(*skin) && IsWorn(*skin));
  Ui(head, "Tag")->SetShown(skin->Tag > 0);
  Ui(head, "TagName")->SetText(skin->Tag == kLimitedTag ? Str(kLimitedTagName) : "");
}

// A money type that is neither coins nor friend points is itself the id of an item, which
// MoneyHeld counts in the stash.
void PaintMoneyIcon(Frame* icon, int moneyType) {
  if (moneyType == kPaidInCoins) {
    SetCoinIcon(icon);
    icon->SetSize(kCoinSize, kCoinSize);
  } else if (moneyType != kPaidInFriendPoints) {
    SetItemIcon(icon, moneyType);
    icon->SetSize(kPriceItemSize, kPriceItemSize);
  }
}

void SetSkinCost(int option, const RoleSkinDef& skin) {
  Frame* button = Ui("StoreFrameSkinBuyDay", option + 1, "Btn");
  const int days = skin.UseDays[option];
  // Days of 0 mean that the skin has no such option. Below 0 the option is for ever, and above 0
  // it is the number of days bought.
  button->SetShown(days != 0);
  PaintMoneyIcon(Ui(button, "Icon"), skin.MoneyType[option]);
  Ui(button, "Cost")->SetText(std::to_string(skin.Price[option]), kWhite);
  Ui(button, "Name")
      ->SetText(days < 0 ? Str(kForEver) : fmt::format("{}{}{}", Str(kBeforeDays), days, Str(kAfterDays)));
  // The options of a skin that is owned for ever take the tap, in order to say so.
  const bool forEver = IsOwnedForEver(skin);
  SetUsable(button, !forEver && !HasOfferEnded(skin, Platform->now()));
  // This has to follow SetUsable, which has just been told that the button isn't usable. BuySkin
  // then answers the tap with kOwnedForEver.
  if (forEver) button->Enable();
}

void PaintUseButton(const RoleSkinDef& skin) {
  Frame* button = Ui("StoreFrameSkinUseBtn");
  const UseLook& look = IsWorn(skin) ? kTakeOff : kPutOn;
  button->SetShown(IsOwned(skin));
  Ui(button, "Name")->SetText(look.caption);
  SetPicture(Ui(button, "Normal"), look.face);
  SetPicture(Ui(button, "PushedBG"), look.pressedFace);
}

// Called on every update as well as after a full painting, so the texts count down while the page
// is open. The days are rounded down: 36 hours before the end the note says 1, and in the last 24
// hours it says 0.
void PaintClocks(const RoleSkinDef& skin) {
  const EpochSeconds now = Platform->now();
  Ui("StoreFrameSkinTime")->SetText(SkinTimeText(Expiry(skin), now));
  Ui("StoreFrameSkinLimit")->SetShown(IsLimited(skin) && !IsOwnedForEver(skin));
  Frame* note = Ui("StoreFrameSkinLimitDesc");
  if (!IsLimited(skin)) return note->SetText("");
  // Sized before the check for an ended offer, so that a finished one leaves a bar of width 0.
  // With a quarter of the offer to come, the width is 346 × 0.25 = 86.5.
  Ui("StoreFrameSkinLimitBkg2")->SetSize(kOfferBarWidth * OfferShareLeft(skin, now), kOfferBarHeight);
  if (HasOfferEnded(skin, now)) return note->SetText(Str(kOfferEnded), kGreen);
  note->SetText(fmt::format("限时购买：剩余#cffff00{}#n天", (skin.LimitEndTime - now) / kSecondsPerDay),
                kWhite);
}

void PaintDetails(const RoleSkinDef& skin) {
  Ui("StoreFrameSkinName")->SetText(skin.Name);
  // The name must be set by now, because the time is placed after its text and moves with it.
  PlaceAfterText(Ui("StoreFrameSkinTime"), Ui("StoreFrameSkinName"));
  Ui("StoreFrameSkinDesc")->SetText(skin.Desc, kWhite);
  for (int option = 0; option < kSkinOptionCount; ++option) SetSkinCost(option, skin);
  PaintUseButton(skin);
  PaintClocks(skin);
}

// The page.

void Select(int position) {
  // The position is stored first, since UpdateStoreSkin finds the skin and both neighbours through
  // it.
  state.CurSelectStoreSkinIndex = position;
  ShowArrows(kPage, position, static_cast<int>(state.t_CanShowSkinDef.size()));
  UpdateStoreSkin(Entrance::ShowOff);
}

void Step(int direction) {
  const int position = state.CurSelectStoreSkinIndex + direction;
  if (!GetCanShowSkinDef(position)) return;
  // Must come before Select, while the position still leads to the actor that is on the view.
  DetachAllSkinModel();
  Select(position);
}

void StoreFrameSkin_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  AimRoleCamera(StoreView());
}

void StoreFrameSkin_OnShow() {
  UpdateCanShowSkinDef();
  Select(GetCurSkinIndex());
}

void StoreFrameSkin_OnUpdate(double seconds) {
  BobArrows(kPage, state.arrows);
  const RoleSkinDef* skin = ShownSkin();
  if (!skin) return;
  PaintClocks(*skin);
  // Choosing a skin has already played its sound once, in UpdateStoreSkin. Later plays follow
  // TickShowOff.
  if (TickShowOff(seconds)) PlaySoundOf(*skin);
}

void StoreFrameSkin_OnHide() {
  // The store's frame uses this view too, so the page doesn't leave its scale behind.
  StoreView()->setActorScale(kNaturalScale);
  // Hidden before the actor is taken off, because the celebration's own OnHide passes the same
  // actor to EndCelebration.
  Hide("BuyRoleSkinShowFrame");
  DetachAllSkinModel();
}

void StoreFrameSkinLeftBtn_OnClick() { Step(-1); }

void StoreFrameSkinRightBtn_OnClick() { Step(1); }

void StoreFrameSkinUseBtn_OnClick(Frame* self) {
  const RoleSkinDef* skin = ShownSkin();
  if (!skin) return;
  // The caption decides, because the skin may have expired since it was written.
  const bool takeOff = Ui(self, "Name")->GetText() == kTakeOff.caption;
  // 0 stands for no skin. It can't clash with a listed one, as their ids start at 1.
  const int worn = takeOff ? 0 : skin->ID;
  if (!AccountManager->useRoleSkinModel(worn)) return;
  // The player in the world changes only after the account has accepted the skin. Without a
  // player, the account alone changes.
  if (CurMainPlayer) CurMainPlayer->changePlayerModel(PlayerModel(AccountManager->getRoleModel(), worn));
  ShowGameTips(takeOff ? "取消使用" : skin->Name + "使用成功");
  UpdateStoreSkin();
}

// Buying, and its celebration.

void SetBuyRoleSkinShowFremInfo(const RoleSkinDef& skin, int days) {
  Ui("BuyRoleSkinShowFrameTitle")
      ->SetText(days < 0 ? fmt::format("永久获得了{}装扮", skin.Name)
                         : fmt::format("{}装扮增加了{}天使用时间！", skin.Name, days));
  Ui("BuyRoleSkinShowFrameName")->SetText(skin.Name);
  BeginCelebration(Ui("BuyRoleSkinShowFrame"), ShownActor());
  Show("BuyRoleSkinShowFrame");
  PlayUnlockSound();
}

// Friend points always count as none held, so an option priced above 0 in them ends at the skin's
// TipsDesc in BuySkin.
int MoneyHeld(int moneyType) {
  if (moneyType == kPaidInFriendPoints) return 0;
  return moneyType == kPaidInCoins ? CoinsHeld() : StashCount(moneyType);
}

// Option counts from 0, while the buttons count from 1. Whatever can refuse the purchase locally
// is checked before the server is asked, and nothing is noted or celebrated unless it answers
// kServerOk. Too few coins lead to a recharge, too little of anything else only to a tip.
void BuySkin(int option) {
  const RoleSkinDef* skin = ShownSkin();
  if (!skin) return;
  if (IsOwnedForEver(*skin)) return ShowGameTips(kOwnedForEver);
  // An offer can end while the page shows, and then no recharge must be offered for it.
  if (HasOfferEnded(*skin, Platform->now())) return UpdateStoreSkin();
  const int price = skin->Price[option];
  const bool inCoins = skin->MoneyType[option] == kPaidInCoins;
  if (MoneyHeld(skin->MoneyType[option]) < price)
    return inCoins ? OfferRecharge(price) : ShowGameTips(skin->TipsDesc);
  if (AccountManager->getAccountData()->notifyServerBuySkin(skin->ID, option) != kServerOk)
    return ShowGameTips(kPurchaseFailed);
  if (inCoins) NoteCoinsSpent("购买" + skin->Name, price);
  // The repaint presents the actor on the page, so it comes before the celebration takes that same
  // actor over.
  UpdateStoreSkin();
  SetBuyRoleSkinShowFremInfo(*skin, skin->UseDays[option]);
}

void StoreFrameSkinBuyDay1Btn_OnClick() { BuySkin(0); }

void StoreFrameSkinBuyDay2Btn_OnClick() { BuySkin(1); }

void StoreFrameSkinBuyDay3Btn_OnClick() { BuySkin(2); }

void BuyRoleSkinShowFrame_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void BuyRoleSkinShowFrame_OnUpdate(Frame* self) { GrowCelebration(self); }

void BuyRoleSkinShowFrame_OnHide(Frame* self) { EndCelebration(self, ShownActor()); }

void BuyRoleSkinShowFrameConfirmBtn_OnClick() { Hide("BuyRoleSkinShowFrame"); }

}  // namespace

// Takes off only the actor of the skin at the current position. Call it before the position or the
// list changes, or the earlier actor can no longer be found from here.
void DetachAllSkinModel() { TakeOffPedestal(ShownActor()); }

// Repaints from the list as it stands, without rebuilding it. With nothing listed, the heads and
// the details are hidden and the rest is skipped. An Idle entrance makes no sound, which suits a
// repaint after a purchase; ShowOff is for a newly selected skin.
void UpdateStoreSkin(Entrance entrance) {
  const RoleSkinDef* skin = ShownSkin();
  PaintHead(Ui("StoreFrameSkinLeft"), GetCanShowSkinDef(state.CurSelectStoreSkinIndex - 1));
  PaintHead(Ui("StoreFrameSkinSelected"), skin);
  PaintHead(Ui("StoreFrameSkinRight"), GetCanShowSkinDef(state.CurSelectStoreSkinIndex + 1));
  Ui("StoreFrameSkinDetails")->SetShown(skin != nullptr);
  if (!skin) return;
  PresentRole(ShownActor(), entrance);
  if (entrance == Entrance::ShowOff) PlaySoundOf(*skin);
  PaintDetails(*skin);
}

void RegisterSkinPage(Registry& registry) {
  state = {};
  VORN_BIND(registry, StoreFrameSkin_OnLoad);
  VORN_BIND(registry, StoreFrameSkin_OnShow);
  VORN_BIND(registry, StoreFrameSkin_OnUpdate);
  VORN_BIND(registry, StoreFrameSkin_OnHide);
  VORN_BIND(registry, StoreFrameSkinLeftBtn_OnClick);
  VORN_BIND(registry, StoreFrameSkinRightBtn_OnClick);
  // A tap on a neighbour's head steps to that skin, just as the arrow on its side does.
  registry.bind<StoreFrameSkinLeftBtn_OnClick>("StoreFrameSkinLeft_OnClick");
  registry.bind<StoreFrameSkinRightBtn_OnClick>("StoreFrameSkinRight_OnClick");
  VORN_BIND(registry, StoreFrameSkinUseBtn_OnClick);
  VORN_BIND(registry, StoreFrameSkinBuyDay1Btn_OnClick);
  VORN_BIND(registry, StoreFrameSkinBuyDay2Btn_OnClick);
  VORN_BIND(registry, StoreFrameSkinBuyDay3Btn_OnClick);
  VORN_BIND(registry, BuyRoleSkinShowFrame_OnLoad);
  VORN_BIND_NOTHING(registry, BuyRoleSkinShowFrame_OnShow);
  VORN_BIND(registry, BuyRoleSkinShowFrame_OnUpdate);
  VORN_BIND(registry, BuyRoleSkinShowFrame_OnHide);
  VORN_BIND(registry, BuyRoleSkinShowFrameConfirmBtn_OnClick);
}

}  // namespace vorn::mobile
