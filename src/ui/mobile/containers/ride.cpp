// The mount's panel: its saddle and armour, the gear that the player carries, and its figures.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "host/client_backpack.h"
#include "host/game_event.h"
#include "host/mob.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/workshop.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/shared/frames.h"
#include "ui/shared/gear.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

constexpr int Ride_Equips_Max_Num = 40;
constexpr ListExtent kStrip{.least = 527, .rowsInView = 5, .pitch = 106};

constexpr double kHpBarWidth = 146;
constexpr double kHpBarHeight = 21;
constexpr double kMountAngle = 30;  // degrees

// Both lists are filled by RideFrame_OnLoad and hold slots, not items; what the slots show is read
// from the backpack's grids.
struct State {
  SlotList carried;
  SlotList worn;  // unlike every other slot, these have their grid itself as client id
} state;

// The mount's grid that takes what this one holds, or `kNoGrid`.
GridIndex MountGridFor(GridIndex grid) {
  return GridTaking(ClientBackpack->getGridToolType(grid), kMountSlotTypes, HORSE_EQUIP_INDEX);
}

// Gear is whatever some grid of the mount would take, so the list and EquipRideBoxItemPlace can't
// disagree on what fits.
bool IsRideEquip(GridIndex grid) { return MountGridFor(grid) != kNoGrid; }

void InitRideEquips() {
  Ui("EquipRideBox")->resetOffsetPos();
  const std::vector<GridIndex> gear = BagGrids(IsRideEquip);
  FillSlotList(state.carried, gear);
  // At least the five slots in view stay visible, empty or not, and at most all 40: 2 pieces show
  // 5 buttons, 12 show 12, 50 show 40. The strip's width below follows the same number.
  const int shown = std::clamp(static_cast<int>(gear.size()), kStrip.rowsInView, Ride_Equips_Max_Num);
  for (int i = 0; i < Ride_Equips_Max_Num; ++i) state.carried[i].button->SetShown(i < shown);
  Ui("EquipRideBoxPlane")->SetWidth(kStrip.of(shown));
  PaintSlots(state.worn, HORSE_EQUIP_INDEX);
}

// Painted only when the panel opens; RideFrame_OnEvent refreshes the gear but not these figures.
void InitRideInfo(Mob& mount) {
  const Frame* info = Ui("RideFrameInfo");
  Ui(info, "Name")->SetText(mount.getDef()->Name);
  // Rounded up, so a mount with 0.2 health left reads 1 and not 0.
  const double hp = std::ceil(mount.getMobAttrib()->getHP()), full = mount.getMobAttrib()->getMaxHP();
  // With 13 of 20 the bar is 146 * 13 / 20 = 94.9 wide. A maximum of 0 gives an empty bar instead
  // of a division by zero.
  Ui(info, "Hp")->SetSize(full > 0 ? kHpBarWidth * hp / full : 0, kHpBarHeight);
  Ui(info, "HpFont")->SetText(fmt::format("{}/{}", hp, full));
  Ui(info, "Speed")->SetText(mount.getRiddenLandSpeed());
  Ui(info, "Jump")->SetText(mount.getMaxJumpHeight());

  Frame* view = Ui(info, "View");
  // RideFrame_OnHide detaches the model again; the two calls belong together.
  mount.attachUIModelView(view);
  // A mount without a horse definition is drawn at scale 1.
  const double scale = mount.getHorseDef() ? mount.getHorseDef()->UIScale : 1;
  view->setActorScale({scale, scale, scale});
  view->setRotateAngle(kMountAngle);
}

// Changing gear.

void SetRideFrameBoxTexture(std::string_view button) {
  HidePickFrames(state.carried);
  HidePickFrames(state.worn);
  ShowPickFrame(button);
}

void ClearMarks() { SetRideFrameBoxTexture({}); }

// An empty slot is ignored altogether, which leaves the present card and mark as they were.
void OpenGearCard(Frame* button, GridIndex grid) {
  if (ClientBackpack->getGridItem(grid) == 0) return;
  SetMTipsInfo(grid, button->GetName());
  SetRideFrameBoxTexture(button->GetName());
}

// The worn slots have no slot owner; their buttons are bound to this handler directly. It reads
// the grid from the button's client id and does nothing when there is no valid one.
void TapWornGear(Frame* self) {
  if (const std::optional<GridIndex> grid = LayoutId(self, 0, kLastGridIndex)) OpenGearCard(self, *grid);
}

void EquipRideBoxItemPlace(GridIndex grid) {
  // Without this test MountGridFor could return kNoGrid, and the swap would be asked for with no
  // target.
  if (!IsRideEquip(grid)) return;
  CurMainPlayer->swapItem(grid, MountGridFor(grid));
  ClearMarks();
}

void RideFrameEquipPlace(GridIndex grid) {
  // If the piece can't be taken off, the mark stays, so the player still sees what is selected.
  if (TakeOffIntoBags(grid)) ClearMarks();
}

// The panel.

void RideFrame_OnLoad(Frame* self) {
  self->RegisterEvent(GE_BACKPACK_CHANGE);
  state.carried = FindSlots("EquipRideBoxItem", Ride_Equips_Max_Num);
  // Buttons are numbered from 1 but the list from 0, so CurEquip1 is the slot for the first of
  // kMountSlotTypes. The order matters, because PaintSlots and RepaintSlotOf go by position from
  // HORSE_EQUIP_INDEX. The slots are appended, which relies on the list being empty beforehand.
  for (std::size_t number = 1; number <= kMountSlotTypes.size(); ++number) {
    Frame* button = Ui(self, "CurEquip", number);
    state.worn.push_back({.button = button,
                          .icon = Ui(button, "Icon"),
                          .count = Ui(button, "Count"),
                          .duration = Ui(button, "Duration"),
                          .pick = Ui(button, "ContentBoxTexture")});
  }
}

void RideFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  InitRideEquips();
  // Without an opened mount the gear is still listed, and only the figures and the model are left
  // out.
  if (OpenedContainerMob) InitRideInfo(*OpenedContainerMob);
}

// Putting gear on or taking it off touches both sides, a bag grid and a grid of the mount, so each
// event is offered to both lists.
void RideFrame_OnEvent() {
  const GridIndex grid = CurEventBody().backpack.grid_index;
  if (IsBagGrid(grid)) UpdateSlotList(state.carried, grid, IsRideEquip);
  RepaintSlotOf(state.worn, HORSE_EQUIP_INDEX, grid);
}

// The host forgets the mount when its container closes, so it leaves the view first.
void RideFrame_OnHide() {
  HideItemCard();
  ClearMarks();
  if (OpenedContainerMob) OpenedContainerMob->detachUIModelView(Ui("RideFrameInfoView"));
  LeaveContainer();
}

// Mounts have no skills, and nothing hatches.
}  // namespace

void RegisterRide(Registry& registry) {
  // Empties the worn list as well, to which RideFrame_OnLoad appends; without this a second
  // registration and load would double its slots.
  state = {};
  AddSlotOwner({.family = "EquipRideBoxItem", .tap = OpenGearCard});
  AddPlaceAction(
      {.family = "RideBox", .label = "装备", .place = EquipRideBoxItemPlace, .clearMarks = ClearMarks});
  AddPlaceAction(
      {.family = "CurEquip", .label = "脱下", .place = RideFrameEquipPlace, .clearMarks = ClearMarks});
  VORN_BIND(registry, RideFrame_OnLoad);
  VORN_BIND(registry, RideFrame_OnShow);
  VORN_BIND(registry, RideFrame_OnEvent);
  VORN_BIND(registry, RideFrame_OnHide);
  // One handler serves both buttons, since it learns the grid from the button that was pressed.
  registry.bind<TapWornGear>("RideFrame_CurEquip1_OnClick");
  registry.bind<TapWornGear>("RideFrame_CurEquip2_OnClick");
  registry.bind<CloseOwnScreen>("RideFrameCloseBtn_OnClick");
  VORN_BIND_NOTHING(registry, RideSkillBtnTemplate_OnClidk);
  VORN_BIND_NOTHING(registry, RideSkillBtnTemplate_OnMouseUp);
  VORN_BIND_NOTHING(registry, RideSkillBtnTemplate_OnMouseDownUpdate);
  VORN_BIND_NOTHING(registry, HatchFrameSpeedUpBtn_OnClick);
  registry.bind<CloseOwnScreen>("HatchFrameCloseBtn_OnClick");
}

}  // namespace vorn::mobile
