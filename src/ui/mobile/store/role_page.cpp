/*
 * Shows one role at a time on the store's pedestal, with its talent, its price and the buttons
 * that fit its level. The selected position is the centre of the page: Select stores it and calls
 * UpdateStoreRole, which redraws the actor, the texts, the buttons and the neighbouring heads from
 * it and from the account. Stepping must take the old actor down before the position changes. The
 * tick handler moves the arrows, blinks the use button and runs the show-off timer.
 */
#include "ui/mobile/store/role_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/player.h"
#include "host/registry.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/common/roles.h"
#include "ui/mobile/common/shortfall_box.h"
#include "ui/mobile/common/toasts.h"
#include "ui/mobile/store/prices.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr std::string_view kPage = "StoreFrameRole";
// Follows the array in role_page.h, so a model added there extends the page.
constexpr int kRoleCount = std::ssize(t_StorePlayerIndices);

constexpr Color kTalentColor{148, 203, 19};
constexpr Color kCoinPriceColor{255, 246, 0};
constexpr double kCoinWidth = 41, kCoinHeight = 43;
constexpr int kLineHeight = 31;
constexpr int kBlinkTicks = 6;

struct State {
  int CurSelectStoreRoleIndex = 1;  // from 1
  int UseBtnBlink = 0;              // ticks left
  bool NeedBlink = false;           // the next unlocked role that is drawn makes its use button blink
  Bounce arrows;
} state;

// The position must lie within 1 to kRoleCount, as nothing is checked here. Position 3 gives index
// 2, which is model 8.
int RoleAt(int position) { return t_StorePlayerIndices[position - 1]; }

bool IsWorn(int model) { return AccountManager->getRoleModel() == model; }

// The reverse of RoleAt: model 8 is found at offset 2 and gives position 3. A worn model that the
// store does not list gives position 1.
int GetCurRoleIndex() {
  const auto worn = std::ranges::find(t_StorePlayerIndices, AccountManager->getRoleModel());
  return worn == t_StorePlayerIndices.end() ? 1 : static_cast<int>(worn - t_StorePlayerIndices.begin()) + 1;
}

void PaintHead(const Frame* head, int model) {
  SetHeadIcon(Ui(head, "Head"), model);
  MarkHead(head, TalentLevel(model) == kRoleLocked, IsWorn(model));
}

void PaintNeighbour(Frame* head, int position) {
  // The range is tested first, because RoleAt would read outside the array for the neighbours of
  // the first and last role, at positions 0 and 6.
  head->SetShown(position >= 1 && position <= kRoleCount && DefMgr->getRoleDef(RoleAt(position), 0));
  if (head->IsShown()) PaintHead(head, RoleAt(position));
}

void PaintTexts(const RoleDef& role, int level) {
  Ui("StoreFrameRoleName")->SetText(role.Name);
  Frame* talent = Ui("StoreFrameRoleGenius");
  talent->SetText(level > 0 ? fmt::format("{}：{}", role.GeniusName, role.GeniusDesc)
                            : fmt::format("特长，{}：#c868989{}#n", role.GeniusName, role.GeniusDesc),
                  kTalentColor);
  // Counted after the text is set, since the wrapping decides where the blocks below go. With two
  // lines of talent, lines is 3, so the upgrade text sits at 93 and the description at 124;
  // without an upgrade text the description moves up to 93.
  int lines = talent->GetTextLines() + 1;

  Frame* upgrade = Ui("StoreFrameRoleGeniusUp");
  upgrade->SetShown(!role.GeniusLvDesc.empty());
  if (!role.GeniusLvDesc.empty()) {
    upgrade->SetText("#cffc700特长升级：#n" + role.GeniusLvDesc, kTalentColor);
    PlaceAt(upgrade, talent, 0, lines++ * kLineHeight);
  }

  Frame* desc = Ui("StoreFrameRoleDesc");
  desc->SetText(role.Desc, kWhite);
  PlaceAt(desc, talent, 0, lines * kLineHeight);
}

// The icon of what a step costs, and how much of it the account has against how much it takes.
void PaintPrice(const Frame* button, const RoleDef& step) {
  const bool inItems = step.ULConsumeType == RolePrice::Items;
  inItems ? SetItemIcon(Ui(button, "Icon"), step.ULConsumeID) : SetCoinIcon(Ui(button, "Icon"));
  const int held = inItems ? StashCount(step.ULConsumeID) : CoinsHeld();
  Ui(button, "Cost")->SetText(fmt::format("{}/{}", held, step.ULConsumeValue), kWhite);
}

// PaintPrice writes "held/price" for both kinds. A price in coins is then overwritten with the
// bare amount, and the icon is sized in both branches because the same button serves roles of
// either kind.
void PaintBuyButton(const Frame* button, const RoleDef& unlock) {
  PaintPrice(button, unlock);
  if (unlock.ULConsumeType == RolePrice::Items)
    return Ui(button, "Icon")->SetSize(kPriceItemSize, kPriceItemSize);
  Ui(button, "Icon")->SetSize(kCoinWidth, kCoinHeight);
  Ui(button, "Cost")->SetText(std::to_string(unlock.ULConsumeValue), kCoinPriceColor);
}

void PaintUseButton(Frame* button, bool worn) {
  // The request is used up by the first unlocked role drawn. A locked role does not get here, so
  // the request waits, and unlocking that role makes its use button blink.
  if (std::exchange(state.NeedBlink, false)) state.UseBtnBlink = kBlinkTicks;
  SetUsable(button, !worn);
  Ui(button, "Name")->SetText(worn ? "已使用" : "使用");
}

// A locked role has only the buy button. An unlocked one has the use button, joined by the
// activate button as long as a definition exists for the next level.
void SetBUABtnState(int level, const RoleDef& role) {
  const bool locked = level == kRoleLocked;
  const RoleDef* next = locked ? nullptr : DefMgr->getRoleDef(SelectedStoreRole(), level + 1);
  Frame* buy = Ui("StoreFrameRoleBuyBtn");
  Frame* activate = Ui("StoreFrameRoleActivateBtn");
  Frame* use = Ui("StoreFrameRoleUseBtn");
  buy->SetShown(locked);
  activate->SetShown(next != nullptr);
  use->SetShown(!locked);
  if (locked) {
    // A blink left over from the previous role would otherwise let TickBlink show the use button
    // that was just hidden.
    state.UseBtnBlink = 0;
    return PaintBuyButton(buy, role);
  }
  PaintUseButton(use, IsWorn(SelectedStoreRole()));
  if (!next) return;
  PaintPrice(activate, *next);
  Ui(activate, "Name")->SetText(level == 0 ? "激活特长" : "升级特长");
}

void Select(int position) {
  state.CurSelectStoreRoleIndex = position;
  ShowArrows(kPage, position, kRoleCount);
  UpdateStoreRole(Entrance::ShowOff);
}

void Step(int direction) {
  const int position = state.CurSelectStoreRoleIndex + direction;
  if (position < 1 || position > kRoleCount) return;
  // Must precede Select, since SelectedStoreRole reads the position that Select overwrites.
  TakeOffPedestal(RoleActor(SelectedStoreRole()));
  state.NeedBlink = true;
  Select(position);
}

void TickBlink() {
  if (state.UseBtnBlink <= 0) return;
  Frame* use = Ui("StoreFrameRoleUseBtn");
  // Flips the button on each tick and forces it visible on the last. From 6, it is hidden at 5, 3
  // and 1 and shown at 4, 2 and 0.
  use->SetShown(--state.UseBtnBlink == 0 || !use->IsShown());
}

void StoreFrameRole_OnLoad(Frame* self) {
  self->setUpdateTime(kTickSeconds);
  AimRoleCamera(StoreView());
}

void StoreFrameRole_OnShow() { Select(GetCurRoleIndex()); }

void StoreFrameRole_OnHide() {
  // PresentRole enlarged the actors of this view, so the scale is put back on leaving.
  StoreView()->setActorScale(kNaturalScale);
  Hide("UnlockRoleShowFrame");
  // Stays after the hiding of the pop-up, whose hide handler stands the actor on the pedestal
  // again.
  DetachAllRoleModel();
}

void StoreFrameRole_OnUpdate(double seconds) {
  BobArrows(kPage, state.arrows);
  TickBlink();
  TickShowOff(seconds);
}

void StoreFrameRoleLeftBtn_OnClick() { Step(-1); }

void StoreFrameRoleRightBtn_OnClick() { Step(1); }

void AnnounceWorn(int model) {
  const int level = TalentLevel(model);
  const RoleDef* role = DefMgr->getRoleDef(model, level);
  if (!role) return;
  ShowGameTips(level > 0 ? fmt::format("{}({})使用成功", role->Name, role->GeniusName)
                         : role->Name + "使用成功");
}

void StoreFrameRoleUseBtn_OnClick() {
  const int model = SelectedStoreRole();
  if (AccountManager->useRoleModel(model)) {
    // A worn skin goes before the role's own look, so the player in the world changes only when no
    // skin is worn.
    if (CurMainPlayer && AccountManager->getRoleSkinModel() == 0)
      CurMainPlayer->changePlayerModel(PlayerModel(model));
    AnnounceWorn(model);
  }
  UpdateStoreRole();
}

}  // namespace

int SelectedStoreRole() { return RoleAt(state.CurSelectStoreRoleIndex); }

int TalentLevel(int model) { return AccountManager->getAccountData()->getGenuisLv(model); }

void DetachAllRoleModel() {
  for (const int model : t_StorePlayerIndices) TakeOffPedestal(RoleActor(model));
}

void UpdateStoreRole(Entrance entrance) {
  const int model = SelectedStoreRole();
  const int level = TalentLevel(model);
  PresentRole(RoleActor(model), entrance);
  PaintHead(Ui("StoreFrameRoleSelected"), model);
  // A locked role is drawn from the definition of level 0, which also holds the price of its
  // unlock.
  if (const RoleDef* role = DefMgr->getRoleDef(model, std::max(level, 0))) {
    PaintTexts(*role, level);
    SetBUABtnState(level, *role);
  }
  PaintNeighbour(Ui("StoreFrameRoleLeft"), state.CurSelectStoreRoleIndex - 1);
  PaintNeighbour(Ui("StoreFrameRoleRight"), state.CurSelectStoreRoleIndex + 1);
}

void RegisterStoreRolePage(Registry& registry) {
  state = {};
  VORN_BIND(registry, StoreFrameRole_OnLoad);
  VORN_BIND(registry, StoreFrameRole_OnShow);
  VORN_BIND(registry, StoreFrameRole_OnHide);
  VORN_BIND(registry, StoreFrameRole_OnUpdate);
  VORN_BIND(registry, StoreFrameRoleLeftBtn_OnClick);
  VORN_BIND(registry, StoreFrameRoleRightBtn_OnClick);
  // The neighbouring heads act like the arrows beside them.
  registry.bind<StoreFrameRoleLeftBtn_OnClick>("StoreFrameRoleLeft_OnClick");
  registry.bind<StoreFrameRoleRightBtn_OnClick>("StoreFrameRoleRight_OnClick");
  VORN_BIND(registry, StoreFrameRoleUseBtn_OnClick);
}

}  // namespace vorn::mobile
