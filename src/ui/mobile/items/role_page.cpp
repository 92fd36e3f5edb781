// The role page: the player's model, the armour that is worn, and what the bags hold to wear.
#include "ui/mobile/items/role_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "host/account_manager.h"
#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/equipment.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/registry.h"
#include "ui/mobile/common/guide.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"
#include "ui/shared/gear.h"
#include "ui/shared/nickname.h"

namespace vorn::mobile {
namespace {

constexpr int BACK_PACK_GRID_EQUIP_MAX = 40;
constexpr double kPercentPerPoint = 5;

constexpr std::string_view kListFamily = "EquipBoxItem";
constexpr std::string_view kWornFamily = "BackpackFrameRoleFrameEquipGrid";
constexpr std::string_view kActorView = "BackpackFrameRoleFrameEquipActorView";
constexpr std::string_view kArmorTips = "BackpackFrameRoleFrameArmorTips";

// EquipViewCurActor is the player whose model the view shows, or null while none is attached.
// AttachEquipActorView sets it and RoleFrame_OnHide clears it.
struct State {
  SlotList worn, wearable;
  Player* EquipViewCurActor = nullptr;
} state;

// Anything that ToolType2EquipSlot finds a grid for counts as wearable. EquipBoxItemPlace asks the
// same function, so the list and the action agree.
bool IsEquip(GridIndex grid) { return ToolType2EquipSlot(ClientBackpack->getGridToolType(grid)) != kNoGrid; }

// Both lists are cleared before the button is marked, so worn and wearable slots have one mark
// between them.
void SetRoleFrameBoxTexture(std::string_view button) {
  HidePickFrames(state.wearable);
  HidePickFrames(state.worn);
  ShowPickFrame(button);
}

void ClearMarks() { SetRoleFrameBoxTexture({}); }

// Armour.

double ArmorPoints() { return MainPlayerAttrib ? MainPlayerAttrib->getArmorPointVal(0) : 0; }

// The share is worked out from the points as they are written, so that the two never disagree.
void UpdateArmorTips() {
  // Example: 7.26 points are written as 7.3, and the share is 7.3 * 5 = 36.5%. Worked out from
  // 7.26 it would be 36.3%, which does not match the points shown.
  const std::string points = fmt::format("{:.1f}", ArmorPoints());
  Ui(kArmorTips, "Desc")
      ->SetText(fmt::format("护甲：{}，减少{:g}%受到的物理伤害\n\n"
                            "[护甲点数会受到当前耐久度比例的影响]\n[物理伤害包括近战/远程/爆炸三种]",
                            points, std::strtod(points.c_str(), nullptr) * kPercentPerPoint),
                kWhite);
}

void UpdateRoleFrameArmorBar() {
  // Points above kMostArmorPoints fill the bar and no more. The tips are rewritten only while they
  // show, as RoleFrameArmor_OnClick writes them afresh on opening.
  Ui("BackpackFrameRoleFrameArmorBar")->SetCurValue(std::min(ArmorPoints() / kMostArmorPoints, 1.0), false);
  if (IsShown(kArmorTips)) UpdateArmorTips();
}

void ArmorTips_OnClick() {
  Hide(kArmorTips);
  Ui(kArmorTips, "Desc")->Clear();
}

void RoleFrameArmor_OnClick() {
  if (IsShown(kArmorTips)) return ArmorTips_OnClick();
  Show(kArmorTips);
  UpdateArmorTips();
}

// Putting on and taking off.

void TapWorn(Frame* button, GridIndex grid) {
  SetMTipsInfo(grid, button->GetName());
  SetRoleFrameBoxTexture(button->GetName());
}

void TapWearable(Frame* button, GridIndex grid) {
  TapWorn(button, grid);
  if (AtGuideStep(GuideStep::ChooseEquipment)) PassGuideStep(GuideStep::ChooseEquipment);
}

// The swap puts the piece worn so far into the grid that the new one came from. Nothing is
// repainted here: the page redraws on GE_BACKPACK_CHANGE in RoleFrame_OnEvent.
void EquipBoxItemPlace(GridIndex grid) {
  const GridIndex slot = ToolType2EquipSlot(ClientBackpack->getGridToolType(grid));
  if (slot == kNoGrid) return;
  CurMainPlayer->swapItem(grid, slot);
  ClearMarks();
  if (AtGuideStep(GuideStep::WearEquipment)) PassGuideStep(GuideStep::WearEquipment);
}

void RoleFrameEquipPlace(GridIndex grid) {
  // The marks stay when TakeOffIntoBags reports failure, so the piece that is still worn keeps its
  // mark.
  if (TakeOffIntoBags(grid)) ClearMarks();
}

// The page.

void AttachEquipActorView() {
  Player* player = ClientCurGame->getMainPlayer();
  // A player already attached is left alone, so a second show without a hide between attaches
  // nothing twice.
  if (!player || player == state.EquipViewCurActor) return;
  state.EquipViewCurActor = player;
  player->attachUIModelView(Ui(kActorView));
  Ui("BackpackFrameRoleFramePlayerNick")->SetText(ShownNickname());
}

void RoleFrame_OnLoad(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_BUFF_CHANGE);
  state.worn = FindSlots(kWornFamily, kEquipGridCount);
  state.wearable = FindSlots(kListFamily, BACK_PACK_GRID_EQUIP_MAX);
}

void RoleFrame_OnShow() {
  AttachEquipActorView();
  Ui("EquipBox")->resetOffsetPos();
  PaintSlots(state.worn, EQUIP_START_INDEX);
  FillSlotList(state.wearable, BagGrids(IsEquip));
  UpdateRoleFrameArmorBar();
  if (AtGuideStep(GuideStep::ChooseRoleTab)) PassGuideStep(GuideStep::ChooseRoleTab);
}

// A buff event concerns the armour and no slot, so it only redraws the bar. A bag grid goes
// through IsEquip again, since an item that came or went may add or remove an entry; a worn grid
// affects both its slot and the armour.
void RoleFrame_OnEvent(EventId event) {
  if (event == GE_BUFF_CHANGE) return UpdateRoleFrameArmorBar();
  const GridIndex grid = CurEventBody().backpack.grid_index;
  if (IsBagGrid(grid)) {
    UpdateSlotList(state.wearable, grid, IsEquip);
  } else if (IsGridIndexType(grid, EQUIP_START_INDEX)) {
    RepaintSlotOf(state.worn, EQUIP_START_INDEX, grid);
    UpdateRoleFrameArmorBar();
  }
}

}  // namespace

GridIndex ToolType2EquipSlot(ToolKind kind) { return GridTaking(kind, EquipSlotTypes, EQUIP_START_INDEX); }

void RoleFrame_OnHide() {
  // A player whose world has closed is gone, and has left the view with it.
  Player* attached = std::exchange(state.EquipViewCurActor, nullptr);
  // Comparing the pointers reads nothing through the old one; it is used only when it is still the
  // current player.
  if (attached && attached == ClientCurGame->getMainPlayer()) attached->detachUIModelView(Ui(kActorView));
  HideItemCard();
  ClearMarks();
  Hide(kArmorTips);
  // Leaving between choosing and wearing sends the tutorial back to ChooseRoleTab, which
  // RoleFrame_OnShow passes at the next opening.
  if (AtGuideStep(GuideStep::ChooseEquipment, GuideStep::WearEquipment)) {
    HideGuideFingerFrame();
    RepeatGuideSteps(GuideStep::ChooseRoleTab, GuideStep::WearEquipment);
  }
}

void RegisterRolePage(Registry& registry) {
  state = {};
  AddSlotOwner({.family = kListFamily, .tap = TapWearable, .releaseClosesCard = true});
  AddSlotOwner({.family = kWornFamily, .tap = TapWorn, .releaseClosesCard = true});
  AddPlaceAction(
      {.family = kListFamily, .label = "装备", .place = EquipBoxItemPlace, .clearMarks = ClearMarks});
  AddPlaceAction(
      {.family = kWornFamily, .label = "脱下", .place = RoleFrameEquipPlace, .clearMarks = ClearMarks});
  VORN_BIND(registry, RoleFrame_OnLoad);
  VORN_BIND(registry, RoleFrame_OnShow);
  VORN_BIND(registry, RoleFrame_OnHide);
  VORN_BIND(registry, RoleFrame_OnEvent);
  VORN_BIND(registry, RoleFrameArmor_OnClick);
  VORN_BIND_NOTHING(registry, RoleFrameArmorBar_OnShow);
  VORN_BIND(registry, ArmorTips_OnClick);
}

}  // namespace vorn::mobile
