// The storage panel: the backpack on the left, and a chest, a funnel or an emitter on the right.
#include "ui/mobile/containers/storage_box.h"

#include <algorithm>
#include <utility>

#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/game_event.h"
#include "host/player.h"
#include "host/registry.h"
#include "host/screen_state.h"
#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/items/shortcut_bar.h"
#include "ui/mobile/items/slot_input.h"
#include "ui/mobile/items/slots.h"
#include "ui/shared/frames.h"
#include "ui/shared/lists.h"

namespace vorn::mobile {
namespace {

// The number of slots on the right side; a chest with more grids shows only its first 60.
constexpr int STORAGEBOX_GRID_MAX = 60;
constexpr int FUNNEL_GRID_MAX = 5;
constexpr int EMITTER_GRID_MAX = 10;

constexpr int kColumns = 5;
constexpr int kVisibleRows = 5;
constexpr double kRowHeight = 93;

constexpr StringId kBackpackTitle{3003};
constexpr StringId kChestTitle{3004};
constexpr StringId kFunnelTitle{3188};
constexpr StringId kEmitterTitle{3189};

struct Kind {
  std::string_view name;  // the panel's client string
  GridIndex base;
  StringId title;
  int slots;  // 0: as many as the host says, and they can be tidied
};

constexpr Kind kKinds[] = {{"storage", STORAGE_START_INDEX, kChestTitle, 0},
                           {"funnel", FUNNEL_START_INDEX, kFunnelTitle, FUNNEL_GRID_MAX},
                           {"emitter", EMITTER_START_INDEX, kEmitterTitle, EMITTER_GRID_MAX}};

struct State {
  SlotList left, right;
  GridIndex MoveStorageItemIndex = kNoGrid;  // whose stack the move bar will move
} state;

// The panel's client string is the only record of which kind is open. SetBoxContainerInfo writes
// it and StorageBoxFrame_OnHide resets it, so callers must be ready for null when it names no row.
const Kind* CurKind() { return FindRow(kKinds, &Kind::name, Ui("StorageBoxFrame")->GetClientString()); }

// Never more than the slots on the right side, which UpdateRightBoxAllStorageItem needs for its
// span: a chest of 72 grids counts as 60. No kind gives 0.
int SlotCount(const Kind* kind) {
  if (!kind) return 0;
  return kind->slots > 0 ? kind->slots
                         : std::min(ClientBackpack->getGridCount(kind->base), STORAGEBOX_GRID_MAX);
}

// Small containers still fill the view: 12 slots get 5 rows.
int RowsFor(int slots) { return std::max(RowsOf(slots, kColumns), kVisibleRows); }

void UpdateLeftBoxAllItem() { PaintSlots(state.left, BACKPACK_START_INDEX); }

void UpdateRightBoxAllStorageItem() {
  if (const Kind* kind = CurKind()) PaintSlots(std::span(state.right).first(SlotCount(kind)), kind->base);
}

// Scrolls a chest's grid into view.
void UpdateRightBoxPoint(GridIndex grid) {
  // Counts from 1. Only chests scroll, so a grid outside the chest's range is ignored.
  const int number = grid - STORAGE_START_INDEX + 1;
  if (number < 1 || number > ClientBackpack->getGridCount(STORAGE_START_INDEX)) return;
  // Puts the grid's row at the bottom of the view. Number 35 lies in row 7, so the offset is (5 -
  // 7) * 93 = -186; numbers up to 25 give 0, the top.
  Ui("StorageRightBox")->setCurOffsety((kVisibleRows - RowsFor(number)) * kRowHeight);
}

// Moving items.

void SetStorageBoxTexture(std::string_view button) {
  HidePickFrames(state.left);
  HidePickFrames(state.right);
  ShowPickFrame(button);
}

void ClearMarks() { SetStorageBoxTexture({}); }

void TapSlot(Frame* button, GridIndex grid) { TapToMove(button, grid, SetStorageBoxTexture); }

// The card's button moves a single item, while the move bar moves a share of the stack.
void PlaceOne(GridIndex grid) {
  MoveAcross(grid, 1);
  ClearMarks();
}

void SetMoveStorageItemIndex(GridIndex grid) { state.MoveStorageItemIndex = grid; }

// Hiding the bar is what carries out the move, whether the hold ended by itself or FinishMove hid
// the bar.
void MoveProgressBarFrame_OnHide(Frame* self) {
  // Takes the index and clears it in one step, before anything moves, so hiding the bar again
  // can't repeat the move.
  const GridIndex grid = std::exchange(state.MoveStorageItemIndex, kNoGrid);
  if (grid == kNoGrid) return;
  // The bar's value is the share to move, rounded down: 0.5 of 64 moves 32, while 0.3 of 3 comes
  // to 0 and moves nothing.
  const int count = static_cast<int>(MovableCount(grid) * Ui("MoveProgressBar")->GetValue());
  if (count > 0) MoveAcross(grid, count);
  Ui(self, "Desc")->SetText("");
  if (!IsItemCardShown()) return;
  HideItemCard();
  ClearMarks();
  HideShortCutAllItemBoxTexture();
}

// A hold that is under way moves what it has reached, unless the container is gone already.
void FinishMove() {
  const Kind* kind = CurKind();
  // Forgetting the grid before the bar is hidden turns its OnHide handler into a plain return.
  if (!kind || ClientBackpack->getGridCount(kind->base) == 0) state.MoveStorageItemIndex = kNoGrid;
  Hide("MoveProgressBarFrame");
}

// The panel.

void StorageBoxFrame_Onload(Frame* self) {
  RegisterEvents(self, GE_BACKPACK_CHANGE, GE_UPDATE_STORAGEBOX_POINT);
  state.left = FindSlots("StorageLeftBoxItem", kBackpackGridCount);
  state.right = FindSlots("StorageRightBoxStorageItem", STORAGEBOX_GRID_MAX);
  Ui(self, "LeftTitle")->SetText(Str(kBackpackTitle));
  Ui(self, "RightTitle")->SetText(Str(kChestTitle));
}

// Relies on the client string that SetBoxContainerInfo sets before showing the panel. With an
// unknown kind the title stays as it was and every slot on the right is hidden.
void StorageBoxFrame_OnShow(Frame* self) {
  HideAllFrame(self->GetName());
  const Kind* kind = CurKind();
  if (kind) {
    Ui(self, "RightTitle")->SetText(Str(kind->title));
    // A slot count of 0 in the table marks the kind that can be sorted, so funnels and emitters
    // get no tidy button.
    Ui(self, "TidyBtn")->SetShown(kind->slots == 0);
  }
  const int count = SlotCount(kind);
  Ui("StorageRightBoxPlane")->SetHeight(RowsFor(count) * kRowHeight);
  // Goes through all 60 buttons, so those that a larger chest showed earlier are hidden again.
  for (int i = 0; i < STORAGEBOX_GRID_MAX; ++i) state.right[i].button->SetShown(i < count);
  UpdateLeftBoxAllItem();
  UpdateRightBoxAllStorageItem();
  // This and the eating hint are resumed in StorageBoxFrame_OnHide; the calls must stay paired.
  SuspendShortcutSelection();
  SuspendEatingHint();
}

void StorageBoxFrame_OnEvent(Frame* self, EventId event) {
  if (!self->IsShown()) return;
  const GridIndex grid = CurEventBody().backpack.grid_index;
  if (event == GE_UPDATE_STORAGEBOX_POINT) return UpdateRightBoxPoint(grid);
  // The grid is offered to both sides, as a move between them changes one grid on each.
  RepaintSlotOf(state.left, BACKPACK_START_INDEX, grid);
  if (const Kind* kind = CurKind()) RepaintSlotOf(state.right, kind->base, grid);
}

void StorageBoxFrame_OnHide(Frame* self) {
  // Must come before the client string is reset and the container closed: FinishMove reads the
  // kind from that string, and a pending move still needs the container.
  FinishMove();
  self->SetClientString("");
  CurAttachedStorage = nullptr;
  Ui("StorageLeftBox")->resetOffsetPos();
  Ui("StorageRightBox")->resetOffsetPos();
  // Unlike the other stations, this panel clears the flag before it closes the container.
  ClientCurGame->setOperateUI(false);
  if (CurMainPlayer) CurMainPlayer->closeContainer();
  ResumeShortcutSelection();
  HideItemCard();
  ClearMarks();
  ResumeEatingHint();
}

void StorageBoxFrameTidyBtn_OnClick() {
  if (CurMainPlayer) CurMainPlayer->sortStorageBox();
  // Sorting can change any of the container's grids, so the whole right side is repainted.
  UpdateRightBoxAllStorageItem();
}

}  // namespace

void SetBoxContainerInfo(GridIndex base) {
  Frame* panel = Ui("StorageBoxFrame");
  // Has to precede frameShow, because StorageBoxFrame_OnShow picks title, slot count and grids by
  // this string.
  if (const Kind* kind = FindRow(kKinds, &Kind::base, base)) panel->SetClientString(kind->name);
  // Gives slot n the grid base + n for the whole list, including slots past the container's end,
  // which StorageBoxFrame_OnShow then hides.
  for (const Slot& slot : state.right) SetGridOf(slot.button, base++);
  UIFrameMgr->frameShow(panel);
  ClientCurGame->setOperateUI(true);
}

void RegisterStorageBox(Registry& registry) {
  state = {};
  CurAttachedStorage = nullptr;
  // Lets other modules name the stack to move without depending on this one. Hooks are emptied at
  // the start of RegisterMenus, so this has to run after that.
  hooks.SetMoveStorageItemIndex.fill(SetMoveStorageItemIndex);
  AddSlotOwner({.family = "StorageLeftBox", .tap = TapSlot, .holdMoves = true});
  AddSlotOwner({.family = "StorageRightBox", .tap = TapSlot, .holdMoves = true});
  AddPlaceAction({.family = "StorageLeftBox", .label = "存入", .place = PlaceOne, .clearMarks = ClearMarks});
  AddPlaceAction({.family = "StorageRightBox", .label = "取出", .place = PlaceOne, .clearMarks = ClearMarks});
  VORN_BIND(registry, StorageBoxFrame_Onload);
  VORN_BIND(registry, StorageBoxFrame_OnShow);
  VORN_BIND(registry, StorageBoxFrame_OnEvent);
  VORN_BIND(registry, StorageBoxFrame_OnHide);
  registry.bind<PressCloseIcon>("StorageBoxFrameCloseBtn_OnMouseDown");
  registry.bind<ReleaseCloseIcon>("StorageBoxFrameCloseBtn_OnMouseUp");
  registry.bind<CloseOwnScreen>("StorageBoxFrameCloseBtn_OnClick");
  VORN_BIND(registry, StorageBoxFrameTidyBtn_OnClick);
  VORN_BIND(registry, MoveProgressBarFrame_OnHide);
}

}  // namespace vorn::mobile
